/*
 * Compares whole spoken sentences in English, Turkish and Arabic with what the description code
 * returns. The early tests hand JSON literals straight to FigureDescription and name the language
 * as an argument. The later ones build real widgets and read what reaches a screen reader: the
 * accessible name, the accessible description and the text sent through Announcer. Those widgets
 * follow the current language, which AnswerHost::prepare sets outside the widget, so each of these
 * tests sets it before it builds anything.
 */
#include "AnswerHost.h"
#include "TestServices.h"
#include "services/Sfx.h"
#include "services/Translations.h"
#include "ui/Announcer.h"
#include "ui/FigureDescription.h"
#include "ui/answers/ChoiceAnswers.h"
#include "ui/answers/DiffPhotoView.h"
#include "ui/answers/DifferenceAnswer.h"
#include "ui/components/FigureView.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A literal that is not valid JSON gives an empty object here, not an error, so a typo in a test's
// figure shows up later as a wrong sentence.
Figure figure_of(const char *json)
{
    return Figure::from_json(QJsonDocument::fromJson(json).object());
}

// Asks the accessibility interface, as a screen reader would, and not the widget's own properties.
// Without an interface it returns a text that matches none of the expected sentences, so the
// comparison fails and shows why.
QString spoken(QWidget *w, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(what) : u"<no interface>"_s;
}

} // namespace

// A drawn figure in words, as a screen reader (and later the game's own reading aloud) says it:
// colour, shape, count and place, in the language asked for.
class TestFigureDescription : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a test with its table by the _data suffix, so the two names have to change
    // together.
    void items_are_said_by_colour_shape_and_place_data();
    void items_are_said_by_colour_shape_and_place();
    void a_figure_says_how_many_it_shows_data();
    void a_figure_says_how_many_it_shows();
    void colour_codes_are_named_after_the_nearest_colour();
    void figure_views_are_pictures_with_their_description();
    void picture_options_say_what_they_show();
    void found_differences_are_said_as_they_are_found();
    void found_photo_spots_are_said_in_the_current_language_data();
    void found_photo_spots_are_said_in_the_current_language();
};

void TestFigureDescription::items_are_said_by_colour_shape_and_place_data()
{
    // The rows are placed on a 4 x 4 grid, where an item's centre lies half a cell past its x and
    // y.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("said");
    const char *heart = R"({"x": 0, "y": 0, "s": "heart", "c": "orange"})";
    // The centre is at 1.5 + 0.5 = 2 both ways, half of 4, so the place is the plain middle with
    // no side named.
    const char *star = R"({"x": 1.5, "y": 1.5, "s": "star", "c": "red"})";
    // An arrow with no turn points right and turns clockwise: 90 is down, 180 left and 270 up.
    const char *arrow = R"({"x": 3, "y": 3, "s": "arrow", "c": "blue", "rot": 270})";
    const char *text = R"({"x": 3, "y": 0, "s": "text", "c": "black", "t": "7"})";
    // A shape the wording does not know keeps its colour and place and is called just a shape. Its
    // centre is at 2.5 of 4 down, which still counts as the middle row, so only the left side is
    // said.
    const char *odd = R"({"x": 0, "y": 2, "s": "blob", "c": "green"})";
    QTest::newRow("heart en") << heart << u"en"_s << u"an orange heart at the top left"_s;
    QTest::newRow("heart tr") << heart << u"tr"_s << u"sol üstte turuncu kalp"_s;
    QTest::newRow("heart ar") << heart << u"ar"_s << u"قلب برتقالي في أعلى اليسار"_s;
    QTest::newRow("star en") << star << u"en"_s << u"a red star in the middle"_s;
    // The Arabic word for star is feminine and the one for heart masculine, so the adjective has
    // to follow the shape's gender and cannot be one fixed word per colour.
    QTest::newRow("star ar: feminine colour") << star << u"ar"_s << u"نجمة حمراء في الوسط"_s;
    QTest::newRow("arrow en") << arrow << u"en"_s << u"a blue arrow pointing up at the bottom right"_s;
    QTest::newRow("arrow tr") << arrow << u"tr"_s << u"sağ altta yukarıyı gösteren mavi ok"_s;
    QTest::newRow("arrow ar") << arrow << u"ar"_s << u"سهم أزرق يشير إلى الأعلى في أسفل اليمين"_s;
    QTest::newRow("text en") << text << u"en"_s << u"a black “7” at the top right"_s;
    // The quotation marks belong to the language as well: curly ones in English, guillemets in
    // Arabic.
    QTest::newRow("text ar") << text << u"ar"_s << u"«7» بلون أسود في أعلى اليمين"_s;
    QTest::newRow("unknown shape en") << odd << u"en"_s << u"a green shape on the left"_s;
}

