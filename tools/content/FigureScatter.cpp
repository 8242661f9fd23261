/*
 * Lays out looks on a grid by drawing two shuffles from the caller's generator, one for the cells
 * and one for the looks, so the same seed and calls give the same figure.
 */
#include "FigureScatter.h"

#include "FigureVocabulary.h"

FigureScatter::FigureScatter(SeededRandom &rng, int w, int h) : _rng(rng), _w(w), _h(h) {}

QList<QJsonObject> FigureScatter::place(const QList<Look> &looks, double r)
{
    QList<int> cells;
    for (int i = 0; i < capacity(); ++i)
        cells.append(i);
    _rng.shuffle(cells);
    // The front of a shuffled list gives distinct cells, at most capacity() of them; looks beyond
    // that are left out.
    QList<int> used = cells.mid(0, looks.size());
    // Reading order keeps the item list stable to read in the file and for differences.
    std::sort(used.begin(), used.end());
    QList<int> slots;
    for (int i = 0; i < looks.size(); ++i)
        slots.append(i);
    // The cells are now sorted, so without this second shuffle the looks would appear in the order
    // they were passed.
    _rng.shuffle(slots);
    QList<QJsonObject> items;
    for (int i = 0; i < used.size(); ++i) {
        const Look &look = looks.at(slots.at(i));
        // On a grid 3 wide, cell 7 becomes column 1, row 2.
        items.append(FigureVocabulary::item(used.at(i) % _w, used.at(i) / _w, look.shape, look.color, r));
    }
    return items;
}

QJsonObject FigureScatter::figure(const QList<Look> &looks, double r)
{
    return FigureVocabulary::figure(_w, _h, place(looks, r));
}
