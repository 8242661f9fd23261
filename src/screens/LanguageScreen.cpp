#include "screens/LanguageScreen.h"
#include "ui/AdaptiveBox.h"
#include "ui/ScreenInfo.h"
#include "ui/components/TextSizePicker.h"

#include "core/Locale.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/AutoText.h"
#include "ui/FirstFocus.h"
#include "ui/PopIn.h"
#include "ui/Scaled.h"
#include "ui_LanguageScreen.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
constexpr int LANGUAGE_GAP = 22; // as between the screen's other elements
constexpr int COLUMN_WIDTH = 320;
constexpr int ROW_WIDTH = 200;
} // namespace

LanguageScreen::LanguageScreen(Services &services, const QVariantMap &params, QWidget *parent)
    : Screen(services, params, parent), _ui(std::make_unique<Ui::LanguageScreen>())
{
    _ui->setupUi(this);
    Scaled::adopt_layout_file(this);
    _ui->Margin->content_layout()->addWidget(_ui->Main);
    // The languages stand in a column in portrait and side by side in landscape, where height is short.
    auto *languages = new AdaptiveBox(services.screen_info);
    languages->setObjectName(u"Languages"_s);
    languages->box_layout()->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(languages->box_layout(), LANGUAGE_GAP);
    QStringList lines;
    for (const QString &code : Locale::SUPPORTED) {
        lines << services.locale.translate_in(u"LANG_PICK_TITLE"_s, code);
        if (auto *button = findChild<QPushButton *>(u"Lang_"_s + code)) {
            const int at = _ui->MainColumn->indexOf(button);
            _ui->MainColumn->removeWidget(button);
            if (languages->box_layout()->isEmpty())
                _ui->MainColumn->insertWidget(at, languages, 0, Qt::AlignHCenter);
            languages->box_layout()->addWidget(button, 0, Qt::AlignHCenter);
            connect(button, &QPushButton::clicked, this, [this, code] { choose(code); });
        }
    }
    // One width for the three, narrower when they share a row.
    const auto widen = [this](bool portrait) {
        for (QPushButton *button : findChild<QWidget *>(u"Languages"_s)->findChildren<QPushButton *>())
            Scaled::set_minimum_width(button, portrait ? COLUMN_WIDTH : ROW_WIDTH);
    };
    widen(services.screen_info.is_portrait());
    connect(&services.screen_info, &ScreenInfo::orientation_changed, this, widen);
    // Each line is already in its own language: the current language must not translate it again.
    // A line separator, not a newline: the outlined text's layout breaks lines only at the former.
    AutoText::set_final(_ui->Titles, lines.join(QChar::LineSeparator));
    // A player who needs larger text can have it from the first screen on.
    _ui->MainColumn->insertWidget(_ui->MainColumn->count() - 1, new TextSizePicker(services.settings));
    PopIn::children_of(_ui->Main, 0.06);
    // Enter then keeps the language the game already speaks.
    FirstFocus::set(this, findChild<QPushButton *>(u"Lang_"_s + services.locale.current()));
}

LanguageScreen::~LanguageScreen() = default;

void LanguageScreen::choose(const QString &code)
{
    services().locale.set_language(code);
    services().router.go(u"nickname"_s);
}
