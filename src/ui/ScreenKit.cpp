/*
 * Assembles the widgets that screens share. frame() stacks a background and a margin container in
 * one grid cell and returns the column inside the margin; label() and button() make elements
 * carrying a variation and a text, and scrolled_column() puts a scrolling page into a column such
 * as frame() returns. Gaps go through Scaled, so they follow later changes of scale.
 */
#include "ui/ScreenKit.h"

#include "core/ContentRoot.h"
#include "ui/AutoText.h"
#include "ui/OutlinedLabel.h"
#include "ui/PictureFile.h"
#include "ui/ResponsiveMargin.h"
#include "ui/Scaled.h"
#include "ui/Variation.h"
#include "ui/components/GradientBackground.h"

#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QWidget *ScreenKit::frame(QWidget *root, const QColor &top, const QColor &bottom, double max_width,
                          int bubble_seed, const QString &image_name)
{
    // Background and margin share one cell so that both cover the whole root, the margin on top.
    auto *grid = new QGridLayout(root);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    auto *background = new GradientBackground(root);
    background->setObjectName(u"Background"_s);
    background->set_colors(top, bottom);
    background->set_bubble_seed(bubble_seed);
    background->set_image_name(image_name);
    grid->addWidget(background, 0, 0);

    // Created after the background under the same parent, which is what puts it on top.
    auto *margin = new ResponsiveMargin(root);
    margin->setObjectName(u"Margin"_s);
    margin->set_max_content_width(max_width);
    grid->addWidget(margin, 0, 0);

    auto *main = new QWidget(margin);
    main->setObjectName(u"Main"_s);
    auto *column = new QVBoxLayout(main);
    column->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(column, MAIN_GAP);
    margin->content_layout()->addWidget(main);
    return main;
}

// The label has no parent yet; the caller's layout gives it one. Pass translate as false for text
// that is to be shown as it stands, such as a player's own input.
QLabel *ScreenKit::label(const QString &text, const QString &variation, bool translate)
{
    auto *label = new OutlinedLabel;
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setWordWrap(true);
    Variation::set(label, variation);
    if (translate)
        AutoText::set(label, text);
    else
        AutoText::set_final(label, text);
    return label;
}

// The object name lets the button be found later with findChild(). Like label(), this returns it
// without a parent.
QPushButton *ScreenKit::button(const QString &name, const QString &text, const QString &variation,
                               const QString &icon)
{
    auto *button = new QPushButton;
    button->setObjectName(name);
    Variation::set(button, variation);
    AutoText::set(button, text);
    if (!icon.isEmpty())
        set_icon(button, icon);
    return button;
}

void ScreenKit::set_icon(QAbstractButton *button, const QString &icon)
{
    const QString path = icon_path(icon);
    // The path stays readable on the button, which a QIcon alone would not offer.
    button->setProperty("icon_path", path);
    // A missing picture leaves the button without an icon rather than with an empty one.
    button->setIcon(PictureFile::icon(path));
}

QScrollArea *ScreenKit::vertical_scroll()
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"Scroll"_s);
    // Makes the page follow the viewport's width; with the horizontal bar off, anything wider
    // would be out of reach.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

QVBoxLayout *ScreenKit::scrolled_column(QWidget *main, int gap)
{
    QScrollArea *scroll = vertical_scroll();
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(column, gap);
    // The page needs its layout before it goes into the scroll area, or Qt would not show what is
    // added to it.
    scroll->setWidget(page);
    page->setAutoFillBackground(false); // the scroll area turned it on
    // The cast is unchecked: main must have a box layout, as the column from frame() does. Stretch
    // 1 gives the scroll area the height the other entries leave over.
    static_cast<QBoxLayout *>(main->layout())->addWidget(scroll, 1);
    return column;
}

QString ScreenKit::icon_path(const QString &icon)
{
    return ContentRoot::file(u"assets/icons/%1.png"_s.arg(icon));
}
