/*
 * Drives the spot-the-difference answer widget as a player would, with mouse presses, keys, hints
 * and window resizes, and checks what it reports. Small builders at the top make question records,
 * either a photo pair with round spots or a drawn figure with a list of changes, and other helpers
 * turn photo fractions and grid cells into pane pixels. A typical test hands a record to make(),
 * acts on the right pane, where the changed copy stands, then reads found(), mistakes(), the
 * panes' markers and crosses, and a spy on answered. The services are shared by the whole run, so
 * a spy on sounds is created after the widget is shown and counts from there. Other tests check
 * the layout arithmetic and the reach of a tap without a host, and two play questions from the
 * question bank.
 */
#include "AnswerHost.h"
#include "TestServices.h"
#include "WidgetShot.h"
#include "core/QuestionBank.h"
#include "services/Sfx.h"
#include "ui/AdaptiveBox.h"
#include "ui/LayoutScale.h"
#include "ui/UITokens.h"
#include "ui/answers/DiffPhotoView.h"
#include "ui/answers/DifferenceAnswer.h"
#include "ui/answers/KeyCrosshair.h"
#include "ui/components/FigureView.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Position is given in fractions of the photo, so 0.5, 0.5 is its middle whatever size the pane
// has. The radius is a fraction as well, and the ring test scales it by the photo's width.
QJsonArray spot(double x, double y, double r)
{
    return QJsonArray{x, y, r};
}

// Three spots across the photo and one ignore area, on a photo pair that does not exist.
Question photos(const QJsonValue &spots = QJsonArray{spot(0.2, 0.2, 0.05), spot(0.8, 0.2, 0.05),
                                                     spot(0.5, 0.8, 0.05)},
                const QJsonValue &ignore = QJsonArray{spot(0.5, 0.5, 0.05)})
{
    // Both lists come in as plain JSON values rather than arrays, so that bad_records can pass a
    // text or a number in their place. The answer field stays 0, 1, 2 whatever spots are given,
    // which lets a test tell whether the widget counts the spots or trusts this field. The default
    // ignore area lies at the middle, which is also where the crosshair starts.
    return Question(QJsonObject{{u"id"_s, u"d-1"_s},
                                {u"type"_s, u"difference"_s},
                                {u"picture"_s, u"nowhere"_s},
                                {u"spots"_s, spots},
                                {u"ignore"_s, ignore},
                                {u"answer"_s, QJsonArray{0, 1, 2}}});
}

// A figure item sits on whole grid cells here. Shape and colour are the same for all unless a
// change overrides them, so a difference comes from the changes alone.
QJsonObject item(double x, double y, const QString &shape = u"circle"_s)
{
    return {{u"x"_s, x}, {u"y"_s, y}, {u"s"_s, shape}, {u"c"_s, u"red"_s}};
}

// Four items on a 4 x 1 grid; item 1 changes shape, item 3 vanishes from the changed copy.
Question figures(const QJsonArray &changes = QJsonArray{QJsonObject{{u"i"_s, 3}, {u"hide"_s, true}},
                                                        QJsonObject{{u"i"_s, 1}, {u"s"_s, u"star"_s}}})
{
    // The default changes name item 3 before item 1, while the answer is 1, 3. A widget that kept
    // the order of the changes would fail the check on answer_list().
    const QJsonObject figure{
        {u"w"_s, 4}, {u"h"_s, 1}, {u"items"_s, QJsonArray{item(0, 0), item(1, 0), item(2, 0), item(3, 0)}}};
    return Question(QJsonObject{{u"id"_s, u"f-1"_s},
                                {u"type"_s, u"difference"_s},
                                {u"figure"_s, figure},
                                {u"changes"_s, changes},
                                {u"answer"_s, QJsonArray{1, 3}}});
}

// Three items on a 5 x 1 grid; item 0 moves from the first cell to the last.
Question moved()
{
    // Cells 0, 1 and 2 are filled and 3 and 4 empty. After the change cells 1, 2 and 4 are filled,
    // so cell 3 is empty in both copies and a tap there is a plain miss.
    const QJsonObject figure{
        {u"w"_s, 5}, {u"h"_s, 1}, {u"items"_s, QJsonArray{item(0, 0), item(1, 0), item(2, 0)}}};
    return Question(QJsonObject{{u"id"_s, u"f-2"_s},
                                {u"type"_s, u"difference"_s},
                                {u"figure"_s, figure},
                                {u"changes"_s, QJsonArray{QJsonObject{{u"i"_s, 0}, {u"x"_s, 4}}}},
                                {u"answer"_s, QJsonArray{0}}});
}

// The cells a figure pane rings in a colour, whatever item stands (or stood) there.
QList<QPoint> ringed_cells(FigureView *view, const QColor &color)
{
    // Markers are keyed by item index and the cell is read from the pane's own figure. A move can
    // therefore show two ringed cells only if the pane's figure has an item for each of them,
    // drawn or hidden. Keys past the end of the items are left out.
    QList<QPoint> cells;
    const QMap<int, QColor> &markers = view->markers();
    for (auto it = markers.cbegin(); it != markers.cend(); ++it)
        if (it.value() == color && it.key() < view->figure().items.size()) {
            const FigureItem &i = view->figure().items.at(it.key());
            cells << QPoint(int(i.x), int(i.y));
        }
    // Markers come in index order, which need not be left to right. Sorting by x lets the tests
    // compare with a fixed list; y is not compared, which is enough for figures of a single row.
    std::sort(cells.begin(), cells.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
    return cells;
}

QPoint cell_center(FigureView *view, int x, int y)
{
    // Adding 0.5 moves from the cell's corner to its middle before scaling. With a scale of 100,
    // cell 4, 0 lies at 450, 50 from the grid origin.
    return (view->grid_origin() + QPointF(x + 0.5, y + 0.5) * view->grid_scale()).toPoint();
}

QPoint at(DiffPhotoView *pane, double x, double y)
{
    // A centre needs no radius, so 0 is passed. Rounding to whole pixels moves the point by up to
    // half a pixel each way, which is why crosses are compared with a tolerance of 0.01 and not
    // exactly.
    return pane->spot_center({x, y, 0}).toPoint();
}

QString counter(QWidget *w)
{
    // Takes the first label the search meets, so the widget must have one and the counter must
    // come before any other label.
    return w->findChild<QLabel *>()->text();
}

} // namespace

