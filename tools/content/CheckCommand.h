#pragma once

#include <QStringList>

// check QUESTION_ID LANG RESPONSE_JSON [CONTENT_DIR]: "correct" or "wrong", judged as the game judges
// offline. Exit 0 for correct, 1 for wrong, 2 when the question, language or response is unusable.
class CheckCommand {
public:
    static int run(const QStringList &arguments);
};
