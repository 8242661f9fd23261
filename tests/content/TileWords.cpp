#include "TileWords.h"

#include "core/AnswerChecker.h"

#include <QMap>

namespace {

struct Search {
    const Dictionary &dictionary;
    QString answer; // normalised
    int length;
    int limit;
    QList<QString> letters; // each distinct letter once
    QList<int> left;        // how many tiles of each letter are still free
    QList<int> spare;       // how many tiles of each letter the answer leaves over
    QString word;
    QStringList found;

    // A word of the answer's own letters is there whatever the decoys; only the decoys can be
    // chosen so that they spell nothing.
    bool uses_a_decoy() const
    {
        for (int i = 0; i < letters.size(); ++i)
            if (left[i] < spare[i])
                return true;
        return false;
    }

    void extend(int depth)
    {
        if (found.size() >= limit)
            return;
        if (depth == length) {
            if (uses_a_decoy() && AnswerChecker::normalize(word) != answer && dictionary.knows(word))
                found << word;
            return;
        }
        // Each distinct letter once per position, so that two equal tiles give no repeats.
        for (int i = 0; i < letters.size(); ++i) {
            if (left[i] == 0)
                continue;
            --left[i];
            const qsizetype size = word.size();
            word += letters[i];
            if (dictionary.may_begin(word))
                extend(depth + 1);
            word.truncate(size);
            ++left[i];
        }
    }
};

} // namespace

QStringList TileWords::others(const QStringList &tiles, const QString &answer, const QString &lang,
                              const Dictionary &dictionary, int limit)
{
    const QString word = Dictionary::lower(answer, lang);
    Search search{dictionary,
                  AnswerChecker::normalize(word),
                  int(AnswerChecker::characters(word).size()),
                  limit,
                  {},
                  {},
                  {},
                  {},
                  {}};
    QMap<QString, int> counts;
    for (const QString &tile : tiles)
        ++counts[Dictionary::lower(tile, lang)];
    QMap<QString, int> in_answer;
    for (const QString &letter : AnswerChecker::characters(word))
        ++in_answer[letter];
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        search.letters << it.key();
        search.left << it.value();
        search.spare << it.value() - in_answer.value(it.key());
    }
    search.extend(0);
    return search.found;
}
