/*
 * Builds the list of story characters on the first call and returns that same list afterwards.
 * Random picks go by index, so reordering the entries changes what a seed yields.
 */
#include "People.h"

using namespace Qt::StringLiterals;

const QList<Person> &People::all()
{
    static const QList<Person> list{
        {{u"علي"_s, u"Ali"_s, u"Ali"_s}, u"Ali'den"_s, false},
        {{u"عمر"_s, u"Ömer"_s, u"Omar"_s}, u"Ömer'den"_s, false},
        {{u"يوسف"_s, u"Yusuf"_s, u"Yusuf"_s}, u"Yusuf'tan"_s, false},
        {{u"سارة"_s, u"Sara"_s, u"Sara"_s}, u"Sara'dan"_s, true},
        {{u"لينا"_s, u"Lina"_s, u"Lina"_s}, u"Lina'dan"_s, true},
        {{u"منى"_s, u"Mona"_s, u"Mona"_s}, u"Mona'dan"_s, true},
    };
    return list;
}
