#pragma once

#include "core/RoundSummary.h"
#include "core/Section.h"
#include "shell/Screen.h"

#include <QCoroTask>
#include <QList>

class QVBoxLayout;
class StarIcon;

// Closes a round: whether the stage was passed, the earned stars filling one after another, the round's
// figures, and the ways on (the next stage, a replay, back to the stages). It changes nothing: the game
// has applied or queued the summary before it opens. Every opening counts one finished round for the
// advertisement pacing.
class ResultScreen : public Screen {
    Q_OBJECT
public:
    static constexpr double MAX_WIDTH = 640;
    static constexpr double MAX_WIDTH_BESIDE = 1100; // landscape: the verdict beside the figures
    static constexpr int BUBBLE_SEED = 41;
    static constexpr int GAP = 16;
    static constexpr int LINE_GAP = 4;
    static constexpr int TITLE_SIZE = 46;
    static constexpr int STAR_SIDE = 84;
    static constexpr int MIDDLE_STAR_SIDE = 104;
    static constexpr int CHARACTER_SIDE = 190;
    static constexpr double FIRST_STAR_S = 0.25;
    static constexpr double STAR_STEP_S = 0.3;
    static constexpr double STAR_GROWN = 1.35;
    static constexpr int STAR_GROW_MS = 120;
    static constexpr int STAR_SETTLE_MS = 250;

    ResultScreen(Services &services, const QVariantMap &params, QWidget *parent = nullptr);

    // The summary as the screen reads it: absent fields take the screen's defaults.
    static RoundSummary read_summary(const QVariantMap &params);

    const RoundSummary &summary() const { return _summary; }
    const QList<StarIcon *> &stars() const { return _stars; }

private:
    void follow_orientation(bool portrait);
    void build_stars(QVBoxLayout *content);
    void build_card(QVBoxLayout *content);
    void build_buttons(QVBoxLayout *content);
    void build_daily_ways(QVBoxLayout *content);
    QCoro::Task<> fill_star(int index);

    RoundSummary _summary;
    Section _section;
    QList<StarIcon *> _stars;
};
