/*
 * Builds one card for each answer of a finished round and lets the player report a question from
 * its card. The constructor decodes the screen's parameters into _items, fills in missing
 * explanations, then has build_item make the cards in list order, so that one index addresses both
 * _items and _cards. A report runs from the card's button through open_report, the panel's
 * send_requested signal and send_report, and ends in show_report_state, which rebuilds the button
 * from what the report store then holds. _panel is shared by all cards and is null while no report
 * is being written.
 */
#include "screens/ReviewScreen.h"

#include "core/Locale.h"
#include "core/QuestionBank.h"
#include "services/Game.h"
#include "services/QuestionReport.h"
#include "services/Reports.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/FigureDescription.h"
#include "ui/FirstFocus.h"
#include "ui/PictureFile.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/Spoken.h"
#include "ui/ThemeBuilder.h"
#include "ui/Variation.h"
#include "ui/components/FigureView.h"
#include "ui/components/ReportPanel.h"
#include "ui/components/ScreenHeader.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Online rounds hand out their questions without the explanation, which tells the answer; the
// game's own copy of the content has it.
void add_local_explain(ReviewItem &item)
{
    // An explanation that came with the question wins over the local one; only a value that is no
    // JSON object is filled in.
    if (item.question.explain().isObject())
        return;
    // The first question with the same id ends the search, even when it has no explanation either;
    // the item then stays as it came.
    for (const Question &local : QuestionBank::all_questions()) {
        if (local.id() == item.question.id()) {
            if (local.explain().isObject())
                item.question.set_value(u"explain"_s, local.explain());
            return;
        }
    }
}

// The spoken description holds its own copy of the figure, so it does not depend on the caller's
// reference, and it reads the language when it runs.
FigureView *small_figure(const Figure &figure, const QString &name)
{
    auto *view = new FigureView;
    view->setObjectName(name);
    view->set_figure(figure);
    Scaled::set_fixed_size(view, QSize(ReviewScreen::FIGURE_SIDE, ReviewScreen::FIGURE_SIDE));
    Spoken::name(view, [figure] { return FigureDescription::figure(figure, Locale::current()); });
    return view;
}

// What the question showed besides its text, drawn small: its figure, what was to be memorised, or
// the photo of a difference.
QWidget *question_media(const Question &question)
{
    // The first kind found wins, in this order: figure, memorised figure, photo. With none of
    // them, or a photo that cannot be read, the result is null and build_item adds nothing.
    if (question.has_figure())
        return small_figure(question.figure(), u"Figure"_s);
    if (const std::optional<Figure> memorised = question.memorize_figure())
        return small_figure(*memorised, u"Figure"_s);
    const QString photo = question.photo_path(u"a"_s);
    if (photo.isEmpty())
        return nullptr;
    const QImage image = PictureFile::read(photo);
    if (image.isNull())
        return nullptr;
    auto *picture = new QLabel;
    picture->setObjectName(u"Picture"_s);
    // Only the height is fixed and the width keeps the proportions: a photo of 400 by 300 becomes
    // 200 by 150.
    picture->setPixmap(
        QPixmap::fromImage(image.scaledToHeight(ReviewScreen::PICTURE_HEIGHT, Qt::SmoothTransformation)));
    picture->setAlignment(Qt::AlignCenter);
    // The review may tell what the eye finds: the changed places, in the language on screen.
    const QJsonArray places = question.spot_descriptions();
    Spoken::name(picture, [places] {
        QStringList words;
        // Places with no text in the current language are left out; if none remains, the plain
        // description below stands in for an empty list.
        for (const QJsonValue &place : places) {
            const QString text = Locale::text(place).trimmed();
            if (!text.isEmpty())
                words << text;
        }
        if (words.isEmpty())
            return Translations::text(u"A11Y_REVIEW_PHOTO_PLAIN"_s);
        // Arabic joins the places with its own comma, other languages with a semicolon.
        const QString separator = Locale::current() == u"ar" ? u"، "_s : u"; "_s;
        return Translations::text(u"A11Y_REVIEW_PHOTO"_s, {{u"places"_s, words.join(separator)}});
    });
    return picture;
}

