/*
 * Keeps cards in reading order in a scrolling grid with two or four columns. A card's index in
 * _cards fixes its cell, so a change of column count only needs place_cards() to run over the list
 * again. The owner has to pass width changes to follow_width().
 */
#include "ui/components/CardGrid.h"

#include "ui/Scaled.h"

#include <QGridLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int MOST_COLUMNS = 4;

} // namespace

CardGrid::CardGrid(int visible_width, QWidget *parent)
    : QScrollArea(parent), _columns(columns_for(visible_width))
{
    setObjectName(u"Scroll"_s);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    auto *page = new QWidget;
    page->setObjectName(u"Grid"_s);
    _grid = new QGridLayout(page);
    _grid->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(_grid, GAP);
    _grid->setAlignment(Qt::AlignTop);
    setWidget(page);
    page->setAutoFillBackground(false); // the scroll area turned it on; the backdrop shows through
}

int CardGrid::columns_for(int visible_width)
{
    return visible_width < WIDE ? 2 : MOST_COLUMNS;
}

void CardGrid::add_card(QWidget *card)
{
    _cards << card;
    const int at = int(_cards.size()) - 1;
    _grid->addWidget(card, at / _columns, at % _columns);
    place_cards();
}

void CardGrid::follow_width(int visible_width)
{
    const int columns = columns_for(visible_width);
    if (columns == _columns)
        return;
    _columns = columns;
    place_cards();
}

void CardGrid::place_cards()
{
    // All four columns are visited, since a stretch left from four columns would keep two empty
    // ones taking width.
    for (int column = 0; column < MOST_COLUMNS; ++column)
        _grid->setColumnStretch(column, column < _columns ? 1 : 0);
    for (int i = 0; i < _cards.size(); ++i) {
        // A deleted card leaves a null entry that still counts, so its cell stays empty.
        if (!_cards[i])
            continue;
        _grid->removeWidget(_cards[i]);
        _grid->addWidget(_cards[i], i / _columns, i % _columns);
    }
}
