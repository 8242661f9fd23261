#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

class QWidget;

// Texts of labels and buttons given as translation keys: the element shows the key's translation,
// with {name} placeholders filled after lookup, and shows it again in the new language whenever the
// language changes. Texts that are already final (numbers, names, formatted texts) are set with
// set_final and never touched again. Keys written into layout files are picked up when the element
// is first polished.
class AutoText : public QObject {
    Q_OBJECT
public:
    static void set(QWidget *widget, const QString &key, const QVariantMap &args = {});
    static void set_final(QWidget *widget, const QString &text);
    // Turns automatic translation of the element off (false) or back on.
    static void set_enabled(QWidget *widget, bool enabled);
    static QString key_of(const QWidget *widget);
    // Takes over the keys written into the texts of a layout's labels and buttons. A layout whose
    // elements are polished while it is still being built (a scroll area sizes its content at once)
    // gets its texts only afterwards, too late for the first polish to see them.
    static void adopt_keys(QWidget *root);

    // Watches the whole application for new elements and language changes. Idempotent.
    static void install();

    // Whether a text written into a layout file is one of the translation tables' keys, single words
    // ("LOADING") as well as joined ones ("MENU_PLAY").
    static bool is_key(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void show(QWidget *widget);
    static QString text_of(const QWidget *widget);
    static void write(QWidget *widget, const QString &text);
};
