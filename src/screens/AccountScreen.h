#pragma once

#include "shell/Screen.h"

#include <QCoro/QCoroTask>

class QBoxLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// Moves progress between devices: the old device makes a recovery code, the new one checks it, sees
// whose progress it holds and takes it over. Online only; offline the screen just says so.
class AccountScreen : public Screen {
    Q_OBJECT
public:
    AccountScreen(Services &services, QVariantMap params, QWidget *parent = nullptr);

    bool is_busy() const { return _busy; }

    static constexpr int COLUMN_GAP = 18;
    static constexpr int CARD_GAP = 12;
    static constexpr int CODE_FONT_PX = 40;
    static constexpr int CODE_MIN = 12; // characters of a code worth sending
    static constexpr int INPUT_MAX = 20;

private:
    static QFrame *card(QBoxLayout *column);
    void build_code_card(QBoxLayout *column);
    void build_restore_card(QBoxLayout *column);
    QCoro::Task<> create_code();
    void copy_code();
    QCoro::Task<> check_code();
    QCoro::Task<> restore(QString code, bool overwrite);

    QLabel *_code = nullptr;
    QPushButton *_copy = nullptr;
    QLineEdit *_input = nullptr;
    QLabel *_input_error = nullptr;
    bool _busy = false; // while a code is being created or previewed
};
