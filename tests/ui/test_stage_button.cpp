/*
 * Checks the stage button both by its reported values and by the pixels it paints. The picture
 * tests build the button at the map's size through button(), render it with WidgetShot and look at
 * points worked out from the face, which is the height less the edge depth. The number and the
 * lock are located by their topmost white row, the stars by the colour at their expected places.
 */
#include "WidgetShot.h"
#include "ui/ThemeBuilder.h"
#include "ui/UITokens.h"
#include "ui/components/SagaMap.h"
#include "ui/components/StageButton.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Red is 123 and green 92, far below the white threshold, so the face is never taken for the
// number.
const QColor FACE(0x7B, 0x5C, 0xFF);

// The stage button as the map sizes it.
std::unique_ptr<StageButton> button(bool unlocked, int stars)
{
    // setup() gives the button a minimum size of its own, 100 by 112, which the map's size
    // replaces.
    auto b = std::make_unique<StageButton>();
    b->setup(7, unlocked, stars, FACE);
    b->setMinimumSize(0, 0);
    b->setFixedSize(SagaMap::BUTTON_SIZE);
    b->set_corner_radius(SagaMap::BUTTON_RADIUS);
    return b;
}

// Topmost row holding an opaque, nearly white pixel between the given rows, -1 when none does.
int first_white_row(const QImage &image, int from, int to)
{
    // The row "to" itself is not searched. Each channel must be above 245, so softened glyph edges
    // are passed over.
    for (int y = from; y < to; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 250 && c.red() > 245 && c.green() > 245 && c.blue() > 245)
                return y;
        }
    }
    return -1;
}

} // namespace

class TestStageButton : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }
    void setup_names_and_sizes();
    void an_unlocked_stage_shows_its_number_and_stars();
    void a_pressed_button_sinks_its_content();
    void a_locked_stage_shows_only_the_lock();
};

void TestStageButton::setup_names_and_sizes()
{
    StageButton b;
    b.setup(12, true, 5, FACE);
    QCOMPARE(b.objectName(), u"Stage_12"_s);
    QVERIFY(b.text().isEmpty());
    QCOMPARE(b.minimumSize(), QSize(100, 112));
    QCOMPARE(b.earned_stars(), 3); // never more than three
    QCOMPARE(b.look(StageButton::Look::Normal).edge, ButtonBox::darkened(FACE, 0.28));
    QCOMPARE(b.look(StageButton::Look::Hover).face, ButtonBox::lightened(FACE, 0.06));
    QCOMPARE(b.look(StageButton::Look::Pressed).face, ButtonBox::darkened(FACE, 0.05));
    // A second setup() on the same button must replace the first look: locked, it drops the given
    // colour for the disabled greys.
    b.setup(3, false, 0, FACE);
    QCOMPARE(b.look(StageButton::Look::Normal).face, UITokens::DISABLED);
    QCOMPARE(b.look(StageButton::Look::Normal).edge, UITokens::DISABLED_DARK);
}

// Star centres stand 2.3 r apart around the middle. With r at its cap of 11 they lie at -25.3, 0
// and +25.3 px. With two stars earned, the first two points must show the accent colour and the
// third must be darker than the face.
void TestStageButton::an_unlocked_stage_shows_its_number_and_stars()
{
    auto b = button(true, 2);
    const QImage shot = WidgetShot::take(b.get());
    const qreal face = b->height() - UITokens::BUTTON_DEPTH;
    const qreal r = std::min(0.1 * b->width(), 11.0);
    const qreal y = 0.8 * face + 0.3 * r; // below the star's highlight
    for (int i = 0; i < 3; ++i) {
        const QPoint at(qRound(b->width() / 2.0 + (i - 1) * 2.3 * r), qRound(y));
        const QColor c = shot.pixelColor(at);
        if (i < 2)
            QVERIFY2(WidgetShot::near(c, UITokens::ACCENT, 10), qPrintable(c.name()));
        else
            QVERIFY2(c.red() < FACE.red() && !WidgetShot::near(c, UITokens::ACCENT, 40),
                     qPrintable(c.name()));
    }
    // The number: white over the face, its baseline at half the face plus 9.
    const int top = first_white_row(shot, 0, int(0.5 * face + 9));
    // Rejects -1, the result when no white was found.
    QVERIFY(top > 0);
    QVERIFY(top > int(0.5 * face + 9) - 36);
}

// Both pictures are searched over the same rows, so the difference is the shift itself. If no
// white were found in either, -1 less -1 gives 0 and the test fails.
void TestStageButton::a_pressed_button_sinks_its_content()
{
    auto b = button(true, 1);
    const int face = b->height() - UITokens::BUTTON_DEPTH;
    const int up = first_white_row(WidgetShot::take(b.get()), 0, face);
    b->setDown(true);
    const int down = first_white_row(WidgetShot::take(b.get()), 0, face);
    QCOMPARE(down - up, 6);
}

// The star places are sampled at their centres and must show the plain disabled face.
void TestStageButton::a_locked_stage_shows_only_the_lock()
{
    auto b = button(false, 3); // stars from a damaged store do not show on a locked stage
    const QImage shot = WidgetShot::take(b.get());
    const qreal face = b->height() - UITokens::BUTTON_DEPTH;
    const qreal r = std::min(0.1 * b->width(), 11.0);
    for (int i = 0; i < 3; ++i) {
        const QPoint at(qRound(b->width() / 2.0 + (i - 1) * 2.3 * r), qRound(0.8 * face));
        QVERIFY(WidgetShot::near(shot.pixelColor(at), UITokens::DISABLED, 4));
    }
    // The lock stands at 0.42 of the face, near white over the grey face.
    const int top = first_white_row(shot, 0, int(face));
    // For a face 100 px high the lock's top row must lie above 17 and below 42. A result of -1
    // fails as well.
    QVERIFY2(top > int(0.42 * face - 0.21 * face) - 4 && top < int(0.42 * face),
             qPrintable(QString::number(top)));
}

QTEST_MAIN(TestStageButton)
#include "test_stage_button.moc"
