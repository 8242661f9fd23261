#include "GameFonts.h"

#include "ContentRoot.h"
#include "UITokens.h"

#include <QFile>
#include <QFontDatabase>

namespace {

// Registers the font file once per process; an empty family means it is missing or unreadable.
QString game_family()
{
    static const QString family = [] {
        const QString path = ContentRoot::file(QStringLiteral("assets/fonts/Cairo-Variable.ttf"));
        if (!QFile::exists(path))
            return QString();
        const int id = QFontDatabase::addApplicationFont(path);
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
