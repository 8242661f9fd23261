#pragma once

class AnswerWidget;
class Question;
class ScreenInfo;
class Sfx;

// Which widget takes the answer to a question: by its type, the choice widget for any other value.
class AnswerWidgets {
public:
    static AnswerWidget *create(const Question &question, ScreenInfo &screen_info, Sfx &sfx);
};
