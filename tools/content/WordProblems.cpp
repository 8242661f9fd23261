/*
 * Makes short arithmetic stories in Arabic, Turkish and English. Each generator draws a thing,
 * usually a person, and amounts that the Arabic grammar of ar_count() can express. It then returns
 * the text, the right answer and three wrong answers that imitate likely slips. The draws come
 * from the caller's SeededRandom, so changing their number or order, including the redraws in the
 * loops, changes the stories a seed gives.
 */
#include "WordProblems.h"

#include "People.h"

using namespace Qt::StringLiterals;

namespace {

// A countable thing. Arabic counts by the last two digits: from 3 to 10 with the plural and from
// 11 to 99 with the singular in the accusative; the stories keep those two digits in 3 .. 99
// (`countable`) so that these two forms suffice.
struct Thing {
    QString ar_plural;
    QString ar_accusative;
    // Chooses the gender of the verb for "is left" in the stories where something remains.
    bool ar_feminine;
    QString tr;        // Turkish keeps the singular after a number
    QString tr_object; // as the definite object of a verb
    QString en_plural;
};

// The Arabic question word for "how many" takes the singular accusative, so the stories use
// ar_accusative after it whatever the answer is.
const QList<Thing> &things()
{
    static const QList<Thing> list{
        {u"أقلام"_s, u"قلمًا"_s, false, u"kalem"_s, u"kalemi"_s, u"pencils"_s},
        {u"كتب"_s, u"كتابًا"_s, false, u"kitap"_s, u"kitabı"_s, u"books"_s},
        {u"تفاحات"_s, u"تفاحةً"_s, true, u"elma"_s, u"elmayı"_s, u"apples"_s},
        {u"كرات"_s, u"كرةً"_s, true, u"top"_s, u"topu"_s, u"balls"_s},
        {u"بطاقات"_s, u"بطاقةً"_s, true, u"kart"_s, u"kartı"_s, u"cards"_s},
    };
    return list;
}

// Only correct for a countable n: 105 ends in 05 and takes the plural, 112 ends in 12 and takes
// the accusative, while 101 would wrongly get the plural.
QString ar_count(const Thing &t, int n)
{
    return QString::number(n) + u' ' + (n % 100 <= 10 ? t.ar_plural : t.ar_accusative);
}

bool countable(int n)
{
    // Rejects numbers ending in 00, 01 or 02, such as 100 or 202. A negative n is rejected too,
    // since its remainder is never above zero.
    return n % 100 >= 3;
}

// A number in low .. high whose Arabic count takes one of the two forms above.
int amount(SeededRandom &rng, int low, int high)
{
    int n = rng.range(low, high);
    // The range must hold at least one countable number, or this loop would not end; 100 to 102
    // holds none.
    while (!countable(n))
        n = rng.range(low, high);
    return n;
}

} // namespace

WordProblems::Problem WordProblems::take_away(SeededRandom &rng, int low, int high)
{
    const Thing &t = rng.pick(things());
    const Person &p = rng.pick(People::all());
    // b is drawn after a and is at most a - 3, so with a at 6 or more at least 3 things stay in
    // the box. From 100 upwards b has two digits.
    const int a = amount(rng, low, high), b = amount(rng, low >= 100 ? 11 : 3, qMin(a - 3, 99));
    const QString n = p.name.ar, took = p.female ? u"أخذت"_s : u"أخذ"_s,
                  left = t.ar_feminine ? u"بقيت"_s : u"بقي"_s;
    // arg() fills the lowest placeholder still open, in all its places, so the calls must follow
    // the numbering. With a = 45 and b = 12 the answer is 33 and the wrong ones are 57 (added
    // instead of subtracted), 34 and 32.
    return {{u"في العلبة "_s + ar_count(t, a) + u". "_s + took + u' ' + n + u" منها "_s + ar_count(t, b) +
                 u". كم "_s + t.ar_accusative + u' ' + left + u" في العلبة؟"_s,
             u"Kutuda %1 %2 var. %3 %4 tanesini alıyor. Kutuda kaç %2 kalır?"_s.arg(a)
                 .arg(t.tr, p.name.tr)
                 .arg(b),
             u"A box holds %1 %2. %3 takes %4 of them. How many %2 are left in the box?"_s.arg(a)
                 .arg(t.en_plural, p.name.en)
                 .arg(b)},
            a - b,
            {a + b, a - b + 1, a - b - 1}};
}

