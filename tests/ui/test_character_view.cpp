/*
 * Checks how a character is drawn, posed and animated, down to single pixels and milliseconds. The
 * painter tests draw a plain picture through paint() and read the result back with body_bounds()
 * or pixelColor(), so the expected values can be worked out by hand. The view tests set a mood,
 * then either move its paused animation to a chosen time or let it run in real time. Tests that
 * need picture files create a PictureRoot before the view; it redirects the content root for as
 * long as it lives and resets the picture cache at both ends.
 */
#include "core/ContentRoot.h"
#include "core/Section.h"
#include "ui/UITokens.h"
#include "ui/components/CharacterPainter.h"
#include "ui/components/CharacterPictures.h"
#include "ui/components/CharacterView.h"
#include "ui/components/SpotlightCharacter.h"

#include <QAbstractAnimation>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Far from the black of the shadow and the blue of the test confetti, so that is_body() can tell
// them apart.
const QColor BODY(200, 40, 40);

// A content root of its own holding plain pictures, so that every drawn pixel can be predicted.
class PictureRoot {
public:
    PictureRoot()
    {
        // The folder has to exist before add() can save a picture into it.
        QDir(_dir.path()).mkpath(QStringLiteral("assets/characters"));
        ContentRoot::set_path(_dir.path());
        CharacterPictures::reset();
    }
    // This body runs before _dir is destroyed, so the content root no longer points at the folder
    // when its files are deleted.
    ~PictureRoot()
    {
        ContentRoot::set_path(QString());
        CharacterPictures::reset();
    }
    // Saves to the path CharacterPictures itself gives, so the tests need not know how files are
    // named. Call it before the first lookup of that picture, since a miss is remembered too.
    void add(const QString &id, const QString &mood, QSize size = QSize(100, 200)) const
    {
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(BODY);
        QVERIFY(picture.save(CharacterPictures::path(id, mood), "WEBP", 100));
    }

private:
    QTemporaryDir _dir;
};

// A new QImage has undefined pixels, so it must be filled before it is painted on or compared.
QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage solid(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(BODY);
    return image;
}

// A difference of up to 11 in red and green is accepted as rounding, and the alpha limit drops the
// half-transparent pixels of smoothed edges.
bool is_body(QColor c)
{
    return qAbs(c.red() - BODY.red()) < 12 && qAbs(c.green() - BODY.green()) < 12 && c.alpha() > 240;
}

// Paints on a transparent image as large as the area, so that a pixel with alpha 0 means nothing
// was drawn there.
QImage paint(QSize area, const QImage &picture, const CharacterPainter::Pose &pose = {},
             const QString &prop = QString(), const QList<CharacterPainter::Piece> &confetti = {})
{
    QImage image = blank(area);
    QPainter p(&image);
    CharacterPainter::paint(p, area, picture, pose, prop, confetti);
    return image;
}

// The rows and columns the picture covers, read back from the pixels.
QRect body_bounds(const QImage &image)
{
    // Uniting a null rectangle with a pixel gives just that pixel, so the first match needs no
    // special case. With no match the box stays empty.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (is_body(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Returns a list of its own, which keeps its values while the view's pieces fly on.
QList<CharacterPainter::Piece> snapshot(const CharacterView &view)
{
    return view.confetti();
}

} // namespace

class TestCharacterView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void picture_fits_and_stands_on_the_ground_data();
    void picture_fits_and_stands_on_the_ground();
    void bob_lifts_the_picture_and_shrinks_the_shadow();
    void squash_pivots_at_the_feet();
    void tilt_turns_clockwise_about_the_feet();
    void nothing_without_picture_or_room_data();
    void nothing_without_picture_or_room();
    void prop_moves_with_the_character();
    void missing_mood_draws_nothing();
    void pictures_are_loaded_once();
    void use_section_data();
    void use_section();
    void welcome_waves_then_breathes();
    void mood_set_as_the_wave_ends_stays();
    void mood_timelines_data();
    void mood_timelines();
    void moods_that_end_hold_their_pose_data();
    void moods_that_end_hold_their_pose();
    void endless_moods_loop();
    void showing_starts_the_current_mood();
    void celebration_throws_the_same_confetti();
    void confetti_flies_and_falls();
    void only_celebration_redraws_every_frame();
    void confetti_is_drawn_beside_the_character();
    void spotlight_disc_without_picture();
};

