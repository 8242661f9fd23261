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
    void cleanup() { qApp->setLayoutDirection(Qt::LeftToRight); }

    void card_width_follows_window_data();
    void card_width_follows_window();
    void press_on_dimmer_cancels_data();
    void press_on_dimmer_cancels();
    void card_absorbs_taps();
    void buttons_report_their_events();
    void danger_flag_picks_the_confirm_look();
    void right_to_left_puts_cancel_on_the_right();

private:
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
        s.dialog->setParent(s.window.get());
        s.dialog->setGeometry(s.window->rect());
        s.dialog->show();
        s.window->show();
        QCoreApplication::processEvents();
        return s;
    }
};

void TestDialog::card_width_follows_window_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("card");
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
        QCOMPARE(s.dialog->card()->minimumWidth(), card);
        // Centred in the window and inside it, with the card's inner margins around the texts.
        const QRect card_rect = s.dialog->card()->geometry();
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
    QTest::mouseRelease(s.dialog, button, {}, QPoint(10, 10));
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(confirmed.count(), 0);
}

void TestDialog::card_absorbs_taps()
{
    Shown s = show(720);
    QSignalSpy cancelled(s.dialog, &ModalDialog::cancelled);
    QFrame *card = s.dialog->card();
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
        QCOMPARE(Variation::of(confirm), danger ? u"DangerButton"_s : QString());
        QCOMPARE(Variation::of(s.dialog->findChild<QPushButton *>(u"Cancel"_s)), u"GhostButton"_s);
    }
}

void TestDialog::right_to_left_puts_cancel_on_the_right()
{
    for (auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        qApp->setLayoutDirection(direction);
        Shown s = show(720);
        const auto *cancel = s.dialog->findChild<QPushButton *>(u"Cancel"_s);
        const auto *confirm = s.dialog->findChild<QPushButton *>(u"Confirm"_s);
        const bool cancel_left = cancel->mapToGlobal(QPoint()).x() < confirm->mapToGlobal(QPoint()).x();
        QCOMPARE(cancel_left, direction == Qt::LeftToRight);
        QCOMPARE(cancel->width(), confirm->width()); // the row is shared equally
    }
}

QTEST_MAIN(TestDialog)
#include "test_dialog.moc"
