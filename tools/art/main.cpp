// zentorra-art: draws the game's pictures and writes them into the content root's assets/.
//
//   zentorra-art [--root DIR] all|characters|maps|backgrounds|differences|icons|appicon
//   zentorra-art sheet OUT.png
//   zentorra-art [--root DIR] check     (draws everything afresh and compares it with the files in DIR)
//
// Every picture comes from code with fixed seeds, so running it again rewrites the same bytes.

#include "AppIconArt.h"
#include "CharacterArt.h"
#include "ContactSheet.h"
#include "DifferenceArt.h"
#include "IconArt.h"
#include "MapArt.h"
#include "ui/components/CharacterView.h"

#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// One shared stream for all messages; Qt::endl flushes it, so each line appears at once.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

bool save(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    // QImage::save does not create folders, so the parent has to exist first. This lets every step
    // write into an empty root.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (image.save(path, format, quality))
        return true;
    err() << "zentorra-art: cannot write " << path << Qt::endl;
    return false;
}

bool characters(const QDir &assets)
{
    // The &= operator, unlike &&, still evaluates its right side after a failure. One unwritable
    // file is reported and the rest are still drawn; the other steps rely on the same thing.
    bool ok = true;
    for (const QString &id : CharacterArt::all_ids())
        for (const QString &mood : CharacterView::MOODS)
            ok &= save(CharacterArt::render(id, mood),
                       assets.filePath(u"characters/%1_%2.webp"_qs.arg(id, mood)), "WEBP", 85);
    return ok;
}

bool maps(const QDir &assets)
{
    bool ok = true;
    // Tiles are numbered from 1, so the file names of each set end in _1 to _5.
    for (const QString &set : MapArt::SETS)
        for (int n = 1; n <= MapArt::TILES; ++n)
            ok &=
                save(MapArt::tile(set, n), assets.filePath(u"maps/%1_%2.jpg"_qs.arg(set).arg(n)), "JPG", 80);
    return ok;
}

bool backgrounds(const QDir &assets)
{
    bool ok = true;
    for (const QString &set : MapArt::SETS)
        ok &= save(MapArt::background(set), assets.filePath(u"backgrounds/%1.jpg"_qs.arg(set)), "JPG", 80);
    return ok;
}

bool differences(const QDir &assets)
{
    bool ok = true;
    QJsonObject spots;
    for (const QString &scene : DifferenceArt::SCENES) {
        const DifferenceArt::Pair pair = DifferenceArt::render(scene);
        ok &= save(pair.a, assets.filePath(u"differences/%1_a.webp"_qs.arg(scene)), "WEBP", 85);
        ok &= save(pair.b, assets.filePath(u"differences/%1_b.webp"_qs.arg(scene)), "WEBP", 85);
        // QJsonObject keeps its keys sorted, so the bytes of spots.json do not depend on the order
        // of SCENES.
        spots.insert(scene, QJsonObject{{u"spots"_qs, pair.spots}, {u"descriptions"_qs, pair.descriptions}});
    }
    // QSaveFile writes to a temporary file and replaces the real one on commit(), so a failed
    // write leaves the old spots.json in place. It does not create the folder; the pictures saved
    // above have done that.
    QSaveFile file(assets.filePath(u"differences/spots.json"_qs));
    ok &= file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(spots).toJson()) > 0 && file.commit();
    return ok;
}

bool icons(const QDir &assets)
{
    bool ok = true;
    for (const QString &name : IconArt::NAMES)
        ok &= save(IconArt::render(name), assets.filePath(u"icons/%1.png"_qs.arg(name)), "PNG");
    return ok;
}

bool appicon(const QDir &assets)
{
    bool ok = true;
    for (int size : AppIconArt::ICON_SIZES)
        ok &=
            save(AppIconArt::app_icon(size), assets.filePath(u"appicon/zentorra_%1.png"_qs.arg(size)), "PNG");
    return ok;
}

using Step = bool (*)(const QDir &);

// The names are the commands accepted on the command line, and the list order is the order in
// which "all" draws. A step added here is also covered by check().
const QList<std::pair<QString, Step>> &steps()
{
    static const QList<std::pair<QString, Step>> list = {
        {u"characters"_qs, characters},   {u"maps"_qs, maps},   {u"backgrounds"_qs, backgrounds},
        {u"differences"_qs, differences}, {u"icons"_qs, icons}, {u"appicon"_qs, appicon}};
    return list;
}

bool same_bytes(const QString &a, const QString &b)
{
    // A file that cannot be opened counts as different, so a picture missing from the root is
    // reported as well.
    QFile fa(a), fb(b);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.readAll() == fb.readAll();
}

// Every file drawn afresh must equal the committed one, byte for byte.
int check(const QString &root)
{
    QTemporaryDir fresh;
    if (!fresh.isValid())
        return 1;
    // The steps get a folder inside the temporary one, so checking writes nothing into the root.
    // The folder is removed when fresh goes out of scope.
    const QDir assets(QDir(fresh.path()).filePath(u"assets"_qs));
    for (const auto &step : steps())
        if (!step.second(assets))
            return 1;
    int differing = 0;
    int compared = 0;
    // The walk follows the freshly drawn files, so a file that exists only in the root's assets is
    // not looked at.
    QDirIterator it(assets.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = assets.relativeFilePath(file);
        ++compared;
        if (!same_bytes(file, QDir(root).filePath(u"assets/"_qs + relative))) {
            err() << "zentorra-art: differs from the committed file: assets/" << relative << Qt::endl;
            ++differing;
        }
    }
    QTextStream(stdout) << compared - differing << " of " << compared << " files reproduced" << Qt::endl;
    // Comparing no files at all counts as failure, so that an empty run cannot pass for a match.
    return differing == 0 && compared > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt needs the application object before fonts and text can be used, so it comes ahead of all
    // drawing. It also takes Qt's own options out of arguments().
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString root = QStringLiteral(ZENTORRA_SOURCE_ROOT);
    // The option and its value are cut out wherever they stand, which leaves the command at index
    // 0: "--root DIR maps" becomes just "maps". A --root with nothing after it stays in the list,
    // and in first place it is rejected as an unknown command.
    const int at = args.indexOf(u"--root"_qs);
    if (at >= 0 && at + 1 < args.size()) {
        root = args[at + 1];
        args.remove(at, 2);
    }
    // With no command, everything is drawn.
    const QString command = args.value(0, u"all"_qs);
    if (command == u"sheet") {
        if (args.size() < 2) {
            err() << "usage: zentorra-art sheet OUT.png" << Qt::endl;
            return 2;
        }
        return save(ContactSheet::render(), args[1], "PNG") ? 0 : 1;
    }
    if (command == u"check")
        return check(root);
    const QDir assets(QDir(root).filePath(u"assets"_qs));
    // known separates a mistyped command, which exits with 2, from a step that ran but failed,
    // which exits with 1. Under "all" a failed step does not stop the later ones.
    bool known = false;
    bool ok = true;
    for (const auto &[name, step] : steps())
        if (command == u"all" || command == name) {
            known = true;
            ok &= step(assets);
        }
    if (!known) {
        err() << "zentorra-art: unknown command " << command << Qt::endl;
        return 2;
    }
    return ok ? 0 : 1;
}