void TestFigureDescription::items_are_said_by_colour_shape_and_place()
{
    QFETCH(QString, item);
    QFETCH(QString, language);
    QFETCH(QString, said);
    const Figure grid; // 4 x 4
    const FigureItem one = FigureItem::from_json(QJsonDocument::fromJson(item.toUtf8()).object());
    // The language is passed in, so this test needs no current language.
    QCOMPARE(FigureDescription::item(grid, one, language), said);
}

void TestFigureDescription::a_figure_says_how_many_it_shows_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("said");
    // Three items with the middle one hidden: both the count and the list leave it out, hence 2.
    // With a single row there is no top or bottom to name, so the places are only left and right.
    const char *two = R"({"w": 3, "h": 1, "items": [{"x": 0, "y": 0, "s": "circle", "c": "yellow"},
                                                    {"x": 1, "y": 0, "s": "square", "c": "purple", "hide": true},
                                                    {"x": 2, "y": 0, "s": "plus", "c": "pink"}]})";
    // No w or h is given, so the default 4 x 4 grid applies and (3, 3) is its bottom right cell.
    const char *one = R"({"items": [{"x": 3, "y": 3, "s": "ring", "c": "brown"}]})";
    QTest::newRow("two en: the hidden one is not said")
        << two << u"en"_s
        << u"Picture of 2 shapes: a yellow circle on the left, a pink plus sign on the right"_s;
    QTest::newRow("two tr") << two << u"tr"_s << u"2 şekilli resim: solda sarı daire, sağda pembe artı"_s;
    QTest::newRow("two ar")
        << two << u"ar"_s
        << u"صورة، عدد الأشكال فيها 2: دائرة صفراء على اليسار، علامة زائد وردية على اليمين"_s;
    // A single shape has a sentence of its own, without a numeral.
    QTest::newRow("one en") << one << u"en"_s << u"Picture of one shape: a brown ring at the bottom right"_s;
    // An empty list gives a sentence too, so the reader does not fall silent.
    QTest::newRow("none ar") << R"({"items": []})" << u"ar"_s << u"صورة فارغة"_s;
}

void TestFigureDescription::a_figure_says_how_many_it_shows()
{
    QFETCH(QString, figure);
    QFETCH(QString, language);
    QFETCH(QString, said);
    QCOMPARE(FigureDescription::figure(figure_of(figure.toUtf8()), language), said);
}

void TestFigureDescription::colour_codes_are_named_after_the_nearest_colour()
{
    // The result is the key of the colour table, not a translated word, so no language is needed.
    // Pure red is not in the table itself; the table's red is the closest entry.
    QCOMPARE(FigureDescription::colour_name(u"#FF0000"_s), u"red"_s);
    QCOMPARE(FigureDescription::colour_name(u"#00FF00"_s), u"green"_s);
    QCOMPARE(FigureDescription::colour_name(u"teal"_s), u"teal"_s);
    // Neither a name nor a code: drawn light grey, said grey.
    QCOMPARE(FigureDescription::colour_name(u"Red"_s), u"gray"_s);
}

