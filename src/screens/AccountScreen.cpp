/*
 * Builds one card that makes a recovery code and one that takes it, and runs the requests behind
 * them as coroutines. Each request takes the on_display token, awaits the game service, returns if
 * the token no longer holds, then toasts an `error` or goes on. A typed code passes through
 * check_code, which previews it and asks the player, to restore, which may ask again before
 * overwriting. _busy is shared by creating and previewing, so only one of the two runs at a time.
 * Offline neither card is built and their widget pointers stay null.
 */
#include "screens/AccountScreen.h"

#include "core/JsonValues.h"
#include "core/Locale.h"
#include "services/Game.h"
#include "services/Sfx.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/Announcer.h"
#include "ui/AutoText.h"
#include "ui/FirstFocus.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/UIFx.h"
#include "ui/UITokens.h"
#include "ui/Variation.h"
#include "ui/components/ScreenHeader.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A saved figure in the words that count it; a figure beyond any real profile still reads as a number.
QString counted(const QString &key, const QJsonValue &figure)
{
    // Clamped while still 64 bits wide, because the translation takes an int: 3000000000 becomes
    // 2147483647 where a bare cast would turn it negative, and -5 becomes 0.
    const qint64 whole = std::clamp<qint64>(JsonValues::whole64(figure), 0, std::numeric_limits<int>::max());
    return Translations::text(key, {{u"n"_s, int(whole)}});
}

} // namespace

AccountScreen::AccountScreen(Services &services, QVariantMap params, QWidget *parent)
    : Screen(services, std::move(params), parent)
{
    QWidget *main =
        ScreenKit::frame(this, QColor(0xC2, 0xDA, 0xFF), QColor(0xF1, 0xED, 0xFF), 640, 27, u"map:memory"_s);
    auto *header = new ScreenHeader;
    header->set_title_key(u"ACCOUNT_TITLE"_s);
    header->set_show_points(false);
    use_header(*header);
    main->layout()->addWidget(header);

    QScrollArea *scroll = ScreenKit::vertical_scroll();
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(column, COLUMN_GAP);
    if (services.game.remote()) {
        build_code_card(column);
        build_restore_card(column);
    } else {
        card(column)->layout()->addWidget(ScreenKit::label(u"ONLINE_ONLY"_s, u"SubtitleLabel"_s));
    }
    column->addStretch(1);
    scroll->setWidget(page);
    page->setAutoFillBackground(false); // the scroll area turned it on; the backdrop shows through
    // The cast reaches QBoxLayout's addWidget, whose stretch of 1 gives the scroll area the height
    // the header leaves over.
    static_cast<QBoxLayout *>(main->layout())->addWidget(scroll, 1);
    // The first control of the page that takes input; offline the page only says why it is empty.
    FirstFocus::set(this, [page, header]() -> QWidget * {
        // Hidden controls are passed over, so the Copy button does not count until a code is
        // shown.
        for (QWidget *control : page->findChildren<QWidget *>())
            if (control->focusPolicy() & Qt::TabFocus && control->isEnabled() && control->isVisible())
                return control;
        return header->findChild<QPushButton *>(u"Back"_s);
    });
}

// The frame comes back with its layout in place, and callers add their content through layout().
// Cards stand in the column in the order they are made.
QFrame *AccountScreen::card(QBoxLayout *column)
{
    auto *card = new QFrame;
    Variation::set(card, u"Card"_s);
    auto *inside = new QVBoxLayout(card);
    Scaled::set_spacing(inside, CARD_GAP);
    column->addWidget(card);
    return card;
}

