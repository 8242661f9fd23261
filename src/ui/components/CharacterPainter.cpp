/*
 * Draws one frame of a mascot: a ground shadow, the posed picture with its prop, then the
 * confetti. Sizes are fractions of the fitted picture, so the same pose suits any area. The
 * painter's state is saved and restored around the whole.
 */
#include "ui/components/CharacterPainter.h"

#include "ui/components/SectionProp.h"

#include <QPainter>

namespace {

constexpr double MIN_SIDE = 8.0;
constexpr double FIT_HEIGHT = 0.9;
constexpr double GROUND = 0.94;
constexpr double SHADOW_SPREAD = 0.36;
constexpr double SHADOW_ALPHA = 0.14;
constexpr double PIECE_W = 12.0;
constexpr double PIECE_H = 6.0;

} // namespace

QSizeF CharacterPainter::fitted_size(QSizeF area, QSizeF picture)
{
    if (picture.isEmpty())
        return QSizeF();
    // The tighter limit wins: a 100x200 picture in a 200x200 area gives min(2, 0.9), so it is
    // drawn 90x180.
    const double k = qMin(area.width() / picture.width(), FIT_HEIGHT * area.height() / picture.height());
    return picture * k;
}

QPointF CharacterPainter::ground_point(QSizeF area)
{
    return QPointF(area.width() / 2.0, GROUND * area.height());
}

void CharacterPainter::paint(QPainter &p, QSizeF area, const QImage &picture, const Pose &pose,
                             const QString &prop, const QList<Piece> &confetti)
{
    if (picture.isNull() || area.width() < MIN_SIDE || area.height() < MIN_SIDE)
        return;
    const QSizeF drawn = fitted_size(area, picture.size());
    const double w = drawn.width();
    const double h = drawn.height();
    const QPointF ground = ground_point(area);
    const QPointF lifted = ground + QPointF(0.0, pose.bob * h);

    p.save();
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The shadow stays on the ground and shrinks while the character is up.
    const double shadow = SHADOW_SPREAD * w * (1.0 + pose.bob);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, qRound(SHADOW_ALPHA * 255)));
    p.drawEllipse(ground, shadow, shadow / 5.0);

    p.save();
    // The origin moves to the feet first, so the tilt and squash below turn and scale about them.
    p.translate(lifted);
    p.rotate(qRadiansToDegrees(pose.tilt));
    p.scale(2.0 - pose.squash, pose.squash);
    p.drawImage(QRectF(-w / 2.0, -h, w, h), picture);
    if (!prop.isEmpty())
        SectionProp::paint(p, prop, QPointF(0.36 * w, -0.2 * h), 0.24 * qMin(w, h));
    p.restore();

    // Pieces follow the bob but not the tilt or squash, which ended with the restore above. The
    // pen is still NoPen, so they have no outline.
    for (const Piece &piece : confetti) {
        p.save();
        p.translate(lifted + QPointF(piece.position.x() * 2.0 * w, piece.position.y() * h));
        p.rotate(qRadiansToDegrees(piece.angle));
        p.setBrush(piece.color);
        p.drawRect(QRectF(-PIECE_W / 2.0, -PIECE_H / 2.0, PIECE_W, PIECE_H));
        p.restore();
    }
    p.restore();
}
