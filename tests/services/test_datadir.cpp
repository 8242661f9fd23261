#include "services/DataDir.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestDataDir : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        qunsetenv("ZENTORRA_DATA_DIR");
        DataDir::reset();
    }
    void resolves_argument_then_environment_then_platform_data();
    void resolves_argument_then_environment_then_platform_data_data();
    void file_creates_the_folder();
};

void TestDataDir::resolves_argument_then_environment_then_platform_data_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("expected");
    const QString platform = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QTest::newRow("command line wins") << u"/tmp/a"_s << u"/tmp/b"_s << u"/tmp/a"_s;
    QTest::newRow("environment") << QString() << u"/tmp/b/"_s << u"/tmp/b"_s;
    QTest::newRow("platform") << QString() << QString() << platform;
}

void TestDataDir::resolves_argument_then_environment_then_platform_data()
{
    QFETCH(QString, chosen);
    QFETCH(QString, environment);
    QFETCH(QString, expected);
    if (!environment.isEmpty())
        qputenv("ZENTORRA_DATA_DIR", environment.toUtf8());
    QCOMPARE(DataDir::resolve(chosen), expected);
}

void TestDataDir::file_creates_the_folder()
{
    QTemporaryDir dir;
    const QString root = dir.filePath(u"profile"_s);
    qputenv("ZENTORRA_DATA_DIR", root.toUtf8());
    QCOMPARE(DataDir::path(), root);
    const QString file = DataDir::file(u"settings.cfg"_s);
    QCOMPARE(file, root + u"/settings.cfg"_s);
    QVERIFY(QFileInfo(root).isDir());

    DataDir::set_path(dir.filePath(u"other"_s));
    QCOMPARE(QFileInfo(DataDir::file(u"player.cfg"_s)).absolutePath(), dir.filePath(u"other"_s));
}

QTEST_MAIN(TestDataDir)
#include "test_datadir.moc"
