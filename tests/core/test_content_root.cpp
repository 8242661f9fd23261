/*
 * Exercises the choice of the content folder: a given option comes first, then the
 * ZENTORRA_CONTENT variable, and the source tree when neither names one. It also checks the
 * message about a folder that holds no content, and how a set path is cleaned and joined to file
 * names. The variable and the set path are process-wide state shared by the tests.
 */
#include "core/ContentRoot.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestContentRoot : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this after each test function and data row, failed ones too, so no choice of
    // folder reaches the next test.
    void cleanup()
    {
        qunsetenv("ZENTORRA_CONTENT");
        ContentRoot::set_path(QString());
    }

    void command_line_option_wins_over_environment()
    {
        QTemporaryDir option, env;
        qputenv("ZENTORRA_CONTENT", env.path().toUtf8());
        QCOMPARE(ContentRoot::resolve(option.path()), QDir::cleanPath(option.path()));
    }

    void environment_wins_over_the_source_tree()
    {
        QTemporaryDir env;
        qputenv("ZENTORRA_CONTENT", env.path().toUtf8());
        // An empty option is no choice at all.
        QCOMPARE(ContentRoot::resolve(QString()), QDir::cleanPath(env.path()));
    }

    void a_folder_without_content_is_named_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("said");
        QTest::newRow("none found") << u""_s << u"--content=DIR"_s;
        QTest::newRow("missing folder") << u"gone"_s << u"holds no data/"_s;
        QTest::newRow("folder without data") << u"."_s << u"holds no data/"_s;
        QTest::newRow("content") << u"data"_s << u""_s;
    }

    void a_folder_without_content_is_named()
    {
        QFETCH(QString, made);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QString root;
        if (made == u"data"_s) {
            QVERIFY(QDir(dir.path()).mkdir(u"data"_s));
            root = dir.path();
        } else if (!made.isEmpty()) {
            // For "." this is the existing but empty folder, for "gone" a path that was never
            // created; both must give the same message.
            root = QDir(dir.path()).filePath(made);
        }
        const QString problem = ContentRoot::problem(root);
        // With an empty root the second condition below holds trivially, as every string contains
        // the empty one.
        if (said.isEmpty())
            QCOMPARE(problem, QString());
        else
            QVERIFY2(problem.contains(said) && problem.contains(root), qPrintable(problem));
    }

    void source_tree_is_the_last_resort()
    {
        // The test binary has no ../share/zentorra beside it.
        QCOMPARE(ContentRoot::resolve(QString()), QDir::cleanPath(QStringLiteral(ZENTORRA_SOURCE_ROOT)));
    }

    void set_path_and_file()
    {
        QTemporaryDir dir;
        ContentRoot::set_path(dir.path() + u"/./"_s);
        QCOMPARE(ContentRoot::path(), QDir::cleanPath(dir.path()));
        QCOMPARE(ContentRoot::file(u"data/sections.json"_s),
                 QDir::cleanPath(dir.path()) + u"/data/sections.json"_s);
        ContentRoot::set_path(QString());
        QCOMPARE(ContentRoot::path(), QDir::cleanPath(QStringLiteral(ZENTORRA_SOURCE_ROOT)));
    }
};

QTEST_MAIN(TestContentRoot)
#include "test_content_root.moc"
