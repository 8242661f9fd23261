/*
 * Shrinks a font step by step until a text fits its room, and joins arithmetic expressions so that
 * line wrapping cannot split them. fitted() tries sizes through fits() and stops at a lower bound
 * from floor_size(); sizes are in pixels or points, whichever the font uses.
 */
#include "ui/TextFit.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A little slack for the rounding between layouts and paints.
constexpr qreal SLACK = 0.5;

int size_of(const QFont &font)
{
    // pixelSize() is -1 for a font sized in points.
    return font.pixelSize() > 0 ? font.pixelSize() : int(std::lround(font.pointSizeF()));
}

QFont with_size(QFont font, int size)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(size);
    else
        font.setPointSizeF(size);
    return font;
}

} // namespace

bool TextFit::fits(const QFont &font, const QString &text, const QSizeF &room, int flags)
{
    if (text.isEmpty())
        return true;
    const QFontMetricsF metrics(font);
    // The height is practically unlimited, so the wrapped text shows its full need and is compared
    // with the room afterwards.
    const QRectF needed = metrics.boundingRect(QRectF(QPointF(), QSizeF(room.width(), 1e6)),
                                               flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere), text);
    return needed.width() <= room.width() + SLACK && needed.height() <= room.height() + SLACK;
}

int TextFit::floor_size(int pixel_size)
{
    return std::max(MIN_PIXELS, int(std::lround(pixel_size * FLOOR_SHARE)));
}

QFont TextFit::fitted(const QFont &font, const QString &text, const QSizeF &room, int flags, double enlarged)
{
    // A room without area, as before the first layout, says nothing about the fit and leaves the
    // font alone.
    if (room.isEmpty() || fits(font, text, room, flags))
        return font;
    const int size = size_of(font);
    // The floor is measured from the size before enlarging: 40 at 1.25 counts as 32. It never
    // exceeds the current size, so small fonts do not grow.
    const int floor = std::min(size, floor_size(int(std::lround(size / std::max(1.0, enlarged)))));
    for (int smaller = size - 1; smaller > floor; --smaller) {
        const QFont candidate = with_size(font, smaller);
        if (fits(candidate, text, room, flags))
            return candidate;
    }
    // Not checked for fit: at the floor the text may still be too large for the room.
    return with_size(font, floor);
}

QString TextFit::keep_expressions_whole(const QString &text)
{
    // Numbers, blanks and question marks joined by operators, with any isolates around their parts;
    // the first part starts a word (the mark ending "missing?" starts nothing).
    static const QRegularExpression expression(
        uR"((?<![^\s\x{2066}-\x{2069}])[\x{2066}-\x{2069}]*[\p{N}_?؟().,٫]+[\x{2066}-\x{2069}]*(?:\s+[\x{2066}-\x{2069}]*(?:[+\-−×÷=<>%٪]|[\p{N}_?؟().,٫]+)[\x{2066}-\x{2069}]*)+)"_s);
    static const QRegularExpression operators(uR"([+\-−×÷=<>])"_s);
    static const QRegularExpression space(uR"(\s+)"_s);
    QString result;
    qsizetype from = 0;
    for (auto it = expression.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString run = match.captured();
        // "3 4" or "50 %" matches the pattern but has no operator and stays breakable. As from
        // does not move, the text is copied along with the next piece.
        if (!run.contains(operators))
            continue;
        result += text.mid(from, match.capturedStart() - from);
        // "12 + 5 = ?" gets no-break spaces and wraps as one word; several blanks in a row become
        // one.
        result += run.replace(space, QString(QChar(0x00A0)));
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}
