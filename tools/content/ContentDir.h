#pragma once

#include "core/Question.h"

#include <QList>
#include <QString>
#include <QStringList>

// A content folder loaded the way the game loads it, plus what the game would quietly step over:
// files that exist but cannot be read as JSON objects, question records that are not objects, and
// question files that no section of the catalog reads. Shared by every subcommand of the tool.
class ContentDir {
public:
    // An empty dir takes the game's own resolution of the content root.
    explicit ContentDir(const QString &dir);

    QString path() const { return _path; }
    QStringList unreadable() const { return _unreadable; }
    QStringList problems() const { return _problems; }
    const QList<Question> &questions() const { return _questions; }
    // The folder holds a sections catalog (readable or not).
    bool has_catalog() const;
    Question find(const QString &id) const; // the first question with that id; empty when none

private:
    void check_file(const QString &path);
    void check_orphans();

    QString _path;
    QStringList _unreadable;
    QStringList _problems;
    QList<Question> _questions;
};
