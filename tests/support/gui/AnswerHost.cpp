/*
 * Puts one answer widget into a real window and feeds it characters as key events. prepare() sets
 * process-wide state (theme, motion speed, language, layout direction), so it belongs before the
 * widgets that depend on it. show() and resize() both end by processing events, so a caller can
 * measure the layout straight afterwards.
 */
#include "AnswerHost.h"

#include "core/AnswerChecker.h"
#include "core/Locale.h"
#include "core/QuestionBank.h"
#include "services/Translations.h"
#include "ui/Motion.h"
#include "ui/ThemeBuilder.h"
#include "ui/answers/AnswerWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::StringLiterals;

// _info is built from _window, so the header has to declare _window first: members are initialised
// in order of declaration.
AnswerHost::AnswerHost(QSize size) : _info(_window)
{
    auto *column = new QVBoxLayout(&_window);
    column->setContentsMargins(20, 20, 20, 20);
    _window.resize(size);
}

void AnswerHost::prepare(const QString &lang)
{
    // The theme is installed once per process, while everything below it runs on each call, so
    // that tests can switch language.
    static bool themed = false;
    if (!themed) {
        ThemeBuilder::install(*qApp);
        themed = true;
    }
    Motion::set_speed(0);
    Locale::set_current(lang);
    Translations::install(lang);
    qApp->setLayoutDirection(Locale::is_rtl(lang) ? Qt::RightToLeft : Qt::LeftToRight);
}

void AnswerHost::show(AnswerWidget *widget, const Question &question)
{
    widget->setObjectName(u"Answers"_s);
    _window.layout()->addWidget(widget);
    _window.show();
    // On failure QVERIFY returns from show() only: setup() is then skipped and the calling test
    // goes on.
    QVERIFY(QTest::qWaitForWindowExposed(&_window));
    widget->setup(question);
    QCoreApplication::processEvents();
}

void AnswerHost::resize(QSize size)
{
    _window.resize(size);
    QCoreApplication::processEvents();
}

void AnswerHost::type(QWidget *target, const QString &text)
{
    for (const QString &character : AnswerChecker::characters(text)) {
        // Key code 0 leaves the text as the only carrier of the character, so a widget that looks
        // at key() alone sees nothing.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
        QApplication::sendEvent(target, &release);
    }
}

Question AnswerHost::from_content(const QString &id)
{
    const QList<Question> all = QuestionBank::all_questions();
    for (const Question &question : all)
        if (question.id() == id)
            return question;
    return Question();
}
