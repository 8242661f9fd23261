/*
 * Lays out a grid of live answer widgets, each given a question from the bank and then brought
 * into one look by scripted play. The page parameter picks one of four fillers, which call add()
 * once per cell with a caption, a question id and an optional script. An answer sent by a script
 * takes the same path as a player's: the widget emits answered, AnswerChecker decides, and
 * show_feedback() gets the verdict. The cells share _grid, _cells and _columns, so a filler that
 * changes _columns has to do it before its first add().
 */
#include "AnswerGalleryPage.h"

#include "core/AnswerChecker.h"
#include "core/Hints.h"
#include "core/JsonValues.h"
#include "core/Locale.h"
#include "core/QuestionBank.h"
#include "core/Scoring.h"
#include "services/Sfx.h"
#include "shell/Services.h"
#include "ui/ScreenInfo.h"
#include "ui/ScreenKit.h"
#include "ui/UITokens.h"
#include "ui/answers/AnswerWidgets.h"
#include "ui/answers/ChoiceAnswers.h"
#include "ui/answers/DiffPhotoView.h"
#include "ui/answers/DifferenceAnswer.h"
#include "ui/answers/InputAnswer.h"
#include "ui/answers/LettersAnswer.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// An id the bank doesn't hold gives a default Question, and add() goes on to build a cell from it,
// so the ids written below have to match the content.
Question content_question(const QString &id)
{
    for (const Question &question : QuestionBank::all_questions())
        if (question.id() == id)
            return question;
    return Question();
}

// Passes on the widget's present hint state, so a second call can continue from the first, as the
// "two hints" cell does.
void hint(AnswerWidget *widget, const Question &question)
{
    widget->apply_hint_data(Hints::local_hint(question, widget->hint_state(), Locale::current()));
}

// A name that isn't found is skipped without a word, and QPushButton::click() does nothing on a
// disabled button.
void click(AnswerWidget *widget, const QString &name)
{
    if (auto *button = widget->findChild<QPushButton *>(name))
        button->click();
}

// Taps the first free tile of each letter in turn.
void spell(AnswerWidget *widget, const QStringList &letters)
{
    auto *tiles = static_cast<LettersAnswer *>(widget);
    for (const QString &letter : letters) {
        // Read afresh for each letter, because a tap may change the tiles. The index in this list
        // must match the number in the tile's object name.
        const QStringList shown = tiles->tile_letters();
        for (int i = 0; i < shown.size(); ++i) {
            auto *tile = widget->findChild<QPushButton *>(u"Tile_%1"_s.arg(i));
            // The enabled test matters for repeated letters: for A, N, A the second A has to pass
            // over the tile already used.
            if (shown.at(i) == letter && tile->isEnabled()) {
                tile->click();
                // One tile per letter; without the break, a letter shown on two free tiles would
                // be tapped twice.
                break;
            }
        }
    }
}

// Gives a list with one entry per letter in the current language, so that mid() cuts between
// letters and spell() can compare entry by entry.
QStringList word_of(const Question &question)
{
    return AnswerChecker::characters(AnswerChecker::letters_word(question, Locale::current()));
}

// Needs a widget that holds a field named AnswerInput. setText() replaces what was there and emits
// textChanged, but not textEdited.
void type_into(AnswerWidget *widget, const QString &text)
{
    widget->findChild<QLineEdit *>(u"AnswerInput"_s)->setText(text);
}

// Bypasses the answered signal and the judge: the result is false outright, and the null response
// says that nothing was sent.
void time_out(AnswerWidget *widget)
{
    widget->disable();
    widget->show_feedback(false, QJsonValue());
}

// The widget sends its response; the verdict comes from the game's own judge.
void judge_when_answered(AnswerWidget *widget, const Question &question)
{
    // The question is captured by value because add() has returned by the time an answer comes.
    // With the widget as context, the connection ends with it.
    QObject::connect(widget, &AnswerWidget::answered, widget, [widget, question](const QJsonValue &response) {
        widget->show_feedback(AnswerChecker::is_correct(question, response), response);
    });
}

} // namespace

