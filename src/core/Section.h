#pragma once

#include <QJsonObject>
#include <QString>

// One section of the catalog, read from its record with every default. An empty Section (no id) is
// what the catalog gives for an unknown id.
class Section {
public:
    Section() = default;
    Section(const QJsonObject &record, int default_stages);

    bool is_empty() const { return id().isEmpty(); }
    const QJsonObject &record() const { return _record; }

    QString id() const;
    QString name_key() const;
    QString color() const;
    QString bg_top() const;
    QString bg_bottom() const;  // empty when absent; each reader has its own fallback
    QString map() const;        // empty when absent; each reader has its own fallback
    QString map_tint() const;   // empty: no tint
    QString background() const; // "empty" when absent
    int stages() const;         // the catalog's stages_per_section when absent
    QString character() const;
    QString stand_in() const; // "bilo" when absent
    QString prop() const;

private:
    QString text(QStringView key, const QString &fallback = QString()) const;

    QJsonObject _record;
    int _default_stages = 30;
};