// The picture may take 0.9 of the height and the full width. In 300 x 300 a 100 x 200 picture
// becomes 270 high and 135 wide. In 200 x 400 a 400 x 200 picture would need 720 px of width at
// its full height of 360, so the width of 200 decides.
void TestCharacterView::picture_fits_and_stands_on_the_ground_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSizeF>("drawn");
    QTest::newRow("height decides") << QSize(300, 300) << QSize(100, 200) << QSizeF(135, 270);
    QTest::newRow("width decides") << QSize(200, 400) << QSize(400, 200) << QSizeF(200, 100);
    QTest::newRow("companion picture in its minimum view")
        << QSize(200, 200) << QSize(360, 400) << QSizeF(162, 180);
}

void TestCharacterView::picture_fits_and_stands_on_the_ground()
{
    QFETCH(QSize, area);
    QFETCH(QSize, picture);
    QFETCH(QSizeF, drawn);
    QCOMPARE(CharacterPainter::fitted_size(area, picture), drawn);
    const QRect box = body_bounds(paint(area, solid(picture)));
    // The feet stand at 94 % of the height, y 282 in a view 300 high. bottom() is the last covered
    // row, so the picture's lower edge is one more.
    const double ground = 0.94 * area.height();
    QVERIFY2(qAbs(box.bottom() + 1 - ground) <= 1.0, qPrintable(QString::number(box.bottom())));
    QVERIFY(qAbs(box.height() - drawn.height()) <= 2.0);
    QVERIFY(qAbs(box.width() - drawn.width()) <= 2.0);
    QVERIFY(qAbs(box.center().x() + 0.5 - area.width() / 2.0) <= 1.0);
}

void TestCharacterView::bob_lifts_the_picture_and_shrinks_the_shadow()
{
    // 300 x 300 view, 135 x 270 picture standing at y 282; the shadow spans 0.36 x 135 = 48.6 px.
    const QImage rest = paint(QSize(300, 300), solid(QSize(100, 200)));
    CharacterPainter::Pose up;
    // Bob is measured in picture heights and negative means up: 0.1 x 270 = 27 px.
    up.bob = -0.1;
    const QImage lifted = paint(QSize(300, 300), solid(QSize(100, 200)), up);
    QCOMPARE(body_bounds(rest).bottom() - body_bounds(lifted).bottom(), 27);
    // The shadow: black at 14 % on the ground, beyond the picture's edge.
    const QColor shadow = rest.pixelColor(150 + 44, 282);
    QVERIFY(shadow.alpha() > 25 && shadow.alpha() < 45 && shadow.red() == 0);
    // At rest the shadow reaches 48.6 px from the middle. Being gone at 46 px and still there at
    // 40 px puts the shrunken reach between the two.
    QCOMPARE(lifted.pixelColor(150 + 46, 282).alpha(), 0);
    QVERIFY(lifted.pixelColor(150 + 40, 282).alpha() > 25);
}

// At half squash the height falls from 270 to 135 while the width grows by half, from 135 to
// 202.5. The lower edge must stay at 282.
void TestCharacterView::squash_pivots_at_the_feet()
{
    CharacterPainter::Pose flat;
    flat.squash = 0.5;
    const QRect box = body_bounds(paint(QSize(300, 300), solid(QSize(100, 200)), flat));
    QVERIFY(qAbs(box.bottom() + 1 - 282) <= 1);
    QVERIFY(qAbs(box.height() - 135) <= 2);
    QVERIFY(qAbs(box.width() - 202.5) <= 2);
}

void TestCharacterView::tilt_turns_clockwise_about_the_feet()
{
    // 135 x 270 picture with its feet at (150, 282), turned by 0.3 rad: the head swings right.
    CharacterPainter::Pose turned;
    turned.tilt = 0.3;
    const QImage image = paint(QSize(300, 300), solid(QSize(100, 200)), turned);
    const QPointF feet(150, 282);
    // The direction from feet to head after the turn, about (0.296, -0.955), as y grows downwards.
    // Nine tenths of the way up, 243 px, lies near (222, 50).
    const QPointF up(std::sin(0.3), -std::cos(0.3));
    QVERIFY(is_body(image.pixelColor((feet + up * 5).toPoint())));
    QVERIFY(is_body(image.pixelColor((feet + up * 0.9 * 270).toPoint())));
    // Straight above the feet at the same distance the point is 243 x sin 0.3 = 71.8 px from the
    // turned middle line, just outside the half width of 67.5.
    QVERIFY(!is_body(image.pixelColor(150, 282 - 243)));
    // The same height on the other side, near x 62, which a turn the wrong way would cover.
    QVERIFY(!is_body(image.pixelColor((feet + up * 0.9 * 270 - QPointF(2 * up.x(), 0) * 270).toPoint())));
}

