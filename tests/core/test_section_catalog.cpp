#include "ContentFixture.h"
#include "core/SectionCatalog.h"

#include <QJsonDocument>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestSectionCatalog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reads_sections_in_file_order()
    {
        ContentFixture content;
        content.write_sections(ContentFixture::sections_of({u"logic"_s, u"memory"_s, u"words"_s}));
        const QList<Section> all = SectionCatalog::all();
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.at(0).id(), u"logic"_s);
        QCOMPARE(all.at(2).id(), u"words"_s);
        QCOMPARE(SectionCatalog::get_section(u"memory"_s).name_key(), u"SECTION_MEMORY"_s);
        QVERIFY(SectionCatalog::get_section(u"nowhere"_s).is_empty());
    }

    void section_defaults()
    {
        ContentFixture content;
        content.write_sections(ContentFixture::sections_of({u"logic"_s}));
        const Section section = SectionCatalog::get_section(u"logic"_s);
        QCOMPARE(section.background(), u"empty"_s);
        QCOMPARE(section.stand_in(), u"bilo"_s);
        QCOMPARE(section.map(), QString());
        QCOMPARE(section.map_tint(), QString());
        QCOMPARE(section.character(), QString());
        QCOMPARE(section.prop(), QString());
        QCOMPARE(section.color(), u"#3366CC"_s);
    }

    void stage_counts_fall_back_data()
    {
        QTest::addColumn<QString>("catalog");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("stages");
        QTest::addColumn<int>("per_stage");
        const QString two = uR"({"sections":[{"id":"a","stages":12},{"id":"b"}]%1})"_s;
        QTest::newRow("own stages") << two.arg(QString()) << "a" << 12 << 5;
        QTest::newRow("file default") << two.arg(u",\"stages_per_section\":20"_s) << "b" << 20 << 5;
        QTest::newRow("built-in default") << two.arg(QString()) << "b" << 30 << 5;
        QTest::newRow("unknown id, file default")
            << two.arg(u",\"stages_per_section\":20"_s) << "zz" << 20 << 5;
        QTest::newRow("unknown id, built-in") << two.arg(QString()) << "zz" << 30 << 5;
        QTest::newRow("real stages cut toward zero")
            << uR"({"sections":[{"id":"a","stages":7.9}]})"_s << "a" << 7 << 5;
        QTest::newRow("questions per stage")
            << uR"({"sections":[],"questions_per_stage":4})"_s << "a" << 30 << 4;
        QTest::newRow("text where numbers belong")
            << uR"({"sections":[{"id":"a","stages":"ten"}],"stages_per_section":"x","questions_per_stage":[1]})"_s
            << "a" << 30 << 5;
    }

    void stage_counts_fall_back()
    {
        QFETCH(QString, catalog);
        QFETCH(QString, id);
        QFETCH(int, stages);
        QFETCH(int, per_stage);
        ContentFixture content;
        content.write_file(SectionCatalog::PATH, catalog.toUtf8());
        QCOMPARE(SectionCatalog::stages_of(id), stages);
        QCOMPARE(SectionCatalog::questions_per_stage(), per_stage);
    }

    void unreadable_file_is_logged_and_the_catalog_is_empty_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not JSON") << QByteArray("{\"sections\": [") << true;
        QTest::newRow("a list, not an object") << QByteArray("[{\"id\":\"a\"}]") << true;
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3) << true;
    }

    void unreadable_file_is_logged_and_the_catalog_is_empty()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        ContentFixture content;
        if (present)
            content.write_file(SectionCatalog::PATH, bytes);
        const QString path = content.path() + u'/' + SectionCatalog::PATH;
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(u"SectionCatalog: cannot read "_s + path));
        QVERIFY(SectionCatalog::all().isEmpty());
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(u"SectionCatalog: cannot read "_s + path));
        QCOMPARE(SectionCatalog::stages_per_section(), 30);
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(u"SectionCatalog: cannot read "_s + path));
        QCOMPARE(SectionCatalog::questions_per_stage(), 5);
    }

    void retries_until_a_file_is_there_then_keeps_it()
    {
        ContentFixture content;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"^SectionCatalog: cannot read "_s));
        QVERIFY(SectionCatalog::all().isEmpty());
        // Written behind the fixture's back, so nothing is reset: the catalog must look again by itself.
        QFile file(content.path() + u'/' + SectionCatalog::PATH);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(ContentFixture::sections_of({u"logic"_s})).toJson());
        file.close();
        QCOMPARE(SectionCatalog::all().size(), 1);
        // Loaded once, kept for the run: a later change of the file is not seen.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(ContentFixture::sections_of({u"a"_s, u"b"_s})).toJson());
        file.close();
        QCOMPARE(SectionCatalog::all().size(), 1);
    }

    void malformed_section_entries_are_skipped()
    {
        ContentFixture content;
        content.write_file(SectionCatalog::PATH, R"({"sections":[7, "x", {"id":"ok"}, null]})");
        const QList<Section> all = SectionCatalog::all();
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().id(), u"ok"_s);
    }

    void validation_reports_absurd_stage_counts_data()
    {
        QTest::addColumn<QString>("catalog");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("at the limit") << uR"({"sections":[{"id":"a","stages":1000}]})"_s << QStringList();
        QTest::newRow("one beyond") << uR"({"sections":[{"id":"a","stages":1001}]})"_s
                                    << QStringList{u"[a] 1001 stages, more than 1000"_s};
        QTest::newRow("the largest whole number, through the default")
            << uR"({"sections":[{"id":"a","stages":3},{"id":"b"}],"stages_per_section":2147483647})"_s
            << QStringList{u"[b] 2147483647 stages, more than 1000"_s};
        QTest::newRow("beyond any whole number") << uR"({"sections":[{"id":"a","stages":1e300}]})"_s
                                                 << QStringList{u"[a] 2147483647 stages, more than 1000"_s};
    }

    void validation_reports_absurd_stage_counts()
    {
        QFETCH(QString, catalog);
        QFETCH(QStringList, messages);
        ContentFixture content;
        content.write_file(SectionCatalog::PATH, catalog.toUtf8());
        QCOMPARE(SectionCatalog::validate(), messages);
    }

    void sections_not_a_list_means_none()
    {
        ContentFixture content;
        content.write_file(SectionCatalog::PATH, R"({"sections":{"id":"a"},"stages_per_section":9})");
        QVERIFY(SectionCatalog::all().isEmpty());
        QCOMPARE(SectionCatalog::stages_of(u"a"_s), 9);
    }
};

QTEST_MAIN(TestSectionCatalog)
#include "test_section_catalog.moc"
