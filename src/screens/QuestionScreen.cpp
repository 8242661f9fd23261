#include "screens/QuestionScreen.h"

#include "core/AnswerChecker.h"
#include "core/Locale.h"
#include "core/ReviewItem.h"
#include "core/Scoring.h"
#include "services/Clock.h"
#include "services/Game.h"
#include "services/Player.h"
#include "services/Settings.h"
#include "services/Sfx.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/AutoText.h"
#include "ui/QuestionLayout.h"
#include "ui/QuestionSpeech.h"
#include "ui/ReadAloud.h"
#include "ui/Scaled.h"
#include "ui/ScreenInfo.h"
#include "ui/ScreenKit.h"
#include "ui/SectionFrame.h"
#include "ui/ThemeBuilder.h"
#include "ui/UIFx.h"
#include "ui/UITokens.h"
#include "ui/Variation.h"
#include "ui/WindowPresence.h"
#include "ui/answers/AnswerWidgets.h"
#include "ui/components/CharacterView.h"
#include "ui/components/CountdownBar.h"
#include "ui/components/FigureView.h"
#include "ui/components/ProgressDots.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int MEMORISE_FIGURE_HEIGHT = 220;
constexpr int QUESTION_FIGURE_HEIGHT = 200;
constexpr double STAGGER_STEP_S = 0.04;

} // namespace

QuestionScreen::QuestionScreen(Services &services, const QVariantMap &params, QWidget *parent)
    : Screen(services, params, parent), _section(SectionFrame::find(text_param(u"section"_s, u"logic"_s))),
      _layout(new QuestionLayout(this, services.screen_info, _section)),
      _reader(new ReadAloud(services.speech, services.settings, _layout->speak(), this))
{
    _frames.setInterval(FRAME_MS);
    _frames.setTimerType(Qt::PreciseTimer);
    connect(&_frames, &QTimer::timeout, this, &QuestionScreen::tick);
    // The same request as the platform's back action: the screen decides whether to ask first.
    connect(_layout->quit(), &QPushButton::clicked, this, [this] { this->services().router.back(); });
    connect(_layout->hint(), &QPushButton::clicked, this, [this] { press_hint(); });
    connect(_layout->continue_button(), &QPushButton::clicked, this, &QuestionScreen::move_on);
    connect(_layout->timer_bar(), &CountdownBar::second_passed, this, [this](int left) {
        if (left > 0 && left <= TICKING_S)
            this->services().sfx.play(u"tick"_s);
    });
    _layout->hint()->installEventFilter(this);
    connect(&services.player, &Player::changed, this, &QuestionScreen::refresh_hint_text);
    connect(&services.router, &Router::modal_changed, this,
            [this](bool open) { set_paused(DIALOG_OPEN, open); });
    connect(new WindowPresence(this), &WindowPresence::away_changed, this,
            [this](bool away) { set_paused(WINDOW_AWAY, away); });
    refresh_hint_text();
    AutoText::set_final(_layout->question_text(), Translations::text(u"LOADING"_s));
    start(_section.id(), whole_param(u"stage"_s, 1));
}

QuestionScreen::~QuestionScreen()
{
    _calls->cancel();
}

QCoro::Task<> QuestionScreen::start(QString section_id, int stage)
{
    const auto on_display = this->on_display();
    if (!co_await arrived())
        co_return;
    // The daily round is asked for by its parameter; the screen plays it like any other.
    Game::StartResult result;
    if (whole_param(u"daily"_s, 0) != 0)
        result = co_await services().game.start_daily_round(_calls);
    else
        result = co_await services().game.start_round(section_id, stage, _calls);
    if (!on_display || _calls->is_cancelled())
        co_return;
    if (!result.session) {
        // No round: the card says why, and the player can only leave.
        AutoText::set_final(_layout->question_text(), Translations::text(result.error));
        co_return;
    }
    session = std::move(result.session);
    _layout->hint()->show();
    show_question();
}

QCoro::Task<> QuestionScreen::show_question()
{
    const auto on_display = this->on_display();
    const Question question = session->current();
    _layout->clear();
    _widget = nullptr;
    _layout->set_feedback(QString());
    _hint_step = 0;
    _layout->dots()->set_state(int(session->questions().size()), session->results(), session->index());
    _layout->character()->set_mood(session->index() == 0 ? u"welcome"_s : u"thinking"_s);
    refresh_hint_text();
    _layout->hint()->setEnabled(false);
    _layout->timer_bar()->hide();

    const ScreenInfo &info = services().screen_info;
    _layout->arrange(
        QuestionLayout::placement_for(!question.picture().isEmpty(), info.is_tall(), !info.is_portrait()));
    if (services().options().demo_combo)
        AutoText::set_final(_layout->combo(), Translations::text(u"COMBO"_s, {{u"n"_s, 5}}));

    if (question.has_memorize()) {
        co_await memorise(question);
        if (!on_display || _leaving || _calls->is_cancelled())
            co_return;
    }
    open_question(question);
}

