/*
 * Puts a message label in a frame and works out where that frame goes. place() starts from the
 * size hint, cuts it to the visible width and leaves the position to placement().
 */
#include "ui/components/Toast.h"

#include "ui/LayoutScale.h"
#include "ui/ScreenKit.h"
#include "ui/Spoken.h"
#include "ui/Variation.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Toast::Toast(const QString &text, QWidget *layer) : QFrame(layer)
{
    setObjectName(u"Toast"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Variation::set(this, u"Toast"_s);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    _label = ScreenKit::label(text, u"ToastLabel"_s);
    _label->setObjectName(u"ToastLabel"_s);
    _label->setMinimumWidth(min_label_width(layer ? layer->width() : 720));
    box->addWidget(_label);
}

void Toast::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // The name is set before the alert and is read from the label, since the constructor's text
    // may be only a translation key.
    Spoken::name(this, [this] { return _label->text(); });
    Spoken::alert(this);
}

int Toast::min_label_width(int visible_width)
{
    // Where px() leaves numbers as they are, a width of 720 gives 560, 400 gives 336, and 64 or
    // less gives 0.
    return std::max(0, std::min(LayoutScale::px(MAX_MIN_WIDTH), visible_width - LayoutScale::px(64)));
}

QRect Toast::placement(const QSize &visible, const QSize &toast)
{
    return QRect(QPoint((visible.width() - toast.width()) / 2,
                        visible.height() - LayoutScale::px(BOTTOM_GAP) - toast.height()),
                 toast);
}

void Toast::place(const QSize &visible)
{
    // Wider than the window it cannot be; the label wraps within what is left.
    QSize size = sizeHint();
    if (size.width() > visible.width()) {
        size.setWidth(visible.width());
        // A layout without height-for-width gives no positive height here, so the hint's height
        // stays.
        size.setHeight(heightForWidth(size.width()) > 0 ? heightForWidth(size.width()) : size.height());
    }
    setGeometry(placement(visible, size));
}
