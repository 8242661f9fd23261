/*
 * Puts ChoiceAnswers widgets into an AnswerHost window and checks layout, feedback, hints,
 * keyboard input and tolerance of odd records from the outside. A test hands a new widget and a
 * Question to host.show, finds the buttons by their object names (Option_0, Option_1 and so on),
 * sends clicks or keys, and reads the outcome from the answered signal and the buttons' look. The
 * order matters: show first, then a pick or disable(), then show_feedback. Functions ending in
 * _data fill the table of rows that the function of the same name runs through, one fresh host per
 * row.
 */
#include "AnswerHost.h"
#include "ui/FxEffect.h"
#include "ui/LayoutScale.h"
#include "ui/Variation.h"
#include "ui/answers/ChoiceAnswers.h"

#include <QAccessible>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The one item stands at x 0 and names no shape or colour. The accessible-name test expects it to
// be described as a purple circle on the left, so changing this record changes that expected text.
const QJsonObject FIGURE{
    {u"w"_s, 2}, {u"h"_s, 1}, {u"items"_s, QJsonArray{QJsonObject{{u"x"_s, 0}, {u"y"_s, 0}}}}};

// Keeps the order of the list, which matters because an option's index is both its answer value
// and the number in its button's name.
QJsonArray texts(const QStringList &options)
{
    QJsonArray list;
    for (const QString &o : options)
        list.append(o);
    return list;
}

// The answer is an index counted from 0; tests that do not care which option is right leave it at
// 0.
Question choice(const QJsonArray &options, int answer = 0)
{
    return Question(QJsonObject{
        {u"id"_s, u"c-1"_s}, {u"type"_s, u"choice"_s}, {u"options"_s, options}, {u"answer"_s, answer}});
}

const QJsonArray FOUR{u"Red"_s, u"Blue"_s, u"Green"_s, u"Yellow"_s};

// A widget with no effect, or with an effect of another type, yields a null cast and counts as
// fully opaque, so untouched options compare equal to 1.0.
double opacity(QWidget *w)
{
    auto *fx = qobject_cast<FxEffect *>(w->graphicsEffect());
    return fx ? fx->opacity() : 1.0;
}

// Whether the option takes a real press: enabled and not see-through for the pointer.
bool takes_input(QPushButton *b)
{
    return b->isEnabled() && !b->testAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace

// The choice widget through the player's own input: clicks and number keys on the named options.
class TestChoiceAnswers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and every data row, so the Turkish set up by the
    // accessible-name test does not carry over to another test.
    void init() { AnswerHost::prepare(u"en"_s); }

    void options_are_laid_out_data();
    void options_are_laid_out();
    void tall_portrait_enlarges_options_data();
    void tall_portrait_enlarges_options();
    void tall_portrait_is_decided_once_at_setup();
    void long_option_wraps_within_its_column();
    void feedback_looks_data();
    void feedback_looks();
    void right_option_is_read_at_feedback();
    void picked_widget_ignores_further_input();
    void hints_remove_options_data();
    void hints_remove_options();
    void number_keys_pick_options_data();
    void number_keys_pick_options();
    void options_have_accessible_names();
    void bad_records_show_what_they_can();
};

void TestChoiceAnswers::options_are_laid_out_data()
{
    QTest::addColumn<QJsonArray>("options");
    QTest::addColumn<int>("columns");
    // Row and column of each option, read from where it stands.
    QTest::addColumn<QList<QPoint>>("cells");
    // A cell holds the row in x and the column in y, so {0, 1} is the second column of the first
    // row.
    QTest::newRow("four short") << FOUR << 2 << QList<QPoint>{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    QTest::newRow("three short") << texts({u"One"_s, u"Two"_s, u"Three"_s}) << 2
                                 << QList<QPoint>{{0, 0}, {0, 1}, {1, 0}};
    // Fourteen characters are the longest text that still allows two columns; the next row has
    // fifteen, and that one option sends the whole question into a single column.
    QTest::newRow("fourteen is still short")
        << texts({u"abcdefghijklmn"_s, u"B"_s, u"C"_s}) << 2 << QList<QPoint>{{0, 0}, {0, 1}, {1, 0}};
    QTest::newRow("one of fifteen") << texts({u"Red"_s, u"abcdefghijklmno"_s, u"Blue"_s}) << 1
                                    << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}};
    // Twelve letters and two spaces make 14 characters but 26 bytes in UTF-8, so counting bytes
    // would wrongly give one column here.
    QTest::newRow("arabic letters count once")
        << texts({u"أحمر أحمر أحمر"_s, u"أزرق"_s, u"أخضر"_s}) << 2 << QList<QPoint>{{0, 0}, {0, 1}, {1, 0}};
    QJsonArray figures;
    for (int i = 0; i < 4; ++i)
        figures.append(QJsonObject{{u"figure"_s, FIGURE}});
    QTest::newRow("figures") << figures << 2 << QList<QPoint>{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
}