// Spot the difference through presses on "LeftPicture" and "RightPicture".
class TestDifferenceAnswer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        _services = std::make_unique<TestServices>();
        // The spy is set up before is_ready() is asked, and a wait happens only if the sounds are
        // not ready yet: waiting for a signal that had already been sent would run the full 20
        // seconds and fail.
        QSignalSpy ready(&(*_services)->sfx, &Sfx::ready);
        QVERIFY((*_services)->sfx.is_ready() || ready.wait(20000));
        // The two tests on real questions walk all_questions(), so the bank is filled once here
        // for the whole run.
        QuestionBank::reload();
    }
    void cleanupTestCase() { _services.reset(); }
    // Runs before each test and each data row, so a row that switched to Arabic does not leave the
    // next one in Arabic.
    void init() { AnswerHost::prepare(u"en"_s); }

    // Qt Test pairs slots by name: one ending in _data fills the table for the slot of the same
    // name without the suffix, which then runs once per row. Renaming one of a pair means renaming
    // the other.
    void photo_pair_stacks_when_larger_data();
    void photo_pair_stacks_when_larger();
    void panes_follow_the_box_data();
    void panes_follow_the_box();
    void photo_rect_data();
    void photo_rect();
    void reach_has_a_floor_data();
    void reach_has_a_floor();
    void taps_on_photos();
    void misses_end_the_question_and_feedback_rings_the_rest();
    void finding_the_last_announces_sorted();
    void cross_stays_on_the_photo_when_rearranged();
    void hints_data();
    void hints();
    void figure_halves_follow_orientation();
    void figure_taps();
    void move_found_on_either_place_data();
    void move_found_on_either_place();
    void missed_move_shows_both_places();
    void finished_widget_ignores_further_input();
    void keys_play_on_the_changed_photo_data();
    void keys_play_on_the_changed_photo();
    void keys_play_on_the_changed_figure();
    void answered_widget_ignores_keys();
    void real_photo_question();
    void real_move_found_on_its_old_place();
    void bad_records_data();
    void bad_records();

private:
    // The default of three mistakes matters to tests that count misses up to the end of a
    // question. The widget comes back as a plain pointer that nothing here deletes, for use while
    // the host is alive.
    DifferenceAnswer *make(AnswerHost &host, const Question &question, int max_mistakes = 3)
    {
        auto *widget = new DifferenceAnswer(host.info(), (*_services)->sfx, max_mistakes);
        host.show(widget, question);
        QCoreApplication::processEvents(); // the arrangement waits for the end of the frame
        return widget;
    }
    std::unique_ptr<TestServices> _services;
};

void TestDifferenceAnswer::photo_pair_stacks_when_larger_data()
{
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<double>("stacked");
    QTest::addColumn<double>("beside");
    QTest::addColumn<bool>("stacks");
    // The numbers fit two photos of 600 x 676 with a gap of 10. Stacked, the height decides: (700
    // - 10) / 2 / 676 = 0.510. Side by side, the width decides: (900 - 10) / 2 / 600 = 0.742, so
    // the photos are larger beside each other.
    QTest::newRow("900 x 700") << QSizeF(900, 700) << 0.510 << 0.742 << false;
    // Stacked gives the smaller of 400 / 600 = 0.667 and (900 - 10) / 2 / 676 = 0.658; beside
    // gives (400 - 10) / 2 / 600 = 0.325.
    QTest::newRow("400 x 900") << QSizeF(400, 900) << 0.658 << 0.325 << true;
    // Scale 1 either way: equal scales stand side by side.
    QTest::newRow("a tie") << QSizeF(1210, 1362) << 1.0 << 1.0 << false;
}

void TestDifferenceAnswer::photo_pair_stacks_when_larger()
{
    QFETCH(QSizeF, box);
    QFETCH(double, stacked);
    QFETCH(double, beside);
    QFETCH(bool, stacks);
    // The expected scales are rounded to three decimals and may be off by 0.0005, so the margin is
    // just above that.
    QVERIFY(qAbs(DifferenceAnswer::stacked_scale(box) - stacked) < 0.0006);
    QVERIFY(qAbs(DifferenceAnswer::beside_scale(box) - beside) < 0.0006);
    QCOMPARE(DifferenceAnswer::stacks(box), stacks);
}

void TestDifferenceAnswer::panes_follow_the_box_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("stacked");
    QTest::newRow("wide") << u"en"_s << QSize(1400, 700) << false;
    QTest::newRow("tall") << u"en"_s << QSize(500, 1300) << true;
    QTest::newRow("wide, right to left") << u"ar"_s << QSize(1400, 700) << false;
    QTest::newRow("tall, right to left") << u"ar"_s << QSize(500, 1300) << true;
}

