#include "screens/ResultScreen.h"
#include "ui/AdaptiveBox.h"
#include "ui/LayoutScale.h"
#include "ui/ResponsiveMargin.h"
#include "ui/ScreenInfo.h"

#include "core/DailyRound.h"
#include "core/Locale.h"
#include "core/Scoring.h"
#include "core/SectionCatalog.h"
#include "services/Ads.h"
#include "services/Clock.h"
#include "services/Sfx.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/AutoText.h"
#include "ui/FirstFocus.h"
#include "ui/FxEffect.h"
#include "ui/Motion.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/SectionFrame.h"
#include "ui/Spoken.h"
#include "ui/ThemeBuilder.h"
#include "ui/UIFx.h"
#include "ui/UITokens.h"
#include "ui/Variation.h"
#include "ui/components/CharacterView.h"
#include "ui/components/StarIcon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *value_label(const QString &key, const QString &text, const QColor &colour)
{
    QLabel *value = ScreenKit::label(text, u"SubtitleLabel"_s, false);
    value->setObjectName(key);
    value->setWordWrap(false);
    // Figures read left to right in every language, the sign before the number.
    value->setLayoutDirection(Qt::LeftToRight);
    QPalette palette = value->palette();
    palette.setColor(QPalette::WindowText, colour);
    value->setPalette(palette);
    return value;
}

void add_line(QVBoxLayout *card, const QString &key, const QString &value, const QColor &colour)
{
    auto *row = new QHBoxLayout;
    QLabel *name = ScreenKit::label(key);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(name, 1);
    row->addWidget(value_label(key, value, colour));
    card->addLayout(row);
}

void add_note(QVBoxLayout *card, const QString &key)
{
    QLabel *note = ScreenKit::label(key, u"SmallLabel"_s);
    note->setObjectName(key);
    card->addWidget(note);
}

QString plus(int number)
{
    return u"+"_s + Locale::format_number(number);
}

// What right answers earned and wrong ones took, and, when they took more, that a round never
// goes below 0.
QLabel *points_counted_note(const RoundSummary &summary)
{
    const QString key =
        summary.points_won < summary.points_lost ? u"RESULT_COUNTED_FLOOR"_s : u"RESULT_COUNTED"_s;
    QLabel *note = ScreenKit::label(
        Translations::text(
            key, {{u"won"_s, Translations::text(u"COUNT_POINTS"_s, {{u"n"_s, summary.points_won}})},
                  {u"lost"_s, Translations::text(u"COUNT_POINTS"_s, {{u"n"_s, summary.points_lost}})}}),
        u"SmallLabel"_s, false);
    note->setObjectName(u"PointsCounted"_s);
    return note;
}

// A failed round says what would have passed it and how far this one got.
QLabel *pass_mark_note(int correct)
{
    const int need = Scoring::pass_min_correct();
    QLabel *note = ScreenKit::label(
        Translations::text(u"RESULT_FAILED_WHY"_s,
                           {{u"need"_s, Translations::text(u"RESULT_PASS_MARK"_s, {{u"n"_s, need}})},
                            {u"had"_s, Translations::text(u"RESULT_YOU_HAD"_s, {{u"n"_s, correct}})}}),
        u"SmallLabel"_s, false);
    note->setObjectName(u"PassMark"_s);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    return note;
}

} // namespace

