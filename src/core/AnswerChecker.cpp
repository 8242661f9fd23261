/*
 * Decides whether a response answers a question and finds the text of the right answer. Both paths
 * first settle the question's kind and then branch on it, so a question whose type names no kind
 * is never correct and has no text. Typed and built answers are put through the same normalisation
 * on both sides before they are compared, while choices compare as whole numbers and differences
 * as sorted number lists. The overloads without a language pass on the current one; nothing is
 * stored between calls.
 */
#include "core/AnswerChecker.h"

#include "core/JsonValues.h"
#include "core/Locale.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Beyond every code point, so that a U+0000 inside a response is kept like any other character.
constexpr char32_t DROPPED = 0xFFFFFFFF;

// What one code point becomes before lower-casing: vowel marks and tatweel are dropped, digit scripts
// and letter variants fold onto the form players most often type.
char32_t fold(char32_t c)
{
    if ((c >= 0x064B && c <= 0x0652) || c == 0x0640)
        return DROPPED;
    // Both digit ranges run in order from zero, so the offset gives the ASCII digit: U+0663 and
    // U+06F3 each become '3'.
    if (c >= 0x0660 && c <= 0x0669)
        return U'0' + (c - 0x0660);
    if (c >= 0x06F0 && c <= 0x06F9)
        return U'0' + (c - 0x06F0);
    switch (c) {
    // Alef with hamza above or below, with madda or with wasla becomes bare alef; below, teh
    // marbuta becomes heh and alef maksura becomes yeh.
    case 0x0623:
    case 0x0625:
    case 0x0622:
    case 0x0671:
        return 0x0627;
    case 0x0629:
        return 0x0647;
    case 0x0649:
        return 0x064A;
    // Dotted and dotless i, capital or small, become plain i. Lower-casing alone would leave
    // U+0131 distinct, as it is already a small letter; with the fold "KAPI", "kapı" and "kapi"
    // all end as "kapi".
    case 0x0130:
    case 0x0049:
    case 0x0131:
        return 0x0069;
    default:
        return c;
    }
}

void append_code_point(QString &out, char32_t c)
{
    // QString holds UTF-16, so a code point above U+FFFF needs two units: U+1F600 is stored as
    // D83D DE00.
    if (QChar::requiresSurrogates(c)) {
        out.append(QChar(QChar::highSurrogate(c)));
        out.append(QChar(QChar::lowSurrogate(c)));
    } else {
        out.append(QChar(char16_t(c)));
    }
}

// A question without a type is a choice; one whose type names no kind is answered by nothing.
std::optional<QuestionKind> kind_of(const Question &question)
{
    return question.contains(u"type"_s) ? question.kind() : QuestionKind::Choice;
}

} // namespace

QString AnswerChecker::normalize(const QString &text)
{
    // Trim code points up to U+0020 only; a no-break space and other blanks stay.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;

    QString out;
    // The result never outgrows the trimmed text, because folding drops or replaces code points
    // but adds none.
    out.reserve(end - begin);
    bool previous_space = false;
    for (qsizetype i = begin; i < end;) {
        char32_t c = text.at(i).unicode();
        // A proper pair is read as one code point and moves the index by two. A surrogate without
        // its partner is taken as a single unit and passes through unchanged.
        if (QChar::isHighSurrogate(c) && i + 1 < end && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            i += 2;
        } else {
            ++i;
        }
        c = fold(c);
        if (c == DROPPED)
            continue;
        c = QChar::toLower(c);
        // Runs collapse in the output, so a dropped mark between two spaces still leaves one space.
        if (c == U' ') {
            // Only U+0020 is collapsed, so "a  b" becomes "a b" but a tab inside the text is kept
            // as it is.
            if (previous_space)
                continue;
            previous_space = true;
        } else {
            previous_space = false;
        }
        append_code_point(out, c);
    }
    return out;
}

bool AnswerChecker::is_correct(const Question &question, const QJsonValue &response)
{
    return is_correct(question, response, Locale::current());
}

