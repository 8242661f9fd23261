/*
 * Puts each question through the checks common to all kinds, then through those of its own kind,
 * and gathers every failure as a message instead of stopping at the first. The ids and content
 * signatures outlive a single question, so a repeat is caught however far apart the two records
 * stand. Checks of wording and answers go through the supported languages one by one and name the
 * language that fails. Colours are compared pair by pair, and only where the question turns on
 * colour.
 */
#include "core/QuestionValidator.h"

#include "core/AnswerChecker.h"
#include "core/ColourVision.h"
#include "core/FigureColours.h"
#include "core/JsonValues.h"
#include "core/Locale.h"
#include "core/QuestionBank.h"
#include "core/SectionCatalog.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <optional>

using namespace Qt::StringLiterals;

QStringList QuestionValidator::validate(const QList<Question> &questions)
{
    // Only the messages start afresh. Ids and signatures stay, so giving the same list to one
    // validator twice reports its records as duplicates of themselves.
    _messages.clear();
    for (const Question &question : questions)
        check(question);
    return _messages;
}

void QuestionValidator::report(const QString &message)
{
    _messages.append(_prefix + message);
}

void QuestionValidator::check(const Question &question)
{
    // Set before the checks run, since report() puts it in front of whatever they find.
    _prefix = u'[' + question.id() + u"] "_s;
    check_id(question);
    check_header(question);
    check_text(question);
    check_duplicate(question);
    const std::optional<QuestionKind> kind = question.kind();
    // An unknown kind has no check of its own: check_header() has already reported it. The colour
    // check below still runs for it, as an empty optional differs from Difference.
    if (kind) {
        switch (*kind) {
        case QuestionKind::Choice:
            check_choice(question);
            break;
        case QuestionKind::Input:
            check_input(question);
            break;
        case QuestionKind::Letters:
            check_letters(question);
            break;
        case QuestionKind::Difference:
            check_difference(question);
            break;
        }
    }
    if (kind != QuestionKind::Difference) // a colour-only difference carries a pattern as well
        check_colours(question);
}

void QuestionValidator::check_id(const Question &question)
{
    const QString id = question.id();
    // An empty id is reported each time it occurs, not just when it repeats.
    if (id.isEmpty() || _ids.contains(id))
        report(u"missing or duplicate id"_s);
    _ids.insert(id);
}

void QuestionValidator::check_header(const Question &question)
{
    if (!question.kind())
        report(u"unknown type"_s);
    if (!QuestionBank::DIFFICULTIES.contains(question.difficulty()))
        report(u"bad difficulty"_s);
    const QString section = question.section();
    auto stages = _stages.constFind(section);
    if (stages == _stages.constEnd())
        stages = _stages.insert(section, SectionCatalog::stages_of(section));
    const int stage = question.stage();
    // Stages count from 1: in a section of 5 stages, 1 to 5 pass while 0 and 6 are reported.
    if (stage < 1 || stage > stages.value())
        report(u"bad stage"_s);
}

void QuestionValidator::check_text(const Question &question)
{
    check_localized(question.text(), u"text"_s);
}

void QuestionValidator::check_localized(const QJsonValue &localized, const QString &what)
{
    // Each language must carry its own text: neither "all" nor English stands in here. A text that is
    // not a map carries no language of its own, so it misses all three.
    const QJsonObject text = localized.toObject();
    for (const QString &lang : Locale::SUPPORTED) {
        // The raw value is tested first, so an absent language is reported whatever text_in()
        // makes of an undefined value.
        const QJsonValue value = text.value(lang);
        if (value.isUndefined() || Locale::text_in(value, lang).trimmed().isEmpty())
            report(u"missing "_s + what + u' ' + lang);
    }
}

