#pragma once

#include <QLayout>
#include <QList>

// Lays its items out in rows that wrap as needed, each row centred, from the reading start: left to
// right, or right to left in a right-to-left layout.
class TileFlow : public QLayout {
public:
    // The gap between tiles and between rows is the layout's spacing.
    explicit TileFlow(QWidget *parent = nullptr);
    ~TileFlow() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(_items.size()); }
    QLayoutItem *itemAt(int index) const override { return _items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items (when place is true) and returns the height they take at that width.
    int arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> _items;
};