AnswerGalleryPage::AnswerGalleryPage(Services &services, const QVariantMap &params) : Screen(services, params)
{
    setObjectName(u"AnswerGallery"_s);
    QWidget *main = ScreenKit::frame(this, UITokens::BG_MAIN, QColor(0xF1, 0xED, 0xFF), 2400, 7);
    auto *page = new QWidget;
    _grid = new QGridLayout(page);
    _grid->setSpacing(24);
    qobject_cast<QVBoxLayout *>(main->layout())->addWidget(page);
    // Any name but the three tested below falls through to add_choice(), so an unknown page still
    // gets cells.
    const QString name = text_param(u"page"_s, u"choice"_s);
    if (name == u"input")
        add_input();
    else if (name == u"letters")
        add_letters();
    else if (name == u"difference")
        add_difference();
    else
        add_choice();
    // rowCount() is one past the last used row. Six cells in three columns fill rows 0 and 1, so
    // the empty row 2 takes the spare height and the cells stay at the top.
    _grid->setRowStretch(_grid->rowCount(), 1);
}

void AnswerGalleryPage::add(const QString &caption, const QString &question_id, const Play &play)
{
    const Question question = content_question(question_id);
    auto *cell = new QFrame;
    cell->setFixedWidth(660);
    auto *column = new QVBoxLayout(cell);
    column->setSpacing(12);
    column->addWidget(ScreenKit::label(caption + u" · "_s + question_id, u"SmallLabel"_s, false));
    column->addWidget(ScreenKit::label(Locale::text(question.text()), QString(), false));
    AnswerWidget *widget = AnswerWidgets::create(question, services().screen_info, services().sfx);
    widget->setObjectName(u"Answers"_s);
    // The question screen lets a difference grow into its free height; here a cell stands for it.
    if (question.kind() == QuestionKind::Difference)
        widget->setMinimumHeight(560);
    column->addWidget(widget, 1);
    // Setup and judge come before the script's timer can fire, so an answer sent by the script
    // already gets its verdict.
    widget->setup(question);
    judge_when_answered(widget, question);
    // Played once the page stands at its size, as a player would after the entrance.
    if (play)
        QTimer::singleShot(150, widget, [widget, question, play] { play(widget, question); });
    // Cells fill row by row: with three columns the fifth cell, _cells being 4, lands in row 1,
    // column 1. The top alignment keeps a short cell from stretching to its row's height.
    _grid->addWidget(cell, _cells / _columns, _cells % _columns, Qt::AlignTop);
    ++_cells;
}

void AnswerGalleryPage::add_choice()
{
    // A negative value clicks the right option, any other the one after it, wrapping round: with
    // four options and answer 3, (3 + 1) % 4 clicks Option_0. That is a wrong one as long as there
    // are two options or more.
    const auto pick = [](int which) {
        return [which](AnswerWidget *w, const Question &q) {
            const int right = JsonValues::whole(q.answer());
            click(w, u"Option_%1"_s.arg(which < 0 ? right : (right + 1) % int(q.options().size())));
        };
    };
    add(u"open"_s, u"gen-001"_s);
    add(u"hinted"_s, u"gen-001"_s, hint);
    add(u"right"_s, u"gen-001"_s, pick(-1));
    add(u"wrong"_s, u"gen-001"_s, pick(1));
    add(u"time out after a hint"_s, u"sci-001"_s, [](AnswerWidget *w, const Question &q) {
        hint(w, q);
        time_out(w);
    });
    add(u"figures, wrong"_s, u"colors-01-3"_s, pick(1));
}

