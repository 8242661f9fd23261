/*
 * Builds a small set of sections, rules and questions, starts a round on it and plays that round
 * through real clicks and key events. open() ties the steps together: it creates the services with
 * a manual clock, writes the content, applies the player's settings and only then opens the
 * question screen. From there a test alternates wait_answerable(), answer() and Opened::pause(),
 * which moves the clock past the verdict. The screen is looked up through the router each time it
 * is needed, since play can replace it.
 */
#include "RoundFixture.h"

#include "AnswerHost.h"
#include "core/AnswerChecker.h"
#include "core/Locale.h"
#include "screens/QuestionScreen.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"
#include "services/Sfx.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "ui/answers/DiffPhotoView.h"
#include "ui/answers/DifferenceAnswer.h"
#include "ui/answers/LettersAnswer.h"
#include "ui/components/FigureView.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Turns literal JSON into a value and ends the test program on a syntax error, so that a typing
// slip in the fixture cannot pass as empty content. Callers pick the array or the object out of
// the result.
QJsonValue parse(const char *json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("RoundFixture: bad JSON: %s", qPrintable(error.errorString()));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// The choice questions of a stage: short texts and options, the right one first.
QJsonArray choices(int stage, int count, int first_order = 1)
{
    static const char *const names[][3] = {{"Red?", "أحمر؟", "Kırmızı?"},
                                           {"Blue?", "أزرق؟", "Mavi?"},
                                           {"Green?", "أخضر؟", "Yeşil?"},
                                           {"Black?", "أسود؟", "Siyah?"},
                                           {"White?", "أبيض؟", "Beyaz?"}};
    QJsonArray out;
    for (int i = 0; i < count; ++i) {
        // The five texts start over from the sixth question on. Ids follow the order, so
        // choices(3, 5) gives x-3-1 to x-3-5.
        const auto &name = names[i % 5];
        out.append(QJsonObject{
            {u"id"_s, u"x-%1-%2"_s.arg(stage).arg(first_order + i)},
            {u"stage"_s, stage},
            {u"order"_s, first_order + i},
            {u"status"_s, u"approved"_s},
            {u"type"_s, u"choice"_s},
            {u"text"_s, QJsonObject{{u"en"_s, QString::fromUtf8(name[0])},
                                    {u"ar"_s, QString::fromUtf8(name[1])},
                                    {u"tr"_s, QString::fromUtf8(name[2])}}},
            {u"options"_s,
             parse(R"([{"en": "Yes", "ar": "نعم", "tr": "Evet"}, {"en": "No", "ar": "لا", "tr": "Hayır"},
                                     {"en": "Maybe", "ar": "ربما", "tr": "Belki"}, {"en": "Never", "ar": "أبدًا", "tr": "Asla"}])")},
            {u"answer"_s, 0}});
    }
    return out;
}

// Works on its own copy of the question, so the source array stays as it was; a key present in
// both takes the value from extra.
QJsonObject with(QJsonObject question, const QJsonObject &extra)
{
    for (auto it = extra.begin(); it != extra.end(); ++it)
        question.insert(it.key(), it.value());
    return question;
}

} // namespace

QJsonObject RoundFixture::sections()
{
    // questions_per_stage is what the stages below are measured against: five questions fill one,
    // and the two of NOT_READY do not.
    return parse(R"({"questions_per_stage": 5, "stages_per_section": 5, "sections": [
        {"id": "x", "name_key": "SECTION_LOGIC", "color": "#7B5CFF", "bg_top": "#EFEAFF", "bg_bottom": "#D8CCFF",
         "map": "logic", "stages": 5, "character": "owlo", "stand_in": "bilo", "prop": "magnifier"}]})")
        .toObject();
}

QJsonObject RoundFixture::rules()
{
    // A stage here has five questions at most, far from a combo start of 99, and the speed tiers
    // are empty, so a right answer stays at POINTS. Three right answers pass with one star, four
    // give two and five give three.
    return QJsonObject{{u"points_correct"_s, POINTS},
                       {u"wrong_penalty"_s, PENALTY},
                       {u"combo_start"_s, 99},
                       {u"speed_bonus"_s, QJsonArray()},
                       {u"pass_min_correct"_s, 3},
                       {u"stars_by_correct"_s, parse(R"({"3": 1, "4": 2, "5": 3})")},
                       {u"stage_bonus_per_new_star"_s, 5},
                       {u"hint_price"_s, HINT_PRICE},
                       {u"starting_hints"_s, 0}};
}

