/*
 * Collects a reason and an optional note, and hands both on by a signal. A reason button's click
 * runs choose, which stores the reason, marks that button alone and enables sending. The send
 * button then emits the stored reason with the note as it stands at that moment.
 */
#include "ui/components/ReportPanel.h"

#include "services/QuestionReport.h"
#include "services/Translations.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/Variation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ReportPanel::ReportPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(u"ReportPanel"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(column, GAP);
    QLabel *ask = ScreenKit::label(u"REPORT_ASK"_s, u"SubtitleLabel"_s);
    ask->setWordWrap(true);
    column->addWidget(ask);
    // One reason a row: side by side, the longer wordings would shrink to be unreadable in a phone's width.
    for (const QString &reason : QuestionReport::REASONS) {
        QPushButton *button = ScreenKit::button(u"Reason_"_s + reason, u"REPORT_REASON_"_s + reason.toUpper(),
                                                u"GhostButton"_s);
        // Checkable, so that a screen reader hears which reason is chosen.
        button->setCheckable(true);
        // The ignored width keeps a long wording from widening the panel; the column decides the
        // width.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, [this, reason] { choose(reason); });
        column->addWidget(button);
    }
    _note = new QLineEdit;
    _note->setObjectName(u"ReportNote"_s);
    _note->setMaxLength(QuestionReport::NOTE_MAX);
    _note->setPlaceholderText(Translations::text(u"REPORT_NOTE_HINT"_s));
    _note->setAccessibleName(Translations::text(u"REPORT_NOTE_HINT"_s));
    column->addWidget(_note);
    _send = ScreenKit::button(u"SendReport"_s, u"REPORT_SEND"_s, u"TealButton"_s);
    // Stays disabled until choose has stored a reason, so a click cannot send a report without
    // one.
    _send->setEnabled(false);
    connect(_send, &QPushButton::clicked, this, [this] { Q_EMIT send_requested(_reason, note()); });
    column->addWidget(_send);
}

QString ReportPanel::note() const
{
    return QuestionReport::clean_note(_note->text());
}

void ReportPanel::choose(const QString &reason)
{
    _reason = reason;
    for (const QString &each : QuestionReport::REASONS) {
        // The lookup relies on the same "Reason_" prefix as the constructor; a button that is not
        // found is skipped.
        if (auto *button = findChild<QPushButton *>(u"Reason_"_s + each)) {
            // A click flips a checkable button by itself, so pressing the chosen reason again
            // would uncheck it; setting the state here puts it back.
            button->setChecked(each == reason);
            Variation::set(button, each == reason ? u"TealButton"_s : u"GhostButton"_s);
        }
    }
    _send->setEnabled(true);
}
