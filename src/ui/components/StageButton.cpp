/*
 * Paints a stage's button by hand: a coloured box with the stage number and stars, or a lock when
 * the stage is closed. setup() stores the state and prepares one box for each look, so
 * paintEvent() only has to pick one by the mouse and press state. The content is placed on the
 * face above the raised edge and moves down with it on a press. A separate method paints a shadow
 * from a cached picture.
 */
#include "ui/components/StageButton.h"

#include "ui/LayoutScale.h"

#include "core/Locale.h"
#include "core/Scoring.h"
#include "services/Translations.h"
#include "ui/GameFonts.h"
#include "ui/OutlinedLabel.h"
#include "ui/Scaled.h"
#include "ui/Spoken.h"
#include "ui/UIDraw.h"
#include "ui/UITokens.h"

#include <QPainter>

using namespace Qt::StringLiterals;

StageButton::StageButton(QWidget *parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void StageButton::setup(int stage, bool unlocked, int stars, const QColor &color)
{
    _stage = stage;
    _unlocked = unlocked;
    // Only the stages that open are stops for Tab; a locked one still answers a tap with why not.
    setFocusPolicy(unlocked ? Qt::StrongFocus : Qt::NoFocus);
    _earned_stars = Scoring::capped_stars(stars);
    setObjectName(u"Stage_%1"_s.arg(stage));
    setText(QString());
    Scaled::set_minimum_size(this, QSize(100, 112));
    const int earned = _earned_stars;
    // The lambda keeps copies of the values, so the spoken name stays as of this setup() until the
    // next call replaces it.
    Spoken::name(this, [stage, unlocked, earned] {
        const QString n = Locale::format_number(stage);
        if (!unlocked)
            return Translations::text(u"A11Y_STAGE_LOCKED"_s, {{u"n"_s, n}});
        return Translations::text(u"A11Y_STAGE"_s,
                                  {{u"n"_s, n}, {u"stars"_s, Locale::format_number(earned)}});
    });
    const QColor readable = ThemeBuilder::colour_face(color);
    const QColor face = unlocked ? readable : UITokens::DISABLED;
    const QColor edge = unlocked ? ButtonBox::darkened(readable, EDGE_DARKEN) : UITokens::DISABLED_DARK;
    _looks[int(Look::Normal)] = ButtonBox::button_box(face, edge, false);
    _looks[int(Look::Hover)] = ButtonBox::button_box(ButtonBox::lightened(face, HOVER_LIGHTEN), edge, false);
    _looks[int(Look::Pressed)] = ButtonBox::button_box(ButtonBox::darkened(face, PRESS_DARKEN), edge, true);
    // Both pressed looks are the same box, so moving the mouse off a held button does not change
    // its colour.
    _looks[int(Look::HoverPressed)] = _looks[int(Look::Pressed)];
    update();
}

// Call this after setup(), which makes the boxes anew and so drops a radius set earlier.
void StageButton::set_corner_radius(qreal radius)
{
    for (ButtonBox &box : _looks)
        box.radius = radius;
    update();
}

StageButton::Look StageButton::current_look() const
{
    const bool hover = underMouse();
    if (isDown())
        return hover ? Look::HoverPressed : Look::Pressed;
    return hover ? Look::Hover : Look::Normal;
}

// The blurred picture is kept in statics shared by all calls and rebuilt only when the size or
// radius differs from the last one. Buttons of one size share a single picture; alternating
// between sizes would redraw it each time.
void StageButton::paint_shadow(QPainter &p, const QRect &rect, qreal radius)
{
    static QImage sprite;
    static QSize sprite_for;
    static qreal sprite_radius = -1;
    const int margin = SHADOW_SIZE;
    if (sprite_for != rect.size() || sprite_radius != radius) {
        sprite = QImage(rect.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
        sprite.fill(Qt::transparent);
        QPainter sp(&sprite);
        sp.setRenderHint(QPainter::Antialiasing);
        sp.setPen(Qt::NoPen);
        // A blur of SHADOW_SIZE px laid as rings of falling opacity around the box.
        const QRectF box(margin, margin, rect.width(), rect.height());
        // The rings are full shapes laid over each other, from the largest inwards. The outer rim
        // is covered once and the box itself by all SHADOW_SIZE + 1 of them, so the shadow darkens
        // towards the box.
        for (int ring = SHADOW_SIZE; ring >= 0; --ring) {
            const QRectF r = box.adjusted(-ring, -ring, ring, ring);
            const qreal rr = std::min({radius + ring, r.width() / 2, r.height() / 2});
            sp.setBrush(QColor::fromRgbF(0, 0, 0, SHADOW_OPACITY / (SHADOW_SIZE + 1)));
            sp.drawRoundedRect(r, rr, rr);
        }
        sprite_for = rect.size();
        sprite_radius = radius;
    }
    // The picture has a margin on every side, so it is shifted back by that margin to line up with
    // the box, then lowered by SHADOW_OFFSET_Y.
    p.drawImage(rect.topLeft() + QPoint(-margin, SHADOW_OFFSET_Y - margin), sprite);
}

void StageButton::paintEvent(QPaintEvent *)
{
    const Look look = current_look();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    _looks[int(look)].paint(p, rect());
    // Only a player moving by keys sees where the focus is.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        ButtonBox::paint_focus_ring(p, rect(), _looks[int(look)].radius);

    const qreal w = width();
    const qreal h = height();
    const qreal sink = (look == Look::Pressed || look == Look::HoverPressed) ? LayoutScale::pxf(SINK) : 0;
    // Height of the face without the raised edge; the positions below are fractions of it, so the
    // content is centred on the face and not on the whole button.
    const qreal face = h - LayoutScale::pxf(UITokens::BUTTON_DEPTH);
    if (!_unlocked) {
        QColor white = Qt::white;
        white.setAlphaF(0.9f);
        UIDraw::lock(p, QPointF(w / 2, sink + 0.42 * face), 0.42 * face, white);
        return;
    }
    // The game's one outlined text, placed so that its baseline falls where the number's must.
    // A number in a disc of fixed size: it follows the window's scale, not the player's text size.
    const QFont font = GameFonts::bold(LayoutScale::px(NUMBER_SIZE));
    const QFontMetricsF fm(font);
    const qreal baseline = sink + 0.5 * face + LayoutScale::pxf(9);
    // The text is aligned to the top of its rectangle, so starting that one ascent above
    // `baseline` puts the digits on it.
    OutlinedLabel::draw(p, QRectF(0, baseline - fm.ascent(), w, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                        Locale::format_number(_stage), font, Qt::white, QColor::fromRgbF(0, 0, 0, 0.18),
                        LayoutScale::pxf(NUMBER_OUTLINE));
    // The radius follows the width up to a scaled limit. With w = 100 and r = 10, the centres for
    // i = 0, 1 and 2 fall at x = 27, 50 and 73; with two stars earned, the last argument is true
    // for the first two.
    const qreal r = std::min(0.1 * w, LayoutScale::pxf(11));
    for (int i = 0; i < Scoring::MAX_STARS; ++i)
        UIDraw::star(p, QPointF(w / 2 + (i - 1) * 2.3 * r, sink + 0.8 * face), r, i < _earned_stars);
}
