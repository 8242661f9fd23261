#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>

class QGridLayout;

// Cards in a grid that scrolls up and down: two a row on a window narrower than WIDE, else four,
// placed again in reading order whenever the count changes. The screen tells it the visible width.
class CardGrid : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int GAP = 14;
    static constexpr int WIDE = 1000;

    explicit CardGrid(int visible_width, QWidget *parent = nullptr);

    // 2 on a visible window narrower than WIDE, else 4.
    static int columns_for(int visible_width);
    int columns() const { return _columns; }
    void add_card(QWidget *card);
    void follow_width(int visible_width);

private:
    void place_cards();

    QGridLayout *_grid = nullptr;
    QList<QPointer<QWidget>> _cards;
    int _columns = 2;
};
