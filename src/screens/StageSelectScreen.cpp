#include "screens/StageSelectScreen.h"
#include "ui/LayoutScale.h"

#include "core/Cosmetics.h"
#include "core/Locale.h"
#include "core/QuestionBank.h"
#include "core/SectionCatalog.h"
#include "services/Clock.h"
#include "services/Game.h"
#include "services/Player.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/AutoText.h"
#include "ui/FirstFocus.h"
#include "ui/OutlinedLabel.h"
#include "ui/Scaled.h"
#include "ui/ThemeBuilder.h"
#include "ui/UIFx.h"
#include "ui/UITokens.h"
#include "ui/Variation.h"
#include "ui/components/SagaMap.h"
#include "ui/components/StageButton.h"
#include "ui_StageSelectScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The section's own tint, with the player's map theme laid over it: both multiply the map.
QColor map_tint(const Section &section, const Player &player)
{
    QColor tint(section.map_tint().isEmpty() ? u"#FFFFFF"_s : section.map_tint());
    const std::optional<Cosmetics::Item> theme = Cosmetics::find(player.map_theme());
    const QColor over(theme ? theme->tint : QString());
    if (!over.isValid())
        return tint;
    return QColor::fromRgbF(tint.redF() * over.redF(), tint.greenF() * over.greenF(),
                            tint.blueF() * over.blueF());
}

constexpr int HEADER_OUTLINE = 10;
constexpr int WHEEL_STEP = 40;
constexpr double PAGE_SHARE = 0.9;

} // namespace

StageSelectScreen::StageSelectScreen(Services &services, const QVariantMap &params, QWidget *parent)
    : Screen(services, params, parent), _ui(std::make_unique<Ui::StageSelectScreen>())
{
    _ui->setupUi(this);
    Scaled::adopt_layout_file(this);
    _ui->Margin->content_layout()->addWidget(_ui->Main);

    _section = SectionCatalog::get_section(text_param(u"section"_s, u"logic"_s));
    if (_section.is_empty() && !SectionCatalog::all().isEmpty())
        _section = SectionCatalog::all().first();

    _ui->Background->set_colors(QColor(_section.bg_top()).isValid() ? QColor(_section.bg_top())
                                                                    : _ui->Background->top_color(),
                                QColor(_section.bg_bottom()).isValid() ? QColor(_section.bg_bottom())
                                                                       : _ui->Background->bottom_color());
    // The background's picture lies under the map; it is loaded once the map has shown, so that
    // decoding it does not hold up the first frame.
    QTimer::singleShot(0, _ui->Background, [background = _ui->Background, name = _section.background()] {
        background->set_image_name(name);
    });

    use_header(*_ui->Header);
    _ui->Header->set_title_key(_section.name_key());
    OutlinedLabel::set_outline(_ui->Header->title_label(), HEADER_OUTLINE);

    take_over_scroll_area();

    _map = new SagaMap(services.player);
    _map->set_tint(map_tint(_section, services.player));
    const QString set = _section.map().isEmpty() ? _section.id() : _section.map();
    _map->setup(_section, SagaMap::images_for(set));
    _ui->Scroll->setWidget(_map);
    connect(_map, &SagaMap::stage_pressed, this, &StageSelectScreen::tap);

    fill_summary();
    float_column();

    QScrollBar *bar = _ui->Scroll->verticalScrollBar();
    bar->setSingleStep(WHEEL_STEP);
    // The wheel and the keyboard move the scroll bar themselves; the glide goes on from there.
    connect(bar, &QScrollBar::valueChanged, this, [this](int value) {
        if (value != int(_pos))
            _pos = value;
        place_column();
    });
    _frames.setInterval(FRAME_MS);
    _frames.setTimerType(Qt::PreciseTimer);
    connect(&_frames, &QTimer::timeout, this, &StageSelectScreen::glide_frame);

    setFocusPolicy(Qt::StrongFocus);
    _ui->Scroll->setFocusPolicy(Qt::NoFocus);
    // The stage to play next takes the focus; the map's own keys (Page Up, Home...) work from a
    // stage too, and from the screen itself when the map has no stage to offer.
    FirstFocus::set(this, [this]() -> QWidget * {
        if (QWidget *next = _map->button(_map->current_stage()))
            return next;
        return this;
    });
    qApp->installEventFilter(this);
    open_at_current();
}

StageSelectScreen::~StageSelectScreen() = default;

QScrollArea *StageSelectScreen::scroll_area() const
{
    return _ui->Scroll;
}

