#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// Plays the splash scene (SplashScene) once, painted live and fitted into the element; it announces
// `finished` at its end and keeps showing its last picture.
class SplashAnimation : public QWidget {
    Q_OBJECT
public:
    explicit SplashAnimation(QWidget *parent = nullptr);

    static constexpr int FRAME_MS = 33;

Q_SIGNALS:
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();

    QElapsedTimer _clock;
    QTimer _frames;
};
