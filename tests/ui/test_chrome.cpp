/*
 * Checks the pieces that screens share: progress dots, toggle switch, background, header, points
 * badge, icon buttons and labels. Where the look is fixed by numbers, a widget is sized by hand,
 * rendered through WidgetShot::take and sampled at computed points, with WidgetShot::near allowing
 * a tolerance for smoothed edges. Other tests call static geometry functions or inspect child
 * widgets and their properties. The theme is installed once for the whole run, while layout
 * direction and content root are application-wide state that cleanup() resets. Tests that need a
 * player or translations build a TestServices first.
 */
#include "TestServices.h"
#include "WidgetShot.h"
#include "core/ContentRoot.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "ui/GameFonts.h"
#include "ui/OutlinedLabel.h"
#include "ui/ScreenKit.h"
#include "ui/ThemeBuilder.h"
#include "ui/UITokens.h"
#include "ui/components/GradientBackground.h"
#include "ui/components/PointsBadge.h"
#include "ui/components/ProgressDots.h"
#include "ui/components/ScreenHeader.h"
#include "ui/components/ToggleSwitch.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// The screens' common chrome, checked on offscreen renders where the look is given by numbers.
class TestChrome : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }
    // Runs after every test and data row, even a failed one. Without it, a right-to-left direction
    // or a content root pointing to a deleted temporary folder would leak into the next test.
    void cleanup()
    {
        qApp->setLayoutDirection(Qt::LeftToRight);
        ContentRoot::set_path(QString());
    }

    void dots_read_from_the_reading_start_data();
    void dots_read_from_the_reading_start();
    void dots_without_total_need_no_width();
    void switch_track_stands_at_the_trailing_end_data();
    void switch_track_stands_at_the_trailing_end();
    void background_picks_its_image_data();
    void background_picks_its_image();
    void plain_image_crops_30_70();
    void soft_image_is_centred_under_a_veil();
    void bubbles_depend_on_seed_only();
    void header_arrow_follows_direction_data();
    void header_arrow_follows_direction();
    void bare_header_is_the_title_alone();
    void header_back_button_asks_for_back();
    void points_badge_follows_the_player();
    void button_icon_comes_from_the_icon_folder();
    void label_translates_unless_final();
    void outlined_text_fills_joined_letters_whole();
    void outlined_text_larger_than_the_cache_is_drawn();

private:
    // Writes an image whose upper half has one colour and lower half the other. It creates the
    // folders first, since a fresh temporary root is empty, and the path's suffix decides the file
    // format.
    static void write_image(const QString &path, const QSize &size, const QColor &top, const QColor &bottom)
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixelColor(x, y, y < size.height() / 2 ? top : bottom);
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(image.save(path));
    }
};

