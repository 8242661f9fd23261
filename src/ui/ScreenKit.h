#pragma once

#include <QColor>
#include <QString>

class QAbstractButton;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// Builds the standard frame of a screen (background, responsive margin, main column) and the
// labels and buttons in the game's usual form.
class ScreenKit {
public:
    // Returns the main column ("Main", a QVBoxLayout with 14 px gaps) for the screen's content.
    static QWidget *frame(QWidget *root, const QColor &top, const QColor &bottom, double max_width = 1100,
                          int bubble_seed = 1, const QString &image_name = QStringLiteral("empty"));
    static QLabel *label(const QString &text, const QString &variation = QString(), bool translate = true);
    static QPushButton *button(const QString &name, const QString &text, const QString &variation = QString(),
                               const QString &icon = QString());

    // A scroll area ("Scroll") that scrolls its page up and down only, the page as wide as it is.
    static QScrollArea *vertical_scroll();
    // A page in a vertical scroll that takes the rest of the main column, its backdrop showing
    // through; returns the page's column, gaps of `gap` canvas pixels.
    static QVBoxLayout *scrolled_column(QWidget *main, int gap);

    static QString icon_path(const QString &icon);
    // The icon "assets/icons/<icon>.png" on any button, also one a layout file made.
    static void set_icon(QAbstractButton *button, const QString &icon);

    static constexpr int MAIN_GAP = 14;
};
