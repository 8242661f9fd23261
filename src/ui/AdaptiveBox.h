#pragma once

#include <QPointer>
#include <QWidget>

class QBoxLayout;
class ScreenInfo;

// A box that is a column in one orientation and a row in the other, following the window as it turns.
class AdaptiveBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool vertical_in_portrait READ vertical_in_portrait WRITE set_vertical_in_portrait)
public:
    explicit AdaptiveBox(ScreenInfo &info, QWidget *parent = nullptr);

    bool vertical_in_portrait() const { return _vertical_in_portrait; }
    void set_vertical_in_portrait(bool on);
    bool is_column() const;

    QBoxLayout *box_layout() const { return _layout; }

private:
    void arrange(bool portrait);

    QBoxLayout *_layout;
    QPointer<ScreenInfo> _info;
    bool _vertical_in_portrait = true;
};
