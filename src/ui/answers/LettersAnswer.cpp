#include "ui/answers/LettersAnswer.h"

#include "core/AnswerChecker.h"
#include "core/JsonValues.h"
#include "core/Locale.h"
#include "services/Translations.h"
#include "ui/AutoText.h"
#include "ui/FocusRing.h"
#include "ui/FxEffect.h"
#include "ui/GameFonts.h"
#include "ui/OutlinedLabel.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/Spoken.h"
#include "ui/ThemeBuilder.h"
#include "ui/UIFx.h"
#include "ui/UITokens.h"
#include "ui/Variation.h"
#include "ui/answers/TileFlow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr double PICKED_FADE = 0.35;

void fade(QWidget *widget, double opacity)
{
    if (FxEffect *fx = UIFx::effect(widget))
        fx->set_opacity(opacity);
}

// The resolved text of a per-language map; nothing for any other kind of value.
QString map_text(const QJsonValue &value, const QString &lang)
{
    return value.isObject() ? Locale::pick_in(value.toObject(), lang) : QString();
}

} // namespace

LettersAnswer::LettersAnswer(QWidget *parent)
    : AnswerWidget(parent), _display(ScreenKit::label(QString(), u"TitleLabel"_s, false)),
      _given(ScreenKit::label(QString(), u"TitleLabel"_s, false)), _tile_area(new QWidget(this)),
      _undo(ScreenKit::button(u"Undo"_s, u"ANSWER_UNDO"_s, u"GhostButton"_s))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(column, GAP);
    auto *board = new QFrame(this);
    Variation::set(board, u"Card"_s);
    auto *inside = new QVBoxLayout(board);
    _display->setObjectName(u"Word"_s);
    Scaled::set_font(_display, GameFonts::bold(46));
    Scaled::set_minimum_height(_display, 96);
    _display->setAlignment(Qt::AlignCenter);
    // A title's white outline would vanish on the white board anyway, and stroking the outline of a
    // row of dotted circles is the dearest part of painting the widget.
    OutlinedLabel::set_outline(_display, 0);
    // After a wrong answer the player's own word stays beside the right one, crossed out, so that
    // the two can be compared; the row puts it first in reading order.
    auto *words = new QHBoxLayout;
    _given->setObjectName(u"GivenWord"_s);
    QFont crossed = GameFonts::bold(46);
    crossed.setStrikeOut(true);
    Scaled::set_font(_given, crossed);
    _given->setAlignment(Qt::AlignCenter);
    OutlinedLabel::set_outline(_given, 0);
    QPalette danger = _given->palette();
    danger.setColor(QPalette::WindowText, UITokens::DANGER_DARK);
    _given->setPalette(danger);
    _given->hide();
    words->addWidget(_given, 1);
    words->addWidget(_display, 1);
    inside->addLayout(words);
    column->addWidget(board);
    Scaled::set_spacing(new TileFlow(_tile_area), TILE_GAP);
    column->addWidget(_tile_area);
    column->addWidget(_undo, 0, Qt::AlignHCenter);
    connect(_undo, &QPushButton::clicked, this, &LettersAnswer::undo);
    setFocusPolicy(Qt::StrongFocus);
    FocusRing::attach(this);
}

quint32 LettersAnswer::shuffle_seed(const QString &id, const QString &lang)
{
    // 32-bit FNV-1a over the UTF-8 bytes of the id followed directly by the language code. Not
    // qHash: its seed changes from one process to the next, and the order must not.
    quint32 hash = 2166136261u;
    for (const char byte : (id + lang).toUtf8()) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return hash;
}

QStringList LettersAnswer::shuffled(QStringList letters, quint32 seed)
{
    // std::mt19937, whose sequence the standard fixes; each draw j in 0..i is (next * (i + 1)) >> 32
    // rather than a std distribution, whose algorithm differs between standard libraries.
    std::mt19937 generator(seed);
    for (qsizetype i = letters.size() - 1; i >= 1; --i) {
        const auto j = qsizetype((quint64(generator()) * quint64(i + 1)) >> 32);
        letters.swapItemsAt(i, j);
    }
    return letters;
}

