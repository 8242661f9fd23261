/*
 * Shows two pictures, photos or drawn figures, and collects the differences the player finds
 * between them. setup fills _answer with the indices to find and builds the panes, so it has to
 * come before any input. Mouse presses arrive through eventFilter and keys through keyPressEvent;
 * both lead to tap_at, which either marks a difference found, counts a mistake or does nothing.
 * Finding the last difference or reaching the mistake limit ends in finish, which announces the
 * indices in _found. Hints enter through apply_hint_data and share mark_found with the taps.
 */
#include "ui/answers/DifferenceAnswer.h"

#include "core/JsonValues.h"
#include "core/Locale.h"
#include "services/Sfx.h"
#include "services/Translations.h"
#include "ui/AdaptiveBox.h"
#include "ui/Announcer.h"
#include "ui/AutoText.h"
#include "ui/FigureDescription.h"
#include "ui/FocusRing.h"
#include "ui/LayoutScale.h"
#include "ui/PictureFile.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/Spoken.h"
#include "ui/UIFx.h"
#include "ui/UITokens.h"
#include "ui/answers/DiffPhotoView.h"
#include "ui/answers/KeyCrosshair.h"
#include "ui/components/FigureView.h"

#include <QBoxLayout>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr int FIGURE_MIN_HEIGHT = 220;
}

DifferenceAnswer::DifferenceAnswer(ScreenInfo &info, Sfx &sfx, int max_mistakes, QWidget *parent)
    : AnswerWidget(parent), _info(info), _sfx(sfx), _max_mistakes(max_mistakes),
      _column(new QVBoxLayout(this)), _counter(ScreenKit::label(QString(), u"SubtitleLabel"_s, false))
{
    _column->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(_column, GAP);
    setFocusPolicy(Qt::StrongFocus);
    FocusRing::attach(this);
}

// The scale at which both photos fit one above the other: full width each, half the height left by
// the gap. With a gap of 10 pixels, a 600 by 1362 box gives 1 here but only about 0.49 in
// beside_scale, so stacking shows the larger photos.
double DifferenceAnswer::stacked_scale(QSizeF box)
{
    const QSizeF photo(DiffPhotoView::ASSUMED_PHOTO);
    return std::min(box.width() / photo.width(), (box.height() - LayoutScale::px(GAP)) / 2 / photo.height());
}

double DifferenceAnswer::beside_scale(QSizeF box)
{
    const QSizeF photo(DiffPhotoView::ASSUMED_PHOTO);
    return std::min((box.width() - LayoutScale::px(GAP)) / 2 / photo.width(), box.height() / photo.height());
}

Figure DifferenceAnswer::changed_figure(const Question &question)
{
    return question.changed_figure();
}

