/*
 * Shows a mascot whose mood picks both its picture and its motion. set_mood() and a fresh show
 * both go through start_mood_animation(), which drops the old animation, resets the pose and
 * builds a new sequence of tweens. The tweens write bob, tilt and squash through the properties,
 * and each write asks for a repaint that hands _pose to CharacterPainter. Confetti runs beside
 * this on its own timer, moved by measured time.
 */
#include "ui/components/CharacterView.h"

#include "core/Cosmetics.h"
#include "core/Locale.h"
#include "core/Section.h"
#include "services/Player.h"
#include "services/Translations.h"
#include "ui/AccessibleRoles.h"
#include "ui/ButtonBox.h"
#include "ui/Motion.h"
#include "ui/Scaled.h"
#include "ui/Spoken.h"
#include "ui/UITokens.h"
#include "ui/components/CharacterPictures.h"

#include <QHash>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QRandomGenerator>
#include <QSequentialAnimationGroup>
#include <QShowEvent>
#include <cmath>

const QString CharacterView::DIR = CharacterPictures::DIR;
const QStringList CharacterView::MOODS = {QStringLiteral("idle"),     QStringLiteral("welcome"),
                                          QStringLiteral("thinking"), QStringLiteral("happy"),
                                          QStringLiteral("sad"),      QStringLiteral("celebrate")};

using namespace Qt::StringLiterals;

namespace {

constexpr int FRAME_MS = 16;
constexpr quint32 CONFETTI_SEED = 42;
constexpr int CONFETTI_PIECES = 26;
// In picture heights per second squared, downwards: a piece thrown at -1.6 climbs for one second
// and rises 0.8 of the picture's height.
constexpr double GRAVITY = 1.6;

QPropertyAnimation *tween(QObject *target, const char *property, double to, double seconds,
                          QEasingCurve curve = QEasingCurve::Linear)
{
    // No start value is set, so the animation starts from whatever the property holds when its
    // turn comes. Steps in a sequence therefore join without a jump.
    auto *animation = new QPropertyAnimation(target, property);
    animation->setEndValue(to);
    animation->setDuration(Motion::ms(qRound(seconds * 1000)));
    animation->setEasingCurve(curve);
    return animation;
}

// The group takes ownership of the steps, and passes to the sequence it is added to.
QParallelAnimationGroup *together(std::initializer_list<QAbstractAnimation *> steps)
{
    auto *group = new QParallelAnimationGroup;
    for (QAbstractAnimation *step : steps)
        group->addAnimation(step);
    return group;
}

double uniform(QRandomGenerator &random, double low, double high)
{
    return low + (high - low) * random.generateDouble();
}

} // namespace

CharacterView::CharacterView(QWidget *parent) : QWidget(parent), _character_id(Player::DEFAULT_COMPANION)
{
    Scaled::set_minimum_size(this, QSize(200, 200));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    _frames.setInterval(FRAME_MS);
    _frames.setTimerType(Qt::PreciseTimer);
    connect(&_frames, &QTimer::timeout, this, &CharacterView::on_frame);
    Spoken::name(this, [this] { return spoken_name(); });
    // A picture, unless its screen lets it take the focus and opens something with it.
    AccessibleRoles::set("CharacterView", [](const QWidget *view) {
        return view->focusPolicy() == Qt::NoFocus ? QAccessible::Graphic : QAccessible::Button;
    });
}

QString CharacterView::spoken_name() const
{
    static const QHash<QString, QString> mood_keys{
        {u"idle"_s, u"A11Y_MOOD_IDLE"_s},         {u"welcome"_s, u"A11Y_MOOD_WELCOME"_s},
        {u"thinking"_s, u"A11Y_MOOD_THINKING"_s}, {u"happy"_s, u"A11Y_MOOD_HAPPY"_s},
        {u"sad"_s, u"A11Y_MOOD_SAD"_s},           {u"celebrate"_s, u"A11Y_MOOD_CELEBRATE"_s}};
    // A stand-in without a name of its own in the tables is called by its id.
    const QString key = u"CHAR_"_s + _character_id.toUpper();
    // The default language decides whether a name exists at all; the text itself then comes from
    // Translations::text().
    const QString name =
        Translations::lookup(key, Locale::DEFAULT).isEmpty() ? _character_id : Translations::text(key);
    const QString mood = Translations::text(mood_keys.value(_mood, u"A11Y_MOOD_IDLE"_s));
    return Translations::text(u"A11Y_CHARACTER"_s, {{u"name"_s, name}, {u"mood"_s, mood}});
}

