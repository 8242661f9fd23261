#include "ui/components/ProgressDots.h"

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
    setMinimumSize(150, 30);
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
    const int shown = std::clamp(current + 1, std::min(1, _total), _total);
    const int all = _total;
    Spoken::name(this, [shown, all] {
        return Translations::text(u"A11Y_PROGRESS"_s, {{u"n"_s, Locale::format_number(shown)},
                                                       {u"total"_s, Locale::format_number(all)}});
    });
    setMinimumWidth(_total * SLOT);
    updateGeometry();
    update();
}

QSize ProgressDots::sizeHint() const
{
    return QSize(std::max(150, _total * SLOT), 30);
}

QSize ProgressDots::minimumSizeHint() const
{
    return QSize(_total * SLOT, 30);
}

QPointF ProgressDots::dot_centre(int i) const
{
    const int slots = std::max(1, _total);
    const qreal slot_w = qreal(width()) / slots;
    const int slot = layoutDirection() == Qt::RightToLeft ? _total - 1 - i : i;
    return QPointF(slot_w * (slot + 0.5), height() / 2.0);
}

void ProgressDots::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < _total; ++i) {
        const QPointF c = dot_centre(i);
        if (i < _correct.size()) {
            p.setBrush(_correct[i] ? UITokens::SUCCESS : UITokens::DANGER);
            p.drawEllipse(c, 10, 10);
        } else if (i == _current) {
            p.setBrush(Qt::white);
            p.drawEllipse(c, 10, 10);
            QPolygonF ring;
            for (int k = 0; k <= 20; ++k) {
                const qreal a = 2 * M_PI * k / 20;
                ring.append(c + QPointF(std::cos(a) * 10, std::sin(a) * 10));
            }
            p.setPen(QPen(UITokens::PRIMARY, 4));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(ring);
            p.setPen(Qt::NoPen);
        } else {
            p.setBrush(QColor::fromRgbF(1, 1, 1, 0.7f));
            p.drawEllipse(c, 8, 8);
        }
    }
}
