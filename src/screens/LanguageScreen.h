#pragma once

#include "shell/Screen.h"

#include <memory>

namespace Ui {
class LanguageScreen;
}

// Asks once in which language to play, each line of the question in its own language.
class LanguageScreen : public Screen {
    Q_OBJECT
public:
    LanguageScreen(Services &services, const QVariantMap &params, QWidget *parent = nullptr);
    ~LanguageScreen() override;

private:
    void choose(const QString &code);

    std::unique_ptr<Ui::LanguageScreen> _ui;
};
