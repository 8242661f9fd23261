/*
 * Builds a temporary content root and keeps the core's static state in step with it. Sections,
 * rules, questions and copied fixtures all go through write_file, which makes the parent folders,
 * replaces the file and then calls reset_core, so the next read sees the new content. The QtTest
 * checks return from the method on failure, so a failed write is recorded and the reset after it
 * is skipped.
 */
#include "ContentFixture.h"

#include "core/AnswerChecker.h"
#include "core/ContentRoot.h"
#include "core/Locale.h"
#include "core/QuestionBank.h"
#include "core/Scoring.h"
#include "core/SectionCatalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QtTest>

using namespace Qt::StringLiterals;

ContentFixture::ContentFixture()
{
    QVERIFY2(_dir.isValid(), "cannot create a temporary content root");
    QDir(_dir.path()).mkpath(u"data/questions"_s);
    ContentRoot::set_path(_dir.path());
    reset_core();
}

ContentFixture::~ContentFixture()
{
    // This body runs before _dir deletes its folder, so the core stops pointing there while the
    // folder still exists.
    ContentRoot::set_path(QString());
    reset_core();
}

// An id of "math" gets the name key SECTION_MATH; the colors are the same for all sections.
QJsonObject ContentFixture::sections_of(const QStringList &ids, int stages_per_section)
{
    QJsonArray sections;
    for (const QString &id : ids) {
        sections.append(QJsonObject{{u"id"_s, id},
                                    {u"name_key"_s, QString(u"SECTION_"_s + id.toUpper())},
                                    {u"color"_s, u"#3366CC"_s},
                                    {u"bg_top"_s, u"#FFFFFF"_s},
                                    {u"bg_bottom"_s, u"#000000"_s}});
    }
    return QJsonObject{{u"sections"_s, sections}, {u"stages_per_section"_s, stages_per_section}};
}

void ContentFixture::write_sections(const QJsonObject &catalog)
{
    write_file(SectionCatalog::PATH, QJsonDocument(catalog).toJson());
}

void ContentFixture::write_rules(const QJsonObject &rules)
{
    write_file(Scoring::PATH, QJsonDocument(rules).toJson());
}

void ContentFixture::write_questions(const QString &section_id, const QJsonArray &questions)
{
    write_file(QuestionBank::DIR + section_id + u".json"_s,
               QJsonDocument(QJsonObject{{u"questions"_s, questions}}).toJson());
}

void ContentFixture::write_file(const QString &relative, const QByteArray &bytes)
{
    const QString path = _dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
    reset_core();
}

QString ContentFixture::fixture_path(const QString &fixture)
{
    return QStringLiteral(ZENTORRA_SOURCE_ROOT "/tests/core/fixtures/") + fixture;
}

void ContentFixture::copy_fixture(const QString &fixture, const QString &relative)
{
    QFile file(fixture_path(fixture));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    write_file(relative, file.readAll());
}

void ContentFixture::link_from_source(const QString &relative)
{
    const QString path = _dir.filePath(relative);
    // A link cannot be made where the name is taken: for "data", the constructor has already made
    // data/questions. Files written there earlier go too, so link a folder before relying on its
    // content.
    QDir(path).removeRecursively(); // the empty folders made for written content
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString target = QStringLiteral(ZENTORRA_SOURCE_ROOT "/") + relative;
    QVERIFY2(QFile::link(target, path), qPrintable(target));
    reset_core();
}

void ContentFixture::reset_core()
{
    SectionCatalog::reset();
    Scoring::reset();
    QuestionBank::reset();
    AnswerChecker::reset();
    // The language is shared state as well: a test that changed it would otherwise pass it on to
    // the next.
    Locale::set_current(Locale::DEFAULT);
}
