#pragma once

#include "shell/Screen.h"
#include "shell/ScreenRegistry.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <memory>

class FadeCover;
class ModalDialog;
class Services;
class Toast;

// Owns what is on the screen: one screen at a time, opened by name, a history for going back, the
// fades between screens, and the overlay above them with toasts and the confirmation dialog.
class Router : public QObject {
    Q_OBJECT
public:
    static constexpr int FADE_MS = 150; // each half of a fade
    static constexpr int TOAST_IN_MS = 150;
    static constexpr int TOAST_HOLD_MS = 1800; // times the time limit factor
    static constexpr int TOAST_OUT_MS = 300;

    // Screens are made with these services; the router is one of them.
    explicit Router(Services &services, QObject *parent = nullptr);
    ~Router() override;

    // The widget that holds the screen and the overlay; the window shows it.
    QWidget *view() const;
    // Empty until the program adds its screens (the game: app/ScreenTable).
    ScreenRegistry &screens() { return _screens; }

    void go(const QString &name, const QVariantMap &params = {});
    void go_root(const QString &name, const QVariantMap &params = {}, bool animate = true);
    void replace(const QString &name, const QVariantMap &params = {});
    bool back();
    bool is_busy() const { return _busy; }
    // Resumes once no screen change is under way (at once when none is): a navigation asked for
    // from a screen's constructor or while a change runs waits for this instead of being dropped.
    QCoro::Task<> settled();
    QString next_after_splash() const;

    void toast(const QString &text);
    void confirm(const QString &title_key, const QString &message, const QString &confirm_key,
                 std::function<void()> action, bool danger = true);
    void close_modal();
    bool has_modal() const;

    // A full-window card above the screen (the house advertisement). Like a dialog it takes the
    // back request, which closes it, and it goes with any screen change.
    void show_cover(QWidget *cover);
    QWidget *cover() const { return _cover; }

    QString current() const { return _current; }
    QVariantMap params() const { return _params; }
    Screen *screen() const { return _screen; }
    int history_size() const { return int(_stack.size()); }
    bool auto_navigation_enabled = true;

    Toast *current_toast() const;
    ModalDialog *modal() const;

    // The player confirmed leaving the game.
    void quit() { Q_EMIT quit_requested(); }

Q_SIGNALS:
    void quit_requested();
    void screen_changed(const QString &name);
    // The change to that screen is complete: faded in, input let through, no longer busy.
    void change_finished(const QString &name);
    // A confirmation dialog came up (true) or went (false).
    void modal_changed(bool open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QString screen;
        QVariantMap params;
    };

    bool known(const QString &name) const;
    void change(const QString &name, const QVariantMap &params, bool animate);
    void show_screen(const QString &name, const QVariantMap &params, bool animate);
    void after_frames(int frames, std::function<void()> then);
    void fade_to(qreal opacity, std::function<void()> then);
    void finish_change();
    void place_toast();
    void close_cover();
    // Keys meant for the screen while a dialog, a cover or a change stands over it.
    bool blocks_key_for(QObject *watched) const;

    Services &_services;
    ScreenRegistry _screens;
    std::unique_ptr<QWidget> _view;
    FadeCover *_fade = nullptr;
    QPointer<Screen> _screen;
    QPointer<Toast> _toast;
    QPointer<ModalDialog> _modal;
    QPointer<QWidget> _cover;
    QPointer<QWidget> _focus_before_modal;
    QList<Entry> _stack;
    QString _current;
    QVariantMap _params;
    bool _busy = false;
};