void QuestionValidator::check_duplicate(const Question &question)
{
    // Stands in for an absent key, so a record without a figure and one whose figure is an empty
    // string sign alike.
    static const QString EMPTY_JSON_TEXT = JsonValues::compact(QString());
    const auto json_of = [&question](const QString &key) {
        return question.contains(key) ? JsonValues::compact(question.value(key)) : EMPTY_JSON_TEXT;
    };
    const QJsonValue text = question.text();
    const QString english = Locale::text_in(text.isObject() ? text.toObject().value(u"en") : text, u"en"_s);
    // Section, stage and difficulty stay out, so one question placed in two sections counts as a
    // duplicate. Figure, options and answer are in, so a stock wording may be used again with
    // other content. Only the English text is lower-cased; the JSON parts must match exactly.
    const QString signature = english.toLower() + json_of(u"figure"_s) + json_of(u"memorize"_s) +
                              json_of(u"options"_s) + json_of(u"answer"_s) + json_of(u"changes"_s) +
                              question.picture();
    const auto previous = _signatures.constFind(signature);
    if (previous != _signatures.constEnd())
        report(u"duplicate of "_s + previous.value());
    // The newest id replaces the older one: of three equal records A, B and C, B is reported
    // against A, and C against B.
    _signatures.insert(signature, question.id());
}

void QuestionValidator::check_choice(const Question &question)
{
    const QJsonArray options = question.options();
    if (options.size() < 3 || options.size() > 4) {
        report(u"choice needs 3 or 4 options"_s);
    } else {
        // The fallback of -1 lies outside the range, so an answer that is no whole number is
        // reported like one past the end. With 4 options, 0 to 3 pass.
        const int answer = JsonValues::whole(question.answer(), -1);
        if (answer < 0 || answer >= options.size())
            report(u"answer index out of range"_s);
    }
    for (const QString &lang : Locale::SUPPORTED) {
        // Fresh for each language, as options must differ within a language but may read alike
        // across two. A figure is compared by its JSON, which has no language, so a repeated
        // figure is reported once per language.
        QSet<QString> seen;
        for (const QJsonValue &option : options) {
            const QString key = Question::option_is_figure(option)
                                    ? JsonValues::compact(option.toObject().value(u"figure"))
                                    : Locale::text_in(option, lang);
            if (key.trimmed().isEmpty())
                report(u"empty option "_s + lang);
            else if (seen.contains(key))
                report(u"duplicate option (%1): %2"_s.arg(lang, key));
            seen.insert(key);
        }
    }
}

namespace {

// Whether the question asks about colour: its text speaks of colour or names one, or its options
// are colour names.
bool asks_about_colour(const Question &question, const QStringList &option_words)
{
    // Splitting at everything but a to z leaves whole words, so a colour name inside a longer word
    // does not count.
    static const QRegularExpression non_letters(u"[^a-z]+"_s);
    const QStringList words =
        Locale::text_in(question.text(), u"en"_s).toLower().split(non_letters, Qt::SkipEmptyParts);
    for (const QString &word : words + option_words)
        if (word == u"colour" || word == u"color" || word == u"colours" || word == u"colors" ||
            FigureColours::colour_safe().contains(word))
            return true;
    return false;
}

void add_colours(QStringList &colours, const Figure &figure)
{
    // Hidden items are passed over, since the player cannot confuse what is not shown. Each colour
    // is listed once, so no colour is later compared with itself.
    for (const FigureItem &item : figure.items)
        if (!item.hide && !colours.contains(item.c))
            colours << item.c;
}

// What a colour-blind player who turned the friendly palette on sees: a name in its colour, a code
// as it stands.
std::optional<ColourVision::Rgb> seen_as(const QString &colour)
{
    return ColourVision::from_hex(FigureColours::colour_safe().value(colour, colour));
}

} // namespace