void AnswerGalleryPage::add_input()
{
    // An empty text stands for the right answer, which is looked up only when the script runs and
    // has the question.
    const auto send = [](const QString &text) {
        return [text](AnswerWidget *w, const Question &q) {
            type_into(w, text.isEmpty() ? AnswerChecker::correct_text(q) : text);
            click(w, u"Submit"_s);
        };
    };
    add(u"open"_s, u"gen-015"_s);
    add(u"hinted"_s, u"gen-015"_s, hint);
    add(u"right"_s, u"gen-015"_s, send(QString()));
    add(u"wrong"_s, u"gen-015"_s, send(u"???"_s));
    // Submit is never clicked, so the single typed character does not reach the judge.
    add(u"time out, half typed"_s, u"gen-005"_s, [](AnswerWidget *w, const Question &q) {
        type_into(w, AnswerChecker::correct_text(q).left(1));
        time_out(w);
    });
    add(u"numeric, typed"_s, u"math-03-5"_s, [](AnswerWidget *w, const Question &) { type_into(w, u"7"_s); });
}

void AnswerGalleryPage::add_letters()
{
    add(u"open"_s, u"wrd-006"_s);
    add(u"picking"_s, u"wrd-006"_s,
        [](AnswerWidget *w, const Question &q) { spell(w, word_of(q).mid(0, 2)); });
    add(u"two hints"_s, u"wrd-006"_s, [](AnswerWidget *w, const Question &q) {
        hint(w, q);
        hint(w, q);
    });
    // No submit button is clicked here; the verdict depends on the widget sending its response
    // once the last letter is placed.
    add(u"right"_s, u"wrd-016"_s, [](AnswerWidget *w, const Question &q) { spell(w, word_of(q)); });
    add(u"wrong"_s, u"wrd-016"_s, [](AnswerWidget *w, const Question &q) {
        // Reversing keeps the same letters, so there is a tile for each, and only the order is
        // wrong. The word must not read the same both ways.
        QStringList reversed = word_of(q);
        std::reverse(reversed.begin(), reversed.end());
        spell(w, reversed);
    });
    add(u"time out, tiles given"_s, u"wrd-023"_s, [](AnswerWidget *w, const Question &q) {
        spell(w, word_of(q).mid(0, 1));
        time_out(w);
    });
}

void AnswerGalleryPage::add_difference()
{
    _columns = 3;
    // Leaves the cell in mid-game, with one difference tapped and then one miss. A photo pane
    // converts a relative spot, 0.05 across and down, while other panes get a point in pixels:
    // half the width, 14 from the top.
    const auto miss_and_find = [](AnswerWidget *w, const Question &) {
        auto *widget = static_cast<DifferenceAnswer *>(w);
        widget->tap_item(widget->answer_list().value(0));
        // A tap near the photo's top left corner finds nothing there.
        if (auto *photo = qobject_cast<DiffPhotoView *>(widget->right_pane()))
            widget->tap_at(photo->spot_center({0.05, 0.05, 0}));
        else
            widget->tap_at(QPointF(widget->right_pane()->width() * 0.5, 14));
    };
    add(u"photos, playing"_s, u"differences-06-5"_s, miss_and_find);
    add(u"photos, hinted"_s, u"differences-06-5"_s, hint);
    add(u"photos, right"_s, u"differences-06-5"_s, [](AnswerWidget *w, const Question &) {
        auto *widget = static_cast<DifferenceAnswer *>(w);
        for (int index : widget->answer_list())
            widget->tap_item(index);
    });
    // miss_and_find is copied into this script, since the timer runs it after add_difference() has
    // returned.
    add(u"photos, time out"_s, u"differences-06-5"_s, [miss_and_find](AnswerWidget *w, const Question &q) {
        miss_and_find(w, q);
        time_out(w);
    });
    add(u"figures, playing"_s, u"differences-11-1"_s, miss_and_find);
    add(u"figures, time out"_s, u"differences-11-1"_s,
        [](AnswerWidget *w, const Question &) { time_out(w); });
}
