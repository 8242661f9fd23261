/*
 * Holds the reports in memory and mirrors them in a JSON file. A change is made to the list first,
 * then written by _save, then announced by changed(), so listeners see the finished list. Answers
 * to a send arrive through set_status and the service's own list through take_verdicts, in either
 * order; a verdict outranks the answer to a send.
 */
#include "services/ReportStore.h"

#include "core/JsonValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

using namespace Qt::StringLiterals;

ReportStore::ReportStore(QString path, QObject *parent) : QObject(parent), _path(std::move(path))
{
    _load();
}

void ReportStore::set_path(const QString &path)
{
    // The old list needs no saving here, because each change was written when it was made.
    _path = path;
    _load();
    Q_EMIT changed();
}

const QuestionReport *ReportStore::find(const QString &question_id) const
{
    for (const QuestionReport &report : _reports)
        if (report.question_id == question_id)
            return &report;
    return nullptr;
}

bool ReportStore::add(const QuestionReport &report)
{
    // An empty id or question is refused here because _load would drop such an entry at the next
    // start.
    if (report.id.isEmpty() || report.question_id.isEmpty() || find(report.question_id))
        return false;
    _reports.append(report);
    _save();
    Q_EMIT changed();
    return true;
}

void ReportStore::set_status(const QString &report_id, const QString &status)
{
    for (QuestionReport &report : _reports) {
        // A verdict read back already is never taken back by a late answer to the send.
        if (report.id != report_id || report.resolved() || report.status == status)
            continue;
        report.status = status;
        _save();
        Q_EMIT changed();
    }
}

QList<QuestionReport> ReportStore::take_verdicts(const QJsonArray &server_reports)
{
    QList<QuestionReport> fresh;
    bool touched = false;
    for (const QJsonValue &entry : server_reports) {
        const QJsonObject record = entry.toObject();
        const QString id = JsonValues::string(record.value(u"id"_s));
        const QString status = JsonValues::string(record.value(u"status"_s));
        for (QuestionReport &report : _reports) {
            if (report.id != id || id.isEmpty())
                continue;
            if (status == QuestionReport::FIXED || status == QuestionReport::NOT_A_FAULT) {
                // A verdict that changes later, say from fixed to not_a_fault, replaces status and
                // text, but outcome_shown stays set, so it is not announced twice.
                if (report.status != status) {
                    report.status = status;
                    report.resolution = record.value(u"resolution"_s).toObject();
                    touched = true;
                }
                if (!report.outcome_shown) {
                    // Set before the copy is taken and before the save, so the returned report
                    // carries the mark and a restart does not announce it again.
                    report.outcome_shown = true;
                    touched = true;
                    fresh.append(report);
                }
            } else if (report.status == QuestionReport::KEPT) {
                // Sent from here before the answer was lost: the service's list is the proof.
                report.status = QuestionReport::SENT;
                touched = true;
            }
        }
    }
    // One write and one signal for the whole list, and none when it brought no news.
    if (touched) {
        _save();
        Q_EMIT changed();
    }
    return fresh;
}

void ReportStore::clear()
{
    _reports.clear();
    _save();
    Q_EMIT changed();
}

void ReportStore::_load()
{
    // Emptied before the file is opened: when the new path has no file, the previous player's
    // reports must not remain.
    _reports.clear();
    QFile file(_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (const QJsonValue &entry : QJsonDocument::fromJson(file.readAll()).array()) {
        const QuestionReport report = QuestionReport::from_json(entry.toObject());
        // Of two entries for one question, the first in the file stays.
        if (!report.id.isEmpty() && !report.question_id.isEmpty() && !find(report.question_id))
            _reports.append(report);
    }
}

void ReportStore::_save()
{
    QJsonArray array;
    for (const QuestionReport &report : _reports)
        array.append(report.to_json());
    QDir().mkpath(QFileInfo(_path).absolutePath());
    // The old file is replaced only at commit, so a failed write leaves the last complete list on
    // disk.
    QSaveFile file(_path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(array).toJson(QJsonDocument::Indented));
        file.commit();
    }
}
