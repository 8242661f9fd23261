#include "ui/QuestionLayout.h"
#include "ui/LayoutScale.h"
#include "ui/TextFit.h"

#include "core/Locale.h"
#include "services/Translations.h"
#include "ui/AdaptiveBox.h"
#include "ui/AutoText.h"
#include "ui/OutlinedLabel.h"
#include "ui/Scaled.h"
#include "ui/ScreenInfo.h"
#include "ui/ScreenKit.h"
#include "ui/SectionFrame.h"
#include "ui/Spoken.h"
#include "ui/UITokens.h"
#include "ui/Variation.h"
#include "ui/components/CharacterView.h"
#include "ui/components/CountdownBar.h"
#include "ui/components/FigureView.h"
#include "ui/components/ProgressDots.h"
#include "ui/components/StarIcon.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int COMBO_SIZE = 24;
constexpr int COMBO_OUTLINE = 8;

void set_text_colour(QWidget *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

QuestionLayout::QuestionLayout(QWidget *root, ScreenInfo &info, const Section &section) : QObject(root)
{
    QWidget *main = SectionFrame::build(root, section, MAX_WIDTH, BUBBLE_SEED);
    auto *column = qobject_cast<QVBoxLayout *>(main->layout());
    build_top_row(column);

    _timer_bar = new CountdownBar(main);
    _timer_bar->setObjectName(u"Timer"_s);
    _timer_bar->hide();
    column->addWidget(_timer_bar);

    build_body(column, info, section);
    arrange(_placement);
}

void QuestionLayout::build_top_row(QVBoxLayout *main)
{
    auto *row = new QHBoxLayout;
    main->addLayout(row);

    _quit = ScreenKit::button(u"Quit"_s, u"COMMON_EXIT"_s, u"GhostButton"_s, u"cross"_s);
    row->addWidget(_quit, 0, Qt::AlignVCenter);

    _dots = new ProgressDots;
    _dots->setObjectName(u"ProgressDots"_s);
    row->addWidget(_dots, 1, Qt::AlignVCenter);

    _combo = ScreenKit::label(QString(), u"SubtitleLabel"_s, false);
    _combo->setObjectName(u"Combo"_s);
    _combo->setWordWrap(false);
    Scaled::set_font_size(_combo, COMBO_SIZE);
    set_text_colour(_combo, UITokens::PRIMARY);
    OutlinedLabel::set_outline(_combo, COMBO_OUTLINE);
    row->addWidget(_combo, 0, Qt::AlignVCenter);

    auto *pill = new QFrame;
    pill->setObjectName(u"RoundPill"_s);
    Variation::set(pill, u"Pill"_s);
    auto *inside = new QHBoxLayout(pill);
    inside->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(inside, 8);
    inside->addWidget(new StarIcon(pill));
    _round_points = ScreenKit::label(u"0"_s, u"SubtitleLabel"_s, false);
    _round_points->setObjectName(u"RoundPoints"_s);
    _round_points->setWordWrap(false);
    _round_points->setLayoutDirection(Qt::LeftToRight);
    inside->addWidget(_round_points);
    row->addWidget(pill, 0, Qt::AlignVCenter);
}

void QuestionLayout::build_body(QVBoxLayout *main, ScreenInfo &info, const Section &section)
{
    _body = new AdaptiveBox(info);
    _body->setObjectName(u"Body"_s);
    QBoxLayout *box = _body->box_layout();
    box->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(box, BODY_GAP);
    // The body fills the window, its pictures giving way where it is short; only large text can
    // make it taller than the window, and then it scrolls.
    if (LayoutScale::large_text()) {
        QScrollArea *scroll = ScreenKit::vertical_scroll();
        scroll->setObjectName(u"BodyScroll"_s);
        scroll->setWidget(_body);
        main->addWidget(scroll, 1);
    } else {
        main->addWidget(_body, 1);
    }
    // The columns are layouts on the one body, so that the feedback line and the hint button change
    // columns without changing parents (and without a moment unseen).
    _question_column = new QVBoxLayout;
    Scaled::set_spacing(_question_column, COLUMN_GAP);
    box->addLayout(_question_column);
    _answer_column = new QVBoxLayout;
    Scaled::set_spacing(_answer_column, COLUMN_GAP);
    box->addLayout(_answer_column);

    auto *row = new QHBoxLayout;
    Scaled::set_spacing(row, ROW_GAP);
    _question_column->addLayout(row);
    _question_column->addStretch(1);
    _character = new CharacterView;
    _character->setObjectName(u"Character"_s);
    _character->use_section(section);
    row->addWidget(_character, 0, Qt::AlignTop);

    _card = new QFrame;
    _card->setObjectName(u"Card"_s);
    Variation::set(_card, u"Card"_s);
    row->addWidget(_card, 1);
    auto *inside = new QVBoxLayout(_card);
    inside->addStretch(1);
    _question_text = ScreenKit::label(QString(), u"SubtitleLabel"_s, false);
    _question_text->setObjectName(u"QuestionText"_s);
    // Wrapped text takes the width its column is given instead of claiming a share of its own, so
    // that the columns keep the ratio of their stretch.
    _question_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _text_row = new QBoxLayout(QBoxLayout::LeftToRight);
    _text_row->addWidget(_question_text, 1);
    _speak = ScreenKit::button(u"Speak"_s, QString(), u"GhostButton"_s, u"speaker"_s);
    AutoText::set_final(_speak, QString());
    Scaled::set_fixed_width(_speak, SPEAK_WIDTH); // its icon alone

    _speak->hide();
    inside->addLayout(_text_row);
    _media = new QVBoxLayout;
    _media_row = new QHBoxLayout;
    _media_row->addLayout(_media, 1);
    inside->addLayout(_media_row);
    inside->addStretch(1);

    _lead = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    _answer_column->addItem(_lead);
    auto *area = new QWidget;
    area->setObjectName(u"AnswerArea"_s);
    _answers = new QVBoxLayout(area);
    _answers->setContentsMargins(0, 0, 0, 0);
    _answer_column->addWidget(area, 1);

    _feedback = ScreenKit::label(QString(), u"SubtitleLabel"_s, false);
    _feedback->setObjectName(u"Feedback"_s);
    _feedback->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _answer_column->addWidget(_feedback);

    _hint = ScreenKit::button(u"Hint"_s, QString(), u"AccentButton"_s, u"question"_s);
    AutoText::set_final(_hint, QString());
    _hint->hide();
    _answer_column->addWidget(_hint);
    _continue = ScreenKit::button(u"Continue"_s, u"FEEDBACK_CONTINUE"_s, u"SuccessButton"_s, u"next"_s);
    _continue->hide();
    _answer_column->addWidget(_continue);
    _trail = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    _answer_column->addItem(_trail);

    connect(&info, &ScreenInfo::orientation_changed, this, &QuestionLayout::apply_stretch);
    _body->installEventFilter(this);
}

QuestionLayout::Placement QuestionLayout::placement_for(bool picture, bool tall, bool landscape)
{
    Placement p;
    if (picture)
        p.side = PICTURE_SIDE;
    else if (tall && !landscape)
        p.side = TALL_SIDE;
    // A tall window leaves room above and below the answers, in either orientation.
    p.centred = !picture && tall;
    p.wide = picture && landscape;
    p.hint_under_card = landscape;
    return p;
}

int QuestionLayout::text_size(int characters, bool roomy, bool plain)
{
    if (!roomy || !plain || characters > 70)
        return 30;
    if (characters > 28)
        return 36;
    if (characters > 14)
        return 44;
    return 54;
}

void QuestionLayout::arrange(const Placement &placement)
{
    _placement = placement;
    fit_character();
    Scaled::set_minimum_height(_card, placement.side);
    // Beside the narrow card of the wide layout the speaker would leave the text no width: it
    // stands under the text there.
    _text_row->setDirection(placement.wide ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    place_speaker(_text_row);
    for (QWidget *w : {static_cast<QWidget *>(_feedback), static_cast<QWidget *>(_hint),
                       static_cast<QWidget *>(_continue)}) {
        _question_column->removeWidget(w);
        _answer_column->removeWidget(w);
    }
    // Under the card (before the column's closing stretch), or right under the widget's area.
    QVBoxLayout *to = placement.wide ? _question_column : _answer_column;
    const int at = placement.wide ? 1 : _answer_column->indexOf(_answers->parentWidget()) + 1;
    to->insertWidget(at, _feedback);
    if (placement.hint_under_card && !placement.wide) {
        _question_column->insertWidget(1, _hint);
        _question_column->insertWidget(2, _continue);
    } else {
        to->insertWidget(at + 1, _hint);
        to->insertWidget(at + 2, _continue);
    }
    apply_stretch();
}

bool QuestionLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _body && event->type() == QEvent::Resize)
        fit_character();
    return false;
}

