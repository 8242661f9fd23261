/*
 * Casts the text's position in TYPES straight to the enum value.
 */
#include "core/QuestionKind.h"

std::optional<QuestionKind> QuestionKinds::parse(const QString &type)
{
    const qsizetype index = TYPES.indexOf(type);
    if (index < 0)
        return std::nullopt;
    return QuestionKind(index);
}
