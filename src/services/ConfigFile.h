#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class QIODevice;

// A sectioned key-value text file of typed values: `[section]` lines, then `key=value` lines whose
// values are JSON literals. Reals are always written with a decimal point, so that a whole number and
// a real of the same size come back as different types; maps and lists nest the same literals.
class ConfigFile {
public:
    // The kinds of value the file keeps apart; every other QVariant is stored as text.
    enum class Kind { Null, Text, Whole, Real, Bool, Map, List };
    static Kind kind(const QVariant &value);
    // Same kind and same value: a whole 1 and a real 1.0 differ, as do 1 and true.
    static bool same(const QVariant &a, const QVariant &b);

    // Replaces the contents by the file's. A missing or unreadable file leaves the store empty and
    // returns false; lines that cannot be read are skipped so that one damaged line loses nothing else.
    bool load(const QString &path);
    // Writes the whole store atomically; the previous file survives a failed or interrupted write.
    bool save(const QString &path) const;
    // The file's text, as `save` writes it, into any device.
    void write(QIODevice &out) const;
    void parse(const QByteArray &text);

    QVariant value(const QString &section, const QString &key, const QVariant &fallback = {}) const;
    void set_value(const QString &section, const QString &key, const QVariant &value);
    bool has_key(const QString &section, const QString &key) const;
    void erase(const QString &section, const QString &key);
    void clear() { _sections.clear(); }
    bool is_empty() const { return _sections.isEmpty(); }

    QStringList sections() const { return _sections.keys(); }
    QStringList keys(const QString &section) const { return _sections.value(section).keys(); }

    static QString encode(const QVariant &value);
    static std::optional<QVariant> decode(QStringView literal);

private:
    static void append_literal(QString &out, const QVariant &value);

    QMap<QString, QVariantMap> _sections;
};
