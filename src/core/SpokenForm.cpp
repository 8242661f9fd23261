/*
 * Rewrites on-screen text as words a voice can read. The text is first stripped of markup and
 * emoji by plain, then walked once from left to right: runs of digits become number words,
 * arithmetic signs become words where their neighbours call for it, and everything else is copied.
 * Spacing is tidied at the end, so the steps before it may add spaces freely. Numbers are worded
 * by one function per language, and a language code other than "tr" or "ar" gets English.
 */
#include "core/SpokenForm.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The words of one language for what arithmetic on screen shows as signs.
struct Signs {
    // signs_of fills these by position, so a change of order here must be made in all its lists
    // too.
    QString plus, minus, times, divided, equals, unknown, point;
};

// The tables are static, so the returned reference stays valid. The code must match exactly:
// "tr-TR" would get English.
const Signs &signs_of(const QString &language)
{
    static const Signs en{u"plus"_s,   u"minus"_s, u"times"_s, u"divided by"_s,
                          u"equals"_s, u"what"_s,  u"point"_s};
    static const Signs tr{u"artı"_s, u"eksi"_s, u"çarpı"_s, u"bölü"_s, u"eşittir"_s, u"kaç"_s, u"virgül"_s};
    static const Signs ar{u"زائد"_s, u"ناقص"_s, u"ضرب"_s, u"مقسومًا على"_s, u"يساوي"_s, u"كم"_s, u"فاصلة"_s};
    if (language == u"tr"_s)
        return tr;
    if (language == u"ar"_s)
        return ar;
    return en;
}

QString join(const QStringList &parts)
{
    QStringList kept = parts;
    // Lets callers pass an empty string for a part that is not said without leaving a double
    // space.
    kept.removeAll(QString());
    return kept.join(u' ');
}

// Expects 0 to 999999999, which number() ensures; a negative value would index outside the tables.
// Larger numbers are split by scale and each part is worded by the same function: 342015 becomes
// english(342), "thousand", english(15), so "three hundred forty two thousand fifteen".
QString english(qint64 n)
{
    static const QStringList small{u"zero"_s,    u"one"_s,     u"two"_s,       u"three"_s,    u"four"_s,
                                   u"five"_s,    u"six"_s,     u"seven"_s,     u"eight"_s,    u"nine"_s,
                                   u"ten"_s,     u"eleven"_s,  u"twelve"_s,    u"thirteen"_s, u"fourteen"_s,
                                   u"fifteen"_s, u"sixteen"_s, u"seventeen"_s, u"eighteen"_s, u"nineteen"_s};
    // The first two places are fillers that let the tens digit serve as the index; numbers below
    // 20 never get here.
    static const QStringList tens{QString(),  QString(),  u"twenty"_s,  u"thirty"_s, u"forty"_s,
                                  u"fifty"_s, u"sixty"_s, u"seventy"_s, u"eighty"_s, u"ninety"_s};
    if (n < 20)
        return small.at(int(n));
    // A remainder of 0 is left out, here and below, so "zero" is said only for 0 itself: 40 is
    // "forty", not "forty zero".
    if (n < 100)
        return join({tens.at(int(n / 10)), n % 10 ? small.at(int(n % 10)) : QString()});
    if (n < 1000)
        return join({small.at(int(n / 100)), u"hundred"_s, n % 100 ? english(n % 100) : QString()});
    if (n < 1000000)
        return join({english(n / 1000), u"thousand"_s, n % 1000 ? english(n % 1000) : QString()});
    return join({english(n / 1000000), u"million"_s, n % 1000000 ? english(n % 1000000) : QString()});
}

// Turkish says "yüz" and "bin" alone for one hundred and one thousand, and writes each part apart.
QString turkish(qint64 n)
{
    static const QStringList units{u"sıfır"_s, u"bir"_s,  u"iki"_s,  u"üç"_s,    u"dört"_s,
                                   u"beş"_s,   u"altı"_s, u"yedi"_s, u"sekiz"_s, u"dokuz"_s};
    static const QStringList tens{QString(), u"on"_s,     u"yirmi"_s,  u"otuz"_s,   u"kırk"_s,
                                  u"elli"_s, u"altmış"_s, u"yetmiş"_s, u"seksen"_s, u"doksan"_s};
    // Takes the same range as english and splits in the same way.
    if (n < 10)
        return units.at(int(n));
    if (n < 100)
        return join({tens.at(int(n / 10)), n % 10 ? units.at(int(n % 10)) : QString()});
    if (n < 1000)
        return join({n / 100 > 1 ? units.at(int(n / 100)) : QString(), u"yüz"_s,
                     n % 100 ? turkish(n % 100) : QString()});
    // 1985 has one thousand, so its count is dropped: "bin dokuz yüz seksen beş". The million
    // below keeps its count, "bir milyon".
    if (n < 1000000)
        return join({n / 1000 > 1 ? turkish(n / 1000) : QString(), u"bin"_s,
                     n % 1000 ? turkish(n % 1000) : QString()});
    return join({turkish(n / 1000000), u"milyon"_s, n % 1000000 ? turkish(n % 1000000) : QString()});
}

