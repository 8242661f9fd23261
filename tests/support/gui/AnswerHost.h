#pragma once

#include "core/Question.h"
#include "ui/ScreenInfo.h"

#include <QSize>
#include <QWidget>

class AnswerWidget;

// Stands in for the question screen's answer area: a shown window of a given size, watched by its
// own ScreenInfo, into which an answer widget is placed and then set up, in the screen's order.
class AnswerHost {
public:
    explicit AnswerHost(QSize size = QSize(720, 1280));

    // The theme, decoration at speed 0 and the language (content, translations, direction).
    static void prepare(const QString &lang = QStringLiteral("en"));

    QWidget &window() { return _window; }
    ScreenInfo &info() { return _info; }

    // Places the widget (named "Answers" like the screen's), shows it, sets it up with the question
    // and lets the layout settle.
    void show(AnswerWidget *widget, const Question &question);
    void resize(QSize size);

    // A question of the content in the content root, through the question bank; empty when absent.
    static Question from_content(const QString &id);

    // Types the text one character at a time as a keyboard of any layout would: key events that
    // carry the character (QTest's own typing knows ASCII only).
    static void type(QWidget *target, const QString &text);

private:
    QWidget _window;
    ScreenInfo _info;
};