void TestFigureDescription::figure_views_are_pictures_with_their_description()
{
    // Has to come before the view is built and given its figure, as the first sentence is expected
    // in Arabic.
    AnswerHost::prepare(u"ar"_s);
    FigureView view;
    view.set_figure(figure_of(R"({"items": [{"x": 0, "y": 0, "s": "heart", "c": "orange"}]})"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Graphic);
    QCOMPARE(spoken(&view), u"صورة فيها شكل واحد: قلب برتقالي في أعلى اليسار"_s);
    // The figure is not set again: the view itself has to put its name into the new language.
    AnswerHost::prepare(u"en"_s);
    QCoreApplication::processEvents(); // the language change reaches the view as an event
    QCOMPARE(spoken(&view), u"Picture of one shape: an orange heart at the top left"_s);
}

void TestFigureDescription::picture_options_say_what_they_show()
{
    AnswerHost::prepare(u"en"_s);
    AnswerHost host;
    auto *widget = new ChoiceAnswers(host.info());
    // The three options differ in colour alone, so the sentence shows which one was read. On a 1 x
    // 1 grid the item at (0, 0) is in the middle.
    QJsonArray options;
    for (const char *colour : {"red", "blue", "green"})
        options.append(QJsonObject{
            {u"figure"_s,
             QJsonObject{{u"w"_s, 1},
                         {u"h"_s, 1},
                         {u"items"_s, QJsonArray{QJsonObject{{u"x"_s, 0},
                                                             {u"y"_s, 0},
                                                             {u"s"_s, u"star"_s},
                                                             {u"c"_s, QString::fromLatin1(colour)}}}}}}});
    host.show(widget,
              Question(QJsonObject{
                  {u"id"_s, u"f-1"_s}, {u"type"_s, u"choice"_s}, {u"options"_s, options}, {u"answer"_s, 1}}));
    // Object names count from 0 and the spoken number from 1, so Option_1 is said as option 2 and
    // holds the second colour, blue.
    QCOMPARE(spoken(widget->findChild<QWidget *>(u"Option_1"_s)),
             u"Option 2: Picture of one shape: a blue star in the middle"_s);
}

void TestFigureDescription::found_differences_are_said_as_they_are_found()
{
    AnswerHost::prepare(u"en"_s);
    TestServices services;
    AnswerHost host;
    auto *widget = new DifferenceAnswer(host.info(), services->sfx, 3);
    const QJsonObject figure{
        {u"w"_s, 4},
        {u"h"_s, 4},
        {u"items"_s,
         QJsonArray{QJsonObject{{u"x"_s, 0}, {u"y"_s, 0}, {u"s"_s, u"heart"_s}, {u"c"_s, u"red"_s}},
                    QJsonObject{{u"x"_s, 3}, {u"y"_s, 3}, {u"s"_s, u"star"_s}, {u"c"_s, u"blue"_s}}}}};
    // Each change names an item by its index: item 0 turns yellow and item 1 becomes a circle. The
    // announcement describes the item as changed, so the blue star is said as a blue circle.
    host.show(widget, Question(QJsonObject{
                          {u"id"_s, u"d-1"_s},
                          {u"type"_s, u"difference"_s},
                          {u"figure"_s, figure},
                          {u"changes"_s, QJsonArray{QJsonObject{{u"i"_s, 0}, {u"c"_s, u"yellow"_s}},
                                                    QJsonObject{{u"i"_s, 1}, {u"s"_s, u"circle"_s}}}},
                          {u"answer"_s, QJsonArray{0, 1}}}));
    // Attached after the widget is shown, so that anything announced while showing is not counted.
    QSignalSpy announced(&Announcer::instance(), &Announcer::announced);
    widget->tap_item(1);
    QCOMPARE(announced.count(), 1);
    // The text is the second argument of the signal.
    QCOMPARE(announced.first().at(1).toString(), u"Found: a blue circle at the bottom right"_s);
    QCOMPARE(spoken(widget, QAccessible::Description), u"Found: a blue circle at the bottom right"_s);
    widget->tap_item(0);
    // This tap finds the last of the two differences, so more announcements may follow it. The
    // test asks for at least two and reads the second.
    QVERIFY(announced.size() >= 2);
    QCOMPARE(announced.at(1).at(1).toString(), u"Found: a yellow heart at the top left"_s);
}

void TestFigureDescription::found_photo_spots_are_said_in_the_current_language_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("described");
    QTest::addColumn<QString>("place"); // what the announcement says the found place is
    QTest::newRow("en") << u"en"_s << true << u"the boat at the bottom left is missing"_s;
    QTest::newRow("ar") << u"ar"_s << true << u"القارب في أسفل اليسار اختفى"_s;
    QTest::newRow("tr") << u"tr"_s << true << u"sol alttaki tekne kayboldu"_s;
    // Content without words for its spots: the count of those found is all there is to say.
    QTest::newRow("no descriptions") << u"en"_s << false << QString();
}

