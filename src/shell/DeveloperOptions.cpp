/*
 * Picks one developer mode from the given options and sets the services up for it. The constructor
 * fixes the mode, and prepare points the services' storage at files of that mode.
 * open_first_screen then goes to the splash screen or, in Screen mode, to the named screen with
 * sample parameters, and can save a screenshot and quit. prepare has to come before
 * open_first_screen, because a preview would otherwise run on the player's own progress and
 * reports.
 */
#include "shell/DeveloperOptions.h"

#include "core/AnswerChecker.h"
#include "core/DailyRound.h"
#include "core/JsonValues.h"
#include "core/Locale.h"
#include "core/QuestionBank.h"
#include "core/ReviewItem.h"
#include "core/RoundSummary.h"
#include "services/Backend.h"
#include "services/Clock.h"
#include "services/DataDir.h"
#include "services/Game.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "services/ReportStore.h"
#include "services/Reports.h"
#include "services/Settings.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "shell/ShellLog.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// The preview's sample progress: logic stages 1 to 7 with these stars, math 1 to 3 with two each.
constexpr int DEMO_LOGIC_STARS[] = {3, 2, 3, 1, 2, 3, 3};
constexpr int DEMO_MATH_STAGES = 3;
constexpr int DEMO_POINTS = 245;
// The daily days of the sample, counted back from today: a month with one day saved and two missed.
constexpr int DEMO_DAILY_DAYS = 34;
// Of the 34 days these three are left out, so 31 are filled in, and the latest unbroken run is the
// last 10 days before today.
constexpr int DEMO_DAILY_GAPS[] = {20, 12, 11};

// A developer mode's preferences stand in one file of its own, the player's with the device's, so
// that none of its changes reaches a real player.
void redirect_settings(Settings &settings, const QString &file, bool reset)
{
    // The path moves first, so that whatever the reset saves lands in the mode's file. Without a
    // reset the settings in memory stay as they are.
    settings.set_storage_path(DataDir::config_file(file));
    if (reset)
        settings.reset();
}

void redirect_player(Player &player, const QString &file, bool reset)
{
    // As with the settings, the path comes first; here the absence of a reset means loading what
    // the mode's file holds, not keeping the player in memory.
    player.set_storage_path(DataDir::file(file));
    if (reset)
        player.reset_all();
    else
        player.load_data();
}

// The player's question reports follow the player to the mode's own file; a reset starts it empty.
void redirect_reports(ReportStore &store, const QString &file, bool reset)
{
    // The file is removed before the store is pointed at it, so that no old reports are there to
    // be read.
    if (reset)
        QFile::remove(DataDir::file(file));
    store.set_path(DataDir::file(file));
}

// One report in each standing about the section's first questions, the newest first in the list.
void add_sample_reports(ReportStore &store, const QString &section_id, const QString &lang)
{
    // The preview's file is used again from run to run, so the samples of the last run are cleared
    // before new ones go in.
    store.clear();
    const QList<Question> questions = QuestionBank::stage_questions(section_id, 1);
    const QStringList statuses{QuestionReport::NOT_A_FAULT, QuestionReport::FIXED, QuestionReport::SENT,
                               QuestionReport::KEPT};
    // Stops at the shorter list: at most four reports, fewer when the stage has fewer questions.
    for (qsizetype i = 0; i < questions.size() && i < statuses.size(); ++i) {
        QuestionReport report;
        report.id = u"sample-%1"_s.arg(i);
        report.question_id = questions.at(i).id();
        report.question_text = Locale::text_in(questions.at(i).text(), lang);
        // The index wraps round, so the reasons may be fewer than the reports.
        report.reason = QuestionReport::REASONS.at(i % QuestionReport::REASONS.size());
        report.lang = lang;
        report.status = statuses.at(i);
        if (report.resolved())
            report.resolution = {{u"ar"_s, u"السؤال صحيح كما هو."_s},
                                 {u"tr"_s, u"Soru olduğu gibi doğru."_s},
                                 {u"en"_s, u"The question is right as it stands."_s}};
        store.add(report);
    }
}

} // namespace

// The mode is worked out from the member, since the parameter has been moved from by then. This
// relies on _given being declared before _mode, because members are initialised in the order of
// their declaration.
DeveloperOptions::DeveloperOptions(QHash<QString, QString> given)
    : _given(std::move(given)), _mode(mode_of(_given))
{
}

