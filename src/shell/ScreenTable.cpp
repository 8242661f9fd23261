/*
 * Fills a table of factories when constructed, then makes a screen on request by running the
 * factory found under its name. The list of names is separate from that table: has() and create()
 * consult only the table, so a name added to just one of them is either listed but refused, or
 * usable but unlisted.
 */
#include "shell/ScreenTable.h"

#include "screens/AccountScreen.h"
#include "screens/CharactersScreen.h"
#include "screens/LanguageScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/NicknameScreen.h"
#include "screens/PlayersScreen.h"
#include "screens/QuestionScreen.h"
#include "screens/ResultScreen.h"
#include "screens/SectionMapScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/ShopScreen.h"
#include "screens/SplashScreen.h"
#include "screens/StageSelectScreen.h"
#include "shell/Screen.h"

using namespace Qt::StringLiterals;

ScreenTable::ScreenTable()
{
    // These calls only store factories and build no screen; adding a name again would replace its
    // earlier factory.
    add<SplashScreen>(u"splash"_s);
    add<LanguageScreen>(u"language"_s);
    add<NicknameScreen>(u"nickname"_s);
    add<MainMenuScreen>(u"main_menu"_s);
    add<SectionMapScreen>(u"level_map"_s);
    add<StageSelectScreen>(u"stage_select"_s);
    add<SettingsScreen>(u"settings"_s);
    add<QuestionScreen>(u"question"_s);
    add<ResultScreen>(u"result"_s);
    add<ShopScreen>(u"shop"_s);
    add<CharactersScreen>(u"characters"_s);
    add<AccountScreen>(u"account"_s);
    add<PlayersScreen>(u"players"_s);
}

const QStringList &ScreenTable::names()
{
    // Built on the first call and shared by later ones, so returning a reference is sound.
    static const QStringList all{u"splash"_s,    u"language"_s,     u"nickname"_s,   u"main_menu"_s,
                                 u"level_map"_s, u"stage_select"_s, u"settings"_s,   u"question"_s,
                                 u"result"_s,    u"shop"_s,         u"characters"_s, u"account"_s,
                                 u"players"_s};
    return all;
}

Screen *ScreenTable::create(const QString &name, Services &services, const QVariantMap &params) const
{
    const auto it = _factories.constFind(name);
    return it == _factories.constEnd() ? nullptr : (*it)(services, params);
}
