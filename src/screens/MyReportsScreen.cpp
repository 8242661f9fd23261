#include "screens/MyReportsScreen.h"

#include "core/Locale.h"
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
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *wrapped(const QString &text, const QString &variation = QString())
{
    QLabel *label = ScreenKit::label(text, variation, false);
    label->setWordWrap(true);
    return label;
}

} // namespace

MyReportsScreen::MyReportsScreen(Services &services, QVariantMap params, QWidget *parent)
    : Screen(services, std::move(params), parent)
{
    QWidget *main = ScreenKit::frame(this, QColor(0xC2, 0xDA, 0xFF), QColor(0xF1, 0xED, 0xFF), MAX_WIDTH, 61);
    auto *header = new ScreenHeader;
    header->set_title_key(u"SETTINGS_MY_REPORTS"_s);
    header->set_show_points(false);
    use_header(*header);
    main->layout()->addWidget(header);
    QScrollArea *scroll = ScreenKit::vertical_scroll();
    auto *page = new QWidget;
    _column = new QVBoxLayout(page);
    _column->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(_column, COLUMN_GAP);
    scroll->setWidget(page);
    page->setAutoFillBackground(false);
    static_cast<QBoxLayout *>(main->layout())->addWidget(scroll, 1);
    fill();
    // A verdict read while the list shows takes its place in it at once.
    connect(&services.reports.store(), &ReportStore::changed, this, &MyReportsScreen::fill);
    FirstFocus::set(this, [header]() -> QWidget * { return header->findChild<QPushButton *>(u"Back"_s); });
}

void MyReportsScreen::fill()
{
    while (QLayoutItem *old = _column->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    const QList<QuestionReport> &reports = services().reports.store().reports();
    if (reports.isEmpty())
        _column->addWidget(wrapped(Translations::text(u"REPORTS_EMPTY"_s), u"SubtitleLabel"_s));
    for (qsizetype i = reports.size() - 1; i >= 0; --i) {
        const QuestionReport &report = reports.at(i);
        auto *card = new QFrame;
        card->setObjectName(u"Report_%1"_s.arg(report.question_id));
        Variation::set(card, u"Card"_s);
        auto *inside = new QVBoxLayout(card);
        Scaled::set_spacing(inside, CARD_GAP);
        inside->addWidget(wrapped(report.question_text));
        inside->addWidget(
            wrapped(Translations::text(u"REPORT_REASON_"_s + report.reason.toUpper()), u"SmallLabel"_s));
        QLabel *status = wrapped(Translations::text(report.status_key()), u"SubtitleLabel"_s);
        status->setObjectName(u"Status"_s);
        inside->addWidget(status);
        const QString resolution = Locale::pick(report.resolution).trimmed();
        if (!resolution.isEmpty())
            inside->addWidget(wrapped(resolution, u"SmallLabel"_s));
        _column->addWidget(card);
    }
    _column->addStretch(1);
}