void TestChrome::dots_read_from_the_reading_start_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void TestChrome::dots_read_from_the_reading_start()
{
    QFETCH(Qt::LayoutDirection, direction);
    ProgressDots dots;
    dots.setLayoutDirection(direction);
    AnswerResult right, wrong;
    right.correct = true;
    wrong.correct = false;
    // Five questions, two of them answered, with index 2 open. At 300 px wide that gives each dot
    // a slot of 60 px.
    dots.set_state(5, QList<AnswerResult>{right, wrong}, 2);
    dots.resize(300, 30);
    const QImage shot = WidgetShot::take(&dots, UITokens::BG_MAIN);
    // Slot i of 60 px has its centre at 30 + 60 i; reading order runs from the right in Arabic.
    const auto centre_of = [&](int i) {
        // Right to left, question 0 stands in slot 4, so its centre is at 30 + 240 = 270 instead
        // of 30.
        const int slot = direction == Qt::RightToLeft ? 4 - i : i;
        return QPoint(30 + 60 * slot, 15);
    };
    QCOMPARE(dots.dot_centre(0), QPointF(centre_of(0)));
    // Answered: the verdict's colour, and its shape too, in white: the tick leaves the centre
    // coloured and passes below it, the cross crosses the centre.
    QVERIFY(WidgetShot::near(shot.pixelColor(centre_of(0) + QPoint(0, -8)), UITokens::SUCCESS_DARK, 8));
    // Points on or near the narrow strokes get a tolerance of 40 because smoothing blends their
    // edges; the flat face of a dot is held to 8.
    QVERIFY(WidgetShot::near(shot.pixelColor(centre_of(0) + QPoint(-2, 5)), Qt::white, 40));
    QVERIFY(WidgetShot::near(shot.pixelColor(centre_of(0)), UITokens::SUCCESS_DARK, 40));
    QVERIFY(WidgetShot::near(shot.pixelColor(centre_of(1) + QPoint(0, -8)), UITokens::DANGER_DARK, 8));
    QVERIFY(WidgetShot::near(shot.pixelColor(centre_of(1)), Qt::white, 40));
    // The open question: white inside, a ring of 4 px inside radius 12 in the primary colour.
    QVERIFY(WidgetShot::near(shot.pixelColor(centre_of(2)), Qt::white));
    // A 4 px ring inside radius 12 runs from 8 to 12 px off the centre, so 10 px is its middle.
    QVERIFY(WidgetShot::near(shot.pixelColor(centre_of(2) + QPoint(10, 0)), UITokens::PRIMARY, 40));
    // The rest: near white inside a dark rim, 12 px in radius, so that it shows on a pale ground.
    const QColor faint = shot.pixelColor(centre_of(3));
    // Lighter than the ground but short of pure white, which keeps a question still to come
    // distinct from the open one.
    QVERIFY(faint.red() > UITokens::BG_MAIN.red() && faint.red() < 255);
    // Index 2 is left out because the open question has its coloured ring where the others have
    // the dark rim.
    for (int i : {0, 1, 3, 4})
        QVERIFY2(WidgetShot::near(shot.pixelColor(centre_of(i) + QPoint(0, 11)), UITokens::INK, 60),
                 qPrintable(u"dot %1 has no dark rim"_s.arg(i)));
    // One pixel beyond the 12 px radius the ground shows again, so the rim does not spread
    // outwards.
    QVERIFY(WidgetShot::near(shot.pixelColor(centre_of(4) + QPoint(0, 13)), UITokens::BG_MAIN, 2));
}

void TestChrome::dots_without_total_need_no_width()
{
    ProgressDots dots;
    // Before any state is set the width is that of five dots at 30 px each, the same 30 px per dot
    // as in the last check.
    QCOMPARE(dots.minimumWidth(), 150);
    dots.set_state(0, QList<bool>{}, 0);
    QCOMPARE(dots.minimumWidth(), 0);
    dots.resize(100, 30);
    // The expected picture is fully transparent. Its format has to match that of the shot, since
    // images of different formats never compare equal, and it is filled explicitly because a new
    // QImage holds undefined pixels.
    QCOMPARE(WidgetShot::take(&dots), [] {
        QImage empty(100, 30, QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        return empty;
    }());
    dots.set_state(7, QList<bool>{}, 0);
    QCOMPARE(dots.minimumWidth(), 7 * 30);
}

void TestChrome::switch_track_stands_at_the_trailing_end_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("on");
    QTest::newRow("english on") << Qt::LeftToRight << true;
    QTest::newRow("english off") << Qt::LeftToRight << false;
    QTest::newRow("arabic on") << Qt::RightToLeft << true;
    QTest::newRow("arabic off") << Qt::RightToLeft << false;
}

void TestChrome::switch_track_stands_at_the_trailing_end()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, on);
    ToggleSwitch toggle;
    toggle.setLayoutDirection(direction);
    toggle.setText(u"Sound"_s);
    toggle.setChecked(on);
    toggle.resize(400, 80);
    const QImage shot = WidgetShot::take(&toggle);
    // The 88 px track keeps 4 px from the trailing edge: its left is 400 - 88 - 4 = 308 left to
    // right and 4 right to left. Its top is (80 - 48) / 2 = 16.
    const int track_left = direction == Qt::RightToLeft ? 4 : 400 - 88 - 4;
    QCOMPARE(ToggleSwitch::track_rect(toggle.size(), direction), QRectF(track_left, 16, 88, 48));
    const QColor face = on ? UITokens::SUCCESS : UITokens::DISABLED;
    const QColor edge = on ? UITokens::SUCCESS_DARK : UITokens::DISABLED_DARK;
    // The track's face at its free end, its 4 px edge at the bottom, and nothing just outside it.
    const int free_x = track_left + (on ? 12 : 76);
    QVERIFY(WidgetShot::near(shot.pixelColor(free_x, 40), face));
    // The track ends at y = 64 and its edge takes the last 4 px, so y = 62 lies in the middle of
    // that strip.
    QVERIFY(WidgetShot::near(shot.pixelColor(track_left + 44, 16 + 46), edge));
    QCOMPARE(shot.pixelColor(direction == Qt::RightToLeft ? 1 : 398, 40).alpha(), 0);
    // The knob, white, at the right end when on in both directions.
    const int knob_x = track_left + (on ? 63 : 25);
    QVERIFY(WidgetShot::near(shot.pixelColor(knob_x, 39), Qt::white));
    // The two sample points lie 19 px either side of the track's middle at 44. Finding the face
    // colour at the other one shows that the knob has really moved.
    QVERIFY(WidgetShot::near(shot.pixelColor(track_left + (on ? 25 : 63), 39), face));
}