// Gathers the colours of the figure, the memorised figure and the options into one list, then
// measures each pair as the friendly palette shows it.
void QuestionValidator::check_colours(const Question &question)
{
    QStringList colours;
    QStringList option_words;
    if (question.has_figure())
        add_colours(colours, question.figure());
    if (const std::optional<Figure> memorised = question.memorize_figure())
        add_colours(colours, *memorised);
    for (const QJsonValue &option : question.options()) {
        if (Question::option_is_figure(option)) {
            add_colours(colours, Figure::from_json(option.toObject().value(u"figure")));
            continue;
        }
        const QString word = Locale::text_in(option, u"en"_s).trimmed().toLower();
        option_words << word;
        // Every option word is kept for asks_about_colour(), but only a name the palette knows
        // joins the colours to compare.
        if (FigureColours::colour_safe().contains(word) && !colours.contains(word))
            colours << word;
    }
    // One colour cannot be confused with another, and where the question does not turn on colour,
    // close shades do not matter.
    if (colours.size() < 2 || !asks_about_colour(question, option_words))
        return;
    for (qsizetype i = 0; i < colours.size(); ++i) {
        // Starting after i takes each pair once: three colours give 0-1, 0-2 and 1-2.
        for (qsizetype j = i + 1; j < colours.size(); ++j) {
            const auto a = seen_as(colours.at(i));
            const auto b = seen_as(colours.at(j));
            // A colour that yields no RGB value is left out of the comparison, not reported.
            if (a && b && ColourVision::closest(*a, *b) < FigureColours::MIN_DELTA_E)
                report(u"colours too close for colour-blind players: %1 and %2"_s.arg(colours.at(i),
                                                                                      colours.at(j)));
        }
    }
}

void QuestionValidator::check_input(const Question &question)
{
    for (const QString &lang : Locale::SUPPORTED) {
        if (AnswerChecker::accepted_answers(question, lang).isEmpty())
            report(u"no accepted answer "_s + lang);
    }
}

void QuestionValidator::check_letters(const Question &question)
{
    // The word is counted in the answer checker's characters, not in QString units, and one
    // character alone would leave nothing to arrange.
    for (const QString &lang : Locale::SUPPORTED) {
        if (AnswerChecker::characters(AnswerChecker::letters_word(question, lang)).size() < 2)
            report(u"no letters word "_s + lang);
    }
}

void QuestionValidator::check_difference(const Question &question)
{
    if (question.contains(u"picture"_s)) {
        const qsizetype spots = question.spots().size();
        const QList<int> answer = AnswerChecker::int_list(question.answer());
        // The answer must be the spot indexes in ascending order: for 3 spots [0, 1, 2] passes,
        // [0, 2, 1] does not. Comparing sizes first keeps at(i) inside the list, and a picture
        // without spots fails.
        bool every_spot = spots > 0 && answer.size() == spots;
        for (qsizetype i = 0; every_spot && i < spots; ++i)
            every_spot = answer.at(i) == i;
        if (!every_spot)
            report(u"picture answer must list every spot"_s);
        // Each side is checked by itself, so a pair with both files absent gives the same message
        // twice.
        for (const QString &side : {u"a"_s, u"b"_s}) {
            const QString path = question.photo_path(side);
            if (path.isEmpty() || !QFileInfo::exists(path))
                report(u"missing picture "_s + question.picture());
        }
        // Optional; where given, a screen reader says each spot's words when it is found.
        if (question.contains(u"spot_descriptions"_s)) {
            const QJsonValue words = question.value(u"spot_descriptions"_s);
            if (!words.isArray() || words.toArray().size() != spots)
                report(u"spot descriptions must match the spots"_s);
            else
                for (qsizetype i = 0; i < spots; ++i)
                    check_localized(words.toArray().at(i), u"spot description %1"_s.arg(i));
        }
        // A picture question is judged by its spots, so it must not reach the demand for a figure
        // and changes below.
        return;
    }
    // A figure that is not a record or changes that are not a list are as good as absent.
    if (!question.has_figure() || !question.value(u"changes"_s).isArray())
        report(u"difference needs figure and changes"_s);
    else if (question.answer().toArray().size() != question.changes().size())
        report(u"answer must list every changed item"_s);
}
