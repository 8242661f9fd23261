/*
 * Shows the player's points as a star and a number in one pill. The player's change signal and
 * each showing of the widget lead to the same refresh, which rewrites the number and the spoken
 * name together, so the two agree.
 */
#include "ui/components/PointsBadge.h"

#include "core/Locale.h"
#include "services/Player.h"
#include "services/Translations.h"
#include "ui/AccessibleRoles.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/Spoken.h"
#include "ui/Variation.h"
#include "ui/components/StarIcon.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

PointsBadge::PointsBadge(Player &player, QWidget *parent) : QFrame(parent), _player(&player)
{
    setObjectName(u"PointsBadge"_s);
    Variation::set(this, u"Pill"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(row, 8);
    // The badge says its points itself; the star beside them is only decoration.
    auto *star = new StarIcon(this);
    Spoken::name(star, [] { return QString(); });
    row->addWidget(star);
    _label = ScreenKit::label(QString(), u"SubtitleLabel"_s, false);
    _label->setObjectName(u"Points"_s);
    _label->setWordWrap(false);
    row->addWidget(_label);
    connect(_player, &Player::changed, this, &PointsBadge::refresh);
    AccessibleRoles::set("PointsBadge", QAccessible::StaticText);
    refresh();
}

void PointsBadge::showEvent(QShowEvent *event)
{
    refresh();
    QFrame::showEvent(event);
}

void PointsBadge::refresh()
{
    // The pointer is a QPointer and turns null if the player is destroyed first; the badge then
    // keeps the last number it showed.
    if (!_player)
        return;
    const int points = _player->points();
    _label->setText(Locale::format_number(points));
    // The count is captured by value, so the lambda stays valid after this call returns.
    Spoken::name(this, [points] {
        return Translations::text(u"COUNT_POINTS"_s, {{u"n"_s, Locale::format_number(points)}});
    });
}
