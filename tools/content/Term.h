#pragma once

#include <QJsonObject>
#include <QString>

// One text of the content in the three languages it must cover.
struct Term {
    QString ar;
    QString tr;
    QString en;

    QJsonObject json() const;
    // Fills %1, %2, ... of every language with the matching language of each argument.
    Term arg(const Term &a) const;
    Term arg(const Term &a, const Term &b) const;
    Term arg(const QString &same_in_all) const;

    static Term all(const QString &text) { return {text, text, text}; }
    // Arithmetic written with Western digits reads left to right in every language; inside an
    // Arabic sentence it would be drawn right to left ("30 - __ = 18" as "18 = __ - 30"), so the
    // Arabic text keeps it in a left-to-right isolate.
    static Term expression(const QString &text);
    static QString left_to_right(const QString &text);
};