void TestChoiceAnswers::options_are_laid_out()
{
    QFETCH(QJsonArray, options);
    QFETCH(int, columns);
    QFETCH(QList<QPoint>, cells);
    AnswerHost host(QSize(720, 1000));
    auto *widget = new ChoiceAnswers(host.info());
    host.show(widget, choice(options));
    QCOMPARE(widget->columns(), columns);
    // Distinct top and left edges, whose place in sorted order gives an option's row and column.
    // Four options in two columns leave two tops and two lefts, and Option_3 has the larger of
    // each, so it reads as (1, 1).
    QList<int> tops, lefts;
    for (int i = 0; i < options.size(); ++i) {
        auto *b = widget->findChild<QPushButton *>(u"Option_%1"_s.arg(i));
        QVERIFY(b);
        if (!tops.contains(b->y()))
            tops.append(b->y());
        if (!lefts.contains(b->x()))
            lefts.append(b->x());
    }
    std::sort(tops.begin(), tops.end());
    std::sort(lefts.begin(), lefts.end());
    // A second pass is needed because a row or column number is known only once all edges are
    // collected and sorted. For the width check, a 700 px wide widget with two columns and a 14 px
    // gap expects (700 - 14) / 2 = 343 px per option.
    for (int i = 0; i < options.size(); ++i) {
        auto *b = widget->findChild<QPushButton *>(u"Option_%1"_s.arg(i));
        QCOMPARE(QPoint(tops.indexOf(b->y()), lefts.indexOf(b->x())), cells.at(i));
        // Each fills its column's width; columns are 14 canvas px apart.
        const int gap = LayoutScale::px(ChoiceAnswers::GAP);
        // The grid hands a pixel left over by the scale to one of the columns.
        QVERIFY(std::abs(b->width() - (widget->width() - (columns - 1) * gap) / columns) <= 1);
    }
}

void TestChoiceAnswers::tall_portrait_enlarges_options_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("figures");
    QTest::addColumn<bool>("long_option");
    // Heights and font sizes are canvas px, which the test passes through LayoutScale::px before
    // comparing. That is why the 360 by 640 rows list the same 205 and 250 as full-size windows.
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("font"); // 0: a figure option has no text
    QTest::newRow("tall, short texts") << QSize(720, 1280) << false << false << 205 << 40;
    // The measured option is the short "Red", so this row shows that one long neighbour is enough
    // to bring its height from 205 down to 138 and its font from 40 to 30.
    QTest::newRow("tall, one long text") << QSize(720, 1280) << false << true << 138 << 30;
    QTest::newRow("tall, figures") << QSize(720, 1150) << true << false << 250 << 0;
    QTest::newRow("tall, figures beside a long text") << QSize(720, 1280) << true << true << 138 << 0;
    // Every portrait window below the canvas shows the canvas at its scale: tall, at half size here.
    QTest::newRow("phone, short texts") << QSize(360, 640) << false << false << 205 << 40;
    QTest::newRow("phone, figures") << QSize(360, 640) << true << false << 250 << 0;
    // Being wider than high does not rule out the enlarged sizes: 1280 by 1200 still gets 205,
    // while the flatter 640 by 360 window below gets 112 for short texts.
    QTest::newRow("tall landscape") << QSize(1280, 1200) << false << false << 205 << 40;
    QTest::newRow("a laptop's first window is a tall landscape")
        << QSize(720, 680) << true << false << 250 << 0;
    QTest::newRow("landscape, figures") << QSize(1280, 720) << true << false << 150 << 0;
    QTest::newRow("small landscape") << QSize(640, 360) << false << false << 112 << 30;
}

