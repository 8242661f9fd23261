#pragma once

#include <QString>
#include <memory>

class Hunspell;

// The spelling dictionary of a language as Debian installs it (hunspell-ar, hunspell-tr,
// hunspell-en-us): whether a word, written in lower case as its language writes it, is one.
class Dictionary {
public:
    explicit Dictionary(const QString &lang);
    ~Dictionary();
    Dictionary(const Dictionary &) = delete;
    Dictionary &operator=(const Dictionary &) = delete;

    bool loaded() const { return _loaded; }
    QString path() const { return _path; }
    bool knows(const QString &word) const;
    // The word in lower case by the rules of the language (Turkish İ and I).
    static QString lower(const QString &word, const QString &lang);

private:
    QString _path;
    bool _loaded = false;
    std::unique_ptr<Hunspell> _hunspell;
};