void AccountScreen::build_code_card(QBoxLayout *column)
{
    QFrame *code_card = card(column);
    code_card->setObjectName(u"CodeCard"_s);
    QLayout *inside = code_card->layout();
    inside->addWidget(ScreenKit::label(u"ACCOUNT_CODE_TITLE"_s, u"SubtitleLabel"_s));
    inside->addWidget(ScreenKit::label(u"ACCOUNT_CODE_INFO"_s));
    QPushButton *create = ScreenKit::button(u"CreateCode"_s, u"ACCOUNT_CODE_CREATE"_s, u"TealButton"_s);
    connect(create, &QPushButton::clicked, this, [this] { create_code(); });
    inside->addWidget(create);

    // The label and its Copy button start hidden; create_code shows them together once a code has
    // come back.
    _code = ScreenKit::label(QString(), u"TitleLabel"_s, false);
    _code->setObjectName(u"Code"_s);
    Scaled::set_font_size(_code, CODE_FONT_PX);
    // A code reads left to right in every language; mirrored, its groups would swap places.
    _code->setLayoutDirection(Qt::LeftToRight);
    _code->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _code->hide();
    inside->addWidget(_code);
    _copy = ScreenKit::button(u"Copy"_s, u"ACCOUNT_COPY"_s, u"GhostButton"_s);
    connect(_copy, &QPushButton::clicked, this, &AccountScreen::copy_code);
    _copy->hide();
    inside->addWidget(_copy);
    inside->addWidget(ScreenKit::label(u"ACCOUNT_CODE_REPLACES"_s, u"SmallLabel"_s));
}

void AccountScreen::build_restore_card(QBoxLayout *column)
{
    QFrame *restore_card = card(column);
    restore_card->setObjectName(u"RestoreCard"_s);
    QLayout *inside = restore_card->layout();
    inside->addWidget(ScreenKit::label(u"RESTORE_TITLE"_s, u"SubtitleLabel"_s));
    inside->addWidget(ScreenKit::label(u"RESTORE_INFO"_s));
    _input = new QLineEdit;
    _input->setObjectName(u"RestoreInput"_s);
    _input->setPlaceholderText(u"XXXX-XXXX-XXXX"_s);
    _input->setAlignment(Qt::AlignCenter);
    // A code in the placeholder's form has 14 characters, or 12 without its dashes, which is
    // CODE_MIN. The limit of 20 leaves a pasted code some room for surrounding spaces, which
    // check_code trims.
    _input->setMaxLength(INPUT_MAX);
    inside->addWidget(_input);
    _input_error = ScreenKit::label(Translations::text(u"RESTORE_CODE_SHORT"_s, {{u"n"_s, CODE_MIN}}),
                                    u"SmallLabel"_s, false);
    _input_error->setObjectName(u"RestoreError"_s);
    _input_error->setAlignment(Qt::AlignCenter);
    QPalette danger = _input_error->palette();
    danger.setColor(QPalette::WindowText, UITokens::DANGER_DARK);
    _input_error->setPalette(danger);
    _input_error->hide();
    inside->addWidget(_input_error);
    // textEdited fires when the player edits the field, not on setText, so the message goes away
    // with the first correction.
    connect(_input, &QLineEdit::textEdited, _input_error, &QWidget::hide);
    QPushButton *check = ScreenKit::button(u"Restore"_s, u"RESTORE_CHECK"_s);
    connect(check, &QPushButton::clicked, this, [this] { check_code(); });
    inside->addWidget(check);
}

QCoro::Task<> AccountScreen::create_code()
{
    if (_busy)
        co_return;
    _busy = true;
    // Taken before the wait and tested right after it, ahead of any member: the screen may have
    // gone while the service was answering.
    const auto on_display = this->on_display();
    const QJsonObject made = co_await services().game.create_recovery_code();
    if (!on_display)
        co_return;
    _busy = false;
    const QString error = made.value(u"error"_s).toString();
    if (!error.isEmpty()) {
        services().router.toast(error);
        co_return;
    }
    // Written only after the error check, so a code already on display stays there when a new
    // request fails.
    AutoText::set_final(_code, made.value(u"code"_s).toString());
    _code->show();
    _copy->show();
    UIFx::pop_in(_code);
}

