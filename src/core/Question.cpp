/*
 * Reads a question's fields out of its shared JSON record at each call, so a value written through
 * one handle shows in the next read through another. Figures are built anew from the record, and
 * altering a returned one leaves the record as it was.
 */
#include "core/Question.h"

#include "core/ContentRoot.h"
#include "core/JsonValues.h"

using namespace Qt::StringLiterals;

// Allocated even though it is empty, because the accessors dereference the pointer without a
// check.
Question::Question() : _record(std::make_shared<QJsonObject>()) {}

Question::Question(QJsonObject record) : _record(std::make_shared<QJsonObject>(std::move(record))) {}

QString Question::id() const
{
    return JsonValues::string(_record->value(u"id"));
}

int Question::stage() const
{
    return JsonValues::whole(_record->value(u"stage"));
}

int Question::order() const
{
    return JsonValues::whole(_record->value(u"order"));
}

QString Question::status() const
{
    // Absent means draft; a value of the wrong kind is an unknown status, so it never plays.
    const QJsonValue status = _record->value(u"status");
    return status.isUndefined() ? u"draft"_s : JsonValues::string(status);
}

QString Question::type() const
{
    return JsonValues::string(_record->value(u"type"));
}

std::optional<QuestionKind> Question::kind() const
{
    return QuestionKinds::parse(type());
}

QString Question::difficulty() const
{
    return JsonValues::string(_record->value(u"difficulty"));
}

QJsonValue Question::text() const
{
    return _record->value(u"text");
}

QString Question::section() const
{
    return JsonValues::string(_record->value(u"section"));
}

Figure Question::figure() const
{
    return Figure::from_json(_record->value(u"figure"));
}

std::optional<Figure> Question::memorize_figure() const
{
    const QJsonValue figure = _record->value(u"memorize").toObject().value(u"figure");
    // Checked before parsing, since Figure::from_json would turn a missing figure into an empty 4
    // x 4 one, which would then take precedence over the text.
    if (!figure.isObject())
        return std::nullopt;
    return Figure::from_json(figure);
}

QJsonValue Question::memorize_text() const
{
    return _record->value(u"memorize").toObject().value(u"text");
}

double Question::memorize_seconds() const
{
    // Only an absent or non-numeric value gives 4; a stored 0 or negative number is returned as it
    // is.
    return JsonValues::real(_record->value(u"memorize").toObject().value(u"seconds"), 4.0);
}

double Question::time_limit() const
{
    return JsonValues::real(_record->value(u"time_limit"), 0.0);
}

bool Question::option_is_figure(const QJsonValue &option)
{
    // An object alone is not enough: a text option may be a map of languages, so the "figure" key
    // decides.
    return option.isObject() && option.toObject().contains(u"figure");
}

bool Question::numeric() const
{
    return JsonValues::flag(_record->value(u"numeric"));
}

QString Question::picture() const
{
    return JsonValues::string(_record->value(u"picture"));
}

QString Question::photo_path(const QString &side) const
{
    const QString name = picture();
    // Two dots are refused anywhere in the name, so "a..b" gives no path either.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(u".."))
        return QString();
    // The picture "park" with side "a" asks for "assets/differences/park_a.webp".
    return ContentRoot::file(u"assets/differences/"_s + name + u'_' + side + u".webp"_s);
}