void StageSelectScreen::take_over_scroll_area()
{
    // The layout's placeholder goes; the scroll area leaves the column to lie under the header and
    // the pill, over the whole screen, right after the background.
    delete _ui->Scroll->takeWidget();
    _ui->MainColumn->removeWidget(_ui->Scroll);
    _ui->Layers->addWidget(_ui->Scroll, 0, 0);
    _ui->Margin->stackUnder(_ui->Scroll);
    _ui->Background->lower();
    _ui->Scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _ui->Scroll->setWidgetResizable(true);
    // The map covers the whole area, so what lies beneath need not be painted.
    _ui->Scroll->setAttribute(Qt::WA_OpaquePaintEvent);
    _ui->Scroll->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void StageSelectScreen::float_column()
{
    // Nothing may lie over the scroll area, or scrolling could not shift the pixels already drawn
    // and repaint only the strip that comes into view. So the column with the header and the pill
    // rides in the map itself, in front of its buttons, held in place against the scrolling. The
    // margin stays beneath the map to keep measuring the column's place off the window's edges.
    _ui->Margin->content_layout()->removeWidget(_ui->Main);
    _ui->Main->setParent(_map);
    _ui->Main->show();
    _ui->Main->raise();
    // The column lets the pointer through to the map except where the header and the pill stand.
    for (QWidget *w : {static_cast<QWidget *>(_ui->Margin), _ui->Main, static_cast<QWidget *>(_ui->Header),
                       _pill, static_cast<QWidget *>(_map)})
        w->installEventFilter(this);
    place_column();
}

void StageSelectScreen::place_column()
{
    const QMargins m = _ui->Margin->content_layout()->contentsMargins();
    const int width = std::max(0, _ui->Margin->width() - m.left() - m.right());
    const int height =
        _ui->Main->hasHeightForWidth() ? _ui->Main->heightForWidth(width) : _ui->Main->sizeHint().height();
    _ui->Main->setGeometry(m.left(), _ui->Scroll->verticalScrollBar()->value() + m.top(), width, height);
    _map->set_top_room(m.top() + height + LayoutScale::px(TOP_CLEARANCE));
}

void StageSelectScreen::fill_summary()
{
    const QString id = _section.id();
    const int total = SectionCatalog::stages_of(id);
    const Player &player = services().player;
    AutoText::set_final(_ui->Summary,
                        Translations::text(u"STAGE_SUMMARY"_s,
                                           {{u"done"_s, Locale::format_number(player.completed_count(id))},
                                            {u"total"_s, Locale::format_number(total)},
                                            {u"stars"_s, Locale::format_number(player.total_stars(id))},
                                            {u"max"_s, Locale::format_number(3 * total)}}));
    QPalette pal = _ui->Summary->palette();
    pal.setColor(QPalette::WindowText, UITokens::INK);
    _ui->Summary->setPalette(pal);

    auto *pill = new QFrame(_ui->Main);
    pill->setObjectName(u"SummaryPill"_s);
    Variation::set(pill, u"Pill"_s);
    auto *box = new QVBoxLayout(pill);
    Scaled::set_margins(box, ThemeBuilder::canvas_panel_look(u"Pill"_s)->margins);
    _ui->MainColumn->removeWidget(_ui->Summary);
    box->addWidget(_ui->Summary);
    _ui->MainColumn->addWidget(pill, 0, Qt::AlignHCenter);
    _pill = pill;
}

QCoro::Task<> StageSelectScreen::open_at_current()
{
    const auto on_display = this->on_display();
    // The end of this frame, then one more, so that the map has its size.
    const bool waited = co_await services().clock.sleep(0, *this);
    if (!waited || !on_display || !co_await arrived())
        co_return;
    scroll_to(opening_offset());
    if (QWidget *next = _map->button(_map->current_stage()))
        next->setFocus(Qt::OtherFocusReason);
    else
        setFocus();
}

int StageSelectScreen::opening_offset() const
{
    const QScrollBar *bar = _ui->Scroll->verticalScrollBar();
    const int offset =
        int(_map->stage_y(_map->current_stage()) - OPENING_SHARE * _ui->Scroll->viewport()->height());
    return std::clamp(offset, bar->minimum(), bar->maximum());
}

void StageSelectScreen::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    // Showing lays the screen out, so the map already has its size: the first frame then shows the
    // current stage instead of the top of the map. The opening itself follows a frame later.
    if (!_shown)
        scroll_to(opening_offset());
    _shown = true;
}

void StageSelectScreen::update_pass_through()
{
    QRegion keep;
    for (QWidget *w : {static_cast<QWidget *>(_ui->Header), _pill}) {
        if (w)
            keep += QRect(w->mapTo(_ui->Main, QPoint()), w->size());
    }
    _ui->Main->setMask(keep);
}

