#pragma once

#include <QFrame>

class QLabel;

// A short message on a dark pill near the bottom of the screen. It takes no input; the router
// decides when it shows, fades and goes.
class Toast : public QFrame {
    Q_OBJECT
public:
    // text: a translation key (translated when shown) or a final text, shown unchanged.
    Toast(const QString &text, QWidget *layer);

    // Centred across, its bottom edge BOTTOM_GAP above the bottom of the visible area.
    void place(const QSize &visible);
    static QRect placement(const QSize &visible, const QSize &toast);
    static int min_label_width(int visible_width);

    QLabel *label() const { return _label; }

    static constexpr int BOTTOM_GAP = 72;
    static constexpr int MAX_MIN_WIDTH = 560;

protected:
    // A screen reader says the message as it comes up.
    void showEvent(QShowEvent *event) override;

private:
    QLabel *_label;
};
