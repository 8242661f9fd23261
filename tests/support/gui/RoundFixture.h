#pragma once

#include "ManualClock.h"
#include "TestServices.h"
#include "core/Question.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSize>

class DifferenceAnswer;
class QuestionScreen;

// A small content root for rounds played on screen: one section "x" of five stages with simple rules
// (7 points for a right answer, 2 off for a wrong one, no speed or combo bonus, hints at 15 points),
// and helpers that answer through the widgets' named elements as a player would.
class RoundFixture {
public:
    static constexpr int MIXED = 1;   // choice, typed, letters, figure difference, photo difference
    static constexpr int TIMED = 2;   // two timed questions, two memorise phases (text, figure), a plain one
    static constexpr int CHOICES = 3; // five short choice questions
    static constexpr int NOT_READY = 4; // too few questions
    static constexpr int LAST = 5;      // the section's last stage, five choices
    static constexpr int POINTS = 7;
    static constexpr int PENALTY = 2;
    static constexpr int HINT_PRICE = 15;
    static constexpr int TIME_LIMIT = 10;
    static inline const QString SECTION = QStringLiteral("x");

    static QJsonObject sections();
    static QJsonObject rules();
    static QJsonArray questions();
    // Writes all three into the content root.
    static void write(ContentFixture &content);

    // Fresh services over this content with a clock that stands still until the test moves it, the
    // stage shown at a size, and the round of a stage opened over the stand-in stage map.
    struct Opened {
        std::unique_ptr<TestServices> s;
        ManualClock *clock = nullptr;
        QuestionScreen *screen = nullptr;
        Services &services() { return **s; }
        // The feedback pause after a verdict, as long as the player's time limits make it.
        void pause(bool was_right);
    };
    struct Options {
        QSize window = QSize(720, 1280);
        bool demo_combo = false;
        QString section = SECTION;
        QString language = QStringLiteral("en");
        bool relaxed_time = false;
        bool no_time_limits = false; // wins over relaxed_time, as in the settings
        QJsonArray speed_bonus{};    // the rules' tiers; none by default
        bool game_content = false;   // the game's own sections and questions instead of the section "x"
        int text_size = 0;           // the player's text size in percent; 0: none chosen
    };
    static Opened open(int stage, const Options &options);
    static Opened open(int stage) { return open(stage, Options()); }

    // A services setup over this content (the caller writes it once the services exist).
    static TestServices::Setup setup(std::unique_ptr<Clock> clock = nullptr);

    // Opens a plain stand-in for the stage map, then the question screen on top of it, and waits until
    // the round has started (or failed to). Null when the screen did not open.
    static QuestionScreen *open_round(TestServices &s, int stage, const QString &section = SECTION);
    // Waits until the question screen shows an answerable question.
    static bool wait_answerable(TestServices &s);
    static QuestionScreen *question_screen(TestServices &s);

    // Answers the question on show through its widget, right or wrong.
    static void answer(QuestionScreen *screen, bool right);
    // Taps the differences on the right picture, or places where nothing differs until the mistakes run out.
    static void answer_difference(DifferenceAnswer *widget, const Question &question, bool right);
};
