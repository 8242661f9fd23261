/*
 * Turns the query string of a table request into checked pieces, and those into SQL fragments.
 * parse() walks the parameters, stops at the first one it cannot accept with the reply placed in
 * refusal, and otherwise returns a query whose columns all belong to the table. where(),
 * columns(), order_by() and window() build text from it without checking again, so they rely on
 * what parse() let through. where() and window() also append their values to the caller's list and
 * number each placeholder by its length, so one list must serve the whole statement.
 */
#include "RestQuery.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The keys double as the list of accepted comparison operators: the SQL on the right is what
// enters the condition, not the client's own text.
const QHash<QString, QString> COMPARISONS{{"eq", "="}, {"neq", "<>"}, {"gt", ">"},      {"gte", ">="},
                                          {"lt", "<"}, {"lte", "<="}, {"like", "like"}, {"ilike", "ilike"}};
const QHash<QString, QString> IS_VALUES{
    {"null", "null"}, {"not_null", "not null"}, {"true", "true"}, {"false", "false"}, {"unknown", "unknown"}};

HttpReply parse_error(const QString &what, const QString &details)
{
    return HttpReply::rest_error(400, "PGRST100", QString("\"failed to parse %1\"").arg(what), details);
}

HttpReply no_column(const QString &table, const QString &column)
{
    return HttpReply::rest_error(400, "42703", QString("column %1.%2 does not exist").arg(table, column));
}

// The elements of an in.(…) list as a PostgreSQL array literal: commas split, double quotes keep
// commas and parentheses, a backslash keeps the next character.
std::optional<QString> array_literal(const QString &list)
{
    if (!list.startsWith('(') || !list.endsWith(')'))
        return std::nullopt;
    const QString inner = list.mid(1, list.size() - 2);
    QStringList items;
    QString item;
    bool quoted = false;
    bool any = false;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar c = inner[i];
        any = true;
        if (c == '\\' && i + 1 < inner.size()) {
            item += inner[++i];
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            items.append(item);
            item.clear();
        } else {
            item += c;
        }
    }
    if (quoted)
        return std::nullopt;
    // This flag tells () from (""): the first becomes {} and matches no row, the second becomes an
    // array holding one empty text.
    if (any)
        items.append(item);
    QStringList elements;
    // Quoting every element keeps a word such as null, or a brace, as plain text. Backslashes are
    // doubled before quotes are escaped, since the other order would double the backslashes just
    // added. The list (1,"a,b") ends as {"1","a,b"}.
    for (QString element : items)
        elements.append('"' + element.replace('\\', "\\\\").replace('"', "\\\"") + '"');
    return '{' + elements.join(',') + '}';
}