// One answer line: its heading and the answer's text, or its figure when the option was one.
void add_answer(QVBoxLayout *card, const QString &name, const QString &key, const QString &text,
                const QJsonObject &figure, const QColor &colour)
{
    QLabel *line = ScreenKit::label(Translations::text(key, {{u"answer"_s, text}}), QString(), false);
    line->setObjectName(name);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, colour);
    line->setPalette(palette);
    card->addWidget(line);
    // An empty object means the answer was no figure. The figure's name derives from the line's,
    // so "Given" brings "GivenFigure".
    if (!figure.isEmpty())
        card->addWidget(small_figure(Figure::from_json(figure), name + u"Figure"_s), 0, Qt::AlignHCenter);
}

} // namespace

// The base class is initialised first and takes the moved parameters, so the list must be read
// through this->params(); the argument of the same name has been moved from by then.
ReviewScreen::ReviewScreen(Services &services, QVariantMap params, QWidget *parent)
    : Screen(services, std::move(params), parent),
      _items(ReviewItem::from_json(QJsonArray::fromVariantList(this->params().value(u"review"_s).toList())))
{
    // This has to come before the cards are built, since build_item reads the explanation once and
    // leaves its line out when there is none.
    for (ReviewItem &item : _items)
        add_local_explain(item);
    QWidget *main = ScreenKit::frame(this, QColor(0xFF, 0xE9, 0xC7), QColor(0xFF, 0xF6, 0xE8), MAX_WIDTH, 53);
    auto *header = new ScreenHeader;
    header->set_title_key(u"REVIEW_TITLE"_s);
    header->set_show_points(false);
    use_header(*header);
    main->layout()->addWidget(header);

    QVBoxLayout *column = ScreenKit::scrolled_column(main, COLUMN_GAP);
    if (_items.isEmpty())
        column->addWidget(ScreenKit::label(Translations::text(u"REVIEW_EMPTY"_s), u"SubtitleLabel"_s, false));
    for (int i = 0; i < _items.size(); ++i)
        column->addWidget(build_item(i));
    // The stretch takes the spare height, so a short review keeps its cards together at the top.
    column->addStretch(1);
    FirstFocus::set(this, [header]() -> QWidget * { return header->findChild<QPushButton *>(u"Back"_s); });
}

QFrame *ReviewScreen::build_item(int index)
{
    const ReviewItem &item = _items.at(index);
    const QString lang = Locale::current();
    auto *card = new QFrame;
    card->setObjectName(u"ReviewItem_%1"_s.arg(index));
    Variation::set(card, u"Card"_s);
    auto *inside = new QVBoxLayout(card);
    Scaled::set_spacing(inside, CARD_GAP);

    QLabel *text = ScreenKit::label(
        Translations::text(u"REVIEW_QUESTION"_s, {{u"n"_s, Locale::format_number(index + 1)},
                                                  {u"text"_s, Locale::text(item.question.text())}}),
        u"SubtitleLabel"_s, false);
    text->setObjectName(u"Text"_s);
    inside->addWidget(text);
    if (QWidget *media = question_media(item.question))
        inside->addWidget(media, 0, Qt::AlignHCenter);

    // This colours the player's own line; the right answer further down has the colour of a right
    // one whatever the verdict.
    const QColor verdict = ThemeBuilder::verdict_text(item.correct);
    if (!item.answered()) {
        add_answer(inside, u"Given"_s, u"REVIEW_NO_ANSWER"_s, QString(), {}, verdict);
    } else {
        // A difference's answer is its taps: only whether they found every change is worth a line.
        const QString given =
            item.question.kind() == QuestionKind::Difference
                ? Translations::text(item.correct ? u"REVIEW_FOUND_ALL"_s : u"REVIEW_FOUND_NOT_ALL"_s)
                : item.given_text(lang);
        add_answer(inside, u"Given"_s, u"REVIEW_YOURS"_s, given, item.given_figure(), verdict);
    }
    // A right answer is not repeated. For a wrong or absent one the line appears only if there is
    // a text or a figure to show.
    if (!item.correct) {
        const QString right = item.right_text(lang);
        if (!right.isEmpty() || !item.right_figure().isEmpty())
            add_answer(inside, u"Right"_s, u"REVIEW_RIGHT"_s, right, item.right_figure(),
                       ThemeBuilder::verdict_text(true));
    }
    const QString explain = item.explain_text(lang);
    if (!explain.isEmpty()) {
        QLabel *line = ScreenKit::label(explain, u"SmallLabel"_s, false);
        line->setObjectName(u"Explain"_s);
        inside->addWidget(line);
    }
    // The row joins the card's layout before show_report_state runs, because that method finds it
    // by name among the card's descendants.
    auto *report_row = new QHBoxLayout;
    report_row->setObjectName(u"ReportRow"_s);
    inside->addLayout(report_row);
    // Appending must precede show_report_state, which looks the card up with _cards.at(index). It
    // gives the right card only while build_item is called once per item, from 0 upwards.
    _cards.append(card);
    show_report_state(index);
    return card;
}

