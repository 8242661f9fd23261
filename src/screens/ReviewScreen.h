#pragma once

#include "core/ReviewItem.h"
#include "shell/Screen.h"

#include <QList>

class QBoxLayout;
class QFrame;
class QPushButton;
class ReportPanel;

// Looks back over a finished round: each question in order with the player's answer (or none), the
// right one as judged and the content's explanation, and a quiet way to report a question the
// player thinks is wrong. Opened from the result screen, back leads there again.
class ReviewScreen : public Screen {
    Q_OBJECT
public:
    static constexpr double MAX_WIDTH = 720;
    static constexpr int COLUMN_GAP = 14;
    static constexpr int CARD_GAP = 8;
    static constexpr int FIGURE_SIDE = 150;
    static constexpr int PICTURE_HEIGHT = 150;
    static constexpr int REPORT_FONT_PX = 22;

    ReviewScreen(Services &services, QVariantMap params, QWidget *parent = nullptr);

    const QList<ReviewItem> &items() const { return _items; }

private:
    QFrame *build_item(int index);
    void open_report(int index);
    void send_report(int index, const QString &reason, const QString &note);
    // The item's report line: the way to report, or where the report made already stands.
    void show_report_state(int index);

    QList<ReviewItem> _items;
    QList<QFrame *> _cards;
    ReportPanel *_panel = nullptr;
};
