#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Whether the player has the game's window before them: away while another window has the input or
// the game's is minimised. Judged only when the window says it changed, so a window that was never
// activated (started behind another) does not count as away until it loses or regains something.
class WindowPresence : public QObject {
    Q_OBJECT
public:
    // Follows whichever window the widget stands in, as it moves between windows.
    explicit WindowPresence(QWidget *watched);

    bool is_away() const { return _away; }

Q_SIGNALS:
    void away_changed(bool away);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow_window();
    void judge();

    QWidget *_watched;
    QPointer<QWidget> _window;
    bool _away = false;
};