QCoro::Task<> QuestionScreen::memorise(Question question)
{
    const auto on_display = this->on_display();
    QLabel *title = _layout->question_text();
    AutoText::set(title, u"MEMORIZE_TITLE"_s);
    QWidget *content;
    if (const std::optional<Figure> figure = question.memorize_figure()) {
        auto *view = new FigureView;
        view->set_figure(*figure);
        Scaled::set_minimum_height(view, MEMORISE_FIGURE_HEIGHT);
        content = view;
    } else {
        content = ScreenKit::label(Locale::text(question.memorize_text()), u"TitleLabel"_s, false);
        content->setObjectName(u"MemorizeText"_s);
        // Like the question's text, it takes the card's width and no more: a word too wide is set smaller.
        content->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    _layout->add_media(content);
    content->show();
    _reader->open(QuestionSpeech::memorise(question, Locale::current()));

    // Without limits the content stays until the player says they are ready, and no bar runs.
    const bool untimed = session->untimed();
    CountdownBar *bar = _layout->timer_bar();
    _ready = false;
    if (untimed) {
        QPushButton *ready =
            ScreenKit::button(u"Ready"_s, u"MEMORIZE_READY"_s, u"SuccessButton"_s, u"next"_s);
        connect(ready, &QPushButton::clicked, this, [this] {
            _ready = true;
            wake_memorise();
        });
        // Where the answers will come: the card keeps its room for the content.
        ready->setSizePolicy(QSizePolicy::Ignored, ready->sizePolicy().verticalPolicy());
        _layout->place_answers(ready, false);
        ready->show();
        // Between the way out and the hint, where the answers will stand.
        QWidget::setTabOrder(_layout->quit(), ready);
        QWidget::setTabOrder(ready, _layout->hint());
        ready->setFocus(Qt::OtherFocusReason);
        _memorise_s = 0;
    } else {
        _memorise_s = std::max(0.0, question.memorize_seconds()) * services().settings.time_limit_factor();
        bar->start(_memorise_s, false);
        bar->show();
    }
    _memorise_started_ms = services().clock.monotonic_ms();
    if (_paused_at_ms >= 0)
        _paused_at_ms = _memorise_started_ms;
    _memorising = true;
    refresh_frames();

    // Each wait ends at the phase's end, at Ready, or when a pause ends, which moves the end later.
    for (;;) {
        _memorise_wake = std::make_shared<Cancellation>();
        const CancelToken wake = Cancellation::any_of(_calls, _memorise_wake);
        if (untimed || is_paused()) {
            Cancellation::Wait woken = wake->until_cancelled();
            co_await woken;
        } else
            co_await services().clock.sleep(memorise_left(), wake);
        if (!on_display || _calls->is_cancelled())
            co_return;
        if (_ready || (!untimed && !is_paused() && memorise_left() <= 0))
            break;
    }
    _memorise_wake.reset();
    _memorising = false;
    refresh_frames();
    _reader->close();
    AutoText::set_enabled(title, false);
    _layout->clear();
    bar->hide();
}

void QuestionScreen::open_question(const Question &question)
{
    const QString text = Locale::text(question.text());
    const bool plain = question.picture().isEmpty() && !question.has_figure();
    const ScreenInfo &info = services().screen_info;
    _layout->set_question_text(text, QuestionLayout::text_size(int(AnswerChecker::characters(text).size()),
                                                               info.is_portrait() || info.is_tall(), plain));

    if (question.has_figure() && question.kind() != QuestionKind::Difference) {
        auto *view = new FigureView;
        view->setObjectName(u"QuestionFigure"_s);
        view->set_figure(question.figure());
        Scaled::set_minimum_height(view, QUESTION_FIGURE_HEIGHT);
        _layout->add_media(view);
        view->show();
    }

    AnswerWidget *widget = AnswerWidgets::create(question, services().screen_info, services().sfx);
    widget->setObjectName(u"Answers"_s);
    _layout->place_answers(widget, question.kind() == QuestionKind::Difference);
    // On display before its setup, which may look at the window it stands in.
    widget->show();
    widget->setup(question);
    connect(widget, &AnswerWidget::answered, this,
            [this](const QJsonValue &response) { handle_answer(response, false); });
    _widget = widget;
    // Made after the screen's own buttons, the answers would come last in the Tab order; they stand
    // between the way out at the top (and the speaker on the card) and the hint below them.
    QList<QWidget *> stops{_layout->quit(), _layout->speak(), widget};
    for (QWidget *w = widget->nextInFocusChain(); w != widget && widget->isAncestorOf(w);
         w = w->nextInFocusChain())
        stops << w;
    stops << _layout->hint();
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops.at(i - 1), stops.at(i));

    // Relaxed limits stretch the clock only: points still count the seconds actually taken.
    _time_limit = session->untimed()
                      ? 0.0
                      : std::max(0.0, question.time_limit()) * services().settings.time_limit_factor();
    if (_time_limit > 0) {
        _layout->timer_bar()->start(_time_limit);
        _layout->timer_bar()->show();
    }
    _started_ms = services().clock.monotonic_ms();
    // A dialog still open from the pause holds the new question's clock from its start.
    if (_paused_at_ms >= 0)
        _paused_at_ms = _started_ms;
    _waiting = true;
    _layout->hint()->setEnabled(true);
    connect(widget, &AnswerWidget::hint_use_changed, this, &QuestionScreen::refresh_hint_use);
    refresh_hint_use();
    refresh_frames();
    _reader->open(QuestionSpeech::question(question, Locale::current()));

    QTimer::singleShot(0, this, [this, widget = QPointer<AnswerWidget>(widget)] {
        if (!on_display() || !widget)
            return;
        UIFx::pop_in(_layout->card());
        QList<QObject *> elements;
        for (QWidget *element : widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!element->isHidden())
                elements.append(element);
        }
        UIFx::stagger_in(elements, STAGGER_STEP_S);
    });
}