void DifferenceAnswer::setup(const Question &question)
{
    _question = Question(question.record());
    if (question.contains(u"picture"_s))
        setup_photos(question);
    else
        setup_figures(question);
    // Both kinds of setup leave _answer ascending and finish sorts its response, so a complete
    // response matches this list element by element, whatever the order of the taps.
    QJsonArray answer;
    for (int index : std::as_const(_answer))
        answer.append(index);
    _question.set_answer(answer);
    refresh_counter();
    // The arrow keys reach the widget once the screen has placed it.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

void DifferenceAnswer::setup_photos(const Question &question)
{
    // A malformed spot could never be found: the differences to find are the well-formed ones.
    const QJsonArray spots = question.spots();
    // The indices are positions in the unfiltered list, the numbering that DiffPhotoView also
    // keeps: with spot 1 of three malformed, _answer is [0, 2].
    for (int i = 0; i < spots.size(); ++i)
        if (DiffPhotoView::Spot::from_json(spots.at(i)))
            _answer.append(i);
    _column->addWidget(_counter);
    _box = new QWidget(this);
    _photo_row = new QBoxLayout(QBoxLayout::LeftToRight, _box);
    _photo_row->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(_photo_row, GAP);
    for (const QString &side : {u"a"_s, u"b"_s}) {
        auto *pane = new DiffPhotoView(_box);
        pane->setObjectName(side == u"a" ? u"LeftPicture"_s : u"RightPicture"_s);
        // Decoded once here; every paint draws the same picture.
        const QString path = question.photo_path(side);
        // Without a file the pane keeps an empty texture and falls back on the assumed photo size,
        // so its spots can still be tapped.
        if (!path.isEmpty() && QFile::exists(path))
            pane->set_texture(QPixmap::fromImage(PictureFile::read(path)));
        // Both panes get the same spots, so a difference can be found on either photo.
        pane->set_spots(spots);
        pane->set_ignore(question.ignore());
        pane->set_top_aligned(true); // side by side until the first resize says otherwise
        pane->installEventFilter(this);
        _photo_row->addWidget(pane);
        (side == u"a" ? _photo_left : _photo_right) = pane;
    }
    _left = _photo_left;
    _right = _photo_right;
    // The area is passed as a function because photo_rect changes with the pane's size and
    // alignment.
    _crosshair = new KeyCrosshair(_photo_right, [photo = _photo_right] { return photo->photo_rect(); });
    _box->installEventFilter(this);
    _column->addWidget(_box, 1);
}

void DifferenceAnswer::setup_figures(const Question &question)
{
    // A change naming no item of the figure (or one named twice) could never be found on its own:
    // the differences to find are the items changed.
    const QJsonArray changes = question.changes();
    const qsizetype items = question.figure().items.size();
    for (const QJsonValue &change : changes) {
        // A missing or unusable index becomes -1 and is dropped. For a figure of 4 items, changes
        // naming 2, 2, 7 and 0 leave [2, 0], sorted below to [0, 2].
        const int index = JsonValues::whole(change.toObject().value(u"i"), -1);
        if (index >= 0 && index < items && !_answer.contains(index))
            _answer.append(index);
    }
    std::sort(_answer.begin(), _answer.end());
    auto *box = new AdaptiveBox(_info, this);
    box->box_layout()->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(box->box_layout(), GAP);
    _box = box;
    auto *left = new FigureView(box);
    left->setObjectName(u"LeftPicture"_s);
    _figure_right = new FigureView(box);
    _figure_right->setObjectName(u"RightPicture"_s);
    Figure before = question.figure(), after = changed_figure(question);
    // Needs the finished _answer, and has to run before the figures are handed to the views, since
    // it adds items to both.
    add_other_places(before, after);
    left->set_figure(before);
    _figure_right->set_figure(after);
    // Only the right figure takes taps, so mouse events have to reach it for the event filter to
    // see them.
    _figure_right->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    _figure_right->installEventFilter(this);
    for (FigureView *view : {left, _figure_right}) {
        Scaled::set_minimum_height(view, FIGURE_MIN_HEIGHT);
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        box->box_layout()->addWidget(view);
    }
    _left = left;
    _right = _figure_right;
    _crosshair = new KeyCrosshair(_figure_right, [view = _figure_right] { return QRectF(view->rect()); });
    _column->addWidget(box, 1);
    _column->addWidget(_counter);
}

void DifferenceAnswer::add_other_places(Figure &before, Figure &after)
{
    // A moved item empties one place and fills another, and the player sees both. Each picture
    // keeps an unseen copy of it on the place where it does not stand, so that a tap on either
    // place finds the move and both places are ringed.
    for (int index : std::as_const(_answer)) {
        // Example: item 1 of 4 moves from A to B. Both lists get a hidden item 4, standing at B in
        // the left picture and at A in the right one, and _other_place maps 4 to 1. One key serves
        // both pictures, so the two lists must be equally long on entry; each pass adds one item
        // to both.
        FigureItem was = before.items.at(index), now = after.items.at(index);
        if (was.x == now.x && was.y == now.y)
            continue;
        was.hide = now.hide = true;
        _other_place.insert(int(after.items.size()), index);
        before.items.append(now);
        after.items.append(was);
    }
}

void DifferenceAnswer::arrange_photos()
{
    if (!_photo_row)
        return;
    // The size is read when the delayed call runs, so several calls queued by a series of resizes
    // all settle on the same arrangement.
    const bool stacked = stacks(_box->size());
    // LeftToRight follows the layout direction: in right-to-left layouts side "a" stands at the right.
    _photo_row->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Side by side, the photos start at most TOP_INSET below the pane's top; stacked, each is
    // centred in its pane.
    _photo_left->set_top_aligned(!stacked);
    _photo_right->set_top_aligned(!stacked);
}

bool DifferenceAnswer::takes_taps(QObject *pane) const
{
    // The null test matters: the panes of the kind not in use are null, and a null argument would
    // otherwise match them.
    return pane && (pane == _figure_right || pane == _photo_left || pane == _photo_right);
}

bool DifferenceAnswer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _box && event->type() == QEvent::Resize && _photo_row) {
        // Not in the middle of the resize: the switch waits for the end of the frame.
        QTimer::singleShot(0, this, &DifferenceAnswer::arrange_photos);
        // The box still has to handle its own resize.
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress && takes_taps(watched)) {
        auto *press = static_cast<QMouseEvent *>(event);
        // The position is relative to the pressed pane, which is the coordinate system its hit
        // test expects.
        if (press->button() == Qt::LeftButton)
            tap_at(press->position(), static_cast<QWidget *>(watched));
        // Presses of other buttons, and those after the end, are swallowed here as well.
        return true;
    }
    return AnswerWidget::eventFilter(watched, event);
}

