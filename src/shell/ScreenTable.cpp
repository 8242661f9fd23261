#include "shell/ScreenTable.h"

#include "screens/QuestionScreen.h"
#include "screens/ResultScreen.h"
#include "shell/Screen.h"

using namespace Qt::StringLiterals;

ScreenTable::ScreenTable()
{
    // One line per screen class, e.g. add<SettingsScreen>(u"settings"_s);
    add<QuestionScreen>(u"question"_s);
    add<ResultScreen>(u"result"_s);
}

const QStringList &ScreenTable::names()
{
    static const QStringList all{u"splash"_s,    u"language"_s,     u"nickname"_s,   u"main_menu"_s,
                                 u"level_map"_s, u"stage_select"_s, u"settings"_s,   u"question"_s,
                                 u"result"_s,    u"shop"_s,         u"characters"_s, u"account"_s};
    return all;
}

Screen *ScreenTable::create(const QString &name, Services &services, const QVariantMap &params) const
{
    const auto it = _factories.constFind(name);
    return it == _factories.constEnd() ? nullptr : (*it)(services, params);
}