void TestFigureDescription::found_photo_spots_are_said_in_the_current_language()
{
    QFETCH(QString, language);
    QFETCH(bool, described);
    QFETCH(QString, place);
    TestServices services;
    // After the services, which start in the system's language.
    AnswerHost::prepare(language);
    AnswerHost host(QSize(1400, 800));
    auto *widget = new DifferenceAnswer(host.info(), services->sfx, 3);
    // The places agree with the words below: 0.2, 0.8 is the boat at the bottom left and 0.8, 0.2
    // the sun at the top right.
    const QJsonArray spots{QJsonArray{0.2, 0.8, 0.06}, QJsonArray{0.8, 0.2, 0.06}};
    QJsonObject record{{u"id"_s, u"p-1"_s},
                       {u"type"_s, u"difference"_s},
                       {u"picture"_s, u"nowhere"_s},
                       {u"spots"_s, spots},
                       {u"answer"_s, QJsonArray{0, 1}}};
    // Descriptions are matched to spots by index, and every entry carries all three languages, so
    // a wrong choice of language or spot gives a different sentence.
    if (described)
        record.insert(u"spot_descriptions"_s,
                      QJsonArray{QJsonObject{{u"en"_s, u"the boat at the bottom left is missing"_s},
                                             {u"ar"_s, u"القارب في أسفل اليسار اختفى"_s},
                                             {u"tr"_s, u"sol alttaki tekne kayboldu"_s}},
                                 QJsonObject{{u"en"_s, u"the sun at the top right is bigger"_s},
                                             {u"ar"_s, u"الشمس في أعلى اليمين صارت أكبر"_s},
                                             {u"tr"_s, u"sağ üstteki güneş büyüdü"_s}}});
    host.show(widget, Question(record));
    auto *right = widget->findChild<DiffPhotoView *>(u"RightPicture"_s);
    QVERIFY(right);
    QSignalSpy announced(&Announcer::instance(), &Announcer::announced);
    // The view turns the spot into widget coordinates, so the click depends on the size it got
    // when shown.
    QTest::mouseClick(right, Qt::LeftButton, {},
                      right->spot_center(*DiffPhotoView::Spot::from_json(spots.at(0))).toPoint());
    QCOMPARE(widget->found(), QList<int>{0});
    QCOMPARE(announced.count(), 1);
    const QString said = announced.first().at(1).toString();
    if (described) {
        // The expected sentence comes from the same translation as the announcement, so a text
        // that lost its place would still compare equal. The check for the place itself catches
        // that.
        QCOMPARE(said, Translations::text(u"A11Y_DIFFERENCE_FOUND"_s, {{u"place"_s, place}}));
        QVERIFY(said.contains(place));
        QCOMPARE(spoken(widget, QAccessible::Description), said);
    } else {
        // One of the two spots is found, so the count says 1 of 2.
        QCOMPARE(said, Translations::text(u"DIFF_FOUND"_s, {{u"found"_s, 1}, {u"total"_s, 2}}));
    }
}

// The class is declared in a source file, so its moc output has to be included at the end, after
// the class is complete.
QTEST_MAIN(TestFigureDescription)
#include "test_figure_description.moc"
