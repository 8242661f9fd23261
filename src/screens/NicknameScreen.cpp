/*
 * Checks the nickname twice over: validate() on each change of the text, to set the button and the
 * error line, and submit() once more before it asks the game for a profile. The _submitting flag
 * ties the two together: while a request runs, typing cannot enable the button and Enter cannot
 * send again.
 */
#include "screens/NicknameScreen.h"

#include "services/Game.h"
#include "services/Player.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/AutoText.h"
#include "ui/FirstFocus.h"
#include "ui/PopIn.h"
#include "ui/Scaled.h"
#include "ui/Spoken.h"
#include "ui/UIFx.h"
#include "ui_NicknameScreen.h"

using namespace Qt::StringLiterals;

// The stored nickname is set before the signals are connected, so validate() is called by hand to
// give the button its first state.
NicknameScreen::NicknameScreen(Services &services, const QVariantMap &params, QWidget *parent)
    : Screen(services, params, parent), _ui(std::make_unique<Ui::NicknameScreen>())
{
    _ui->setupUi(this);
    Scaled::adopt_layout_file(this);
    _ui->Margin->content_layout()->addWidget(_ui->Main);
    _ui->Name->setText(services.player.nickname());
    // The field is named by the question above it and described by its placeholder, in words.
    Spoken::name(_ui->Name, [] { return Translations::text(u"NICK_TITLE"_s); });
    Spoken::description(_ui->Name, [] { return Translations::text(u"NICK_PLACEHOLDER"_s); });
    connect(_ui->Name, &QLineEdit::textChanged, this, &NicknameScreen::validate);
    connect(_ui->Name, &QLineEdit::returnPressed, this, &NicknameScreen::submit);
    connect(_ui->Continue, &QPushButton::clicked, this, &NicknameScreen::submit);
    validate();
    PopIn::children_of(_ui->Main, 0.05);
    FirstFocus::set(this, _ui->Name);
}

NicknameScreen::~NicknameScreen() = default;

void NicknameScreen::validate()
{
    const QString text = _ui->Name->text();
    const QString error = Player::validate_nickname(text);
    _ui->Continue->setEnabled(error.isEmpty() && !_submitting);
    // A blank field is not yet a mistake: the button waits, but no error is shown.
    AutoText::set(_ui->Error, text.trimmed().isEmpty() ? QString() : error);
}

// Enter in the field comes here even while the button is disabled, so the checks are made again.
// The text is copied before the wait, and later typing does not change what is sent.
QCoro::Task<> NicknameScreen::submit()
{
    const QString text = _ui->Name->text();
    if (_submitting)
        co_return;
    if (!Player::validate_nickname(text).isEmpty()) {
        UIFx::shake(_ui->Name);
        co_return;
    }
    _submitting = true;
    _ui->Continue->setEnabled(false);
    // Taken before the wait, because the screen may be gone after it; when it then reads false, no
    // member is touched.
    const auto on_display = this->on_display();
    const QString error = co_await services().game.create_profile(text);
    if (!on_display)
        co_return;
    // Cleared before validate(), which would otherwise leave the button disabled and the player
    // unable to try again.
    _submitting = false;
    if (error.isEmpty()) {
        services().router.go_root(u"main_menu"_s);
        co_return;
    }
    validate();
    services().router.toast(error);
}