void TestDifferenceAnswer::panes_follow_the_box()
{
    QFETCH(QString, lang);
    QFETCH(QSize, window);
    QFETCH(bool, stacked);
    AnswerHost::prepare(lang);
    // Starting in the opposite shape makes the resize below force a real switch; a widget that
    // chose its arrangement only once would fail.
    AnswerHost host(stacked ? QSize(1400, 700) : QSize(500, 1300)); // starts the other way round
    auto *widget = make(host, photos());
    host.resize(window);
    // The switch is made at the end of the frame, not during the resize.
    QCoreApplication::processEvents();
    // The decision is asked for the picture box and not for the window, because the counter takes
    // part of the height. This confirms that the window sizes in the table really lead to the
    // arrangement the row expects.
    QCOMPARE(DifferenceAnswer::stacks(widget->picture_box()->size()), stacked);
    // The cast is unchecked, so it has to match the record: photo questions have DiffPhotoView
    // panes, figure questions have FigureView panes.
    auto *left = static_cast<DiffPhotoView *>(widget->left_pane());
    auto *right = static_cast<DiffPhotoView *>(widget->right_pane());
    QCOMPARE(left->objectName(), u"LeftPicture"_s);
    QCOMPARE(right->objectName(), u"RightPicture"_s);
    QCOMPARE(left->top_aligned(), !stacked);
    QCOMPARE(right->top_aligned(), !stacked);
    QVERIFY(left->height() >= 200 && right->height() >= 200);
    if (stacked) {
        QCOMPARE(left->x(), right->x());
        // QRect::bottom() is the last row inside the pane, one less than top plus height, hence
        // the extra 1. A pane at 0 of height 300 has its bottom at 299; with the next one at 310
        // the gap is 310 - 299 - 1 = 10.
        QCOMPARE(right->y() - left->geometry().bottom() - 1, LayoutScale::px(DifferenceAnswer::GAP));
    } else {
        QCOMPARE(left->y(), right->y());
        // Side "a" stands at the reading start: the right in Arabic.
        QCOMPARE(left->x() < right->x(), lang != u"ar"_s);
    }
    // The counter comes first.
    QVERIFY(widget->findChild<QLabel *>()->y() < widget->picture_box()->y());
}

void TestDifferenceAnswer::photo_rect_data()
{
    QTest::addColumn<QSize>("pane");
    QTest::addColumn<bool>("top_aligned");
    QTest::addColumn<QRectF>("rect");
    // The scale is the smaller of 300 / 600 and 676 / 676, so the photo is 300 x 338. The spare
    // height is 676 - 338 = 338, and half of it, 169, goes above.
    QTest::newRow("300 x 676, centred") << QSize(300, 676) << false << QRectF(0, 169, 300, 338);
    // Same photo as above, but the 169 px that centring would leave on top are cut to 24.
    QTest::newRow("300 x 676, top aligned") << QSize(300, 676) << true << QRectF(0, 24, 300, 338);
    // Centring gives (370 - 338) / 2 = 16, already below 24, so top alignment changes nothing. The
    // 24 is a ceiling and not a fixed margin.
    QTest::newRow("a smaller offset stays") << QSize(300, 370) << true << QRectF(0, 16, 300, 338);
    // Here the height limits the scale to 0.5, and the spare width of 600 is halved on both sides.
    // Top alignment has no effect across.
    QTest::newRow("wide pane centres across") << QSize(900, 338) << true << QRectF(300, 0, 300, 338);
}

void TestDifferenceAnswer::photo_rect()
{
    QFETCH(QSize, pane);
    QFETCH(bool, top_aligned);
    QFETCH(QRectF, rect);
    DiffPhotoView view;
    view.resize(pane);
    view.set_top_aligned(top_aligned);
    QCOMPARE(view.photo_rect(), rect);
    // A photo of its own size decides instead of the assumed 600 x 676.
    QPixmap square(100, 100);
    // Only the size of the pixmap counts, so its pixels are left unset. A square fills the shorter
    // side of the pane: 300 x 300 in the 300 x 676 pane, 338 x 338 in the 900 x 338 one.
    view.set_texture(square);
    const double side = std::min(pane.width(), pane.height());
    QCOMPARE(view.photo_rect().size(), QSizeF(side, side));
}

void TestDifferenceAnswer::reach_has_a_floor_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("hit");
    // The rows stand just inside and just outside the limit. On a photo 400 px wide a radius of
    // 0.01 is 4 px, yet a tap counts up to 32 px: small spots get a minimum reach.
    QTest::newRow("r 0.01 at 31.9 px") << 0.01 << 31.9 << 0;
    QTest::newRow("r 0.01 at 32.1 px") << 0.01 << 32.1 << -1;
    // A radius of 0.1 is 40 px at this width and the limit lies at 48 px, a fifth beyond the spot,
    // so a large spot is not held to the minimum.
    QTest::newRow("r 0.1 at 47.9 px") << 0.1 << 47.9 << 0;
    QTest::newRow("r 0.1 at 48.1 px") << 0.1 << 48.1 << -1;
}

void TestDifferenceAnswer::reach_has_a_floor()
{
    QFETCH(double, r);
    QFETCH(double, distance);
    QFETCH(int, hit);
    DiffPhotoView view;
    view.resize(400, 900); // the photo is shown 400 px wide
    view.set_spots(QJsonArray{spot(0.5, 0.5, r)});
    QCOMPARE(view.photo_rect().width(), 400.0);
    // The distance is tried to the right and straight up. The reach must be the same in pixels
    // both ways although the photo is taller than wide, so it cannot be scaled by width and height
    // separately.
    const QPointF centre = view.spot_center({0.5, 0.5, r});
    QCOMPARE(view.item_at(centre + QPointF(distance, 0)), hit);
    QCOMPARE(view.item_at(centre + QPointF(0, -distance)), hit);
}

