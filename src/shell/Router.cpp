/*
 * Shows one screen at a time on the stage and changes it behind a white fade, keeping a history
 * for the way back. go(), go_root(), replace() and back() differ in what they do to that history,
 * and all end in change(). From there the path is fade out, show_screen(), two turns of the event
 * loop, fade in and finish_change(), with _busy set throughout. Requests for another screen made
 * meanwhile are dropped, not queued. Dialog, cover and toast are siblings of the screen on the
 * stage, which is why stacking order, size and key blocking are handled here.
 */
#include "shell/Router.h"

#include "services/Player.h"
#include "services/Profiles.h"
#include "services/Settings.h"
#include "services/SignalWait.h"
#include "shell/DeveloperOptions.h"
#include "shell/FadeCover.h"
#include "shell/Screen.h"
#include "shell/Services.h"
#include "shell/ShellLog.h"
#include "ui/FxEffect.h"
#include "ui/Motion.h"
#include "ui/UIFx.h"
#include "ui/components/ModalDialog.h"
#include "ui/components/Toast.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

Router::Router(Services &services, QObject *parent)
    : QObject(parent), _services(services), _view(std::make_unique<QWidget>())
{
    _view->setObjectName(u"Stage"_s);
    _view->installEventFilter(this);
    // Keys go to the focused element wherever it is; the router turns away those meant for a screen
    // that something stands over.
    QCoreApplication::instance()->installEventFilter(this);
    _fade = new FadeCover(_view.get());
    _fade->setGeometry(_view->rect());
}

Router::~Router() = default;

QWidget *Router::view() const
{
    return _view.get();
}

Toast *Router::current_toast() const
{
    return _toast;
}

ModalDialog *Router::modal() const
{
    return _modal;
}

bool Router::has_modal() const
{
    return _modal != nullptr;
}

bool Router::known(const QString &name) const
{
    if (_screens.has(name))
        return true;
    qCCritical(lc_shell).noquote() << u"Unknown screen: "_s + name;
    return false;
}

void Router::go(const QString &name, const QVariantMap &params)
{
    if (_busy || !known(name))
        return;
    // The first screen has nothing before it, so the history stays empty. The parameters are
    // stored with the name because back() builds the screen anew from them.
    if (!_current.isEmpty())
        _stack.append({_current, _params});
    change(name, params, true);
}

void Router::go_root(const QString &name, const QVariantMap &params, bool animate)
{
    if (_busy || !known(name))
        return;
    // With the history gone, back() returns false on the new screen unless something is open over
    // it or the screen handles the request itself.
    _stack.clear();
    change(name, params, animate);
}

void Router::replace(const QString &name, const QVariantMap &params)
{
    if (_busy || !known(name))
        return;
    // The history is left alone: with A in it and B on display, replacing B by C makes back() lead
    // to A.
    change(name, params, true);
}

bool Router::back()
{
    // One request undoes one layer, from the top: the dialog, the cover, whatever the screen
    // handles itself, and only then the history.
    if (has_modal()) {
        close_modal();
        return true;
    }
    if (_cover) {
        close_cover();
        return true;
    }
    if (!_busy && _screen && _screen->handle_back())
        return true;
    // False stands for both a change under way and an empty history; the window tells them apart
    // with is_busy() before it quits.
    if (_busy || _stack.isEmpty())
        return false;
    const Entry entry = _stack.takeLast();
    // A history entry names a screen that was on display, so it is known; the check only guards
    // against a table that lost it.
    if (!known(entry.screen))
        return false;
    // Goes straight to change(), so the screen being left is not pushed and cannot be returned to
    // this way.
    change(entry.screen, entry.params, true);
    return true;
}

QString Router::next_after_splash() const
{
    // A family chooses who plays first; the developer modes play on stores of their own.
    if (_services.profiles.count() > 1 && _services.developer().mode() == DeveloperOptions::Mode::None)
        return u"players"_s;
    return next_for_player();
}

