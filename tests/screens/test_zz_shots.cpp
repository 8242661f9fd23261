/*
 * Grabs the question or result screen as PNG files for looking at, in English and Arabic, portrait
 * and landscape, so one run gives four pictures. Environment variables pick the stage or the
 * result summary, how many questions are first answered, and whether a verdict is showing. Each
 * picture gets fresh services and a manual clock, so nothing carries over from the one before. A
 * failed QVERIFY leaves the whole slot, and the remaining pictures are not taken.
 */
#include "ManualClock.h"
#include "RoundFixture.h"
#include "screens/QuestionScreen.h"
#include "ui/ThemeBuilder.h"
#include <QJsonObject>
#include <QtTest>
using namespace Qt::StringLiterals;
class Shots : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }
    void shots();
};
void Shots::shots()
{
    const QString which = qEnvironmentVariable("SHOT_STAGE", u"2"_s);
    const int skip = qEnvironmentVariableIntValue("SHOT_SKIP");
    const bool verdict = qEnvironmentVariableIntValue("SHOT_VERDICT");
    for (const QString lang : {u"en"_s, u"ar"_s}) {
        for (QSize size : {QSize(720, 1280), QSize(1280, 720)}) {
            auto clock = std::make_unique<ManualClock>();
            // The unique_ptr is moved into the setup on the next line; this raw pointer is what
            // still lets the loop advance the clock.
            ManualClock *c = clock.get();
            TestServices::Setup setup = RoundFixture::setup(std::move(clock));
            setup.system_language = lang;
            TestServices s(std::move(setup));
            RoundFixture::write(s.content());
            s->locale.apply(lang, false);
            s.show_stage(size);
            if (which == u"result"_s) {
                QJsonObject sum{{u"section_id"_s, u"x"_s}, {u"stage"_s, 2},        {u"passed"_s, true},
                                {u"stars"_s, 2},           {u"correct"_s, 4},      {u"wrong"_s, 1},
                                {u"answer_points"_s, 26},  {u"stage_bonus"_s, 10}, {u"pending"_s, true}};
                s.open(u"result"_s, {{u"summary"_s, sum.toVariantMap()}});
                c->advance(2);
                QTest::qWait(200);
                QDir().mkpath(u"/tmp/i13shots"_s);
                s->router.view()->grab().save(
                    u"/tmp/i13shots/result_%1x%2_%3.png"_s.arg(size.width()).arg(size.height()).arg(lang));
                continue;
            }
            QuestionScreen *q = RoundFixture::open_round(s, which.toInt());
            QVERIFY(q);
            for (int i = 0; i < skip; ++i) {
                QVERIFY(RoundFixture::wait_answerable(s));
                RoundFixture::answer(q, true);
                c->advance(1.0);
            }
            // With SHOT_MEMO set to a non-zero number the wait is skipped, so the grab shows the
            // question before it can be answered.
            if (qEnvironmentVariableIntValue("SHOT_MEMO") == 0)
                QVERIFY(RoundFixture::wait_answerable(s));
            if (verdict)
                RoundFixture::answer(q, qEnvironmentVariableIntValue("SHOT_RIGHT"));
            QTest::qWait(100);
            // The language goes in last, by replacing the extension: stage 2 with no skips in
            // portrait gives q_2_0_720x1280_en.png.
            const QString out = u"/tmp/i13shots/q_%1_%2_%3x%4.png"_s.arg(which)
                                    .arg(skip)
                                    .arg(size.width())
                                    .arg(size.height())
                                    .replace(u".png"_s, u"_"_s + lang + u".png"_s);
            QDir().mkpath(u"/tmp/i13shots"_s);
            s->router.view()->grab().save(out);
        }
    }
}
QTEST_MAIN(Shots)
#include "test_zz_shots.moc"
