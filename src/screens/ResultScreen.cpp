#include "screens/ResultScreen.h"

#include "core/Locale.h"
#include "core/SectionCatalog.h"
#include "screens/SectionFrame.h"
#include "services/Translations.h"
#include "shell/Services.h"
#include "ui/AutoText.h"
#include "ui/FirstFocus.h"
#include "ui/FxEffect.h"
#include "ui/Motion.h"
#include "ui/ScreenKit.h"
#include "ui/Spoken.h"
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
    content->setSpacing(GAP);
    content->addStretch(1);

    QLabel *title =
        ScreenKit::label(_summary.passed ? u"RESULT_PASSED"_s : u"RESULT_FAILED"_s, u"TitleLabel"_s);
    title->setObjectName(u"Title"_s);
    QFont font = title->font();
    font.setPixelSize(TITLE_SIZE);
    title->setFont(font);
    content->addWidget(title);

    build_stars(content);

    auto *character = new CharacterView;
    character->setObjectName(u"Character"_s);
    character->use_section(_section);
    character->setFixedSize(CHARACTER_SIDE, CHARACTER_SIDE);
    character->set_mood(_summary.passed ? u"celebrate"_s : u"sad"_s);
    content->addWidget(character, 0, Qt::AlignHCenter);

    build_card(content);
    build_buttons(content);
    content->addStretch(1);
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
    FirstFocus::set(this, first ? first : findChild<QPushButton *>(u"Replay"_s));
    services.ads.on_round_finished();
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
    const int earned = std::clamp(_summary.stars, 0, 3);
    Spoken::name(stars, [earned] {
        return Translations::text(u"A11Y_STARS"_s, {{u"n"_s, Locale::format_number(earned)}});
    });
    auto *row = new QHBoxLayout(stars);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(GAP); // as it had inside the column
    row->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        auto *star = new StarIcon(nullptr, false);
        star->setObjectName(u"Star_%1"_s.arg(i));
        const int side = i == 1 ? MIDDLE_STAR_SIDE : STAR_SIDE;
        star->setFixedSize(side, side);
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
    add_line(lines, u"RESULT_CORRECT"_s, Locale::format_number(_summary.correct), UITokens::SUCCESS_DARK);
    add_line(lines, u"RESULT_WRONG"_s, Locale::format_number(_summary.wrong), UITokens::DANGER_DARK);
    add_line(lines, u"RESULT_POINTS"_s, plus(_summary.answer_points), UITokens::PRIMARY);
    if (_summary.stage_bonus > 0)
        add_line(lines, u"RESULT_BONUS"_s, plus(_summary.stage_bonus), UITokens::ACCENT_DARK);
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
    if (_summary.passed && stage < SectionCatalog::stages_of(section)) {
        QPushButton *next = ScreenKit::button(u"Next"_s, u"RESULT_NEXT"_s, u"SuccessButton"_s, u"next"_s);
        connect(next, &QPushButton::clicked, this, [&router, section, stage] {
            router.replace(u"question"_s, {{u"section"_s, section}, {u"stage"_s, stage + 1}});
        });
        content->addWidget(next);
    }
    QPushButton *replay = ScreenKit::button(u"Replay"_s, u"RESULT_REPLAY"_s, u"AccentButton"_s, u"return"_s);
    connect(replay, &QPushButton::clicked, this, [&router, section, stage] {
        router.replace(u"question"_s, {{u"section"_s, section}, {u"stage"_s, stage}});
    });
    content->addWidget(replay);
    QPushButton *stages = ScreenKit::button(u"Stages"_s, u"RESULT_STAGES"_s, u"GhostButton"_s, u"menuGrid"_s);
    connect(stages, &QPushButton::clicked, this, [&router] { router.back(); });
    content->addWidget(stages);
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
