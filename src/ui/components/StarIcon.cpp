/*
 * Draws one star sized to the widget and gives it a spoken name that follows its filled state.
 */
#include "ui/components/StarIcon.h"

#include "services/Translations.h"
#include "ui/Scaled.h"
#include "ui/Spoken.h"
#include "ui/UIDraw.h"

#include <QPainter>

using namespace Qt::StringLiterals;

StarIcon::StarIcon(QWidget *parent, bool filled) : QWidget(parent), _filled(filled)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Scaled::set_minimum_size(this, QSize(MIN_SIZE, MIN_SIZE));
    speak();
}

void StarIcon::speak()
{
    Spoken::name(
        this, [this] { return Translations::text(_filled ? u"A11Y_STAR_FILLED"_s : u"A11Y_STAR_EMPTY"_s); });
}

void StarIcon::set_filled(bool filled)
{
    // An unchanged state needs neither a new name nor a repaint.
    if (_filled == filled)
        return;
    _filled = filled;
    speak();
    update();
}

void StarIcon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF r = rect();
    // The shorter side sets the radius, so a 36 by 36 widget gets 0.46 × 36 = 16.56.
    UIDraw::star(p, r.center(), RADIUS_RATIO * std::min(r.width(), r.height()), _filled);
}
