/*
 * Checks what assistive technology gets from widgets that paint themselves. Names and descriptions
 * are read as they stand through spoken(), while one-off messages are caught from the Announcer's
 * signal by a spy and looked up per widget with said(). A spy must therefore exist before the
 * action that speaks, and a language switch must have been processed before anything is read. The
 * answer tests run a choice question in an AnswerHost, the others use the services from
 * TestServices.
 */
#include "AnswerHost.h"
#include "TestServices.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "shell/Router.h"
#include "ui/Announcer.h"
#include "ui/ThemeBuilder.h"
#include "ui/answers/ChoiceAnswers.h"
#include "ui/answers/OptionButton.h"
#include "ui/components/CharacterView.h"
#include "ui/components/PointsBadge.h"
#include "ui/components/ProgressDots.h"
#include "ui/components/StarIcon.h"
#include "ui/components/Toast.h"
#include "ui/components/ToggleSwitch.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QString spoken(QWidget *w, QAccessible::Text what = QAccessible::Name)
{
    // The lookup can yield null for an object without an interface. The marker text turns that
    // into a readable mismatch instead of a crash, and keeps it apart from an element whose name
    // is empty.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(what) : u"<no interface>"_s;
}

// What was said for the element since the spy started; empty when nothing was.
QString said(const QSignalSpy &spy, QObject *element)
{
    // Each entry holds the signal's arguments: the element first, the text second. The first match
    // wins, so a later message for the same element is not seen.
    for (const QList<QVariant> &entry : spy)
        if (entry.at(0).value<QObject *>() == element)
            return entry.at(1).toString();
    // A null QString equals an empty one, so callers can compare with QString() to require
    // silence.
    return QString();
}

// The questions below give 2 as the answer, counted from zero: Green.
const QJsonArray FOUR{u"Red"_s, u"Blue"_s, u"Green"_s, u"Yellow"_s};

} // namespace

// What a screen reader says for the elements the game draws itself, read back through the platform's
// accessibility interfaces, in the language on screen.
class TestSpokenNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void drawn_elements_are_named_data();
    void drawn_elements_are_named();
    void verdicts_are_announced_data();
    void verdicts_are_announced();
    void choice_feedback_carries_a_glyph_beside_the_colour();
    void toasts_are_announced();
};

// A null description equals an empty one in the comparison, so those rows require that nothing
// extra is said. For the switch, the name stays the label and only the description tells on from
// off.
void TestSpokenNames::drawn_elements_are_named_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("points en") << u"points"_s << u"en"_s << u"245 points"_s << QString();
    QTest::newRow("points ar") << u"points"_s << u"ar"_s << u"245 نقطة"_s << QString();
    QTest::newRow("dots en") << u"dots"_s << u"en"_s << u"Question 3 of 5"_s << QString();
    QTest::newRow("dots ar") << u"dots"_s << u"ar"_s << u"السؤال 3 من 5"_s << QString();
    QTest::newRow("switch on en") << u"switch_on"_s << u"en"_s << u"Sound effects"_s << u"On"_s;
    QTest::newRow("switch off en") << u"switch_off"_s << u"en"_s << u"Sound effects"_s << u"Off"_s;
    QTest::newRow("switch on ar") << u"switch_on"_s << u"ar"_s << u"المؤثرات الصوتية"_s << u"مفعّل"_s;
    QTest::newRow("switch off ar") << u"switch_off"_s << u"ar"_s << u"المؤثرات الصوتية"_s << u"متوقف"_s;
    QTest::newRow("character en") << u"character"_s << u"en"_s << u"Bilo, happy"_s << QString();
    QTest::newRow("character ar") << u"character"_s << u"ar"_s << u"بيلو، سعيد"_s << QString();
    QTest::newRow("star en") << u"star"_s << u"en"_s << u"Star earned"_s << QString();
    QTest::newRow("empty star ar") << u"empty_star"_s << u"ar"_s << u"نجمة لم تُكسب"_s << QString();
}

void TestSpokenNames::drawn_elements_are_named()
{
    QFETCH(QString, element);
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, description);
    TestServices s;
    // Set before the badge exists, so the badge has to pick up a total that is already there.
    s->player.set_points(245);
    QWidget host;
    // Made in English and then switched: the names follow the language like the texts on screen.
    QWidget *w = nullptr;
    if (element == u"points") {
        w = new PointsBadge(s->player, &host);
    } else if (element == u"dots") {
        auto *dots = new ProgressDots(&host);
        // The last argument counts from zero: 2 is spoken as question 3 of 5.
        dots->set_state(5, QList<bool>{true, false}, 2);
        w = dots;
    } else if (element.startsWith(u"switch")) {
        auto *toggle = new ToggleSwitch(&host);
        // This is a translation key. The expected names are the translated words, such as "Sound
        // effects", so speaking the raw key fails.
        toggle->setText(u"SETTINGS_SOUND"_s);
        // In the "off" rows the switch goes from on to off, so a description fixed at the first
        // state would be wrong.
        toggle->setChecked(true);
        toggle->setChecked(element == u"switch_on"); // the description follows the state too
        w = toggle;
    } else if (element == u"character") {
        auto *view = new CharacterView(&host);
        view->set_character_id(u"bilo"_s);
        view->set_mood(u"happy"_s);
        w = view;
    } else {
        // Built in the wanted state, flipped away and flipped back, so the name read at the end
        // has been through two changes. This branch serves both "star" and "empty_star".
        auto *star = new StarIcon(&host, element == u"star");
        star->set_filled(element != u"star");
        star->set_filled(element == u"star");
        w = star;
    }
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    s->locale.set_language(language);
    QCoreApplication::processEvents(); // the language change is delivered as an event
    QCOMPARE(spoken(w), name);
    QCOMPARE(spoken(w, QAccessible::Description), description);
    // The cast gives null for the other elements, which skips the check. The interface is known to
    // exist here: a missing one would have failed the name comparison, and QCOMPARE leaves the
    // function on failure.
    if (auto *toggle = qobject_cast<ToggleSwitch *>(w))
        QCOMPARE(QAccessible::queryAccessibleInterface(toggle)->state().checked, toggle->isChecked());
}

