#pragma once

#include "QuestionSet.h"
#include "SeededRandom.h"

#include <QJsonArray>
#include <QList>

// Spot-the-difference questions: drawn figures with changes made by rule, and photo pairs with
// their marked spots where the art provides them.
class DifferenceQuestions {
public:
    struct Photo {
        QString name;
        QJsonArray spots;
        QJsonArray ignore;
        QJsonArray descriptions; // what changed at each spot, a localized text each; may be empty
    };

    DifferenceQuestions(const QList<Photo> &photos, int stages) : _photos(photos), _stages(stages) {}

    MadeQuestion make(SeededRandom &rng, int stage, int slot) const;

    // The photo pairs listed in the art's spots file (assets/differences/spots.json), in name order.
    static QList<Photo> read_photos(const QString &content_dir, QString *error);

private:
    MadeQuestion figure_difference(SeededRandom &rng, int stage) const;
    MadeQuestion photo_difference(int index) const;
    bool photo_slot(int stage, int slot, int *index) const;

    QList<Photo> _photos;
    int _stages;
};
