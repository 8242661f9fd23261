#pragma once

#include "core/Figure.h"
#include "core/QuestionKind.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>

// A question record. Copies are cheap handles on one shared record: a change written through any copy
// (the question screen storing the service's correct answer, say) is seen by the bank and every holder.
// Accessors read the record's keys with their defaults; whole numbers are cut toward zero.
class Question {
public:
    Question(); // a fresh empty record
    explicit Question(QJsonObject record);

    bool is_empty() const { return _record->isEmpty(); }
    bool same_record(const Question &other) const { return _record == other._record; }

    QJsonObject record() const { return *_record; }
    QJsonValue value(const QString &key) const { return _record->value(key); }
    bool contains(const QString &key) const { return _record->contains(key); }
    void set_value(const QString &key, const QJsonValue &value) { _record->insert(key, value); }

    QString id() const;
    int stage() const; // 0 when absent or not a number
    int order() const;
    QString status() const; // "draft" when absent, empty when not a text
    QString type() const;   // as stored; empty when absent
    // The kind the stored type names; none when it is absent or names no kind.
    std::optional<QuestionKind> kind() const;
    QString difficulty() const;
    QJsonValue text() const; // a localized text
    QString section() const; // written by the bank at load

    bool has_figure() const { return _record->value(u"figure").isObject(); }
    Figure figure() const;

    bool has_memorize() const { return _record->value(u"memorize").isObject(); }
    std::optional<Figure> memorize_figure() const; // takes precedence over the text
    QJsonValue memorize_text() const;
    double memorize_seconds() const; // 4 when absent

    double time_limit() const; // 0 or less: no limit

    QJsonValue answer() const { return _record->value(u"answer"); }
    void set_answer(const QJsonValue &answer) { set_value(QStringLiteral("answer"), answer); }

    // choice
    QJsonArray options() const { return _record->value(u"options").toArray(); }
    static bool option_is_figure(const QJsonValue &option);
    // input
    bool numeric() const;
    // letters
    QJsonValue extra() const { return _record->value(u"extra"); }
    QJsonValue tiles() const { return _record->value(u"tiles"); }
    QJsonValue length() const { return _record->value(u"length"); }
    // difference
    QJsonArray changes() const { return _record->value(u"changes").toArray(); }
    Figure changed_figure() const { return figure().changed(changes()); }
    QString picture() const;
    QJsonArray spots() const { return _record->value(u"spots").toArray(); }
    // What changed at each spot, a localized text each; empty when the content gives none.
    QJsonArray spot_descriptions() const { return _record->value(u"spot_descriptions").toArray(); }
    QJsonArray ignore() const { return _record->value(u"ignore").toArray(); }
    // The photo of one side ("a" or "b") under the content root; empty when the picture name could
    // reach outside the differences folder (records also come from the online service).
    QString photo_path(const QString &side) const;

private:
    std::shared_ptr<QJsonObject> _record;
};