void TestChrome::background_picks_its_image_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("kind");
    const int none = int(GradientBackground::Kind::None);
    const int soft = int(GradientBackground::Kind::Soft);
    const int plain = int(GradientBackground::Kind::Plain);
    // A name starting with "map:" leads to assets/maps with "_1" added and gives the Soft kind;
    // other names lead to assets/backgrounds and give the Plain kind.
    QTest::newRow("map's first image") << QStringList{u"assets/maps/logic_1.jpg"_s} << u"map:logic"_s
                                       << u"assets/maps/logic_1.jpg"_s << soft;
    // Only the first image counts: logic_2.jpg exists here but does not stand in for it.
    QTest::newRow("map without a first image")
        << QStringList{u"assets/maps/logic_2.jpg"_s} << u"map:logic"_s << QString() << none;
    QTest::newRow("jpg before png") << QStringList{u"assets/backgrounds/sky.jpg"_s,
                                                   u"assets/backgrounds/sky.png"_s}
                                    << u"sky"_s << u"assets/backgrounds/sky.jpg"_s << plain;
    QTest::newRow("png alone") << QStringList{u"assets/backgrounds/sky.png"_s} << u"sky"_s
                               << u"assets/backgrounds/sky.png"_s << plain;
    QTest::newRow("missing") << QStringList{} << u"sky"_s << QString() << none;
    // The file ".jpg" is there on purpose: merely adding the suffix to an empty name would find
    // it, yet no image may be chosen.
    QTest::newRow("empty name") << QStringList{u"assets/backgrounds/.jpg"_s} << QString() << QString()
                                << none;
}

void TestChrome::background_picks_its_image()
{
    QFETCH(QStringList, files);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QFETCH(int, kind);
    // The folder and its images are deleted when this object goes out of scope, so the content
    // root is valid only within the test.
    QTemporaryDir root;
    ContentRoot::set_path(root.path());
    for (const QString &file : files)
        write_image(root.filePath(file), QSize(20, 20), Qt::red, Qt::blue);
    GradientBackground bg;
    bg.set_image_name(u"something else"_s); // the previous image is dropped first
    bg.set_image_name(name);
    QCOMPARE(int(bg.image_kind()), kind);
    QCOMPARE(bg.image_path(), expected.isEmpty() ? QString() : root.filePath(expected));
    // Only without an image do the two colours show unmixed. Bubbles are switched off so that none
    // tints the sampled pixels.
    if (kind == int(GradientBackground::Kind::None)) {
        // The gradient: top colour at the top edge, bottom colour at the bottom edge.
        bg.set_bubbles(false);
        bg.set_colors(QColor(0, 0, 255), QColor(255, 0, 0));
        bg.resize(50, 200);
        const QImage shot = WidgetShot::take(&bg);
        QVERIFY(WidgetShot::near(shot.pixelColor(25, 0), QColor(0, 0, 255), 4));
        QVERIFY(WidgetShot::near(shot.pixelColor(25, 199), QColor(255, 0, 0), 4));
    }
}