void QuestionScreen::tick()
{
    const qint64 now = services().clock.monotonic_ms();
    CountdownBar *bar = _layout->timer_bar();
    if (is_paused())
        return;
    if (_memorising) {
        bar->set_remaining(memorise_left());
        return;
    }
    if (!_waiting || _time_limit <= 0) {
        refresh_frames();
        return;
    }
    const double remaining = _time_limit - (now - _started_ms) / 1000.0;
    bar->set_remaining(remaining);
    if (remaining <= 0) {
        if (_widget)
            _widget->disable();
        handle_answer(QJsonValue(QJsonValue::Undefined), true);
    }
}

void QuestionScreen::refresh_frames()
{
    const bool needed = _memorising || (_waiting && _time_limit > 0);
    if (needed && !_frames.isActive())
        _frames.start();
    else if (!needed)
        _frames.stop();
}

QCoro::Task<> QuestionScreen::handle_answer(QJsonValue response, bool timed_out)
{
    // One verdict per question: the first answer or the time-out closes it for everything else.
    if (!_waiting)
        co_return;
    _waiting = false;
    // Silent before the verdict sounds, which the voice must not talk over.
    _reader->close();
    refresh_frames();
    _layout->hint()->setEnabled(false);
    refresh_hint_use();
    const auto on_display = this->on_display();
    const double seconds = (services().clock.monotonic_ms() - _started_ms) / 1000.0;
    // The session moves on while the answer is judged; the record is the one the widget holds.
    Question question = session->current();
    const std::shared_ptr<RoundSession> round = session;
    const Game::AnswerOutcome outcome =
        co_await services().game.answer(round, response, seconds, timed_out, _calls);
    if (!on_display || _leaving || _calls->is_cancelled())
        co_return;
    if (!outcome.error.isEmpty()) {
        services().router.toast(outcome.error);
        _leaving = true;
        services().router.back();
        co_return;
    }
    const AnswerResult &result = outcome.result;
    if (!result.correct_response.isNull() && !result.correct_response.isUndefined())
        question.set_answer(result.correct_response);
    if (_widget)
        _widget->show_feedback(result.correct, response);
    show_verdict(result, timed_out);
    if (round->is_finished())
        record_finish(round);
    if (!result.correct) {
        hold_verdict();
        co_return;
    }
    co_await services().clock.sleep(feedback_s(true), _calls);
    if (!on_display || _leaving || _calls->is_cancelled())
        co_return;
    move_on();
}

