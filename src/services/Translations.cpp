/*
 * Finds the wording for a key and fills in its arguments. text and text_in share one path: lookup
 * in the asked language, lookup in the default one, then the key itself, with fill run on
 * whichever was found. Tables are loaded on first use into a cache that lookup and install share.
 * Neither that cache nor the installed code has a lock, so calls must not overlap across threads.
 */
#include "services/Translations.h"

#include "core/Locale.h"
#include "services/StateLog.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

using namespace Qt::StringLiterals;

QString Translations::_installed;

QTranslator *Translations::table(const QString &code)
{
    // Loaded once per language and owned by the application object, which outlives every screen.
    static QHash<QString, QPointer<QTranslator>> tables;
    // The reference stays valid down to the assignment below, because nothing is added to the hash
    // in between.
    QPointer<QTranslator> &slot = tables[code];
    // The guarded pointer turns null when the application object deletes the translator, and the
    // table is then loaded again.
    if (slot)
        return slot;
    if (!Locale::SUPPORTED.contains(code))
        return nullptr;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(RESOURCE_DIR % u"/zentorra_" % code % u".qm")) {
        qCWarning(lc_state) << "no translation table for" << code;
        // The slot stays null after a failed load, so the next call tries again.
        delete translator;
        return nullptr;
    }
    slot = translator;
    return translator;
}

QString Translations::lookup(const QString &key, const QString &code, int count)
{
    QTranslator *translator = table(code);
    if (!translator)
        return {};
    // Id-based tables keep every message under the empty context, keyed by its id. A count picks a
    // plural message's form; a message with one wording has no form for it and is looked up plainly.
    const QByteArray id = key.toUtf8();
    QString found = translator->translate("", id.constData(), nullptr, count);
    if (found.isEmpty() && count >= 0)
        found = translator->translate("", id.constData());
    // The translator leaves %n to its callers.
    if (count >= 0)
        found.replace(u"%n"_s, QString::number(count));
    return found;
}

int Translations::count_of(const QVariantMap &args)
{
    const auto n = args.constFind(u"n"_s);
    if (n == args.cend())
        return -1;
    bool whole = false;
    const int count = n->toInt(&whole);
    // A text "3" counts as 3, while "many" or -2 gives -1 and so asks for no plural form.
    return whole && count >= 0 ? count : -1;
}

QString Translations::text(const QString &key, const QVariantMap &args)
{
    return text_in(key, _installed, args);
}

QString Translations::text_in(const QString &key, const QString &code, const QVariantMap &args)
{
    const int count = count_of(args);
    QString found = lookup(key, code, count);
    // The count goes along, so the default language picks its own plural form for the same number.
    if (found.isEmpty())
        found = lookup(key, Locale::DEFAULT, count);
    if (found.isEmpty())
        found = key;
    return fill(found, args);
}

QString Translations::fill(const QString &text, const QVariantMap &args)
{
    if (args.isEmpty() || !text.contains(u'{'))
        return text;
    static const QRegularExpression placeholder(u"\\{([A-Za-z_][A-Za-z0-9_]*)\\}"_s);
    QString result;
    qsizetype last = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const auto value = args.constFind(match.captured(1));
        // An unknown name leaves `last` where it was, so its placeholder is copied with the text
        // around it: "{a} of {b}" with only b = 5 gives "{a} of 5".
        if (value == args.cend())
            continue;
        result += QStringView(text).sliced(last, match.capturedStart() - last);
        result += value->toString();
        last = match.capturedEnd();
    }
    result += QStringView(text).sliced(last);
    return result;
}

bool Translations::install(const QString &code)
{
    if (!QCoreApplication::instance())
        return false;
    QTranslator *wanted = table(code);
    // Checked before anything is removed, so that a failed install leaves the current language
    // working.
    if (!wanted)
        return false;
    if (_installed != code) {
        // Left installed, the old table would still answer for messages that the new one lacks.
        if (QTranslator *previous = _installed.isEmpty() ? nullptr : table(_installed))
            QCoreApplication::removeTranslator(previous);
        QCoreApplication::installTranslator(wanted);
        _installed = code;
    }
    return true;
}
