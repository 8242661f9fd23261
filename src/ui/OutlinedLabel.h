#pragma once

#include <QColor>
#include <QLabel>
#include <optional>

// A label whose text can carry an outline (titles, card titles) and can be kept on one line, set
// smaller where it would not fit. The drawing itself is one function, shared with the application style
// so that any label given an outline by its variation or by code is drawn the same way.
class OutlinedLabel : public QLabel {
    Q_OBJECT
public:
    explicit OutlinedLabel(QWidget *parent = nullptr);

    // Width 0 removes the outline. The colour default is white.
    static void set_outline(QWidget *label, qreal width, const QColor &color = Qt::white);
    // The outline set by code, if any; otherwise the label's variation decides.
    static std::optional<qreal> explicit_outline(const QWidget *label);
    static QColor outline_color(const QWidget *label);

    void set_one_line(bool one_line);
    QSize minimumSizeHint() const override;

    // Draws text in rect with Qt alignment/wrap flags, the outline first and the fill over it.
    static void draw(QPainter &p, const QRectF &rect, int flags, const QString &text, const QFont &font,
                     const QColor &fill, const QColor &outline, qreal outline_width);

private:
    bool _one_line = false;
};
