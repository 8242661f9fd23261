#pragma once

#include <QString>
#include <QStringList>

// Arithmetic and signed numbers inside a right-to-left text, drawn the way the question screen
// draws it: each must still read left to right, digit after operator after digit, as written.
class ReadingOrder {
public:
    // The expressions of a text: runs of digits, blanks and operators holding at least one
    // operator, sign or percent sign, as positions in the text.
    struct Span {
        int from = 0;
        int length = 0;
    };
    static QList<Span> expressions(const QString &text);
    // Empty when every expression of `text` stands in a left-to-right isolate and, laid out in a
    // right-to-left paragraph, shows its characters from left to right in their written order;
    // else the first expression that does not.
    static QString problem(const QString &text);
    static bool isolated(const QString &text, const Span &span);
    // The directional marks a typed answer or a tile must never carry.
    static bool has_direction_marks(const QString &text);
};
