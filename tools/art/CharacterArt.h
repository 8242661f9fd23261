#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Draws the game's mascots: one picture per character and mood. Every character shares one rig
// (body, face, arms, mood extras), so that a mood reads the same on all of them, while the body
// shape, colours and decorations give each its own silhouette.
class CharacterArt {
public:
    static const QStringList COMPANIONS;   // the characters a player can pick
    static const QStringList SECTION_CAST; // the sections' own characters
    static const QStringList MOODS;
    static constexpr int WIDTH = 360;
    static constexpr int HEIGHT = 400;

    static QStringList all_ids();
    static QImage render(const QString &id, const QString &mood);
};