ResultScreen::ResultScreen(Services &services, const QVariantMap &params, QWidget *parent)
    : Screen(services, params, parent), _summary(read_summary(params)),
      _section(SectionFrame::find(_summary.section_id))
{
    QWidget *main = SectionFrame::build(this, _section, MAX_WIDTH, BUBBLE_SEED);
    auto *column = qobject_cast<QVBoxLayout *>(main->layout());
    column->setAlignment(Qt::AlignVCenter);

    QScrollArea *scroll = ScreenKit::vertical_scroll();
    column->addWidget(scroll, 1);
    auto *page = new QWidget;
    page->setObjectName(u"Content"_s);
    auto *content = new QVBoxLayout(page);
    content->setContentsMargins(0, 0, 0, 0);
    content->addStretch(1);
    // The verdict above the figures and the ways on in portrait; in landscape, where the canvas is
    // short, the verdict (title, stars, character) beside them.
    auto *body = new AdaptiveBox(services.screen_info);
    body->setObjectName(u"Body"_s);
    body->box_layout()->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(body->box_layout(), GAP);
    content->addWidget(body);
    content->addStretch(1);
    auto *verdict = new QVBoxLayout;
    auto *figures = new QVBoxLayout;
    for (QVBoxLayout *part : {verdict, figures}) {
        Scaled::set_spacing(part, GAP);
        part->setAlignment(Qt::AlignVCenter);
        body->box_layout()->addLayout(part, 1);
    }
    follow_orientation(services.screen_info.is_portrait());
    connect(&services.screen_info, &ScreenInfo::orientation_changed, this, &ResultScreen::follow_orientation);

    // A daily round is neither passed nor failed and earns no stars.
    const bool daily = _summary.is_daily();
    QLabel *title = ScreenKit::label(daily             ? u"DAILY_RESULT_TITLE"_s
                                     : _summary.passed ? u"RESULT_PASSED"_s
                                                       : u"RESULT_FAILED"_s,
                                     u"TitleLabel"_s);
    title->setObjectName(u"Title"_s);
    Scaled::set_font_size(title, TITLE_SIZE);
    verdict->addWidget(title);
    if (!_summary.passed && !daily)
        verdict->addWidget(pass_mark_note(_summary.correct));

    if (!daily)
        build_stars(verdict);

    auto *character = new CharacterView;
    character->setObjectName(u"Character"_s);
    character->use_section(_section);
    Scaled::set_fixed_size(character, QSize(CHARACTER_SIDE, CHARACTER_SIDE));
    character->set_mood(_summary.passed || (daily && _summary.correct > 0) ? u"celebrate"_s : u"sad"_s);
    // With large text the figures and the ways on need the room the companion takes.
    if (LayoutScale::large_text())
        character->hide();
    verdict->addWidget(character, 0, Qt::AlignHCenter);

    build_card(figures);
    if (daily)
        build_daily_ways(figures);
    else
        build_buttons(figures);
    scroll->setWidget(page);
    // The scroll area paints the page it is given; this one lets the screen's backdrop show through.
    page->setAutoFillBackground(false);

    if (_summary.passed)
        services.sfx.play(u"complete"_s);
    // The stars start from where the layout put them: at the end of this frame.
    QTimer::singleShot(0, this, [this] {
        for (int i = 0; i < std::min<int>(_summary.stars, int(_stars.size())); ++i)
            fill_star(i);
    });
    // A player on the keyboard starts at the first way on: the next stage, else the replay.
    QPushButton *first = findChild<QPushButton *>(u"Next"_s);
    FirstFocus::set(this, first ? first : findChild<QPushButton *>(daily ? u"Calendar"_s : u"Replay"_s));
    services.ads.on_round_finished();
}

void ResultScreen::follow_orientation(bool portrait)
{
    if (auto *margin = findChild<ResponsiveMargin *>(u"Margin"_s))
        margin->set_max_content_width(portrait ? MAX_WIDTH : MAX_WIDTH_BESIDE);
}

RoundSummary ResultScreen::read_summary(const QVariantMap &params)
{
    RoundSummary summary =
        RoundSummary::from_json(QJsonObject::fromVariantMap(params.value(u"summary"_s).toMap()));
    if (summary.section_id.isEmpty())
        summary.section_id = u"logic"_s;
    // Stages count from 1; a record without one (or with nonsense) means the first.
    summary.stage = std::max(1, summary.stage);
    return summary;
}

