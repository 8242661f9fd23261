/*
 * Turns the options that a check found to fit into one verdict: the predicate form lists their
 * positions, and the list form compares the single one with the recorded answer.
 */
#include "OneRightOption.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

QString OneRightOption::verdict(const Question &q, const QList<int> &fitting, const QString &what)
{
    // A missing or non-numeric answer becomes -1, which equals no option's position.
    const int answer = q.value(u"answer"_s).toInt(-1);
    if (fitting.size() != 1)
        return u"%1: %2 options fit"_s.arg(what).arg(fitting.size());
    if (fitting.first() != answer)
        return u"%1: option %2 fits, the record says %3"_s.arg(what).arg(fitting.first()).arg(answer);
    return QString();
}

QString OneRightOption::verdict(const Question &q, const std::function<bool(int)> &fits, const QString &what)
{
    QList<int> fitting;
    const int n = int(q.value(u"options"_s).toArray().size());
    for (int i = 0; i < n; ++i)
        if (fits(i))
            fitting << i;
    return verdict(q, fitting, what);
}