// The accessory is kept as it is: shown_picture() compares its owner with the new id, so it
// disappears on another character and returns with its own.
void CharacterView::set_character_id(const QString &id)
{
    _character_id = id;
    Spoken::refresh(this);
    update();
}

void CharacterView::set_accessory(const QString &item)
{
    if (item == _accessory)
        return;
    _accessory = item;
    const std::optional<Cosmetics::Item> worn = item.isEmpty() ? std::nullopt : Cosmetics::find(item);
    // An item that is not found leaves the owner empty, so it is not shown on a character that has
    // an id.
    _accessory_owner = worn ? worn->character : QString();
    update();
}

QImage CharacterView::shown_picture() const
{
    // An accessory's pictures show its own character wearing it: never put on another one.
    if (!_accessory.isEmpty() && _accessory_owner == _character_id) {
        // The accessory may have no picture for this mood; the character's plain picture is used
        // then.
        const QImage wearing = CharacterPictures::picture(_accessory, _mood);
        if (!wearing.isNull())
            return wearing;
    }
    return CharacterPictures::picture(_character_id, _mood);
}

void CharacterView::set_prop(const QString &prop)
{
    _prop = prop;
    update();
}

void CharacterView::use_section(const Section &section)
{
    const QString own = section.character();
    if (!own.isEmpty() && CharacterPictures::exists(own, QStringLiteral("idle"))) {
        _character_id = own;
        _prop.clear();
    } else {
        _character_id = section.stand_in();
        _prop = section.prop();
    }
    Spoken::refresh(this);
    update();
}

// The tweens reach this setter and the two below by property name, so the strings passed to
// tween() must match the Q_PROPERTY names in the header.
void CharacterView::set_bob(double bob)
{
    _pose.bob = bob;
    update();
}

void CharacterView::set_tilt(double tilt)
{
    _pose.tilt = tilt;
    update();
}

void CharacterView::set_squash(double squash)
{
    _pose.squash = squash;
    update();
}

// Setting the same mood again is not skipped: it restarts the motion from the beginning.
void CharacterView::set_mood(const QString &mood)
{
    _mood = mood;
    Spoken::refresh(this);
    start_mood_animation();
}