void TestDifferenceAnswer::taps_on_photos()
{
    AnswerHost host(QSize(1400, 800));
    auto *widget = make(host, photos());
    auto *left = static_cast<DiffPhotoView *>(widget->left_pane());
    auto *right = static_cast<DiffPhotoView *>(widget->right_pane());
    QVERIFY(left->texture().isNull()); // no such photo: the frame only, taps still taken
    // Created after the widget is shown, so that only sounds caused by the taps below are counted.
    QSignalSpy sounds(&(*_services)->sfx, &Sfx::started);
    QCOMPARE(counter(widget), u"Found 0 of 3"_s);
    QTest::mouseClick(left, Qt::LeftButton, {}, at(left, 0.8, 0.2));
    // One hit on the left pane is recorded once by index and ringed on both panes, since the two
    // photos share one list of spots.
    QCOMPARE(widget->found(), QList<int>{1});
    QCOMPARE(left->markers().value(1), UITokens::SUCCESS);
    QCOMPARE(right->markers().value(1), UITokens::SUCCESS);
    QCOMPARE(counter(widget), u"Found 1 of 3"_s);
    QCOMPARE(sounds.count(), 1);
    QCOMPARE(sounds.first().first().toString(), u"click"_s);
    // Nothing at all: a found spot again, an ignore area, the margin beside the photo.
    QTest::mouseClick(right, Qt::LeftButton, {}, at(right, 0.8, 0.2));
    // The middle is the ignore area: neither a hit nor a mistake, where any other empty place on
    // the photo would cost one.
    QTest::mouseClick(right, Qt::LeftButton, {}, at(right, 0.5, 0.5));
    QTest::mouseClick(right, Qt::LeftButton, {}, QPoint(2, 2));
    // Guards the press above: if the photo filled the pane to its corner, pixel 2, 2 would lie on
    // the photo and the press would no longer test the margin.
    QVERIFY(right->photo_rect().left() > 2 || right->photo_rect().top() > 2);
    QCOMPARE(widget->mistakes(), 0);
    QVERIFY(left->crosses().isEmpty() && right->crosses().isEmpty());
    QCOMPARE(sounds.count(), 1);
    // A miss: a cross where the pane was tapped, on that pane only.
    QTest::mouseClick(right, Qt::LeftButton, {}, at(right, 0.1, 0.9));
    QCOMPARE(widget->mistakes(), 1);
    QCOMPARE(right->crosses().size(), 1);
    QVERIFY(left->crosses().isEmpty());
    // Photo panes keep a cross as a fraction of the photo, so the values compare with the 0.1 and
    // 0.9 of the tap and not with pixels.
    QVERIFY(qAbs(right->crosses().first().x() - 0.1) < 0.01 &&
            qAbs(right->crosses().first().y() - 0.9) < 0.01);
    QCOMPARE(counter(widget), u"Found 1 of 3"_s);
}

void TestDifferenceAnswer::misses_end_the_question_and_feedback_rings_the_rest()
{
    AnswerHost host(QSize(1400, 800));
    auto *widget = make(host, photos(), 3);
    auto *right = static_cast<DiffPhotoView *>(widget->right_pane());
    QSignalSpy answered(widget, &AnswerWidget::answered);
    QTest::mouseClick(right, Qt::LeftButton, {}, at(right, 0.2, 0.2));
    // Two misses near the lower edge, at 0.1 and 0.2 across. With three allowed the question has
    // to stay open, and the one after the loop ends it.
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(right, Qt::LeftButton, {}, at(right, 0.1 + 0.1 * i, 0.95));
    QCOMPARE(answered.count(), 0);
    QTest::mouseClick(right, Qt::LeftButton, {}, at(right, 0.9, 0.95));
    QCOMPARE(answered.count(), 1);
    // Running out of mistakes still reports what was found so far, here spot 0 alone.
    QCOMPARE(answered.first().first().toJsonValue(), QJsonValue(QJsonArray{0}));
    widget->show_feedback(false, QJsonArray{0});
    // What the player found keeps its green ring; what was left over gets a red one, on both
    // panes.
    const QMap<int, QColor> rings{{0, UITokens::SUCCESS}, {1, UITokens::DANGER}, {2, UITokens::DANGER}};
    QCOMPARE(right->markers(), rings);
    QCOMPARE(static_cast<DiffPhotoView *>(widget->left_pane())->markers(), rings);
    // The rings are drawn: red over white around spot 2.
    const QImage shot = WidgetShot::take(right, Qt::black);
    const QPointF c = right->spot_center({0.5, 0.8, 0.05});
    // Has to match the radius the pane draws with: a tenth more than the spot, at least 20 px. The
    // minimum applies while the photo is narrower than about 364 px; at 400 px it is 0.05 * 400 *
    // 1.1 = 22. The pixel tested is the rightmost point of the ring.
    const double radius = std::max(0.05 * right->photo_rect().width() * 1.1, 20.0);
    QVERIFY(WidgetShot::near(shot.pixelColor((c + QPointF(radius, 0)).toPoint()), UITokens::DANGER, 30));
}

void TestDifferenceAnswer::finding_the_last_announces_sorted()
{
    AnswerHost host(QSize(1400, 800));
    const Question question = photos();
    auto *widget = make(host, question);
    auto *left = static_cast<DiffPhotoView *>(widget->left_pane());
    QSignalSpy answered(widget, &AnswerWidget::answered);
    // The spots are found out of order on purpose: 2, 0, 1. The announced answer must come sorted,
    // while found() keeps the order of the taps.
    QTest::mouseClick(left, Qt::LeftButton, {}, at(left, 0.5, 0.8));
    QTest::mouseClick(left, Qt::LeftButton, {}, at(left, 0.2, 0.2));
    QCOMPARE(answered.count(), 0);
    QTest::mouseClick(left, Qt::LeftButton, {}, at(left, 0.8, 0.2));
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.first().first().toJsonValue(), QJsonValue(QJsonArray{0, 1, 2}));
    QCOMPARE(widget->found(), QList<int>({2, 0, 1}));
    QCOMPARE(counter(widget), u"Found 3 of 3"_s);
    // Its answer list lives on its own copy: the screen's record is as it was.
    QCOMPARE(question.answer(), QJsonValue(QJsonArray{0, 1, 2}));
}

