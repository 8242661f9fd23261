#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

// What a screen reader says for an element the game draws itself or whose look carries meaning (a
// count, a state, a mood). The texts are worked out from translation keys now and again whenever
// the language changes, so that they are always spoken in the language on screen.
class Spoken : public QObject {
    Q_OBJECT
public:
    using Text = std::function<QString()>;

    static void name(QWidget *element, Text text);
    static void description(QWidget *element, Text text);
    // A live announcement of the element's current name and description (a verdict, a toast).
    static void alert(QWidget *element);
    // Works the texts out again after what they say has changed.
    static void refresh(QWidget *element);
    // An answer widget's verdict, said as soon as it is shown.
    static void verdict(QWidget *answers, bool correct);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Spoken(QWidget *element);
    static Spoken *of(QWidget *element);
    void update_texts();

    QWidget *_element;
    Text _name;
    Text _description;
};
