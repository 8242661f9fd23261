#pragma once

#include <QString>

class QWidget;

// Theme variations ("Card", "AccentButton", ...) are stored on the element as a dynamic property and
// read by the application style. Setting one re-polishes the element so the new look shows at once.
class Variation {
public:
    static void set(QWidget *widget, const QString &name);
    static QString of(const QWidget *widget);

    // A button that takes no input but keeps its variation's look (instead of the greyed look of a
    // disabled button): feedback on answers, the chosen companion.
    static void set_inert(QWidget *widget, bool inert);
    // A button that shows the greyed look of a disabled one yet stays a focus stop, so that a player
    // moving by keys or a screen reader reaches it and hears why it cannot be used.
    static void set_unavailable(QWidget *widget, bool unavailable);
    static bool is_unavailable(const QWidget *widget);

    static inline const char *PROPERTY = "variation";
    static inline const char *UNAVAILABLE = "unavailable";
};
