/*
 * Keeps the translation state of a label or button in dynamic properties on the widget itself, so
 * that it lives and dies with the widget. set() stores key and arguments, and show() looks up the
 * text, remembers it and writes it. The application-wide filter from install() adopts keys on
 * polish and, on a language change, runs show() again for elements that still hold a key.
 */
#include "ui/AutoText.h"

#include "core/Locale.h"
#include "services/Translations.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QRegularExpression>

namespace {
const char *KEY = "text_key";
const char *ARGS = "text_args";
// The text show() wrote last. The event filter compares it with the current text to notice that
// other code has replaced it.
const char *SHOWN = "_text_shown";
const char *ENABLED = "auto_translate";
} // namespace

void AutoText::set(QWidget *widget, const QString &key, const QVariantMap &args)
{
    if (!widget)
        return;
    widget->setProperty(ENABLED, true);
    widget->setProperty(KEY, key);
    widget->setProperty(ARGS, args);
    show(widget);
}

void AutoText::set_final(QWidget *widget, const QString &text)
{
    if (!widget)
        return;
    widget->setProperty(ENABLED, false);
    // An invalid variant removes the property, so turning translation back on later does not
    // revive the old key.
    widget->setProperty(KEY, QVariant());
    write(widget, text);
}

void AutoText::set_enabled(QWidget *widget, bool enabled)
{
    if (!widget)
        return;
    widget->setProperty(ENABLED, enabled);
    if (!enabled)
        widget->setProperty(KEY, QVariant());
}

QString AutoText::key_of(const QWidget *widget)
{
    return widget ? widget->property(KEY).toString() : QString();
}

void AutoText::adopt_keys(QWidget *root)
{
    if (!root)
        return;
    const QList<QWidget *> elements = root->findChildren<QWidget *>();
    for (QWidget *widget : elements) {
        if (!(qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)))
            continue;
        // An unset flag counts as enabled, so only elements switched off explicitly are passed
        // over. One that already has a key keeps it together with its arguments.
        const QVariant enabled = widget->property(ENABLED);
        const QString text = text_of(widget);
        if ((!enabled.isValid() || enabled.toBool()) && key_of(widget).isEmpty() && is_key(text))
            set(widget, text);
    }
}

void AutoText::install()
{
    static AutoText *filter = nullptr;
    if (filter)
        return;
    // The application object must exist by now: it owns the filter, and a filter on it sees events
    // before the widgets they are sent to, so no element has to register.
    filter = new AutoText;
    filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

bool AutoText::is_key(const QString &text)
{
    // The shape rules out names and numbers at once; the English table, which holds every key, decides.
    static const QRegularExpression pattern(QStringLiteral("^[A-Z][A-Z0-9]*(_[A-Z0-9]+)*$"));
    // "OK" passes the pattern and still needs an entry in the table, while "42" and "Play" never
    // reach the lookup.
    return pattern.match(text).hasMatch() && !Translations::lookup(text, Locale::DEFAULT).isEmpty();
}

void AutoText::show(QWidget *widget)
{
    const QString text = Translations::text(key_of(widget), widget->property(ARGS).toMap());
    widget->setProperty(SHOWN, text);
    write(widget, text);
}

QString AutoText::text_of(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return QString();
}

void AutoText::write(QWidget *widget, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
}

bool AutoText::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::Polish && type != QEvent::LanguageChange)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !(qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)))
        return false;
    if (widget->property(ENABLED).isValid() && !widget->property(ENABLED).toBool())
        return false;
    const QString key = key_of(widget);
    if (key.isEmpty()) {
        // A key written into a layout file: adopt it the first time the element is polished.
        const QString text = text_of(widget);
        if (type == QEvent::Polish && is_key(text))
            set(widget, text);
        return false;
    }
    if (type == QEvent::LanguageChange) {
        // Code that put a text of its own on the element since has taken it over.
        if (text_of(widget) != widget->property(SHOWN).toString()) {
            widget->setProperty(KEY, QVariant());
            return false;
        }
        show(widget);
    }
    // False on each path leaves the event to the widget, which still has to polish or retranslate
    // itself.
    return false;
}