std::optional<qint64> count_value(const QString &text)
{
    // Eighteen digits always fit a qint64, whose largest value has nineteen, so the conversion
    // below cannot overflow.
    static const QRegularExpression DIGITS(QStringLiteral("^[0-9]{1,18}$"));
    if (!DIGITS.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

} // namespace

const QStringList RestQuery::RESERVED{"select", "order", "limit", "offset", "columns", "on_conflict"};

QString quote_ident(const QString &name)
{
    // An inner quote is doubled, so a"b becomes "a""b" and cannot end the identifier early.
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

std::optional<RestQuery> RestQuery::parse(const HttpCall &call, const QString &table,
                                          const SchemaCache::Table &columns, HttpReply *refusal)
{
    RestQuery query;
    const auto known = [&](const QString &column) { return columns.columns.contains(column); };
    const auto items = call.query.queryItems(QUrl::FullyDecoded);
    for (const auto &[key, value] : items) {
        if (key == "select") {
            for (const QString &raw : value.split(',')) {
                const QString part = raw.trimmed();
                // A blank select adds no output, which columns() reads as all columns. An empty
                // part within a longer list, as in a,,b, is refused further down.
                if (part.isEmpty() && value.trimmed().isEmpty())
                    continue;
                // The text before the first colon is the alias: label:name outputs column name as
                // label. A cast such as name::text leaves a colon in the column part and is
                // refused.
                const qsizetype colon = part.indexOf(':');
                Output output{colon < 0 ? part : part.mid(colon + 1).trimmed(),
                              colon < 0 ? QString() : part.left(colon).trimmed()};
                if (output.column == "*" && output.alias.isEmpty()) {
                    output.column.clear();
                } else if (output.column.contains('(') || output.column.contains("->") ||
                           output.column.contains(':') || output.column.isEmpty()) {
                    *refusal = parse_error("select parameter", QString("unexpected \"%1\"").arg(part));
                    return std::nullopt;
                } else if (!known(output.column)) {
                    *refusal = no_column(table, output.column);
                    return std::nullopt;
                }
                query._outputs.append(output);
            }
        } else if (key == "order") {
            for (const QString &term : value.split(',')) {
                // The first word is the column and the rest are modifiers, so name.desc.nullslast
                // becomes "name" desc nulls last. Modifiers are matched against fixed words
                // because they enter the SQL unquoted.
                QStringList words = term.trimmed().split('.');
                const QString column = words.takeFirst();
                QString sql = quote_ident(column);
                for (const QString &word : words) {
                    if (word == "asc" || word == "desc")
                        sql += ' ' + word;
                    else if (word == "nullsfirst" || word == "nullslast")
                        sql += word == "nullsfirst" ? " nulls first" : " nulls last";
                    else {
                        *refusal = parse_error("order (" + term + ")", "unexpected \"" + word + "\"");
                        return std::nullopt;
                    }
                }
                if (!known(column)) {
                    *refusal = no_column(table, column);
                    return std::nullopt;
                }
                query._order.append(sql);
            }
        } else if (key == "limit" || key == "offset") {
            const std::optional<qint64> number = count_value(value);
            if (!number) {
                *refusal =
                    parse_error(key + " parameter (" + value + ")", "expecting a non-negative integer");
                return std::nullopt;
            }
            if (key == "limit")
                query._limit = number;
            else
                query._offset = *number;
        } else if (!RESERVED.contains(key)) {
            // The reserved parameters columns and on_conflict pass through here untouched; whoever
            // builds an insert reads them from the call.
            Filter filter{key, false, {}, {}};
            QString rest = value;
            if (rest.startsWith("not.")) {
                filter.negated = true;
                rest = rest.mid(4);
            }
            // Just the first dot separates operator from value, so eq.1.5 compares with 1.5, and
            // not.eq.5 has already lost its prefix here.
            const qsizetype dot = rest.indexOf('.');
            filter.op = dot < 0 ? QString() : rest.left(dot);
            filter.value = dot < 0 ? QString() : rest.mid(dot + 1);
            // where() dereferences the array literal and looks up the is-value without a check, so
            // both must be proven here.
            const bool valid = COMPARISONS.contains(filter.op) ||
                               (filter.op == "in" && array_literal(filter.value)) ||
                               (filter.op == "is" && IS_VALUES.contains(filter.value.toLower()));
            if (!valid) {
                *refusal = parse_error("filter (" + value + ")",
                                       "unexpected \"" + value +
                                           "\" expecting \"not\" or operator (eq, neq, gt, "
                                           "gte, lt, lte, like, ilike, in, is)");
                return std::nullopt;
            }
            if (!known(key)) {
                *refusal = no_column(table, key);
                return std::nullopt;
            }
            query._filters.append(filter);
        }
    }
    // A Range header (items) stands for limit and offset when the query names neither.
    static const QRegularExpression RANGE(QStringLiteral("^\\s*([0-9]{1,18})-([0-9]{0,18})\\s*$"));
    const QRegularExpressionMatch range = RANGE.match(QString::fromLatin1(call.header("range")));
    // An offset of 0 in the query counts as none given. Both ends of the range are inclusive: 5-9
    // gives offset 5 and limit 5, 5- leaves the limit open, and a reversed 9-5 is clamped to limit
    // 0.
    if (range.hasMatch() && !query._limit && query._offset == 0) {
        query._offset = range.captured(1).toLongLong();
        if (!range.captured(2).isEmpty())
            query._limit = qMax<qint64>(0, range.captured(2).toLongLong() - query._offset + 1);
    }
    return query;
}

QString RestQuery::where(const QString &alias, QStringList *params) const
{
    QStringList conditions;
    for (const Filter &filter : _filters) {
        // The alias qualifies the column, which keeps it unambiguous when the statement joins a
        // second source.
        const QString column = alias + '.' + quote_ident(filter.column);
        QString condition;
        if (filter.op == "is") {
            condition = column + " is " + IS_VALUES.value(filter.value.toLower());
        } else if (filter.op == "in") {
            // The whole list travels as one array parameter, so the placeholder count does not
            // depend on how many elements the client sent.
            params->append(*array_literal(filter.value));
            condition = column + " = any($" + QString::number(params->size()) + ')';
        } else {
            QString value = filter.value;
            // The client writes * as the wildcard, which becomes SQL's %; a % already in the value
            // works as a wildcard too.
            if (filter.op == "like" || filter.op == "ilike")
                value.replace('*', '%');
            params->append(value);
            condition = column + ' ' + COMPARISONS.value(filter.op) + " $" + QString::number(params->size());
        }
        // The parentheses make the negation cover the whole comparison. A comparison with a null
        // column stays null under not, so such rows are left out either way.
        conditions.append(filter.negated ? "not (" + condition + ')' : condition);
    }
    return conditions.isEmpty() ? QString() : " where " + conditions.join(" and ");
}

QString RestQuery::columns(const QString &alias) const
{
    if (_outputs.isEmpty())
        return alias + ".*";
    QStringList list;
    for (const Output &output : _outputs) {
        if (output.column.isEmpty())
            list.append(alias + ".*");
        else
            list.append(alias + '.' + quote_ident(output.column) +
                        (output.alias.isEmpty() ? QString() : " as " + quote_ident(output.alias)));
    }
    return list.join(", ");
}

QString RestQuery::order_by(const QString &alias) const
{
    if (_order.isEmpty())
        return {};
    QStringList terms;
    // Each stored term starts with its quoted column, so putting the alias in front gives a valid
    // term such as _t."name" desc.
    for (const QString &term : _order)
        terms.append(alias + '.' + term);
    return " order by " + terms.join(", ");
}

QString RestQuery::window(QStringList *params) const
{
    QString sql;
    // A limit of 0 is still written, as the optional holds a value, while an offset of 0 is left
    // out because it changes nothing.
    if (_limit) {
        params->append(QString::number(*_limit));
        sql += " limit $" + QString::number(params->size()) + "::bigint";
    }
    if (_offset > 0) {
        params->append(QString::number(_offset));
        sql += " offset $" + QString::number(params->size()) + "::bigint";
    }
    return sql;
}
