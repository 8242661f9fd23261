/*
 * Checks a question as a light handle on a shared JSON record, and the figures read from it.
 * Fields are read from the record with a default for a missing or unusable value, and a write
 * through one handle is seen by its copies. Figures are parsed into plain values, so a changed
 * copy can be derived while the question keeps its own. The tests build records from JSON text;
 * the ones that need files go through ContentFixture.
 */
#include "ContentFixture.h"
#include "core/Question.h"

#include <QJsonDocument>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestQuestion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void copies_share_one_record()
    {
        Question original(QJsonObject{{u"id"_s, u"q"_s}});
        Question copy = original;
        // Built before the answer is written, so it takes over the content as it was and its
        // answer must stay undefined below.
        const Question other(original.record());
        copy.set_value(u"answer"_s, 3);
        QCOMPARE(original.answer(), QJsonValue(3));
        QVERIFY(original.same_record(copy));
        // A record built from the same content is another record.
        QVERIFY(!other.same_record(original));
        QVERIFY(other.answer().isUndefined());
        // Even a default handle has a record to write into, shared by its copies.
        Question empty;
        // Copied before anything is written. A record made as late as the first write would leave
        // the two handles apart.
        Question empty_copy = empty;
        QVERIFY(empty.is_empty());
        empty_copy.set_answer(u"x"_s);
        QCOMPARE(empty.answer(), QJsonValue(u"x"_s));
    }

    void fields_and_defaults_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("time_limit");
        QTest::newRow("all given")
            << uR"({"id":"a","stage":3,"order":12,"status":"approved","time_limit":7.5})"_s << "a" << 3 << 12
            << "approved" << 7.5;
        // An absent status reads as "draft". The row "wrong kinds" differs: a status that is there
        // but is no text reads as empty.
        QTest::newRow("defaults") << u"{}"_s << "" << 0 << 0 << "draft" << 0.0;
        // Cutting toward zero turns 2.99 into 2 and -3.7 into -3, where rounding down would give
        // -4.
        QTest::newRow("reals cut toward zero")
            << uR"({"stage":2.99,"order":-3.7})"_s << "" << 2 << -3 << "draft" << 0.0;
        // Values are not converted between kinds: the text "2" is no stage 2, and the number 7 is
        // no id "7".
        QTest::newRow("wrong kinds")
            << uR"({"id":7,"stage":"2","order":[1],"status":null,"time_limit":"9"})"_s << "" << 0 << 0 << ""
            << 0.0;
        // Converting a double outside the range of int is undefined in C++, so the value has to be
        // clamped to the nearest limit before the cast.
        QTest::newRow("beyond the whole range")
            << uR"({"stage":1e300,"order":-1e300})"_s << "" << INT_MAX << INT_MIN << "draft" << 0.0;
    }

    void fields_and_defaults()
    {
        QFETCH(QString, json);
        QFETCH(QString, id);
        QFETCH(int, stage);
        QFETCH(int, order);
        QFETCH(QString, status);
        QFETCH(double, time_limit);
        const Question question(QJsonDocument::fromJson(json.toUtf8()).object());
        QCOMPARE(question.id(), id);
        QCOMPARE(question.stage(), stage);
        QCOMPARE(question.order(), order);
        QCOMPARE(question.status(), status);
        QCOMPARE(question.time_limit(), time_limit);
    }

    void memorize_prefers_the_figure()
    {
        const Question both(
            QJsonDocument::fromJson(
                R"({"memorize":{"figure":{"w":3,"items":[{"x":1,"y":2}]},"text":{"en":"look"},"seconds":2.5}})")
                .object());
        QVERIFY(both.has_memorize());
        // Must come before the access below, since reading through an empty optional is undefined;
        // a failed check ends the test here.
        QVERIFY(both.memorize_figure().has_value());
        QCOMPARE(both.memorize_figure()->w, 3.0);
        QCOMPARE(both.memorize_seconds(), 2.5);
        const Question text(QJsonDocument::fromJson(R"({"memorize":{"text":"look"}})").object());
        QVERIFY(!text.memorize_figure().has_value());
        QCOMPARE(text.memorize_text(), QJsonValue(u"look"_s));
        // No "seconds" was given, so this is the default.
        QCOMPARE(text.memorize_seconds(), 4.0);
        // "memorize" has to be an object. A bare text in its place counts as nothing to memorize.
        const Question none(QJsonDocument::fromJson(R"({"memorize":"look"})").object());
        QVERIFY(!none.has_memorize());
    }

    void figure_items_with_defaults()
    {
        QFile file(ContentFixture::fixture_path(u"figure.json"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Figure figure = Figure::from_json(QJsonDocument::fromJson(file.readAll()).object());
        QCOMPARE(figure.w, 4.0);
        QCOMPARE(figure.h, 5.0);
        // Guards the at() calls below, which need indices 0 to 2 to exist.
        QCOMPARE(figure.items.size(), 3);
        const FigureItem &plain = figure.items.at(0);
        QCOMPARE(plain.x, 1.5);
        QCOMPARE(plain.r, 0.4);
        QCOMPARE(plain.c, u"purple"_s);
        QCOMPARE(plain.s, u"circle"_s);
        QCOMPARE(plain.t, u"?"_s);
        QVERIFY(!plain.hide);
        const FigureItem &full = figure.items.at(1);
        QCOMPARE(full.c, u"#FF0000"_s);
        QCOMPARE(full.rot, 45.0);
        QCOMPARE(full.s, u"star"_s);
        QVERIFY(full.hide);
        // A malformed item keeps its place, so the indices of the others stay their identities.
        QCOMPARE(figure.items.at(2), FigureItem());
        // Writing a figure and reading it back must lose nothing that the comparison looks at.
        QCOMPARE(Figure::from_json(figure.to_json()), figure);
        // A value that is not an object gives a default figure, not an error.
        QCOMPARE(Figure::from_json(QJsonValue(u"x"_s)), Figure());
    }

    void changed_copy_of_a_difference()
    {
        // "i" is the index of the item that a change applies to. Index 9 is past the three items,
        // and the last change has no index; both are dropped. If a missing index were read as 0,
        // item 0 would turn pink.
        const Question question(QJsonDocument::fromJson(R"({
            "figure":{"items":[{"x":0,"y":0},{"x":1,"y":1,"c":"red"},{"x":2,"y":2}]},
            "changes":[{"i":1,"c":"blue","s":"square"},{"i":2,"hide":true},{"i":9,"c":"green"},{"c":"pink"}]})")
                                    .object());
        const Figure changed = question.changed_figure();
        QCOMPARE(changed.items.size(), 3);
        QCOMPARE(changed.items.at(0), question.figure().items.at(0));
        QCOMPARE(changed.items.at(1).c, u"blue"_s);
        QCOMPARE(changed.items.at(1).s, u"square"_s);
        // A change replaces just the fields it names: item 1 gets a new color and shape but keeps
        // its x.
        QCOMPARE(changed.items.at(1).x, 1.0);
        QVERIFY(changed.items.at(2).hide);
        // The changes go into a copy, so the question's own figure is still red.
        QCOMPARE(question.figure().items.at(1).c, u"red"_s);
    }

    void photo_paths_stay_in_the_differences_folder_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("usable");
        // The name becomes part of a file name: "kitchen" with "b" gives
        // assets/differences/kitchen_b.webp below the content folder. A name that is refused gives
        // an empty path.
        QTest::newRow("plain name") << "kitchen" << true;
        QTest::newRow("parent folder") << "../secret" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("empty") << "" << false;
    }

    void photo_paths_stay_in_the_differences_folder()
    {
        QFETCH(QString, picture);
        QFETCH(bool, usable);
        // Has to exist while photo_path runs, because the expected path starts at the fixture's
        // folder.
        ContentFixture content;
        const Question question(QJsonObject{{u"picture"_s, picture}});
        const QString path = question.photo_path(u"b"_s);
        QCOMPARE(!path.isEmpty(), usable);
        if (usable)
            QCOMPARE(path, content.path() + u"/assets/differences/"_s + picture + u"_b.webp"_s);
    }
};

QTEST_MAIN(TestQuestion)
#include "test_question.moc"