void ReviewScreen::show_report_state(int index)
{
    QFrame *card = _cards.at(index);
    auto *row = card->findChild<QHBoxLayout *>(u"ReportRow"_s);
    // Deleting a layout item does not delete its widget, so both go; for the stretch widget() is
    // null and that delete does nothing. The old button goes at once, not later, so that
    // send_report's search by name can only find the new one.
    while (QLayoutItem *old = row->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    const QuestionReport *report = services().reports.store().find(_items.at(index).question.id());
    QPushButton *button =
        ScreenKit::button(u"ReportQuestion_%1"_s.arg(index), report ? report->status_key() : u"REPORT_OPEN"_s,
                          u"GhostButton"_s);
    // A quiet way out of the review's reading: smaller than the answers above it.
    Scaled::set_font_size(button, REPORT_FONT_PX);
    if (report) {
        // The report made already: its standing, said again when the player asks once more.
        const QString status = report->status_key();
        // The status key is captured by value, so a later click does not rely on the store's
        // report pointer still being valid.
        connect(button, &QPushButton::clicked, this, [this, status] {
            services().router.toast(Translations::text(u"REPORT_ALREADY"_s) + u' ' +
                                    Translations::text(status));
        });
    } else {
        connect(button, &QPushButton::clicked, this, [this, index] { open_report(index); });
    }
    row->addStretch(1);
    row->addWidget(button);
}

void ReviewScreen::open_report(int index)
{
    // Opening a second report, on this card or another, discards the first with whatever was typed
    // in it. When no panel is open the pointer is null and the delete does nothing.
    delete _panel; // one report at a time: the elements keep their plain names
    _panel = new ReportPanel;
    // The cast holds because build_item gives every card a QVBoxLayout.
    auto *inside = static_cast<QVBoxLayout *>(_cards.at(index)->layout());
    inside->addWidget(_panel);
    // Shown now, not at the next turn of the event loop: the focus moves into it at once.
    _panel->show();
    connect(_panel, &ReportPanel::send_requested, this,
            [this, index](const QString &reason, const QString &note) { send_report(index, reason, note); });
    if (QPushButton *first = _panel->findChild<QPushButton *>(u"Reason_wrong"_s))
        first->setFocus(Qt::OtherFocusReason);
}

void ReviewScreen::send_report(int index, const QString &reason, const QString &note)
{
    // The result is an error to show, empty when the report was accepted.
    const QString error =
        services().reports.report(_items.at(index).question, Locale::current(), reason, note);
    // This runs inside the panel's own signal, so the panel may only be deleted once control is
    // back in the event loop. Clearing the pointer keeps the next open_report from deleting it a
    // second time.
    _panel->deleteLater();
    _panel = nullptr;
    show_report_state(index);
    // Without a service the report waits here; the player should know it has not gone anywhere yet.
    services().router.toast(!error.isEmpty()           ? error
                            : services().game.remote() ? u"REPORT_THANKS"_s
                                                       : u"REPORT_THANKS_KEPT"_s);
    // The focus was in the panel that is going away. It moves to the button show_report_state has
    // just made, which is why the lookup comes after that call.
    if (auto *button = _cards.at(index)->findChild<QPushButton *>(u"ReportQuestion_%1"_s.arg(index)))
        button->setFocus(Qt::OtherFocusReason);
}
