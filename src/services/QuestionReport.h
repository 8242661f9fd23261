#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// A player's report about one question, as the device keeps it: what was reported, in which
// language and on which content and game, and how far it has come.
struct QuestionReport {
    static inline const QStringList REASONS{QStringLiteral("wrong"), QStringLiteral("unclear"),
                                            QStringLiteral("spelling"), QStringLiteral("other")};
    static constexpr int NOTE_MAX = 200;

    // Where a report stands. The last two are the author's verdicts, read back from the service.
    static inline const QString KEPT = QStringLiteral("kept");       // on this device only
    static inline const QString SENT = QStringLiteral("sent");       // the service has it, open
    static inline const QString REFUSED = QStringLiteral("refused"); // the service would not take it
    static inline const QString FIXED = QStringLiteral("fixed");
    static inline const QString NOT_A_FAULT = QStringLiteral("not_a_fault");

    QString id; // made on the device, so that a repeated send is recognised as the same report
    QString question_id;
    QString question_text; // as the player read it, for the list and the outcome's message
    QString reason;
    QString note;
    QString lang;
    QString content_version;
    QString game_version;
    qint64 made_at = 0; // Unix seconds
    QString status = KEPT;
    QJsonObject resolution; // the author's short text by language
    bool outcome_shown = false;

    bool resolved() const { return status == FIXED || status == NOT_A_FAULT; }
    // The translation key of where it stands, as the player reads it.
    QString status_key() const { return QStringLiteral("REPORT_STATUS_") + status.toUpper(); }
    // The note as it may be kept and sent: trimmed, at most NOTE_MAX characters, never cutting a
    // character in two.
    static QString clean_note(const QString &raw);
    // The service's arguments for sending it.
    QJsonObject send_args() const;

    QJsonObject to_json() const;
    // Empty id or question when the record is unusable.
    static QuestionReport from_json(const QJsonObject &object);
};