QCoro::Task<> QuestionScreen::hold_verdict()
{
    const auto on_display = this->on_display();
    const int held = ++_held_verdicts;
    _touched = false;
    _holding = true;
    // The way on takes the hint's place: after an answer the hint has nothing left to help with.
    _layout->hint()->hide();
    QPushButton *go_on = _layout->continue_button();
    go_on->show();
    go_on->setFocus(Qt::OtherFocusReason);
    qApp->installEventFilter(this);
    // With relaxed limits the right answer stays until the player goes on; otherwise it goes by
    // itself after a while, unless the player is busy with the screen meanwhile.
    if (services().settings.relaxed_time_enabled())
        co_return;
    co_await services().clock.sleep(feedback_s(false), _calls);
    if (!on_display || _leaving || _calls->is_cancelled() || held != _held_verdicts || !_holding || _touched)
        co_return;
    move_on();
}

void QuestionScreen::move_on()
{
    if (_leaving)
        return;
    if (_holding) {
        _holding = false;
        _layout->continue_button()->hide();
        _layout->hint()->show();
        qApp->removeEventFilter(this);
    }
    if (session->is_finished())
        ask_for_result();
    else
        show_question();
}

QString QuestionScreen::points_text(const AnswerResult &result)
{
    if (result.already_scored)
        return Translations::text(u"FEEDBACK_ALREADY_SCORED"_s);
    const int total = result.points.total;
    if (total == 0)
        return QString();
    return (total > 0 ? u"+"_s : QString()) + Locale::format_number(total);
}

void QuestionScreen::show_verdict(const AnswerResult &result, bool timed_out)
{
    services().sfx.play(result.correct ? u"correct"_s : u"wrong"_s);
    _layout->character()->set_mood(result.correct ? u"happy"_s : u"sad"_s);
    const QString key = result.correct ? u"FEEDBACK_CORRECT"_s
                        : timed_out    ? u"FEEDBACK_TIMEOUT"_s
                                       : u"FEEDBACK_WRONG"_s;
    QString points = points_text(result);
    // A signed number keeps its sign in front inside a right-to-left line.
    if (!points.isEmpty() && !result.already_scored)
        points = u"\u2066"_s + points + u"\u2069"_s;
    const QString line = Translations::text(key) + (points.isEmpty() ? QString() : u"  "_s + points);
    _layout->set_feedback(line, ThemeBuilder::verdict_text(result.correct));

    QLabel *combo = _layout->combo();
    if (result.streak >= 2) {
        AutoText::set_final(combo, Translations::text(u"COMBO"_s, {{u"n"_s, result.streak}}));
        UIFx::pop_in(combo);
    } else {
        AutoText::set_final(combo, QString());
    }

    qint64 sum = 0;
    for (const AnswerResult &each : session->results())
        sum += each.points.total;
    AutoText::set_final(_layout->round_points(), Locale::format_number(std::max<qint64>(0, sum)));
    _layout->dots()->set_state(int(session->questions().size()), session->results(), session->index());
}

QCoro::Task<> QuestionScreen::record_finish(std::shared_ptr<RoundSession> round)
{
    const auto on_display = this->on_display();
    const RoundSummary summary = co_await services().game.finish(round);
    if (!on_display)
        co_return;
    _summary = summary;
    if (_result_asked)
        ask_for_result();
}

void QuestionScreen::ask_for_result()
{
    _result_asked = true;
    if (!_summary) {
        // In the colour of the last verdict.
        _layout->set_feedback(Translations::text(u"SAVING"_s));
        return;
    }
    // The result takes this screen's place, so that its way back leads to the screen that opened the round.
    services().router.replace(
        u"result"_s, {{u"summary"_s, _summary->to_json().toVariantMap()},
                      {u"review"_s, ReviewItem::to_json(ReviewItem::of_round(*session)).toVariantList()}});
}

double QuestionScreen::feedback_s(bool right) const
{
    return (right ? FEEDBACK_RIGHT_S : FEEDBACK_WRONG_S) * services().settings.time_limit_factor();
}

void QuestionScreen::set_paused(PauseReason reason, bool paused)
{
    const bool was_paused = is_paused();
    _pause_reasons = paused ? (_pause_reasons | reason) : (_pause_reasons & ~reason);
    if (was_paused == is_paused())
        return;
    const qint64 now = services().clock.monotonic_ms();
    if (paused) {
        _paused_at_ms = now;
        return;
    }
    // The question and the memorise phase resume with the time they had left, and the answer time
    // leaves the pause out.
    const qint64 stood = now - _paused_at_ms;
    _started_ms += stood;
    _memorise_started_ms += stood;
    _paused_at_ms = -1;
    wake_memorise();
}

double QuestionScreen::memorise_left() const
{
    return _memorise_s - (services().clock.monotonic_ms() - _memorise_started_ms) / 1000.0;
}

void QuestionScreen::wake_memorise()
{
    if (_memorise_wake)
        _memorise_wake->cancel();
}

