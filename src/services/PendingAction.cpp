#include "services/PendingAction.h"

#include "core/JsonValues.h"

using namespace Qt::StringLiterals;

QJsonObject PendingAction::to_json() const
{
    QJsonObject object{{u"name"_s, name}, {u"params"_s, params}};
    if (failures > 0) {
        object.insert(u"failures"_s, failures);
        object.insert(u"first_failed_at"_s, first_failed_at);
    }
    if (!estimate.isEmpty())
        object.insert(u"estimate"_s, estimate);
    return object;
}

PendingAction PendingAction::from_json(const QJsonObject &object)
{
    PendingAction action;
    action.name = object.value(u"name"_s).toString();
    action.params = object.value(u"params"_s).toObject();
    action.failures = qMax(0, JsonValues::whole(object.value(u"failures"_s)));
    action.first_failed_at = JsonValues::whole64(object.value(u"first_failed_at"_s));
    action.estimate = object.value(u"estimate"_s).toObject();
    return action;
}
