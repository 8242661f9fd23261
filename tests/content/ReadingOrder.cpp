#include "ReadingOrder.h"

#include <QFont>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QTextLayout>

using namespace Qt::StringLiterals;

QList<ReadingOrder::Span> ReadingOrder::expressions(const QString &text)
{
    // A run starts at a digit, a blank, an opening bracket or a sign, and goes on over what an
    // equation is made of; isolate marks inside are part of the run's text but not of its order.
    static const QRegularExpression run(
        u"[-−+(_0-9\\x{2066}][0-9_?()+\\-−×÷=%°.,A-Za-z \\x{2066}-\\x{2069}]*"_s);
    static const QRegularExpression operation(
        u"[0-9_?)] *[-−+×÷=] *[-−(_0-9?]|(^|[^0-9A-Za-z])[-−+][0-9]|[0-9] *%"_s);
    QList<Span> out;
    for (auto it = run.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString found = m.captured();
        int length = int(found.size());
        while (length > 0 && (found.at(length - 1) == u' ' || found.at(length - 1) == u','))
            --length;
        found.truncate(length);
        QString plain = found;
        plain.remove(QRegularExpression(u"[\\x{2066}-\\x{2069}]"_s));
        if (operation.match(plain).hasMatch())
            out.append({int(m.capturedStart()), length});
    }
    return out;
}

bool ReadingOrder::isolated(const QString &text, const Span &span)
{
    // Inside an isolate opened before it, or one of its own from its first character to its last.
    int depth = 0;
    for (int i = 0; i < span.from; ++i) {
        const char16_t c = text.at(i).unicode();
        depth += (c >= 0x2066 && c <= 0x2068) ? 1 : c == 0x2069 ? -1 : 0;
    }
    const QString own = text.mid(span.from, span.length);
    return depth > 0 || (own.startsWith(QChar(0x2066)) && own.endsWith(QChar(0x2069)));
}

QString ReadingOrder::problem(const QString &text)
{
    const QList<Span> spans = expressions(text);
    if (spans.isEmpty())
        return {};
    // Even an expression the layout happens to keep in order today is isolated, as all others are,
    // so that what stands beside it can never pull it apart.
    for (const Span &span : spans)
        if (!isolated(text, span))
            return u"\"%1\" stands outside a left-to-right isolate"_s.arg(text.mid(span.from, span.length));
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    for (const Span &span : spans) {
        qreal last = -1e9;
        for (int i = span.from; i < span.from + span.length; ++i) {
            const QChar c = text.at(i);
            if (c.isSpace() || (c.unicode() >= 0x2066 && c.unicode() <= 0x2069))
                continue;
            QRectF drawn;
            for (const QGlyphRun &glyphs : line.glyphRuns(i, 1))
                drawn |= glyphs.boundingRect();
            if (drawn.isNull() || drawn.center().x() <= last)
                return u"\"%1\" does not read left to right"_s.arg(text.mid(span.from, span.length));
            last = drawn.center().x();
        }
    }
    return {};
}

bool ReadingOrder::has_direction_marks(const QString &text)
{
    static const QRegularExpression marks(
        u"[\\x{200E}\\x{200F}\\x{061C}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"_s);
    return marks.match(text).hasMatch();
}