// Does not test countable(), so high should stay below 100 to keep both amounts within 3 to 99.
// For 24 and 15 the answer is 39, with 40, 38 and the difference 9 as wrong ones. The difference
// is made absolute because the second amount may be the larger.
WordProblems::Problem WordProblems::put_together(SeededRandom &rng, int high)
{
    const Thing &t = rng.pick(things());
    const Person &p = rng.pick(People::all());
    // The first amount has two digits, so the story is never easier than the one before it.
    const int a = rng.range(10, high), b = rng.range(3, high);
    const QString bought = p.female ? u"اشترت"_s : u"اشترى"_s;
    return {
        {bought + u' ' + p.name.ar + u' ' + ar_count(t, a) + u" في الصباح و"_s + ar_count(t, b) +
             u" في المساء. كم "_s + t.ar_accusative + u' ' + bought + u" في المجموع؟"_s,
         u"%1 sabah %2 %3, akşam %4 %3 aldı. Toplam kaç %3 aldı?"_s.arg(p.name.tr).arg(a).arg(t.tr).arg(b),
         u"%1 bought %2 %3 in the morning and %4 in the evening. How many %3 did %1 buy in all?"_s
             .arg(p.name.en)
             .arg(a)
             .arg(t.en_plural)
             .arg(b)},
        a + b,
        {a + b + 1, a + b - 1, qAbs(a - b)}};
}

// The box count stays in 3 to 9 because the Arabic text has the plural of "box" written in. For 4
// boxes of 12 the answer is 48; the wrong ones are 16 (added), 52 (one more in each box) and 60
// (one more box).
WordProblems::Problem WordProblems::boxes(SeededRandom &rng)
{
    const Thing &t = rng.pick(things());
    const int boxes = rng.range(3, 9), each = amount(rng, 11, 25);
    // Arabic: "علب" after 3 to 9 boxes.
    return {
        {u"في كل علبة "_s + ar_count(t, each) + u". كم "_s + t.ar_accusative + u" في "_s +
             QString::number(boxes) + u" علب؟"_s,
         u"Her kutuda %1 %2 var. %3 kutuda kaç %2 var?"_s.arg(each).arg(t.tr).arg(boxes),
         u"Each box holds %1 %2. How many %2 are there in %3 boxes?"_s.arg(each).arg(t.en_plural).arg(boxes)},
        boxes * each,
        {boxes + each, boxes * (each + 1), (boxes + 1) * each}};
}

WordProblems::Problem WordProblems::share(SeededRandom &rng, int low, int high)
{
    const Thing &t = rng.pick(things());
    const Person &p = rng.pick(People::all());
    int friends = 0, each = 0, total = 0;
    // The total is built as a product, so the sharing comes out even. With low 40 and high 60, 5
    // friends with 4 each give 20 and are redrawn, while 9 each give 45 and pass. The bounds must
    // admit such a product, or the loop would not end.
    while (total < low || total > high || !countable(total) || !countable(each)) {
        friends = rng.range(3, 9);
        each = rng.range(4, high / friends);
        total = friends * each;
    }
    const QString shared = p.female ? u"وزّعت"_s : u"وزّع"_s;
    // Turkish needs two forms of the thing: the definite object for what is shared out and the
    // plain singular after "how many". For 45 shared among 5 the answer is 9, and the wrong ones
    // are 10, 8 and 40, the total less the number of friends.
    return {{shared + u' ' + p.name.ar + u' ' + ar_count(t, total) + u" بالتساوي على "_s +
                 QString::number(friends) + u" أصدقاء. كم "_s + t.ar_accusative + u" يأخذ كل صديق؟"_s,
             u"%1 %2 %3 %4 arkadaşına eşit olarak paylaştırıyor. Her arkadaş kaç %5 alır?"_s.arg(p.name.tr)
                 .arg(total)
                 .arg(t.tr_object)
                 .arg(friends)
                 .arg(t.tr),
             u"%1 shares %2 %3 equally among %4 friends. How many %3 does each friend get?"_s.arg(p.name.en)
                 .arg(total)
                 .arg(t.en_plural)
                 .arg(friends)},
            each,
            {each + 1, each - 1, total - friends}};
}

WordProblems::Problem WordProblems::take_away_twice(SeededRandom &rng)
{
    const Thing &t = rng.pick(things());
    // sample() shuffles a copy and takes two entries, so the two takers differ. p and q refer into
    // this local list, which must outlive them.
    const QList<Person> two = rng.sample(People::all(), 2);
    const Person &p = two.at(0), &q = two.at(1);
    int a = 0, b = 0, c = 0;
    // Starting from zeros makes the loop run at least once. It redraws when the takers want more
    // than there is, and also when the rest ends in 00 to 02: 200 - 50 - 48 leaves 102 and is
    // refused.
    while (!countable(a - b - c) || a - b - c < 3) {
        a = amount(rng, 120, 480);
        b = amount(rng, 11, 99);
        c = amount(rng, 11, 99);
    }
    // The Arabic verb agrees with its own subject, so it is chosen separately for each of the two
    // people.
    auto took = [](const Person &who) { return who.female ? u"أخذت"_s : u"أخذ"_s; };
    const QString left = t.ar_feminine ? u"بقيت"_s : u"بقي"_s;
    return {
        {u"في العلبة "_s + ar_count(t, a) + u". "_s + took(p) + u' ' + p.name.ar + u" منها "_s +
             ar_count(t, b) + u" و"_s + took(q) + u' ' + q.name.ar + u' ' + ar_count(t, c) + u". كم "_s +
             t.ar_accusative + u' ' + left + u" في العلبة؟"_s,
         u"Kutuda %1 %2 var. %3 %4 tanesini, %5 %6 tanesini alıyor. Kutuda kaç %2 kalır?"_s.arg(a)
             .arg(t.tr, p.name.tr)
             .arg(b)
             .arg(q.name.tr)
             .arg(c),
         u"A box holds %1 %2. %3 takes %4 of them and %5 takes %6. How many %2 are left in the box?"_s.arg(a)
             .arg(t.en_plural, p.name.en)
             .arg(b)
             .arg(q.name.en)
             .arg(c)},
        a - b - c,
        {a - b, a - c, a - b + c}};
}

