/*
 * Builds one scrolling page that shows the interface kit side by side. The constructor makes the
 * scroll area with a single column, and each add_ method appends a heading and its rows to that
 * column, so the order of the calls is the order on the page. Widgets go straight into layouts
 * already attached to the page, which gives them their Qt parent and owner. Only the last section
 * acts on more than its samples: its buttons play motions, open a dialog or toast through the
 * router, and switch the language.
 */
#include "GalleryPage.h"

#include "LockSample.h"
#include "core/Locale.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/AutoText.h"
#include "ui/OutlinedLabel.h"
#include "ui/ScreenKit.h"
#include "ui/UIFx.h"
#include "ui/UITokens.h"
#include "ui/Variation.h"
#include "ui/components/GradientBackground.h"
#include "ui/components/PointsBadge.h"
#include "ui/components/ProgressDots.h"
#include "ui/components/ScreenHeader.h"
#include "ui/components/StarIcon.h"
#include "ui/components/ToggleSwitch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The row joins the column before it is filled, so the column owns it and callers never delete it.
QHBoxLayout *row_in(QVBoxLayout *column)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    column->addLayout(row);
    return row;
}

// The text is shown as written: literal texts on this page are passed with false as the last
// argument, while text keys go without it.
void heading(QVBoxLayout *column, const QString &text)
{
    column->addWidget(ScreenKit::label(text, u"SmallLabel"_s, false));
}

} // namespace

GalleryPage::GalleryPage(Services &services, const QVariantMap &params) : Screen(services, params)
{
    setObjectName(u"Gallery"_s);
    QWidget *main = ScreenKit::frame(this, UITokens::BG_MAIN, QColor(0xF1, 0xED, 0xFF), 1400, 5);
    auto *scroll = new QScrollArea;
    // The page takes the viewport's width and scrolls only downwards. A row that needs more width
    // than that has no bar to bring its end into view, so rows have to stay narrow enough.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setSpacing(14);
    // The page has its layout before setWidget(), as QScrollArea needs. Sections added to the
    // column later still count, because the resizable page follows its layout.
    scroll->setWidget(page);
    qobject_cast<QVBoxLayout *>(main->layout())->addWidget(scroll);

    auto *header = new ScreenHeader(page);
    header->set_player(services.player);
    header->set_title_key(u"SETTINGS_TITLE"_s);
    column->addWidget(header);
    add_buttons(column);
    add_labels(column);
    add_panels(column);
    add_drawings(column);
    add_chrome(column);
    add_motion(column);
    // Takes up the spare height when the window is taller than the content, which would otherwise
    // spread the sections apart.
    column->addStretch(1);
}

void GalleryPage::add_buttons(QVBoxLayout *column)
{
    heading(column, u"Buttons: normal, hovered, pressed, disabled, with icon"_s);
    // The empty entry is the button with no variation, captioned "default" at the end of its row.
    const QStringList variations{QString(),         u"AccentButton"_s, u"TealButton"_s,  u"SuccessButton"_s,
                                 u"DangerButton"_s, u"GhostButton"_s,  u"AnswerButton"_s};
    for (const QString &variation : variations) {
        QHBoxLayout *row = row_in(column);
        // The states run in the heading's order, from 0 for normal to 4 for the icon. Each is
        // forced from code, so all five can be seen at once without a mouse.
        for (int state = 0; state < 5; ++state) {
            QPushButton *b = ScreenKit::button(u"Sample"_s, state == 4 ? u"MENU_SHOP"_s : u"MENU_PLAY"_s,
                                               variation, state == 4 ? u"shoppingCart"_s : QString());
            // Styles read hovering from this attribute. Qt clears it when a real pointer leaves
            // the button, and the sample then falls back to its normal look until the page is
            // rebuilt.
            if (state == 1)
                b->setAttribute(Qt::WA_UnderMouse);
            // Draws the button as held down without emitting clicked.
            if (state == 2)
                b->setDown(true);
            if (state == 3)
                b->setEnabled(false);
            row->addWidget(b);
        }
        row->addWidget(
            ScreenKit::label(variation.isEmpty() ? u"default"_s : variation, u"SmallLabel"_s, false));
        row->addStretch(1);
    }
}

void GalleryPage::add_labels(QVBoxLayout *column)
{
    heading(column, u"Labels"_s);
    QHBoxLayout *row = row_in(column);
    // The four labels share the row's free width equally. The teal face added after them has no
    // stretch factor, so it leaves that width to them.
    for (const QString &variation : {u"TitleLabel"_s, u"SubtitleLabel"_s, QString(), u"SmallLabel"_s})
        row->addWidget(ScreenKit::label(u"RESULT_PASSED"_s, variation), 1);
    // The section cards' labels stand on a coloured face; a teal background plays that part here.
    auto *card_face = new GradientBackground;
    card_face->set_colors(UITokens::TEAL, UITokens::TEAL_DARK);
    card_face->set_bubbles(false);
    // With this attribute on, mouse events would pass through the face and its children to
    // whatever lies behind; turning it off lets the face receive them.
    card_face->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    card_face->setMinimumWidth(300);
    auto *face = new QVBoxLayout(card_face);
    face->setContentsMargins(16, 12, 16, 12);
    QLabel *card_title = ScreenKit::label(u"SECTION_LOGIC"_s, u"CardTitleLabel"_s);
    OutlinedLabel::set_outline(card_title, 8, UITokens::TEAL_DARK);
    face->addWidget(card_title);
    face->addWidget(ScreenKit::label(u"12 / 30"_s, u"CardInfoLabel"_s, false));
    auto *bar = new QProgressBar;
    // Range and value repeat the "12 / 30" above, which makes the bar two fifths full. Its own
    // text is hidden because the label already gives the numbers.
    bar->setRange(0, 30);
    bar->setValue(12);
    bar->setTextVisible(false);
    bar->setFixedHeight(16);
    Variation::set(bar, u"OnColorProgressBar"_s);
    face->addWidget(bar);
    row->addWidget(card_face);
}