void TestChoiceAnswers::tall_portrait_enlarges_options()
{
    QFETCH(QSize, window);
    QFETCH(bool, figures);
    QFETCH(bool, long_option);
    QFETCH(int, height);
    QFETCH(int, font);
    // Only the first option is measured. The long text goes second, so it can affect the first one
    // only through the size chosen for the whole question.
    QJsonArray options;
    options.append(figures ? QJsonValue(QJsonObject{{u"figure"_s, FIGURE}}) : QJsonValue(u"Red"_s));
    options.append(long_option ? u"A much longer option"_s : u"Blue"_s);
    options.append(figures ? QJsonValue(QJsonObject{{u"figure"_s, FIGURE}}) : QJsonValue(u"Green"_s));
    AnswerHost host(window);
    auto *widget = new ChoiceAnswers(host.info());
    host.show(widget, choice(options));
    auto *first = widget->findChild<QPushButton *>(u"Option_0"_s);
    // A drawn option asks for its height and gives way to its least where the screen is short; a
    // text option's height is its least.
    QCOMPARE(first->minimumHeight(), LayoutScale::px(figures ? ChoiceAnswers::FIGURE_LEAST : height));
    QCOMPARE(first->sizeHint().height() >= LayoutScale::px(height), true);
    QVERIFY(first->height() >= LayoutScale::px(height));
    if (font)
        QCOMPARE(first->font().pixelSize(), LayoutScale::px(font));
}

void TestChoiceAnswers::tall_portrait_is_decided_once_at_setup()
{
    AnswerHost host(QSize(720, 1280));
    auto *widget = new ChoiceAnswers(host.info());
    host.show(widget, choice(FOUR));
    // Turning the window to landscape after the setup must leave the minimum height alone. The 205
    // is compared without LayoutScale::px, so the check also relies on a 720 by 1280 window
    // showing the canvas at full size.
    host.resize(QSize(1280, 720));
    QCOMPARE(widget->findChild<QPushButton *>(u"Option_0"_s)->minimumHeight(), 205);
}

void TestChoiceAnswers::long_option_wraps_within_its_column()
{
    AnswerHost host(QSize(420, 900));
    auto *widget = new ChoiceAnswers(host.info());
    const QString sentence = u"The longest river of the world, flowing north through eleven countries of "
                             u"Africa from the lakes of its south to the sea in the north, past deserts, "
                             u"marshes and the great cities built on its banks"_s;
    host.show(widget, choice(texts({sentence, u"Amazon"_s, u"Nile"_s})));
    auto *option = widget->findChild<QPushButton *>(u"Option_0"_s);
    QCOMPARE(option->text(), sentence); // whole, not cut off
    // The sentence is far over fourteen characters, so there is one column and the option spans
    // the whole widget.
    QCOMPARE(option->width(), widget->width());
    // The window is 420 px wide; a sentence that refused to wrap would push the widget past this
    // limit.
    QVERIFY(widget->width() <= 380);
    // Wrapped over several lines, the option asks for more height than a one-line one, and gets it.
    auto *one_line = widget->findChild<QPushButton *>(u"Option_1"_s);
    QVERIFY(option->heightForWidth(option->width()) > one_line->heightForWidth(one_line->width()));
    QVERIFY(option->height() >= option->heightForWidth(option->width()));
}

void TestChoiceAnswers::feedback_looks_data()
{
    QTest::addColumn<int>("picked"); // -1: the time ran out
    QTest::addColumn<QStringList>("looks");
    QTest::addColumn<QList<double>>("opacities");
    // The look of an option that feedback does not mark; such options also fade to 0.45, while
    // marked ones stay at 1.
    const QString plain = u"AnswerButton"_s;
    QTest::newRow("right picked") << 2 << QStringList{plain, plain, u"SuccessButton"_s, plain}
                                  << QList<double>{0.45, 0.45, 1, 0.45};
    QTest::newRow("wrong picked") << 0 << QStringList{u"DangerButton"_s, plain, u"SuccessButton"_s, plain}
                                  << QList<double>{1, 0.45, 1, 0.45};
    // Nothing was picked, yet the right option is still marked, so the expected looks equal those
    // of the "right picked" row.
    QTest::newRow("time out") << -1 << QStringList{plain, plain, u"SuccessButton"_s, plain}
                              << QList<double>{0.45, 0.45, 1, 0.45};
}

