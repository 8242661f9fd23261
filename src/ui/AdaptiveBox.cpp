/*
 * Flips the direction of one QBoxLayout each time ScreenInfo signals a new orientation. The
 * constructor also arranges once by hand, because the signal tells only of later turns.
 */
#include "ui/AdaptiveBox.h"

#include "ui/ScreenInfo.h"

#include <QBoxLayout>

AdaptiveBox::AdaptiveBox(ScreenInfo &info, QWidget *parent)
    : QWidget(parent), _layout(new QBoxLayout(QBoxLayout::TopToBottom, this)), _info(&info)
{
    connect(_info, &ScreenInfo::orientation_changed, this, &AdaptiveBox::arrange);
    arrange(_info->is_portrait());
}

void AdaptiveBox::set_vertical_in_portrait(bool on)
{
    _vertical_in_portrait = on;
    // Once the ScreenInfo is gone, the guarded pointer is null and portrait is assumed.
    arrange(_info ? _info->is_portrait() : true);
}

bool AdaptiveBox::is_column() const
{
    return _layout->direction() == QBoxLayout::TopToBottom;
}

void AdaptiveBox::arrange(bool portrait)
{
    // Equal values make a column: portrait with true, landscape with false.
    const bool column = portrait == _vertical_in_portrait;
    // LeftToRight follows the layout direction, so the row mirrors in right-to-left languages.
    _layout->setDirection(column ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}
