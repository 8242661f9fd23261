/*
 * Shows one section as a button that paints its own face over a column of child widgets. The
 * constructor builds the column once; setup() then fills it from a section and the player's
 * progress, and sets the colours that paintEvent() reads. Progress is read only in setup(), so it
 * has to be called again after the player completes a stage. Drags and wheel turns are passed on
 * to the parent widget.
 */
#include "ui/components/SectionCard.h"

#include "core/Locale.h"
#include "core/Section.h"
#include "core/SectionCatalog.h"
#include "services/Player.h"
#include "services/Translations.h"
#include "ui/AutoText.h"
#include "ui/ButtonBox.h"
#include "ui/OutlinedLabel.h"
#include "ui/Scaled.h"
#include "ui/Spoken.h"
#include "ui/ThemeBuilder.h"
#include "ui/Variation.h"
#include "ui/components/SpotlightCharacter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SectionCard::SectionCard(Player &player, QWidget *parent)
    : QPushButton(parent), _player(player), _mascot(new SpotlightCharacter(this)),
      _title(new OutlinedLabel(this)), _progress(new QProgressBar(this)), _line(new OutlinedLabel(this))
{
    Scaled::set_minimum_height(this, MIN_HEIGHT);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);

    auto *column = new QVBoxLayout(this);
    Scaled::set_margins(column, QMargins(18, 18, 18, 26)); // the bottom keeps clear of the raised edge
    Scaled::set_spacing(column, 10);
    column->setAlignment(Qt::AlignCenter);

    Scaled::set_minimum_size(_mascot, QSize(96, 96));
    _mascot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(_mascot, 1);

    Variation::set(_title, u"CardTitleLabel"_s);
    _title->setAlignment(Qt::AlignCenter);
    _title->setWordWrap(true);
    column->addWidget(_title);

    Variation::set(_progress, u"OnColorProgressBar"_s);
    _progress->setTextVisible(false);
    Scaled::set_fixed_height(_progress, 16);
    column->addWidget(_progress);

    Variation::set(_line, u"CardInfoLabel"_s);
    _line->setAlignment(Qt::AlignCenter);
    _line->setWordWrap(true); // a narrow card breaks the line rather than cut it
    column->addWidget(_line);

    // The children cover most of the button; without this they would be the ones under the mouse,
    // and presses on them would depend on how each child treats the event.
    for (QWidget *part : std::initializer_list<QWidget *>{_mascot, _title, _progress, _line})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SectionCard::setup(const Section &section)
{
    _section_id = section.id();
    setObjectName(u"Section_"_s + _section_id);
    _face = ThemeBuilder::colour_face(QColor(section.color()));
    _edge = ButtonBox::darkened(_face, EDGE_DARKEN);

    _mascot->use_section(section);
    AutoText::set(_title, section.name_key());
    // The outline takes the card's darkened edge colour, so this has to follow the lines that set
    // `_edge`.
    OutlinedLabel::set_outline(_title, ThemeBuilder::label_look(u"CardTitleLabel"_s).outline, _edge);

    const int total = SectionCatalog::stages_of(_section_id);
    // Capped so that the bar and the text cannot exceed the total: 12 completed of 10 stages shows
    // as 10.
    const int done = std::min(_player.completed_count(_section_id), total);
    // A QProgressBar whose minimum and maximum are both 0 shows a busy indicator, so a section
    // without stages gets a maximum of 1 and stays empty.
    _progress->setMaximum(std::max(total, 1));
    _progress->setValue(done);
    AutoText::set_final(
        _line,
        Translations::text(u"MAP_PROGRESS"_s, {{u"done"_s, Locale::format_number(done)}, {u"n"_s, total}}));
    // The lambda captures copies of the key and the numbers, not the section, so it does not
    // depend on how long `section` lives.
    Spoken::name(this, [name = section.name_key(), done, total] {
        return Translations::text(u"A11Y_SECTION"_s, {{u"name"_s, Translations::text(name)},
                                                      {u"done"_s, Locale::format_number(done)},
                                                      {u"n"_s, total}});
    });
    update();
}

void SectionCard::paintEvent(QPaintEvent *)
{
    const bool pressed = isDown();
    QColor face = _face;
    // A press wins over hovering, as the mouse is usually over the card while it is held down.
    if (pressed)
        face = ButtonBox::darkened(_face, PRESS_DARKEN);
    else if (underMouse())
        face = ButtonBox::lightened(_face, HOVER_LIGHTEN);
    QPainter p(this);
    const ButtonBox box = ButtonBox::button_box(face, _edge, pressed);
    box.paint(p, rect());
    // Only a player moving by keys sees where the focus is.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        ButtonBox::paint_focus_ring(p, rect(), box.radius);
}

// The button handles the move first, which keeps its pressed state right; ignoring the event then
// lets Qt offer it to the parent.
void SectionCard::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    event->ignore();
}

void SectionCard::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