void DifferenceAnswer::keyPressEvent(QKeyEvent *event)
{
    static const QList<int> keys{Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,
                                 Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
    if (!keys.contains(event->key()) || !_crosshair) {
        AnswerWidget::keyPressEvent(event);
        return;
    }
    // Accepted even when the question is over, so that these keys do not travel on to the parent
    // widget.
    event->accept();
    if (_done)
        return;
    const bool fine = event->modifiers() & Qt::ShiftModifier;
    // The picture is never mirrored: Left is leftward in every language.
    const int dx = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    const int dy = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
    if (dx || dy)
        _crosshair->move_by(dx, dy, fine);
    else if (_crosshair->is_shown())
        tap_at(_crosshair->point(), _right);
    else
        _crosshair->move_by(0, 0, false); // a tap where nothing is shown yet would be a blind guess
}

void DifferenceAnswer::tap_at(QPointF point, QWidget *pane)
{
    if (!pane)
        pane = _right;
    if (_done || !takes_taps(pane))
        return;
    auto *photo = qobject_cast<DiffPhotoView *>(pane);
    const int hit = photo ? photo->item_at(point) : _figure_right->item_at(point);
    // A hidden copy stands for the item that moved: with 4 mapped to 1, a hit on 4 becomes 1. Any
    // other value stays as it is, including -1 for no hit, which _answer never holds.
    const int index = _other_place.value(hit, hit);
    // The order of the tests decides overlaps: an unfound difference counts even inside an ignore
    // area. A figure item that did not change falls through to a miss.
    if (_answer.contains(index) && !_found.contains(index)) {
        // The last difference makes this call emit answered before it returns, and members are
        // still used afterwards, so a receiver must not delete the widget on the spot.
        mark_found(index);
        _sfx.play(u"click"_s);
    } else if (_found.contains(index) || (photo && photo->is_ignored(point))) {
        return; // nothing at all: no cross, no mistake, no sound
    } else {
        miss(pane, point);
    }
    refresh_counter();
}

void DifferenceAnswer::miss(QWidget *pane, QPointF point)
{
    ++_mistakes;
    if (auto *photo = qobject_cast<DiffPhotoView *>(pane))
        photo->add_cross(point);
    else
        _figure_right->set_crosses(_figure_right->crosses() + QList<QPointF>{point});
    UIFx::shake(pane);
    // With a limit of 3, the third miss ends the question and announces whatever was found until
    // then.
    if (_mistakes >= _max_mistakes)
        finish();
}

// Finds a difference by its index instead of a position. An index that is unknown or already found
// changes nothing and costs no mistake.
void DifferenceAnswer::tap_item(int index)
{
    if (_done || !_answer.contains(index) || _found.contains(index))
        return;
    mark_found(index);
    refresh_counter();
}

// Callers must have checked that the index is in _answer and not yet in _found: the end is
// recognised by comparing the two sizes, so a duplicate would end the question too early.
void DifferenceAnswer::mark_found(int index)
{
    _found.append(index);
    _markers.insert(index, UITokens::SUCCESS);
    show_markers();
    say_found(index);
    if (_found.size() == _answer.size())
        finish();
    else
        Q_EMIT hint_use_changed();
}

QString DifferenceAnswer::found_words(int index) const
{
    if (_photo_left) {
        // The content's words for what changed there; without them, the count says how far the
        // player is.
        const QString words = Locale::text(_question.spot_descriptions().at(index));
        if (words.trimmed().isEmpty())
            return _counter->text();
        return Translations::text(u"A11Y_DIFFERENCE_FOUND"_s, {{u"place"_s, words}});
    }
    const Figure &changed = _figure_right->figure();
    if (index < 0 || index >= changed.items.size())
        return QString();
    return Translations::text(
        u"A11Y_DIFFERENCE_FOUND"_s,
        {{u"place"_s, FigureDescription::item(changed, changed.items.at(index), Translations::installed())}});
}

void DifferenceAnswer::say_found(int index)
{
    // Has to come before found_words, which may return the counter's text; otherwise the
    // announcement would be one difference behind.
    refresh_counter();
    Announcer::instance().announce(this, found_words(index));
    // Read again later, the widget tells every difference found so far.
    Spoken::description(this, [this] {
        QStringList found;
        for (int i : std::as_const(_found))
            found << found_words(i);
        return found.join(Translations::text(u"LIST_SEPARATOR"_s));
    });
}

void DifferenceAnswer::show_markers()
{
    if (_photo_left) {
        _photo_left->set_markers(_markers);
        _photo_right->set_markers(_markers);
        return;
    }
    // _markers holds only real item indices. The rings for hidden copies are added to this
    // separate map: with item 1 found and 4 mapped to 1, rings holds both 1 and 4.
    QMap<int, QColor> rings = _markers;
    for (auto it = _other_place.cbegin(); it != _other_place.cend(); ++it)
        if (_markers.contains(it.value()))
            rings.insert(it.key(), _markers.value(it.value()));
    static_cast<FigureView *>(_left)->set_markers(rings);
    _figure_right->set_markers(rings);
}

void DifferenceAnswer::finish()
{
    // Together with the _done checks on the ways in, this keeps answered to a single emission.
    // After a time-out _done is already set, so no later tap gets here.
    if (_announced)
        return;
    _announced = true;
    disable();
    // A copy is sorted because _found keeps the order of finding, which the spoken description
    // follows: 3, 0, 2 is announced as [0, 2, 3].
    QList<int> sorted = _found;
    std::sort(sorted.begin(), sorted.end());
    QJsonArray response;
    for (int index : std::as_const(sorted))
        response.append(index);
    Q_EMIT answered(response);
}

void DifferenceAnswer::disable()
{
    // The panes stay enabled; taps, keys and hints check this flag instead.
    _done = true;
}

void DifferenceAnswer::refresh_counter()
{
    AutoText::set_final(_counter, Translations::text(u"DIFF_FOUND"_s, {{u"found"_s, int(_found.size())},
                                                                       {u"total"_s, int(_answer.size())}}));
}

void DifferenceAnswer::show_feedback(bool correct, const QJsonValue &)
{
    Spoken::verdict(this, correct);
    if (correct)
        return;
    // Differences already found keep their colour and only the missing ones are added. _found
    // already tells what was achieved, so the response is not needed.
    for (int index : std::as_const(_answer))
        if (!_found.contains(index))
            _markers.insert(index, UITokens::DANGER);
    show_markers();
}

bool DifferenceAnswer::can_hint() const
{
    // At least two must be left: with 5 differences, hints stop once 4 are found, and a question
    // with a single difference never takes one.
    return !_done && _answer.size() - _found.size() > 1;
}

HintState DifferenceAnswer::hint_state() const
{
    QJsonArray found;
    for (int index : _found)
        found.append(index);
    return {{u"found"_s, found}};
}

bool DifferenceAnswer::apply_hint_data(const HintData &data)
{
    // Never the last difference, even when offered: it would end the question for the player.
    if (!data.contains(u"reveal") || !can_hint())
        return false;
    // A value that is not a whole number becomes -1, which the next test rejects because _answer
    // does not hold it.
    const int index = JsonValues::whole(data.value(u"reveal"), -1);
    if (_found.contains(index) || !_answer.contains(index))
        return false;
    // can_hint made sure that another difference remains, so this call cannot end the question.
    mark_found(index);
    refresh_counter();
    return true;
}