void ResultScreen::build_stars(QVBoxLayout *content)
{
    auto *stars = new QWidget;
    stars->setObjectName(u"Stars"_s);
    const int earned = Scoring::capped_stars(_summary.stars);
    Spoken::name(stars, [earned] {
        return Translations::text(u"A11Y_STARS"_s, {{u"n"_s, Locale::format_number(earned)}});
    });
    auto *row = new QHBoxLayout(stars);
    row->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(row, GAP); // as it had inside the column
    row->addStretch(1);
    for (int i = 0; i < Scoring::MAX_STARS; ++i) {
        auto *star = new StarIcon(nullptr, false);
        star->setObjectName(u"Star_%1"_s.arg(i));
        // Large text leaves the stars less room: they stand smaller, the middle one still larger.
        const bool large = LayoutScale::large_text();
        const int side = (i == 1 ? MIDDLE_STAR_SIDE : STAR_SIDE) * (large ? 3 : 4) / 4;
        Scaled::set_fixed_size(star, QSize(side, side));
        row->addWidget(star, 0, Qt::AlignVCenter);
        _stars.append(star);
    }
    row->addStretch(1);
    content->addWidget(stars);
}

void ResultScreen::build_card(QVBoxLayout *content)
{
    auto *card = new QFrame;
    card->setObjectName(u"Card"_s);
    Variation::set(card, u"Card"_s);
    auto *lines = new QVBoxLayout(card);
    Scaled::set_spacing(lines, LINE_GAP);
    add_line(lines, u"RESULT_CORRECT"_s, Locale::format_number(_summary.correct),
             ThemeBuilder::verdict_text(true));
    add_line(lines, u"RESULT_WRONG"_s, Locale::format_number(_summary.wrong),
             ThemeBuilder::verdict_text(false));
    add_line(lines, u"RESULT_POINTS"_s, plus(_summary.answer_points), UITokens::PRIMARY);
    // Where wrong answers cost something, a line under the points says how they came about.
    if (_summary.points_lost > 0)
        lines->addWidget(points_counted_note(_summary));
    if (_summary.stage_bonus > 0)
        add_line(lines, u"RESULT_BONUS"_s, plus(_summary.stage_bonus), ThemeBuilder::bonus_text());
    if (_summary.pending)
        add_note(lines, u"RESULT_PENDING"_s);
    // Every right answer had paid before: the round earned no answer points for them.
    if (_summary.newly_scored.isEmpty() && _summary.correct > 0)
        add_note(lines, u"RESULT_REPLAY_NOTE"_s);
    content->addWidget(card);
}

