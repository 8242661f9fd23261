#pragma once

#include "ui/components/CharacterPainter.h"

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class Section;

// One mascot drawn from its picture for the current mood, moved by a few body motions (bob, tilt,
// squash), throwing confetti when it celebrates, with an optional prop beside it.
class CharacterView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double bob READ bob WRITE set_bob)
    Q_PROPERTY(double tilt READ tilt WRITE set_tilt)
    Q_PROPERTY(double squash READ squash WRITE set_squash)
public:
    static const QString DIR;
    static const QStringList MOODS;

    explicit CharacterView(QWidget *parent = nullptr);

    const QString &character_id() const { return _character_id; }
    void set_character_id(const QString &id);
    // The shop's accessory the character wears (an item id), empty for none; one made for another
    // character is not shown.
    const QString &accessory() const { return _accessory; }
    void set_accessory(const QString &item);
    // The picture drawn now: the character in its mood, wearing its accessory when it has one.
    QImage shown_picture() const;
    const QString &prop() const { return _prop; }
    void set_prop(const QString &prop);
    const QString &mood() const { return _mood; }
    void set_mood(const QString &mood);
    void use_section(const Section &section);

    double bob() const { return _pose.bob; }
    void set_bob(double bob);
    double tilt() const { return _pose.tilt; }
    void set_tilt(double tilt);
    double squash() const { return _pose.squash; }
    void set_squash(double squash);
    const CharacterPainter::Pose &pose() const { return _pose; }

    const QList<CharacterPainter::Piece> &confetti() const { return _confetti; }
    // One frame of the confetti's flight, dt in seconds.
    void step_confetti(double dt);
    // Whether the view is redrawing every frame (only while celebrating).
    bool is_animating_frames() const { return _frames.isActive(); }
    // The current mood's animation (stopped once it has run its course), open so that its timeline
    // can be inspected.
    QAbstractAnimation *animation() const { return _animation; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString spoken_name() const;
    void start_mood_animation();
    void throw_confetti();
    void on_frame();

    QString _character_id; // the default companion until one is set
    QString _prop;
    QString _accessory;
    QString _accessory_owner; // whose the accessory is, looked up once when it is set
    QString _mood = QStringLiteral("idle");
    CharacterPainter::Pose _pose;
    QList<CharacterPainter::Piece> _confetti;
    QPointer<QAbstractAnimation> _animation;
    QTimer _frames;
    QElapsedTimer _frame_clock;
};
