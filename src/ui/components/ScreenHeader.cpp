/*
 * Builds a screen's header row in two steps. The constructor makes only the title, hidden, so its
 * text can be set at any time; the first show event then lays out the row from the flags and the
 * player as they stand at that moment. Changing those fields afterwards leaves the built row as it
 * is.
 */
#include "ui/components/ScreenHeader.h"

#include "ui/AutoText.h"
#include "ui/OutlinedLabel.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/Variation.h"
#include "ui/components/PointsBadge.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

ScreenHeader::ScreenHeader(QWidget *parent) : QWidget(parent), _title(new OutlinedLabel(this))
{
    setObjectName(u"Header"_s);
    _title->setObjectName(u"Title"_s);
    Variation::set(_title, u"SubtitleLabel"_s);
    _title->setAlignment(Qt::AlignCenter);
    _title->set_one_line(true);
    _title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _title->hide();
}

void ScreenHeader::set_title_key(const QString &key)
{
    _title_key = key;
    set_title(key);
}

// Leaves `_title_key` alone, so title_key() may then differ from the text on show.
void ScreenHeader::set_title(const QString &text)
{
    AutoText::set(_title, text);
}

void ScreenHeader::showEvent(QShowEvent *event)
{
    if (!_built)
        build();
    QWidget::showEvent(event);
}

void ScreenHeader::build()
{
    _built = true;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(row, GAP);
    if (_show_back) {
        // The row mirrors in right-to-left layouts, so the button then stands at the right and
        // points right; the arrow is chosen once, for the direction at this moment.
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        _back = ScreenKit::button(u"Back"_s, u"COMMON_BACK"_s, u"GhostButton"_s,
                                  rtl ? u"arrowRight"_s : u"arrowLeft"_s);
        connect(_back, &QPushButton::clicked, this, &ScreenHeader::back_requested);
        row->addWidget(_back);
    }
    // The stretch of 1 and the title's Ignored width policy give it the room the other parts
    // leave, whatever its text's length.
    row->addWidget(_title, 1);
    _title->show();
    if (_show_points && _player)
        row->addWidget(new PointsBadge(*_player, this));
}
