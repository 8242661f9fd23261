/*
 * Shows the sections as cards in a grid whose column count follows the screen's width, and opens a
 * section's stage selection on a click. arrange places the cards, first from the constructor and
 * then on each resize. The event filter, installed on the scroll viewport and on each card, turns
 * a mouse drag into scrolling; the state recorded at the press serves the moves until the release.
 */
#include "screens/SectionMapScreen.h"
#include "ui/LayoutScale.h"

#include "core/SectionCatalog.h"
#include "services/Player.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/FirstFocus.h"
#include "ui/PopIn.h"
#include "ui/Scaled.h"
#include "ui/UITokens.h"
#include "ui/components/SectionCard.h"
#include "ui_SectionMapScreen.h"

#include <QMouseEvent>
#include <QScrollBar>

using namespace Qt::StringLiterals;

SectionMapScreen::SectionMapScreen(Services &services, const QVariantMap &params, QWidget *parent)
    : Screen(services, params, parent), _ui(std::make_unique<Ui::SectionMapScreen>())
{
    _ui->setupUi(this);
    Scaled::adopt_layout_file(this);
    _ui->Margin->content_layout()->addWidget(_ui->Main);
    use_header(*_ui->Header);
    // The cards lie straight on the screen's background.
    _ui->Scroll->viewport()->setAutoFillBackground(false);
    _ui->Cards->setAutoFillBackground(false);
    // A drag over the cards scrolls them: the cards pass on what they do not use.
    _ui->Scroll->viewport()->installEventFilter(this);

    for (const Section &section : SectionCatalog::all()) {
        auto *card = new SectionCard(services.player, _ui->Cards);
        card->installEventFilter(this);
        card->setup(section);
        connect(card, &QPushButton::clicked, this, [this, id = section.id()] {
            this->services().router.go(u"stage_select"_s, {{u"section"_s, id}});
        });
        _cards << card;
    }
    arrange();
    PopIn::elements(_ui->Cards, QList<QWidget *>(_cards.begin(), _cards.end()), 0.04);
    if (!_cards.isEmpty())
        FirstFocus::set(this, _cards.first());
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and
// ui_SectionMapScreen.h is included above.
SectionMapScreen::~SectionMapScreen() = default;

int SectionMapScreen::columns_for(int width)
{
    // The division rounds down, so a width just short of three columns counts as two, within the
    // limits.
    return std::clamp(width / COLUMN_WIDTH, MIN_COLUMNS, MAX_COLUMNS);
}

void SectionMapScreen::resizeEvent(QResizeEvent *event)
{
    Screen::resizeEvent(event);
    arrange();
}

void SectionMapScreen::arrange()
{
    // Dividing by the scale factor makes the width comparable with COLUMN_WIDTH: 1500 pixels at a
    // factor of 1.5 count as 1000.
    const int columns = columns_for(int(width() / LayoutScale::factor()));
    if (columns == _columns)
        return;
    _columns = columns;
    // Taking a card out of the grid neither deletes nor hides it.
    for (SectionCard *card : _cards)
        _ui->Grid->removeWidget(card);
    // Cards fill row by row: with 3 columns, the card at index 4 lands in row 1, column 1.
    for (int i = 0; i < _cards.size(); ++i)
        _ui->Grid->addWidget(_cards[i], i / columns, i % columns);
    // The loop runs to MAX_COLUMNS so that columns no longer used lose their stretch; otherwise
    // they would keep a share of the width while empty.
    for (int c = 0; c < MAX_COLUMNS; ++c)
        _ui->Grid->setColumnStretch(c, c < columns ? 1 : 0);
}

bool SectionMapScreen::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A card reached by keys comes into view whole, also when Tab wraps round from the header.
    if (type == QEvent::FocusIn)
        if (auto *card = qobject_cast<SectionCard *>(watched))
            _ui->Scroll->ensureWidgetVisible(card, 0, LayoutScale::px(UITokens::GAP));
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return Screen::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    // Measured against the screen, not the watched widget: a card moves as the content scrolls,
    // which would distort its local position.
    const double y = mapFromGlobal(mouse->globalPosition()).y();
    QScrollBar *bar = _ui->Scroll->verticalScrollBar();
    // The press is recorded but still passed on, so a tap without a drag clicks the card as usual.
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        _pressing = true;
        _dragged = false;
        _press_y = y;
        _press_offset = bar->value();
    } else if (type == QEvent::MouseMove && _pressing) {
        if (!_dragged && std::abs(y - _press_y) > DRAG_START) {
            _dragged = true;
            // The card under the finger lets go, so that lifting it opens nothing.
            if (auto *card = qobject_cast<SectionCard *>(watched))
                card->setDown(false);
        }
        if (_dragged) {
            // The offset is taken from the press, not from the last move, so rounding does not add
            // up: pressed at y 300 with the bar at 200, a move to 260 gives 240.
            bar->setValue(_press_offset + int(_press_y - y));
            // The card must not take the motion: it would press itself again under the finger.
            return qobject_cast<SectionCard *>(watched) != nullptr;
        }
    } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        _pressing = false;
    }
    return Screen::eventFilter(watched, event);
}
