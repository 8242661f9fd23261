/*
 * Checks spoken names, roles, descriptions and states by asking QAccessible about widgets on
 * opened screens. Table-driven tests take a screen, an element's object name and a language from
 * their rows, set up the player and language, open the screen, find the widget and compare its
 * texts. The round tests go through RoundFixture instead, which opens a question round and
 * supplies the clock that the timer test moves by hand. The test class has no fields: each test
 * builds its own services or round, and only the theme is installed once for the whole run.
 */
#include "RoundFixture.h"
#include "TestServices.h"
#include "screens/QuestionScreen.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "shell/Router.h"
#include "ui/ThemeBuilder.h"
#include "ui/components/ModalDialog.h"
#include "ui/components/ProgressDots.h"

#include <QAccessible>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// What a screen reader says for the elements of the maps, the round and the result, read back
// through the platform's accessibility interfaces on the real screens, in the language on screen.
class TestSpokenScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once before the first test. The application object already exists then,
    // because QTEST_MAIN creates it before running the class.
    void initTestCase() { ThemeBuilder::install(*qApp); }

    // Qt Test pairs slots by name: a slot ending in _data fills the table, and the slot without
    // the suffix then runs once per row. Renaming one without the other breaks the pair.
    void elements_are_named_data();
    void elements_are_named();
    void names_follow_a_language_change();
    void question_dots_say_where_the_round_is_data();
    void question_dots_say_where_the_round_is();
    void elements_have_their_roles_and_states_data();
    void elements_have_their_roles_and_states();
    void the_leave_dialog_is_a_dialog();
    void the_timer_says_seconds_left();
};

void TestSpokenScreens::elements_are_named_data()
{
    // QFETCH looks a column up by this exact name and type, so a change here needs the same change
    // in elements_are_named().
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    // Keeps the cells in the order in which the columns were added; newRow's stream relies on that
    // order alone.
    const auto row = [](const char *title, const QString &screen, const QString &element,
                        const QString &language, const QString &name) {
        QTest::newRow(title) << screen << element << language << name;
    };
    // The 2 counts stages with stars: elements_are_named() gives stars to stages 1 and 2 of this
    // section before the screen opens.
    row("section card en", u"level_map"_s, u"Section_logic"_s, u"en"_s, u"Logic, 2 of 30 stages"_s);
    row("section card ar", u"level_map"_s, u"Section_logic"_s, u"ar"_s, u"المنطق، 2 من 30 مرحلة"_s);
    row("section card tr", u"level_map"_s, u"Section_logic"_s, u"tr"_s, u"Mantık, 2/30 bölüm"_s);
    // The four stage rows rest on the same setup: stage 1 has 3 stars, stage 2 has 1, stage 3 is
    // open with none, and stage 4 is still locked because stage 3 has not been passed.
    row("all stars en", u"stage_select"_s, u"Stage_1"_s, u"en"_s, u"Stage 1, 3 of 3 stars"_s);
    row("one star en", u"stage_select"_s, u"Stage_2"_s, u"en"_s, u"Stage 2, 1 of 3 stars"_s);
    row("open stage en", u"stage_select"_s, u"Stage_3"_s, u"en"_s, u"Stage 3, 0 of 3 stars"_s);
    row("locked stage en", u"stage_select"_s, u"Stage_4"_s, u"en"_s, u"Stage 4, locked"_s);
    row("one star ar", u"stage_select"_s, u"Stage_2"_s, u"ar"_s, u"المرحلة 2، 1 من 3 نجوم"_s);
    row("locked stage ar", u"stage_select"_s, u"Stage_4"_s, u"ar"_s, u"المرحلة 4، مقفلة"_s);
    // These stars come from the summary passed to the result screen, not from the stars stored for
    // the player.
    row("result stars en", u"result"_s, u"Stars"_s, u"en"_s, u"2 of 3 stars"_s);
    row("result stars ar", u"result"_s, u"Stars"_s, u"ar"_s, u"2 من 3 نجوم"_s);
}

