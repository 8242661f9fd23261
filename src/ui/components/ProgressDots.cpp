/*
 * Paints a round's progress as a row of equal slots with one dot in each. The list of results is
 * reduced to right or wrong, and one set_state stores it with the total and the current index,
 * then renews the spoken name, the minimum width and the picture. Painting reads just that stored
 * state and asks dot_centre for each place, so a resize or a change of direction needs no new
 * state.
 */
#include "ui/components/ProgressDots.h"
#include "ui/LayoutScale.h"
#include "ui/Scaled.h"

#include "core/Locale.h"
#include "services/Translations.h"
#include "ui/Spoken.h"
#include "ui/UITokens.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

using namespace Qt::StringLiterals;

ProgressDots::ProgressDots(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Scaled::set_minimum_size(this, QSize(MIN_WIDTH, HEIGHT));
}

void ProgressDots::set_state(int total, const QList<AnswerResult> &results, int current)
{
    QList<bool> correct;
    correct.reserve(results.size());
    for (const AnswerResult &r : results)
        correct.append(r.correct);
    set_state(total, correct, current);
}

void ProgressDots::set_state(int total, const QList<bool> &correct, int current)
{
    _total = std::max(0, total);
    _correct = correct;
    _current = current;
    // The index counts from 0 and the spoken number from 1: of 5 questions, index 0 says 1, and
    // index 5, past the end, still says 5. With a total of 0 both bounds are 0, so the range is
    // never reversed.
    const int shown = std::clamp(current + 1, std::min(1, _total), _total);
    const int all = _total;
    Spoken::name(this, [shown, all] {
        return Translations::text(u"A11Y_PROGRESS"_s, {{u"n"_s, Locale::format_number(shown)},
                                                       {u"total"_s, Locale::format_number(all)}});
    });
    Scaled::set_minimum_width(this, _total * SLOT);
    updateGeometry();
    update();
}

QSize ProgressDots::sizeHint() const
{
    // Before scaling, 3 dots need 90 and get the minimum of 150, while 10 dots get 300.
    return LayoutScale::size(QSize(std::max(MIN_WIDTH, _total * SLOT), HEIGHT));
}

QSize ProgressDots::minimumSizeHint() const
{
    return LayoutScale::size(QSize(_total * SLOT, HEIGHT));
}

QPointF ProgressDots::dot_centre(int i) const
{
    // At least one slot, so that a total of 0 does not divide by zero.
    const int slots = std::max(1, _total);
    const qreal slot_w = qreal(width()) / slots;
    // Right to left, slots count from the other end: of 5 dots, dot 0 takes slot 4.
    const int slot = layoutDirection() == Qt::RightToLeft ? _total - 1 - i : i;
    return QPointF(slot_w * (slot + 0.5), height() / 2.0);
}

void ProgressDots::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Every dot has a dark rim, so that a white one stays seen on a pale map, and an answered one
    // carries its verdict as a shape (a tick, a cross), not by its colour alone.
    const QPen rim(UITokens::INK, RIM);
    const QPen mark(Qt::white, MARK_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // A pen straddles its outline, so the radius gives up half the rim: 12 - 1.25 = 10.75 keeps
    // the outer edge at 12.
    const qreal inner = RADIUS - RIM / 2;
    for (int i = 0; i < _total; ++i) {
        // Each dot is drawn in canvas pixels about its centre, at the window's scale.
        p.save();
        p.translate(dot_centre(i));
        p.scale(LayoutScale::factor(), LayoutScale::factor());
        const QPointF c;
        // An answer wins over the current index: a question already answered shows its tick or
        // cross even while it is current.
        if (i < _correct.size()) {
            const bool right = _correct[i];
            p.setPen(rim);
            p.setBrush(right ? UITokens::SUCCESS_DARK : UITokens::DANGER_DARK);
            p.drawEllipse(c, inner, inner);
            p.setPen(mark);
            if (right) {
                p.drawPolyline(
                    QPolygonF{c + QPointF(-5.5, 1.5), c + QPointF(-1.5, 5.5), c + QPointF(5.5, -2.5)});
            } else {
                p.drawLine(c + QPointF(-4.5, -4.5), c + QPointF(4.5, 4.5));
                p.drawLine(c + QPointF(-4.5, 4.5), c + QPointF(4.5, -4.5));
            }
        } else if (i == _current) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(c, RADIUS, RADIUS);
            QPolygonF ring;
            for (int k = 0; k <= 20; ++k) {
                // Steps of 18 degrees; the point for k = 20 falls on the first again and closes
                // the ring. Its radius of 10 with a pen of 4 ends at 12, flush with the white
                // disc.
                const qreal a = 2 * M_PI * k / 20;
                ring.append(c + QPointF(std::cos(a), std::sin(a)) * (RADIUS - CURRENT_RING / 2));
            }
            p.setPen(QPen(UITokens::PRIMARY, CURRENT_RING));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(ring);
        } else {
            p.setPen(rim);
            p.setBrush(QColor::fromRgbF(1, 1, 1, 0.85f));
            p.drawEllipse(c, inner, inner);
        }
        p.restore();
    }
}
