#pragma once

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <QVariantMap>
#include <functional>

class Services;

// The developer launch options of a debug build (a release build is given none): at most one mode,
// the first present of "e2e", "all_stages", "online_test" and "screen". A mode moves the stores to
// files of its own, so the player's real files are never touched, and prepares the game for an
// outside driver or opens one screen directly, optionally saving its picture and quitting.
class DeveloperOptions {
public:
    enum class Mode { None, E2e, AllStages, OnlineTest, Screen };

    static inline const QString SAMPLE_NICKNAME = QStringLiteral("Deniz");
    static inline const QString TESTER_NICKNAME = QStringLiteral("Tester");
    static constexpr double SCREENSHOT_DELAY_S = 1.0;

    explicit DeveloperOptions(QHash<QString, QString> given);

    Mode mode() const { return _mode; }
    // The modes whose outside driver takes over once start-up is complete.
    bool wants_driver() const
    {
        return _mode == Mode::E2e || _mode == Mode::AllStages || _mode == Mode::OnlineTest;
    }

    // Where the device's players live for these options: the data folder, or for the modes that
    // play on stores of their own a family of their own inside it, which a switch of player never
    // leaves.
    static QString players_folder(const QHash<QString, QString> &given, const QString &data_dir);

    // Moves and resets the stores as the mode asks; once, after Settings, Player and Locale loaded.
    void prepare(Services &services) const;
    // Opens the first screen once start-up is complete: the preview in screen mode, else the splash.
    // A screenshot ends the run through quit: status 0 once the file is written, 1 with a message on
    // standard error when it cannot be.
    QCoro::Task<> open_first_screen(Services &services, std::function<void(int)> quit) const;

    // The parameters of the previewed screen ("summary": a sample round for the result screen).
    QVariantMap preview_params() const;
    // A looked-back round over the section's first stage for previews and layout checks: a wrong, a
    // right and an unanswered question, then the rest of the stage right.
    static QVariantList sample_review(const QString &section_id);

private:
    static Mode mode_of(const QHash<QString, QString> &given);

    QHash<QString, QString> _given;
    Mode _mode;
};