void GalleryPage::add_panels(QVBoxLayout *column)
{
    heading(column, u"Card, pill, toast, text field, progress bar"_s);
    QHBoxLayout *row = row_in(column);
    for (const QString &variation : {u"Card"_s, u"Pill"_s, u"Toast"_s}) {
        auto *panel = new QFrame;
        Variation::set(panel, variation);
        auto *inside = new QVBoxLayout(panel);
        inside->addWidget(ScreenKit::label(u"SHOP_HINT_TITLE"_s,
                                           variation == u"Toast"_s ? u"ToastLabel"_s : u"SubtitleLabel"_s));
        row->addWidget(panel);
    }
    // The field and the bar are stacked in one layout with stretch 1, so they take the width the
    // three panels leave over.
    auto *fields = new QVBoxLayout;
    auto *edit = new QLineEdit;
    edit->setPlaceholderText(u"Nickname"_s);
    fields->addWidget(edit);
    auto *bar = new QProgressBar;
    bar->setRange(0, 10);
    bar->setValue(6);
    bar->setTextVisible(false);
    bar->setFixedHeight(20);
    fields->addWidget(bar);
    row->addLayout(fields, 1);
}

void GalleryPage::add_drawings(QVBoxLayout *column)
{
    heading(column, u"Stars and padlocks"_s);
    QHBoxLayout *row = row_in(column);
    // Each size comes as a filled and an empty star next to each other, six stars in all.
    for (int size : {36, 56, 96}) {
        for (bool filled : {true, false}) {
            auto *star = new StarIcon(nullptr, filled);
            star->setFixedSize(size, size);
            row->addWidget(star);
        }
    }
    for (const QColor &c : {UITokens::INK_SOFT, UITokens::PRIMARY, QColor(Qt::white)})
        row->addWidget(new LockSample(64, c));
    // The stretch at the end keeps the fixed-size samples together at the row's start, which is
    // the right-hand side in a mirrored layout.
    row->addStretch(1);
}

void GalleryPage::add_chrome(QVBoxLayout *column)
{
    heading(column, u"Points, progress dots, switches, backgrounds"_s);
    QHBoxLayout *row = row_in(column);
    row->addWidget(new PointsBadge(services().player));
    auto *dots = new ProgressDots;
    dots->set_state(5, {true, false}, 2);
    row->addWidget(dots);
    for (bool on : {true, false}) {
        auto *toggle = new ToggleSwitch;
        AutoText::set(toggle, u"SETTINGS_SOUND"_s);
        toggle->setChecked(on);
        row->addWidget(toggle);
    }
    row->addStretch(1);
    QHBoxLayout *backs = row_in(column);
    // The samples differ only in their seed, so any difference between these three comes from it.
    for (int seed : {7, 31, 41}) {
        auto *bg = new GradientBackground;
        bg->set_bubble_seed(seed);
        bg->setFixedSize(180, 240);
        backs->addWidget(bg);
    }
    auto *soft = new GradientBackground;
    soft->set_image_name(u"map:logic"_s);
    soft->setFixedSize(180, 240);
    backs->addWidget(soft);
    backs->addStretch(1);
}

void GalleryPage::add_motion(QVBoxLayout *column)
{
    heading(column, u"Motion, dialog, toast"_s);
    QHBoxLayout *row = row_in(column);
    auto *target = new StarIcon;
    target->setFixedSize(72, 72);
    // row is captured by reference, so the same helper fills the second row once row is pointed at
    // it further down. The action is a template parameter, as each lambda has its own type.
    const auto add = [&row](const QString &name, const QString &text, auto action) {
        QPushButton *b = ScreenKit::button(name, text, u"GhostButton"_s);
        AutoText::set_final(b, text);
        QObject::connect(b, &QPushButton::clicked, b, action);
        row->addWidget(b);
    };
    row->addWidget(target);
    add(u"FxPress"_s, u"press"_s, [target] { UIFx::press(target); });
    add(u"FxPop"_s, u"pop_in"_s, [target] { UIFx::pop_in(target); });
    add(u"FxShake"_s, u"shake"_s, [target] { UIFx::shake(target); });
    add(u"FxFloat"_s, u"float_idle"_s, [target] { UIFx::float_idle(target, u"position:y"_s); });
    // Here row is copied, which ties the motion to the first row even after the variable moves on.
    // The items are read at the click, so they include the star and all five buttons, this one
    // too. Each item must be a widget: a stretch in this row would put a null pointer in the list.
    add(u"FxStagger"_s, u"stagger_in"_s, [row] {
        QList<QObject *> all;
        for (int i = 0; i < row->count(); ++i)
            all << row->itemAt(i)->widget();
        UIFx::stagger_in(all);
    });
    // From here on add() puts its buttons in a new row, out of reach of the stagger motion above.
    row = row_in(column);
    add(u"Dialog"_s, u"dialog"_s, [this] {
        services().router.confirm(u"DELETE_TITLE"_s, u"DELETE_MESSAGE"_s, u"DELETE_CONFIRM"_s, {});
    });
    add(u"Toast"_s, u"toast"_s, [this] { services().router.toast(u"CONNECTION_LOST"_s); });
    // Every text on the page follows the language, and the page mirrors for Arabic.
    for (const QString &code : Locale::SUPPORTED)
        add(u"Lang_"_s + code, code, [this, code] { services().locale.apply(code, false); });
    row->addStretch(1);
}
