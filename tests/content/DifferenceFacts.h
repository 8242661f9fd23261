#pragma once

#include "core/Question.h"

#include <QString>
#include <optional>

// Checks that every change of a drawn difference can be seen: it names an item of the figure, it
// alters how that item looks, and the answer lists exactly the changed items; and that the number
// of differences the question announces is the number of items drawn differently in the two
// pictures (a moved item is one difference, found on either of its two places).
class DifferenceFacts {
public:
    // No value for anything but a drawn difference; else empty, or what is wrong.
    static std::optional<QString> problem(const Question &question);
    // The items that look different in the changed picture, compared one by one as drawn.
    static QList<int> drawn_differences(const Question &question);
    // The number of differences the question's text asks for in a language; 0 when it names none.
    static int announced(const Question &question, const QString &lang);
};
