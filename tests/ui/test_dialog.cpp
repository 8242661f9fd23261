/*
 * Opens a ModalDialog inside a bare window of a chosen width, sends it mouse events and checks its
 * signals, geometry and button looks. Most tests go through show(), which places the dialog over
 * the whole window and lets the layout settle before anything is measured. The dialog reports
 * confirm and cancel but stays open, so one test can click both buttons in turn. The last test
 * needs no dialog and checks how a font is shrunk to fit a caption.
 */
#include "TestServices.h"
#include "services/LocaleManager.h"
#include "ui/GameFonts.h"
#include "ui/GameStyle.h"
#include "ui/ThemeBuilder.h"
#include "ui/Variation.h"
#include "ui/components/ModalDialog.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }
    // Runs after every test function and data row, even a failed one, so a right-to-left setting
    // cannot leak into the next test.
    void cleanup() { qApp->setLayoutDirection(Qt::LeftToRight); }

    void card_width_follows_window_data();
    void card_width_follows_window();
    void press_on_dimmer_cancels_data();
    void press_on_dimmer_cancels();
    void card_absorbs_taps();
    void buttons_report_their_events();
    void danger_flag_picks_the_confirm_look();
    void right_to_left_puts_cancel_on_the_right();
    void captions_fit_on_narrow_windows_data();
    void captions_fit_on_narrow_windows();
    void a_caption_too_wide_is_set_smaller_data();
    void a_caption_too_wide_is_set_smaller();

private:
    // The window owns the dialog as its child, so the dialog pointer is valid only while this
    // struct lives.
    struct Shown {
        std::unique_ptr<QWidget> window;
        ModalDialog *dialog;
    };
    static Shown show(int width, bool danger = true)
    {
        Shown s{std::make_unique<QWidget>(), nullptr};
        s.window->resize(width, 900);
        s.dialog =
            ModalDialog::create(u"DELETE_TITLE"_s, u"DELETE_MESSAGE"_s, u"DELETE_CONFIRM"_s, danger, width);
        // The parent is set before the rest because setParent hides the widget and the geometry is
        // relative to the parent. The window has no layout, so the dialog must be sized by hand.
        s.dialog->setParent(s.window.get());
        s.dialog->setGeometry(s.window->rect());
        s.dialog->show();
        s.window->show();
        // Layouts settle through posted events; without this the card's geometry could be read too
        // early.
        QCoreApplication::processEvents();
        return s;
    }
};

void TestDialog::card_width_follows_window_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("card");
    // The card leaves 48 of the window free, up to a width of 540: 400 - 48 = 352, and 588 - 48 =
    // 540 is where the limit is reached. A width of 0 stands for unknown and gives the full 540.
    QTest::newRow("narrow phone") << 400 << 352;
    QTest::newRow("just wide enough") << 588 << 540;
    QTest::newRow("desktop") << 1200 << 540;
    QTest::newRow("unknown width") << 0 << 540;
}

void TestDialog::card_width_follows_window()
{
    QFETCH(int, window);
    QFETCH(int, card);
    QCOMPARE(ModalDialog::card_min_width(window), card);
    if (window > 0) {
        Shown s = show(window);
        QVERIFY(s.dialog->card()->width() >= card);
        QVERIFY(s.dialog->card()->minimumWidth() >= card); // wider only where its captions need it
        // Centred in the window and inside it, with the card's inner margins around the texts.
        const QRect card_rect = s.dialog->card()->geometry();
        // Allows for whole pixels: a card of 352 in a window of 400 spans 24 to 375, whose centre
        // comes out as 199, not 200.
        QVERIFY(std::abs(card_rect.center().x() - window / 2) <= 1);
        QVERIFY(card_rect.left() >= 0 && card_rect.right() < window);
        QCOMPARE(s.dialog->card()->contentsMargins(), QMargins(24, 24, 24, 30));
    }
}

void TestDialog::press_on_dimmer_cancels_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestDialog::press_on_dimmer_cancels()
{
    QFETCH(Qt::MouseButton, button);
    Shown s = show(720);
    QSignalSpy cancelled(s.dialog, &ModalDialog::cancelled);
    QSignalSpy confirmed(s.dialog, &ModalDialog::confirmed);
    // On the press, not the release.
    QTest::mousePress(s.dialog, button, {}, QPoint(10, 10));
    QCOMPARE(cancelled.count(), 1);
    // The release must not cancel a second time.
    QTest::mouseRelease(s.dialog, button, {}, QPoint(10, 10));
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(confirmed.count(), 0);
}

void TestDialog::card_absorbs_taps()
{
    Shown s = show(720);
    QSignalSpy cancelled(s.dialog, &ModalDialog::cancelled);
    QFrame *card = s.dialog->card();
    // At y = 6 the click lands in the card's top margin of 24, so on the card itself; the next one
    // lands on the title. A mouse event that no widget accepts travels up to the parent, so if the
    // card let it through, the dialog would take it for a press on the dimmer.
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, 6));
    QTest::mouseClick(s.dialog->findChild<QWidget *>(u"Title"_s), Qt::LeftButton);
    QCOMPARE(cancelled.count(), 0);
}