void LettersAnswer::setup(const Question &question)
{
    _question = question;
    _lang = Locale::current();
    const QString word = AnswerChecker::letters_word(question, _lang);
    const QJsonValue length = question.length();
    _length = length.isObject() ? JsonValues::whole(Locale::resolve_in(length.toObject(), _lang))
                                : int(AnswerChecker::characters(word).size());
    if (question.tiles().isObject()) {
        _letters = AnswerChecker::characters(map_text(question.tiles(), _lang));
    } else {
        _letters =
            AnswerChecker::characters(word) + AnswerChecker::characters(map_text(question.extra(), _lang));
        _letters = shuffled(_letters, shuffle_seed(question.id(), _lang));
    }
    for (int i = 0; i < _letters.size(); ++i) {
        auto *tile = new QPushButton(_tile_area);
        tile->setObjectName(u"Tile_%1"_s.arg(i));
        Variation::set(tile, u"AccentButton"_s);
        AutoText::set_final(tile, _letters.at(i));
        tile->setAccessibleName(_letters.at(i));
        Scaled::set_font(tile, GameFonts::bold(38));
        Scaled::set_minimum_size(tile, QSize(76, 84));
        _tile_area->layout()->addWidget(tile);
        connect(tile, &QPushButton::clicked, this, [this, i] { tap(i); });
        _tiles.append(tile);
    }
    refresh();
    // Typed letters reach the widget once the screen has placed it.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

QString LettersAnswer::picked_text() const
{
    QString text;
    for (int tile : _picked)
        text += _letters.at(tile);
    return text;
}

void LettersAnswer::refresh()
{
    QString text = picked_text();
    for (int i = int(_picked.size()); i < _length; ++i)
        text += EMPTY_SLOT;
    AutoText::set_final(_display, text);
}

void LettersAnswer::tap(int tile)
{
    if (_done || _picked.contains(tile))
        return;
    _picked.append(tile);
    _tiles.at(tile)->setEnabled(false);
    fade(_tiles.at(tile), PICKED_FADE);
    refresh();
    if (_picked.size() == _length) {
        disable();
        Q_EMIT answered(picked_text());
    }
}

void LettersAnswer::undo()
{
    if (_done || _picked.isEmpty())
        return;
    const int tile = _picked.takeLast();
    _tiles.at(tile)->setEnabled(true);
    fade(_tiles.at(tile), 1);
    refresh();
}

void LettersAnswer::disable()
{
    _done = true;
    for (QPushButton *tile : std::as_const(_tiles))
        tile->setEnabled(false);
}

void LettersAnswer::show_feedback(bool correct, const QJsonValue &response)
{
    Spoken::verdict(this, correct);
    QPalette palette = _display->palette();
    if (correct) {
        palette.setColor(QPalette::WindowText, UITokens::SUCCESS);
    } else {
        // After a time-out, whatever was picked by then.
        const QString given = response.isString() ? response.toString() : picked_text();
        if (!given.isEmpty()) {
            AutoText::set_final(_given, given);
            _given->setAccessibleName(Translations::text(u"ANSWER_YOURS_WAS"_s, {{u"answer"_s, given}}));
            _given->show();
        }
        // Read now: online, the record holds the service's word by this time.
        AutoText::set_final(_display, AnswerChecker::letters_word(_question, _lang));
        palette.setColor(QPalette::WindowText, ThemeBuilder::verdict_text(true));
    }
    _display->setPalette(palette);
}

bool LettersAnswer::can_hint() const
{
    return !_done && _revealed.size() < _length - 1;
}

HintState LettersAnswer::hint_state() const
{
    return {{u"letters"_s, int(_revealed.size())}};
}

int LettersAnswer::free_tile(const QString &letter) const
{
    for (int i = 0; i < _tiles.size(); ++i)
        if (!_picked.contains(i) && _letters.at(i) == letter)
            return i;
    return -1;
}

bool LettersAnswer::apply_hint_data(const HintData &data)
{
    const QString letter = JsonValues::string(data.value(u"letter"));
    const int position = JsonValues::whole(data.value(u"position"), -1);
    // Beyond the hints the widget offers (the last letter) nothing is taken either: a revealed last
    // letter would fill the board and send the answer for the player.
    if (!can_hint() || letter.isEmpty() || position != _revealed.size())
        return false;
    _revealed.append(letter);
    while (!_picked.isEmpty())
        undo();
    for (const QString &revealed : std::as_const(_revealed))
        if (const int tile = free_tile(revealed); tile >= 0)
            tap(tile);
    return true;
}

void LettersAnswer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace) {
        undo();
        return;
    }
    const QString typed = event->text();
    if (_done || AnswerChecker::characters(typed).size() != 1 || !typed.at(0).isLetterOrNumber()) {
        AnswerWidget::keyPressEvent(event);
        return;
    }
    // The letter exactly as typed first; else the same letter in the other case, by the language's
    // own rules, so that a Turkish i finds İ and ı finds I, and never each other.
    int tile = free_tile(typed);
    if (tile < 0) {
        const QLocale locale(_lang);
        const QString upper = locale.toUpper(typed);
        for (int i = 0; i < _tiles.size() && tile < 0; ++i)
            if (!_picked.contains(i) && locale.toUpper(_letters.at(i)) == upper)
                tile = i;
    }
    if (tile >= 0)
        _tiles.at(tile)->click();
}
