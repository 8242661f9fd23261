/*
 * Builds a question with two buttons on a centred card, dims what lies behind it and turns clicks
 * into the signals confirmed and cancelled. The constructor sets up the widgets and fixes the
 * card's width once, from the buttons' captions and the width it is given. Presses beside the card
 * cancel, while those on the card are held back by the event filter. No answer hides or deletes
 * the dialog; that is left to the receiver of the signals.
 */
#include "ui/components/ModalDialog.h"

#include "services/Translations.h"
#include "ui/AccessibleRoles.h"
#include "ui/AutoText.h"
#include "ui/LayoutScale.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/Spoken.h"
#include "ui/UIFx.h"
#include "ui/Variation.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The dialog comes without a parent and hidden: the caller owns it until it gives it a parent, and
// has to show it.
ModalDialog *ModalDialog::create(const QString &title_key, const QString &message, const QString &confirm_key,
                                 bool danger, int visible_width)
{
    return new ModalDialog(title_key, message, confirm_key, danger, visible_width);
}

int ModalDialog::card_min_width(int visible_width)
{
    const int width = visible_width > 0 ? visible_width : ASSUMED_WIDTH;
    // Where px leaves sizes unscaled, a width of 720 gives the full 540, and one of 400 gives 352.
    return std::max(0, std::min(LayoutScale::px(CARD_MAX), width - LayoutScale::px(SIDE_ROOM)));
}

ModalDialog::ModalDialog(const QString &title_key, const QString &message, const QString &confirm_key,
                         bool danger, int visible_width)
{
    setObjectName(u"ModalDialog"_s);
    AccessibleRoles::set("ModalDialog", QAccessible::Dialog);
    Spoken::name(this, [title_key] { return Translations::text(title_key); });
    hide();
    auto *centre = new QVBoxLayout(this);
    centre->setContentsMargins(0, 0, 0, 0);

    _card = new QFrame(this);
    _card->setObjectName(u"Card"_s);
    Variation::set(_card, u"Card"_s);
    _card->installEventFilter(this);
    centre->addWidget(_card, 0, Qt::AlignCenter);

    auto *column = new QVBoxLayout(_card);
    column->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(column, COLUMN_GAP);
    QLabel *title = ScreenKit::label(title_key, u"SubtitleLabel"_s);
    title->setObjectName(u"Title"_s);
    column->addWidget(title);
    QLabel *text = ScreenKit::label(message);
    text->setObjectName(u"Message"_s);
    column->addWidget(text);

    auto *row = new QHBoxLayout;
    QPushButton *cancel = ScreenKit::button(u"Cancel"_s, u"COMMON_CANCEL"_s, u"GhostButton"_s);
    QPushButton *confirm =
        ScreenKit::button(u"Confirm"_s, confirm_key, danger ? u"DangerButton"_s : QString());
    for (QPushButton *b : {cancel, confirm}) {
        // Ignored width with equal stretch makes both buttons the same size whatever their
        // captions. The layout then reserves no room for the text, which is why the captions are
        // measured below.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        row->addWidget(b, 1);
    }
    column->addLayout(row);
    // The texts wrap within the card, so it keeps one width rather than growing with them: its
    // minimum, or wider where a language's captions need more room, never beyond the window.
    const int window = visible_width > 0 ? visible_width : ASSUMED_WIDTH;
    int captions = 0;
    for (QPushButton *b : {cancel, confirm}) {
        // The style must be applied before the size hint is read, or the hint could be that of an
        // unstyled button.
        b->ensurePolished();
        captions = std::max(captions, b->sizeHint().width());
    }
    const QMargins inside = _card->contentsMargins();
    const int needed = 2 * captions + row->spacing() + inside.left() + inside.right();
    // The cap on the window comes last and so wins. Unscaled, with a window of 400, captions of
    // 180, a spacing of 10 and margins of 20 on each side, the buttons need 410; that beats the
    // minimum of 352 but is cut to 384.
    const int width = std::min(std::max(card_min_width(visible_width), needed),
                               std::max(0, window - LayoutScale::px(WINDOW_EDGE)));
    _card->setFixedWidth(width);
    connect(cancel, &QPushButton::clicked, this, &ModalDialog::cancelled);
    connect(confirm, &QPushButton::clicked, this, &ModalDialog::confirmed);

    // The entrance plays once the card has its place and size.
    QPointer<QFrame> card = _card;
    // A delay of 0 runs this on return to the event loop. With the card as the timer's context, it
    // is dropped if the card is deleted first.
    QTimer::singleShot(0, _card, [card] {
        if (card)
            UIFx::pop_in(card);
    });
}

// Finds the button by its object name, so renaming it in the constructor would leave the focus
// where it was.
void ModalDialog::take_focus()
{
    if (auto *cancel = _card->findChild<QPushButton *>(u"Cancel"_s))
        cancel->setFocus(Qt::OtherFocusReason);
}

bool ModalDialog::focusNextPrevChild(bool next)
{
    QList<QPushButton *> buttons;
    for (QPushButton *button : _card->findChildren<QPushButton *>())
        if (button->isVisible() && button->isEnabled())
            buttons << button;
    if (buttons.isEmpty())
        return false;
    const qsizetype at = buttons.indexOf(QApplication::focusWidget());
    const qsizetype count = buttons.size();
    // With the focus elsewhere it goes to the first button. Going back adds count - 1 rather than
    // taking 1 away, so the index never turns negative: from 0 of 2 it is (0 + 1) % 2 = 1, the
    // last button.
    const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : count - 1)) % count;
    buttons.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void ModalDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgbF(0.1f, 0.06f, 0.2f, 0.55f));
}

void ModalDialog::mousePressEvent(QMouseEvent *event)
{
    // Any button, on press: a tap beside the card means "no".
    event->accept();
    Q_EMIT cancelled();
}

// A press that the card does not take would travel on to the dialog, its parent, and
// mousePressEvent would count it as "no".
bool ModalDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _card) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true; // the card swallows taps on its empty area
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
