#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

// A request body checked as JSON without being converted: numbers are only checked for their
// form, so that the text can go on to PostgreSQL as it was written and jsonb judges them there
// (big integers and long decimals kept exactly, where a double would round or overflow).
class JsonText {
public:
    enum class Kind { OBJECT, ARRAY, SCALAR };
    struct Shape {
        Kind kind = Kind::SCALAR;
        QStringList keys; // of the object, or of an array's first element when that is an object
    };

    static constexpr int MAX_DEPTH = 512;

    // The shape of a whole JSON text (whitespace around it allowed); empty when it is not JSON.
    static std::optional<Shape> read(const QByteArray &text);
};
