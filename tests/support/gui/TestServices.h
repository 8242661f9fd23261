#pragma once

#include "shell/Services.h"

#include <QTemporaryDir>
#include <memory>

// The game's services for one test: a fresh data folder of its own, English as the system language,
// and the repository as the content root. The stage is shown at the phone canvas size.
class TestServices {
public:
    explicit TestServices(Services::Options options = {});
    ~TestServices();

    Services &operator*() { return *_services; }
    Services *operator->() { return _services.get(); }
    QString data_dir() const { return _dir.path(); }

    // Shows the router's stage as a window of that size and waits until it is on screen.
    void show_stage(const QSize &size = QSize(720, 1280));
    // Lets a pending screen change run to its end.
    bool settle(int timeout_ms = 3000);

private:
    QTemporaryDir _dir;
    std::unique_ptr<Services> _services;
};
