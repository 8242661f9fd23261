/*
 * Answers questions about the sections from one JSON object, loaded by data() into the shared
 * _data. Section values are built anew by all() at each call, and get_section, stages_of and
 * validate all rest on it, so every such lookup walks the whole list. reset empties the object,
 * and the next query reads the file again.
 */
#include "core/SectionCatalog.h"

#include "core/ContentRoot.h"
#include "core/CoreLog.h"
#include "core/JsonFile.h"
#include "core/JsonValues.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

QJsonObject SectionCatalog::_data;

const QJsonObject &SectionCatalog::data()
{
    // An empty object means not loaded yet, so a file that cannot be read is tried, and logged, at
    // each query.
    if (_data.isEmpty()) {
        const QString path = ContentRoot::file(PATH);
        const JsonFile file = JsonFile::read(path);
        if (file.ok())
            _data = file.object();
        else
            qCCritical(lc_core).noquote() << u"SectionCatalog: cannot read " + path;
    }
    return _data;
}

int SectionCatalog::stages_in(const QJsonObject &data)
{
    return JsonValues::whole(data.value(u"stages_per_section"), DEFAULT_STAGES_PER_SECTION);
}

QList<Section> SectionCatalog::all()
{
    const QJsonObject &catalog = data();
    const int default_stages = stages_in(catalog);
    const QJsonArray records = catalog.value(u"sections").toArray();
    QList<Section> sections;
    sections.reserve(records.size());
    for (const QJsonValue &record : records) {
        // A list element that is not a record carries no section; keep the others.
        if (record.isObject())
            sections.append(Section(record.toObject(), default_stages));
    }
    return sections;
}

Section SectionCatalog::get_section(const QString &id)
{
    const QList<Section> sections = all();
    for (const Section &section : sections) {
        // The first match wins if two records share an id.
        if (section.id() == id)
            return section;
    }
    // all() has already gone through data(), so _data is as loaded as it can be. An unknown id
    // therefore still reports the catalog's default number of stages.
    return Section(QJsonObject(), stages_in(_data));
}

int SectionCatalog::stages_per_section()
{
    return stages_in(data());
}

int SectionCatalog::stages_of(const QString &id)
{
    return get_section(id).stages();
}

int SectionCatalog::questions_per_stage()
{
    return JsonValues::whole(data().value(u"questions_per_stage"), DEFAULT_QUESTIONS_PER_STAGE);
}

QStringList SectionCatalog::validate()
{
    QStringList messages;
    const QList<Section> sections = all();
    for (const Section &section : sections) {
        // The limit itself is allowed: 1000 stages pass, 1001 give a message.
        if (section.stages() > MAX_STAGES)
            messages.append(
                u"[%1] %2 stages, more than %3"_s.arg(section.id()).arg(section.stages()).arg(MAX_STAGES));
    }
    return messages;
}

void SectionCatalog::reset()
{
    _data = QJsonObject();
}