void TestChrome::plain_image_crops_30_70()
{
    // Taller in proportion than the area: it fills the width; of the 300 px that do not fit,
    // 90 are cut at the top and 210 at the bottom.
    const QRectF r =
        GradientBackground::image_rect(QSizeF(400, 500), QSizeF(200, 400), GradientBackground::Kind::Plain);
    QCOMPARE(r, QRectF(0, -90, 400, 800));
    // To cover 400 by 500, a 400 by 100 image is enlarged five times to 2000 by 500. The 1600 px
    // too many are split evenly, 800 a side; the 30 to 70 split applies to height only.
    const QRectF wide =
        GradientBackground::image_rect(QSizeF(400, 500), QSizeF(400, 100), GradientBackground::Kind::Plain);
    QCOMPARE(wide, QRectF(-800, 0, 2000, 500));

    // And on screen: a picture whose rows tell their height apart.
    QTemporaryDir root;
    ContentRoot::set_path(root.path());
    QImage stripes(200, 400, QImage::Format_RGB32);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 200; ++x)
            stripes.setPixelColor(x, y, QColor(0, y * 255 / 399, 0));
    QDir().mkpath(root.filePath(u"assets/backgrounds"_s));
    // PNG keeps pixel values exactly, so the rows' green levels survive saving and only the
    // scaling needs a tolerance.
    QVERIFY(stripes.save(root.filePath(u"assets/backgrounds/stripes.png"_s)));
    GradientBackground bg;
    bg.set_image_name(u"stripes"_s);
    bg.resize(400, 500);
    const QImage shot = WidgetShot::take(&bg);
    // The top edge shows image row 45 (90 px at twice the size); the bottom edge row 294.
    QVERIFY(std::abs(shot.pixelColor(200, 0).green() - 45 * 255 / 399) <= 2);
    // The last screen row lies 90 + 499 = 589 px down the doubled image, which is image row 294,
    // with a green level of 187.
    QVERIFY(std::abs(shot.pixelColor(200, 499).green() - 294 * 255 / 399) <= 2);
}

void TestChrome::soft_image_is_centred_under_a_veil()
{
    QTemporaryDir root;
    ContentRoot::set_path(root.path());
    // With an all-black picture, any brightness in the shot comes from the veil alone.
    write_image(root.filePath(u"assets/maps/math_1.jpg"_s), QSize(100, 100), Qt::black, Qt::black);
    GradientBackground bg;
    bg.set_image_name(u"map:math"_s);
    bg.resize(300, 600);
    // A 100 by 100 image has to grow six times to reach the height of 600. It is then 600 wide,
    // 300 more than the area, and loses 150 on each side.
    QCOMPARE(
        GradientBackground::image_rect(QSizeF(300, 600), QSizeF(100, 100), GradientBackground::Kind::Soft),
        QRectF(-150, 0, 600, 600));
    const QColor veiled = WidgetShot::take(&bg).pixelColor(150, 300);
    // A veil that adds 0.42 of full brightness to black gives 0.42 * 255, rounded to 107, and up
    // to 3 levels of deviation are accepted.
    QVERIFY2(std::abs(veiled.red() - qRound(0.42 * 255)) <= 3, qPrintable(veiled.name()));
}

void TestChrome::bubbles_depend_on_seed_only()
{
    const auto a = GradientBackground::bubble_layout(7);
    const auto b = GradientBackground::bubble_layout(7);
    const auto c = GradientBackground::bubble_layout(8);
    QCOMPARE(a.size(), 10);
    bool differs = false;
    for (int i = 0; i < a.size(); ++i) {
        QCOMPARE(a[i].centre, b[i].centre);
        QCOMPARE(a[i].radius, b[i].radius);
        QVERIFY(a[i].radius >= 24 && a[i].radius <= 120);
        QVERIFY(a[i].opacity >= 0.10 && a[i].opacity <= 0.22);
        QVERIFY(a[i].centre.x() >= 0 && a[i].centre.x() <= 1);
        // One centre that differs is enough; two seeds may place some bubbles alike.
        differs = differs || a[i].centre != c[i].centre;
    }
    QVERIFY(differs);
    // The same picture for the same size, every time.
    GradientBackground one, two;
    // Two separate widgets with equal seed and size have to match pixel for pixel, so nothing
    // random may enter at construction or while painting.
    for (auto *bg : {&one, &two}) {
        bg->set_bubble_seed(31);
        bg->resize(200, 300);
    }
    QCOMPARE(WidgetShot::take(&one), WidgetShot::take(&two));
}

void TestChrome::header_arrow_follows_direction_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("icon");
    QTest::newRow("english") << Qt::LeftToRight << u"arrowLeft"_s;
    QTest::newRow("arabic") << Qt::RightToLeft << u"arrowRight"_s;
}