QJsonArray RoundFixture::questions()
{
    QJsonArray all;
    // In x-1-4 the change turns item 2, the yellow heart at x 0, y 1, into a triangle, so the
    // answer is that same index. In x-1-5 the answers are indexes into the five spots.
    const QJsonArray mixed = parse(R"([
        {"id": "x-1-1", "stage": 1, "order": 1, "status": "approved", "type": "choice",
         "text": {"en": "Which one is a fruit?", "ar": "أيّها فاكهة؟", "tr": "Hangisi bir meyve?"},
         "options": [{"en": "Apple", "ar": "تفاحة", "tr": "Elma"}, {"en": "Stone", "ar": "حجر", "tr": "Taş"},
                     {"en": "Cloud", "ar": "غيمة", "tr": "Bulut"}, {"en": "Chair", "ar": "كرسي", "tr": "Sandalye"}],
         "answer": 0},
        {"id": "x-1-2", "stage": 1, "order": 2, "status": "approved", "type": "input", "numeric": true,
         "text": {"en": "Work it out: 6 + 5 = ?", "ar": "احسب: 6 + 5 = ؟", "tr": "Hesapla: 6 + 5 = ?"},
         "answer": ["11"]},
        {"id": "x-1-3", "stage": 1, "order": 3, "status": "approved", "type": "letters",
         "text": {"en": "Build the word: a pet that says meow.", "ar": "كوِّن الكلمة: حيوان أليف يقول مياو.",
                  "tr": "Kelimeyi oluştur: miyav diyen evcil hayvan."},
         "answer": {"ar": "قطة", "tr": "KEDİ", "en": "CAT"}},
        {"id": "x-1-4", "stage": 1, "order": 4, "status": "approved", "type": "difference",
         "text": {"en": "Find the difference between the two pictures.", "ar": "اعثر على الاختلاف بين الصورتين.",
                  "tr": "İki resim arasındaki farkı bul."},
         "figure": {"w": 3, "h": 3, "items": [
             {"c": "yellow", "r": 0.4, "s": "plus", "x": 0, "y": 0}, {"c": "brown", "r": 0.4, "s": "arrow", "x": 2, "y": 0},
             {"c": "yellow", "r": 0.4, "s": "heart", "x": 0, "y": 1}, {"c": "blue", "r": 0.4, "s": "heart", "x": 1, "y": 1},
             {"c": "black", "r": 0.4, "s": "circle", "x": 2, "y": 1}, {"c": "black", "r": 0.4, "s": "star", "x": 0, "y": 2}]},
         "changes": [{"i": 2, "s": "triangle"}], "answer": [2]},
        {"id": "x-1-5", "stage": 1, "order": 5, "status": "approved", "type": "difference", "picture": "beach",
         "text": {"en": "Find the 5 differences between the two pictures.", "ar": "اعثر على 5 اختلافات بين الصورتين.",
                  "tr": "İki resim arasındaki 5 farkı bul."},
         "spots": [[0.602, 0.751, 0.098], [0.144, 0.901, 0.089], [0.906, 0.113, 0.117], [0.509, 0.255, 0.122],
                   [0.923, 0.839, 0.097]],
         "answer": [0, 1, 2, 3, 4]}
    ])")
                                 .toArray();
    for (const QJsonValue &q : mixed)
        all.append(q);
    for (const QJsonValue &q : choices(CHOICES, 5))
        all.append(q);

    // The timed stage is put together by position: questions 1 and 2 have only a limit, 3 has a
    // limit and a text to memorise, 4 a figure to memorise without a limit, and 5 neither. Tests
    // that rely on one of these cases depend on this order.
    const QJsonArray timed = choices(TIMED, 5);
    const QJsonObject limit{{u"time_limit"_s, TIME_LIMIT}};
    all.append(with(timed[0].toObject(), limit));
    all.append(with(timed[1].toObject(), limit));
    // A memorise phase without its seconds lasts the default four.
    all.append(with(timed[2].toObject(),
                    {{u"time_limit"_s, TIME_LIMIT},
                     {u"memorize"_s, parse(R"({"text": {"en": "Seven", "ar": "سبعة", "tr": "Yedi"}})")}}));
    all.append(with(timed[3].toObject(),
                    {{u"memorize"_s, parse(R"({"seconds": 2, "figure": {"w": 2, "h": 1, "items": [
                        {"c": "red", "r": 0.4, "s": "star", "x": 0, "y": 0},
                        {"c": "blue", "r": 0.4, "s": "circle", "x": 1, "y": 0}]}})")}}));
    all.append(timed[4]);

    // Two questions against the five a stage calls for keep this stage short on purpose, so adding
    // more here would defeat the tests that use it.
    for (const QJsonValue &q : choices(NOT_READY, 2))
        all.append(q);
    for (const QJsonValue &q : choices(LAST, 5))
        all.append(q);
    return all;
}

