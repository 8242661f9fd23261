#pragma once

#include "ui/components/CharacterView.h"

// A character standing in a soft white spotlight, as on the section cards.
class SpotlightCharacter : public CharacterView {
    Q_OBJECT
public:
    explicit SpotlightCharacter(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
