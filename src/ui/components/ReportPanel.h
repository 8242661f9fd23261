#pragma once

#include <QFrame>
#include <QString>

class QLineEdit;
class QPushButton;

// The few taps of a report about a question: one of the four reasons, an optional short note and
// the send. It only gathers; whoever shows it keeps the report.
class ReportPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int GAP = 10;

    explicit ReportPanel(QWidget *parent = nullptr);

    QString reason() const { return _reason; }
    QString note() const;

Q_SIGNALS:
    void send_requested(const QString &reason, const QString &note);

private:
    void choose(const QString &reason);

    QString _reason;
    QLineEdit *_note = nullptr;
    QPushButton *_send = nullptr;
};