// The wrong answers leave out the evening amount, leave out the noon amount, or are ten too high:
// 120, 35 and 20 make 175, against 155, 140 and 185.
WordProblems::Problem WordProblems::put_together_thrice(SeededRandom &rng)
{
    const Thing &t = rng.pick(things());
    const Person &p = rng.pick(People::all());
    int a = 0, b = 0, c = 0;
    // Here the sum must be countable as well as its parts, so 150 + 30 + 21 = 201 is drawn again.
    while (!countable(a + b + c)) {
        a = amount(rng, 103, 250);
        b = amount(rng, 11, 99);
        c = amount(rng, 11, 99);
    }
    const QString bought = p.female ? u"اشترت"_s : u"اشترى"_s;
    return {
        {bought + u' ' + p.name.ar + u' ' + ar_count(t, a) + u" في الصباح و"_s + ar_count(t, b) +
             u" في الظهيرة و"_s + ar_count(t, c) + u" في المساء. كم "_s + t.ar_accusative + u' ' + bought +
             u" في المجموع؟"_s,
         u"%1 sabah %2 %3, öğlen %4 %3, akşam %5 %3 aldı. Toplam kaç %3 aldı?"_s.arg(p.name.tr)
             .arg(a)
             .arg(t.tr)
             .arg(b)
             .arg(c),
         u"%1 bought %2 %3 in the morning, %4 at noon and %5 in the evening. How many %3 did %1 buy in all?"_s
             .arg(p.name.en)
             .arg(a)
             .arg(t.en_plural)
             .arg(b)
             .arg(c)},
        a + b + c,
        {a + b, a + c, a + b + c + 10}};
}

// Combines a multiplication with a subtraction. For 5 boxes of 30 with 12 given away the answer is
// 138; the wrong ones are 150 (the gift forgotten), 162 (the gift added) and 90 (the gift taken
// from each box). The last goes below zero when the gift exceeds one box, and
// RecordMaker::number_options() passes over negative values.
WordProblems::Problem WordProblems::boxes_then_give(SeededRandom &rng)
{
    const Thing &t = rng.pick(things());
    const Person &p = rng.pick(People::all());
    int boxes = 0, each = 0, given = 0;
    while (!countable(boxes * each - given) || boxes * each - given < 3) {
        boxes = rng.range(4, 9);
        each = amount(rng, 12, 48);
        // The smallest product is 4 * 12 = 48, so the upper limit is at least 45 and there is room
        // to draw from 11. The limit leaves at least 3 things, and the loop then redraws
        // remainders such as 6 * 20 - 19 = 101.
        given = amount(rng, 11, qMin(99, boxes * each - 3));
    }
    const QString filled = p.female ? u"ملأت"_s : u"ملأ"_s, gave = p.female ? u"أعطت"_s : u"أعطى"_s;
    const QString left = t.ar_feminine ? u"بقيت"_s : u"بقي"_s;
    return {
        {u"في كل علبة "_s + ar_count(t, each) + u". "_s + filled + u' ' + p.name.ar + u' ' +
             QString::number(boxes) + u" علب و"_s + gave + u" منها "_s + ar_count(t, given) + u". كم "_s +
             t.ar_accusative + u' ' + left + u"؟"_s,
         u"Her kutuda %1 %2 var. %3 %4 kutu dolduruyor ve %5 %2 veriyor. Geriye kaç %2 kalır?"_s.arg(each)
             .arg(t.tr, p.name.tr)
             .arg(boxes)
             .arg(given),
         u"Each box holds %1 %2. %3 fills %4 boxes and gives away %5 %2. How many %2 are left?"_s.arg(each)
             .arg(t.en_plural, p.name.en)
             .arg(boxes)
             .arg(given)},
        boxes * each - given,
        {boxes * each, boxes * each + given, boxes * (each - given)}};
}
