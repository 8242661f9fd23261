#include "ui/answers/ChoiceAnswers.h"
#include "ui/LayoutScale.h"

#include "core/AnswerChecker.h"
#include "core/JsonValues.h"
#include "core/Locale.h"
#include "services/Translations.h"
#include "ui/AutoText.h"
#include "ui/FigureDescription.h"
#include "ui/FocusRing.h"
#include "ui/FxEffect.h"
#include "ui/GameFonts.h"
#include "ui/Scaled.h"
#include "ui/ScreenInfo.h"
#include "ui/Spoken.h"
#include "ui/UIFx.h"
#include "ui/Variation.h"
#include "ui/answers/OptionButton.h"
#include "ui/components/FigureView.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr double FEEDBACK_FADE = 0.45;
constexpr double REMOVED_FADE = 0.3;

void fade(QWidget *widget, double opacity)
{
    if (FxEffect *fx = UIFx::effect(widget))
        fx->set_opacity(opacity);
}

} // namespace

ChoiceAnswers::ChoiceAnswers(ScreenInfo &info, QWidget *parent)
    : AnswerWidget(parent), _info(info), _grid(new QGridLayout(this))
{
    _grid->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(_grid, GAP);
    setFocusPolicy(Qt::StrongFocus);
    FocusRing::attach(this);
}

void ChoiceAnswers::setup(const Question &question)
{
    _question = question;
    const QJsonArray options = question.options();
    bool short_layout = true;
    for (int i = 0; i < options.size(); ++i) {
        const QJsonValue option = options.at(i);
        const bool figure = Question::option_is_figure(option);
        if (!figure && AnswerChecker::characters(Locale::text(option)).size() > SHORT_TEXT)
            short_layout = false;
        _options.append(make_option(i, option));
        _is_figure.append(figure);
    }
    // Large text needs the whole width for a text option.
    const bool large_text = LayoutScale::large_text();
    const bool any_text =
        std::any_of(_is_figure.cbegin(), _is_figure.cend(), [](bool figure) { return !figure; });
    _columns = short_layout && !(large_text && any_text) ? 2 : 1;
    for (int i = 0; i < _options.size(); ++i)
        _grid->addWidget(_options.at(i), i / _columns, i % _columns);
    for (int c = 0; c < _columns; ++c)
        _grid->setColumnStretch(c, 1);
    const bool tall = isVisible() && _info.is_tall();
    size_options(tall, short_layout);
    // Number keys reach the widget once the screen has placed it.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

QPushButton *ChoiceAnswers::make_option(int index, const QJsonValue &option)
{
    auto *button = new OptionButton(this);
    button->setObjectName(u"Option_%1"_s.arg(index));
    Variation::set(button, u"AnswerButton"_s);
    if (Question::option_is_figure(option)) {
        auto *inside = new QVBoxLayout(button);
        Scaled::set_margins(inside, QMargins(10, 10, 10, 18));
        auto *view = new FigureView(button);
        view->set_draw_card(false);
        Scaled::set_minimum_size(view, QSize(0, 0));
        const Figure figure = Figure::from_json(option.toObject().value(u"figure"));
        view->set_figure(figure);
        inside->addWidget(view);
        // A screen reader has no text to read on a drawn option: it says what is drawn.
        Spoken::name(button, [figure, index] {
            return Translations::text(
                u"A11Y_FIGURE_OPTION"_s,
                {{u"n"_s, Locale::format_number(index + 1)},
                 {u"figure"_s, FigureDescription::figure(figure, Translations::installed())}});
        });
        AutoText::set_final(button, QString());
    } else {
        // Anything that is not a localized text resolves to an empty one: the option stays pickable.
        AutoText::set_final(button, Locale::text(option));
    }
    connect(button, &QPushButton::clicked, this, [this, index] { pick(index); });
    return button;
}

void ChoiceAnswers::size_options(bool tall, bool short_layout)
{
    for (int i = 0; i < _options.size(); ++i) {
        auto *button = static_cast<OptionButton *>(_options.at(i));
        if (_is_figure.at(i)) {
            button->set_picture_heights(FIGURE_LEAST, tall && short_layout ? FIGURE_TALL : FIGURE_LEAST);
            continue;
        }
        int height = 112;
        if (tall && short_layout) {
            height = 205;
            Scaled::set_font(button, GameFonts::bold(40));
        } else if (tall) {
            height = 138;
        }
        Scaled::set_minimum_height(button, height);
    }
}

void ChoiceAnswers::pick(int index)
{
    if (_done)
        return;
    disable();
    Q_EMIT answered(index);
}

void ChoiceAnswers::disable()
{
    _done = true;
    // An option about to lose its input hands the focus to the group first; otherwise it would jump
    // on to the next element (the Exit button), where a second Enter asks to leave the round.
    if (QWidget *focus = focusWidget(); focus && isAncestorOf(focus))
        setFocus(Qt::OtherFocusReason);
    for (QPushButton *button : std::as_const(_options))
        button->setEnabled(false);
}

void ChoiceAnswers::show_feedback(bool correct, const QJsonValue &response)
{
    Spoken::verdict(this, correct);
    // The record's answer is read now: the online judge may have put its own there since setup.
    const int right = JsonValues::whole(_question.answer(), -1);
    const bool given = !response.isUndefined() && !response.isNull();
    const int picked = given ? JsonValues::whole(response, -1) : -1;
    for (int i = 0; i < _options.size(); ++i) {
        QPushButton *button = _options.at(i);
        if (i == right || i == picked) {
            // Coloured, not greyed, though it takes no input.
            Variation::set(button, i == right ? u"SuccessButton"_s : u"DangerButton"_s);
            // The shape says it too, for a player who cannot tell the two colours apart.
            if (auto *option = qobject_cast<OptionButton *>(button))
                option->set_mark(i == right ? OptionButton::Mark::Right : OptionButton::Mark::Wrong);
            Variation::set_inert(button, true);
            button->setEnabled(true);
            fade(button, 1);
            if (i == right)
                UIFx::press(button);
            else
                UIFx::shake(button);
        } else {
            fade(button, FEEDBACK_FADE);
        }
    }
}

bool ChoiceAnswers::can_hint() const
{
    return !_hinted && !_done;
}

bool ChoiceAnswers::apply_hint_data(const HintData &data)
{
    if (_done)
        return false;
    bool removed = false;
    const QJsonArray indices = data.value(u"remove").toArray();
    for (const QJsonValue &entry : indices) {
        // Only the online service could name an option that is not there; it is passed over.
        const int index = JsonValues::whole(entry, -1);
        if (index < 0 || index >= _options.size() || !_options.at(index)->isEnabled())
            continue;
        _options.at(index)->setEnabled(false);
        fade(_options.at(index), REMOVED_FADE);
        removed = true;
    }
    if (removed)
        _hinted = true;
    return removed;
}

void ChoiceAnswers::keyPressEvent(QKeyEvent *event)
{
    if (_done) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    const int digit = typed.size() == 1 ? typed.at(0).digitValue() : -1;
    if (digit < 1 || digit > 9 || digit > _options.size()) {
        AnswerWidget::keyPressEvent(event);
        return;
    }
    // click() does nothing on an option that takes no input (removed, or after the answer).
    _options.at(digit - 1)->click();
}
