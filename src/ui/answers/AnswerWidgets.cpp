#include "ui/answers/AnswerWidgets.h"

#include "core/Question.h"
#include "core/Scoring.h"
#include "ui/answers/ChoiceAnswers.h"
#include "ui/answers/DifferenceAnswer.h"
#include "ui/answers/InputAnswer.h"
#include "ui/answers/LettersAnswer.h"

AnswerWidget *AnswerWidgets::create(const Question &question, ScreenInfo &screen_info, Sfx &sfx)
{
    const QString type = question.type();
    if (type == u"input")
        return new InputAnswer;
    if (type == u"letters")
        return new LettersAnswer;
    if (type == u"difference")
        return new DifferenceAnswer(screen_info, sfx, Scoring::difference_max_mistakes());
    return new ChoiceAnswers(screen_info);
}
