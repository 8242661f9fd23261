#pragma once

#include "ui/UITokens.h"

#include "shell/Screen.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QSize>

class CardGrid;
class QFrame;

// The mascots as a grid of cards: who is the companion, who can be picked and what the locked ones
// still need. The cards are made once and brought up to date in place whenever the player announces
// a change, so that choosing a companion moves nothing on the screen.
class CharactersScreen : public Screen {
    Q_OBJECT
public:
    CharactersScreen(Services &services, QVariantMap params, QWidget *parent = nullptr);

    int columns() const;

    static constexpr QSize VIEW_MIN{190, 210};
    static constexpr int LOCKED_HEIGHT = 2 * 2 * UITokens::FONT_SMALL; // two lines of the small label
    static inline const QColor LOCKED_TINT = QColor::fromRgbF(0.25f, 0.22f, 0.35f, 0.55f);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    QFrame *build_card(const QString &id);
    // The card's look and its one action (chosen, pick, or what unlocks it) as the player stands now.
    void refresh_card(QFrame *card, const QString &id);
    QWidget *build_action(const QString &id);
    QCoro::Task<> pick(QString id);

    CardGrid *_grid = nullptr;
    QList<QPointer<QFrame>> _cards;
};
