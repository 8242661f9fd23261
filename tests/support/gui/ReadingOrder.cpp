/*
 * Compares the centres of neighbouring named widgets, in the screen's coordinates, and stops at
 * the first pair that does not advance. Vertical position decides between rows and horizontal
 * position within one.
 */
#include "ReadingOrder.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int SAME_ROW = 20;

} // namespace

QString ReadingOrder::first_break(QWidget *screen, const QStringList &names, bool right_to_left)
{
    const auto place = [screen](const QString &name) {
        QWidget *w = screen->findChild<QWidget *>(name);
        return w ? w->mapTo(screen, w->rect().center()) : QPoint(-1, -1);
    };
    for (qsizetype i = 1; i < names.size(); ++i) {
        const QPoint before = place(names.at(i - 1));
        const QPoint after = place(names.at(i));
        // Centres at y 100 and 115 are 15 apart and share a row, so x decides; at 100 and 120 the
        // distance is no longer below 20 and the lower one comes next.
        const bool same_row = std::abs(before.y() - after.y()) < SAME_ROW;
        const bool further = same_row ? (right_to_left ? after.x() < before.x() : after.x() > before.x())
                                      : after.y() > before.y();
        if (!further)
            return names.at(i - 1) + u" then "_s + names.at(i);
    }
    return QString();
}
