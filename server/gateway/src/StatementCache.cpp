/*
 * Keeps a list in order of use and a hash from SQL text to list positions; the two must change
 * together.
 */
#include "StatementCache.h"

// At least 1, so that insert() cannot push out the entry it has just added.
StatementCache::StatementCache(qsizetype limit) : _limit(qMax<qsizetype>(1, limit)) {}

QByteArray StatementCache::find(const QString &sql)
{
    const auto found = _by_sql.constFind(sql);
    if (found == _by_sql.constEnd())
        return {};
    // Splicing moves the node without invalidating the iterator held in the hash.
    _order.splice(_order.begin(), _order, *found);
    return _order.front().second;
}

QByteArray StatementCache::next_name()
{
    return "zentorra_" + QByteArray::number(++_counter);
}

std::optional<QByteArray> StatementCache::insert(const QString &sql, const QByteArray &name)
{
    // The same text prepared twice (twice in one pipeline): the newer name stands.
    if (const auto known = _by_sql.constFind(sql); known != _by_sql.constEnd()) {
        const QByteArray replaced = (*known)->second;
        _order.erase(*known);
        _order.emplace_front(sql, name);
        _by_sql.insert(sql, _order.begin());
        return replaced;
    }
    _order.emplace_front(sql, name);
    _by_sql.insert(sql, _order.begin());
    if (size() <= _limit)
        return std::nullopt;
    // A copy, because pop_back() destroys the entry whose name is returned.
    const Entry oldest = _order.back();
    _by_sql.remove(oldest.first);
    _order.pop_back();
    return oldest.second;
}

void StatementCache::clear()
{
    // The counter is left alone, so names are not handed out twice.
    _order.clear();
    _by_sql.clear();
}
