/*
 * Turns texts, options and answers into the JSON records of questions. choice() takes the first
 * option for the correct one, so the list from number_options(), which puts the answer in front,
 * must reach it in that order.
 */
#include "RecordMaker.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

QJsonObject RecordMaker::choice(SeededRandom &rng, const Term &text, QList<QJsonValue> options)
{
    QList<int> order;
    for (int i = 0; i < options.size(); ++i)
        order.append(i);
    rng.shuffle(order);
    QJsonArray shuffled;
    int answer = 0;
    // Index 0 marks the correct option: an order of {2, 0, 1} puts it second, so answer becomes 1.
    for (int i = 0; i < order.size(); ++i) {
        shuffled.append(options.at(order.at(i)));
        if (order.at(i) == 0)
            answer = i;
    }
    return QJsonObject{
        {u"type"_s, u"choice"_s}, {u"text"_s, text.json()}, {u"options"_s, shuffled}, {u"answer"_s, answer}};
}

QJsonObject RecordMaker::number_input(const Term &text, int answer)
{
    return QJsonObject{{u"type"_s, u"input"_s},
                       {u"text"_s, text.json()},
                       {u"numeric"_s, true},
                       {u"answer"_s, QJsonArray{QString::number(answer)}}};
}

QList<QJsonValue> RecordMaker::number_options(SeededRandom &rng, int answer, QList<int> near_misses)
{
    // The caller's misses are the likely slips; plain neighbours fill in when they collide or
    // would go below zero.
    rng.shuffle(near_misses);
    QList<int> neighbours;
    for (int d = 1; d <= 6; ++d)
        neighbours << answer + d << answer - d;
    rng.shuffle(neighbours);
    QList<int> picked{answer};
    // Misses come first, so neighbours only fill what they leave open. For answer 1 with misses 2,
    // 2 and -1, only one 2 is kept and two neighbours such as 0 and 4 complete the four. The six
    // higher neighbours are enough to reach four for a non-negative answer.
    for (int n : near_misses + neighbours) {
        if (picked.size() == 4)
            break;
        if (n >= 0 && !picked.contains(n))
            picked.append(n);
    }
    QList<QJsonValue> out;
    for (int n : picked)
        out.append(number(n));
    return out;
}

QJsonValue RecordMaker::number(int n)
{
    return QJsonObject{{u"all"_s, QString::number(n)}};
}

QString RecordMaker::list_text(const QList<int> &numbers, const QString &separator)
{
    QStringList parts;
    for (int n : numbers)
        parts.append(QString::number(n));
    return parts.join(separator);
}

// A value that is neither object nor array comes out as "[]", so a plain value must be wrapped in
// an array first, as QuestionSet::signature() does.
QString RecordMaker::compact(const QJsonValue &value)
{
    const QJsonDocument doc =
        value.isObject() ? QJsonDocument(value.toObject()) : QJsonDocument(value.toArray());
    return QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
}