void TestChrome::header_arrow_follows_direction()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, icon);
    TestServices s;
    // Set for the whole application before the header is built, so that the header is created in
    // the direction under test.
    qApp->setLayoutDirection(direction);
    QWidget window;
    window.resize(720, 200);
    auto *header = new ScreenHeader(&window);
    header->set_player(s->player);
    header->set_title_key(u"SETTINGS_TITLE"_s);
    header->setGeometry(0, 0, 720, 120);
    window.show();
    // Child positions are read below, and the layout has placed the children only once the window
    // is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPushButton *back = header->findChild<QPushButton *>(u"Back"_s);
    QVERIFY(back);
    // The button keeps the path of its icon in a property, so the arrow can be told apart without
    // comparing pixels.
    QCOMPARE(back->property("icon_path").toString(), ScreenKit::icon_path(icon));
    // The header is 720 px wide, so 360 separates its two halves: the button stands on the left in
    // English and on the right in Arabic.
    const bool at_right = back->geometry().center().x() > 360;
    QCOMPARE(at_right, direction == Qt::RightToLeft);
    QVERIFY(header->findChild<PointsBadge *>());
}

void TestChrome::bare_header_is_the_title_alone()
{
    TestServices s;
    QWidget window;
    window.resize(720, 200);
    auto *header = new ScreenHeader(&window);
    header->set_show_back(false);
    header->set_show_points(false);
    header->set_title_key(u"SETTINGS_TITLE"_s);
    header->setGeometry(0, 0, 720, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!header->findChild<QPushButton *>());
    QVERIFY(!header->findChild<PointsBadge *>());
    // With neither button nor badge beside it, the title takes the full width, and its centred
    // text is then centred on the screen too.
    QCOMPARE(header->title_label()->geometry().width(), 720);
    QCOMPARE(header->title_label()->text(), u"Settings"_s);
    QVERIFY(header->title_label()->alignment() & Qt::AlignHCenter);
}

void TestChrome::header_back_button_asks_for_back()
{
    TestServices s;
    ScreenHeader header;
    // The spy has to be connected before the click, because it records only signals sent after
    // that.
    QSignalSpy asked(&header, &ScreenHeader::back_requested);
    header.show();
    QTest::mouseClick(header.back_button(), Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
}

void TestChrome::points_badge_follows_the_player()
{
    TestServices s;
    Player &player = s->player;
    player.set_points(245);
    // Declared after the services, the badge is destroyed before the player whose points it
    // follows.
    PointsBadge badge(player);
    badge.show();
    QCOMPARE(badge.label()->text(), u"245"_s);
    // The label changes within set_points itself: no events are processed between this call and
    // the check.
    player.set_points(230); // spent in the shop, without leaving the screen
    QCOMPARE(badge.label()->text(), u"230"_s);
    s->locale.apply(u"ar"_s, false);
    player.set_points(1234);
    QCOMPARE(badge.label()->text(), u"1234"_s); // ASCII digits, no grouping, in every language
}

void TestChrome::button_icon_comes_from_the_icon_folder()
{
    QPushButton *with_icon = ScreenKit::button(u"Quit"_s, u"COMMON_EXIT"_s, u"GhostButton"_s, u"cross"_s);
    QCOMPARE(with_icon->objectName(), u"Quit"_s);
    QCOMPARE(with_icon->property("icon_path").toString(), ContentRoot::file(u"assets/icons/cross.png"_s));
    // The icon is empty exactly when the file is absent, so the test holds with or without the
    // icon folder, while the path property is set in both cases.
    QCOMPARE(with_icon->icon().isNull(), !QFile::exists(ContentRoot::file(u"assets/icons/cross.png"_s)));
    QPushButton *plain = ScreenKit::button(u"Next"_s, u"RESULT_NEXT"_s);
    QVERIFY(plain->icon().isNull());
    // A button made without an icon name does not carry the property at all, rather than an empty
    // path.
    QVERIFY(!plain->property("icon_path").isValid());
    // Neither button was given a parent that would delete it, so the test has to.
    delete with_icon;
    delete plain;
}

void TestChrome::label_translates_unless_final()
{
    TestServices s;
    QLabel *keyed = ScreenKit::label(u"SETTINGS_TITLE"_s);
    // The last argument marks the text as final, so a string that happens to be a translation key
    // is shown as it stands.
    QLabel *final_text = ScreenKit::label(u"SETTINGS_TITLE"_s, QString(), false);
    QCOMPARE(keyed->text(), u"Settings"_s);
    QCOMPARE(final_text->text(), u"SETTINGS_TITLE"_s);
    QVERIFY(keyed->wordWrap());
    QVERIFY(keyed->alignment() & Qt::AlignHCenter);
    // Once the holder is their parent, it deletes both labels when it goes out of scope.
    QWidget holder;
    keyed->setParent(&holder);
    final_text->setParent(&holder);
    holder.show();
    s->locale.apply(u"tr"_s, false);
    // Lets pending events run, so that the labels have handled the language change before they are
    // read.
    QCoreApplication::processEvents();
    // Requires only a different, non-empty text, so rewording the Turkish translation does not
    // break the test.
    QVERIFY(keyed->text() != u"Settings"_s);
    QVERIFY(!keyed->text().isEmpty());
    QCOMPARE(final_text->text(), u"SETTINGS_TITLE"_s);
    // A text code puts there later takes the label over; the language change leaves it alone.
    keyed->setText(u"245"_s);
    // A label still tied to its key would go back to "Settings" here.
    s->locale.apply(u"en"_s, false);
    QCoreApplication::processEvents();
    QCOMPARE(keyed->text(), u"245"_s);
}

void TestChrome::outlined_text_fills_joined_letters_whole()
{
    // Joined Arabic letters overlap; where they do, the fill must cover the outline drawn beneath it.
    TestServices s;
    const QFont font = GameFonts::bold(96);
    const QString text = u"المنطق"_s;
    const QRectF box(0, 0, 600, 180);
    const int flags = Qt::AlignCenter | Qt::TextForceRightToLeft;
    QImage plain(box.size().toSize(), QImage::Format_RGB32);
    plain.fill(Qt::white);
    {
        QPainter p(&plain);
        OutlinedLabel::draw(p, box, flags, text, font, Qt::black, Qt::white, 0);
    }
    QImage outlined(plain.size(), QImage::Format_RGB32);
    outlined.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter p(&outlined);
        OutlinedLabel::draw(p, box, flags, text, font, Qt::black, Qt::red, 10);
    }
    // The inside: what a plain drawing of the same text inks fully, by Qt's own text painter.
    QImage inked(plain.size(), QImage::Format_RGB32);
    inked.fill(Qt::white);
    {
        QPainter p(&inked);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(box, flags, text);
    }
    int inside = 0, showing_outline = 0;
    for (int y = 0; y < inked.height(); ++y) {
        for (int x = 0; x < inked.width(); ++x) {
            // Only nearly black pixels count as inside; the smoothed rim of a letter mixes with
            // the white ground and is skipped.
            if (qRed(inked.pixel(x, y)) > 20)
                continue;
            ++inside;
            const QRgb px = outlined.pixel(x, y);
            // Strong red with little green means the outline shows through. White has high green
            // and the black fill has no red, so neither is counted.
            if (qRed(px) > 200 && qGreen(px) < 80)
                ++showing_outline;
        }
    }
    // Guards against an empty pass: if nothing were inked, there would be no pixel in which an
    // outline could show.
    QVERIFY(inside > 5000);
    // Fewer than one inside pixel in a thousand may show the outline: with 20000 inside, 19 still
    // pass and 20 fail.
    QVERIFY2(showing_outline * 1000 < inside, qPrintable(u"%1 of %2"_s.arg(showing_outline).arg(inside)));
}