QString Router::next_for_player() const
{
    // The first missing step wins: a player with neither language nor profile gets the language
    // screen, and the nickname screen on a call after that choice.
    if (!_services.settings.has_chosen_language())
        return u"language"_s;
    if (!_services.player.has_profile())
        return u"nickname"_s;
    return u"main_menu"_s;
}

void Router::change(const QString &name, const QVariantMap &params, bool animate)
{
    // Set before anything is closed, because close_modal() emits a signal and a listener that asks
    // for a screen there must be turned away.
    _busy = true;
    close_modal();
    close_cover();
    // The sheet takes taps from the first moment, while it is still clear, so the outgoing screen
    // cannot be pressed during the fade.
    _fade->set_catching(true);
    if (animate)
        fade_to(1, [this, name, params] { show_screen(name, params, true); });
    else
        show_screen(name, params, false);
}

void Router::show_screen(const QString &name, const QVariantMap &params, bool animate)
{
    _params = params;
    _current = name;
    if (_screen) {
        // Hidden now, deleted once the event that may have asked for this change has returned.
        _screen->hide();
        _screen->deleteLater();
    }
    Screen *screen = _screens.create(name, _services, params);
    screen->setParent(_view.get());
    screen->setGeometry(_view->rect());
    screen->show();
    // A new child lands on top of its siblings; lowering it puts the screen back under the fade
    // sheet and any toast.
    screen->lower();
    _screen = screen;
    // The sheet begins to clear only two turns later, which gives the new screen's pending layout
    // and paint events a chance to run first.
    after_frames(2, [this, name, animate] {
        Q_EMIT screen_changed(name);
        if (animate) {
            fade_to(0, [this] { finish_change(); });
        } else {
            _fade->set_opacity(0);
            finish_change();
        }
    });
}

void Router::finish_change()
{
    _fade->set_catching(false);
    // Cleared before the signal, so a listener of change_finished can ask for the next screen at
    // once.
    _busy = false;
    Q_EMIT change_finished(_current);
}

QCoro::Task<> Router::settled()
{
    // Ends empty when the router goes first.
    QPointer<Router> alive(this);
    // A loop, since another listener may have started a new change by the time this resumes. The
    // pointer is tested first, as _busy cannot be read once the router is gone.
    while (alive && _busy) {
        const auto finished = co_await next_signal(this, &Router::change_finished);
        if (!finished)
            co_return;
    }
}

void Router::after_frames(int frames, std::function<void()> then)
{
    if (frames <= 0) {
        then();
        return;
    }
    // Each zero timer is one turn of the event loop, not a measured display frame: with 2 the
    // callback runs on the second turn. Having the router as context drops the call if the router
    // is destroyed first.
    QTimer::singleShot(0, this, [this, frames, then = std::move(then)]() mutable {
        after_frames(frames - 1, std::move(then));
    });
}

