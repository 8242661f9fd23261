#include "WidgetShot.h"
#include "ui/UIDraw.h"
#include "ui/UITokens.h"
#include "ui/answers/DiffPhotoView.h"

#include <QJsonArray>
#include <QtTest>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The share of points on a circle about the centre whose colour is near the given one.
double share_on_circle(const QImage &image, QPointF centre, double radius, const QColor &color)
{
    constexpr int SAMPLES = 180;
    int hits = 0;
    for (int k = 0; k < SAMPLES; ++k) {
        const double a = 2 * M_PI * k / SAMPLES;
        const QPoint at = (centre + QPointF(std::cos(a), std::sin(a)) * radius).toPoint();
        if (WidgetShot::near(image.pixelColor(at), color, 40))
            ++hits;
    }
    return double(hits) / SAMPLES;
}

} // namespace

// Found and missed differences differ in shape, not only in colour, for players who cannot tell
// green from red.
class TestColourSafeMarks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missed_differences_get_a_dashed_ring_found_ones_do_not();
};

void TestColourSafeMarks::missed_differences_get_a_dashed_ring_found_ones_do_not()
{
    DiffPhotoView view;
    view.resize(DiffPhotoView::ASSUMED_PHOTO);
    view.set_spots(QJsonArray{QJsonArray{0.25, 0.5, 0.05}, QJsonArray{0.75, 0.5, 0.05}});
    view.set_markers({{0, UITokens::SUCCESS}, {1, UITokens::DANGER}});
    const QImage shot = WidgetShot::take(&view, UITokens::INK);
    const double ring = std::max(0.05 * view.photo_rect().width() * 1.1, 20.0);
    const double outer = ring + UIDraw::MISSED_GAP;
    const QPointF found = view.spot_center({0.25, 0.5, 0.05});
    const QPointF missed = view.spot_center({0.75, 0.5, 0.05});
    // Both keep their solid ring in their own colour.
    QVERIFY(share_on_circle(shot, found, ring, UITokens::SUCCESS) > 0.9);
    QVERIFY(share_on_circle(shot, missed, ring, UITokens::DANGER) > 0.9);
    // Only the missed one has the outer ring, and it is broken into dashes on a white rim.
    QCOMPARE(share_on_circle(shot, found, outer, UITokens::DANGER), 0.0);
    QCOMPARE(share_on_circle(shot, found, outer, Qt::white), 0.0);
    const double dashes = share_on_circle(shot, missed, outer, UITokens::DANGER);
    QVERIFY2(dashes > 0.3 && dashes < 0.8, qPrintable(QString::number(dashes)));
    QVERIFY(share_on_circle(shot, missed, outer, Qt::white) > 0.2);
}

QTEST_MAIN(TestColourSafeMarks)
#include "test_colour_safe_marks.moc"