void RoundFixture::write(ContentFixture &content)
{
    content.write_sections(sections());
    content.write_rules(rules());
    content.write_questions(SECTION, questions());
}

TestServices::Setup RoundFixture::setup(std::unique_ptr<Clock> clock)
{
    TestServices::Setup setup;
    // The content is to come from write() instead of the repository; open() sets this again from
    // game_content.
    setup.repository_data = false;
    setup.clock = std::move(clock);
    return setup;
}

RoundFixture::Opened RoundFixture::open(int stage, const Options &options)
{
    Opened o;
    auto clock = std::make_unique<ManualClock>();
    // The plain pointer is taken before the clock is moved into the setup, because afterwards the
    // local unique_ptr is empty. Opened does not own the clock through it, so it must not be
    // deleted or used once the services are gone.
    o.clock = clock.get();
    TestServices::Setup set = setup(std::move(clock));
    set.demo_combo = options.demo_combo;
    set.system_language = options.language;
    set.repository_data = options.game_content;
    o.s = std::make_unique<TestServices>(std::move(set));
    if (!options.game_content)
        write(o.s->content());
    // Writes the fixture's complete rules once more with the tiers added. This happens with
    // game_content too, so such a round has the fixture's points and prices.
    if (!options.speed_bonus.isEmpty()) {
        QJsonObject timed_rules = rules();
        timed_rules.insert(u"speed_bonus"_s, options.speed_bonus);
        o.s->content().write_rules(timed_rules);
    }
    // Written content starts the core afresh in the default language: the round is played in the
    // language asked for, its content too.
    o.services().locale.apply(options.language, false);
    o.services().settings.set_time_limits(options.no_time_limits ? Settings::TimeLimits::Off
                                          : options.relaxed_time ? Settings::TimeLimits::Relaxed
                                                                 : Settings::TimeLimits::Normal);
    o.services().settings.set_value(Settings::TEXT_SIZE, options.text_size);
    // Language, time limits and text size are set before this line, so that the stage and the
    // question screen are built with them and need not react to a change.
    o.s->show_stage(options.window);
    // The screen is null when the round did not open; the services and the clock are still set, so
    // a test should check it before playing.
    o.screen = open_round(*o.s, stage, options.section, options.daily);
    return o;
}

void RoundFixture::Opened::pause(bool was_right)
{
    QuestionScreen *now = question_screen(*s);
    // The length is asked of the screen before the clock moves. Advancing it may end the round and
    // bring in another screen, which is why the old pointer is dropped and looked up again
    // afterwards.
    clock->advance(now ? now->feedback_s(was_right) : QuestionScreen::FEEDBACK_RIGHT_S);
    // With relaxed limits a wrong verdict waits for the player to go on.
    now = question_screen(*s);
    if (now && now->is_holding_verdict())
        QTest::mouseClick(now->findChild<QPushButton *>(QStringLiteral("Continue")), Qt::LeftButton);
}

void RoundFixture::wait_for_sounds(Services &s)
{
    // The signal is waited for only when the sounds are not ready yet, since a ready signal that
    // has already been sent would not come again and the wait would run its full 10 seconds.
    if (!s.sfx.is_ready()) {
        QSignalSpy ready(&s.sfx, &Sfx::ready);
        QVERIFY(ready.wait(10000));
    }
}

QuestionScreen *RoundFixture::question_screen(TestServices &s)
{
    // The cast gives null when the current screen is of another kind, which callers use to tell
    // that the round has been left.
    return qobject_cast<QuestionScreen *>(s->router.screen());
}

QuestionScreen *RoundFixture::open_round(TestServices &s, int stage, const QString &section, bool daily)
{
    // The base Screen class is registered under the stage map's name, so the question screen has
    // something beneath it without the real map being built.
    s->router.screens().add<Screen>(u"stage_select"_s);
    if (!s.open(u"stage_select"_s))
        return nullptr;
    QVariantMap params{{u"section"_s, section}, {u"stage"_s, stage}};
    if (daily)
        params.insert(u"daily"_s, true);
    s->router.go(u"question"_s, params);
    // Both checks are needed: the router has to come to rest, and it has to rest on the question
    // screen and not on another one.
    if (!s.settle() || s->router.current() != u"question"_s)
        return nullptr;
    QuestionScreen *screen = question_screen(s);
    // The round starts once the screen is in; a refused start leaves its key on the card instead.
    auto *text = screen->findChild<QLabel *>(u"QuestionText"_s);
    if (!QTest::qWaitFor([text] { return text->text() != Translations::text(u"LOADING"_s); }, 3000))
        return nullptr;
    // Only the loading text has gone by now, so a screen is returned after a refused start as
    // well. wait_answerable() tells whether a question can be answered.
    return screen;
}

