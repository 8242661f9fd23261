#include "ui/QuestionSpeech.h"

#include "core/Locale.h"
#include "core/SpokenForm.h"
#include "services/Translations.h"
#include "ui/FigureDescription.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

bool has_options(const Question &question)
{
    return question.kind().value_or(QuestionKind::Choice) == QuestionKind::Choice;
}

QString option_text(const QJsonValue &option, const QString &language)
{
    if (Question::option_is_figure(option))
        return FigureDescription::figure(Figure::from_json(option.toObject().value(u"figure"_s)), language);
    return Locale::text_in(option, language);
}

// Sentences of their own, so that the voice pauses between the question, its picture and its options.
// Each is put in its spoken form first: only then is it known whether a question mark is the
// sentence's end or the unknown of a sum.
QString sentences(const QStringList &parts, const QString &language)
{
    QStringList said;
    for (const QString &part : parts) {
        QString spoken = SpokenForm::of(part, language);
        if (spoken.isEmpty())
            continue;
        static const QString ends = u".?!؟"_s;
        if (!ends.contains(spoken.back()))
            spoken += u'.';
        said << spoken;
    }
    return said.join(u' ');
}

} // namespace

QString QuestionSpeech::question(const Question &question, const QString &language)
{
    QStringList parts{Locale::text_in(question.text(), language)};
    if (question.has_figure() && question.kind() != QuestionKind::Difference)
        parts << FigureDescription::figure(question.figure(), language);
    if (has_options(question)) {
        QStringList options;
        const QJsonArray all = question.options();
        for (qsizetype i = 0; i < all.size(); ++i)
            options << Translations::text_in(
                u"SPEAK_OPTION"_s, language,
                {{u"n"_s, Locale::format_number(i + 1)}, {u"option"_s, option_text(all.at(i), language)}});
        parts << options.join(Translations::text_in(u"LIST_SEPARATOR"_s, language));
    }
    return sentences(parts, language);
}

QString QuestionSpeech::memorise(const Question &question, const QString &language)
{
    const std::optional<Figure> figure = question.memorize_figure();
    return sentences({Translations::text_in(u"MEMORIZE_TITLE"_s, language),
                      figure ? FigureDescription::figure(*figure, language)
                             : Locale::text_in(question.memorize_text(), language)},
                     language);
}
