#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>

#include <functional>

// A question made by a generator, with the key that tells what it asks regardless of layout.
struct MadeQuestion {
    QJsonObject record;
    QString meaning;
};

// The questions of one section while they are generated: numbers them, marks their
// difficulty by stage and refuses a question that repeats one already taken, either exactly
// (the same signature the content validation compares) or in meaning (the caller's key, such
// as the same sum with its options in another order).
class QuestionSet {
public:
    QuestionSet(const QString &section, int stages, int per_stage);

    int stages() const { return _stages; }
    int per_stage() const { return _per_stage; }
    int count(int stage) const;
    bool add(int stage, QJsonObject record, const QString &meaning);

    // Asks the maker for every slot of every stage until it offers a question not taken yet;
    // false when some slot could not be filled (the maker's space of questions is too small).
    using Maker = std::function<MadeQuestion(int stage, int slot)>;
    bool fill(const Maker &maker);

    // The question file: {"questions": [...]} in stage and order sequence.
    QJsonObject document() const;

    static QString difficulty_of(int stage, int stages);
    static QString signature(const QJsonObject &record);

private:
    QString _section;
    int _stages;
    int _per_stage;
    QMap<int, QJsonArray> _by_stage;
    QSet<QString> _signatures;
    QSet<QString> _meanings;
};
