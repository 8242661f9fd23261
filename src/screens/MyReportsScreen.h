#pragma once

#include "shell/Screen.h"

class QVBoxLayout;

// The player's reports about questions, newest first, each with where it stands: kept on this
// device, sent, or the author's verdict with its short reason. Follows the store while it shows.
class MyReportsScreen : public Screen {
    Q_OBJECT
public:
    static constexpr double MAX_WIDTH = 720;
    static constexpr int COLUMN_GAP = 12;
    static constexpr int CARD_GAP = 6;

    MyReportsScreen(Services &services, QVariantMap params, QWidget *parent = nullptr);

private:
    void fill();

    QVBoxLayout *_column = nullptr;
};
