#include "DifferenceQuestions.h"

#include "FigureScatter.h"
#include "FigureVocabulary.h"
#include "RecordMaker.h"

#include <QPoint>

#include <QDir>
#include <QFile>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

using Look = FigureScatter::Look;

Term find_text(int n)
{
    // Arabic has its own forms for one and for two.
    if (n == 1)
        return {u"اعثر على الاختلاف بين الصورتين."_s, u"İki resim arasındaki farkı bul."_s,
                u"Find the difference between the two pictures."_s};
    if (n == 2)
        return {u"اعثر على الاختلافين بين الصورتين."_s, u"İki resim arasındaki 2 farkı bul."_s,
                u"Find the 2 differences between the two pictures."_s};
    const QString count = QString::number(n);
    return {u"اعثر على "_s + count + u" اختلافات بين الصورتين."_s,
            u"İki resim arasındaki "_s + count + u" farkı bul."_s,
            u"Find the "_s + count + u" differences between the two pictures."_s};
}

struct Layout {
    int w, h, items_low, items_high, changes;
};

Layout layout_for(int stage)
{
    if (stage <= 2)
        return {3, 3, 5, 6, 1};
    if (stage <= 5)
        return {3, 3, 5, 7, 2};
    if (stage <= 10)
        return {4, 3, 7, 9, 2};
    if (stage <= 15)
        return {4, 4, 9, 11, 3};
    if (stage <= 20)
        return {5, 4, 11, 13, stage <= 17 ? 3 : 4};
    if (stage <= 25)
        return {5, 5, 14, 16, 4};
    return {6, 5, 16, 20, 5};
}

// The time allowed, from the middle stages on; the first stages let the player look at leisure.
int time_limit_for(int stage, int slot)
{
    if (stage > 20 && slot >= 3)
        return 60;
    if (stage > 15 && slot == 4)
        return 75;
    return 0;
}

// One change that a careful eye can see: a new colour or shape, a missing item, and later
// also a smaller item, one turned round, or one moved to a free cell (`free_cells` loses it).
QJsonObject change_for(SeededRandom &rng, int stage, int index, const QJsonObject &item,
                       QList<QPoint> &free_cells)
{
    const QString shape = item.value(u"s"_s).toString(), color = item.value(u"c"_s).toString();
    QList<int> kinds{0, 1, 2};
    if (stage > 10)
        kinds << 3;
    if (stage > 15 && FigureVocabulary::shape(shape).turns)
        kinds << 4;
    if (stage > 20 && !free_cells.isEmpty())
        kinds << 5;
    QJsonObject change{{u"i"_s, index}};
    switch (rng.pick(kinds)) {
    case 0: {
        QStringList others = FigureVocabulary::color_keys();
        others.removeAll(color);
        change.insert(u"c"_s, rng.pick(others));
        break;
    }
    case 1: {
        QStringList others;
        for (const QString &k : FigureVocabulary::shape_keys())
            if (k != shape && !FigureVocabulary::look_alike(k, shape))
                others.append(k);
        change.insert(u"s"_s, rng.pick(others));
        break;
    }
    case 2:
        change.insert(u"hide"_s, true);
        break;
    case 3:
        change.insert(u"r"_s, 0.22);
        break;
    case 5: {
        const QPoint to = free_cells.takeAt(rng.bounded(int(free_cells.size())));
        change.insert(u"x"_s, to.x());
        change.insert(u"y"_s, to.y());
        break;
    }
    default:
        // Arrows show a quarter turn; the other turning shapes are turned upside down.
        change.insert(u"rot"_s, shape == u"arrow"_s ? 90.0 * rng.range(1, 3) : 180.0);
        break;
    }
    return change;
}

} // namespace

MadeQuestion DifferenceQuestions::make(SeededRandom &rng, int stage, int slot) const
{
    int photo = -1;
    const bool is_photo = photo_slot(stage, slot, &photo);
    MadeQuestion made = is_photo ? photo_difference(photo) : figure_difference(rng, stage);
    // A photo hides its changes among more detail than a figure: it gets half a minute more.
    if (const int limit = time_limit_for(stage, slot); limit > 0)
        made.record.insert(u"time_limit"_s, limit + (is_photo ? 30 : 0));
    return made;
}