// The first match wins and only the presence of an option counts, not its value: "e2e" given
// together with "screen" runs as E2e.
DeveloperOptions::Mode DeveloperOptions::mode_of(const QHash<QString, QString> &given)
{
    if (given.contains(u"e2e"_s))
        return Mode::E2e;
    if (given.contains(u"all_stages"_s))
        return Mode::AllStages;
    if (given.contains(u"online_test"_s))
        return Mode::OnlineTest;
    if (given.contains(u"screen"_s))
        return Mode::Screen;
    return Mode::None;
}

QString DeveloperOptions::players_folder(const QHash<QString, QString> &given, const QString &data_dir)
{
    switch (mode_of(given)) {
    case Mode::E2e:
        return QDir(data_dir).filePath(u"e2e"_s);
    case Mode::AllStages:
        return QDir(data_dir).filePath(u"all_stages"_s);
    // The remaining modes stay in the normal folder; prepare keeps them apart by file name
    // instead.
    default:
        return data_dir;
    }
}

void DeveloperOptions::prepare(Services &services) const
{
    switch (_mode) {
    case Mode::None:
        return;
    case Mode::E2e:
        // A fresh anonymous account on the next call to the service: the mode's own player's
        // session.dat and pending.json go.
        services.backend.clear_session();
        // All three stores are reset, so that each run starts from the same empty state.
        redirect_settings(services.settings, u"e2e_settings.cfg"_s, true);
        redirect_player(services.player, u"e2e_player.cfg"_s, true);
        redirect_reports(services.reports.store(), u"e2e_reports.json"_s, true);
        return;
    case Mode::AllStages:
        services.router.auto_navigation_enabled = false;
        redirect_settings(services.settings, u"all_stages_settings.cfg"_s, true);
        redirect_player(services.player, u"all_stages_player.cfg"_s, true);
        redirect_reports(services.reports.store(), u"all_stages_reports.json"_s, true);
        // Comes after the redirect, whose reset would otherwise wipe the name.
        services.player.set_nickname(TESTER_NICKNAME, false);
        services.locale.apply(_given.value(u"lang"_s, u"ar"_s), false);
        return;
    case Mode::OnlineTest:
        services.router.auto_navigation_enabled = false;
        // Later saves go there; what was loaded stays as it is.
        redirect_settings(services.settings, u"online_test_settings.cfg"_s, false);
        return;
    case Mode::Screen:
        services.router.auto_navigation_enabled = false;
        // Not reset: a preview starts from what earlier previews left in this file.
        redirect_player(services.player, u"dev_preview_player.cfg"_s, false);
        // A nickname that breaks the rules is not applied: the loaded one stays.
        services.player.set_nickname(_given.value(u"nick"_s, SAMPLE_NICKNAME), false);
        // The player's reports stay untouched too; the list's preview shows one in every standing.
        redirect_reports(services.reports.store(), u"dev_preview_reports.json"_s, false);
        // Comes after the redirect above, because adding the samples first clears the store, which
        // until then is the player's own.
        if (_given.value(u"screen"_s) == u"reports"_s)
            add_sample_reports(services.reports.store(), _given.value(u"section"_s, u"logic"_s),
                               Locale::supported_or_default(_given.value(u"lang"_s)));
        if (_given.contains(u"demo_progress"_s)) {
            for (int i = 0; i < int(std::size(DEMO_LOGIC_STARS)); ++i)
                services.player.debug_set_stars(u"logic"_s, i + 1, DEMO_LOGIC_STARS[i]);
            for (int stage = 1; stage <= DEMO_MATH_STAGES; ++stage)
                services.player.debug_set_stars(u"math"_s, stage, 2);
            services.player.debug_set_points(DEMO_POINTS);
            QMap<QDate, int> days;
            const QDate today = services.game.today();
            // The value stored for a day runs through 1 to 5: 34 days back gives 1 + 34 % 5 = 5,
            // and 30 days back gives 1.
            for (int back = DEMO_DAILY_DAYS; back >= 1; --back) {
                if (std::find(std::begin(DEMO_DAILY_GAPS), std::end(DEMO_DAILY_GAPS), back) ==
                    std::end(DEMO_DAILY_GAPS))
                    days.insert(today.addDays(-back), 1 + back % 5);
            }
            // The result's preview is of today's round.
            if (_given.contains(u"daily"_s))
                days.insert(today, 4);
            services.player.debug_set_daily(days, {Qt::Friday});
        }
        return;
    }
}