void TestCharacterView::nothing_without_picture_or_room_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<bool>("with_picture");
    QTest::newRow("no picture") << QSize(200, 200) << false;
    QTest::newRow("too narrow") << QSize(7, 200) << true;
    QTest::newRow("too low") << QSize(200, 7) << true;
}

void TestCharacterView::nothing_without_picture_or_room()
{
    QFETCH(QSize, area);
    QFETCH(bool, with_picture);
    // A prop and a confetti piece are passed as well, so the blank result shows that they are left
    // out together with the picture and its shadow.
    QList<CharacterPainter::Piece> confetti{{QPointF(0, -0.5), QPointF(), 0, 0, Qt::blue}};
    const QImage image =
        paint(area, with_picture ? solid(QSize(100, 200)) : QImage(), {}, QStringLiteral("globe"), confetti);
    QCOMPARE(image, blank(area));
}

void TestCharacterView::prop_moves_with_the_character()
{
    // The globe's centre sits at (0.36 w, -0.2 h) from the feet: (198.6, 228) at rest.
    const QImage image =
        paint(QSize(300, 300), QImage(QSize(100, 200), QImage::Format_ARGB32), {}, QStringLiteral("globe"));
    QVERIFY(image.pixelColor(199, 228).alpha() == 255);
    CharacterPainter::Pose up;
    // A lift of 0.2 x 270 = 54 px, which takes the globe's centre from y 228 to 174.
    up.bob = -0.2;
    const QImage lifted =
        paint(QSize(300, 300), QImage(QSize(100, 200), QImage::Format_ARGB32), up, QStringLiteral("globe"));
    QCOMPARE(lifted.pixelColor(199, 228 + 30).alpha(), 0);
    QVERIFY(lifted.pixelColor(199, 228 - 54).alpha() == 255);
}

