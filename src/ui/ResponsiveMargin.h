#pragma once

#include "ui/UITokens.h"

#include <QMarginsF>
#include <QPointer>
#include <QWidget>

class QVBoxLayout;

// A container that keeps its content off the window's edges: at least base_margin on every side,
// content never wider than max_content_width (centred beyond that), and clear of a phone's notches.
class ResponsiveMargin : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int base_margin READ base_margin WRITE set_base_margin)
    Q_PROPERTY(double max_content_width READ max_content_width WRITE set_max_content_width)
public:
    explicit ResponsiveMargin(QWidget *parent = nullptr);

    int base_margin() const { return _base; }
    void set_base_margin(int margin);
    double max_content_width() const { return _max_width; }
    void set_max_content_width(double width);

    QVBoxLayout *content_layout() const { return _layout; }

    static QMargins margins_for(const QSizeF &visible, const QMarginsF &insets, int base, double max_width);
    // Safe-area insets in logical pixels. Only a mobile device has any: a desktop window never
    // does, whatever its display reports.
    static QMarginsF safe_area_insets(bool mobile, const QSizeF &visible, const QSize &window_device,
                                      const QRectF &safe_area_device);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow_window();
    void update_margins();
    QMarginsF device_insets() const;

    QVBoxLayout *_layout;
    QPointer<QWidget> _window;
    int _base = UITokens::MARGIN;
    double _max_width = UITokens::MAX_CONTENT_WIDTH;
};
