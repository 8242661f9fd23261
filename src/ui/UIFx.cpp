/*
 * Plays short motions on a widget by animating properties of an FxEffect installed as its graphics
 * effect. A motion fetches or makes the effect, puts its pivot on the widget's centre, builds an
 * animation and hands it to run, which replaces an earlier one of the same kind and starts it.
 * When nothing runs any more and the effect is at rest, run takes the effect off the widget again.
 */
#include "ui/UIFx.h"

#include "ui/FxEffect.h"
#include "ui/Motion.h"

#include <QParallelAnimationGroup>
#include <QPauseAnimation>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QWidget>

namespace {

QPropertyAnimation *tween(QObject *target, const char *property, const QVariant &to, int ms,
                          QEasingCurve::Type curve = QEasingCurve::Linear)
{
    // No start value is set, so the tween leaves from whatever the property holds when its turn
    // comes. A motion that replaces another therefore carries on from where that one stopped.
    auto *a = new QPropertyAnimation(target, property);
    a->setEndValue(to);
    a->setDuration(Motion::ms(ms));
    a->setEasingCurve(curve);
    return a;
}

// QEasingCurve::OutBack uses Penner's overshoot of 1.70158 unless told otherwise.
QEasingCurve back_out()
{
    QEasingCurve c(QEasingCurve::OutBack);
    c.setOvershoot(1.70158);
    return c;
}

// One running motion per kind and element: starting the same motion again replaces the old one.
void run(FxEffect *fx, QAbstractAnimation *animation, const QString &kind)
{
    // The old motion must go before the new one takes its name, as the name is how it is found.
    if (auto *old = fx->findChild<QAbstractAnimation *>(kind, Qt::FindDirectChildrenOnly))
        delete old;
    animation->setParent(fx);
    animation->setObjectName(kind);
    // Once nothing moves any more, the effect goes, so that a still element is painted directly.
    QObject::connect(animation, &QAbstractAnimation::finished, fx, [fx] {
        // The clean-up waits for the event loop, because removing the effect here would delete the
        // animation that is still emitting finished. With fx as context, the call is dropped if
        // the effect goes first.
        QTimer::singleShot(0, fx, [fx] {
            // Direct children are the whole motions; the parts of a group belong to the group.
            const auto running = fx->findChildren<QAbstractAnimation *>(Qt::FindDirectChildrenOnly);
            for (auto *a : running)
                if (a->state() == QAbstractAnimation::Running)
                    return;
            if (!fx->at_rest())
                return;
            // Setting null deletes fx together with its finished animations, so nothing may use fx
            // after this.
            if (auto *w = qobject_cast<QWidget *>(fx->parent()); w && w->graphicsEffect() == fx)
                w->setGraphicsEffect(nullptr);
        });
    });
    animation->start();
}

void pivot_on_centre(QWidget *element, FxEffect *fx)
{
    fx->set_pivot(QRectF(element->rect()).center());
}

} // namespace

FxEffect *UIFx::effect(QWidget *element)
{
    if (!element)
        return nullptr;
    if (auto *fx = qobject_cast<FxEffect *>(element->graphicsEffect()))
        return fx;
    // Installing ours would delete the effect that is already there.
    if (element->graphicsEffect())
        return nullptr;
    auto *fx = new FxEffect(element);
    element->setGraphicsEffect(fx);
    return fx;
}

void UIFx::press(QWidget *element)
{
    FxEffect *fx = effect(element);
    if (!fx)
        return;
    pivot_on_centre(element, fx);
    auto *seq = new QSequentialAnimationGroup;
    seq->addAnimation(tween(fx, "scale", PRESS_SCALE, PRESS_DOWN_MS));
    auto *up = tween(fx, "scale", 1.0, PRESS_UP_MS);
    // The overshoot is about a tenth of the way, so coming from 0.93 the scale peaks near 1.007
    // before it settles at 1.
    up->setEasingCurve(back_out());
    seq->addAnimation(up);
    run(fx, seq, QStringLiteral("press"));
}

void UIFx::pop_in(QWidget *element, double delay)
{
    FxEffect *fx = effect(element);
    if (!fx)
        return;
    pivot_on_centre(element, fx);
    // Set before the motion starts, so that the element is already small and invisible during the
    // delay, and the tweens below leave from these values.
    fx->set_scale(POP_FROM);
    fx->set_opacity(0);
    auto *seq = new QSequentialAnimationGroup;
    // The delay is in seconds and the pause in milliseconds, so 0.035 becomes 35.
    if (delay > 0)
        seq->addPause(Motion::ms(int(delay * 1000)));
    auto *both = new QParallelAnimationGroup;
    auto *grow = tween(fx, "scale", 1.0, POP_SCALE_MS);
    grow->setEasingCurve(back_out());
    both->addAnimation(grow);
    both->addAnimation(tween(fx, "opacity", 1.0, POP_FADE_MS));
    seq->addAnimation(both);
    run(fx, seq, QStringLiteral("pop_in"));
}

void UIFx::stagger_in(const QList<QObject *> &elements, double step)
{
    int n = 0;
    for (QObject *entry : elements) {
        auto *w = qobject_cast<QWidget *>(entry);
        if (!w)
            continue;
        // n counts widgets, not list positions: with the default step the third widget waits 0.07
        // s.
        pop_in(w, n * step);
        ++n;
    }
}

void UIFx::shake(QWidget *element)
{
    FxEffect *fx = effect(element);
    if (!fx)
        return;
    pivot_on_centre(element, fx);
    auto *seq = new QSequentialAnimationGroup;
    // The angles shrink from side to side and end at 0, so the shake leaves no tilt behind.
    for (qreal angle : {0.12, -0.12, 0.07, -0.05, 0.0})
        seq->addAnimation(tween(fx, "rotation", angle, SHAKE_STEP_MS));
    run(fx, seq, QStringLiteral("shake"));
}

void UIFx::float_idle(QWidget *element, const QString &property, double amount, double period)
{
    // The loop below has no end, so it is left out altogether when Motion::still holds.
    if (Motion::still())
        return;
    FxEffect *fx = effect(element);
    if (!fx)
        return;
    pivot_on_centre(element, fx);
    QByteArray name = property.toLatin1();
    if (name == "position:x" || name == "x")
        name = "offset_x";
    else if (name == "position:y" || name == "y")
        name = "offset_y";
    if (fx->metaObject()->indexOfProperty(name.constData()) < 0)
        return;
    // Half a period in milliseconds: 1.6 s gives 800.
    const int half = int(period * 500);
    const auto swing = [fx, &name, half](const QVariant &from, const QVariant &to) {
        auto *a = new QPropertyAnimation(fx, name);
        if (from.isValid())
            a->setStartValue(from);
        a->setEndValue(to);
        a->setDuration(Motion::ms(half));
        a->setEasingCurve(QEasingCurve::InOutSine);
        return a;
    };
    // The first half swing leaves from wherever the property stands; from then on the swing runs
    // between the two bounds for ever.
    auto *seq = new QSequentialAnimationGroup;
    seq->addAnimation(swing(QVariant(), -amount));
    auto *loop = new QSequentialAnimationGroup;
    // The loop begins at -amount, where the first half swing ended, so there is no jump.
    loop->addAnimation(swing(-amount, amount));
    loop->addAnimation(swing(amount, -amount));
    loop->setLoopCount(-1);
    seq->addAnimation(loop);
    // The property is part of the kind, so floats on two properties run side by side, while a
    // second one on the same property replaces the first.
    run(fx, seq, QStringLiteral("float_") + QString::fromLatin1(name));
}