void TestChoiceAnswers::feedback_looks()
{
    QFETCH(int, picked);
    QFETCH(QStringList, looks);
    QFETCH(QList<double>, opacities);
    AnswerHost host;
    auto *widget = new ChoiceAnswers(host.info());
    host.show(widget, choice(FOUR, 2));
    QSignalSpy answered(widget, &AnswerWidget::answered);
    // Stays a null value when no option is picked, and show_feedback then receives it as the
    // response.
    QJsonValue response;
    if (picked >= 0) {
        QTest::mouseClick(widget->findChild<QPushButton *>(u"Option_%1"_s.arg(picked)), Qt::LeftButton);
        QCOMPARE(answered.count(), 1);
        response = answered.first().first().toJsonValue();
        QCOMPARE(response, QJsonValue(picked));
    } else {
        // Stands for the time running out: input is closed without an answer, and feedback follows
        // just as after a pick.
        widget->disable();
    }
    // The question was built with answer 2, so the verdict is right only in the row that picks
    // option 2.
    widget->show_feedback(picked == 2, response);
    for (int i = 0; i < 4; ++i) {
        auto *b = widget->findChild<QPushButton *>(u"Option_%1"_s.arg(i));
        QCOMPARE(Variation::of(b), looks.at(i));
        QCOMPARE(opacity(b), opacities.at(i));
        QVERIFY(!takes_input(b));
        // The marked options keep their colours: enabled for the style, yet inert.
        QCOMPARE(b->isEnabled(), looks.at(i) != u"AnswerButton"_s);
    }
}

void TestChoiceAnswers::right_option_is_read_at_feedback()
{
    AnswerHost host;
    auto *widget = new ChoiceAnswers(host.info());
    const Question question = choice(FOUR, 1);
    host.show(widget, question);
    QTest::mouseClick(widget->findChild<QPushButton *>(u"Option_3"_s), Qt::LeftButton);
    // The new answer is set through a temporary copy, so it reaches the widget's question only
    // because copies of a Question share their record. Giving each copy its own data would break
    // this test.
    Question(question).set_answer(3); // the online judge's verdict replaced the record's answer
    widget->show_feedback(true, 3);
    QCOMPARE(Variation::of(widget->findChild<QPushButton *>(u"Option_3"_s)), u"SuccessButton"_s);
    // Option 1 was the right one when the widget was shown; its plain look proves that the answer
    // was not remembered from then.
    QCOMPARE(Variation::of(widget->findChild<QPushButton *>(u"Option_1"_s)), u"AnswerButton"_s);
}

void TestChoiceAnswers::picked_widget_ignores_further_input()
{
    AnswerHost host;
    auto *widget = new ChoiceAnswers(host.info());
    host.show(widget, choice(FOUR, 0));
    QSignalSpy answered(widget, &AnswerWidget::answered);
    QTest::mouseClick(widget->findChild<QPushButton *>(u"Option_1"_s), Qt::LeftButton);
    QCOMPARE(answered.count(), 1);
    // Picking disables all four options, the picked one included, until feedback enables the
    // marked ones again.
    for (int i = 0; i < 4; ++i)
        QVERIFY(!widget->findChild<QPushButton *>(u"Option_%1"_s.arg(i))->isEnabled());
    QTest::mouseClick(widget->findChild<QPushButton *>(u"Option_2"_s), Qt::LeftButton);
    // Key 3 stands for option 2, the same one just clicked, so both ways of answering are tried on
    // a closed question.
    QTest::keyClick(widget, Qt::Key_3);
    QVERIFY(!widget->can_hint());
    // Option 2 exists and could be removed before a pick, so the refusal comes from the question
    // being answered, not from the data.
    QVERIFY(!widget->apply_hint_data({{u"remove"_s, QJsonArray{2}}}));
    widget->show_feedback(false, 1);
    // The marked options are enabled again for their looks, but still take nothing.
    QTest::mouseClick(widget->findChild<QPushButton *>(u"Option_0"_s), Qt::LeftButton);
    QTest::keyClick(widget, Qt::Key_1);
    // Still the single signal of the first click: two clicks and two keys since then, before and
    // after feedback, added none.
    QCOMPARE(answered.count(), 1);
}

