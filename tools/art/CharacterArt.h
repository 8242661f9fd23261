#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <utility>

// Draws the game's mascots: one picture per character and mood. Every character shares one rig
// (body, face, arms, mood extras), so that a mood reads the same on all of them, while the body
// shape, colours and decorations give each its own silhouette.
class CharacterArt {
public:
    // The sections' own characters; the companions and the moods are CharacterView's.
    static const QStringList SECTION_CAST;
    static constexpr int WIDTH = 360;
    static constexpr int HEIGHT = 400;

    // The shop's accessories by item id: the character wearing it and the kind of thing it is. An
    // item's pictures are the character's own ones with the accessory on, one per mood like theirs.
    static const QHash<QString, std::pair<QString, QString>> ACCESSORIES;

    static QStringList all_ids();
    // `id` is a character's, or an accessory's (the character wearing it).
    static QImage render(const QString &id, const QString &mood);
};
