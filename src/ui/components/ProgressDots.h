#pragma once

#include "core/AnswerResult.h"

#include <QList>
#include <QWidget>

// The row of dots that shows how a round is going: answered questions in green or red, the open one
// ringed, the rest faint. The first question always stands at the reading start.
class ProgressDots : public QWidget {
    Q_OBJECT
public:
    explicit ProgressDots(QWidget *parent = nullptr);

    // The round's results so far; only whether each was right is shown.
    void set_state(int total, const QList<AnswerResult> &results, int current);
    // correct: one entry per answer given so far, true for a right answer.
    void set_state(int total, const QList<bool> &correct, int current);

    int total() const { return _total; }
    // The centre of dot i in this widget, given its current size and direction.
    QPointF dot_centre(int i) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int SLOT = 30;
    static constexpr int MIN_WIDTH = 150;
    static constexpr int HEIGHT = 30;
    static constexpr qreal RADIUS = 12;      // every dot, answered or not
    static constexpr qreal RIM = 2.5;        // the dark edge around it
    static constexpr qreal MARK_WIDTH = 3;   // the tick or cross of an answered one
    static constexpr qreal CURRENT_RING = 4; // the open question's ring

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int _total = 5;
    QList<bool> _correct;
    int _current = 0;
};
