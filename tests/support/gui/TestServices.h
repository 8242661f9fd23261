#pragma once

#include "ContentFixture.h"
#include "shell/Screen.h"
#include "shell/Services.h"

#include <QTemporaryDir>
#include <memory>

// The game's services for one test, cut off from the developer's own setup: a data folder of its
// own, English as the system language, decoration at speed 0, the online service only when the
// test names one, and a content root of its own — the repository's data and assets seen through
// links by default, never the repository's config/, so a developer's config/backend.cfg cannot turn
// a test online.
class TestServices {
public:
    struct Setup {
        BackendConfig backend; // offline unless a test names a service
        QString system_language = QStringLiteral("en");
        std::unique_ptr<Clock> clock;      // the real clock when null
        double animation_speed = 0;        // a test of a motion's timing asks for 1
        bool repository_data = true;       // false: the test writes its own data/ into content()
        QHash<QString, QString> developer; // developer launch options
        QString data_dir;                  // a folder of the test's own; a fresh one when empty
        bool demo_combo = false;           // as the command line's --demo_combo
    };

    TestServices();
    explicit TestServices(Setup setup);
    ~TestServices();

    Services &operator*() { return *_services; }
    Services *operator->() { return _services.get(); }
    QString data_dir() const { return _data_dir; }
    ContentFixture &content() { return *_content; }

    // Shows the router's stage as a window of that size and waits until it is on screen.
    void show_stage(const QSize &size = QSize(720, 1280));
    // Lets a pending screen change run to its end.
    bool settle(int timeout_ms = 3000);
    // Opens the named screen as the only one (no history), on a shown stage, and returns it once the
    // change is complete; null when the router refused it.
    Screen *open(const QString &name, const QVariantMap &params = {});
    template <class ScreenClass> ScreenClass *open_as(const QString &name, const QVariantMap &params = {})
    {
        return qobject_cast<ScreenClass *>(open(name, params));
    }

private:
    QTemporaryDir _dir;
    QString _data_dir;
    std::unique_ptr<ContentFixture> _content;
    std::unique_ptr<Services> _services;
};
