#pragma once

#include <QWidget>

class QPushButton;
class Settings;

// The text size choice: a title and one button a size ("TextSize_<percent>"), the size in force
// marked. A choice is stored in the settings at once; the window follows the setting.
class TextSizePicker : public QWidget {
    Q_OBJECT
public:
    explicit TextSizePicker(Settings &settings, QWidget *parent = nullptr);

private:
    void refresh();

    Settings &_settings;
    QList<QPushButton *> _buttons;

    static constexpr int GAP = 12;
};
