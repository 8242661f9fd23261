/*
 * Takes both size hints from the installed layout, and falls back to QPushButton's own hints while
 * there is none.
 */
#include "ui/components/CardButton.h"

#include <QLayout>

CardButton::CardButton(QWidget *parent) : QPushButton(parent) {}

QSize CardButton::sizeHint() const
{
    return layout() ? layout()->sizeHint() : QPushButton::sizeHint();
}

QSize CardButton::minimumSizeHint() const
{
    return layout() ? layout()->minimumSize() : QPushButton::minimumSizeHint();
}
