#include "screens/SplashScreen.h"

#include "core/QuestionBank.h"
#include "services/Clock.h"
#include "services/Game.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/AutoText.h"
#include "ui/FirstFocus.h"
#include "ui/OutlinedLabel.h"
#include "ui/Scaled.h"
#include "ui/components/SplashAnimation.h"
#include "ui_SplashScreen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SplashScreen::SplashScreen(Services &services, const QVariantMap &params, QWidget *parent)
    : Screen(services, params, parent), _ui(std::make_unique<Ui::SplashScreen>())
{
    _ui->setupUi(this);
    Scaled::adopt_layout_file(this);
    // A tap anywhere skips the splash: the elements let presses through to the screen.
    for (QWidget *element : {static_cast<QWidget *>(_ui->Title), static_cast<QWidget *>(_ui->Video),
                             static_cast<QWidget *>(_ui->Studio)})
        element->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Under the animation stands the game's name until its first picture. Nothing here paints the
    // whole screen opaque: the window's own first paint is what start-up is measured by.
    // Readable over any picture of the animation, and over the plain ground.
    OutlinedLabel::set_outline(_ui->Studio, 6);

    // A player on the keyboard skips it as a tap does, with Space or Enter.
    setFocusPolicy(Qt::StrongFocus);
    FirstFocus::set(this, this);
    // The splash has time: the questions are read meanwhile, so the first stage opens without a pause.
    QuestionBank::load_ahead();
    hand_over_after(MAX_SECONDS, -1);
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::paintEvent(QPaintEvent *event)
{
    Screen::paintEvent(event);
    // The animation starts once the first frame is out: the title stands there meanwhile, and the
    // companions' pictures are not worth a later first frame.
    if (!_animation_asked) {
        _animation_asked = true;
        QMetaObject::invokeMethod(this, &SplashScreen::start_animation, Qt::QueuedConnection);
    }
}

void SplashScreen::start_animation()
{
    auto *animation = new SplashAnimation(_ui->Video);
    animation->setObjectName(u"Animation"_s);
    animation->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(animation, &SplashAnimation::finished, this, &SplashScreen::animation_finished);
    auto *fill = new QVBoxLayout(_ui->Video);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(animation);
    animation->show();
}

void SplashScreen::animation_finished()
{
    hand_over();
    Q_EMIT video_ended();
}

void SplashScreen::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    hand_over();
}

void SplashScreen::keyPressEvent(QKeyEvent *event)
{
    static const QList<int> skip{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select};
    if (!skip.contains(event->key()) || event->isAutoRepeat()) {
        Screen::keyPressEvent(event);
        return;
    }
    event->accept();
    hand_over();
}

QCoro::Task<> SplashScreen::hand_over_after(double seconds, int generation)
{
    const auto on_display = this->on_display();
    if (!co_await arrived())
        co_return;
    const bool waited = co_await services().clock.sleep(seconds, *this);
    if (!waited || !on_display || (generation >= 0 && generation != _retry_generation))
        co_return;
    hand_over();
}

QCoro::Task<> SplashScreen::hand_over()
{
    Router &router = services().router;
    if (_done || !router.auto_navigation_enabled)
        co_return;
    _done = true;
    const auto on_display = this->on_display();
    if (services().game.remote()) {
        const QString error = co_await services().game.sync_profile();
        if (!on_display)
            co_return;
        if (!error.isEmpty()) {
            _done = false;
            AutoText::set(_ui->Studio, u"CONNECTION_NEEDED"_s);
            hand_over_after(RETRY_SECONDS, ++_retry_generation);
            co_return;
        }
    }
    if (!co_await arrived())
        co_return;
    router.go_root(router.next_after_splash());
}