bool DifferenceQuestions::photo_slot(int stage, int slot, int *index) const
{
    // Photo pairs are rarer than figures: they take the last slot of stages spread from the
    // sixth stage on, as evenly as the number of pairs allows.
    const int n = int(_photos.size());
    const int span = _stages - 6 + 1;
    if (n == 0 || slot != 4 || stage < 6 || span <= 0)
        return false;
    const int used = qMin(n, span);
    for (int k = 0; k < used; ++k) {
        if (6 + (k * span) / used == stage) {
            *index = k;
            return true;
        }
    }
    return false;
}

MadeQuestion DifferenceQuestions::figure_difference(SeededRandom &rng, int stage) const
{
    const Layout lay = layout_for(stage);
    FigureScatter grid(rng, lay.w, lay.h);
    const int n = rng.range(lay.items_low, lay.items_high);
    QList<Look> looks;
    for (int i = 0; i < n; ++i)
        looks.append({rng.pick(FigureVocabulary::shape_keys()), rng.pick(FigureVocabulary::color_keys())});
    const QList<QJsonObject> items = grid.place(looks);
    QList<int> indices;
    for (int i = 0; i < items.size(); ++i)
        indices.append(i);
    indices = rng.sample(indices, lay.changes);
    std::sort(indices.begin(), indices.end());
    // Cells no item stands on, in either picture: a moved item goes to one of them.
    QList<QPoint> free_cells;
    for (int y = 0; y < lay.h; ++y)
        for (int x = 0; x < lay.w; ++x)
            if (std::none_of(items.cbegin(), items.cend(), [x, y](const QJsonObject &it) {
                    return it.value(u"x"_s).toInt() == x && it.value(u"y"_s).toInt() == y;
                }))
                free_cells.append(QPoint(x, y));
    QJsonArray changes, answer;
    for (int i : indices) {
        changes.append(change_for(rng, stage, i, items.at(i), free_cells));
        answer.append(i);
    }
    const QJsonObject figure = FigureVocabulary::figure(lay.w, lay.h, items);
    const QJsonObject record{{u"type"_s, u"difference"_s},
                             {u"text"_s, find_text(lay.changes).json()},
                             {u"figure"_s, figure},
                             {u"changes"_s, changes},
                             {u"answer"_s, answer}};
    return {record, u"fig:"_s + RecordMaker::compact(figure)};
}

MadeQuestion DifferenceQuestions::photo_difference(int index) const
{
    const Photo &p = _photos.at(index);
    QJsonArray answer;
    for (int i = 0; i < p.spots.size(); ++i)
        answer.append(i);
    QJsonObject record{{u"type"_s, u"difference"_s},
                       {u"text"_s, find_text(int(p.spots.size())).json()},
                       {u"picture"_s, p.name},
                       {u"spots"_s, p.spots},
                       {u"answer"_s, answer}};
    if (!p.ignore.isEmpty())
        record.insert(u"ignore"_s, p.ignore);
    if (!p.descriptions.isEmpty())
        record.insert(u"spot_descriptions"_s, p.descriptions);
    return {record, u"photo:"_s + p.name};
}

QList<DifferenceQuestions::Photo> DifferenceQuestions::read_photos(const QString &content_dir, QString *error)
{
    QList<Photo> photos;
    QFile file(QDir(content_dir).filePath(u"assets/differences/spots.json"_s));
    if (!file.exists())
        return photos; // no photo pairs yet: figures only
    if (!file.open(QIODevice::ReadOnly)) {
        *error = u"cannot read "_s + file.fileName();
        return photos;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject()) {
        *error = u"not a JSON object: "_s + file.fileName();
        return photos;
    }
    const QJsonObject all = doc.object();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QJsonValue v = it.value();
        // Either a list of spots, or an object with "spots" and optionally "ignore" and "descriptions".
        const QJsonArray spots = v.isArray() ? v.toArray() : v.toObject().value(u"spots"_s).toArray();
        if (spots.isEmpty())
            continue;
        photos.append({it.key(), spots, v.toObject().value(u"ignore"_s).toArray(),
                       v.toObject().value(u"descriptions"_s).toArray()});
    }
    return photos;
}
