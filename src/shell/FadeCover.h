#pragma once

#include <QWidget>

// The white sheet a screen change fades through. At rest it is clear and lets the pointer through;
// during a change it catches every tap so that nothing underneath can be touched.
class FadeCover : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE set_opacity)
public:
    explicit FadeCover(QWidget *parent = nullptr);

    qreal opacity() const { return _opacity; }
    void set_opacity(qreal opacity);
    void set_catching(bool catching);
    bool catching() const { return !testAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void show_while_needed();

    qreal _opacity = 0;
};
