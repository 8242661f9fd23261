/*
 * Applies each text operation to the three languages in parallel, so a placeholder in one language
 * is filled from the same language of the argument.
 */
#include "Term.h"

using namespace Qt::StringLiterals;

QJsonObject Term::json() const
{
    return QJsonObject{{u"ar"_s, ar}, {u"tr"_s, tr}, {u"en"_s, en}};
}

Term Term::arg(const Term &a) const
{
    return {ar.arg(a.ar), tr.arg(a.tr), en.arg(a.en)};
}

Term Term::arg(const Term &a, const Term &b) const
{
    return {ar.arg(a.ar, b.ar), tr.arg(a.tr, b.tr), en.arg(a.en, b.en)};
}

Term Term::arg(const QString &same_in_all) const
{
    return arg(all(same_in_all));
}

Term Term::expression(const QString &text)
{
    return {left_to_right(text), text, text};
}

QString Term::left_to_right(const QString &text)
{
    // U+2066 opens a left-to-right isolate and U+2069 closes it; without the closing mark the
    // isolate would run on into the sentence that follows.
    return QChar(0x2066) + text + QChar(0x2069);
}
