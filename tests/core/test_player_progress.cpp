/*
 * Checks which stages of a section a player may open and which one counts as current. Each row
 * lists completed stages, passed() records them in a fresh in-memory progress, and the test asks
 * that object one question, so nothing carries over between rows. Both answers rest on one rule: a
 * stage opens when the stage just before it is completed, and stages up to 1 are open from the
 * start.
 */
#include "MemoryProgress.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A player who passed those stages of "logic", each with no stars: a pass completes a stage
// whatever its stars.
MemoryProgress passed(const QList<int> &stages)
{
    MemoryProgress progress;
    for (int stage : stages)
        progress.set_stars(u"logic"_s, stage, 0);
    return progress;
}

} // namespace

class TestPlayerProgress : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stage_opens_once_the_one_before_is_completed_data()
    {
        QTest::addColumn<QList<int>>("completed");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("stage 1 on a fresh profile") << QList<int>{} << u"logic"_s << 1 << true;
        QTest::newRow("stage 0") << QList<int>{} << u"logic"_s << 0 << true;
        // Numbers below 1 have no stage before them that could be passed, so they count as open
        // instead of failing.
        QTest::newRow("below 0") << QList<int>{} << u"logic"_s << -4 << true;
        QTest::newRow("stage 2 on a fresh profile") << QList<int>{} << u"logic"_s << 2 << false;
        QTest::newRow("stage 2 after stage 1") << QList<int>{1} << u"logic"_s << 2 << true;
        QTest::newRow("the completed stage itself") << QList<int>{1} << u"logic"_s << 1 << true;
        QTest::newRow("two ahead is still shut") << QList<int>{1} << u"logic"_s << 3 << false;
        // Stage 2 needs stage 1, and a pass of stage 3 does not stand in for it.
        QTest::newRow("a later pass leaves the gap shut") << QList<int>{3} << u"logic"_s << 2 << false;
        QTest::newRow("a later pass opens its next") << QList<int>{3} << u"logic"_s << 4 << true;
        // Only the stage before counts, not the stage's own pass (a profile from elsewhere may hold one).
        QTest::newRow("its own pass opens no stage") << QList<int>{3} << u"logic"_s << 3 << false;
        // passed() records under "logic" alone, so the same stage number in "memory" finds no
        // pass.
        QTest::newRow("another section's pass") << QList<int>{1} << u"memory"_s << 2 << false;
    }

    void stage_opens_once_the_one_before_is_completed()
    {
        QFETCH(QList<int>, completed);
        QFETCH(QString, section);
        QFETCH(int, stage);
        QFETCH(bool, unlocked);
        QCOMPARE(passed(completed).is_unlocked(section, stage), unlocked);
    }

    void current_stage_is_the_highest_unlocked_data()
    {
        QTest::addColumn<QList<int>>("completed");
        QTest::addColumn<int>("stages");
        QTest::addColumn<int>("current");
        QTest::newRow("fresh profile") << QList<int>{} << 10 << 1;
        QTest::newRow("after two passes") << QList<int>{1, 2} << 10 << 3;
        // With just stage 5 passed, stages 2 to 5 are shut while 1 and 6 are open, and the answer
        // is 6. Counting up from 1 and stopping at the first shut stage would give 1.
        QTest::newRow("after a pass further on") << QList<int>{5} << 10 << 6;
        // The stage after the last is open by the rule, but the section has no such stage.
        QTest::newRow("every stage passed") << QList<int>{1, 2, 3} << 3 << 3;
        // The result does not drop below 1, even when the cap at the number of stages is 0.
        QTest::newRow("a section without stages") << QList<int>{} << 0 << 1;
    }

    void current_stage_is_the_highest_unlocked()
    {
        QFETCH(QList<int>, completed);
        QFETCH(int, stages);
        QFETCH(int, current);
        QCOMPARE(passed(completed).current_stage(u"logic"_s, stages), current);
    }
};

// Creates no application object, as nothing in these tests needs one.
QTEST_APPLESS_MAIN(TestPlayerProgress)
#include "test_player_progress.moc"