void TestSpokenScreens::elements_are_named()
{
    QFETCH(QString, screen);
    QFETCH(QString, element);
    QFETCH(QString, language);
    QFETCH(QString, name);
    TestServices s;
    s->player.debug_set_stars(u"logic"_s, 1, 3);
    s->player.debug_set_stars(u"logic"_s, 2, 1);
    // Set before the screen opens, so this test covers names built in the language;
    // names_follow_a_language_change() covers a switch on an open screen.
    s->locale.set_language(language);
    QVariantMap params{{u"section"_s, u"logic"_s}};
    // The result screen takes a summary instead of a section, so the parameters are replaced, not
    // extended.
    if (screen == u"result")
        params = {{u"summary"_s, QJsonObject{{u"section_id"_s, u"logic"_s},
                                             {u"stage"_s, 3},
                                             {u"passed"_s, true},
                                             {u"stars"_s, 2},
                                             {u"correct"_s, 4}}
                                     .toVariantMap()}};
    Screen *shown = s.open(screen, params);
    QVERIFY(shown);
    QWidget *w = shown->findChild<QWidget *>(element);
    QVERIFY(w);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    // QAccessible returns null for an object it has no interface for. A failed QVERIFY leaves the
    // test here, before the pointer is used. The interface belongs to Qt and must not be deleted.
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void TestSpokenScreens::names_follow_a_language_change()
{
    TestServices s;
    Screen *shown = s.open(u"stage_select"_s, {{u"section"_s, u"logic"_s}});
    QVERIFY(shown);
    QWidget *first = shown->findChild<QWidget *>(u"Stage_1"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(first)->text(QAccessible::Name),
             u"Stage 1, 0 of 3 stars"_s);
    // The widget found before the switch is asked again afterwards, so the screen has to rename
    // the widget it has, not build a new one. The Turkish text also puts the total before the
    // stars earned, so the numbers cannot keep a fixed order.
    s->locale.set_language(u"tr"_s);
    QCoreApplication::processEvents(); // the language change is delivered as an event
    QCOMPARE(QAccessible::queryAccessibleInterface(first)->text(QAccessible::Name),
             u"Bölüm 1, 3 yıldızdan 0"_s);
}

void TestSpokenScreens::question_dots_say_where_the_round_is_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("en") << u"en"_s << u"Question 1 of 5"_s << u"Question 2 of 5"_s;
    QTest::newRow("ar") << u"ar"_s << u"السؤال 1 من 5"_s << u"السؤال 2 من 5"_s;
}

void TestSpokenScreens::question_dots_say_where_the_round_is()
{
    QFETCH(QString, language);
    QFETCH(QString, first);
    QFETCH(QString, second);
    RoundFixture::Options options;
    options.language = language;
    RoundFixture::Opened r = RoundFixture::open(RoundFixture::CHOICES, options);
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    auto *dots = r.screen->findChild<ProgressDots *>();
    QVERIFY(dots);
    QCOMPARE(QAccessible::queryAccessibleInterface(dots)->text(QAccessible::Name), first);
    RoundFixture::answer(r.screen, true);
    // The flag matches the one given to answer(). The next question has to be answerable before
    // the dots are read again, otherwise they could still tell of question 1.
    r.pause(true);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QCOMPARE(QAccessible::queryAccessibleInterface(dots)->text(QAccessible::Name), second);
}