void TestDialog::buttons_report_their_events()
{
    Shown s = show(720);
    QSignalSpy cancelled(s.dialog, &ModalDialog::cancelled);
    QSignalSpy confirmed(s.dialog, &ModalDialog::confirmed);
    QTest::mouseClick(s.dialog->findChild<QPushButton *>(u"Confirm"_s), Qt::LeftButton);
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(cancelled.count(), 0);
    QTest::mouseClick(s.dialog->findChild<QPushButton *>(u"Cancel"_s), Qt::LeftButton);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(s.dialog->isVisible()); // it never closes itself
}

void TestDialog::danger_flag_picks_the_confirm_look()
{
    for (bool danger : {true, false}) {
        Shown s = show(720, danger);
        auto *confirm = s.dialog->findChild<QPushButton *>(u"Confirm"_s);
        // Without danger the confirm button has no variation, hence the empty string; Cancel looks
        // the same either way.
        QCOMPARE(Variation::of(confirm), danger ? u"DangerButton"_s : QString());
        QCOMPARE(Variation::of(s.dialog->findChild<QPushButton *>(u"Cancel"_s)), u"GhostButton"_s);
    }
}

void TestDialog::right_to_left_puts_cancel_on_the_right()
{
    for (auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // Set before the dialog is made, and for the whole application; cleanup() sets it back.
        qApp->setLayoutDirection(direction);
        Shown s = show(720);
        const auto *cancel = s.dialog->findChild<QPushButton *>(u"Cancel"_s);
        const auto *confirm = s.dialog->findChild<QPushButton *>(u"Confirm"_s);
        const bool cancel_left = cancel->mapToGlobal(QPoint()).x() < confirm->mapToGlobal(QPoint()).x();
        QCOMPARE(cancel_left, direction == Qt::LeftToRight);
        QCOMPARE(cancel->width(), confirm->width()); // the row is shared equally
    }
}

void TestDialog::captions_fit_on_narrow_windows_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("window");
    for (const QString &lang : {u"en"_s, u"tr"_s, u"ar"_s}) {
        for (int window : {320, 360, 400})
            QTest::addRow("%s %d", qPrintable(lang), window) << lang << window;
    }
}

void TestDialog::captions_fit_on_narrow_windows()
{
    QFETCH(QString, lang);
    QFETCH(int, window);
    TestServices services;
    // Applied before the dialogs are made, so that they are built in this language.
    services->locale.apply(lang, false);
    for (const QString &confirm : {u"DELETE_CONFIRM"_s, u"RESTORE_DO"_s, u"HINT_BUY_CONFIRM"_s}) {
        QWidget holder;
        holder.resize(window, 900);
        ModalDialog *dialog =
            ModalDialog::create(u"RESTORE_TITLE"_s, u"RESTORE_OVERWRITE_MSG"_s, confirm, true, window);
        dialog->setParent(&holder);
        dialog->setGeometry(holder.rect());
        dialog->show();
        holder.show();
        QCoreApplication::processEvents();
        // right() is the last pixel inside the card, so 319 is the limit for a window of 320.
        QVERIFY(dialog->card()->geometry().right() < window);
        // The card grows for its captions until the window holds no more; past that the captions
        // are set smaller instead of losing letters.
        const bool widest = dialog->card()->width() == window - ModalDialog::WINDOW_EDGE;
        // While the card can still grow, a button narrower than its size hint is an error; once
        // the card fills the window less WINDOW_EDGE, narrower is allowed.
        for (auto *button : dialog->card()->findChildren<QPushButton *>()) {
            QVERIFY2(widest || button->width() >= button->sizeHint().width(),
                     qPrintable(button->text() +
                                u" %1 < %2"_s.arg(button->width()).arg(button->sizeHint().width())));
        }
    }
}

void TestDialog::a_caption_too_wide_is_set_smaller_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("room");
    QTest::newRow("fits as it is") << u"Sil"_s << 200.0;
    QTest::newRow("a little too wide") << u"Geri yükle"_s << 120.0;
    QTest::newRow("far too wide") << u"استعِد الآن كل شيء"_s << 60.0;
}

void TestDialog::a_caption_too_wide_is_set_smaller()
{
    QFETCH(QString, caption);
    QFETCH(qreal, room);
    const QFont font = GameFonts::bold(32);
    const QFont fitted = GameStyle::fitted_font(font, caption, room);
    QVERIFY(QFontMetricsF(fitted).horizontalAdvance(caption) <= room);
    // Measured rather than taken from the row name, as the width depends on the font. The
    // comparison works both ways: a caption that fits must keep its size, and one that does not
    // must get another.
    const bool fitted_already = QFontMetricsF(font).horizontalAdvance(caption) <= room;
    QCOMPARE(fitted.pixelSize() == font.pixelSize(), fitted_already);
}

QTEST_MAIN(TestDialog)
#include "test_dialog.moc"
