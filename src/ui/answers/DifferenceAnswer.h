#pragma once

#include "ui/answers/AnswerWidget.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointF>

class DiffPhotoView;
class FigureView;
class KeyCrosshair;
class QBoxLayout;
class QLabel;
class QVBoxLayout;
class ScreenInfo;
class Sfx;

// Spot the difference: two photos with the differences listed as spots, or a drawn figure beside a
// changed copy. Every difference found is ringed in green on both pictures; a tap that finds nothing
// is a mistake, marked with a cross; the question ends when all are found or the mistakes run out.
// A moved item is one difference on two places: a tap on either finds it, and both are ringed.
// It works on its own copy of the record, whose answer becomes the list of differences to find.
// Without a pointer, the arrow keys move a crosshair over the changed picture and Enter or Space
// taps there.
class DifferenceAnswer : public AnswerWidget {
    Q_OBJECT
public:
    // max_mistakes: the game rule "difference_max_mistakes".
    DifferenceAnswer(ScreenInfo &info, Sfx &sfx, int max_mistakes, QWidget *parent = nullptr);

    void setup(const Question &question) override;
    void disable() override;
    void show_feedback(bool correct, const QJsonValue &response) override;
    bool can_hint() const override;
    HintState hint_state() const override;
    bool apply_hint_data(const HintData &data) override;

    // A tap at a point of a pane (the right pane when none is named).
    void tap_at(QPointF point, QWidget *pane = nullptr);
    // Finds a difference without a tap; anything but an unfound difference is ignored.
    void tap_item(int index);
    static Figure changed_figure(const Question &question);

    // The scales of a 600 x 676 photo pair in a box of that size, stacked and side by side; the box
    // stacks them when that shows them larger (ties stand side by side).
    static double stacked_scale(QSizeF box);
    static double beside_scale(QSizeF box);
    static bool stacks(QSizeF box) { return stacked_scale(box) > beside_scale(box); }

    static constexpr int GAP = 10;

    bool is_photo() const { return _photo_left != nullptr; }
    QWidget *left_pane() const { return _left; }
    QWidget *right_pane() const { return _right; }
    QWidget *picture_box() const { return _box; }
    KeyCrosshair *crosshair() const { return _crosshair; }
    const QList<int> &answer_list() const { return _answer; }
    const QList<int> &found() const { return _found; }
    int mistakes() const { return _mistakes; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setup_photos(const Question &question);
    void setup_figures(const Question &question);
    void add_other_places(Figure &before, Figure &after);
    void arrange_photos();
    void mark_found(int index);
    void miss(QWidget *pane, QPointF point);
    void finish();
    void show_markers();
    // What a screen reader hears of a difference just found.
    void say_found(int index);
    QString found_words(int index) const;
    void refresh_counter();
    bool takes_taps(QObject *pane) const;

    ScreenInfo &_info;
    Sfx &_sfx;
    int _max_mistakes;
    Question _question; // a copy of its own, so that setting its answer leaves the screen's record alone
    QVBoxLayout *_column;
    QLabel *_counter;
    QWidget *_box = nullptr;
    QBoxLayout *_photo_row = nullptr;
    QWidget *_left = nullptr;
    QWidget *_right = nullptr;
    DiffPhotoView *_photo_left = nullptr;
    DiffPhotoView *_photo_right = nullptr;
    FigureView *_figure_right = nullptr;
    KeyCrosshair *_crosshair = nullptr;
    QList<int> _answer;
    QList<int> _found;
    QMap<int, QColor> _markers;
    // The unseen copy of a moved item on its other place, by the copy's index: the item it stands for.
    QMap<int, int> _other_place;
    int _mistakes = 0;
    bool _done = false;
    bool _announced = false;
};
