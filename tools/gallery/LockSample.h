#pragma once

#include <QColor>
#include <QWidget>

// A padlock drawn at the widget's centre, sized to it.
class LockSample : public QWidget {
    Q_OBJECT
public:
    LockSample(int size, const QColor &color, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _color;
};
