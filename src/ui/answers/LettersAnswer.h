#pragma once

#include "ui/answers/AnswerWidget.h"

#include <QList>
#include <QStringList>

class QKeyEvent;
class QLabel;
class QPushButton;

// Letter tiles: the player spells the word by tapping tiles, which fill a board of empty slots; the
// answer goes by itself once every slot is filled. Typing a letter picks the first free tile with
// that letter, Backspace takes the last one back.
class LettersAnswer : public AnswerWidget {
    Q_OBJECT
public:
    explicit LettersAnswer(QWidget *parent = nullptr);

    void setup(const Question &question) override;
    void disable() override;
    void show_feedback(bool correct, const QJsonValue &response) override;
    bool can_hint() const override;
    HintState hint_state() const override;
    bool apply_hint_data(const HintData &data) override;

    // The seed of a question's tile order in a language, the same on every start and platform.
    static quint32 shuffle_seed(const QString &id, const QString &lang);
    static QStringList shuffled(QStringList letters, quint32 seed);

    int length() const { return _length; }
    QStringList tile_letters() const { return _letters; }

    static constexpr int GAP = 16;
    static constexpr int TILE_GAP = 10;
    static inline const QString EMPTY_SLOT = QStringLiteral(u" \u25CC");

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void tap(int tile);
    void undo();
    void refresh();
    int free_tile(const QString &letter) const;
    QString picked_text() const;

    Question _question; // the screen's own record: its answer may change before feedback
    QString _lang;
    QLabel *_display;
    QLabel *_given;
    QWidget *_tile_area;
    QPushButton *_undo;
    QList<QPushButton *> _tiles;
    QStringList _letters; // one per tile, in tile order
    int _length = 0;
    QStringList _revealed;
    QList<int> _picked;
    bool _done = false;
};