QVariantMap DeveloperOptions::preview_params() const
{
    // An option that was not given leaves no key at all, rather than an empty value.
    QVariantMap params;
    if (_given.contains(u"section"_s))
        params.insert(u"section"_s, _given.value(u"section"_s));
    // A stage that is not a number becomes 0.
    if (_given.contains(u"stage"_s))
        params.insert(u"stage"_s, _given.value(u"stage"_s).toInt());
    if (_given.contains(u"daily"_s))
        params.insert(u"daily"_s, true);
    if (_given.value(u"screen"_s) == u"result"_s) {
        RoundSummary sample;
        sample.section_id = _given.value(u"section"_s, u"logic"_s);
        sample.stage = 1;
        sample.correct = 4;
        sample.wrong = 1;
        sample.passed = true;
        sample.stars = 2;
        sample.answer_points = 37;
        sample.stage_bonus = 10;
        // 37 + 10 = 47.
        sample.total_points = sample.answer_points + sample.stage_bonus;
        sample.newly_scored = {u"preview"_s};
        if (_given.contains(u"daily"_s)) {
            sample.daily_date = DailyRound::date_key(QDate::currentDate());
            sample.passed = false;
            sample.stars = 0;
            sample.stage_bonus = 0;
            // Worked out again because the bonus has just been set to 0: the total falls from 47
            // to 37.
            sample.total_points = sample.answer_points;
        }
        // Summary and review both travel as plain variants made from their JSON form, not as C++
        // types.
        params.insert(u"summary"_s, sample.to_json().toVariantMap());
        params.insert(u"review"_s, sample_review(sample.section_id));
    }
    if (_given.value(u"screen"_s) == u"review"_s)
        params.insert(u"review"_s, sample_review(_given.value(u"section"_s, u"logic"_s)));
    return params;
}

QVariantList DeveloperOptions::sample_review(const QString &section_id)
{
    QList<ReviewItem> items;
    const QList<Question> questions = QuestionBank::stage_questions(section_id, 1);
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const Question &question = questions.at(i);
        // A number as the answer marks a choice question; other questions are answered with text.
        const bool choice = question.answer().isDouble();
        const QJsonValue right =
            choice ? question.answer() : QJsonValue(AnswerChecker::correct_text(question));
        // Any choice but the right one will do: 1 when the right one is 0, otherwise 0. For a text
        // question a bare "?" stands for the wrong answer.
        const QJsonValue wrong =
            choice ? QJsonValue(JsonValues::whole(right) == 0 ? 1 : 0) : QJsonValue(u"?"_s);
        // The first question is answered wrongly, the third is left unanswered (null) and the
        // others are right, so one review shows all three cases. With fewer than three questions
        // there is no unanswered one.
        const QJsonValue response = i == 0 ? wrong : i == 2 ? QJsonValue() : right;
        // A null response counts as incorrect without being handed to the checker.
        items.append(
            {question, response, !response.isNull() && AnswerChecker::is_correct(question, response)});
    }
    return ReviewItem::to_json(items).toVariantList();
}

// The coroutine can be suspended twice, so this object and the services must outlive it. quit is
// called only on the screenshot path, with 0 for a saved picture and 1 for a failed one; otherwise
// the application keeps running.
QCoro::Task<> DeveloperOptions::open_first_screen(Services &services, std::function<void(int)> quit) const
{
    Router &router = services.router;
    if (_mode != Mode::Screen) {
        router.go_root(u"splash"_s, {}, false);
        co_return;
    }
    // Applied before the screen is opened, so that its texts are made in that language from the
    // start.
    if (_given.contains(u"lang"_s))
        services.locale.apply(_given.value(u"lang"_s), false);
    router.go_root(_given.value(u"screen"_s), preview_params(), false);
    // The dialog and the picture both need the screen in place, so the change of screen has to
    // finish first.
    co_await router.settled();
    // The dialog's action is empty: confirming it in a preview deletes nothing.
    if (_given.value(u"dialog"_s) == u"delete"_s)
        router.confirm(
            u"DELETE_TITLE"_s, u"DELETE_MESSAGE"_s, u"DELETE_CONFIRM"_s, [] {}, true);
    if (!_given.contains(u"screenshot"_s))
        co_return;
    const QString path = _given.value(u"screenshot"_s);
    // Gives the screen, and a dialog just opened over it, time to come to rest before the picture
    // is taken.
    co_await services.clock.sleep(SCREENSHOT_DELAY_S);
    // grab() draws the window afresh, so the picture is the next frame, whatever was painted before.
    const QImage shot = router.view()->window()->grab().toImage();
    // The format is named outright, so the file is a PNG whatever the path's suffix.
    QImageWriter writer(path, "png");
    if (!writer.write(shot)) {
        QTextStream(stderr) << "zentorra: cannot write the screenshot " << path << ": "
                            << writer.errorString() << Qt::endl;
        // The exit code lets a calling script tell a failed screenshot from a saved one; the
        // return keeps the quit(0) below from following.
        quit(1);
        co_return;
    }
    quit(0);
}
