/*
 * Builds the card in its constructor, then starts a coroutine that enables the close button once
 * the wait on the clock is over. Both buttons only emit signals, so navigation and removal are up
 * to whoever connects to them. The widget paints its own dark backdrop and accepts presses, which
 * makes it a shield over the screen beneath.
 */
#include "shell/HouseAdCard.h"

#include "services/Clock.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/UITokens.h"
#include "ui/Variation.h"
#include "ui/components/ModalDialog.h"
#include "ui/components/StarIcon.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

HouseAdCard::HouseAdCard(const QString &section_id, const QString &name_key, Clock &clock, QWidget *parent)
    : QWidget(parent), _section_id(section_id)
{
    setObjectName(u"HouseAd"_s);
    auto *centre = new QVBoxLayout(this);
    Scaled::set_margins(centre,
                        QMargins(UITokens::MARGIN, UITokens::MARGIN, UITokens::MARGIN, UITokens::MARGIN));

    auto *card = new QFrame(this);
    card->setObjectName(u"Card"_s);
    Variation::set(card, u"Card"_s);
    card->setMinimumWidth(ModalDialog::card_min_width(parent ? parent->width() : 0));
    centre->addWidget(card, 0, Qt::AlignCenter);

    auto *column = new QVBoxLayout(card);
    Scaled::set_spacing(column, 18);
    auto *star = new StarIcon(card);
    Scaled::set_fixed_size(star, QSize(96, 96));
    column->addWidget(star, 0, Qt::AlignHCenter);
    column->addWidget(ScreenKit::label(u"HOUSE_AD_TITLE"_s, u"SubtitleLabel"_s));
    QLabel *name = ScreenKit::label(name_key, u"TitleLabel"_s);
    name->setObjectName(u"SectionName"_s);
    column->addWidget(name);
    column->addWidget(ScreenKit::label(u"HOUSE_AD_MESSAGE"_s));

    QPushButton *play_button = ScreenKit::button(u"Play"_s, u"HOUSE_AD_PLAY"_s, u"AccentButton"_s);
    _close = ScreenKit::button(u"Close"_s, u"HOUSE_AD_CLOSE"_s, u"GhostButton"_s, u"cross"_s);
    // Disabled before the wait begins, so no click gets through until enable_close_later() turns
    // the button on.
    _close->setEnabled(false);
    column->addWidget(play_button);
    column->addWidget(_close);
    connect(play_button, &QPushButton::clicked, this, &HouseAdCard::play);
    connect(_close, &QPushButton::clicked, this, &HouseAdCard::closed);
    if (parent)
        parent->installEventFilter(this);
    enable_close_later(clock);
}

QCoro::Task<> HouseAdCard::enable_close_later(Clock &clock)
{
    // The card itself is handed to the sleep, and _close is touched only when the sleep reports
    // true, since the card can be deleted during those two seconds.
    const bool waited = co_await clock.sleep(CLOSE_AFTER_S, *this);
    if (waited)
        _close->setEnabled(true);
}

void HouseAdCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // An alpha of 0.85 leaves the screen beneath faintly visible.
    p.fillRect(rect(), QColor::fromRgbF(0.1f, 0.06f, 0.2f, 0.85f));
}

void HouseAdCard::mousePressEvent(QMouseEvent *event)
{
    event->accept(); // nothing under the card is reachable while it shows
}

bool HouseAdCard::eventFilter(QObject *watched, QEvent *event)
{
    // Keeps covering the whole stage when the window changes size.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // False passes the event on, so the parent still handles its own resize.
    return false;
}
