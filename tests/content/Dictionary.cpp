#include "Dictionary.h"

#include <QFile>
#include <QLocale>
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
    if (_loaded)
        _hunspell = std::make_unique<Hunspell>(aff.toUtf8().constData(), _path.toUtf8().constData());
}

Dictionary::~Dictionary() = default;

bool Dictionary::knows(const QString &word) const
{
    // Every Debian dictionary of these languages is written in UTF-8.
    return _hunspell && _hunspell->spell(word.toUtf8().toStdString());
}

QString Dictionary::lower(const QString &word, const QString &lang)
{
    return lang == u"tr"_s ? QLocale(QLocale::Turkish).toLower(word) : word.toLower();
}