void QuestionLayout::fit_character()
{
    // The question column's width in canvas pixels: the whole body when stacked, else its share.
    const double body = _body->width() / LayoutScale::factor();
    const double column = _body->is_column() ? body : (body - BODY_GAP) / (_placement.wide ? 3.0 : 2.0);
    const int side = std::clamp(int(column) - ROW_GAP - CARD_MIN_WIDTH, std::min(MIN_SIDE, _placement.side),
                                _placement.side);
    Scaled::set_fixed_size(_character, QSize(side, side));
}

void QuestionLayout::apply_stretch()
{
    QBoxLayout *box = _body->box_layout();
    if (_body->is_column()) {
        // Stacked: the question takes what it needs, the answers all the rest.
        box->setStretchFactor(_question_column, 0);
        box->setStretchFactor(_answer_column, 1);
    } else {
        box->setStretchFactor(_question_column, 1);
        box->setStretchFactor(_answer_column, _placement.wide ? 2 : 1);
    }
}

void QuestionLayout::clear()
{
    take_all(_media);
    take_all(_answers);
    place_speaker(_text_row);
}

void QuestionLayout::place_speaker(QBoxLayout *row)
{
    _text_row->removeWidget(_speak);
    _media_row->removeWidget(_speak);
    // Beside a line of text it is as high as the line, so that a short question takes no more
    // height; beside a picture, or under the text, it keeps its own.
    const bool beside_text = row == _text_row && _text_row->direction() != QBoxLayout::TopToBottom;
    _speak->setSizePolicy(QSizePolicy::Fixed, beside_text ? QSizePolicy::Ignored : QSizePolicy::Fixed);
    row->addWidget(_speak, 0, row->direction() == QBoxLayout::TopToBottom ? Qt::AlignHCenter : Qt::AlignTop);
}