bool RoundFixture::wait_answerable(TestServices &s)
{
    return QTest::qWaitFor(
        [&s] {
            // The screen is fetched anew at each poll, because the one seen at the start may have
            // been replaced while waiting.
            QuestionScreen *screen = question_screen(s);
            return screen && screen->is_waiting() && screen->widget();
        },
        3000);
}

void RoundFixture::answer_difference(DifferenceAnswer *widget, const Question &question, bool right)
{
    QVERIFY(widget);
    QWidget *pane = widget->findChild<QWidget *>(u"RightPicture"_s);
    QVERIFY(pane);
    // The right picture is either a photo or a drawn figure, so exactly one of these casts is
    // expected to succeed, and the rest of the method branches on photo.
    auto *photo = qobject_cast<DiffPhotoView *>(pane);
    auto *figure = qobject_cast<FigureView *>(pane);
    QVERIFY(photo || figure);
    QList<QPoint> taps;
    if (right) {
        // An index means a spot of the question for a photo and an item for a figure. A list of
        // [2] on a figure gives one tap, on the centre of item 2, while five photo spots give five
        // taps.
        for (int index : widget->answer_list()) {
            const QPointF at =
                photo ? photo->spot_center(*DiffPhotoView::Spot::from_json(question.spots().at(index)))
                      : figure->item_center(figure->figure().items.at(index));
            taps << at.toPoint();
        }
    } else {
        // Places where nothing differs, until the mistakes run out.
        for (int y = 4; y < pane->height() && taps.size() < 10; y += 23) {
            // The picture is sampled at x 4, 41, 78 and so on, in rows 23 pixels apart, up to ten
            // taps. On a figure a point over an item is passed over; on a photo, so is one the
            // view would ignore, as it would not count as a mistake.
            for (int x = 4; x < pane->width() && taps.size() < 10; x += 37) {
                const QPointF p(x, y);
                if (photo ? (photo->item_at(p) < 0 && !photo->is_ignored(p)) : figure->item_at(p) < 0)
                    taps << p.toPoint();
            }
        }
    }
    for (const QPoint &tap : taps) {
        // The last difference found or the last mistake allowed can take the picture away. The
        // pane pointer may then be dead, so its presence is checked by name before each tap.
        if (!widget->findChild<QWidget *>(u"RightPicture"_s))
            break;
        QTest::mouseClick(pane, Qt::LeftButton, Qt::NoModifier, tap);
    }
}

void RoundFixture::answer(QuestionScreen *screen, bool right)
{
    // The local record knows the answer; online, the question on screen came from the service without it.
    const Question shown = screen->session->current();
    // from_content() searches the question bank by id and gives an empty question when the id is
    // not there; the one on screen is used in that case.
    const Question local = AnswerHost::from_content(shown.id());
    const Question question = local.is_empty() ? shown : local;
    AnswerWidget *widget = screen->widget();
    QVERIFY(widget);
    const QString type = question.type();
    if (type == u"input") {
        auto *field = widget->findChild<QLineEdit *>(u"AnswerInput"_s);
        QVERIFY(field);
        // The fixture's typed question has the answer 11, so 999 is wrong for it. A question with
        // the answer 999 would need another value here.
        const QString text = right ? AnswerChecker::correct_text(question, Locale::current()) : u"999"_s;
        QTest::keyClicks(field, text);
        QTest::mouseClick(widget->findChild<QPushButton *>(u"Submit"_s), Qt::LeftButton);
    } else if (type == u"letters") {
        const QString word = AnswerChecker::correct_text(question, Locale::current());
        QStringList letters = AnswerChecker::characters(word);
        // Reversing keeps the same letters, so each can still be found among those on offer: CAT
        // is typed as TAC. The word must not read the same backwards, or the answer would be
        // right.
        if (!right)
            std::reverse(letters.begin(), letters.end());
        AnswerHost::type(widget, letters.join(QString()));
    } else if (type == u"difference") {
        answer_difference(qobject_cast<DifferenceAnswer *>(widget), question, right);
    } else {
        const int right_index = question.answer().toInt();
        // The wrong choice is the option after the right one, wrapping at the end: with four
        // options, 0 leads to 1 and 3 leads to 0. It takes at least two options for the two to
        // differ.
        const int index = right ? right_index : (right_index + 1) % int(question.options().size());
        QTest::mouseClick(widget->findChild<QPushButton *>(u"Option_%1"_s.arg(index)), Qt::LeftButton);
    }
}
