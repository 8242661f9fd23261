/*
 * Registers each screen class under the string id by which the registry knows it. main() runs this
 * on the router's registry once the services are built and before the window exists, so the ids
 * are in place when the first screen is asked for.
 */
#include "app/ScreenTable.h"

#include "screens/AccountScreen.h"
#include "screens/CharactersScreen.h"
#include "screens/LanguageScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/NicknameScreen.h"
#include "screens/QuestionScreen.h"
#include "screens/ResultScreen.h"
#include "screens/SectionMapScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/ShopScreen.h"
#include "screens/SplashScreen.h"
#include "screens/StageSelectScreen.h"
#include "shell/ScreenRegistry.h"

using namespace Qt::StringLiterals;

void ScreenTable::add_to(ScreenRegistry &screens)
{
    screens.add<SplashScreen>(u"splash"_s);
    screens.add<LanguageScreen>(u"language"_s);
    screens.add<NicknameScreen>(u"nickname"_s);
    screens.add<MainMenuScreen>(u"main_menu"_s);
    // This id does not follow the class name, so searching for one will not find the other.
    screens.add<SectionMapScreen>(u"level_map"_s);
    screens.add<StageSelectScreen>(u"stage_select"_s);
    screens.add<SettingsScreen>(u"settings"_s);
    screens.add<QuestionScreen>(u"question"_s);
    screens.add<ResultScreen>(u"result"_s);
    screens.add<ShopScreen>(u"shop"_s);
    screens.add<CharactersScreen>(u"characters"_s);
    screens.add<AccountScreen>(u"account"_s);
}
