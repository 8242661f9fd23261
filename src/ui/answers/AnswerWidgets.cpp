#include "ui/answers/AnswerWidgets.h"

#include "core/Question.h"
#include "core/Scoring.h"
#include "ui/answers/ChoiceAnswers.h"
#include "ui/answers/DifferenceAnswer.h"
#include "ui/answers/InputAnswer.h"
#include "ui/answers/LettersAnswer.h"

AnswerWidget *AnswerWidgets::create(const Question &question, ScreenInfo &screen_info, Sfx &sfx)
{
    // Every type that names no other kind, none at all included, is answered by choosing.
    switch (question.kind().value_or(QuestionKind::Choice)) {
    case QuestionKind::Input:
        return new InputAnswer;
    case QuestionKind::Letters:
        return new LettersAnswer;
    case QuestionKind::Difference:
        return new DifferenceAnswer(screen_info, sfx, Scoring::difference_max_mistakes());
    case QuestionKind::Choice:
        break;
    }
    return new ChoiceAnswers(screen_info);
}
