#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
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
    // False only when no word of the dictionary begins with `start`. Known for a language whose
    // words are all a listed stem followed by at most two suffixes, none taking letters off the
    // stem (Turkish); true for every start elsewhere.
    bool may_begin(const QString &start) const;
    // The word in lower case by the rules of the language (Turkish İ and I).
    static QString lower(const QString &word, const QString &lang);

private:
    void read_word_parts(const QString &aff);

    QString _path;
    bool _loaded = false;
    std::unique_ptr<Hunspell> _hunspell;
    bool _suffixes_only = false;
    QStringList _stems; // sorted
    QSet<QString> _stem_set;
    QSet<QString> _suffixes;
    QSet<QString> _suffix_starts; // every start of a suffix, the whole suffix included
};
