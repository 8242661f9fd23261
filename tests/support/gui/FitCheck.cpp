#include "FitCheck.h"

#include "ui/LayoutScale.h"
#include "ui/TextFit.h"
#include "ui/components/ModalDialog.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

struct Element {
    QWidget *widget;
    QRect whole;                     // in the window's coordinates
    QRect visible;                   // what its ancestors let show
    const QAbstractScrollArea *page; // the scroll area it scrolls in, if any
};

struct Judged {
    QStringList faults;
    // Buttons scrolled under an element that stays in place, with where that element stands.
    QHash<QWidget *, QPoint> covered;
};

QString name_of(const QWidget *w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        if (const auto *label = qobject_cast<const QLabel *>(w))
            name = u"\"%1\""_s.arg(label->text().left(24));
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return name;
}

bool shown(const QWidget *w, const QWidget *window)
{
    for (const QWidget *at = w; at && at != window; at = at->parentWidget())
        if (at->isHidden())
            return false;
    return true;
}

bool counts(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w))
        return true;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().isEmpty();
    return false;
}

bool ancestor(const QWidget *a, const QWidget *b)
{
    for (const QWidget *at = b->parentWidget(); at; at = at->parentWidget())
        if (at == a)
            return true;
    return false;
}

const QAbstractScrollArea *page_of(const QWidget *w, const QWidget *window)
{
    for (const QWidget *at = w->parentWidget(); at && at != window; at = at->parentWidget())
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(at))
            return area;
    return nullptr;
}

// The part of the element its ancestors show, in the window's coordinates.
QRect clipped(QWidget *w, QWidget *window)
{
    QRect r(w->mapTo(window, QPoint()), w->size());
    for (QWidget *at = w->parentWidget(); at && at != window; at = at->parentWidget())
        r &= QRect(at->mapTo(window, QPoint()), at->size());
    return r & window->rect();
}

QString text_cut(const QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty() || label->textFormat() == Qt::RichText)
        return {};
    // The style sets a text that would not fit smaller, down to a floor; below that it is cut.
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QFont font = TextFit::fitted(label->font(), text, room.size(), flags, LayoutScale::text_factor());
    if (TextFit::fits(font, text, room.size(), flags))
        return {};
    const QRectF needed =
        QFontMetricsF(font).boundingRect(QRectF(QPointF(), QSizeF(room.width(), 1e6)), flags, text);
    return u"text cut: %1 needs %2x%3 in %4x%5"_s.arg(name_of(label))
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

QList<QWidget *> counted(QWidget *window, QWidget *scope)
{
    QList<QWidget *> found;
    for (QWidget *w : scope->findChildren<QWidget *>())
        if (counts(w) && shown(w, window))
            found << w;
    return found;
}

// Held: elements inside a scrolled page that the page keeps in place (a header riding in it).
Judged judge(QWidget *window, QWidget *scope, bool may_scroll, const QSet<QWidget *> &held)
{
    QList<Element> elements;
    for (QWidget *w : counted(window, scope))
        elements.append({w, QRect(w->mapTo(window, QPoint()), w->size()), clipped(w, window),
                         held.contains(w) ? nullptr : page_of(w, window)});

    Judged judged;
    QStringList &faults = judged.faults;
    const QRect area = window->rect();
    for (const Element &e : std::as_const(elements)) {
        const QString name = name_of(e.widget);
        const QRect sideways =
            e.page ? QRect(e.page->viewport()->mapTo(window, QPoint()), e.page->viewport()->size()) : area;
        if (e.whole.left() < sideways.left() || e.whole.right() > sideways.right())
            faults << u"sticks out sideways: %1 at x %2..%3 in %4..%5"_s.arg(name)
                          .arg(e.whole.left())
                          .arg(e.whole.right())
                          .arg(sideways.left())
                          .arg(sideways.right());
        if (!may_scroll && (e.whole.top() < area.top() || e.whole.bottom() > area.bottom()))
            faults << u"beyond the window: %1 at y %2..%3 in %4"_s.arg(name)
                          .arg(e.whole.top())
                          .arg(e.whole.bottom())
                          .arg(area.height());
        if (const auto *label = qobject_cast<const QLabel *>(e.widget); label && !e.visible.isEmpty())
            if (const QString cut = text_cut(label); !cut.isEmpty())
                faults << cut;
        // An inert button (a verdict's colour, the chosen companion) takes no taps by design.
        auto *button = qobject_cast<QAbstractButton *>(e.widget);
        if (!button || !button->isEnabled() || button->testAttribute(Qt::WA_TransparentForMouseEvents) ||
            e.visible.isEmpty())
            continue;
        QWidget *hit = window->childAt(e.visible.center());
        if (hit == button || (hit && ancestor(button, hit)))
            continue;
        if (may_scroll && e.page && hit && (held.contains(hit) || page_of(hit, window) != e.page))
            judged.covered.insert(button, hit->mapTo(window, hit->rect().center()));
        else
            faults << u"out of reach: a tap on %1 lands on %2"_s.arg(name, hit ? name_of(hit) : u"nothing"_s);
    }
    for (qsizetype i = 0; i < elements.size(); ++i) {
        for (qsizetype j = i + 1; j < elements.size(); ++j) {
            const Element &a = elements.at(i);
            const Element &b = elements.at(j);
            if (ancestor(a.widget, b.widget) || ancestor(b.widget, a.widget))
                continue;
            // A list passes under its header as it scrolls.
            if (may_scroll && a.page != b.page)
                continue;
            const QRect both = a.visible & b.visible;
            if (both.isEmpty() || a.visible.contains(b.visible) || b.visible.contains(a.visible))
                continue;
            faults << u"overlap: %1 and %2 share %3x%4 at %5,%6"_s.arg(name_of(a.widget), name_of(b.widget))
                          .arg(both.width())
                          .arg(both.height())
                          .arg(both.x())
                          .arg(both.y());
        }
    }
    return judged;
}

} // namespace