void AccountScreen::copy_code()
{
    QGuiApplication::clipboard()->setText(_code->text());
    services().router.toast(u"ACCOUNT_COPIED"_s);
}

QCoro::Task<> AccountScreen::check_code()
{
    // Sent as typed apart from the surrounding spaces: case and dashes are the service's business.
    const QString code = _input->text().trimmed();
    // "ABCD-EFGH" has 9 characters and stops here without a request, while "ABCD-EFGH-IJKL" has 14
    // and goes on. During a running request the field only shakes, since the code itself may be
    // fine.
    if (_busy || code.size() < CODE_MIN) {
        // A shake alone does not say what is wrong; a code too short to be one says so under it.
        if (!_busy) {
            _input_error->show();
            Announcer::instance().announce(_input_error, _input_error->text());
        }
        UIFx::shake(_input);
        co_return;
    }
    _input_error->hide();
    _busy = true;
    const auto on_display = this->on_display();
    const QJsonObject preview = co_await services().game.preview_recovery(code);
    if (!on_display)
        co_return;
    // Released before the answer is looked at, so that each way out below leaves both buttons
    // usable again.
    _busy = false;
    const QString error = preview.value(u"error"_s).toString();
    if (!error.isEmpty()) {
        services().router.toast(error);
        co_return;
    }
    // The request itself went well, but no saved progress answers to this code, so the player gets
    // a message about the code instead of an `error`.
    if (!JsonValues::flag(preview.value(u"found"_s))) {
        services().router.toast(u"RESTORE_BAD_CODE"_s);
        co_return;
    }
    const QJsonObject saved = preview.value(u"saved"_s).toObject();
    const QString message =
        Translations::text(u"RESTORE_CONFIRM_MSG"_s,
                           {{u"name"_s, JsonValues::string(saved.value(u"nickname"_s))},
                            {u"points"_s, counted(u"COUNT_POINTS"_s, saved.value(u"points"_s))},
                            {u"stages"_s, counted(u"COUNT_COMPLETED_STAGES"_s, saved.value(u"stages"_s))}});
    // The dialog's answer comes later, when this screen may have been deleted; the QPointer is
    // null by then and the answer is dropped. The code is captured as it was previewed, so later
    // edits to the field do not change what is restored.
    QPointer<AccountScreen> alive(this);
    services().router.confirm(
        u"RESTORE_TITLE"_s, message, u"RESTORE_DO"_s,
        [alive, code] {
            if (alive)
                alive->restore(code, false);
        },
        false);
}

// Runs up to twice for one code: first with `overwrite` false, then, if the service answers
// `needs_confirm` and the player agrees, with true. The code is taken by value because the
// coroutine outlives the dialog callback that starts it, and a reference could dangle after the
// wait.
QCoro::Task<> AccountScreen::restore(QString code, bool overwrite)
{
    const auto on_display = this->on_display();
    const QJsonObject outcome = co_await services().game.restore(code, overwrite);
    if (!on_display)
        co_return;
    const QString error = outcome.value(u"error"_s).toString();
    if (!error.isEmpty()) {
        services().router.toast(error);
        co_return;
    }
    if (JsonValues::flag(outcome.value(u"needs_confirm"_s))) {
        // This device has progress of its own, which the restore would replace.
        QPointer<AccountScreen> alive(this);
        services().router.confirm(u"RESTORE_OVERWRITE_TITLE"_s, u"RESTORE_OVERWRITE_MSG"_s, u"RESTORE_DO"_s,
                                  [alive, code] {
                                      if (alive)
                                          alive->restore(code, true);
                                  });
        co_return;
    }
    services().sfx.play(u"complete"_s);
    services().router.toast(u"RESTORE_DONE"_s);
    // Leaving for the main menu comes last, so nothing here touches the screen afterwards.
    services().router.go_root(u"main_menu"_s);
}
