#include "TestServices.h"
#include "services/Game.h"
#include "ui/AutoText.h"
#include "ui/ThemeBuilder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// Offline the account screen only says that recovery needs the online service; the online paths are
// proven against the real service in the end-to-end tests.
class TestAccountScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void offline_shows_the_one_card();
};

void TestAccountScreen::offline_shows_the_one_card()
{
    TestServices s;
    Screen *screen = s.open(u"account"_s);
    QVERIFY(screen);
    QVERIFY(!s->game.remote());
    QStringList keys;
    for (QLabel *label : screen->findChildren<QLabel *>()) {
        if (label->isVisible() && !AutoText::key_of(label).isEmpty())
            keys << AutoText::key_of(label);
    }
    QVERIFY(keys.contains(u"ONLINE_ONLY"_s));
    QVERIFY(!keys.contains(u"RESTORE_TITLE"_s));
    QVERIFY(!keys.contains(u"ACCOUNT_CODE_TITLE"_s));
    QVERIFY(!screen->findChild<QPushButton *>(u"CreateCode"_s));
    QVERIFY(!screen->findChild<QPushButton *>(u"Restore"_s));
    QVERIFY(!screen->findChild<QLineEdit *>(u"RestoreInput"_s));
    // The header has no points badge here.
    QVERIFY(!screen->findChild<QWidget *>(u"Header"_s)->findChild<QFrame *>(u"PointsBadge"_s));
}

QTEST_MAIN(TestAccountScreen)
#include "test_account_screen.moc"
