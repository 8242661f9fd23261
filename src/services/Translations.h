#pragma once

#include <QString>
#include <QVariantMap>

class QTranslator;

// The translation tables, one per supported language, and the one lookup every text on screen goes
// through. Keys are upper snake case; after lookup, `{name}` placeholders are filled from the
// arguments by name. A key missing from a table falls back to the English table, then to the key.
// A text that counts something is a plural message of the tables: the argument `n` (a whole number)
// picks the language's form for that count, and fills `%n` as well as `{n}`.
class Translations {
public:
    static inline const QString RESOURCE_DIR = QStringLiteral(":/i18n");

    // The key in the installed language.
    static QString text(const QString &key, const QVariantMap &args = {});
    // The key in the named language, without touching the installed one.
    static QString text_in(const QString &key, const QString &code, const QVariantMap &args = {});
    // Replaces each `{name}` whose name is in args; values are inserted as they are, never re-scanned.
    static QString fill(const QString &text, const QVariantMap &args);

    // Makes the code's table the one the application translates with; false when there is none.
    static bool install(const QString &code);
    static QString installed() { return _installed; }
    // The table's own translation of the key, empty when the table lacks it.
    static QString lookup(const QString &key, const QString &code, int count = -1);

private:
    static QTranslator *table(const QString &code);
    // The count the arguments carry under `n`, or -1 (no plural form asked for).
    static int count_of(const QVariantMap &args);
    static QString _installed;
};