// Arabic counts in the independent masculine forms, the units before the tens joined by "و", and
// names one and two of hundreds, thousands and millions by the noun alone (its dual for two).
QString arabic_below_hundred(qint64 n)
{
    static const QStringList units{u"صفر"_s,  u"واحد"_s, u"اثنان"_s, u"ثلاثة"_s,  u"أربعة"_s,
                                   u"خمسة"_s, u"ستة"_s,  u"سبعة"_s,  u"ثمانية"_s, u"تسعة"_s};
    static const QStringList tens{QString(),  u"عشرة"_s, u"عشرون"_s, u"ثلاثون"_s, u"أربعون"_s,
                                  u"خمسون"_s, u"ستون"_s, u"سبعون"_s, u"ثمانون"_s, u"تسعون"_s};
    if (n < 10)
        return units.at(int(n));
    // 10, 11 and 12 have forms of their own and must be caught before the general rule for the
    // teens.
    if (n == 10)
        return tens.at(1);
    if (n == 11)
        return u"أحد عشر"_s;
    if (n == 12)
        return u"اثنا عشر"_s;
    if (n < 20)
        return units.at(int(n % 10)) + u" عشر"_s;
    if (n % 10 == 0)
        return tens.at(int(n / 10));
    // The joining letter is written onto the word after it, so there is a space before it and none
    // behind: 25 gives "خمسة وعشرون".
    return units.at(int(n % 10)) + u" و"_s + tens.at(int(n / 10));
}

// Declared ahead because arabic_scale and arabic call each other.
QString arabic(qint64 n);

// One scale (thousands, millions) of a number: the count, then the noun in the form the count takes.
QString arabic_scale(qint64 count, const QString &one, const QString &two, const QString &few)
{
    // The count is at least 1, as arabic calls this only when the scale is reached. 1 and 2 are
    // the noun alone, 3 to 10 take the plural, and from 11 on the singular returns: 5000 is "خمسة
    // آلاف", but 25000 ends in "ألف".
    if (count == 1)
        return one;
    if (count == 2)
        return two;
    if (count <= 10)
        return arabic(count) + u' ' + few;
    return arabic(count) + u' ' + one;
}

QString arabic(qint64 n)
{
    static const QStringList hundreds{QString(),   u"مئة"_s,   u"مئتان"_s,  u"ثلاثمئة"_s, u"أربعمئة"_s,
                                      u"خمسمئة"_s, u"ستمئة"_s, u"سبعمئة"_s, u"ثمانمئة"_s, u"تسعمئة"_s};
    // Peels off millions, thousands and hundreds in turn, each leaving its remainder for the next.
    // 2350 gives two thousands, then 300, then 50: "ألفان وثلاثمئة وخمسون".
    qint64 rest = n;
    QStringList parts;
    if (rest >= 1000000) {
        parts << arabic_scale(rest / 1000000, u"مليون"_s, u"مليونان"_s, u"ملايين"_s);
        rest %= 1000000;
    }
    if (rest >= 1000) {
        parts << arabic_scale(rest / 1000, u"ألف"_s, u"ألفان"_s, u"آلاف"_s);
        rest %= 1000;
    }
    if (rest >= 100) {
        parts << hundreds.at(int(rest / 100));
        rest %= 100;
    }
    // Zero is said only when nothing else was, so 1000 does not end in "صفر".
    if (rest > 0 || parts.isEmpty())
        parts << arabic_below_hundred(rest);
    return parts.join(u" و"_s);
}

bool is_digit(char32_t c)
{
    // True for decimal digits of every script, and false for the 0 that before and after return at
    // an end.
    return QChar::isDigit(c);
}