bool AnswerChecker::is_correct(const Question &question, const QJsonValue &response, const QString &lang)
{
    // Undefined is refused along with null, so a response that was never set is simply wrong.
    if (response.isNull() || response.isUndefined())
        return false;
    const std::optional<QuestionKind> kind = kind_of(question);
    if (!kind)
        return false;
    switch (*kind) {
    case QuestionKind::Choice: {
        if (!response.isDouble())
            return false;
        // Both sides must be numbers before whole() is applied; otherwise a missing answer could
        // match through whatever whole() returns for it.
        const QJsonValue answer = question.answer();
        return answer.isDouble() && JsonValues::whole(response) == JsonValues::whole(answer);
    }
    case QuestionKind::Input: {
        const QString given = normalize(Locale::text_in(response, lang));
        // One match among the accepted answers is enough, and an empty list accepts nothing. Each
        // accepted answer is normalised here, so content may be written with vowel marks or
        // capitals.
        const QStringList accepted = accepted_answers(question, lang);
        return std::any_of(accepted.cbegin(), accepted.cend(),
                           [&given](const QString &answer) { return normalize(answer) == given; });
    }
    case QuestionKind::Letters: {
        // A question without a word (as the online service sends them) cannot be answered offline.
        const QString word = letters_word(question, lang);
        // Without the check for an empty word, an empty response would equal it and count as
        // correct.
        return !word.isEmpty() && normalize(Locale::text_in(response, lang)) == normalize(word);
    }
    case QuestionKind::Difference:
        // Order does not matter but repeats do: [3, 1] matches [1, 3], while [1, 1, 3] does not.
        // The array checks are needed because toArray() turns any other value into an empty array,
        // which would make two such values equal.
        return response.isArray() && question.answer().isArray() &&
               int_list(response) == int_list(question.answer());
    }
    return false;
}

QStringList AnswerChecker::accepted_answers(const Question &question, const QString &lang)
{
    QJsonValue answer = question.answer();
    // An answer held as an object is resolved for the language first; what comes out may itself be
    // a list or a single value, so the steps below handle both.
    if (answer.isObject())
        answer = Locale::resolve_in(answer.toObject(), lang);
    if (answer.isUndefined() || answer.isNull())
        return {};
    QStringList texts;
    if (answer.isArray()) {
        const QJsonArray list = answer.toArray();
        for (const QJsonValue &item : list)
            texts.append(Locale::text_in(item, lang));
    } else {
        texts.append(Locale::text_in(answer, lang));
    }
    return texts;
}

QString AnswerChecker::letters_word(const Question &question, const QString &lang)
{
    // An answer that is not an object is looked up as an empty one, and a resolved value that is
    // not a string gives an empty word.
    const QJsonValue word = Locale::resolve_in(question.answer().toObject(), lang);
    return word.isString() ? word.toString() : QString();
}

QString AnswerChecker::correct_text(const Question &question)
{
    return correct_text(question, Locale::current());
}

QString AnswerChecker::correct_text(const Question &question, const QString &lang)
{
    const std::optional<QuestionKind> kind = kind_of(question);
    if (!kind)
        return QString();
    switch (*kind) {
    case QuestionKind::Choice: {
        const QJsonArray options = question.options();
        const int index = JsonValues::whole(question.answer(), -1);
        // An index outside the options, or an option that is a figure, has no text to show. The
        // range check comes first because the figure check reads the option at that index.
        if (index < 0 || index >= options.size() || Question::option_is_figure(options.at(index)))
            return QString();
        return Locale::text_in(options.at(index), lang);
    }
    case QuestionKind::Input: {
        const QStringList accepted = accepted_answers(question, lang);
        // The first accepted answer is the one shown, as the content writes it and not in
        // normalised form, so its order in the list matters.
        return accepted.isEmpty() ? QString() : accepted.first();
    }
    case QuestionKind::Letters:
        return letters_word(question, lang);
    // A difference is answered by numbers, so it has no text.
    case QuestionKind::Difference:
        break;
    }
    return QString();
}

QList<int> AnswerChecker::int_list(const QJsonValue &list)
{
    const QJsonArray items = list.toArray();
    QList<int> numbers;
    numbers.reserve(items.size());
    for (const QJsonValue &item : items)
        numbers.append(JsonValues::whole(item));
    // Sorting is what makes is_correct() ignore the order in which the numbers were given.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QStringList AnswerChecker::characters(const QString &text)
{
    QStringList out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair stays together as one entry. A combining mark is a code point of its
        // own, so a letter followed by a vowel mark gives two entries.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(text.mid(i, 2));
            ++i;
        } else {
            out.append(QString(text.at(i)));
        }
    }
    return out;
}
