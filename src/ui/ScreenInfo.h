#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

// Knows whether the visible area is portrait (a square counts as portrait) and announces changes.
class ScreenInfo : public QObject {
    Q_OBJECT
public:
    explicit ScreenInfo(QWidget &viewport, QObject *parent = nullptr);

    bool is_portrait() const { return _portrait; }
    QSize viewport_size() const;

    static bool portrait(const QSize &size) { return size.height() >= size.width(); }

Q_SIGNALS:
    void orientation_changed(bool is_portrait);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update_orientation();

    QPointer<QWidget> _viewport;
    bool _portrait = true;
};