// A digit of any script (Arabic-Indic ones included) as its value.
int digit_value(char32_t c)
{
    // Gives -1 for a character without a digit value, so test with is_digit first.
    return QChar::digitValue(c);
}

bool is_emoji(char32_t c)
{
    // Besides pictures this covers variation selectors (FE00 to FE0F), the combining keycap (20E3)
    // and tag characters (E0000 to E007F). They only modify a neighbour and would be left behind
    // if the picture alone were dropped. A keycap 3 is thus reduced to the plain digit.
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0000 && c <= 0xE007F) || c == 0x20E3 || c == 0x231A ||
           c == 0x231B || (c >= 0x23E9 && c <= 0x23FA);
}

bool is_operator(char32_t c)
{
    // Serves only to decide whether a question mark stands in a sum; both the hyphen and the true
    // minus sign (2212) count.
    return c == U'+' || c == U'-' || c == 0x2212 || c == 0x00D7 || c == U'*' || c == 0x00F7 || c == U'/' ||
           c == U'=';
}

// The neighbours of position i that are not spaces, or 0 at an end.
char32_t before(const QList<uint> &text, qsizetype i)
{
    // The 0 returned at an end is no digit, letter or operator, so callers need no separate bounds
    // check.
    for (qsizetype k = i - 1; k >= 0; --k)
        if (!QChar::isSpace(text.at(k)))
            return text.at(k);
    return 0;
}

char32_t after(const QList<uint> &text, qsizetype i)
{
    for (qsizetype k = i + 1; k < text.size(); ++k)
        if (!QChar::isSpace(text.at(k)))
            return text.at(k);
    return 0;
}

// An empty result means the character is not spoken as a sign, and the caller copies it unchanged.
QString spoken_sign(const QList<uint> &text, qsizetype i, const Signs &words)
{
    const char32_t c = text.at(i);
    const char32_t prev = before(text, i);
    const char32_t next = after(text, i);
    // Asterisks and slashes also occur in prose, so they need a number on both sides: "6/2" is a
    // division, "and/or" is not.
    const bool between_numbers = is_digit(prev) && is_digit(next);
    switch (c) {
    // The plus, the true minus, the times and division signs and the equals sign are put into
    // words wherever they stand; the other cases look at their neighbours.
    case U'+':
        return words.plus;
    case 0x2212:
        return words.minus;
    case U'-':
        // A hyphen inside a word or a name ("COVID-19") stays one; before a number it is the minus sign.
        return is_digit(next) && !QChar::isLetter(prev) ? words.minus : QString();
    case 0x00D7:
        return words.times;
    case U'*':
        return between_numbers ? words.times : QString();
    case 0x00F7:
        return words.divided;
    case U'/':
        return between_numbers ? words.divided : QString();
    case U'=':
        return words.equals;
    // The second half of the test is for a sum that opens with the unknown, such as "? + 4 = 7".
    case U'?':
    case 0x061F:
        // A question mark standing for a number in a sum ("3 + 4 = ?") is the unknown, said as a
        // word; ending a sentence it stays the punctuation the voice raises its tone for.
        return is_operator(prev) || (prev == 0 && is_operator(next)) ? words.unknown : QString();
    default:
        return QString();
    }
}

QString digits_one_by_one(const QString &digits, const QString &language)
{
    QStringList words;
    // Works from text, so leading zeros are kept: "007" is three words. Each call passes a single
    // digit and cannot lead back here.
    for (const QChar d : digits)
        words << SpokenForm::number(d.digitValue(), language);
    return words.join(u' ');
}

} // namespace

QString SpokenForm::number(qint64 number, const QString &language)
{
    if (number < 0) {
        // The lowest value cannot be negated within 64 bits, so its digits are read from its text,
        // with mid(1) dropping the minus sign.
        if (number == std::numeric_limits<qint64>::min())
            return signs_of(language).minus + u' ' +
                   digits_one_by_one(QString::number(number).mid(1), language);
        // The class name is required here because the parameter hides the method.
        return signs_of(language).minus + u' ' + SpokenForm::number(-number, language);
    }
    // The language functions go no higher than millions, so 999999999 is the largest number said
    // in words; from one billion on each digit is read out.
    if (number >= 1000000000)
        return digits_one_by_one(QString::number(number), language);
    if (language == u"tr"_s)
        return turkish(number);
    if (language == u"ar"_s)
        return arabic(number);
    return english(number);
}