void ResultScreen::build_buttons(QVBoxLayout *content)
{
    Router &router = services().router;
    const QString section = _section.id();
    const int stage = _summary.stage;
    const bool large = LayoutScale::large_text();
    // The way back and the replay share a row, so that the ways on fit in a short landscape window;
    // with large text the next stage joins them.
    auto *others = new QWidget;
    others->setObjectName(u"OtherWays"_s);
    auto *row = new QHBoxLayout(others);
    row->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(row, GAP);
    // The next stage and the round's review share the line above them: a line of its own would not
    // fit a short window.
    auto *first = new QHBoxLayout;
    Scaled::set_spacing(first, GAP);
    const bool next_stage = _summary.passed && stage < SectionCatalog::stages_of(section);
    if (next_stage) {
        QPushButton *next = ScreenKit::button(u"Next"_s, u"RESULT_NEXT"_s, u"SuccessButton"_s, u"next"_s);
        connect(next, &QPushButton::clicked, this, [&router, section, stage] {
            router.replace(u"question"_s, {{u"section"_s, section}, {u"stage"_s, stage + 1}});
        });
        next->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        if (large)
            row->addWidget(next, 1);
        else
            first->addWidget(next, 2);
    }
    QPushButton *replay = ScreenKit::button(u"Replay"_s, u"RESULT_REPLAY"_s, u"AccentButton"_s, u"return"_s);
    connect(replay, &QPushButton::clicked, this, [&router, section, stage] {
        router.replace(u"question"_s, {{u"section"_s, section}, {u"stage"_s, stage}});
    });
    replay->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    row->addWidget(replay, 1);
    // The round looked back over, answer by answer; the review's way back returns here. With large
    // text and no next stage, the line above would be one line too many: it joins the row.
    const QVariantList review = params().value(u"review"_s).toList();
    if (!review.isEmpty()) {
        QPushButton *look_back = ScreenKit::button(u"Review"_s, u"RESULT_REVIEW"_s, u"GhostButton"_s);
        connect(look_back, &QPushButton::clicked, this, [&router, review, section] {
            router.go(u"review"_s, {{u"review"_s, review}, {u"section"_s, section}});
        });
        look_back->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        if (large && !next_stage)
            row->addWidget(look_back, 1);
        else
            first->addWidget(look_back, 1);
    }
    QPushButton *stages = ScreenKit::button(u"Stages"_s, u"RESULT_STAGES"_s, u"GhostButton"_s, u"menuGrid"_s);
    connect(stages, &QPushButton::clicked, this, [&router] { router.back(); });
    stages->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    row->addWidget(stages, 1);
    if (first->count() > 0)
        content->addLayout(first);
    else
        delete first;
    content->addWidget(others);
}

void ResultScreen::build_daily_ways(QVBoxLayout *content)
{
    // In place of the next stage: when the next daily round opens.
    QLabel *come_back = ScreenKit::label(u"DAILY_COME_BACK"_s, u"SubtitleLabel"_s);
    come_back->setObjectName(u"ComeBack"_s);
    content->addWidget(come_back);
    QLabel *hours = ScreenKit::label(QString(), u"SmallLabel"_s, false);
    hours->setObjectName(u"NextIn"_s);
    AutoText::set(
        hours, u"DAILY_NEXT_IN"_s,
        {{u"n"_s, Locale::format_number(DailyRound::hours_to_next_day(services().clock.local_time()))}});
    content->addWidget(hours);
    QPushButton *calendar =
        ScreenKit::button(u"Calendar"_s, u"DAILY_CALENDAR"_s, u"AccentButton"_s, u"menuGrid"_s);
    connect(calendar, &QPushButton::clicked, this, [this] { this->services().router.back(); });
    content->addWidget(calendar);
}

QCoro::Task<> ResultScreen::fill_star(int index)
{
    const auto on_display = this->on_display();
    // With reduced motion every earned star stands there at once: no wait between them, no growth.
    const bool instant = Motion::reduced();
    if (!instant) {
        const bool waited = co_await services().clock.sleep(FIRST_STAR_S + STAR_STEP_S * index, *this);
        if (!waited || !on_display)
            co_return;
    }
    StarIcon *star = _stars.at(index);
    star->set_filled(true);
    services().sfx.play(u"unlock"_s);
    if (instant)
        co_return;
    FxEffect *fx = UIFx::effect(star);
    if (!fx)
        co_return;
    fx->set_pivot(QRectF(star->rect()).center());
    auto *pop = new QSequentialAnimationGroup(fx);
    pop->setObjectName(u"star_pop"_s);
    auto *grow = new QPropertyAnimation(fx, "scale");
    grow->setEndValue(STAR_GROWN);
    grow->setDuration(Motion::ms(STAR_GROW_MS));
    pop->addAnimation(grow);
    auto *settle = new QPropertyAnimation(fx, "scale");
    settle->setEndValue(1.0);
    settle->setDuration(Motion::ms(STAR_SETTLE_MS));
    QEasingCurve overshoot(QEasingCurve::OutBack);
    overshoot.setOvershoot(1.70158);
    settle->setEasingCurve(overshoot);
    pop->addAnimation(settle);
    pop->start();
}
