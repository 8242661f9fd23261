#pragma once

#include <QFont>

// The game's two faces, regular (500) and bold (800), made from its font when the file is there and
// from the first installed family of the fallback list otherwise. The font is Lemonada SemiBold from
// Debian's fonts-lemonada, registered repaired and under a family name of the game's own; the bold
// weight is emboldened by the font engine.
class GameFonts {
public:
    // Where the font is found among the system's data folders ($XDG_DATA_DIRS).
    static inline const QString FONT_FILE = QStringLiteral("fonts/opentype/lemonada/Lemonada-SemiBold.otf");
    static inline const QString FAMILY_PREFIX = QStringLiteral("Zentorra ");

    static QFont regular(int pixel_size);
    static QFont bold(int pixel_size);
    static QFont make(int weight, int pixel_size);

    // Whether the game's font file was found and registered.
    static bool has_game_font();
    // The font file's bytes with faulty line metrics set right (see the definition).
    static QByteArray repaired(QByteArray data);
    // The font file's bytes with the prefix in front of every family name it carries.
    static QByteArray with_family_prefix(QByteArray data, const QString &prefix);
    // The installed font file; empty when it is not installed.
    static QString font_file();

private:
    static QStringList families();
};
