#pragma once

#include "core/Question.h"
#include "shell/Screen.h"

#include <functional>

class AnswerWidget;
class QGridLayout;

// One answer widget on real questions of the content, in each of its looks: open, partly played,
// hinted, and the feedback for a right answer, a wrong one and a time-out. The parameter "page"
// names the widget: "choice", "input", "letters" or "difference".
class AnswerGalleryPage : public Screen {
    Q_OBJECT
public:
    AnswerGalleryPage(Services &services, const QVariantMap &params);

    static inline const QStringList PAGES{QStringLiteral("choice"), QStringLiteral("input"),
                                          QStringLiteral("letters"), QStringLiteral("difference")};

private:
    using Play = std::function<void(AnswerWidget *, const Question &)>;
    void add(const QString &caption, const QString &question_id, const Play &play = {});
    void add_choice();
    void add_input();
    void add_letters();
    void add_difference();

    QGridLayout *_grid = nullptr;
    int _cells = 0;
    int _columns = 3;
};
