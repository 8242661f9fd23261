// The prepared statements a database connection keeps: a bounded number, the least recently used
// released first.
#include <QtTest>

#include "StatementCache.h"

class TestStatementCache : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keeps_what_was_prepared();
    void releases_the_least_recently_used();
    void stays_within_its_limit_whatever_comes();
};

void TestStatementCache::keeps_what_was_prepared()
{
    StatementCache cache(4);
    // A miss is an empty name, not an error, which is why a stored name must not be empty.
    QVERIFY(cache.find("select 1").isEmpty());
    const QByteArray name = cache.next_name();
    // With room left the insert displaces nothing and returns an empty optional.
    QVERIFY(!cache.insert("select 1", name));
    QCOMPARE(cache.find("select 1"), name);
    const QByteArray other = cache.next_name();
    QVERIFY(other != name);
    cache.insert("select 2", other);
    QCOMPARE(cache.find("select 2"), other);
    cache.clear();
    QVERIFY(cache.find("select 1").isEmpty());
    QCOMPARE(cache.size(), 0);
}

void TestStatementCache::releases_the_least_recently_used()
{
    StatementCache cache(2);
    const QByteArray first = cache.next_name();
    cache.insert("a", first);
    const QByteArray second = cache.next_name();
    cache.insert("b", second);
    // "a" used again: "b" is now the one least recently used.
    QCOMPARE(cache.find("a"), first);
    // The cache is full at two, so the third insert hands back the name it displaced; the find
    // above had already moved a ahead of b.
    const std::optional<QByteArray> released = cache.insert("c", cache.next_name());
    QCOMPARE(released, std::optional<QByteArray>(second));
    QVERIFY(cache.find("b").isEmpty());
    QCOMPARE(cache.find("a"), first);
}

void TestStatementCache::stays_within_its_limit_whatever_comes()
{
    StatementCache cache(16);
    int released = 0;
    // Every text differs by its f number, so the first 16 inserts fill the cache and each later
    // one must displace exactly one: 12000 - 16 = 11984.
    for (int i = 0; i < 12000; ++i) {
        if (cache.insert(QString("update x set y = $1 where f%1 = $2").arg(i), cache.next_name()))
            ++released;
    }
    QCOMPARE(cache.size(), 16);
    QCOMPARE(released, 12000 - 16);
    // The last text inserted, i = 11999, is the most recently used and must still be held.
    QVERIFY(!cache.find("update x set y = $1 where f11999 = $2").isEmpty());
}

QTEST_GUILESS_MAIN(TestStatementCache)
#include "test_statement_cache.moc"