void QuestionLayout::take_all(QVBoxLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->setObjectName(QString());
            w->disconnect();
            w->deleteLater();
        }
        delete item;
    }
}

void QuestionLayout::add_media(QWidget *element)
{
    _media->addWidget(element);
    // A drawn figure leaves width beside it, where text has none to spare: every pixel the speaker
    // took beside a question's lines could cost the question a line.
    if (!_placement.wide && qobject_cast<FigureView *>(element))
        place_speaker(_media_row);
}

void QuestionLayout::place_answers(QWidget *widget, bool fill)
{
    _answers->addWidget(widget, fill ? 1 : 0);
    // A widget that fills the area takes the free height; any other takes what it needs, and the
    // free height goes after its verdict line (and before the answers too, when they stand centred).
    _answer_column->setStretchFactor(_answers->parentWidget(), fill ? 1 : 0);
    const auto grow = [](bool grows) { return grows ? QSizePolicy::Expanding : QSizePolicy::Fixed; };
    _lead->changeSize(0, 0, QSizePolicy::Minimum, grow(!fill && _placement.centred));
    _trail->changeSize(0, 0, QSizePolicy::Minimum, grow(!fill));
    _answer_column->invalidate();
}

void QuestionLayout::set_feedback(const QString &line, const std::optional<QColor> &colour)
{
    AutoText::set_final(_feedback, line);
    _feedback->setLayoutDirection(line.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    if (colour)
        set_text_colour(_feedback, *colour);
}

void QuestionLayout::set_question_text(const QString &text, int pixel_size)
{
    // A line may end between words, never inside "__ + 3 = 8"; a unit too wide for the card is
    // set smaller by the style rather than broken.
    AutoText::set_final(_question_text, TextFit::keep_expressions_whole(text));
    Scaled::set_font_size(_question_text, pixel_size);
}
