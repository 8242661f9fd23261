#include "ui/PictureFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The game's pictures are read by the format their names give, so that the first picture of a start
// does not load every image plugin installed on the machine.
namespace {

const QString ROOT = QStringLiteral(ZENTORRA_SOURCE_ROOT);

// The image plugins this process has loaded, by file name, as the dynamic loader maps them.
QStringList loaded_image_plugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at < 0)
            continue;
        const QString name = QString::fromUtf8(line.mid(at + 14));
        if (!found.contains(name))
            found << name;
    }
    return found;
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestPictureFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // First, before any other case has read a picture in this process.
    void reading_loads_only_the_plugin_of_the_format();
    void reads_the_formats_the_game_ships_data();
    void reads_the_formats_the_game_ships();
    void bad_files_read_as_null_data();
    void bad_files_read_as_null();
    void an_icon_is_null_only_without_a_picture();
    void a_kept_picture_is_decoded_once_per_real_file();
    void a_kept_picture_is_read_again_once_changed();
};

void TestPictureFile::reading_loads_only_the_plugin_of_the_format()
{
    QVERIFY2(loaded_image_plugins().isEmpty(), qPrintable(loaded_image_plugins().join(u' ')));
    QVERIFY(!PictureFile::read(ROOT + u"/assets/icons/gear.png"_qs).isNull());
    // PNG is built into Qt: no plugin at all.
    QVERIFY2(loaded_image_plugins().isEmpty(), qPrintable(loaded_image_plugins().join(u' ')));
    QVERIFY(!PictureFile::read(ROOT + u"/assets/characters/bilo_idle.webp"_qs).isNull());
    const QStringList loaded = loaded_image_plugins();
    QCOMPARE(loaded.size(), 1);
    QVERIFY2(loaded.first().startsWith(u"libqwebp"_qs), qPrintable(loaded.first()));
}

void TestPictureFile::reads_the_formats_the_game_ships_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("png icon") << u"assets/icons/next.png"_qs;
    QTest::newRow("webp character") << u"assets/characters/bilo_welcome.webp"_qs;
    QTest::newRow("jpeg map") << u"assets/maps/logic_1.jpg"_qs;
}

void TestPictureFile::reads_the_formats_the_game_ships()
{
    QFETCH(QString, path);
    const QString file = ROOT + u'/' + path;
    const QImage picture = PictureFile::read(file);
    QVERIFY(!picture.isNull());
    QVERIFY(PictureFile::readable(file));
    // The header alone tells the same size the decoded picture has.
    QCOMPARE(PictureFile::size(file), picture.size());
}

void TestPictureFile::bad_files_read_as_null_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QFile real(ROOT + u"/assets/icons/gear.png"_qs);
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray png = real.readAll();
    QTest::newRow("missing") << u"none.png"_qs << QByteArray();
    QTest::newRow("empty") << u"empty.png"_qs << QByteArray("");
    QTest::newRow("not a picture") << u"text.webp"_qs << QByteArray("just some text, no picture");
    QTest::newRow("cut short") << u"short.png"_qs << png.left(png.size() / 3);
    QTest::newRow("no suffix") << u"gear"_qs << png;
}

void TestPictureFile::bad_files_read_as_null()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (!bytes.isNull())
        write(path, bytes);
    QVERIFY(PictureFile::read(path).isNull());
    QVERIFY(PictureFile::icon(path).isNull());
}

void TestPictureFile::an_icon_is_null_only_without_a_picture()
{
    const QIcon icon = PictureFile::icon(ROOT + u"/assets/icons/gear.png"_qs);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(68, 68)});
    QVERIFY(PictureFile::icon(ROOT + u"/assets/icons/no-such-icon.png"_qs).isNull());
}

void TestPictureFile::a_kept_picture_is_decoded_once_per_real_file()
{
    QTemporaryDir dir;
    const QString real = ROOT + u"/assets/maps/general_1.jpg"_qs;
    const QString linked = dir.filePath(u"linked.jpg"_qs);
    QVERIFY(QFile::link(real, linked));
    const QImage first = PictureFile::read_kept(real);
    QVERIFY(!first.isNull());
    // One decoded picture shared by both names: the same pixels in memory, not a second decode.
    QCOMPARE(PictureFile::read_kept(real).constBits(), first.constBits());
    QCOMPARE(PictureFile::read_kept(linked).constBits(), first.constBits());
    QVERIFY(PictureFile::read_kept(dir.filePath(u"missing.jpg"_qs)).isNull());
}

void TestPictureFile::a_kept_picture_is_read_again_once_changed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"icon.png"_qs);
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(path));
    QCOMPARE(PictureFile::read_kept(path).pixelColor(0, 0), QColor(Qt::red));
    QImage blue(8, 8, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(path));
    // A later time of change, as an edit a second on would give.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(PictureFile::read_kept(path).pixelColor(0, 0), QColor(Qt::blue));
}

QTEST_MAIN(TestPictureFile)
#include "test_picture_file.moc"
