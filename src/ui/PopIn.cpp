/*
 * Gathers a column's widgets and hands them to UIFx for a staggered entrance, deferred to the
 * event loop.
 */
#include "ui/PopIn.h"

#include "ui/UIFx.h"

#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QWidget>

void PopIn::children_of(QWidget *column, double step)
{
    QList<QWidget *> widgets;
    if (QLayout *layout = column->layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            // Null for spacers and nested layouts, which are therefore skipped.
            if (QWidget *w = layout->itemAt(i)->widget())
                widgets << w;
        }
    }
    elements(column, widgets, step);
}

void PopIn::elements(QWidget *owner, const QList<QWidget *> &widgets, double step)
{
    // Widgets may be deleted before the timer fires; guarded pointers drop those.
    QList<QPointer<QWidget>> guarded(widgets.begin(), widgets.end());
    QTimer::singleShot(0, owner, [guarded, step] {
        QList<QObject *> alive;
        for (const auto &w : guarded) {
            if (w)
                alive << w.data();
        }
        UIFx::stagger_in(alive, step);
    });
}
