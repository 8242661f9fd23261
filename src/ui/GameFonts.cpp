#include "ui/GameFonts.h"

#include "ui/UITokens.h"

#include <QFile>
#include <QFontDatabase>
#include <QStandardPaths>

namespace {

quint16 read16(const QByteArray &data, qsizetype at)
{
    return quint16((quint8(data[at]) << 8) | quint8(data[at + 1]));
}

quint32 read32(const QByteArray &data, qsizetype at)
{
    return (quint32(read16(data, at)) << 16) | read16(data, at + 2);
}

void append16(QByteArray &data, quint16 value)
{
    data.append(char(value >> 8)).append(char(value & 0xFF));
}

void write32(QByteArray &data, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
}

// Where the directory of the font file lists the table of that tag; -1 when it lists none or the
// file is too short to say.
qsizetype table_entry(const QByteArray &data, const char *tag)
{
    if (data.size() < 12)
        return -1;
    const int tables = read16(data, 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (entry + 16 > data.size())
            return -1;
        if (data.mid(entry, 4) == tag)
            return entry;
    }
    return -1;
}

// The name records that carry a family name: family, full name, typographic and WWS family.
bool names_family(quint16 name_id)
{
    return name_id == 1 || name_id == 4 || name_id == 16 || name_id == 21;
}

// A record's text in front of which the prefix stands, in the record's own encoding: UTF-16 for
// the Unicode and Windows platforms, single bytes for the Macintosh one.
QByteArray encoded(const QString &text, quint16 platform)
{
    if (platform == 1)
        return text.toLatin1();
    QByteArray utf16;
    for (const QChar c : text)
        append16(utf16, c.unicode());
    return utf16;
}

} // namespace

QByteArray GameFonts::repaired(QByteArray data)
{
    // Some builds of a font ask for their "typo" line metrics but store the typo descender with the
    // wrong sign; the font engine then makes every line a third of its height and clips the text.
    // Such a file falls back to its other set of line metrics, as most renderers do.
    const qsizetype entry = table_entry(data, "OS/2");
    if (entry < 0)
        return data;
    const qsizetype os2 = read32(data, entry + 8);
    if (os2 + 72 > data.size())
        return data;
    const quint16 selection = read16(data, os2 + 62);
    const qint16 typo_descender = qint16(read16(data, os2 + 70));
    constexpr quint16 USE_TYPO_METRICS = 1u << 7;
    if ((selection & USE_TYPO_METRICS) && typo_descender > 0)
        data[os2 + 63] = char(quint8(selection & ~USE_TYPO_METRICS));
    return data;
}

QByteArray GameFonts::with_family_prefix(QByteArray data, const QString &prefix)
{
    const qsizetype entry = table_entry(data, "name");
    if (entry < 0)
        return data;
    const QByteArray names = data.mid(read32(data, entry + 8), read32(data, entry + 12));
    if (names.size() < 6 || read16(names, 0) != 0)
        return data; // unreadable, or a format with language tags: left as it is
    const int count = read16(names, 2);
    const int storage = read16(names, 4);
    if (6 + 12 * qsizetype(count) > names.size())
        return data;
    QByteArray records, strings;
    for (int r = 0; r < count; ++r) {
        const qsizetype record = 6 + 12 * qsizetype(r);
        const quint16 platform = read16(names, record);
        const qsizetype at = storage + read16(names, record + 10);
        const int length = read16(names, record + 8);
        if (at + length > names.size())
            return data;
        QByteArray text = names.mid(at, length);
        if (names_family(read16(names, record + 6)))
            text.prepend(encoded(prefix, platform));
        records.append(names.mid(record, 8));
        append16(records, quint16(text.size()));
        append16(records, quint16(strings.size()));
        strings.append(text);
    }
    QByteArray table;
    append16(table, 0);
    append16(table, quint16(count));
    append16(table, quint16(6 + 12 * count));
    table.append(records).append(strings);
    // The new table goes at the end, on a four-byte boundary; the directory points to it.
    data.append(QByteArray((4 - data.size() % 4) % 4, '\0'));
    write32(data, entry + 8, quint32(data.size()));
    write32(data, entry + 12, quint32(table.size()));
    data.append(table);
    return data;
}

QString GameFonts::font_file()
{
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, FONT_FILE);
}

namespace {

// Registers the font file once per process; an empty family means it is missing or unreadable.
QString game_family()
{
    static const QString family = [] {
        QFile file(GameFonts::font_file());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        // Under a family name of its own: the system's faces of the family keep their faulty metrics
        // and would otherwise be taken for the weights closer to theirs.
        const int id = QFontDatabase::addApplicationFontFromData(
            GameFonts::with_family_prefix(GameFonts::repaired(file.readAll()), GameFonts::FAMILY_PREFIX));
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
