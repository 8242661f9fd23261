#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// How a question is answered. Content names the kind by text, a question's "type", which stays the
// format of the content files and of the online service; the game reads that text once, here, and
// everything after switches on the kind.
enum class QuestionKind { Choice, Input, Letters, Difference };

class QuestionKinds {
public:
    // Each kind's "type" text, in the order of the enum.
    static inline const QStringList TYPES{QStringLiteral("choice"), QStringLiteral("input"),
                                          QStringLiteral("letters"), QStringLiteral("difference")};

    // The kind that text names, matched exactly; none for any other text, the empty one included.
    static std::optional<QuestionKind> parse(const QString &type);
};
