#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

// A throwaway content root for tests: writes sections, rules, question files and photos into a
// temporary folder, points the content root at it and resets the core's loaded state, both now and
// when the fixture goes away, so tests never see each other's content.
class ContentFixture {
public:
    ContentFixture();
    ~ContentFixture();
    ContentFixture(const ContentFixture &) = delete;
    ContentFixture &operator=(const ContentFixture &) = delete;

    QString path() const { return _dir.path(); }

    // A catalog of sections with the given ids, each with every required key.
    static QJsonObject sections_of(const QStringList &ids, int stages_per_section = 30);

    void write_sections(const QJsonObject &catalog);
    void write_rules(const QJsonObject &rules);
    void write_questions(const QString &section_id, const QJsonArray &questions);
    // Any bytes under the root, for damaged files and pictures.
    void write_file(const QString &relative, const QByteArray &bytes);
    // A folder of the repository (data, assets) seen under the root through a link: read-only
    // content shared without copying, and nothing else of the repository (no config/).
    void link_from_source(const QString &relative);
    // A file of the core tests' fixtures folder (tests/core/fixtures), copied under the root.
    void copy_fixture(const QString &fixture, const QString &relative);
    static QString fixture_path(const QString &fixture);

    // Forgets what the core utilities loaded, so the next use reads the files written since.
    static void reset_core();

private:
    QTemporaryDir _dir;
};
