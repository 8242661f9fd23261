#pragma once

#include "services/QuestionReport.h"

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QString>

// The player's question reports on this device, oldest first, written in full to a JSON file beside
// the player's own after every change, so that a report made offline survives until it is sent and
// its outcome is known. One report per question.
class ReportStore : public QObject {
    Q_OBJECT
public:
    static inline const QString FILE_NAME = QStringLiteral("reports.json");

    // Loads the file: a missing or unreadable one gives no reports, unusable entries are skipped.
    explicit ReportStore(QString path, QObject *parent = nullptr);

    // A profile's reports move with it: the store then reads the file at the new path.
    void set_path(const QString &path);
    const QString &path() const { return _path; }

    const QList<QuestionReport> &reports() const { return _reports; }
    // Null when the question has no report yet.
    const QuestionReport *find(const QString &question_id) const;
    // False (and nothing kept) when the question has a report already.
    bool add(const QuestionReport &report);
    // The service took the report (or refused it for good).
    void set_status(const QString &report_id, const QString &status);
    // Takes the service's list of this player's reports; returns those whose verdict is new to the
    // player, marked as shown, so that each outcome is announced once however often this runs.
    QList<QuestionReport> take_verdicts(const QJsonArray &server_reports);
    void clear();

Q_SIGNALS:
    void changed();

private:
    void _load();
    void _save();

    QString _path;
    QList<QuestionReport> _reports;
};
