/*
 * Picks the section a screen is dressed in and passes its colours and map to ScreenKit::frame(),
 * with a default wherever the section leaves something out.
 */
#include "ui/SectionFrame.h"

#include "core/SectionCatalog.h"
#include "ui/ScreenKit.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace {

// A section without its colours gets the backdrop's usual gradient.
const QColor DEFAULT_TOP{0xBF, 0xE8, 0xFF};
const QColor DEFAULT_BOTTOM{0xF1, 0xED, 0xFF};

QColor colour_or(const QString &written, const QColor &fallback)
{
    // QColor is invalid for an empty or unreadable name, so both cases end in the fallback.
    const QColor colour(written);
    return colour.isValid() ? colour : fallback;
}

} // namespace

Section SectionFrame::find(const QString &id)
{
    const Section section = SectionCatalog::get_section(id);
    if (!section.is_empty())
        return section;
    const QList<Section> all = SectionCatalog::all();
    // An empty catalog yields an empty section, which build() can still show with its defaults.
    return all.isEmpty() ? Section() : all.first();
}

QWidget *SectionFrame::build(QWidget *root, const Section &section, double max_width, int bubble_seed)
{
    const QString map = section.map().isEmpty() ? u"general"_s : section.map();
    return ScreenKit::frame(root, colour_or(section.bg_top(), DEFAULT_TOP),
                            colour_or(section.bg_bottom(), DEFAULT_BOTTOM), max_width, bubble_seed,
                            u"map:"_s + map);
}
