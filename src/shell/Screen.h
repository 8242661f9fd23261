#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

class Router;
class ScreenHeader;
class Services;

// What every screen of the game is: a widget given the services it uses and its parameters when it
// is made, and asked first when the player goes back.
class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(Services &services, QVariantMap params, QWidget *parent = nullptr);

    // True when the screen dealt with the back request itself (the question screen asks before
    // leaving a round); false lets the router go back in its history.
    virtual bool handle_back() { return false; }

    const QVariantMap &params() const { return _params; }

    // Taken before an await, it tells afterwards whether the screen is still the one on display.
    // A screen the player left, or one the router replaced, stops where it stands.
    class OnDisplay {
    public:
        explicit OnDisplay(const Screen &screen);
        explicit operator bool() const;

    private:
        QPointer<const Screen> _screen;
        QPointer<Router> _router;
    };
    OnDisplay on_display() const { return OnDisplay(*this); }
    // Resumes once the router has finished changing screens (a screen is not on display while it is
    // being made); true when this screen is then the one shown. Safe to await from a constructor:
    // nothing of the screen is touched after the wait unless it is true.
    QCoro::Task<bool> arrived() const;

protected:
    Services &services() const { return _services; }
    // The screen's header shows the player's points and its back button goes back in the history.
    void use_header(ScreenHeader &header);
    // Parameter readers with the screen's own default for an absent or mistyped value.
    QString text_param(const QString &key, const QString &fallback) const;
    int whole_param(const QString &key, int fallback) const;

private:
    Services &_services;
    QVariantMap _params;
};