void TestSpokenScreens::elements_have_their_roles_and_states_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("checked"); // -1: not checkable
    // A name ending in * is only its beginning.
    const auto row = [](const char *title, const QString &screen, const QString &element,
                        const QString &language, QAccessible::Role role, const QString &name,
                        const QString &description, int checked) {
        // The role travels as an int to match its column and is cast back to QAccessible::Role for
        // the comparison.
        QTest::newRow(title) << screen << element << language << int(role) << name << description << checked;
    };
    row("nickname field en", u"nickname"_s, u"Name"_s, u"en"_s, QAccessible::EditableText,
        u"What's your name?"_s, u"Your nickname"_s, -1);
    row("nickname field ar", u"nickname"_s, u"Name"_s, u"ar"_s, QAccessible::EditableText, u"ما اسمك؟"_s,
        u"اسمك المستعار"_s, -1);
    row("mascot is a button", u"main_menu"_s, u"Mascot"_s, u"en"_s, QAccessible::Button, u"Bilo, *"_s,
        QString(), -1);
    row("points badge", u"level_map"_s, u"PointsBadge"_s, u"en"_s, QAccessible::StaticText, u"0 points"_s,
        QString(), -1);
    row("points badge ar", u"level_map"_s, u"PointsBadge"_s, u"ar"_s, QAccessible::StaticText, u"0 نقطة"_s,
        QString(), -1);
    // The three language rows cover both states: with English on screen Lang_en is checked and
    // Lang_ar is not, and with Arabic Lang_ar is. A language's own name stays the same whichever
    // language is on screen.
    row("chosen language", u"settings"_s, u"Lang_en"_s, u"en"_s, QAccessible::CheckBox, u"English"_s,
        QString(), 1);
    row("other language", u"settings"_s, u"Lang_ar"_s, u"en"_s, QAccessible::CheckBox, u"العربية"_s,
        QString(), 0);
    row("chosen language ar", u"settings"_s, u"Lang_ar"_s, u"ar"_s, QAccessible::CheckBox, u"العربية"_s,
        QString(), 1);
}

void TestSpokenScreens::elements_have_their_roles_and_states()
{
    QFETCH(QString, screen);
    QFETCH(QString, element);
    QFETCH(QString, language);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, checked);
    TestServices s;
    s->locale.set_language(language);
    Screen *shown = s.open(screen);
    QVERIFY(shown);
    QCoreApplication::processEvents();
    QWidget *w = shown->findChild<QWidget *>(element);
    QVERIFY(w);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Role(role));
    // For "Bilo, *" chopped(1) leaves "Bilo, ", and the spoken name only has to start with that.
    if (name.endsWith(u'*')) // a mood that changes as the screen comes up
        QVERIFY2(iface->text(QAccessible::Name).startsWith(name.chopped(1)),
                 qPrintable(iface->text(QAccessible::Name)));
    else
        QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    // One number covers two flags: -1 expects neither, 0 expects checkable but not checked, and 1
    // expects both.
    QCOMPARE(iface->state().checkable, checked >= 0);
    QCOMPARE(bool(iface->state().checked), checked == 1);
    // What stands inside an element that says everything itself adds no words of its own.
    for (QWidget *inside : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (role == QAccessible::StaticText && !qobject_cast<QLabel *>(inside))
            QCOMPARE(QAccessible::queryAccessibleInterface(inside)->text(QAccessible::Name), QString());
}

void TestSpokenScreens::the_leave_dialog_is_a_dialog()
{
    RoundFixture::Opened r = RoundFixture::open(RoundFixture::CHOICES);
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QTest::mouseClick(r.screen->findChild<QPushButton *>(u"Quit"_s), Qt::LeftButton);
    // Read straight after the click without waiting, so the dialog must already be open when the
    // click returns.
    ModalDialog *dialog = r.services().router.modal();
    QVERIFY(dialog);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(dialog);
    QCOMPARE(iface->role(), QAccessible::Dialog);
    QCOMPARE(iface->text(QAccessible::Name), u"Leave the stage?"_s);
}

void TestSpokenScreens::the_timer_says_seconds_left()
{
    RoundFixture::Opened r = RoundFixture::open(RoundFixture::TIMED);
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    auto *bar = r.screen->findChild<QProgressBar *>(u"TimerBar"_s);
    // A bar that exists but is hidden would not be met by a player, so being visible is checked
    // too.
    QVERIFY(bar && bar->isVisible());
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(iface->text(QAccessible::Name), u"Time left"_s);
    QCOMPARE(iface->text(QAccessible::Description), u"10 seconds left"_s);
    // 10 minus 3.5 leaves 6.5 seconds, which is spoken as 7, not cut down to 6. Moving the clock
    // is followed by tick(), through which the screen takes up the new time. The interface fetched
    // earlier is reused, so its description must follow the bar.
    r.clock->advance(3.5);
    r.screen->tick();
    QCOMPARE(iface->text(QAccessible::Description), u"7 seconds left"_s);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestSpokenScreens)
#include "test_spoken_screens.moc"
