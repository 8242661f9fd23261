#pragma once

#include "Term.h"

#include <QList>
#include <QString>

// The children named in puzzles, written as each language writes them.
struct Person {
    Term name;
    QString tr_from; // Turkish ablative, "Ömer'den"
    bool female;     // Arabic verbs and pronouns agree with it
};

class People {
public:
    static const QList<Person> &all();
};
