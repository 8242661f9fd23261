#include "ui/GameFonts.h"

#include "core/ContentRoot.h"
#include "ui/UITokens.h"

#include <QFile>
#include <QFontDatabase>

namespace {

quint16 read16(const QByteArray &data, qsizetype at)
{
    return quint16((quint8(data[at]) << 8) | quint8(data[at + 1]));
}

} // namespace

QByteArray GameFonts::repaired(QByteArray data)
{
    // Some builds of a font ask for their "typo" line metrics but store the typo descender with the
    // wrong sign; the font engine then makes every line a third of its height and clips the text.
    // Such a file falls back to its other set of line metrics, as most renderers do.
    if (data.size() < 12)
        return data;
    const int tables = read16(data, 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (entry + 16 > data.size())
            break;
        if (data.mid(entry, 4) != "OS/2")
            continue;
        const qsizetype os2 = (qsizetype(read16(data, entry + 8)) << 16) | read16(data, entry + 10);
        if (os2 + 72 > data.size())
            break;
        const quint16 selection = read16(data, os2 + 62);
        const qint16 typo_descender = qint16(read16(data, os2 + 70));
        constexpr quint16 USE_TYPO_METRICS = 1u << 7;
        if ((selection & USE_TYPO_METRICS) && typo_descender > 0)
            data[os2 + 63] = char(quint8(selection & ~USE_TYPO_METRICS));
        break;
    }
    return data;
}

namespace {

// Registers the font file once per process; an empty family means it is missing or unreadable.
QString game_family()
{
    static const QString family = [] {
        QFile file(ContentRoot::file(QStringLiteral("assets/fonts/Cairo-Variable.ttf")));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const int id = QFontDatabase::addApplicationFontFromData(GameFonts::repaired(file.readAll()));
        const QStringList found = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        return found.isEmpty() ? QString() : found.first();
    }();
    return family;
}

} // namespace

QFont GameFonts::regular(int pixel_size)
{
    return make(UITokens::WEIGHT_REGULAR, pixel_size);
}

QFont GameFonts::bold(int pixel_size)
{
    return make(UITokens::WEIGHT_BOLD, pixel_size);
}

QFont GameFonts::make(int weight, int pixel_size)
{
    QFont font;
    // The variable file goes first and the system families after it, so that glyphs the file lacks
    // come from the fallback list. Qt 6.4 has no call for a variation axis; asking a variable font
    // for a weight makes the font engine pick that point on its "wght" axis.
    font.setFamilies(families());
    font.setWeight(QFont::Weight(weight));
    font.setPixelSize(pixel_size);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

bool GameFonts::has_game_font()
{
    return !game_family().isEmpty();
}

QStringList GameFonts::families()
{
    QStringList list = UITokens::FONT_NAMES;
    const QString game = game_family();
    if (!game.isEmpty()) {
        list.removeAll(game);
        list.prepend(game);
    }
    return list;
}
