#pragma once

#include "shell/Screen.h"

#include <QCoro/QCoroTask>
#include <memory>

class QAbstractButton;
class QPushButton;
namespace Ui {
class SettingsPage;
}

// Language, sound and notifications, the privacy page, the version, the way to the account screen and
// the deletion of everything. The layout file names the elements; the screen wires them.
class SettingsScreen : public Screen {
    Q_OBJECT
public:
    SettingsScreen(Services &services, QVariantMap params, QWidget *parent = nullptr);
    ~SettingsScreen() override;

    // The project's version, or "0.0" when the project names none.
    static QString version_or_default(const QString &configured);

    static constexpr double STAGGER_S = 0.05;

private:
    void connect_toggle(QAbstractButton *toggle, const QString &key);
    void connect_time_limits();
    void refresh();
    void open_privacy();
    QCoro::Task<> delete_everything();
    void stagger_content();

    std::unique_ptr<Ui::SettingsPage> _ui;
    bool _online = false; // decided once, when the screen opens
};
