#pragma once

#include <QWidget>

class OutlinedLabel;
class Player;
class QPushButton;

// The top row of a screen: a back button, the title and the player's points. Its parts are built when
// it is first shown, so the fields are set before that. It only asks for the way back
// (`back_requested`); the screen that holds it decides where that leads.
class ScreenHeader : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString title_key READ title_key WRITE set_title_key)
    Q_PROPERTY(bool show_back READ show_back WRITE set_show_back)
    Q_PROPERTY(bool show_points READ show_points WRITE set_show_points)
public:
    explicit ScreenHeader(QWidget *parent = nullptr);

    QString title_key() const { return _title_key; }
    void set_title_key(const QString &key);
    bool show_back() const { return _show_back; }
    void set_show_back(bool on) { _show_back = on; }
    bool show_points() const { return _show_points; }
    void set_show_points(bool on) { _show_points = on; }
    // Whose points the badge shows; without a player the header shows none.
    void set_player(Player &player) { _player = &player; }

    // Replaces the title; a translation key is still translated.
    void set_title(const QString &text);
    OutlinedLabel *title_label() const { return _title; }
    QPushButton *back_button() const { return _back; }

    static constexpr int GAP = 12;

Q_SIGNALS:
    void back_requested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();

    QString _title_key;
    bool _show_back = true;
    bool _show_points = true;
    bool _built = false;
    Player *_player = nullptr;
    OutlinedLabel *_title;
    QPushButton *_back = nullptr;
};