void TestSpokenNames::verdicts_are_announced_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("right en") << u"en"_s << 2 << u"Right answer"_s;
    QTest::newRow("wrong en") << u"en"_s << 0 << u"Wrong answer"_s;
    QTest::newRow("wrong ar") << u"ar"_s << 1 << u"إجابة خاطئة"_s;
}

void TestSpokenNames::verdicts_are_announced()
{
    QFETCH(QString, language);
    QFETCH(int, picked);
    QFETCH(QString, verdict);
    AnswerHost::prepare(language);
    AnswerHost host;
    auto *widget = new ChoiceAnswers(host.info());
    host.show(widget,
              Question(QJsonObject{
                  {u"id"_s, u"c-1"_s}, {u"type"_s, u"choice"_s}, {u"options"_s, FOUR}, {u"answer"_s, 2}}));
    // Both spies start after the question is shown, so only what the key press and the feedback
    // cause is counted.
    QSignalSpy answered(widget, &AnswerWidget::answered);
    QSignalSpy announced(&Announcer::instance(), &Announcer::announced);
    // Options are picked by digit keys counted from one: picked 0 presses 1, picked 2 presses 3.
    QTest::keyClick(widget, Qt::Key(Qt::Key_1 + picked));
    QCOMPARE(answered.count(), 1);
    QCOMPARE(said(announced, widget), QString()); // nothing before the verdict is shown
    // The test plays the judge: it passes the verdict in, along with the answer value the widget
    // itself emitted.
    widget->show_feedback(picked == 2, answered.first().first().toJsonValue());
    // The announcement may have words before the verdict, but the description must be the verdict
    // alone.
    QVERIFY(said(announced, widget).endsWith(verdict));
    QCOMPARE(spoken(widget, QAccessible::Description), verdict);
    AnswerHost::prepare(u"en"_s);
}

// Option 0 is picked while 2 is right, so one picture holds all three cases: the wrong pick, an
// untouched option and the right answer.
void TestSpokenNames::choice_feedback_carries_a_glyph_beside_the_colour()
{
    AnswerHost::prepare(u"en"_s);
    AnswerHost host;
    auto *widget = new ChoiceAnswers(host.info());
    host.show(widget,
              Question(QJsonObject{
                  {u"id"_s, u"c-1"_s}, {u"type"_s, u"choice"_s}, {u"options"_s, FOUR}, {u"answer"_s, 2}}));
    QTest::keyClick(widget, Qt::Key_1);
    widget->show_feedback(false, 0);
    const auto mark = [widget](int i) {
        return widget->findChild<OptionButton *>(u"Option_%1"_s.arg(i))->mark();
    };
    QCOMPARE(mark(0), OptionButton::Mark::Wrong);
    QCOMPARE(mark(1), OptionButton::Mark::None);
    QCOMPARE(mark(2), OptionButton::Mark::Right);
    // The glyph is really drawn: its white disc stands where a green or red face would be.
    auto *right = widget->findChild<OptionButton *>(u"Option_2"_s);
    const QImage shot = right->grab().toImage();
    const QPointF at = OptionButton::mark_centre(right->size(), right->layoutDirection());
    // The point lies 3 px inside the top of the disc, away from its centre. It is computed in
    // widget units and scaled, because the grabbed image is in device pixels.
    const QColor disc = shot.pixelColor((at + QPointF(0, -OptionButton::GLYPH_RADIUS + 3)).toPoint() *
                                        shot.devicePixelRatio());
    QCOMPARE(disc, QColor(Qt::white));
    // Without the mark the same point must not be white, which shows that the white came from the
    // disc and not from the button's face or text.
    right->set_mark(OptionButton::Mark::None);
    const QImage plain = right->grab().toImage();
    QVERIFY(plain.pixelColor((at + QPointF(0, -OptionButton::GLYPH_RADIUS + 3)).toPoint() *
                             plain.devicePixelRatio()) != QColor(Qt::white));
}

void TestSpokenNames::toasts_are_announced()
{
    TestServices s;
    s.open(u"settings"_s);
    // Switched and delivered before the spy starts, so the toast is made in Arabic and nothing
    // said earlier is recorded.
    s->locale.set_language(u"ar"_s);
    QCoreApplication::processEvents();
    QSignalSpy announced(&Announcer::instance(), &Announcer::announced);
    s->router.toast(u"LEGAL_COMING"_s);
    Toast *toast = s->router.current_toast();
    QVERIFY(toast);
    QCOMPARE(said(announced, toast), toast->label()->text());
    QCOMPARE(spoken(toast), toast->label()->text());
    // The comparisons above would also hold if label and speech were both empty or both the raw
    // key. These two checks rule that out.
    QVERIFY(!toast->label()->text().isEmpty());
    QVERIFY(toast->label()->text() != u"LEGAL_COMING"_s);
}

// The macro creates the QApplication that qApp refers to in initTestCase. The .moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSpokenNames)
#include "test_spoken_names.moc"
