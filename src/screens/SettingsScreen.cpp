#include "screens/SettingsScreen.h"
#include "ui/components/RestDaysPicker.h"
#include "ui/components/TextSizePicker.h"

#include "core/Locale.h"
#include "services/PrivacyPage.h"
#include "services/Translations.h"
#include "shell/Services.h"
#include "ui/AutoText.h"
#include "ui/FirstFocus.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/UIFx.h"
#include "ui/Variation.h"

#include "services/Game.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "services/Players.h"
#include "services/Profiles.h"
#include "services/Settings.h"
#include "shell/Router.h"
#include "ui_SettingsScreen.h"

#include <QDesktopServices>
#include <QFile>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

using namespace Qt::StringLiterals;

SettingsScreen::SettingsScreen(Services &services, QVariantMap params, QWidget *parent)
    : Screen(services, std::move(params), parent), _ui(std::make_unique<Ui::SettingsPage>()),
      _online(services.game.remote())
{
    QWidget *main =
        ScreenKit::frame(this, QColor(0xCF, 0xF3, 0xEA), QColor(0xF3, 0xFB, 0xF8), 640, 31, u"map:logic"_s);
    auto *page = new QWidget;
    _ui->setupUi(page);
    Scaled::adopt_layout_file(page);
    AutoText::adopt_keys(page);
    static_cast<QBoxLayout *>(main->layout())->addWidget(page, 1);
    _ui->Scroll->viewport()->setAutoFillBackground(false);
    _ui->Content->setAutoFillBackground(false);
    // Set here rather than in the layout file: a card works out its inner margins when its look changes.
    Variation::set(_ui->LanguageCard, u"Card"_s);
    Variation::set(_ui->PreferencesCard, u"Card"_s);
    auto *text_size = new TextSizePicker(services.settings);
    _ui->LanguageColumn->addWidget(text_size);
    // Made after the page's own elements, the sizes would come last by Tab; they follow the languages.
    QWidget *before = _ui->Lang_en;
    for (QPushButton *size : text_size->findChildren<QPushButton *>()) {
        QWidget::setTabOrder(before, size);
        before = size;
    }
    QWidget::setTabOrder(before, _ui->Sound);
    use_header(*_ui->Header);

    for (const QString &code : Locale::SUPPORTED) {
        if (auto *button = page->findChild<QPushButton *>(u"Lang_"_s + code)) {
            // Checkable, so that a screen reader hears which language is chosen; the look stays the
            // variation's, each stays a stop of its own for Tab, and a tap on the chosen one keeps
            // it chosen.
            button->setCheckable(true);
            connect(button, &QPushButton::clicked, this, [this, code] {
                this->services().locale.set_language(code);
                refresh();
            });
        }
    }
    connect(&services.locale, &LocaleManager::language_changed, this, [this] {
        refresh();
        this->services().game.save_settings();
    });
    // Rest days keep the daily streak through the player's planned days off.
    auto *rest_days = new RestDaysPicker(services.game, services.player, services.locale);
    _ui->PreferencesColumn->addWidget(rest_days);
    QWidget *before_day = _ui->Notifications;
    for (QPushButton *day : rest_days->in_week_order()) {
        QWidget::setTabOrder(before_day, day);
        before_day = day;
    }
    connect(rest_days, &RestDaysPicker::refused, this,
            [this] { this->services().router.toast(u"DAILY_REST_MAX"_s); });
    connect_toggle(_ui->Sound, Settings::SFX_ENABLED);
    connect_time_limits();
    connect_toggle(_ui->ReadAloud, Settings::READ_ALOUD_ENABLED);
    connect_toggle(_ui->ReducedMotion, Settings::REDUCED_MOTION_ENABLED);
    connect_toggle(_ui->ColourSafe, Settings::COLOUR_SAFE_ENABLED);
    connect_toggle(_ui->Notifications, Settings::NOTIFICATIONS_ENABLED);
    connect(_ui->Privacy, &QPushButton::clicked, this, &SettingsScreen::open_privacy);
    connect(_ui->Terms, &QPushButton::clicked, this,
            [this] { this->services().router.toast(u"LEGAL_COMING"_s); });
    connect(_ui->Restore, &QPushButton::clicked, this, [this] { this->services().router.go(u"account"_s); });
    for (QWidget *online_only :
         {static_cast<QWidget *>(_ui->Restore), static_cast<QWidget *>(_ui->Notifications),
          static_cast<QWidget *>(_ui->Terms)})
        online_only->setVisible(_online);
    // The player's question reports and what became of them, kept on the device with or without a
    // service: beside the ways that concern the player's data.
    QPushButton *reports = ScreenKit::button(u"MyReports"_s, u"SETTINGS_MY_REPORTS"_s, u"GhostButton"_s);
    _ui->ContentColumn->insertWidget(_ui->ContentColumn->indexOf(_ui->Restore), reports);
    QWidget::setTabOrder(_ui->Terms, reports);
    connect(reports, &QPushButton::clicked, this, [this] { this->services().router.go(u"reports"_s); });
    connect(_ui->Delete, &QPushButton::clicked, this, [this] {
        Router &router = this->services().router;
        QPointer<SettingsScreen> alive(this);
        router.confirm(u"DELETE_TITLE"_s, u"DELETE_MESSAGE"_s, u"DELETE_CONFIRM"_s, [alive] {
            if (alive)
                alive->delete_everything();
        });
    });
    add_remove_player();
    // The page's buttons and switches take the column's width, whatever their captions ask for: a
    // caption too long for it is set smaller (a switch's wraps first).
    for (QAbstractButton *wide : page->findChildren<QAbstractButton *>())
        if (!wide->objectName().startsWith(u"TextSize_"))
            wide->setSizePolicy(QSizePolicy::Ignored, wide->sizePolicy().verticalPolicy());
    ScreenKit::set_icon(_ui->Privacy, u"information"_s);
    ScreenKit::set_icon(_ui->Terms, u"information"_s);
    ScreenKit::set_icon(_ui->Restore,
                        QFile::exists(ScreenKit::icon_path(u"save"_s)) ? u"save"_s : u"import"_s);
    ScreenKit::set_icon(_ui->Delete, u"trashcan"_s);
    ScreenKit::set_icon(reports, u"information"_s);
    refresh();
    // The language spoken now comes first: the choice a player most often comes here for.
    FirstFocus::set(this, page->findChild<QPushButton *>(u"Lang_"_s + services.locale.current()));
    QTimer::singleShot(0, this, &SettingsScreen::stagger_content);
}

