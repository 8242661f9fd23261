/*
 * Builds a hint from the question's own content, in a form chosen by its kind: options to remove,
 * a letter with its position, or one difference not yet found. Nothing is remembered between
 * calls, so letter and difference hints advance only when the caller's state reports what the
 * player already has.
 */
#include "core/Hints.h"

#include "core/AnswerChecker.h"
#include "core/JsonValues.h"

#include <QJsonArray>
#include <QRandomGenerator>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

HintData Hints::local_hint(const Question &question, const HintState &state, const QString &lang)
{
    const std::optional<QuestionKind> kind = question.kind();
    if (!kind)
        return HintData();
    switch (*kind) {
    case QuestionKind::Choice:
        return choice_hint(question);
    case QuestionKind::Input:
    case QuestionKind::Letters:
        return letter_hint(question, state, lang);
    case QuestionKind::Difference:
        return difference_hint(question, state);
    }
    return HintData();
}

HintData Hints::choice_hint(const Question &question)
{
    const qsizetype count = question.options().size();
    const int answer = JsonValues::whole(question.answer(), -1);
    QList<int> wrong;
    for (int i = 0; i < count; ++i) {
        if (i != answer)
            wrong.append(i);
    }
    if (wrong.isEmpty())
        return HintData();
    std::shuffle(wrong.begin(), wrong.end(), *QRandomGenerator::global());
    // With a valid answer, four options lose two and keep one wrong one, three lose one and also
    // keep one, and two are left with the answer alone.
    wrong.resize(std::min<qsizetype>(wrong.size(), count >= 4 ? 2 : 1));
    QJsonArray remove;
    for (int index : wrong)
        remove.append(index);
    return HintData{{u"remove"_s, remove}};
}

HintData Hints::letter_hint(const Question &question, const HintState &state, const QString &lang)
{
    // Never beyond the second-to-last letter, so the last one is always left to the player.
    const QStringList letters = AnswerChecker::characters(AnswerChecker::correct_text(question, lang));
    // With five letters, 2 revealed gives position 2, while 4 revealed is held at position 3. A
    // single letter gives -1 and an empty answer -2; the letter is then empty.
    const int position =
        std::min<int>(std::max(0, JsonValues::whole(state.value(u"letters"))), int(letters.size()) - 2);
    const QString letter = position >= 0 ? letters.at(position) : QString();
    return HintData{{u"position"_s, position}, {u"letter"_s, letter}};
}

HintData Hints::difference_hint(const Question &question, const HintState &state)
{
    const QList<int> found = AnswerChecker::int_list(state.value(u"found"));
    const QList<int> answer = AnswerChecker::int_list(question.answer());
    for (int index : answer) {
        if (!found.contains(index))
            return HintData{{u"reveal"_s, index}};
    }
    return HintData();
}