void TestDifferenceAnswer::cross_stays_on_the_photo_when_rearranged()
{
    AnswerHost host(QSize(1400, 700));
    auto *widget = make(host, photos());
    auto *right = static_cast<DiffPhotoView *>(widget->right_pane());
    QTest::mouseClick(right, Qt::LeftButton, {}, at(right, 0.3, 0.6));
    QCOMPARE(right->crosses().size(), 1);
    host.resize(QSize(500, 1300));
    QCoreApplication::processEvents();
    QVERIFY(!right->top_aligned()); // now stacked
    // Taken after the rearrangement, so the photo has a new size and place. The cross must show at
    // the same fraction of the photo; one kept in pane pixels would be drawn elsewhere.
    const QImage shot = WidgetShot::take(right, Qt::black);
    const QPoint cross = at(right, 0.3, 0.6);
    QVERIFY(WidgetShot::near(shot.pixelColor(cross), UITokens::DANGER, 30));
    // A point 30 px aside still shows the black behind the pane, so the red at the cross belongs
    // to a small mark and not to a filled area.
    QVERIFY(WidgetShot::near(shot.pixelColor(cross + QPoint(30, 0)), Qt::black, 4));
}

void TestDifferenceAnswer::hints_data()
{
    QTest::addColumn<QList<int>>("found_before");
    QTest::addColumn<QJsonObject>("data");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QList<int>>("found_after");
    QTest::newRow("an unfound one") << QList<int>{2} << QJsonObject{{u"reveal"_s, 0}} << true
                                    << QList<int>{2, 0};
    QTest::newRow("already found") << QList<int>{2} << QJsonObject{{u"reveal"_s, 2}} << false
                                   << QList<int>{2};
    QTest::newRow("not a difference")
        << QList<int>{} << QJsonObject{{u"reveal"_s, 7}} << false << QList<int>{};
    QTest::newRow("no reveal") << QList<int>{} << QJsonObject{{u"remove"_s, QJsonArray{0}}} << false
                               << QList<int>{};
    // Spots 0 and 1 are found and only 2 is left. Revealing it would finish the question for the
    // player, so the hint is refused although 2 is a valid, unfound index.
    QTest::newRow("never the last one")
        << QList<int>{0, 1} << QJsonObject{{u"reveal"_s, 2}} << false << QList<int>{0, 1};
}

void TestDifferenceAnswer::hints()
{
    QFETCH(QList<int>, found_before);
    QFETCH(QJsonObject, data);
    QFETCH(bool, applied);
    QFETCH(QList<int>, found_after);
    AnswerHost host(QSize(1400, 800));
    auto *widget = make(host, photos());
    QSignalSpy sounds(&(*_services)->sfx, &Sfx::started);
    for (int index : found_before)
        widget->tap_item(index);
    // A hint is offered only while at least two of the three spots are unfound, that is with none
    // or one found. This is the same rule that refuses the last row.
    QCOMPARE(widget->can_hint(), found_before.size() < 2);
    QJsonArray state;
    for (int index : found_before)
        state.append(index);
    // The state handed out for a hint carries the found indexes in the order they were found.
    QCOMPARE(widget->hint_state(), HintState({{u"found"_s, state}}));
    QCOMPARE(widget->apply_hint_data(data), applied);
    QCOMPARE(widget->found(), found_after);
    QCOMPARE(widget->mistakes(), 0);
    QCOMPARE(sounds.count(), 0); // neither a hint nor tap_item makes a sound
    QCOMPARE(counter(widget), u"Found %1 of 3"_s.arg(found_after.size()));
}