void Router::fade_to(qreal opacity, std::function<void()> then)
{
    auto *a = new QPropertyAnimation(_fade, "opacity", _fade);
    a->setStartValue(_fade->opacity());
    a->setEndValue(opacity);
    a->setDuration(Motion::ms(FADE_MS));
    connect(a, &QAbstractAnimation::finished, this, std::move(then));
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void Router::toast(const QString &text)
{
    // Toasts do not queue; a new message ends the old one at once.
    delete _toast;
    auto *toast = new Toast(text, _view.get());
    FxEffect *fx = UIFx::effect(toast);
    // Shown but fully transparent, because it is not placed until the next turn and would
    // otherwise flash in the wrong spot.
    fx->set_opacity(0);
    toast->show();
    toast->raise();
    _toast = toast;
    QPointer<Toast> guard = toast;
    // One frame for the toast to learn its size; a newer toast may have replaced it by then.
    after_frames(1, [this, guard, fx] {
        if (!guard || guard != _toast)
            return;
        place_toast();
        // Owned by the effect it animates, so the sequence cannot outlive its target.
        auto *seq = new QSequentialAnimationGroup(fx);
        auto *in = new QPropertyAnimation(fx, "opacity");
        in->setEndValue(1.0);
        in->setDuration(Motion::ms(TOAST_IN_MS));
        seq->addAnimation(in);
        // Limits relaxed or off: the message stays longer, for a player who reads slowly.
        seq->addPause(TOAST_HOLD_MS * _services.settings.time_limit_factor());
        auto *out = new QPropertyAnimation(fx, "opacity");
        out->setEndValue(0.0);
        out->setDuration(Motion::ms(TOAST_OUT_MS));
        seq->addAnimation(out);
        connect(seq, &QAbstractAnimation::finished, guard, &QObject::deleteLater);
        seq->start();
    });
}

void Router::place_toast()
{
    if (_toast)
        _toast->place(_view->size());
}

void Router::confirm_quit()
{
    confirm(
        u"QUIT_TITLE"_s, u"QUIT_MESSAGE"_s, u"QUIT_CONFIRM"_s, [this] { quit(); }, false);
}

void Router::confirm(const QString &title_key, const QString &message, const QString &confirm_key,
                     std::function<void()> action, bool danger)
{
    close_modal();
    ModalDialog *dialog = ModalDialog::create(title_key, message, confirm_key, danger, _view->width());
    dialog->setParent(_view.get());
    dialog->setGeometry(_view->rect());
    dialog->show();
    dialog->raise();
    _modal = dialog;
    if (!_focus_before_modal)
        _focus_before_modal = QApplication::focusWidget();
    dialog->take_focus();
    Q_EMIT modal_changed(true);
    connect(dialog, &ModalDialog::confirmed, this, [this, action = std::move(action)] {
        // Closed before the action runs, so the action can open a dialog of its own without having
        // it closed here. Deletion is deferred, which keeps the dialog alive until this handler
        // returns.
        close_modal();
        if (action)
            action();
    });
    connect(dialog, &ModalDialog::cancelled, this, &Router::close_modal);
}

void Router::close_modal()
{
    if (!_modal)
        return;
    ModalDialog *dialog = _modal;
    // Cleared before hiding and the focus change, so a call that comes back in through either
    // finds no dialog and returns.
    _modal = nullptr;
    // Its own button may be the one reporting right now; it goes once that report has returned.
    dialog->hide();
    dialog->deleteLater();
    // An element that has been hidden meanwhile, such as one on a screen already left, does not
    // get the focus back.
    if (_focus_before_modal && _focus_before_modal->isVisible())
        _focus_before_modal->setFocus(Qt::OtherFocusReason);
    _focus_before_modal = nullptr;
    Q_EMIT modal_changed(false);
}

void Router::show_cover(QWidget *cover)
{
    close_cover();
    cover->setParent(_view.get());
    cover->setGeometry(_view->rect());
    cover->show();
    cover->raise();
    // A dialog and toasts stay above it.
    if (_modal)
        _modal->raise();
    if (_toast)
        _toast->raise();
    _cover = cover;
}

void Router::close_cover()
{
    if (!_cover)
        return;
    QWidget *cover = _cover;
    _cover = nullptr;
    cover->hide();
    cover->deleteLater();
}

bool Router::blocks_key_for(QObject *watched) const
{
    if (!_screen || !(_busy || _modal || _cover))
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    // Only the screen and what is inside it are held back; elements of the dialog or cover lie
    // outside it and keep their keys.
    return widget && (widget == _screen || _screen->isAncestorOf(widget));
}

bool Router::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    // Qt sends ShortcutOverride ahead of a key press, so it has to be held back along with the
    // press and release.
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
        if (!blocks_key_for(watched))
            return false;
        // The back request still travels up to the window, which hands it to back().
        const int key = static_cast<QKeyEvent *>(event)->key();
        return key != Qt::Key_Escape && key != Qt::Key_Back;
    }
    if (watched == _view.get() && event->type() == QEvent::Resize) {
        // These children are in no layout, so the stage's new size has to be handed to each one
        // here.
        const QRect all = _view->rect();
        _fade->setGeometry(all);
        if (_screen)
            _screen->setGeometry(all);
        if (_modal)
            _modal->setGeometry(all);
        if (_cover)
            _cover->setGeometry(all);
        place_toast();
    }
    return false;
}
