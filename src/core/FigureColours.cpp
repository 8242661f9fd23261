#include "core/FigureColours.h"

using namespace Qt::StringLiterals;

const QHash<QString, QString> &FigureColours::standard()
{
    static const QHash<QString, QString> table{
        {u"red"_s, u"#FF5A6E"_s},    {u"blue"_s, u"#3D8BFF"_s},   {u"green"_s, u"#2DBE63"_s},
        {u"yellow"_s, u"#FFC233"_s}, {u"purple"_s, u"#7B5CFF"_s}, {u"orange"_s, u"#FF8A3D"_s},
        {u"pink"_s, u"#F2508F"_s},   {u"teal"_s, u"#1FB5A7"_s},   {u"black"_s, u"#2B2250"_s},
        {u"gray"_s, u"#A49EBD"_s},   {u"brown"_s, u"#A0663A"_s},  {u"white"_s, u"#FFFFFF"_s},
    };
    return table;
}

const QHash<QString, QString> &FigureColours::colour_safe()
{
    // After Okabe and Ito's palette: vermillion, blue, bluish green, yellow, orange and sky blue,
    // with a deep purple, a light pink, a dark brown and a mid grey beside them.
    static const QHash<QString, QString> table{
        {u"red"_s, u"#D55E00"_s},    {u"blue"_s, u"#0072B2"_s},   {u"green"_s, u"#009E73"_s},
        {u"yellow"_s, u"#F0E442"_s}, {u"purple"_s, u"#5B2A86"_s}, {u"orange"_s, u"#F5A300"_s},
        {u"pink"_s, u"#F7A8D0"_s},   {u"teal"_s, u"#56B4E9"_s},   {u"black"_s, u"#1E1A2E"_s},
        {u"gray"_s, u"#A0A0A0"_s},   {u"brown"_s, u"#6B3A12"_s},  {u"white"_s, u"#FFFFFF"_s},
    };
    return table;
}
