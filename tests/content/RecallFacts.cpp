/*
 * Checks recall questions against the text that was to be remembered. The English wording picks
 * one of three forms: membership in a list, the word at an ordinal place, or a number to type
 * back. The check then runs in Arabic, Turkish and English, and the first language that fails
 * gives the message, led by its code. The choice forms end in OneRightOption; the typed form
 * compares two texts directly.
 */
#include "RecallFacts.h"

#include "OneRightOption.h"
#include "core/AnswerChecker.h"
#include "core/Locale.h"

#include <QJsonArray>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Every language must hold the same list: a word shown in English but missing in Arabic would
// make the question right in one language and wrong in another.
std::optional<QString> in_every_language(const std::function<std::optional<QString>(const QString &)> &check)
{
    // Stops at the first language with a message or with no value; a missing value is passed on as
    // it is, having no text to put the code before.
    for (const QString &lang : {u"ar"_s, u"tr"_s, u"en"_s})
        if (const std::optional<QString> p = check(lang); !p || !p->isEmpty())
            return p ? std::optional<QString>(lang + u": "_s + *p) : std::nullopt;
    return QString();
}

QStringList shown_words(const Question &q, const QString &lang)
{
    const QString text = Locale::text_in(q.value(u"memorize"_s).toObject().value(u"text"_s), lang);
    // Splits at the Arabic comma as well as the Latin one and drops the blanks after it; otherwise
    // "Cat, Dog" would give " Dog", which equals no option.
    return text.split(QRegularExpression(u"[،,]\\s*"_s));
}

// Options are read in the language being checked, not only in English.
QString only_option(const Question &q, const QString &lang, const std::function<bool(const QString &)> &fits)
{
    const QJsonArray options = q.value(u"options"_s).toArray();
    return OneRightOption::verdict(
        q, [&](int i) { return fits(Locale::text_in(options.at(i), lang)); },
        Locale::text_in(q.value(u"text"_s), u"en"_s));
}

} // namespace

std::optional<QString> RecallFacts::problem(const Question &q)
{
    if (!q.value(u"memorize"_s).toObject().contains(u"text"_s))
        return std::nullopt;
    const QString en = Locale::text_in(q.value(u"text"_s), u"en"_s);
    static const QStringList ordinals{u"first"_s,  u"second"_s, u"third"_s,
                                      u"fourth"_s, u"fifth"_s,  u"sixth"_s};
    if (en == u"Which word was in the list?"_s || en == u"Which word was not in the list?"_s) {
        // One comparison serves both wordings: for "not in the list" an option fits when
        // contains() is false.
        const bool inside = !en.contains(u" not "_s);
        return in_every_language([&](const QString &lang) {
            const QStringList words = shown_words(q, lang);
            return only_option(q, lang, [&](const QString &o) { return words.contains(o) == inside; });
        });
    }
    if (const auto m = QRegularExpression(u"^What was the (\\w+) word in the list\\?$"_s).match(en);
        m.hasMatch()) {
        // An ordinal outside the six gives -1, which the range test below turns into a message
        // before words.at() is reached.
        const int at = int(ordinals.indexOf(m.captured(1)));
        return in_every_language([&](const QString &lang) -> std::optional<QString> {
            const QStringList words = shown_words(q, lang);
            if (at < 0 || at >= words.size())
                return u"the list has no "_s + m.captured(1) + u" word"_s;
            return only_option(q, lang, [&](const QString &o) { return o == words.at(at); });
        });
    }
    if (en == u"Type the number you saw."_s) {
        return in_every_language([&](const QString &lang) -> std::optional<QString> {
            const QString shown = Locale::text_in(q.value(u"memorize"_s).toObject().value(u"text"_s), lang);
            if (AnswerChecker::correct_text(q, lang) != shown)
                return u"the number shown is %1, the answer %2"_s.arg(shown,
                                                                      AnswerChecker::correct_text(q, lang));
            return QString();
        });
    }
    return std::nullopt;
}