QStringList FitCheck::faults(QWidget *window, bool may_scroll)
{
    QWidget *scope = window;
    // A dialog holds the player's attention alone; what lies under it is not judged.
    for (auto *dialog : window->findChildren<ModalDialog *>())
        if (shown(dialog, window))
            scope = dialog;
    if (!may_scroll)
        return judge(window, scope, false, {}).faults;

    // A list is judged where it opened and at both of its ends: a button it can never bring out from
    // under its header cannot be tapped.
    QList<QScrollBar *> bars;
    for (auto *area : scope->findChildren<QAbstractScrollArea *>())
        if (shown(area, window))
            bars << area->verticalScrollBar();
    QList<int> opened;
    for (QScrollBar *bar : std::as_const(bars))
        opened << bar->value();
    const auto scroll_to = [&](int position) {
        for (qsizetype i = 0; i < bars.size(); ++i)
            bars[i]->setValue(position == 0   ? opened[i]
                              : position == 1 ? bars[i]->minimum()
                                              : bars[i]->maximum());
        QCoreApplication::processEvents();
    };
    // What stays where it is on screen while its page moves is held in place by the page.
    QHash<QWidget *, QRect> first;
    QSet<QWidget *> moved;
    for (int position = 0; position < 3; ++position) {
        scroll_to(position);
        for (QWidget *w : scope->findChildren<QWidget *>()) {
            if (!shown(w, window) || !page_of(w, window))
                continue;
            const QRect at(w->mapTo(window, QPoint()), w->size());
            if (!first.contains(w))
                first.insert(w, at);
            else if (first.value(w) != at)
                moved.insert(w);
        }
    }
    QSet<QWidget *> held;
    if (!moved.isEmpty())
        for (auto it = first.cbegin(); it != first.cend(); ++it)
            if (!moved.contains(it.key()))
                held.insert(it.key());

    // Where the list opened, what passes under a held element can be scrolled out from under it. At
    // its top end, nothing under an element in the upper half of the window moves further down;
    // at its bottom end, nothing under one in the lower half moves further up.
    QStringList faults;
    for (int position = 0; position < 3; ++position) {
        scroll_to(position);
        const Judged judged = judge(window, scope, true, held);
        for (const QString &fault : judged.faults)
            if (!faults.contains(fault))
                faults << fault;
        for (auto it = judged.covered.cbegin(); it != judged.covered.cend(); ++it) {
            const bool upper = it.value().y() < window->height() / 2;
            if ((position == 1 && upper) || (position == 2 && !upper))
                faults << u"out of reach at the %1 end of its list: %2"_s.arg(upper ? u"top"_s : u"bottom"_s,
                                                                              name_of(it.key()));
        }
    }
    scroll_to(0);
    return faults;
}