bool StageSelectScreen::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == _ui->Margin || watched == _map ||
        (watched == _ui->Main && type == QEvent::LayoutRequest)) {
        if (type == QEvent::Resize || type == QEvent::LayoutRequest)
            place_column();
        return false;
    }
    if ((type == QEvent::Resize && watched == _ui->Main) ||
        ((type == QEvent::Resize || type == QEvent::Move) && (watched == _ui->Header || watched == _pill))) {
        update_pass_through();
        return false;
    }
    auto *target = qobject_cast<QWidget *>(watched);
    if (!target || (target != this && !isAncestorOf(target)))
        return false;
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // An event the child ignored comes again to its parent: the gesture sees it once.
        const auto seen =
            std::make_tuple(type, mouse->timestamp(), mouse->globalPosition(), mouse->buttons());
        if (_last_seen == seen)
            return false;
        _last_seen = seen;
        const double y = mapFromGlobal(mouse->globalPosition()).y();
        if (type == QEvent::MouseMove) {
            if (_pressing)
                motion(y);
        } else if (mouse->button() != Qt::LeftButton) {
            stop();
        } else if (type == QEvent::MouseButtonRelease) {
            if (_pressing)
                release();
        } else {
            press(y);
        }
        return false;
    }
    case QEvent::Wheel:
        stop();
        return false;
    default:
        return false;
    }
}

void StageSelectScreen::press(double y)
{
    if (qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        return;
    _pressing = true;
    _dragged = false;
    _press_y = _last_y = y;
    _speed = 0;
    _pos = _ui->Scroll->verticalScrollBar()->value();
    _last_ms = services().clock.monotonic_ms();
}

void StageSelectScreen::release()
{
    _pressing = false;
    const qint64 now = services().clock.monotonic_ms();
    if (!_dragged || now - _last_ms > FLING_WINDOW_MS)
        _speed = 0;
    if (std::abs(_speed) >= MIN_SPEED) {
        _frame_ms = now;
        _frames.start();
    }
}

void StageSelectScreen::motion(double y)
{
    if (!_dragged && std::abs(y - _press_y) > DRAG_START) {
        _dragged = true;
        _last_y = y; // the map starts moving from here, without a jump
    }
    if (!_dragged)
        return;
    const qint64 now = services().clock.monotonic_ms();
    const double d = _last_y - y;
    const double sample = d / std::max((now - _last_ms) / 1000.0, MIN_SAMPLE_S);
    _speed += SMOOTHING * (sample - _speed);
    _last_ms = now;
    _last_y = y;
    move_by(d);
}

void StageSelectScreen::glide_frame()
{
    const qint64 now = services().clock.monotonic_ms();
    const double dt = (now - _frame_ms) / 1000.0;
    _frame_ms = now;
    if (_pressing || std::abs(_speed) < MIN_SPEED) {
        _frames.stop();
        return;
    }
    move_by(_speed * dt);
    _speed *= std::exp(-DECAY * dt);
    if (std::abs(_speed) < MIN_SPEED)
        _frames.stop();
}

void StageSelectScreen::stop()
{
    _speed = 0;
    _frames.stop();
}

void StageSelectScreen::move_by(double d)
{
    scroll_to(_pos + d);
}

void StageSelectScreen::scroll_to(double pos)
{
    const double range = std::max(0, _map->height() - _ui->Scroll->viewport()->height());
    _pos = std::clamp(pos, 0.0, range);
    _ui->Scroll->verticalScrollBar()->setValue(int(_pos));
}

void StageSelectScreen::keyPressEvent(QKeyEvent *event)
{
    const double page = PAGE_SHARE * _ui->Scroll->viewport()->height();
    switch (event->key()) {
    case Qt::Key_PageUp:
        stop();
        move_by(-page); // up the map, toward higher stages
        break;
    case Qt::Key_PageDown:
        stop();
        move_by(page);
        break;
    case Qt::Key_Home:
        stop();
        scroll_to(_map->stage_y(1) - OPENING_SHARE * _ui->Scroll->viewport()->height());
        break;
    case Qt::Key_End:
        stop();
        scroll_to(opening_offset());
        break;
    default:
        Screen::keyPressEvent(event);
        return;
    }
    event->accept();
}

void StageSelectScreen::tap(int stage)
{
    if (_dragged)
        return;
    StageButton *button = _map->button(stage);
    if (!button)
        return;
    if (!button->unlocked()) {
        UIFx::shake(button);
        services().router.toast(u"STAGE_LOCKED"_s);
        return;
    }
    const QString id = _section.id();
    if (!services().game.remote() && !QuestionBank::stage_ready(id, stage)) {
        services().router.toast(u"STAGE_NOT_READY"_s);
        return;
    }
    services().router.go(u"question"_s, {{u"section"_s, id}, {u"stage"_s, stage}});
}
