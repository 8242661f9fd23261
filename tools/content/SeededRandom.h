#pragma once

#include <QList>
#include <QtGlobal>

// A small pseudo-random generator whose sequence depends on nothing but its seed, so that
// regenerating the question files on any machine and any Qt version gives the same bytes.
class SeededRandom {
public:
    explicit SeededRandom(quint64 seed) : _state(seed) {}

    quint64 next();
    int bounded(int n);           // uniform in 0 .. n-1; 0 when n <= 0
    int range(int low, int high); // uniform in low .. high, both included
    bool chance(int percent);

    template <typename T> const T &pick(const QList<T> &list) { return list.at(bounded(int(list.size()))); }

    template <typename T> void shuffle(QList<T> &list)
    {
        for (qsizetype i = list.size() - 1; i > 0; --i)
            list.swapItemsAt(i, bounded(int(i + 1)));
    }

    // n distinct elements of the list in random order (all of them when n is larger).
    template <typename T> QList<T> sample(QList<T> list, int n)
    {
        shuffle(list);
        return list.mid(0, n);
    }

private:
    quint64 _state;
};
