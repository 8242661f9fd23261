#pragma once

#include <QImage>

// One picture showing every character in every mood, every prop, every figure shape, the icons,
// a map tile and a difference pair, for reviewing the art at a glance.
class ContactSheet {
public:
    static QImage render();
};
