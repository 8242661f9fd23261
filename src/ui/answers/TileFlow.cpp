/*
 * Packs items into rows at their size hints, starting a new row when the next item would not fit.
 * arrange() serves both measuring and placing, so the height given by heightForWidth() and the
 * rows set by setGeometry() follow the same breaks. The layout owns its items until takeAt() hands
 * one over to the caller.
 */
#include "ui/answers/TileFlow.h"

#include <QWidget>

#include <algorithm>

TileFlow::TileFlow(QWidget *parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

TileFlow::~TileFlow()
{
    // This frees the layout items, not the widgets they hold, which belong to their parent widget.
    qDeleteAll(_items);
}

void TileFlow::addItem(QLayoutItem *item)
{
    _items.append(item);
}

QLayoutItem *TileFlow::takeAt(int index)
{
    return index >= 0 && index < _items.size() ? _items.takeAt(index) : nullptr;
}

int TileFlow::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize TileFlow::sizeHint() const
{
    // One row when there is room for it.
    const int gap = spacing();
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : _items) {
        // No gap is added before the first item: three tiles of 76 with a gap of 10 give 248.
        width += item->sizeHint().width() + (width ? gap : 0);
        height = std::max(height, item->sizeHint().height());
    }
    return {width, height};
}

QSize TileFlow::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : _items)
        size = size.expandedTo(item->minimumSize());
    return size;
}

void TileFlow::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int TileFlow::arrange(const QRect &rect, bool place) const
{
    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    const int gap = spacing();
    int top = rect.top();
    int first = 0;
    while (first < _items.size()) {
        // Take as many items as fit on this row (at least one).
        int last = first;
        int row_width = _items.at(first)->sizeHint().width();
        int row_height = _items.at(first)->sizeHint().height();
        while (last + 1 < _items.size()) {
            const QSize next = _items.at(last + 1)->sizeHint();
            // In a width of 250, three tiles of 76 with gaps of 10 take 248; a fourth would need
            // 334 and starts the next row.
            if (row_width + gap + next.width() > rect.width())
                break;
            row_width += gap + next.width();
            row_height = std::max(row_height, next.height());
            ++last;
        }
        if (place) {
            int x = rect.left() + (rect.width() - row_width) / 2;
            for (int i = first; i <= last; ++i) {
                const QSize size = _items.at(i)->sizeHint();
                QRect cell(x, top + (row_height - size.height()) / 2, size.width(), size.height());
                // x runs from left to right in both directions, and the finished cell is mirrored:
                // in a rectangle from 0 to 99, a cell at 10 to 29 moves to 70 to 89.
                if (rtl)
                    cell.moveLeft(rect.left() + rect.right() - cell.right());
                _items.at(i)->setGeometry(cell);
                x += size.width() + gap;
            }
        }
        top += row_height + gap;
        first = last + 1;
    }
    // The loop adds a gap after the last row too, so one is taken off; an empty layout has none to
    // take off and returns 0.
    return _items.isEmpty() ? 0 : top - gap - rect.top();
}