void TestChrome::outlined_text_larger_than_the_cache_is_drawn()
{
    // A title at a large ui scale on a 4K screen: its picture alone is over what the picture cache keeps,
    // so it cannot be kept, and it must still be drawn in full, every time.
    TestServices s;
    const QFont font = GameFonts::bold(480);
    const QString text = u"Zentorra"_s;
    // At four bytes a pixel, a picture of this whole box would take 18.72 million bytes.
    const QRectF box(0, 0, 2600, 1800);
    const int flags = Qt::AlignCenter;
    const auto inked_rows = [&] {
        QImage shot(box.size().toSize(), QImage::Format_RGB32);
        shot.fill(Qt::white);
        {
            QPainter p(&shot);
            OutlinedLabel::draw(p, box, flags, text, font, Qt::black, Qt::red, 12);
        }
        int rows = 0;
        // Looks at every fourth row, 450 in all, and counts a row once at its first inked pixel.
        // Black fill and red outline both have low green, so either counts as ink, while the white
        // ground does not.
        for (int y = 0; y < shot.height(); y += 4) {
            for (int x = 0; x < shot.width(); x += 2) {
                if (qGreen(shot.pixel(x, y)) < 60) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    };
    const int first = inked_rows();
    QVERIFY2(first > 50, qPrintable(QString::number(first)));
    // The second drawing has to ink as many rows as the first, so a picture that could not be kept
    // must not leave later drawings blank or cut off.
    QCOMPARE(inked_rows(), first);
}

QTEST_MAIN(TestChrome)
#include "test_chrome.moc"
