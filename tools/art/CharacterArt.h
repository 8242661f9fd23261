#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Draws the game's mascots: one picture per character and mood. Every character shares one rig
// (body, face, arms, mood extras), so that a mood reads the same on all of them, while the body
// shape, colours and decorations give each its own silhouette.
class CharacterArt {
public:
    // The sections' own characters; the companions and the moods are CharacterView's.
    static const QStringList SECTION_CAST;
    static constexpr int WIDTH = 360;
    static constexpr int HEIGHT = 400;

    static QStringList all_ids();
    static QImage render(const QString &id, const QString &mood);
};
