#include "screens/SectionMapScreen.h"

#include "core/SectionCatalog.h"
#include "screens/PopIn.h"
#include "shell/Services.h"
#include "ui/components/SectionCard.h"
#include "ui_SectionMapScreen.h"

#include <QScroller>

using namespace Qt::StringLiterals;

SectionMapScreen::SectionMapScreen(Services &services, const QVariantMap &params, QWidget *parent)
    : Screen(services, params, parent), _ui(std::make_unique<Ui::SectionMapScreen>())
{
    _ui->setupUi(this);
    _ui->Margin->content_layout()->addWidget(_ui->Main);
    _ui->Header->set_player(services.player);
    connect(_ui->Header, &ScreenHeader::back_requested, this, [this] { this->services().router.back(); });
    // A drag over the cards scrolls them, with a finger or with the mouse.
    QScroller::grabGesture(_ui->Scroll->viewport(), QScroller::LeftMouseButtonGesture);

    for (const Section &section : SectionCatalog::all()) {
        auto *card = new SectionCard(services.player, _ui->Cards);
        card->setup(section);
        connect(card, &QPushButton::clicked, this, [this, id = section.id()] {
            this->services().router.go(u"stage_select"_s, {{u"section"_s, id}});
        });
        _cards << card;
    }
    arrange();
    PopIn::elements(_ui->Cards, QList<QWidget *>(_cards.begin(), _cards.end()), 0.04);
}

SectionMapScreen::~SectionMapScreen() = default;

int SectionMapScreen::columns_for(int width)
{
    return std::clamp(width / COLUMN_WIDTH, MIN_COLUMNS, MAX_COLUMNS);
}

void SectionMapScreen::resizeEvent(QResizeEvent *event)
{
    Screen::resizeEvent(event);
    arrange();
}

void SectionMapScreen::arrange()
{
    const int columns = columns_for(width());
    if (columns == _columns)
        return;
    _columns = columns;
    for (SectionCard *card : _cards)
        _ui->Grid->removeWidget(card);
    for (int i = 0; i < _cards.size(); ++i)
        _ui->Grid->addWidget(_cards[i], i / columns, i % columns);
    for (int c = 0; c < MAX_COLUMNS; ++c)
        _ui->Grid->setColumnStretch(c, c < columns ? 1 : 0);
}
