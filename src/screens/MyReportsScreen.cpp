/*
 * Lists the stored reports as cards in one scrolled column. The constructor makes the frame and
 * the column, and fill() empties and rebuilds the column's whole content, first at the start and
 * then whenever the store announces a change. No card is updated in place, so a pointer to one
 * must not be kept from one fill to the next.
 */
#include "screens/MyReportsScreen.h"

#include "core/Locale.h"
#include "services/QuestionReport.h"
#include "services/ReportStore.h"
#include "services/Reports.h"
#include "services/Translations.h"
#include "shell/Services.h"
#include "ui/FirstFocus.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/Variation.h"
#include "ui/components/ScreenHeader.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The column has to exist before fill() runs, and fill() runs once by hand because the signal
// tells only of later changes.
MyReportsScreen::MyReportsScreen(Services &services, QVariantMap params, QWidget *parent)
    : Screen(services, std::move(params), parent)
{
    QWidget *main = ScreenKit::frame(this, QColor(0xC2, 0xDA, 0xFF), QColor(0xF1, 0xED, 0xFF), MAX_WIDTH, 61);
    auto *header = new ScreenHeader;
    header->set_title_key(u"SETTINGS_MY_REPORTS"_s);
    header->set_show_points(false);
    use_header(*header);
    main->layout()->addWidget(header);
    _column = ScreenKit::scrolled_column(main, COLUMN_GAP);
    fill();
    // A verdict read while the list shows takes its place in it at once.
    connect(&services.reports.store(), &ReportStore::changed, this, &MyReportsScreen::fill);
    FirstFocus::set(this, [header]() -> QWidget * { return header->findChild<QPushButton *>(u"Back"_s); });
}

void MyReportsScreen::fill()
{
    // Taking an item out leaves its widget alive, so both are deleted. The closing stretch has no
    // widget, and deleting null does nothing.
    while (QLayoutItem *old = _column->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    const QList<QuestionReport> &reports = services().reports.store().reports();
    if (reports.isEmpty())
        _column->addWidget(
            ScreenKit::label(Translations::text(u"REPORTS_EMPTY"_s), u"SubtitleLabel"_s, false));
    // Walks from the end of the store's list to put the newest on top: three reports give 2, 1, 0.
    // The index is signed, so an empty list starts at -1 and the loop is skipped.
    for (qsizetype i = reports.size() - 1; i >= 0; --i) {
        const QuestionReport &report = reports.at(i);
        auto *card = new QFrame;
        card->setObjectName(u"Report_%1"_s.arg(report.question_id));
        Variation::set(card, u"Card"_s);
        auto *inside = new QVBoxLayout(card);
        Scaled::set_spacing(inside, CARD_GAP);
        inside->addWidget(ScreenKit::label(report.question_text, QString(), false));
        // The key is put together from the stored reason, so each reason needs its own
        // translation: a reason "other" would look up REPORT_REASON_OTHER.
        inside->addWidget(ScreenKit::label(Translations::text(u"REPORT_REASON_"_s + report.reason.toUpper()),
                                           u"SmallLabel"_s, false));
        QLabel *status = ScreenKit::label(Translations::text(report.status_key()), u"SubtitleLabel"_s, false);
        status->setObjectName(u"Status"_s);
        inside->addWidget(status);
        // Trimmed first, so that a verdict with a blank reason adds no empty line to the card.
        const QString resolution = Locale::pick(report.resolution).trimmed();
        if (!resolution.isEmpty())
            inside->addWidget(ScreenKit::label(resolution, u"SmallLabel"_s, false));
        _column->addWidget(card);
    }
    // Keeps a short list at the top. It is an item of the column too, so the next fill removes it
    // with the cards.
    _column->addStretch(1);
}
