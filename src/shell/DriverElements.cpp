/*
 * Answers questions about what the window shows, by walking the widget trees of the layers the
 * router has open. layers() sets the order that find() and names() both follow, so a name in the
 * dialog wins over the same name on the screen below. Nothing is cached: each lookup asks the
 * router afresh, and a returned pointer is good only as long as its widget lives. describe()
 * gathers the state of one element from the static helpers.
 */
#include "shell/DriverElements.h"

#include "shell/DriverInput.h"
#include "shell/Router.h"
#include "ui/FxEffect.h"
#include "ui/Variation.h"
#include "ui/components/ModalDialog.h"
#include "ui/components/Toast.h"

#include <QAbstractButton>
#include <QGraphicsOpacityEffect>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Qt's own helpers inside a widget (a scroll area's viewport, ...) are no elements of the game.
bool is_element_name(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(u"qt_"_s);
}

// The layer and everything inside it, the layer first, then its children depth first.
QList<QWidget *> tree_of(QWidget *layer)
{
    QList<QWidget *> all{layer};
    all += layer->findChildren<QWidget *>();
    return all;
}

} // namespace

DriverElements::DriverElements(Router &router) : _router(router) {}

// A layer that is not open is left out, so callers need no null checks; with nothing open the list
// is empty.
QList<QWidget *> DriverElements::layers() const
{
    QList<QWidget *> layers;
    if (ModalDialog *dialog = _router.modal())
        layers.append(dialog);
    if (Toast *toast = _router.current_toast())
        layers.append(toast);
    if (Screen *screen = _router.screen())
        layers.append(screen);
    return layers;
}

QWidget *DriverElements::find(const QString &name) const
{
    // An empty name must stop here, because it would equal the object name of a layer that has
    // none.
    if (!is_element_name(name))
        return nullptr;
    for (QWidget *layer : layers()) {
        // findChild() searches below the layer but does not test the layer itself.
        if (layer->objectName() == name)
            return layer;
        if (auto *element = layer->findChild<QWidget *>(name))
            return element;
    }
    return nullptr;
}

QStringList DriverElements::names(const QString &prefix) const
{
    QStringList names;
    QSet<QString> seen;
    for (QWidget *layer : layers()) {
        for (const QWidget *element : tree_of(layer)) {
            const QString name = element->objectName();
            // A hidden element is not entered in seen, so a visible one of the same name further
            // on is still listed.
            if (is_element_name(name) && name.startsWith(prefix) && element->isVisible() &&
                !seen.contains(name)) {
                seen.insert(name);
                names.append(name);
            }
        }
    }
    return names;
}

QString DriverElements::text_of(const QWidget *element)
{
    if (auto *label = qobject_cast<const QLabel *>(element))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(element))
        return button->text();
    // text() gives what was typed, even where the field shows masking characters.
    if (auto *field = qobject_cast<const QLineEdit *>(element))
        return field->text();
    return {};
}

// Multiplies up the parent chain: a label at 0.5 inside a panel at 0.5 gives 0.25. Effects of
// other kinds count as 1.
double DriverElements::opacity_of(const QWidget *element)
{
    double opacity = 1;
    for (const QWidget *w = element; w; w = w->parentWidget()) {
        if (auto *fx = qobject_cast<const FxEffect *>(w->graphicsEffect()))
            opacity *= fx->opacity();
        else if (auto *fade = qobject_cast<const QGraphicsOpacityEffect *>(w->graphicsEffect()))
            opacity *= fade->opacity();
        // A window is drawn on its own, so the effects of a parent beyond it do not count; its own
        // effect is already in.
        if (w->isWindow())
            break;
    }
    return opacity;
}

bool DriverElements::reachable(const QWidget *element)
{
    if (!element->isVisible())
        return false;
    QWidget *window = element->window();
    // An element of 100 by 40 at (20, 60) is tested at (70, 80), the same point
    // DriverInput::click() uses.
    const QWidget *hit =
        DriverInput::target_at(window, element->mapTo(window, QRectF(element->rect()).center()));
    // A hit on a child counts, such as a label inside a button.
    return hit == element || element->isAncestorOf(hit);
}

// Works for hidden elements too, but element must not be null. "rect" is x, y, width and height.
QJsonObject DriverElements::describe(const QWidget *element)
{
    const QPoint at = element->mapTo(element->window(), QPoint(0, 0));
    return {
        {u"reachable"_s, reachable(element)},
        {u"visible"_s, element->isVisible()},
        {u"enabled"_s, element->isEnabled()},
        {u"text"_s, text_of(element)},
        {u"rect"_s, QJsonArray{at.x(), at.y(), element->width(), element->height()}},
        {u"variation"_s, Variation::of(element)},
        {u"opacity"_s, opacity_of(element)},
    };
}

// The labels are found by object name; one that is missing gives an empty text instead of an
// error.
QJsonObject DriverElements::dialog() const
{
    const ModalDialog *dialog = _router.modal();
    if (!dialog)
        return {{u"open"_s, false}};
    const auto *title = dialog->findChild<QLabel *>(u"Title"_s);
    const auto *message = dialog->findChild<QLabel *>(u"Message"_s);
    return {
        {u"open"_s, true},
        {u"title"_s, title ? title->text() : QString()},
        {u"message"_s, message ? message->text() : QString()},
    };
}

QString DriverElements::toast() const
{
    // No toast and a toast with an empty text give the same answer.
    const Toast *toast = _router.current_toast();
    return toast ? toast->label()->text() : QString();
}
