#pragma once

#include "shell/Screen.h"

#include <QCoro/QCoroTask>
#include <memory>

namespace Ui {
class NicknameScreen;
}

// Asks for the player's nickname, checking it as it is typed, and creates the profile.
class NicknameScreen : public Screen {
    Q_OBJECT
public:
    NicknameScreen(Services &services, const QVariantMap &params, QWidget *parent = nullptr);
    ~NicknameScreen() override;

private:
    void validate();
    QCoro::Task<> submit();

    std::unique_ptr<Ui::NicknameScreen> _ui;
    bool _submitting = false;
};
