#pragma once

#include <QWidget>

// The keyboard focus ring for a group that takes the focus itself (the answers of a question,
// which take the digit keys) while its children fill it: drawn on a see-through layer above the
// children, only while the group has the focus and the player moves by keys.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    static void attach(QWidget *group);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusRing(QWidget *group);

    QWidget *_group;
};
