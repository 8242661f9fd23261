/*
 * Drives the screen that looks back on a finished round, and the question reports that can be sent
 * from it. Most tests feed the screen a prepared list of answered questions as JSON, find its
 * widgets by object name and compare their labels with the translations for the language in use.
 * One test plays a real round instead and reaches the same screen through the result. The report
 * tests go on from a button on a question to the panel, the report store and the list under
 * settings. Widget names end in a position or a question id, so the order and ids of the prepared
 * questions matter to the checks.
 */
#include "RoundFixture.h"
#include "core/Locale.h"
#include "core/QuestionBank.h"
#include "core/ReviewItem.h"
#include "screens/MyReportsScreen.h"
#include "screens/QuestionScreen.h"
#include "screens/ResultScreen.h"
#include "screens/ReviewScreen.h"
#include "services/LocaleManager.h"
#include "services/QuestionReport.h"
#include "services/Reports.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "ui/ThemeBuilder.h"
#include "ui/components/Toast.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The keys are language codes, so a test can pick the expected text with the same code it gives to
// the locale. Options that read alike in every language use the single key "all" instead.
QJsonObject in_three(const QString &ar, const QString &tr, const QString &en)
{
    return QJsonObject{{u"ar"_s, ar}, {u"tr"_s, tr}, {u"en"_s, en}};
}

// A looked-back round of three: a choice answered wrong (with an explanation), a typed answer right,
// a choice whose time ran out.
QVariantMap three_verdicts()
{
    // Each entry holds the question, the answer given and whether it was right. The first gives
    // option 0, "7", where the answer is option 1, "8". The third has a null answer, which is how
    // running out of time is told apart from a wrong choice. Positions become the widget names
    // ReviewItem_0 to ReviewItem_2, so a new entry belongs at the end.
    const QList<ReviewItem> items{
        {Question(QJsonObject{
             {u"id"_s, u"sub"_s},
             {u"text"_s, in_three(u"كم يساوي ١٤ − ٦؟"_s, u"14 − 6 kaç eder?"_s, u"What is 14 − 6?"_s)},
             {u"options"_s, QJsonArray{QJsonObject{{u"all"_s, u"7"_s}}, QJsonObject{{u"all"_s, u"8"_s}},
                                       QJsonObject{{u"all"_s, u"9"_s}}}},
             {u"answer"_s, 1},
             {u"explain"_s, in_three(QString(QChar(0x2066)) + u"14 − 6 = 8"_s + QChar(0x2069),
                                     u"14 − 6 = 8"_s, u"14 − 6 = 8"_s)}}),
         0, false},
        {Question(QJsonObject{
             {u"id"_s, u"cap"_s},
             {u"type"_s, u"input"_s},
             {u"text"_s, in_three(u"عاصمة تركيا؟"_s, u"Türkiye'nin başkenti?"_s, u"Capital of Türkiye?"_s)},
             {u"answer"_s, QJsonObject{{u"all"_s, QJsonArray{u"Ankara"_s}}}}}),
         u"Ankara"_s, true},
        {Question(QJsonObject{{u"id"_s, u"late"_s},
                              {u"text"_s, in_three(u"أي لون؟"_s, u"Hangi renk?"_s, u"Which colour?"_s)},
                              {u"options"_s, QJsonArray{in_three(u"أحمر"_s, u"Kırmızı"_s, u"Red"_s),
                                                        in_three(u"أزرق"_s, u"Mavi"_s, u"Blue"_s), u"x"_s}},
                              {u"answer"_s, 0}}),
         QJsonValue(), false},
    };
    // Screen parameters travel as a QVariantMap, so the items go through their JSON form here. The
    // settings test turns the same list back into items with from_json.
    return {{u"review"_s, ReviewItem::to_json(items).toVariantList()}};
}

QString label_text(QWidget *card, const QString &name)
{
    auto *label = card ? card->findChild<QLabel *>(name) : nullptr;
    return label ? label->text() : u"<none>"_s;
}

// Gives an empty string when no toast is up, so a comparison with a real message fails instead of
// crashing on a null pointer.
QString toast_text(Services &s)
{
    Toast *toast = s.router.current_toast();
    auto *label = toast ? toast->findChild<QLabel *>(u"ToastLabel"_s) : nullptr;
    return label ? label->text() : QString();
}

} // namespace

