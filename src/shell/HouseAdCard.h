#pragma once

#include <QWidget>

class QPushButton;

// The full-screen card of the game's own interstitial: one section recommended, a button to go and
// play it, and a close button that only takes input after a short while.
class HouseAdCard : public QWidget {
    Q_OBJECT
public:
    HouseAdCard(const QString &section_id, const QString &name_key, QWidget *parent = nullptr);

    QString section_id() const { return _section_id; }
    QPushButton *close_button() const { return _close; }

    static constexpr int CLOSE_AFTER_MS = 2000;

Q_SIGNALS:
    void play();
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString _section_id;
    QPushButton *_close;
};
