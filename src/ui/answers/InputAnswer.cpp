/*
 * Takes a typed answer, reports it once and then shows the verdict in the same field. Return and
 * the button both lead to send(), which locks the widget through disable() before it emits
 * answered(), so a second press finds _done set and does nothing. setup() has to come before
 * show_feedback(), which works out the correct answer from the record kept there. A hint
 * overwrites the field's text but leaves the entry open for typing on.
 */
#include "ui/answers/InputAnswer.h"

#include "core/AnswerChecker.h"
#include "services/Translations.h"
#include "ui/AutoText.h"
#include "ui/GameFonts.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/Spoken.h"
#include "ui/ThemeBuilder.h"
#include "ui/UIFx.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

void set_color(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    // The palette is changed as a copy and set back whole, so the other roles keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace

InputAnswer::InputAnswer(QWidget *parent)
    : AnswerWidget(parent), _field(new QLineEdit(this)),
      _submit(ScreenKit::button(u"Submit"_s, u"ANSWER_SUBMIT"_s, u"SuccessButton"_s)),
      _info(ScreenKit::label(QString(), u"SubtitleLabel"_s, false))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(column, GAP);
    _field->setObjectName(u"AnswerInput"_s);
    _info->setObjectName(u"CorrectAnswer"_s);
    _field->setAlignment(Qt::AlignCenter);
    _field->setMaxLength(MAX_LENGTH);
    Scaled::set_font(_field, GameFonts::regular(40));
    column->addWidget(_field);
    column->addWidget(_submit);
    column->addWidget(_info);
    connect(_field, &QLineEdit::returnPressed, this, &InputAnswer::send);
    connect(_submit, &QPushButton::clicked, this, &InputAnswer::send);
}

void InputAnswer::setup(const Question &question)
{
    _question = question;
    const QString placeholder = Translations::text(u"ANSWER_TYPE_HERE"_s);
    _field->setPlaceholderText(placeholder);
    _field->setAccessibleName(placeholder);
    // The number keyboard where the platform has one; any text it produces is still taken.
    if (question.numeric())
        _field->setInputMethodHints(Qt::ImhPreferNumbers);
    // Once the screen has placed the widget, so that the on-screen keyboard comes up over it.
    QTimer::singleShot(0, _field, [field = _field] { field->setFocus(Qt::OtherFocusReason); });
}

void InputAnswer::send()
{
    if (_done)
        return;
    const QString text = _field->text();
    // The trim serves this test alone: " a " goes out with its spaces, while three spaces only
    // shake the field and leave it open.
    if (text.trimmed().isEmpty()) {
        UIFx::shake(_field);
        return;
    }
    disable();
    Q_EMIT answered(text);
}

void InputAnswer::disable()
{
    _done = true;
    // Read-only leaves the field enabled, so it is _done that stops a later Return in send().
    _field->setReadOnly(true);
    _submit->setEnabled(false);
}

void InputAnswer::show_feedback(bool correct, const QJsonValue &)
{
    Spoken::verdict(this, correct);
    set_color(_field, QPalette::Text, ThemeBuilder::verdict_text(correct));
    if (correct)
        return;
    // Read now: online, the record holds the service's correct answer by this time.
    const QString answer = AnswerChecker::correct_text(_question);
    AutoText::set_final(_info, Translations::text(u"ANSWER_CORRECT_WAS"_s, {{u"answer"_s, answer}}));
    // This line shows the right answer, so it takes the colour of a right verdict although the
    // player's answer was wrong.
    set_color(_info, QPalette::WindowText, ThemeBuilder::verdict_text(true));
}

bool InputAnswer::apply_hint_data(const HintData &data)
{
    const QString letter = data.value(u"letter").toString();
    // An empty letter is turned away here also because constFirst() below needs a list with an
    // entry.
    if (_done || letter.isEmpty())
        return false;
    _hinted = true;
    // What the player had typed goes: the hint is the start of the answer.
    _field->setText(letter);
    // The position counts UTF-16 units, so it is the size of the first character and not simply 1:
    // one made of two units puts the cursor at 2.
    _field->setCursorPosition(int(AnswerChecker::characters(letter).constFirst().size()));
    return true;
}
