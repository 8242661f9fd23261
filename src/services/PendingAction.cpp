#include "services/PendingAction.h"

using namespace Qt::StringLiterals;

QJsonObject PendingAction::to_json() const
{
    return {{u"name"_s, name}, {u"params"_s, params}};
}

PendingAction PendingAction::from_json(const QJsonObject &object)
{
    return {object.value(u"name"_s).toString(), object.value(u"params"_s).toObject()};
}