QString SpokenForm::plain(const QString &text)
{
    static const QRegularExpression tag(u"<[^<>]*>"_s);
    QString unmarked = text;
    // A space takes the tag's place so that "one<br>two" does not run together.
    unmarked.replace(tag, u" "_s);
    static const QList<std::pair<QString, QString>> entities{{u"&lt;"_s, u"<"_s},    {u"&gt;"_s, u">"_s},
                                                             {u"&quot;"_s, u"\""_s}, {u"&#39;"_s, u"'"_s},
                                                             {u"&nbsp;"_s, u" "_s},  {u"&amp;"_s, u"&"_s}};
    // Runs after the tags are gone, so a decoded "<" is not taken for the start of one. The
    // ampersand comes last: "&amp;lt;" must end as "&lt;" and not be decoded twice.
    for (const auto &[entity, character] : entities)
        unmarked.replace(entity, character);
    QString kept;
    kept.reserve(unmarked.size());
    // Goes by whole code points; in UTF-16 units an emoji would be two halves that the tests could
    // not recognise.
    for (const char32_t c : unmarked.toUcs4()) {
        // Invisible format characters, such as joiners and direction marks, go without a space,
        // since they may sit inside a word.
        if (is_emoji(c) || QChar::category(c) == QChar::Other_Format)
            continue;
        // Tabs and line breaks do separate words, so they turn into a space; simplified() later
        // merges repeated ones.
        if (QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Separator_Line ||
            QChar::category(c) == QChar::Separator_Paragraph) {
            kept += u' ';
            continue;
        }
        kept += QString::fromUcs4(&c, 1);
    }
    return kept.simplified();
}

QString SpokenForm::of(const QString &text, const QString &language)
{
    const Signs &words = signs_of(language);
    const QList<uint> chars = plain(text).toUcs4();
    QString spoken;
    // For example, "x2 + 3 = ?" becomes "x two plus three equals what".
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const char32_t c = chars.at(i);
        if (is_digit(c)) {
            QString whole;
            qsizetype k = i;
            // Stops at the first character that is not a digit and rewrites each digit in ASCII,
            // so "٣٥" is collected as "35" and can be parsed.
            for (; k < chars.size() && is_digit(chars.at(k)); ++k)
                whole += QChar(u'0' + digit_value(chars.at(k)));
            // Up to 15 digits always fit in 64 bits, so the conversion cannot overflow. Leading
            // zeros vanish here: "007" is said as seven.
            QString said =
                whole.size() > 15 ? digits_one_by_one(whole, language) : number(whole.toLongLong(), language);
            // A decimal part ("3.5", "3,5", "٣٫٥") is said after the language's word for the point,
            // a digit at a time.
            const bool decimal_mark = k + 1 < chars.size() &&
                                      (chars.at(k) == U'.' || chars.at(k) == U',' || chars.at(k) == 0x066B) &&
                                      is_digit(chars.at(k + 1));
            if (decimal_mark) {
                QString fraction;
                // The first step skips the mark itself, and k ends at the first character after
                // the fraction.
                for (++k; k < chars.size() && is_digit(chars.at(k)); ++k)
                    fraction += QChar(u'0' + digit_value(chars.at(k)));
                said += u' ' + words.point + u' ' + digits_one_by_one(fraction, language);
            }
            // Apart from a word it touches ("x2"), close to a sign ("COVID-19").
            if (!spoken.isEmpty() && spoken.back().isLetterOrNumber())
                spoken += u' ';
            spoken += said;
            // The same on the other side: "5kg" becomes "five kg".
            if (k < chars.size() && QChar::isLetterOrNumber(chars.at(k)))
                spoken += u' ';
            // k is the first unread character; one is taken off because the loop adds it back.
            i = k - 1;
            continue;
        }
        const QString sign = spoken_sign(chars, i, words);
        if (!sign.isEmpty())
            spoken += u' ' + sign + u' ';
        else
            spoken += QString::fromUcs4(&c, 1);
    }
    // Words put in for numbers and signs stand apart; punctuation after them keeps to them again.
    static const QRegularExpression space_before_mark(u"\\s+([?\u061F!.,:;\u060C])"_s);
    // simplified() first reduces the added spaces to single ones, then the space before a mark is
    // removed. This also closes up a space that was already in the text, as in "really ?".
    return spoken.simplified().replace(space_before_mark, u"\\1"_s);
}
