#pragma once

#include <QCoroTask>
#include <QWidget>

class Clock;
class QPushButton;

// The full-screen card of the game's own interstitial: one section recommended, a button to go and
// play it, and a close button that only takes input after a short while.
class HouseAdCard : public QWidget {
    Q_OBJECT
public:
    // The close button's wait runs on the clock.
    HouseAdCard(const QString &section_id, const QString &name_key, Clock &clock, QWidget *parent = nullptr);

    QString section_id() const { return _section_id; }
    QPushButton *close_button() const { return _close; }

    static constexpr double CLOSE_AFTER_S = 2.0;

Q_SIGNALS:
    void play();
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCoro::Task<> enable_close_later(Clock &clock);

    QString _section_id;
    QPushButton *_close;
};
