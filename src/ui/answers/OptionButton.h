#pragma once

#include <QPushButton>

// A choice option's button: its variation's box like any button, with the text wrapped at word
// boundaries instead of cut off, so that a long option grows downward rather than widening the grid.
class OptionButton : public QPushButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return _preferred_height == 0; }
    int heightForWidth(int width) const override;
    // A drawn option has no text to wrap: it asks for the preferred height and gives way down to the
    // least one where the screen is short (canvas pixels), rather than overlapping its neighbours.
    void set_picture_heights(int least, int preferred);

    static constexpr int WIDEST_TEXT = 420; // beyond this the natural width wraps
    static constexpr int GLYPH_RADIUS = 15;

    // The verdict this option shows: a check or a cross at its leading end beside the colour.
    enum class Mark { None, Right, Wrong };
    Mark mark() const { return _mark; }
    void set_mark(Mark mark);
    // Where the mark's disc stands for a button of the given size and direction.
    static QPointF mark_centre(const QSizeF &size, Qt::LayoutDirection direction);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMarginsF content_margins() const;

    Mark _mark = Mark::None;
    int _preferred_height = 0; // canvas pixels; 0 for a text option, whose text decides
};
