/*
 * Keeps one JSON record and looks its fields up at each call, so construction checks nothing. The
 * string getters all go through text(), which supplies the fallback, and the stage count falls
 * back to the number given at construction.
 */
#include "core/Section.h"

#include "core/JsonValues.h"

using namespace Qt::StringLiterals;

Section::Section(const QJsonObject &record, int default_stages)
    : _record(record), _default_stages(default_stages)
{
}

QString Section::text(QStringView key, const QString &fallback) const
{
    return JsonValues::string(_record.value(key), fallback);
}

QString Section::id() const
{
    return text(u"id");
}
QString Section::name_key() const
{
    return text(u"name_key");
}
QString Section::color() const
{
    return text(u"color");
}
QString Section::bg_top() const
{
    return text(u"bg_top");
}
QString Section::bg_bottom() const
{
    return text(u"bg_bottom");
}
QString Section::map() const
{
    return text(u"map");
}
QString Section::map_tint() const
{
    return text(u"map_tint");
}
QString Section::background() const
{
    return text(u"background", u"empty"_s);
}
QString Section::character() const
{
    return text(u"character");
}
QString Section::stand_in() const
{
    return text(u"stand_in", u"bilo"_s);
}
QString Section::prop() const
{
    return text(u"prop");
}

int Section::stages() const
{
    // The record's own figure comes first; a default-constructed Section has no record and answers
    // 30.
    return JsonValues::whole(_record.value(u"stages"), _default_stages);
}
