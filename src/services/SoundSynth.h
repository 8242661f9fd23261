#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The game's sound effects, made from a few notes of additive timbres. Pure functions of constants:
// safe to run on any thread, and testable on the buffers they return (16-bit signed little-endian
// mono PCM at RATE).
class SoundSynth {
public:
    static constexpr int RATE = 22050;
    static constexpr double ATTACK_S = 0.003;
    static constexpr double RELEASE_S = 0.06;
    // Partials above this share of the rate would alias; they are left out.
    static constexpr double HIGHEST_PARTIAL = 0.45;
    static inline const QStringList NAMES{QStringLiteral("click"),  QStringLiteral("correct"),
                                          QStringLiteral("wrong"),  QStringLiteral("complete"),
                                          QStringLiteral("unlock"), QStringLiteral("tick")};

    struct Partial {
        double ratio;
        double level;
        double decay; // per second
    };
    struct Note {
        double start; // seconds
        double frequency;
    };
    struct Sound {
        QList<Note> notes;
        QList<Partial> timbre;
        double length; // seconds
        double volume;
    };

    static const QList<Partial> MARIMBA;
    static const QList<Partial> BELL;
    static const QList<Partial> WOOD;
    static const QList<Partial> SOFT;

    // The recipe of one of NAMES; an unknown name gives an empty sound.
    static Sound recipe(const QString &name);
    // Whole samples in that many seconds, the fraction dropped.
    static int samples_in(double seconds);
    // The mix before normalisation, one value per sample.
    static QList<double> mix(const Sound &sound);
    static QByteArray render(const Sound &sound);
    // All of NAMES, in order.
    static QHash<QString, QByteArray> render_all();
};