void TestChoiceAnswers::hints_remove_options_data()
{
    QTest::addColumn<QJsonObject>("data");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QList<int>>("removed");
    QTest::newRow("two wrong options")
        << QJsonObject{{u"remove"_s, QJsonArray{1, 3}}} << true << QList<int>{1, 3};
    QTest::newRow("empty list") << QJsonObject{{u"remove"_s, QJsonArray{}}} << false << QList<int>{};
    QTest::newRow("no remove key") << QJsonObject{{u"reveal"_s, 1}} << false << QList<int>{};
    QTest::newRow("remove not a list") << QJsonObject{{u"remove"_s, 1}} << false << QList<int>{};
    // Four options have the indices 0 to 3, so all three entries are skipped, and a hint that
    // removes nothing counts as not applied.
    QTest::newRow("out of range only")
        << QJsonObject{{u"remove"_s, QJsonArray{4, -1, 99}}} << false << QList<int>{};
    // Bad entries are skipped one by one: 7 is out of range, 2.9 is cut to 2, and the text does
    // not turn into 0, which would have removed option 0.
    QTest::newRow("out of range among good")
        << QJsonObject{{u"remove"_s, QJsonArray{7, 2.9, u"x"_s}}} << true << QList<int>{2};
}

void TestChoiceAnswers::hints_remove_options()
{
    QFETCH(QJsonObject, data);
    QFETCH(bool, applied);
    QFETCH(QList<int>, removed);
    AnswerHost host;
    auto *widget = new ChoiceAnswers(host.info());
    host.show(widget, choice(FOUR, 0));
    QVERIFY(widget->can_hint());
    QCOMPARE(widget->hint_state(), HintState());
    QCOMPARE(widget->apply_hint_data(data), applied);
    // An applied hint uses up the widget's one chance; a refused one leaves it open, so unusable
    // data costs the player nothing.
    QCOMPARE(widget->can_hint(), !applied);
    QSignalSpy answered(widget, &AnswerWidget::answered);
    for (int i = 0; i < 4; ++i) {
        auto *b = widget->findChild<QPushButton *>(u"Option_%1"_s.arg(i));
        QCOMPARE(takes_input(b), !removed.contains(i));
        QCOMPARE(opacity(b), removed.contains(i) ? 0.3 : 1.0);
    }
    for (int i : removed) {
        // Both ways of picking are tried on a removed option. Adding the index to Key_1 gives its
        // number key, for example Key_4 for option 3.
        QTest::mouseClick(widget->findChild<QPushButton *>(u"Option_%1"_s.arg(i)), Qt::LeftButton);
        QTest::keyClick(widget, Qt::Key(Qt::Key_1 + i));
    }
    QCOMPARE(answered.count(), 0);
    // At feedback a removed option fades like any other unmarked one.
    widget->disable();
    widget->show_feedback(false, QJsonValue());
    for (int i : removed)
        QCOMPARE(opacity(widget->findChild<QPushButton *>(u"Option_%1"_s.arg(i))), 0.45);
}

void TestChoiceAnswers::number_keys_pick_options_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("picked"); // -1: nothing
    QTest::newRow("1") << u"1"_s << 0;
    QTest::newRow("4") << u"4"_s << 3;
    // Digits count by their value in any of these scripts, so the Arabic-Indic 3 picks index 2
    // just as an ASCII 3 would.
    QTest::newRow("arabic-indic 3") << u"٣"_s << 2;
    QTest::newRow("extended arabic-indic 2") << u"۲"_s << 1;
    QTest::newRow("5 beyond four options") << u"5"_s << -1;
    // Keys count from 1, so 0 would lead to index -1 and has to be ignored.
    QTest::newRow("0") << u"0"_s << -1;
    QTest::newRow("a letter") << u"a"_s << -1;
}

