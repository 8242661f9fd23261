#pragma once

#include "GameDevice.h"
#include "OnlineStack.h"

#include <QJsonValue>

// Helpers for playing against a real online stack.
class OnlinePlay {
public:
    // A device over the repository's content, talking to the stack over the network.
    static std::unique_ptr<GameDevice> device(const OnlineStack &stack);

    // The response the answer widget would report for the right answer, from the local content.
    static QJsonValue right_response(const Question &question);

    struct Round {
        QString error; // start or answer failure; empty when the round reached finish
        RoundSummary summary;
        int answers = 0;
    };
    // Answers every question left in the round (right, or wrong when asked); the first error, or empty.
    static QString answer_all(GameDevice &g, const std::shared_ptr<RoundSession> &session, bool right,
                              int *answered = nullptr);
    static QString answer_all(Game &game, const std::shared_ptr<RoundSession> &session, bool right,
                              int *answered = nullptr);
    // Starts the stage, answers every question (right, or wrong when asked) and finishes.
    static Round play(GameDevice &g, const QString &section, int stage, bool right = true);
    static Round play(Game &game, const QString &section, int stage, bool right = true);

    // The server's own profile of the device's account, as get_profile gives it.
    static QJsonObject server_profile(GameDevice &g);
    // Where the local player and the server's profile differ; empty when they agree.
    static QStringList differences(const GameDevice &g, const QJsonObject &profile);
};
