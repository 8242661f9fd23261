#pragma once

#include <QColor>
#include <QObject>

#include <optional>

class CharacterView;
class ProgressDots;
class QBoxLayout;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
class ScreenInfo;
class Section;
class AdaptiveBox;
class CountdownBar;
class QSpacerItem;

// The question screen's elements, built in their order on the screen's root, and where each question
// puts them: the character's size, where the answers stand in their area, and which column holds the
// feedback line and the hint button.
class QuestionLayout : public QObject {
    Q_OBJECT
public:
    // Decided when a question opens and kept until the next one, whatever the window does meanwhile.
    struct Placement {
        int side = NORMAL_SIDE; // the character's square and the card's least height
        bool centred = false;   // the answers stand in the middle of their area, not at its top
        bool wide = false;      // answers twice as wide as the question; feedback and hint under the card
        bool hint_under_card = false; // hint and Continue under the card: the answers keep their column
    };

    QuestionLayout(QWidget *root, ScreenInfo &info, const Section &section);

    // Tall: the visible area is at least the tall height in canvas pixels (ScreenInfo::is_tall).
    // In landscape the answers need their column's whole height: hint and Continue stand under the card.
    static Placement placement_for(bool picture, bool tall, bool landscape);
    // The question text's size: by length only for a plain question (no picture, no figure) where the
    // window is roomy (portrait, or a tall landscape).
    static int text_size(int characters, bool roomy, bool plain);

    void arrange(const Placement &placement);
    const Placement &placement() const { return _placement; }

    // Takes the previous question's figure or memorise content and its widget off the screen; they go
    // once the event under way has returned, since the widget may be the one reporting right now.
    void clear();
    void add_media(QWidget *element);
    // The answer widget, or what stands in the answers' place before they come (the Ready button).
    void place_answers(QWidget *widget, bool fill);
    // The question's text at its size; the card never gets narrower than its longest word.
    void set_question_text(const QString &text, int pixel_size);
    // The feedback line reads in the direction of its own text; without a colour it keeps the last one.
    void set_feedback(const QString &line, const std::optional<QColor> &colour = std::nullopt);

    QPushButton *quit() const { return _quit; }
    ProgressDots *dots() const { return _dots; }
    QLabel *combo() const { return _combo; }
    QLabel *round_points() const { return _round_points; }
    CountdownBar *timer_bar() const { return _timer_bar; }
    CharacterView *character() const { return _character; }
    QFrame *card() const { return _card; }
    QLabel *question_text() const { return _question_text; }
    QLabel *feedback() const { return _feedback; }
    QPushButton *hint() const { return _hint; }
    // Ends the pause after a wrong verdict, under the line that says what the right answer was.
    QPushButton *continue_button() const { return _continue; }

    static constexpr double MAX_WIDTH = 1100;
    static constexpr int BUBBLE_SEED = 31;
    static constexpr int BODY_GAP = 18;
    static constexpr int COLUMN_GAP = 12;
    static constexpr int ROW_GAP = 10;
    static constexpr int PICTURE_SIDE = 120;
    static constexpr int TALL_SIDE = 310;
    static constexpr int NORMAL_SIDE = 170;
    // The character gives way, down to MIN_SIDE, before the card beside it gets narrower than this.
    static constexpr int CARD_MIN_WIDTH = 380;
    static constexpr int MIN_SIDE = 100;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build_top_row(QVBoxLayout *main);
    void build_body(QVBoxLayout *main, ScreenInfo &info, const Section &section);
    void apply_stretch();
    void fit_character();
    static void take_all(QVBoxLayout *layout);

    QPushButton *_quit;
    ProgressDots *_dots;
    QLabel *_combo;
    QLabel *_round_points;
    CountdownBar *_timer_bar;
    AdaptiveBox *_body;
    QVBoxLayout *_question_column;
    QVBoxLayout *_answer_column;
    CharacterView *_character;
    QFrame *_card;
    QLabel *_question_text;
    QVBoxLayout *_media;
    QVBoxLayout *_answers;
    QLabel *_feedback;
    QPushButton *_hint;
    QPushButton *_continue;
    // Around the answers: they, their verdict line and the buttons under it stand together, at the
    // top of the column or in its middle, so that the verdict is read beside the answer it judges.
    QSpacerItem *_lead;
    QSpacerItem *_trail;
    Placement _placement;
};