SettingsScreen::~SettingsScreen() = default;

QString SettingsScreen::version_or_default(const QString &configured)
{
    return configured.isEmpty() ? u"0.0"_s : configured;
}

void SettingsScreen::connect_toggle(QAbstractButton *toggle, const QString &key)
{
    toggle->setChecked(services().settings.get_value(key).toBool());
    connect(toggle, &QAbstractButton::toggled, this, [this, key](bool on) {
        services().settings.set_value(key, on);
        services().game.save_settings();
    });
}

void SettingsScreen::connect_time_limits()
{
    // Relaxed and no limits are two answers to one question: turning one on turns the other off.
    Settings &settings = services().settings;
    const auto show = [this, &settings] {
        const QSignalBlocker relaxed(_ui->RelaxedTime);
        const QSignalBlocker off(_ui->NoTimeLimits);
        _ui->RelaxedTime->setChecked(settings.time_limits() == Settings::TimeLimits::Relaxed);
        _ui->NoTimeLimits->setChecked(settings.time_limits() == Settings::TimeLimits::Off);
    };
    show();
    const auto choose = [this, &settings, show](Settings::TimeLimits limits, bool on) {
        settings.set_time_limits(on ? limits : Settings::TimeLimits::Normal);
        show();
        services().game.save_settings();
    };
    connect(_ui->RelaxedTime, &QAbstractButton::toggled, this,
            [choose](bool on) { choose(Settings::TimeLimits::Relaxed, on); });
    connect(_ui->NoTimeLimits, &QAbstractButton::toggled, this,
            [choose](bool on) { choose(Settings::TimeLimits::Off, on); });
}

void SettingsScreen::refresh()
{
    const QString current = services().locale.current();
    for (const QString &code : Locale::SUPPORTED) {
        if (auto *button = findChild<QPushButton *>(u"Lang_"_s + code)) {
            Variation::set(button, code == current ? u"TealButton"_s : u"GhostButton"_s);
            button->setChecked(code == current);
        }
    }
    const QString version = version_or_default(QStringLiteral(ZENTORRA_VERSION));
    AutoText::set_final(_ui->Version, Translations::text(u"APP_VERSION"_s, {{u"v"_s, version}}) + u'\n' +
                                          Translations::text(u"CREDITS"_s));
}

void SettingsScreen::open_privacy()
{
    const QUrl page = PrivacyPage::address(services().locale.current());
    if (!page.isValid()) {
        // A deployment without a privacy host: the player learns the page is not there yet.
        services().router.toast(u"LEGAL_COMING"_s);
        return;
    }
    QDesktopServices::openUrl(page);
}

void SettingsScreen::add_remove_player()
{
    // The last player stays: deleting all data is the way to start that one afresh.
    if (services().profiles.count() < 2)
        return;
    QPushButton *remove =
        ScreenKit::button(u"RemovePlayer"_s, u"SETTINGS_REMOVE_PLAYER"_s, u"DangerButton"_s, u"cross"_s);
    _ui->ContentColumn->insertWidget(_ui->ContentColumn->indexOf(_ui->Delete), remove);
    connect(remove, &QPushButton::clicked, this, [this] {
        Router &router = this->services().router;
        QPointer<SettingsScreen> alive(this);
        const QString message =
            Translations::text(u"REMOVE_PLAYER_MESSAGE"_s, {{u"name"_s, this->services().player.nickname()}});
        router.confirm(u"REMOVE_PLAYER_TITLE"_s, message, u"REMOVE_PLAYER_CONFIRM"_s, [alive] {
            if (alive)
                alive->remove_player();
        });
    });
}

QCoro::Task<> SettingsScreen::remove_player()
{
    const auto on_display = this->on_display();
    const QString error = co_await services().players.remove_current();
    if (!on_display)
        co_return;
    if (!error.isEmpty()) {
        services().router.toast(error); // the player is still there
        co_return;
    }
    services().router.go_root(services().router.next_after_splash());
}

QCoro::Task<> SettingsScreen::delete_everything()
{
    const auto on_display = this->on_display();
    const QString error = co_await services().game.delete_everything();
    if (!on_display)
        co_return;
    if (!error.isEmpty()) {
        services().router.toast(error); // nothing local was cleared
        co_return;
    }
    services().router.go_root(u"splash"_s);
}

void SettingsScreen::stagger_content()
{
    QList<QObject *> elements;
    QLayout *column = _ui->Content->layout();
    for (int i = 0; i < column->count(); ++i) {
        QWidget *element = column->itemAt(i)->widget();
        if (element && !element->isHidden())
            elements << element;
    }
    UIFx::stagger_in(elements, STAGGER_S);
}
