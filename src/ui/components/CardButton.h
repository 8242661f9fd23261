#pragma once

#include <QPushButton>

// A button whose face is a layout of widgets (a picture above a name, say) rather than a caption:
// it asks for the room its layout needs, so that the face is never squeezed to one line of text.
class CardButton : public QPushButton {
    Q_OBJECT
public:
    explicit CardButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
