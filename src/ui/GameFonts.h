#pragma once

#include <QFont>

// The game's two faces, regular (500) and bold (800), made from its variable font when the file is
// there and from the first installed family of the fallback list otherwise.
class GameFonts {
public:
    static QFont regular(int pixel_size);
    static QFont bold(int pixel_size);
    static QFont make(int weight, int pixel_size);

    // Whether the game's font file was found and registered.
    static bool has_game_font();
    // The font file's bytes with faulty line metrics set right (see the definition).
    static QByteArray repaired(QByteArray data);

private:
    static QStringList families();
};
