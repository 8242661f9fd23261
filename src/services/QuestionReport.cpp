/*
 * Converts a report between the record in memory, the JSON kept on the device and the arguments of
 * the service call. Reading is lenient: an unknown reason or status is replaced by a known one,
 * and ReportStore drops an entry only when its id or question is empty or the question is listed
 * already. Notes pass through clean_note both when made and when read back, so the limit holds
 * either way.
 */
#include "services/QuestionReport.h"

#include "core/JsonValues.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList STATUSES{QuestionReport::KEPT, QuestionReport::SENT, QuestionReport::REFUSED,
                           QuestionReport::FIXED, QuestionReport::NOT_A_FAULT};

} // namespace

QString QuestionReport::clean_note(const QString &raw)
{
    QString note = raw.trimmed();
    // Line breaks would break the author's one-line listing; the note is one paragraph.
    note.replace(u'\n', u' ').replace(u'\r', u' ');
    if (note.size() <= NOTE_MAX)
        return note;
    // Sizes count UTF-16 units, and an emoji takes two. If a pair sits at indexes 199 and 200,
    // at(199) is its first half, so the cut drops to 199 and the whole emoji goes.
    qsizetype cut = NOTE_MAX;
    if (note.at(cut - 1).isHighSurrogate())
        --cut;
    // Trimmed again, as the cut can leave a space at the end.
    return note.left(cut).trimmed();
}

QJsonObject QuestionReport::send_args() const
{
    // The question's text, the time and the status are not sent; they serve the list on the
    // device.
    return QJsonObject{{u"p_report"_s, id},
                       {u"p_question"_s, question_id},
                       {u"p_reason"_s, reason},
                       {u"p_note"_s, note},
                       {u"p_lang"_s, lang},
                       {u"p_content_version"_s, content_version},
                       {u"p_game_version"_s, game_version}};
}

QJsonObject QuestionReport::to_json() const
{
    QJsonObject object{{u"id"_s, id},
                       {u"question"_s, question_id},
                       {u"question_text"_s, question_text},
                       {u"reason"_s, reason},
                       {u"note"_s, note},
                       {u"lang"_s, lang},
                       {u"content_version"_s, content_version},
                       {u"game_version"_s, game_version},
                       {u"made_at"_s, made_at},
                       {u"status"_s, status}};
    if (!resolution.isEmpty())
        object.insert(u"resolution"_s, resolution);
    if (outcome_shown)
        object.insert(u"outcome_shown"_s, true);
    return object;
}

QuestionReport QuestionReport::from_json(const QJsonObject &object)
{
    QuestionReport report;
    report.id = JsonValues::string(object.value(u"id"_s));
    report.question_id = JsonValues::string(object.value(u"question"_s));
    report.question_text = JsonValues::string(object.value(u"question_text"_s));
    report.reason = JsonValues::string(object.value(u"reason"_s));
    // An unknown reason becomes the last entry, "other", so a new reason has to be added before
    // it.
    if (!REASONS.contains(report.reason))
        report.reason = REASONS.last();
    report.note = clean_note(JsonValues::string(object.value(u"note"_s)));
    report.lang = JsonValues::string(object.value(u"lang"_s));
    report.content_version = JsonValues::string(object.value(u"content_version"_s));
    report.game_version = JsonValues::string(object.value(u"game_version"_s));
    report.made_at = JsonValues::whole64(object.value(u"made_at"_s));
    const QString status = JsonValues::string(object.value(u"status"_s));
    // An unknown status counts as not sent yet, so the report goes out again under its old id.
    report.status = STATUSES.contains(status) ? status : KEPT;
    report.resolution = object.value(u"resolution"_s).toObject();
    report.outcome_shown = JsonValues::flag(object.value(u"outcome_shown"_s));
    return report;
}