void TestDifferenceAnswer::figure_halves_follow_orientation()
{
    AnswerHost host(QSize(720, 1280));
    auto *widget = make(host, figures());
    auto *left = static_cast<FigureView *>(widget->left_pane());
    auto *right = static_cast<FigureView *>(widget->right_pane());
    QCOMPARE(right->objectName(), u"RightPicture"_s);
    QVERIFY(left->y() < right->y() && left->x() == right->x());
    QVERIFY(left->draw_card() && right->draw_card());
    QVERIFY(left->height() >= 220);
    // The unchanged half lets the mouse through, so presses on it go to what lies behind. Only the
    // changed half takes taps itself.
    QVERIFY(left->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(!right->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(right->figure(), DifferenceAnswer::changed_figure(figures()));
    QCOMPARE(right->figure().items.at(1).s, u"star"_s);
    // A vanished item stays in the list and is only marked hidden. Removing it would shift the
    // indexes that changes, answers and markers refer to.
    QVERIFY(right->figure().items.at(3).hide);
    // The figure comes first, the counter below.
    QVERIFY(widget->findChild<QLabel *>()->y() > right->mapTo(widget, QPoint()).y());
    host.resize(QSize(1280, 720));
    // Checked straight after the resize with no processEvents() between, unlike the photo pair,
    // whose switch waits for the end of the frame.
    QVERIFY(left->y() == right->y() && left->x() < right->x());
}

void TestDifferenceAnswer::figure_taps()
{
    AnswerHost host(QSize(1280, 720));
    const Question question = figures();
    auto *widget = make(host, question);
    QCOMPARE(widget->answer_list(), QList<int>({1, 3}));
    auto *left = static_cast<FigureView *>(widget->left_pane());
    auto *right = static_cast<FigureView *>(widget->right_pane());
    QSignalSpy answered(widget, &AnswerWidget::answered);
    const auto centre = [&](FigureView *view, int i) {
        return view->item_center(view->figure().items.at(i)).toPoint();
    };
    // The unchanged half takes no taps.
    QTest::mouseClick(widget, Qt::LeftButton, {}, left->mapTo(widget, centre(left, 1)));
    // Neither number can be negative, so a sum of 0 shows that both are 0.
    QCOMPARE(widget->found().size() + widget->mistakes(), 0);
    // An unchanged item is a miss, its cross kept in pane pixels.
    QTest::mouseClick(right, Qt::LeftButton, {}, centre(right, 0));
    QCOMPARE(widget->mistakes(), 1);
    QCOMPARE(right->crosses(), QList<QPointF>{QPointF(centre(right, 0))});
    // The vanished item's empty place is a hit.
    QTest::mouseClick(right, Qt::LeftButton, {}, centre(right, 3));
    QCOMPARE(widget->found(), QList<int>{3});
    QCOMPARE(left->markers().value(3), UITokens::SUCCESS);
    // The second and last difference ends the question. They were found as 3, 1 and are announced
    // as 1, 3.
    QTest::mouseClick(right, Qt::LeftButton, {}, centre(right, 1));
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.first().first().toJsonValue(), QJsonValue(QJsonArray{1, 3}));
}

void TestDifferenceAnswer::move_found_on_either_place_data()
{
    QTest::addColumn<int>("cell");
    QTest::newRow("the place it left") << 0;
    QTest::newRow("the place it went to") << 4;
}

void TestDifferenceAnswer::move_found_on_either_place()
{
    // A moved item empties one place and fills another: the player sees one difference on two
    // places, and a tap on either of them finds it.
    QFETCH(int, cell);
    AnswerHost host(QSize(1280, 720));
    auto *widget = make(host, moved());
    auto *left = static_cast<FigureView *>(widget->left_pane());
    auto *right = static_cast<FigureView *>(widget->right_pane());
    QSignalSpy answered(widget, &AnswerWidget::answered);
    QTest::mouseClick(right, Qt::LeftButton, {}, cell_center(right, cell, 0));
    QCOMPARE(widget->mistakes(), 0);
    QCOMPARE(widget->found(), QList<int>{0});
    // The move is the only change in the record, so finding it by either place ends the question
    // at once and is counted as one difference, not two.
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.first().first().toJsonValue(), QJsonValue(QJsonArray{0}));
    const QList<QPoint> both{QPoint(0, 0), QPoint(4, 0)};
    QCOMPARE(ringed_cells(left, UITokens::SUCCESS), both);
    QCOMPARE(ringed_cells(right, UITokens::SUCCESS), both);
    // The item itself is drawn where it went, and nowhere else.
    int drawn = 0;
    // The pane's figure may have an item for both places so that both can be ringed. Only one of
    // them may be visible, or the moved item would be seen twice.
    for (const FigureItem &i : right->figure().items)
        drawn += !i.hide && i.y == 0 && (i.x == 0 || i.x == 4);
    QCOMPARE(drawn, 1);
}

void TestDifferenceAnswer::missed_move_shows_both_places()
{
    AnswerHost host(QSize(1280, 720));
    auto *widget = make(host, moved());
    auto *left = static_cast<FigureView *>(widget->left_pane());
    auto *right = static_cast<FigureView *>(widget->right_pane());
    QSignalSpy answered(widget, &AnswerWidget::answered);
    // Cells 1 and 2 hold unchanged items and cell 3 is empty in both copies, so these are three
    // misses and reach the limit of three.
    for (int cell : {1, 2, 3})
        QTest::mouseClick(right, Qt::LeftButton, {}, cell_center(right, cell, 0));
    QCOMPARE(widget->mistakes(), 3);
    QCOMPARE(answered.count(), 1);
    widget->show_feedback(false, answered.first().first().toJsonValue());
    const QList<QPoint> both{QPoint(0, 0), QPoint(4, 0)};
    QCOMPARE(ringed_cells(left, UITokens::DANGER), both);
    QCOMPARE(ringed_cells(right, UITokens::DANGER), both);
}

void TestDifferenceAnswer::finished_widget_ignores_further_input()
{
    AnswerHost host(QSize(1400, 800));
    auto *widget = make(host, photos());
    auto *right = static_cast<DiffPhotoView *>(widget->right_pane());
    QSignalSpy answered(widget, &AnswerWidget::answered);
    // From here each way in is tried: presses on a hit and on a miss, tap_at(), tap_item() and a
    // hint. None may change the state or send answered.
    widget->disable(); // the time ran out
    QTest::mouseClick(right, Qt::LeftButton, {}, at(right, 0.2, 0.2));
    QTest::mouseClick(right, Qt::LeftButton, {}, at(right, 0.1, 0.9));
    widget->tap_at(at(right, 0.8, 0.2));
    widget->tap_item(2);
    QVERIFY(!widget->can_hint());
    QVERIFY(!widget->apply_hint_data({{u"reveal"_s, 1}}));
    QVERIFY(widget->found().isEmpty());
    QCOMPARE(widget->mistakes(), 0);
    QVERIFY(right->crosses().isEmpty());
    QCOMPARE(answered.count(), 0);
    // Feedback must still work after input has ended and without an answer. Nothing was found, so
    // all three spots get a ring.
    widget->show_feedback(false, QJsonValue());
    QCOMPARE(right->markers().size(), 3);
}

void TestDifferenceAnswer::keys_play_on_the_changed_photo_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("en") << u"en"_s;
    QTest::newRow("ar") << u"ar"_s;
}

