#pragma once

#include "shell/Screen.h"

#include <QList>
#include <memory>

class SectionCard;
namespace Ui {
class SectionMapScreen;
}

// One card per section, in as many columns as the window's width allows.
class SectionMapScreen : public Screen {
    Q_OBJECT
public:
    SectionMapScreen(Services &services, const QVariantMap &params, QWidget *parent = nullptr);
    ~SectionMapScreen() override;

    static int columns_for(int width);
    int columns() const { return _columns; }

    static constexpr int COLUMN_WIDTH = 330;
    static constexpr int MIN_COLUMNS = 2;
    static constexpr int MAX_COLUMNS = 4;

    static constexpr int DRAG_START = 14;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void arrange();

    std::unique_ptr<Ui::SectionMapScreen> _ui;
    QList<SectionCard *> _cards;
    int _columns = 0;
    // A press on the cards that moves further than DRAG_START scrolls them instead of pressing one.
    bool _pressing = false;
    bool _dragged = false;
    double _press_y = 0;
    int _press_offset = 0;
};
