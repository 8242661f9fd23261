#include "LetterTiles.h"

#include "core/AnswerChecker.h"
#include "core/Locale.h"

using namespace Qt::StringLiterals;

QStringList LetterTiles::tiles(const Question &question, const QString &lang)
{
    // Only per-language maps count, as on screen: a plain `tiles` or `extra` is ignored there.
    const QJsonValue given = question.tiles();
    if (given.isObject())
        return AnswerChecker::characters(Locale::pick_in(given.toObject(), lang));
    QStringList out = AnswerChecker::characters(AnswerChecker::letters_word(question, lang));
    const QJsonValue extra = question.extra();
    if (extra.isObject())
        out += AnswerChecker::characters(Locale::pick_in(extra.toObject(), lang));
    return out;
}

QString LetterTiles::spelling_problem(const Question &question, const QString &lang)
{
    const QStringList word = AnswerChecker::characters(AnswerChecker::letters_word(question, lang));
    if (word.size() < 2)
        return u"no word of two letters or more"_s;
    const QJsonValue length = question.length();
    if (length.isObject()) {
        const int slots = int(Locale::resolve_in(length.toObject(), lang).toDouble());
        if (slots != word.size())
            return u"board of %1 slots for a word of %2 letters"_s.arg(slots).arg(word.size());
    }
    // A tile is tapped by its exact letter (hints do the same), so each letter needs its own tile.
    QStringList left = tiles(question, lang);
    for (const QString &letter : word) {
        if (!left.removeOne(letter))
            return u"no tile left for the letter \"%1\" of \"%2\""_s.arg(letter, word.join(QString()));
    }
    return QString();
}