// The arrow keys move the crosshair over the changed photo from its middle; Enter taps there as a
// press on the pane would.
void TestDifferenceAnswer::keys_play_on_the_changed_photo()
{
    QFETCH(QString, lang);
    AnswerHost::prepare(lang);
    AnswerHost host(QSize(1400, 800));
    auto *widget = make(host, photos());
    auto *right = static_cast<DiffPhotoView *>(widget->right_pane());
    auto *left = static_cast<DiffPhotoView *>(widget->left_pane());
    // The widget takes the focus once placed, so that the keys reach it.
    host.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host.window()));
    // Focus may arrive a little after the window becomes active, so the comparison is retried and
    // not made once.
    QTRY_COMPARE(QApplication::focusWidget(), widget);
    KeyCrosshair *crosshair = widget->crosshair();
    QVERIFY(crosshair && crosshair->parentWidget() == right);
    // The changed photo stands on the reading end's side; the crosshair goes with it.
    QCOMPARE(right->x() > left->x(), lang == u"en");
    QVERIFY(!crosshair->isVisible());
    // A press before the crosshair was shown only shows it: no blind tap at the middle.
    QTest::keyClick(widget, Qt::Key_Return);
    QVERIFY(crosshair->isVisible());
    QCOMPARE(widget->mistakes(), 0);
    // Onto the spot at the top left of the photo: three steps and two fine ones each way. Left is
    // leftward on the photo in every language, as the photo is never mirrored.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(widget, Qt::Key_Left);
        QTest::keyClick(widget, Qt::Key_Up);
    }
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(widget, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(widget, Qt::Key_Up, Qt::ShiftModifier);
    }
    // Three coarse steps and two fine ones from the middle. The same value holds for x and y
    // because both axes take the same keys, and steps are fractions of the photo and not pixels.
    const double expected = 0.5 - 3.0 / KeyCrosshair::STEPS - 2.0 / KeyCrosshair::FINE_STEPS;
    QVERIFY(qAbs(crosshair->fraction().x() - expected) < 1e-9);
    QVERIFY(qAbs(crosshair->fraction().y() - expected) < 1e-9);
    const QImage shot = WidgetShot::take(right, Qt::black);
    QVERIFY(WidgetShot::near(shot.pixelColor((crosshair->point() + QPointF(12, 0)).toPoint()),
                             UITokens::PRIMARY, 30));
    QTest::keyClick(widget, Qt::Key_Return);
    QCOMPARE(widget->found(), QList<int>{0});
    QCOMPARE(widget->mistakes(), 0);
    // Space on the found spot again is nothing at all; away from every spot it is a miss, crossed
    // where the crosshair stands.
    QTest::keyClick(widget, Qt::Key_Space);
    QCOMPARE(widget->mistakes(), 0);
    // These undo the three coarse steps up, which leaves y at 0.5 - 2 / FINE_STEPS. As x stays
    // near the left, the point is clear of both the spots and the ignore area at the middle, so it
    // counts as a miss.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(widget, Qt::Key_Down);
    QTest::keyClick(widget, Qt::Key_Space);
    QCOMPARE(widget->mistakes(), 1);
    QCOMPARE(right->crosses().size(), 1);
    QVERIFY(qAbs(right->crosses().first().x() - crosshair->fraction().x()) < 0.01 &&
            qAbs(right->crosses().first().y() - crosshair->fraction().y()) < 0.01);
    // The crosshair stops at the photo's edge.
    for (int i = 0; i < 2 * KeyCrosshair::STEPS; ++i)
        QTest::keyClick(widget, Qt::Key_Right);
    QCOMPARE(crosshair->fraction().x(), 1.0);
}

// On a drawn figure the crosshair walks the changed half: steered as near the vanished item as the
// fine steps go, Enter finds it.
void TestDifferenceAnswer::keys_play_on_the_changed_figure()
{
    AnswerHost host(QSize(1280, 720));
    auto *widget = make(host, figures());
    auto *right = static_cast<FigureView *>(widget->right_pane());
    KeyCrosshair *crosshair = widget->crosshair();
    QVERIFY(crosshair && crosshair->parentWidget() == right);
    const QPointF target = right->item_center(right->figure().items.at(3));
    // Steps toward the target until a step no longer brings it nearer, then takes that step back.
    // With distances of 9, 5, 1 and 3 px the fourth is worse than the third, so it ends 1 px away.
    // The loop limit is twice the fine steps across the figure and keeps a crosshair that does not
    // stop from looping for ever.
    const auto steer = [&](Qt::Key toward, Qt::Key away, auto coordinate) {
        for (int i = 0; i < 2 * KeyCrosshair::FINE_STEPS; ++i) {
            const double before = qAbs(coordinate(crosshair->point()) - coordinate(target));
            QTest::keyClick(widget, toward, Qt::ShiftModifier);
            if (qAbs(coordinate(crosshair->point()) - coordinate(target)) >= before) {
                QTest::keyClick(widget, away, Qt::ShiftModifier);
                return;
            }
        }
    };
    QTest::keyClick(widget, Qt::Key_Space); // shows the crosshair
    // Read only after the crosshair is shown, and for each axis just before steering it, so the
    // direction matches where the crosshair really stands.
    const bool rightward = target.x() > crosshair->point().x();
    steer(rightward ? Qt::Key_Right : Qt::Key_Left, rightward ? Qt::Key_Left : Qt::Key_Right,
          [](QPointF p) { return p.x(); });
    const bool downward = target.y() > crosshair->point().y();
    steer(downward ? Qt::Key_Down : Qt::Key_Up, downward ? Qt::Key_Up : Qt::Key_Down,
          [](QPointF p) { return p.y(); });
    QTest::keyClick(widget, Qt::Key_Return);
    QCOMPARE(widget->found(), QList<int>{3});
    QCOMPARE(widget->mistakes(), 0);
}

void TestDifferenceAnswer::answered_widget_ignores_keys()
{
    AnswerHost host(QSize(1400, 800));
    auto *widget = make(host, photos(), 1);
    auto *right = static_cast<DiffPhotoView *>(widget->right_pane());
    QSignalSpy answered(widget, &AnswerWidget::answered);
    // The crosshair has to leave the middle first: Enter on the ignore area there would cost
    // nothing and the question would stay open.
    QTest::keyClick(widget, Qt::Key_Down);
    QTest::keyClick(widget, Qt::Key_Down);
    QTest::keyClick(widget, Qt::Key_Return); // a miss at the one mistake allowed
    QCOMPARE(answered.count(), 1);
    // Kept to compare with after the keys below; an answered question must not even move the
    // crosshair.
    const QPointF before = widget->crosshair()->fraction();
    // Onto the spot at the top right, then Enter: nothing moves and nothing is found.
    QTest::keyClick(widget, Qt::Key_Up);
    QTest::keyClick(widget, Qt::Key_Right);
    QTest::keyClick(widget, Qt::Key_Return);
    QCOMPARE(widget->crosshair()->fraction(), before);
    QVERIFY(widget->found().isEmpty());
    QCOMPARE(widget->mistakes(), 1);
    QCOMPARE(right->crosses().size(), 1);
    QCOMPARE(answered.count(), 1);
}