void TestChoiceAnswers::number_keys_pick_options()
{
    QFETCH(QString, typed);
    QFETCH(int, picked);
    AnswerHost host;
    auto *widget = new ChoiceAnswers(host.info());
    host.show(widget, choice(FOUR, 0));
    QSignalSpy answered(widget, &AnswerWidget::answered);
    // The widget has the focus as soon as it is shown, so number keys work without a click first.
    QVERIFY(widget->hasFocus());
    // Typed while an option has the focus, the key reaches the widget all the same.
    auto *focused = widget->findChild<QPushButton *>(u"Option_0"_s);
    focused->setFocus();
    AnswerHost::type(focused, typed);
    QCOMPARE(answered.count(), picked < 0 ? 0 : 1);
    if (picked >= 0)
        QCOMPARE(answered.first().first().toJsonValue(), QJsonValue(picked));
}

void TestChoiceAnswers::options_have_accessible_names()
{
    // Replaces the English prepared by init() and has to come before the host and the widget are
    // built.
    AnswerHost::prepare(u"tr"_s);
    AnswerHost host;
    auto *widget = new ChoiceAnswers(host.info());
    host.show(widget, choice(QJsonArray{QJsonObject{{u"tr"_s, u"Kırmızı"_s}, {u"en"_s, u"Red"_s}},
                                        QJsonObject{{u"figure"_s, FIGURE}}}));
    // Read as a screen reader reads them.
    const auto name = [&](int i) {
        // A missing interface becomes an empty name, which fails the comparison below instead of
        // dereferencing a null pointer.
        QAccessibleInterface *a =
            QAccessible::queryAccessibleInterface(widget->findChild<QPushButton *>(u"Option_%1"_s.arg(i)));
        return a ? a->text(QAccessible::Name) : QString();
    };
    QCOMPARE(name(0), u"Kırmızı"_s);
    // A figure has no text of its own, so its name is made of the option's number, counted from 1,
    // and a description of the drawing: index 1 reads as "Seçenek 2".
    QCOMPARE(name(1), u"Seçenek 2: Tek şekilli resim: solda mor daire"_s);
}

void TestChoiceAnswers::bad_records_show_what_they_can()
{
    AnswerHost host;
    auto *widget = new ChoiceAnswers(host.info());
    // A number, a figure record that is no figure, a list: each still gets a pickable button.
    const Question question(
        QJsonObject{{u"type"_s, u"choice"_s},
                    {u"options"_s, QJsonArray{12, QJsonObject{{u"figure"_s, u"square"_s}}, QJsonArray{1, 2}}},
                    {u"answer"_s, u"first"_s}});
    host.show(widget, question);
    QCOMPARE(widget->findChild<QPushButton *>(u"Option_0"_s)->text(), u"12"_s);
    QSignalSpy answered(widget, &AnswerWidget::answered);
    QTest::mouseClick(widget->findChild<QPushButton *>(u"Option_1"_s), Qt::LeftButton);
    QCOMPARE(answered.count(), 1);
    // An answer that names no option marks none.
    widget->show_feedback(false, 1);
    // The picked option is marked wrong as usual even though the record's answer is a text and
    // matches no index.
    QCOMPARE(Variation::of(widget->findChild<QPushButton *>(u"Option_1"_s)), u"DangerButton"_s);
    QCOMPARE(widget->findChildren<QPushButton *>(u"Option_0"_s).size(), 1);
    // Reading the text "first" as 0 would mark this option as right and keep it at full opacity;
    // the fade shows that it was not.
    QCOMPARE(opacity(widget->findChild<QPushButton *>(u"Option_0"_s)), 0.45);

    // Options that are not a list: no option at all; only the time limit ends the question.
    auto *empty = new ChoiceAnswers(host.info());
    host.show(empty, Question(QJsonObject{{u"options"_s, u"Red, Blue"_s}}));
    QVERIFY(empty->findChildren<QPushButton *>().isEmpty());
    // With no buttons to mark, both calls simply have to return; nothing is compared after them.
    empty->disable();
    empty->show_feedback(false, QJsonValue());
}

QTEST_MAIN(TestChoiceAnswers)
#include "test_choice_answers.moc"