// Each private slot is run by Qt Test as a test of its own, and a slot ending in _data supplies
// the rows for its namesake. The tests build their own services, so reports kept by one are not
// counted by another.
class TestReviewScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    // The wrong option is "7" in all three rows because that option has one text for every
    // language. The late question's right option is translated, so its column changes with the
    // row.
    void each_verdict_reads_in_the_language_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("wrong_option");
        QTest::addColumn<QString>("late_right");
        QTest::newRow("ar") << u"ar"_s << u"7"_s << u"أحمر"_s;
        QTest::newRow("tr") << u"tr"_s << u"7"_s << u"Kırmızı"_s;
        QTest::newRow("en") << u"en"_s << u"7"_s << u"Red"_s;
    }

    void each_verdict_reads_in_the_language()
    {
        QFETCH(QString, lang);
        QFETCH(QString, wrong_option);
        QFETCH(QString, late_right);
        TestServices s;
        // The language is set before the screen opens, so the labels are checked as first built
        // and not after a switch.
        s->locale.set_language(lang);
        s.show_stage(QSize(360, 640));
        auto *review = s.open_as<ReviewScreen>(u"review"_s, three_verdicts());
        QVERIFY(review);
        QWidget *wrong = review->findChild<QWidget *>(u"ReviewItem_0"_s);
        QWidget *right = review->findChild<QWidget *>(u"ReviewItem_1"_s);
        QWidget *late = review->findChild<QWidget *>(u"ReviewItem_2"_s);
        QVERIFY(wrong && right && late);
        // No fourth card may exist: three items went in, numbered from 0.
        QVERIFY(!review->findChild<QWidget *>(u"ReviewItem_3"_s));
        // Builds the expected line from the translation with the answer filled in, so a reworded
        // translation does not break the test.
        const auto said = [&lang](const QString &key, const QString &answer) {
            return Translations::text_in(key, lang, {{u"answer"_s, answer}});
        };
        // The question text is taken from the prepared data for this language and passed through
        // Locale::text_in, so any treatment it gives the text applies to the expected value too.
        // The label may hold more than the question, hence contains instead of an exact match.
        QVERIFY2(label_text(wrong, u"Text"_s)
                     .contains(Locale::text_in(three_verdicts()
                                                   .value(u"review"_s)
                                                   .toList()
                                                   .first()
                                                   .toMap()
                                                   .value(u"question"_s)
                                                   .toMap()
                                                   .value(u"text"_s)
                                                   .toMap()
                                                   .value(lang)
                                                   .toString(),
                                               lang)),
                 qPrintable(label_text(wrong, u"Text"_s)));
        QCOMPARE(label_text(wrong, u"Given"_s), said(u"REVIEW_YOURS"_s, wrong_option));
        QCOMPARE(label_text(wrong, u"Right"_s), said(u"REVIEW_RIGHT"_s, u"8"_s));
        // The Arabic explanation is wrapped in the direction marks U+2066 and U+2069, which keep
        // the sum reading left to right. Looking for the bare sum inside the label works for all
        // three languages.
        QVERIFY(label_text(wrong, u"Explain"_s).contains(u"14 − 6 = 8"_s));
        QCOMPARE(label_text(right, u"Given"_s), said(u"REVIEW_YOURS"_s, u"Ankara"_s));
        // A right answer needs no second line, and a question without explanation shows none.
        QCOMPARE(label_text(right, u"Right"_s), u"<none>"_s);
        QCOMPARE(label_text(right, u"Explain"_s), u"<none>"_s);
        // The null answer has a sentence of its own in place of the "yours" line, but the right
        // answer is still told: option 0, "Red" in English.
        QCOMPARE(label_text(late, u"Given"_s), Translations::text_in(u"REVIEW_NO_ANSWER"_s, lang));
        QCOMPARE(label_text(late, u"Right"_s), said(u"REVIEW_RIGHT"_s, late_right));
        QCOMPARE(review->layoutDirection(), lang == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
    }

    // A photo of differences is described by its changed places, in the language on screen.
    void the_photo_tells_its_differences_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("ar") << u"ar"_s;
        QTest::newRow("en") << u"en"_s;
    }
    void the_photo_tells_its_differences()
    {
        QFETCH(QString, lang);
        TestServices s;
        s->locale.set_language(lang);
        s.show_stage(QSize(360, 640));
        // The first question in the bank with described differences is used, so the test depends
        // on the bank having one but not on which it is. Once photo is set, the rest of the loop
        // changes nothing.
        std::optional<Question> photo;
        for (const Question &question : QuestionBank::all_questions())
            if (!photo && !question.spot_descriptions().isEmpty())
                photo = question;
        QVERIFY(photo);
        const QVariantMap params{
            {u"review"_s, ReviewItem::to_json({{*photo, QJsonValue(), false}}).toVariantList()}};
        auto *review = s.open_as<ReviewScreen>(u"review"_s, params);
        QVERIFY(review);
        auto *picture = review->findChild<QLabel *>(u"Picture"_s);
        QVERIFY(picture);
        // An empty string is contained in any text, so without the check that follows, a missing
        // description would let the comparison after it pass unnoticed.
        const QString first = Locale::text_in(photo->spot_descriptions().first(), lang);
        QVERIFY(!first.isEmpty());
        QVERIFY2(picture->accessibleName().contains(first), qPrintable(picture->accessibleName()));
        // Filling the places with an empty string leaves just the opening words of the sentence.
        // This works as long as the placeholder stands at the end of the translation, since words
        // after it would become part of the expected start.
        QVERIFY(picture->accessibleName().startsWith(
            Translations::text_in(u"A11Y_REVIEW_PHOTO"_s, lang, {{u"places"_s, QString()}})));
    }

    void the_result_opens_the_round_just_played()
    {
        RoundFixture::Opened r = RoundFixture::open(RoundFixture::CHOICES);
        QVERIFY(r.screen);
        // The list is taken before play, because the round's screen gives way to the result once
        // the last question is answered.
        const QList<Question> played = r.screen->session->questions();
        // One entry for each question of the round, in order of play. The check further down
        // indexes this array by question, so the round must not be longer than the array. The
        // single miss comes first, so that card 0 is the one with a wrong answer to inspect.
        const bool answers[] = {false, true, true, true, true};
        for (bool right : answers) {
            // The next question has to accept input before it is answered, and the pause after it
            // lets the round move on. Without either, an answer could fall between two questions.
            QVERIFY(RoundFixture::wait_answerable(*r.s));
            RoundFixture::answer(r.screen, right);
            r.pause(right);
        }
        QVERIFY(r.s->settle());
        // The cast gives null if the router ended on another screen, so the check below it also
        // proves where the round led.
        auto *result = qobject_cast<ResultScreen *>(r.services().router.screen());
        QVERIFY(result);
        auto *open = result->findChild<QPushButton *>(u"Review"_s);
        QVERIFY(open);
        QTest::mouseClick(open, Qt::LeftButton);
        QVERIFY(r.s->settle());
        auto *review = qobject_cast<ReviewScreen *>(r.services().router.screen());
        QVERIFY(review);
        QCOMPARE(review->items().size(), played.size());
        for (int i = 0; i < played.size(); ++i) {
            QCOMPARE(review->items().at(i).question.id(), played.at(i).id());
            QCOMPARE(review->items().at(i).correct, answers[i]);
        }
        const Question first = played.first();
        // A wrong answer is expected to be the option after the right one, wrapping at the end:
        // with three options and answer 2, (2 + 1) % 3 gives 0. This has to agree with what
        // RoundFixture::answer picks when told to miss.
        const int chosen = (first.answer().toInt() + 1) % int(first.options().size());
        QCOMPARE(
            label_text(review->findChild<QWidget *>(u"ReviewItem_0"_s), u"Given"_s),
            Translations::text(u"REVIEW_YOURS"_s, {{u"answer"_s, Locale::text(first.options().at(chosen))}}));
        QVERIFY(review->findChild<QWidget *>(u"ReviewItem_0"_s)->findChild<QLabel *>(u"Right"_s));
        // Back leads to the result again, not past it.
        r.services().router.back();
        QVERIFY(r.s->settle());
        QCOMPARE(r.services().router.current(), u"result"_s);
    }

    void a_report_takes_a_few_taps_and_is_kept()
    {
        TestServices s;
        s.show_stage(QSize(360, 640));
        auto *review = s.open_as<ReviewScreen>(u"review"_s, three_verdicts());
        QVERIFY(review);
        // Position 1 is the typed question with id "cap", the id the kept report must carry.
        auto *report = review->findChild<QPushButton *>(u"ReportQuestion_1"_s);
        QVERIFY(report);
        QTest::mouseClick(report, Qt::LeftButton);
        auto *send = review->findChild<QPushButton *>(u"SendReport"_s);
        QVERIFY(send);
        QVERIFY2(!send->isEnabled(), "a report needs a reason first");
        QTest::mouseClick(review->findChild<QPushButton *>(u"Reason_unclear"_s), Qt::LeftButton);
        QVERIFY(send->isEnabled());
        // Typed through the input method, as letters outside ASCII arrive.
        review->findChild<QLineEdit *>(u"ReportNote"_s)->insert(u"  İstanbul mu?"_s);
        QTest::mouseClick(send, Qt::LeftButton);

        const QList<QuestionReport> &kept = s->reports.store().reports();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().question_id, u"cap"_s);
        QCOMPARE(kept.first().reason, u"unclear"_s);
        // The note was typed with two leading spaces and is kept without them.
        QCOMPARE(kept.first().note, u"İstanbul mu?"_s);
        QCOMPARE(kept.first().status, QuestionReport::KEPT);
        QCOMPARE(toast_text(*s), Translations::text(u"REPORT_THANKS_KEPT"_s));
        // The panel may still exist for a moment after sending, so its absence is waited for.
        QTRY_VERIFY(!review->findChild<QPushButton *>(u"SendReport"_s));

        // A second try shows where the first stands and keeps one report.
        report = review->findChild<QPushButton *>(u"ReportQuestion_1"_s);
        QVERIFY(report);
        // The button itself now carries the standing of the report, found again by name in case
        // the card was rebuilt.
        QCOMPARE(report->text(), Translations::text(u"REPORT_STATUS_KEPT"_s));
        QTest::mouseClick(report, Qt::LeftButton);
        // Tapping a question already reported opens no panel and answers with a toast.
        QVERIFY(!review->findChild<QPushButton *>(u"SendReport"_s));
        QVERIFY(toast_text(*s).contains(Translations::text(u"REPORT_STATUS_KEPT"_s)));
        QCOMPARE(s->reports.store().reports().size(), 1);
        // A report made once stays made when the review is opened again.
        auto *again = s.open_as<ReviewScreen>(u"review"_s, three_verdicts());
        QCOMPARE(again->findChild<QPushButton *>(u"ReportQuestion_1"_s)->text(),
                 Translations::text(u"REPORT_STATUS_KEPT"_s));
        // The question next to it was never reported and still offers the report, so the standing
        // belongs to one question and not to the whole screen.
        QCOMPARE(again->findChild<QPushButton *>(u"ReportQuestion_0"_s)->text(),
                 Translations::text(u"REPORT_OPEN"_s));
    }

    void a_report_can_be_made_by_keyboard()
    {
        TestServices s;
        s.show_stage(QSize(720, 1280));
        auto *review = s.open_as<ReviewScreen>(u"review"_s, three_verdicts());
        QVERIFY(review);
        auto *report = review->findChild<QPushButton *>(u"ReportQuestion_0"_s);
        // Without Tab focus the button could be tapped but not reached from the keyboard.
        QVERIFY(report->focusPolicy() & Qt::TabFocus);
        report->setFocus(Qt::TabFocusReason);
        // Space presses the focused button, as it does for any Qt push button.
        QTest::keyClick(report, Qt::Key_Space);
        // The panel opens on its first reason; Tab walks on to the note and the send.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), u"Reason_wrong"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // The number of reasons between the first one and the note is left open. Eight tabs are
        // the limit, so a note that cannot be reached fails the comparison below instead of
        // looping for ever.
        for (int i = 0; i < 8 && QApplication::focusWidget()->objectName() != u"ReportNote"; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), u"ReportNote"_s);
        qobject_cast<QLineEdit *>(QApplication::focusWidget())->insert(u"الجواب ٨"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"SendReport"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(s->reports.store().reports().size(), 1);
        QCOMPARE(s->reports.store().reports().first().reason, u"wrong"_s);
        QCOMPARE(s->reports.store().reports().first().note, u"الجواب ٨"_s);
        // Focus comes back to where the report was made.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), u"ReportQuestion_0"_s);
    }

    void settings_lists_the_reports_and_their_standing()
    {
        TestServices s;
        s.show_stage(QSize(360, 640));
        // The items are rebuilt from the shared JSON to get at their questions. Position 0 is
        // "sub" and position 2 is "late", which name the rows looked for below.
        const QList<ReviewItem> items =
            ReviewItem::from_json(QJsonArray::fromVariantList(three_verdicts().value(u"review"_s).toList()));
        // An empty string is what report() is expected to return when it has taken the report.
        // These two are made directly on the service, with no review screen involved.
        QCOMPARE(s->reports.report(items.at(0).question, u"en"_s, u"wrong"_s, QString()), QString());
        QCOMPARE(s->reports.report(items.at(2).question, u"en"_s, u"other"_s, QString()), QString());
        QVERIFY(s.open(u"settings"_s));
        auto *open = s->router.screen()->findChild<QPushButton *>(u"MyReports"_s);
        QVERIFY(open && open->isVisible());
        QTest::mouseClick(open, Qt::LeftButton);
        QVERIFY(s.settle());
        auto *list = qobject_cast<MyReportsScreen *>(s->router.screen());
        QVERIFY(list);
        QCOMPARE(label_text(list->findChild<QWidget *>(u"Report_sub"_s), u"Status"_s),
                 Translations::text(u"REPORT_STATUS_KEPT"_s));
        // A verdict read while the list shows replaces the standing at once.
        s->reports.store().set_status(s->reports.store().find(u"late"_s)->id, QuestionReport::SENT);
        // The label is read straight after the change with no wait in between, so the list has to
        // follow the store within the same call.
        QCOMPARE(label_text(list->findChild<QWidget *>(u"Report_late"_s), u"Status"_s),
                 Translations::text(u"REPORT_STATUS_SENT"_s));
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestReviewScreen)
#include "test_review_screen.moc"
