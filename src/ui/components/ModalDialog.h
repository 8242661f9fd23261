#pragma once

#include <QWidget>

class QFrame;

// The game's one dialog: a yes-or-no question on a card over a dimmed screen. It only shows and
// reports; whoever put it up closes it.
class ModalDialog : public QWidget {
    Q_OBJECT
public:
    // visible_width: the width of the area the dialog covers, 0 when not known yet.
    static ModalDialog *create(const QString &title_key, const QString &message, const QString &confirm_key,
                               bool danger = true, int visible_width = 0);

    QFrame *card() const { return _card; }
    // Keys go to the dialog from now on, starting at "Cancel", the answer that changes nothing.
    void take_focus();
    static int card_min_width(int visible_width);

    static constexpr int CARD_MAX = 540;
    static constexpr int SIDE_ROOM = 48;
    static constexpr int ASSUMED_WIDTH = 720;
    static constexpr int COLUMN_GAP = 18;
    // The least room left beside a card widened for its captions.
    static constexpr int WINDOW_EDGE = 16;

Q_SIGNALS:
    void confirmed();
    void cancelled();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Tab and Shift+Tab go round the dialog's own buttons: the screen behind takes no keys meanwhile.
    bool focusNextPrevChild(bool next) override;

private:
    ModalDialog(const QString &title_key, const QString &message, const QString &confirm_key, bool danger,
                int visible_width);

    QFrame *_card;
};