void CharacterView::start_mood_animation()
{
    // Deleted later: the wave hands over to idle from inside its own finished signal.
    if (_animation) {
        _animation->stop();
        _animation->deleteLater();
    }
    // The pose goes back to rest before the new sequence is built, because the first tween starts
    // from the current values. Otherwise a mood that cuts off a hop would begin in mid-air.
    _pose = CharacterPainter::Pose();
    _confetti.clear();
    _frames.stop();
    update();

    auto *sequence = new QSequentialAnimationGroup(this);
    _animation = sequence;
    const QEasingCurve sine(QEasingCurve::InOutSine);
    // Three swings to each side and a return to upright, seven steps of 0.16 s, or 1.12 s before
    // any change by Motion::ms().
    if (_mood == u"welcome") {
        for (int i = 0; i < 3; ++i) {
            sequence->addAnimation(tween(this, "tilt", 0.08, 0.16));
            sequence->addAnimation(tween(this, "tilt", -0.08, 0.16));
        }
        sequence->addAnimation(tween(this, "tilt", 0.0, 0.16));
        // At once, not queued: a mood set between the end of the wave and a queued hand-over would be lost.
        connect(sequence, &QAbstractAnimation::finished, this, [this] { set_mood(QStringLiteral("idle")); });
    } else if (_mood == u"thinking") {
        // The first pass starts from upright; later passes start from 0.02, where the second step
        // ended, so the head sways between 0.02 and 0.07 without a jerk.
        sequence->addAnimation(tween(this, "tilt", 0.07, 0.7, sine));
        sequence->addAnimation(tween(this, "tilt", 0.02, 0.9, sine));
        sequence->setLoopCount(-1);
    } else if (_mood == u"happy") {
        // Each hop crouches to 0.88, rises by 0.12 of the picture's height while stretching to
        // 1.05, then lands at normal size. The last step ends at rest, so nothing has to follow
        // it.
        for (int i = 0; i < 2; ++i) {
            sequence->addAnimation(tween(this, "squash", 0.88, 0.07));
            sequence->addAnimation(
                together({tween(this, "bob", -0.12, 0.14), tween(this, "squash", 1.05, 0.14)}));
            sequence->addAnimation(
                together({tween(this, "bob", 0.0, 0.14), tween(this, "squash", 1.0, 0.14)}));
        }
    } else if (_mood == u"sad") {
        // Plays once and stays there: the slump is the end state, held until another mood or a
        // fresh show resets the pose.
        sequence->addAnimation(together({tween(this, "tilt", -0.06, 0.3), tween(this, "squash", 0.96, 0.3)}));
    } else if (_mood == u"celebrate") {
        // With reduced motion the confetti is already over: its end state is none left in view.
        if (!Motion::reduced()) {
            throw_confetti();
            // The clock must run before the first tick, because on_frame() reads it with
            // restart(). The timer then ticks until start_mood_animation() stops it.
            _frame_clock.start();
            _frames.start();
        }
        for (int i = 0; i < 4; ++i) {
            sequence->addAnimation(tween(this, "bob", -0.14, 0.16));
            sequence->addAnimation(tween(this, "bob", 0.0, 0.16));
        }
    } else {
        // Idle, and also the fallback for an unknown mood: a slow breath between 0.995 and 1.025
        // of the height.
        sequence->addAnimation(tween(this, "squash", 1.025, 1.0, sine));
        sequence->addAnimation(tween(this, "squash", 0.995, 1.0, sine));
        sequence->setLoopCount(-1);
    }
    // A sway that never ends has no end state to jump to: without time it rests.
    if (sequence->loopCount() < 0 && Motion::still())
        return;
    // Moods with an end are started in any case, so that they reach their last pose and the wave
    // can hand over to idle.
    sequence->start();
}

void CharacterView::throw_confetti()
{
    // A fixed seed: every celebration throws the same pattern.
    QRandomGenerator random(CONFETTI_SEED);
    const QColor colors[] = {UITokens::ACCENT, UITokens::PRIMARY, UITokens::TEAL, UITokens::DANGER,
                             UITokens::SUCCESS};
    for (int i = 0; i < CONFETTI_PIECES; ++i) {
        CharacterPainter::Piece piece;
        // Pieces start 0.85 of the picture's height above the feet, within 0.4 of its width to
        // either side, as x counts in double widths.
        piece.position = QPointF(uniform(random, -0.2, 0.2), -0.85);
        // Drawn in two statements, since C++ leaves the order of constructor arguments open and
        // the fixed seed only repeats the pattern if the order of draws is fixed.
        const double vx = uniform(random, -0.9, 0.9);
        const double vy = uniform(random, -1.6, -0.6);
        piece.velocity = QPointF(vx, vy);
        piece.angle = uniform(random, 0.0, 2.0 * M_PI);
        piece.spin = uniform(random, -8.0, 8.0);
        piece.color = colors[i % 5];
        _confetti.append(piece);
    }
}

void CharacterView::step_confetti(double dt)
{
    for (CharacterPainter::Piece &piece : _confetti) {
        // The position moves with the old velocity before gravity changes it. With dt 0.016 and a
        // vertical speed of -1.0, the piece rises 0.016 and its speed becomes -0.9744.
        piece.position += piece.velocity * dt;
        piece.velocity.ry() += GRAVITY * dt;
        piece.angle += piece.spin * dt;
    }
    update();
}

void CharacterView::on_frame()
{
    // Uses the time really passed instead of FRAME_MS, so a late tick of 32 ms moves the pieces by
    // 0.032 s and the flight keeps its speed.
    const double dt = _frame_clock.restart() / 1000.0;
    step_confetti(dt);
}

void CharacterView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window coming back from the task bar is not a new entrance.
    if (!event->spontaneous())
        start_mood_animation();
}

void CharacterView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    CharacterPainter::paint(p, size(), shown_picture(), _pose, _prop, _confetti);
    // A character that takes the focus (one that opens something) shows it to a player on the keys.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        ButtonBox::paint_focus_ring(p, rect(), std::min(width(), height()) / 2.0);
}