bool QuestionScreen::handle_back()
{
    if (_leaving || !session)
        return false;
    // A finished round is never thrown away: back, like the pause running out, leads to its result.
    if (session->is_finished()) {
        ask_for_result();
        return true;
    }
    QPointer<QuestionScreen> self(this);
    services().router.confirm(
        u"LEAVE_TITLE"_s, u"LEAVE_MESSAGE"_s, u"LEAVE_CONFIRM"_s,
        [self] {
            if (!self)
                return;
            self->_leaving = true;
            self->_calls->cancel();
            self->_waiting = false;
            self->_reader->close();
            self->refresh_frames();
            self->services().router.back();
        },
        true);
    return true;
}

void QuestionScreen::keyPressEvent(QKeyEvent *event)
{
    QPushButton *hint = _layout->hint();
    if (event->key() == Qt::Key_H && event->modifiers() == Qt::NoModifier) {
        if (hint->isVisible() && hint->isEnabled())
            hint->click();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_R && event->modifiers() == Qt::NoModifier) {
        if (_layout->speak()->isVisible())
            _reader->read();
        event->accept();
        return;
    }
    Screen::keyPressEvent(event);
}

void QuestionScreen::hideEvent(QHideEvent *event)
{
    _reader->silence();
    Screen::hideEvent(event);
}

void QuestionScreen::refresh_hint_text()
{
    AutoText::set_final(
        _layout->hint(),
        Translations::text(u"HINT_BUTTON"_s, {{u"n"_s, Locale::format_number(services().player.hints())}}));
}

QCoro::Task<> QuestionScreen::press_hint()
{
    if (!_waiting || !_widget)
        co_return;
    Services &s = services();
    if (!_widget->can_hint()) {
        s.router.toast(u"HINT_NOT_USEFUL"_s);
        co_return;
    }
    if (s.player.hints() > 0) {
        use_hint();
        co_return;
    }
    // Read now: the rules may differ from what they were when the round began.
    const int price = Scoring::hint_price();
    if (s.player.points() < price) {
        s.router.toast(u"SHOP_NOT_ENOUGH"_s);
        co_return;
    }
    QPointer<QuestionScreen> self(this);
    s.router.confirm(
        u"HINT_BUY_TITLE"_s, Translations::text(u"HINT_BUY_MESSAGE"_s, {{u"n"_s, price}}),
        u"HINT_BUY_CONFIRM"_s,
        [self] {
            if (self)
                self->buy_hint();
        },
        false);
}

QCoro::Task<> QuestionScreen::buy_hint()
{
    const auto on_display = this->on_display();
    const QString error = co_await services().game.buy_hint();
    if (!on_display)
        co_return;
    if (!error.isEmpty()) {
        services().router.toast(error);
        co_return;
    }
    // Too late for the question that asked, the hint stays in the player's stock.
    use_hint();
}

QCoro::Task<> QuestionScreen::use_hint()
{
    if (!_waiting || !_widget)
        co_return;
    const auto on_display = this->on_display();
    _layout->hint()->setEnabled(false);
    const std::shared_ptr<RoundSession> round = session;
    const int asking = round->index();
    const HintData data = co_await services().game.use_hint(round, _hint_step, _widget->hint_state(), _calls);
    if (!on_display || _calls->is_cancelled())
        co_return;
    // Hint data never reaches another question's widget.
    if (!_waiting || round->index() != asking || !_widget)
        co_return;
    ++_hint_step;
    _layout->hint()->setEnabled(true);
    if (!data.isEmpty() && _widget->apply_hint_data(data))
        services().sfx.play(u"unlock"_s);
    refresh_hint_use();
}

void QuestionScreen::refresh_hint_use()
{
    QPushButton *hint = _layout->hint();
    const bool useless = _waiting && _widget && !_widget->can_hint();
    Variation::set_unavailable(hint, useless);
    const QString why = useless ? Translations::text(u"HINT_NOT_USEFUL"_s) : QString();
    hint->setToolTip(why);
    hint->setAccessibleDescription(why);
}

bool QuestionScreen::eventFilter(QObject *watched, QEvent *event)
{
    // While a wrong verdict is held, any press on this screen (but the way on) keeps it there.
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::TouchBegin) &&
        watched != _layout->continue_button()) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && (widget == this || isAncestorOf(widget)))
            _touched = true;
    }
    // Reached by keys, a hint button that cannot help says why at once, as a press would.
    if (watched == _layout->hint() && event->type() == QEvent::FocusIn &&
        Variation::is_unavailable(_layout->hint())) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            services().router.toast(u"HINT_NOT_USEFUL"_s);
    }
    return Screen::eventFilter(watched, event);
}
