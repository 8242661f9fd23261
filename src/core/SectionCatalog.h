#pragma once

#include "core/Section.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The sections file: which sections exist, in display order, and how many stages and questions they
// have. Read lazily at first use and kept for the run; while nothing could be read, every use tries again.
class SectionCatalog {
public:
    static inline const QString PATH = QStringLiteral("data/sections.json");
    static constexpr int DEFAULT_STAGES_PER_SECTION = 30;
    static constexpr int DEFAULT_QUESTIONS_PER_STAGE = 5;
    // More stages than any map could show: a section beyond it is a slip of the content's author.
    static constexpr int MAX_STAGES = 1000;

    static QList<Section> all();
    static Section get_section(const QString &id); // empty when unknown
    static int stages_per_section();
    static int stages_of(const QString &id);
    static int questions_per_stage();
    // Readable messages about the catalog itself, in file order; empty when nothing is amiss.
    static QStringList validate();

    static void reset();

private:
    static const QJsonObject &data();
    static int stages_in(const QJsonObject &data);
    static QJsonObject _data;
};
