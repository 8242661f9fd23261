/*
 * Tells whether a word is known, by asking Hunspell, and whether some letters could begin a word,
 * from lists read out of the same dictionary files. The constructor picks the files by language
 * and, if both exist, loads Hunspell and has read_word_parts() fill the lists. That method sets
 * _suffixes_only last, once the lists are complete, and may_begin() consults them only when it is
 * set.
 */
#include "Dictionary.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <hunspell/hunspell.hxx>

using namespace Qt::StringLiterals;

namespace {

QString base_of(const QString &lang)
{
    if (lang == u"ar"_s)
        return u"/usr/share/hunspell/ar"_s;
    if (lang == u"tr"_s)
        return u"/usr/share/hunspell/tr_TR"_s;
    return u"/usr/share/hunspell/en_US"_s;
}

} // namespace

Dictionary::Dictionary(const QString &lang) : _path(base_of(lang) + u".dic"_s)
{
    const QString aff = base_of(lang) + u".aff"_s;
    _loaded = QFile::exists(aff) && QFile::exists(_path);
    if (_loaded) {
        _hunspell = std::make_unique<Hunspell>(aff.toUtf8().constData(), _path.toUtf8().constData());
        read_word_parts(aff);
    }
}

void Dictionary::read_word_parts(const QString &aff)
{
    QFile rules(aff);
    if (!rules.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    bool suffixes_only = true;
    while (!rules.atEnd()) {
        const QStringList f = QString::fromUtf8(rules.readLine()).simplified().split(u' ');
        if (f.first() == u"PFX"_s || f.first().startsWith(u"COMPOUND"_s))
            suffixes_only = false;
        // Shorter SFX lines, such as a group's header with its count, hold no suffix.
        if (f.first() != u"SFX"_s || f.size() < 5)
            continue;
        // A suffix that first strips letters from the stem cannot be found by joining stem and
        // suffix, so one such rule rules the lists out.
        suffixes_only &= f.at(2) == u"0"_s;
        const QString add = f.at(3).section(u'/', 0, 0);
        const QString suffix = add == u"0"_s ? QString() : add;
        _suffixes << suffix;
        // "ler" adds the empty start, "l", "le" and "ler".
        for (qsizetype n = 0; n <= suffix.size(); ++n)
            _suffix_starts << suffix.left(n);
    }
    QFile words(_path);
    if (!suffixes_only || !words.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    words.readLine(); // the count
    while (!words.atEnd()) {
        const QString stem = QString::fromUtf8(words.readLine()).section(u'/', 0, 0).trimmed();
        if (!stem.isEmpty())
            _stem_set << stem;
    }
    _stems = QStringList(_stem_set.cbegin(), _stem_set.cend());
    _stems.sort();
    _suffixes_only = true;
}

// The flags after a stem's slash were dropped on reading, so any stem may pair with any suffix
// here; true means only that a word might begin this way.
bool Dictionary::may_begin(const QString &start) const
{
    if (!_suffixes_only)
        return true;
    // The start of a stem...
    const auto at = std::lower_bound(_stems.cbegin(), _stems.cend(), start);
    if (at != _stems.cend() && at->startsWith(start))
        return true;
    // ...or a whole stem followed by the start of one suffix, or of a suffix after a suffix.
    for (qsizetype k = 1; k <= start.size(); ++k) {
        if (!_stem_set.contains(start.left(k)))
            continue;
        const QString rest = start.mid(k);
        if (_suffix_starts.contains(rest))
            return true;
        // With the stem "ev" and the suffixes "ler" and "de", "evlerd" passes: "ler" is a whole
        // suffix and "d" starts another.
        for (qsizetype j = 1; j < rest.size(); ++j)
            if (_suffixes.contains(rest.left(j)) && _suffix_starts.contains(rest.mid(j)))
                return true;
    }
    return false;
}

// Deleting through the unique_ptr needs the complete Hunspell class, which this file includes.
Dictionary::~Dictionary() = default;

bool Dictionary::knows(const QString &word) const
{
    // Every Debian dictionary of these languages is written in UTF-8.
    return _hunspell && _hunspell->spell(word.toUtf8().toStdString());
}

// Turkish lowers "I" to a dotless "ı", where the general rule gives "i".
QString Dictionary::lower(const QString &word, const QString &lang)
{
    return lang == u"tr"_s ? QLocale(QLocale::Turkish).toLower(word) : word.toLower();
}
