#pragma once

#include "ui/ThemeBuilder.h"

#include <QProxyStyle>

class QStyleOptionButton;

// The application style: draws every push button on the chunky box, panels of the variations
// "Card", "Pill" and "Toast", text fields, progress bars and outlined label texts, and hands out
// fonts, colours and margins by theme variation when an element is polished.
class GameStyle : public QProxyStyle {
    Q_OBJECT
public:
    GameStyle();

    void polish(QWidget *widget) override;
    void polish(QPalette &palette) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal, bool enabled,
                      const QString &text, QPalette::ColorRole role) const override;

    static ThemeBuilder::ButtonState button_state(const QStyleOption &option);
    // The font at which a caption fits in room: the given one, or a smaller size of it.
    static QFont fitted_font(QFont font, const QString &text, qreal room);

    static constexpr int LINE_EDIT_PAD = 16;

private:
    void draw_push_button(const QStyleOptionButton &option, QPainter &p, const QWidget *widget) const;
    void draw_progress_bar(const QStyleOption *option, QPainter &p, const QWidget *widget) const;
    void polish_font(QWidget *widget, const QFont &font) const;
    void polish_color(QWidget *widget, QPalette::ColorRole role, const QColor &color) const;
};
