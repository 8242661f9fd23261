#include "WidgetShot.h"
#include "ui/GameFonts.h"
#include "ui/ThemeBuilder.h"
#include "ui/UITokens.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// A game on a system without its font package. The font is looked for once per process, so this
// runs in a process of its own whose data folders never had the file.
class TestFallbackFont : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void first_installed_family_serves_both_weights_data();
    void first_installed_family_serves_both_weights();

private:
    QTemporaryDir _empty;
};

void TestFallbackFont::initTestCase()
{
    QVERIFY(_empty.isValid());
    qputenv("XDG_DATA_DIRS", _empty.path().toUtf8());
    qputenv("XDG_DATA_HOME", _empty.path().toUtf8());
    ThemeBuilder::install(*qApp);
    QVERIFY(!GameFonts::has_game_font());
}

void TestFallbackFont::first_installed_family_serves_both_weights_data()
{
    QTest::addColumn<int>("weight");
    QTest::newRow("regular") << 500;
    QTest::newRow("bold") << 800;
}

void TestFallbackFont::first_installed_family_serves_both_weights()
{
    QFETCH(int, weight);
    const QStringList installed = QFontDatabase::families();
    QString first;
    for (const QString &family : UITokens::FONT_NAMES) {
        if (installed.contains(family)) {
            first = family;
            break;
        }
    }
    if (first.isEmpty())
        QSKIP("none of the theme's families is installed on this machine");

    const QFont font = GameFonts::make(weight, 28);
    QCOMPARE(font.weight(), weight);
    QCOMPARE(QFontInfo(font).family(), first);

    // And text does show: a label in that font leaves ink on its ground.
    QLabel label(u"Zentorra 123"_s);
    label.setFont(font);
    label.resize(label.sizeHint());
    const QImage shot = WidgetShot::take(&label, Qt::white);
    bool inked = false;
    for (int y = 0; y < shot.height() && !inked; ++y)
        for (int x = 0; x < shot.width() && !inked; ++x)
            inked = WidgetShot::near(shot.pixelColor(x, y), UITokens::INK, 40);
    QVERIFY(inked);
}

QTEST_MAIN(TestFallbackFont)
#include "test_fallback_font.moc"
