#pragma once

#include <QStringList>

class QWidget;

// What a player would meet on a shown screen that does not fit its window: interactive elements or
// texts that overlap without one holding the other, elements that stick out of the window sideways,
// texts cut short, and (on a screen that may not scroll) anything beyond the window's edges or a
// button that a tap on its middle would not reach. Only what is visible counts: a scrolled page is
// judged by what its viewport shows, an open dialog by itself alone.
class FitCheck {
public:
    // One line per fault, naming the elements; empty when the screen fits.
    static QStringList faults(QWidget *window, bool may_scroll);
};
