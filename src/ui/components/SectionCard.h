#pragma once

#include "ui/ThemeBuilder.h"

#include <QColor>
#include <QPushButton>

class OutlinedLabel;
class Player;
class QProgressBar;
class Section;
class SpotlightCharacter;

// One section on the section map: a big button in the section's colour with its character, title and
// how far the player has come in it.
class SectionCard : public QPushButton {
    Q_OBJECT
public:
    explicit SectionCard(Player &player, QWidget *parent = nullptr);

    void setup(const Section &section);
    const QString &section_id() const { return _section_id; }

    QColor face() const { return _face; }
    QColor edge() const { return _edge; }
    SpotlightCharacter *mascot() const { return _mascot; }
    OutlinedLabel *title() const { return _title; }
    QProgressBar *progress() const { return _progress; }
    OutlinedLabel *progress_line() const { return _line; }

    static constexpr int MIN_HEIGHT = 290;
    static constexpr qreal EDGE_DARKEN = 0.28;
    static constexpr qreal HOVER_LIGHTEN = ThemeBuilder::HOVER_LIGHTEN_COLOURED;
    static constexpr qreal PRESS_DARKEN = 0.05;

protected:
    void paintEvent(QPaintEvent *event) override;
    // The card takes presses; what it does not use (a drag, the wheel) goes on to its container.
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    Player &_player;
    QString _section_id;
    QColor _face;
    QColor _edge;
    SpotlightCharacter *_mascot;
    OutlinedLabel *_title;
    QProgressBar *_progress;
    OutlinedLabel *_line;
};