void TestCharacterView::missing_mood_draws_nothing()
{
    PictureRoot root;
    root.add(QStringLiteral("bilo"), QStringLiteral("idle"));
    CharacterView view;
    view.resize(300, 300);
    QImage idle = blank(view.size());
    // DrawChildren alone leaves out the window background, so untouched pixels stay transparent
    // and the image can be compared with blank().
    view.render(&idle, QPoint(), QRegion(), QWidget::DrawChildren);
    QVERIFY(!body_bounds(idle).isEmpty());
    // Only idle has a file here. Another mood must not borrow it, so the view is expected to go
    // blank.
    view.set_mood(QStringLiteral("happy"));
    QImage happy = blank(view.size());
    view.render(&happy, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(happy, blank(view.size()));
}

void TestCharacterView::pictures_are_loaded_once()
{
    PictureRoot root;
    root.add(QStringLiteral("mira"), QStringLiteral("idle"));
    // Asks once for a picture that exists and once for one that does not, so that both answers are
    // already remembered when the files change below.
    QVERIFY(CharacterPictures::exists(QStringLiteral("mira"), QStringLiteral("idle")));
    QVERIFY(!CharacterPictures::exists(QStringLiteral("mira"), QStringLiteral("sad")));
    // Once read, the files no longer matter for the rest of the run: neither a removal nor a late arrival.
    QVERIFY(QFile::remove(CharacterPictures::path(QStringLiteral("mira"), QStringLiteral("idle"))));
    root.add(QStringLiteral("mira"), QStringLiteral("sad"));
    QVERIFY(CharacterPictures::exists(QStringLiteral("mira"), QStringLiteral("idle")));
    QVERIFY(!CharacterPictures::exists(QStringLiteral("mira"), QStringLiteral("sad")));
}

// The section's own character is used if it has an idle picture, otherwise the stand_in, otherwise
// bilo. The prop appears only beside a substitute, so the first row expects none although its
// record names a magnifier.
void TestCharacterView::use_section_data()
{
    QTest::addColumn<QJsonObject>("record");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("prop");
    QTest::newRow("own character with pictures")
        << QJsonObject{{"id", "logic"}, {"character", "owlo"}, {"stand_in", "mira"}, {"prop", "magnifier"}}
        << "owlo"
        << "";
    QTest::newRow("own character without idle picture")
        << QJsonObject{{"id", "logic"}, {"character", "ghost"}, {"stand_in", "mira"}, {"prop", "magnifier"}}
        << "mira"
        << "magnifier";
    QTest::newRow("no own character, no stand-in")
        << QJsonObject{{"id", "math"}, {"prop", "calculator"}} << "bilo"
        << "calculator";
    QTest::newRow("nothing at all") << QJsonObject{{"id", "words"}} << "bilo"
                                    << "";
}

void TestCharacterView::use_section()
{
    QFETCH(QJsonObject, record);
    QFETCH(QString, id);
    QFETCH(QString, prop);
    PictureRoot root;
    root.add(QStringLiteral("owlo"), QStringLiteral("idle"));
    // A character with pictures but no idle one still counts as missing. The substitutes mira and
    // bilo have no files here at all and are chosen without a check.
    root.add(QStringLiteral("ghost"), QStringLiteral("happy"));
    CharacterView view;
    // A prop left from before, so that an empty result shows it was really cleared.
    view.set_prop(QStringLiteral("flask"));
    view.use_section(Section(record, 30));
    QCOMPARE(view.character_id(), id);
    QCOMPARE(view.prop(), prop);
}

void TestCharacterView::welcome_waves_then_breathes()
{
    CharacterView view;
    QElapsedTimer clock;
    // Started before the mood is set, so the measured time cannot be shorter than the wave itself.
    clock.start();
    view.set_mood(QStringLiteral("welcome"));
    QTRY_COMPARE_WITH_TIMEOUT(view.mood(), QStringLiteral("idle"), 5000);
    // The wave cannot finish early: three swings and the return take 1.12 s.
    QVERIFY2(clock.elapsed() >= 1110, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(view.tilt(), 0.0);
    // Idle breathing peaks at 1.025, so passing 1.01 shows that it really runs after the
    // hand-over.
    QTRY_VERIFY_WITH_TIMEOUT(view.squash() > 1.01, 3000);
}

void TestCharacterView::mood_set_as_the_wave_ends_stays()
{
    CharacterView view;
    view.set_mood(QStringLiteral("welcome"));
    QAbstractAnimation *wave = view.animation();
    // Pausing and then jumping to the end finishes the wave at a known point, without going back
    // to the event loop before the next mood is set.
    wave->pause();
    wave->setCurrentTime(wave->totalDuration());
    // An answer that arrives in the same turn of the event loop as the end of the wave is not undone
    // by the hand-over to idle.
    view.set_mood(QStringLiteral("happy"));
    // Lets the event loop deliver whatever the end of the wave has queued.
    QTest::qWait(50);
    QCOMPARE(view.mood(), QStringLiteral("happy"));
    // The mood's name alone would not show that happy is playing. Its first crouch lasts 70 ms, so
    // by now the pose should have left neutral.
    QVERIFY(qAbs(view.squash() - 1.0) > 1e-3 || view.bob() != 0.0);
}

// The times are ends or midpoints of movements, where the expected pose can be worked out by hand.
void TestCharacterView::mood_timelines_data()
{
    QTest::addColumn<QString>("mood");
    QTest::addColumn<int>("ms");
    QTest::addColumn<double>("bob");
    QTest::addColumn<double>("tilt");
    QTest::addColumn<double>("squash");
    QTest::newRow("welcome, first lean") << "welcome" << 160 << 0.0 << 0.08 << 1.0;
    QTest::newRow("welcome, halfway back") << "welcome" << 240 << 0.0 << 0.0 << 1.0;
    QTest::newRow("welcome, third swing out") << "welcome" << 800 << 0.0 << 0.08 << 1.0;
    // Each swing between 0.08 and -0.08 takes 160 ms. The third swing out ends at 800, the last
    // lean to the other side at 960 and the return at 1120, so 1040 is halfway home.
    QTest::newRow("welcome, returning") << "welcome" << 1040 << 0.0 << -0.04 << 1.0;
    QTest::newRow("thinking, halfway on a sine") << "thinking" << 350 << 0.0 << 0.035 << 1.0;
    QTest::newRow("thinking, leaning") << "thinking" << 700 << 0.0 << 0.07 << 1.0;
    // The lean goes back to 0.02 and not upright, in 900 ms. The next one starts from there and
    // takes 700 ms again, so it is complete at 2300.
    QTest::newRow("thinking, back") << "thinking" << 1600 << 0.0 << 0.02 << 1.0;
    QTest::newRow("thinking, again") << "thinking" << 2300 << 0.0 << 0.07 << 1.0;
    QTest::newRow("happy, crouched") << "happy" << 70 << 0.0 << 0.0 << 0.88;
    QTest::newRow("happy, in the air") << "happy" << 210 << -0.12 << 0.0 << 1.05;
    QTest::newRow("happy, landed") << "happy" << 350 << 0.0 << 0.0 << 1.0;
    // A jump lasts 350 ms, so the second one is highest at 350 + 210 = 560.
    QTest::newRow("happy, second jump") << "happy" << 560 << -0.12 << 0.0 << 1.05;
    QTest::newRow("happy, resting") << "happy" << 700 << 0.0 << 0.0 << 1.0;
    QTest::newRow("sad, halfway") << "sad" << 150 << 0.0 << -0.03 << 0.98;
    QTest::newRow("sad, held") << "sad" << 300 << 0.0 << -0.06 << 0.96;
    QTest::newRow("celebrate, up") << "celebrate" << 160 << -0.14 << 0.0 << 1.0;
    // Four jumps of 320 ms each. The last one peaks at 1120 and lands at 1280, so at 1200 half of
    // the 0.14 is left.
    QTest::newRow("celebrate, last fall") << "celebrate" << 1200 << -0.07 << 0.0 << 1.0;
    QTest::newRow("celebrate, landed") << "celebrate" << 1280 << 0.0 << 0.0 << 1.0;
    QTest::newRow("idle, halfway in") << "idle" << 500 << 0.0 << 0.0 << 1.0125;
    QTest::newRow("idle, breathed in") << "idle" << 1000 << 0.0 << 0.0 << 1.025;
    // Breathing out goes slightly below the neutral 1.0, down to 0.995, before the next breath.
    QTest::newRow("idle, breathed out") << "idle" << 2000 << 0.0 << 0.0 << 0.995;
    QTest::newRow("idle, next breath") << "idle" << 3000 << 0.0 << 0.0 << 1.025;
    QTest::newRow("unknown mood breathes") << "giggling" << 1000 << 0.0 << 0.0 << 1.025;
}

void TestCharacterView::mood_timelines()
{
    QFETCH(QString, mood);
    QFETCH(int, ms);
    QFETCH(double, bob);
    QFETCH(double, tilt);
    QFETCH(double, squash);
    CharacterView view;
    // Traces of an earlier pose, set before the mood to show that set_mood() clears them.
    view.set_tilt(0.3);
    view.set_bob(-0.5);
    view.set_mood(mood);
    // A new mood starts from the neutral pose.
    QCOMPARE(view.tilt(), 0.0);
    QCOMPARE(view.bob(), 0.0);
    QAbstractAnimation *animation = view.animation();
    QVERIFY(animation);
    // Paused, so that real time cannot move the pose between the jumps and the checks.
    animation->pause();
    // Walk the timeline in small steps, as frames would.
    for (int t = 10; t < ms; t += 10)
        animation->setCurrentTime(t);
    // The loop stops short of ms, so the exact time is set here. In an endless mood a time beyond
    // one round runs into the next: 2300 in thinking is 700 ms into the second.
    animation->setCurrentTime(ms);
    QVERIFY2(qAbs(view.bob() - bob) < 1e-6, qPrintable(QString::number(view.bob())));
    QVERIFY2(qAbs(view.tilt() - tilt) < 1e-6, qPrintable(QString::number(view.tilt())));
    QVERIFY2(qAbs(view.squash() - squash) < 1e-6, qPrintable(QString::number(view.squash())));
}

// The durations add up from the timelines above: happy is 2 x 350, celebrate 4 x 320, and welcome
// seven legs of 160 ms.
void TestCharacterView::moods_that_end_hold_their_pose_data()
{
    QTest::addColumn<QString>("mood");
    QTest::addColumn<int>("duration");
    QTest::addColumn<double>("tilt");
    QTest::addColumn<double>("squash");
    QTest::newRow("happy rests") << "happy" << 700 << 0.0 << 1.0;
    QTest::newRow("sad holds its pose") << "sad" << 300 << -0.06 << 0.96;
    QTest::newRow("celebration lands") << "celebrate" << 1280 << 0.0 << 1.0;
    QTest::newRow("welcome hands over") << "welcome" << 1120 << 0.0 << 1.0;
}

void TestCharacterView::moods_that_end_hold_their_pose()
{
    QFETCH(QString, mood);
    QFETCH(int, duration);
    QFETCH(double, tilt);
    QFETCH(double, squash);
    CharacterView view;
    view.set_mood(mood);
    QCOMPARE(view.animation()->totalDuration(), duration);
    // There are two ways to end. Most of these moods stop in place, but welcome passes on to idle,
    // whose animation loops for ever, so waiting for Stopped alone would time out.
    QTRY_VERIFY_WITH_TIMEOUT(view.mood() != mood || view.animation()->state() == QAbstractAnimation::Stopped,
                             5000);
    QCOMPARE(view.mood(), mood == u"welcome" ? QStringLiteral("idle") : mood);
    // After welcome the view already breathes in idle, so there is no fixed pose to compare.
    if (mood != u"welcome") {
        QVERIFY(qAbs(view.tilt() - tilt) < 1e-9 && qAbs(view.squash() - squash) < 1e-9 && view.bob() == 0.0);
        // Reads the pose once more after a while, to show that it is held and not just passed
        // through.
        QTest::qWait(100);
        QVERIFY(qAbs(view.tilt() - tilt) < 1e-9 && qAbs(view.squash() - squash) < 1e-9);
    }
}

void TestCharacterView::endless_moods_loop()
{
    for (const QString &mood : {QStringLiteral("idle"), QStringLiteral("thinking")}) {
        CharacterView view;
        view.set_mood(mood);
        // Minus one is Qt's loop count for an animation without end.
        QCOMPARE(view.animation()->loopCount(), -1);
    }
}

void TestCharacterView::celebration_throws_the_same_confetti()
{
    CharacterView view;
    view.set_mood(QStringLiteral("celebrate"));
    // Taken before the event loop runs again, so no frame has moved the pieces from where they
    // were thrown.
    const QList<CharacterPainter::Piece> first = snapshot(view);
    QCOMPARE(first.size(), 26);
    const QColor colors[] = {UITokens::ACCENT, UITokens::PRIMARY, UITokens::TEAL, UITokens::DANGER,
                             UITokens::SUCCESS};
    for (int i = 0; i < first.size(); ++i) {
        const CharacterPainter::Piece &piece = first[i];
        // The colours repeat every five pieces: piece 7 gets colors[2], the teal one.
        QCOMPARE(piece.color, colors[i % 5]);
        // Heights are counted from the feet in picture heights, negative upwards. All pieces start
        // at the same height and fly up at first, as the range of the vertical velocity shows.
        QCOMPARE(piece.position.y(), -0.85);
        QVERIFY(qAbs(piece.position.x()) <= 0.2 && qAbs(piece.velocity.x()) <= 0.9);
        QVERIFY(piece.velocity.y() >= -1.6 && piece.velocity.y() <= -0.6);
        QVERIFY(piece.angle >= 0 && piece.angle <= 2 * M_PI && qAbs(piece.spin) <= 8);
    }
    // The ranges above would also accept 26 equal pieces, so two of them are compared.
    QVERIFY(first[0].position != first[1].position);
    QTest::qWait(100);
    QVERIFY(view.confetti()[0].position != first[0].position); // it flew meanwhile
    // Leaving the celebration clears the confetti. The next one must throw exactly the same
    // pieces, whatever was thrown or flew before.
    view.set_mood(QStringLiteral("idle"));
    QVERIFY(view.confetti().isEmpty());
    view.set_mood(QStringLiteral("celebrate"));
    const QList<CharacterPainter::Piece> second = snapshot(view);
    QCOMPARE(second.size(), first.size());
    for (int i = 0; i < first.size(); ++i) {
        QCOMPARE(second[i].position, first[i].position);
        QCOMPARE(second[i].velocity, first[i].velocity);
        QCOMPARE(second[i].angle, first[i].angle);
        QCOMPARE(second[i].spin, first[i].spin);
    }
}

// A step moves each piece by its old velocity and adds 1.6 per second of fall to that velocity. A
// piece rising at -1.0 moves by -0.5 in half a second and then rises at -0.2.
void TestCharacterView::confetti_flies_and_falls()
{
    CharacterView view;
    view.set_mood(QStringLiteral("celebrate"));
    const QList<CharacterPainter::Piece> before = view.confetti();
    // The event loop does not run between the two readings, so the pieces move by this half second
    // alone.
    view.step_confetti(0.5);
    const QList<CharacterPainter::Piece> after = view.confetti();
    for (int i = 0; i < before.size(); ++i) {
        const QPointF expected = before[i].position + before[i].velocity * 0.5;
        QVERIFY(qAbs(after[i].position.x() - expected.x()) < 1e-9);
        QVERIFY(qAbs(after[i].position.y() - expected.y()) < 1e-9);
        QVERIFY(qAbs(after[i].velocity.y() - (before[i].velocity.y() + 0.8)) < 1e-9);
        QCOMPARE(after[i].velocity.x(), before[i].velocity.x());
        QVERIFY(qAbs(after[i].angle - (before[i].angle + before[i].spin * 0.5)) < 1e-9);
    }
    // Pieces are never removed, however far they fall.
    view.step_confetti(60);
    QCOMPARE(view.confetti().size(), 26);
}

void TestCharacterView::only_celebration_redraws_every_frame()
{
    // One view goes through the moods in turn, so frames left switched on by one would show in the
    // next.
    CharacterView view;
    for (const QString &mood : CharacterView::MOODS) {
        view.set_mood(mood);
        QCOMPARE(view.is_animating_frames(), mood == u"celebrate");
    }
}

void TestCharacterView::confetti_is_drawn_beside_the_character()
{
    // A piece at (0.5, -0.5) in drawing units lands at ground + (0.5 x 2 x 135, -0.5 x 270).
    QList<CharacterPainter::Piece> confetti{{QPointF(0.5, -0.5), QPointF(), 0.0, 0.0, QColor(0, 0, 255)}};
    const QImage image =
        paint(QSize(300, 300), QImage(QSize(100, 200), QImage::Format_ARGB32), {}, QString(), confetti);
    // The piece's centre is at (285, 147). Five pixels to the side are still covered and five
    // below are not, so an unturned piece is wider than it is high.
    QCOMPARE(image.pixelColor(150 + 135, 282 - 135), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(150 + 135, 282 - 135 + 5).alpha(), 0);
    QCOMPARE(image.pixelColor(150 + 135 + 5, 282 - 135), QColor(0, 0, 255));
}

void TestCharacterView::spotlight_disc_without_picture()
{
    // An empty content root, so that no picture can be found for the character.
    PictureRoot root;
    SpotlightCharacter view;
    view.set_character_id(QStringLiteral("nobody"));
    view.resize(300, 200);
    QImage image = blank(view.size());
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QColor middle = image.pixelColor(150, 100);
    QVERIFY(middle.alpha() > 220 && middle.alpha() < 235 && middle.red() == 255);
    // The disc has radius 100 around (150, 100). This point is 98 px away and inside, while the
    // next one is 130 px away: outside the disc, though still inside the view.
    QVERIFY(image.pixelColor(150, 2).alpha() > 200); // radius: half the height
    QCOMPARE(image.pixelColor(20, 100).alpha(), 0);
}

void TestCharacterView::showing_starts_the_current_mood()
{
    CharacterView view;
    // A new view has no animation yet; it is created when the view is shown or a mood is set.
    QVERIFY(!view.animation());
    view.resize(200, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.animation());
    QCOMPARE(view.animation()->state(), QAbstractAnimation::Running);
    QCOMPARE(view.animation()->loopCount(), -1); // idle breathes
    QVERIFY(!view.is_animating_frames());
}

QTEST_MAIN(TestCharacterView)
#include "test_character_view.moc"
