#pragma once

#include "core/Question.h"

#include <QString>
#include <optional>

// Checks that every change of a drawn difference can be seen: it names an item of the figure, it
// alters how that item looks, and the answer lists exactly the changed items.
class DifferenceFacts {
public:
    // No value for anything but a drawn difference; else empty, or what is wrong.
    static std::optional<QString> problem(const Question &question);
};