void TestDifferenceAnswer::real_photo_question()
{
    Question beach;
    for (const Question &q : QuestionBank::all_questions())
        if (q.id() == u"differences-06-5"_s)
            beach = q;
    // Without this check a question gone from the bank would show up as odd failures further down
    // and not as a missing record.
    QVERIFY(!beach.is_empty());
    AnswerHost host(QSize(1280, 720));
    auto *widget = make(host, beach);
    auto *left = static_cast<DiffPhotoView *>(widget->left_pane());
    auto *right = static_cast<DiffPhotoView *>(widget->right_pane());
    QCOMPARE(left->texture().size(), QSize(600, 676));
    QCOMPARE(right->texture().size(), QSize(600, 676));
    // The panes must have loaded two different photos; the same one twice would pass the size
    // checks above.
    QVERIFY(left->texture().toImage() != right->texture().toImage());
    QCOMPARE(widget->answer_list(), QList<int>({0, 1, 2, 3, 4}));
    QTest::mouseClick(right, Qt::LeftButton, {}, at(right, 0.602, 0.751));
    QCOMPARE(widget->found(), QList<int>{0});
}

void TestDifferenceAnswer::real_move_found_on_its_old_place()
{
    // A shipped question with a moved item: a tap on the cell it left finds that item.
    Question question;
    int moved_item = -1;
    for (const Question &q : QuestionBank::all_questions()) {
        // A change that sets x or y is a move. Of several in one question the last is taken, and
        // the search stops at the first question that has one; -1 means none was found.
        for (const QJsonValue &change : q.changes())
            if (change.toObject().contains(u"x"_s) || change.toObject().contains(u"y"_s))
                moved_item = change.toObject().value(u"i"_s).toInt();
        if (moved_item >= 0) {
            question = q;
            break;
        }
    }
    QVERIFY(!question.is_empty());
    AnswerHost host(QSize(1280, 720));
    auto *widget = make(host, question);
    auto *right = static_cast<FigureView *>(widget->right_pane());
    // The index is looked up in the unchanged figure, so this is the cell before the move. On the
    // changed pane that place is empty.
    const FigureItem was = question.figure().items.at(moved_item); // figure() gives a copy
    QTest::mouseClick(right, Qt::LeftButton, {}, cell_center(right, int(was.x), int(was.y)));
    QCOMPARE(widget->mistakes(), 0);
    QCOMPARE(widget->found(), QList<int>{moved_item});
}

void TestDifferenceAnswer::bad_records_data()
{
    QTest::addColumn<Question>("question");
    QTest::addColumn<QList<int>>("answer_list");
    QTest::newRow("spots not a list") << photos(u"many"_s) << QList<int>{};
    // Only the middle entry is a proper spot. It keeps its index 1 in the record: dropping broken
    // entries must not renumber the rest, or markers and answers would point at other spots.
    QTest::newRow("a spot of two numbers, one of texts")
        << photos(QJsonArray{QJsonArray{0.2, 0.2}, spot(0.8, 0.2, 0.05), QJsonArray{u"a"_s, u"b"_s, u"c"_s}})
        << QList<int>{1};
    // The record's answer field still says 0, 1, 2, but only two spots exist, so the list has to
    // come from the spots. An ignore value of 5 counts as no ignore areas.
    QTest::newRow("ignore not a list")
        << photos(QJsonArray{spot(0.2, 0.2, 0.05), spot(0.8, 0.2, 0.05)}, 5) << QList<int>{0, 1};
    // The figure has items 0 to 3, so 9 and -2 name nothing, one change has no index at all and
    // the last is a plain text. The change without an index must not fall back to item 0; only
    // item 1 remains.
    QTest::newRow("a change naming no item")
        << figures(QJsonArray{QJsonObject{{u"i"_s, 9}, {u"hide"_s, true}},
                              QJsonObject{{u"i"_s, 1}, {u"s"_s, u"star"_s}}, QJsonObject{{u"s"_s, u"star"_s}},
                              QJsonObject{{u"i"_s, -2}}, u"x"_s})
        << QList<int>{1};
    // The list passed is empty, so there is nothing to find.
    QTest::newRow("changes not a list") << figures(QJsonArray()) << QList<int>{};
}

void TestDifferenceAnswer::bad_records()
{
    QFETCH(Question, question);
    QFETCH(QList<int>, answer_list);
    AnswerHost host(QSize(1400, 800));
    auto *widget = make(host, question);
    QCOMPARE(widget->answer_list(), answer_list);
    QSignalSpy answered(widget, &AnswerWidget::answered);
    // Taps all over either pane never fail; the question ends by mistakes at worst.
    for (int i = 0; i < 8; ++i)
        widget->tap_at(QPointF(40 + 60 * i, 60 + 30 * i));
    QVERIFY(answered.count() <= 1);
    widget->show_feedback(false, QJsonValue());
    // The picture is thrown away; painting the whole widget once shows that drawing gets through a
    // broken record too.
    WidgetShot::take(widget);
}

// The test class is declared in this .cpp, so its moc output has to be included after it; without
// it the class has no meta-object and the test slots cannot be found.
QTEST_MAIN(TestDifferenceAnswer)
#include "test_difference_answer.moc"
