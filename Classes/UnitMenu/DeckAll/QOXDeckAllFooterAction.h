#pragma once

#include "QOX/HeaderFooter/QOXFooterAction.h"

class QOXUnitListDeckAllLayer;

// The footer's buttons while the party-building page is shown: leaving through the footer first
// asks whether to save a changed party. The page is not owned; the page takes itself away (and
// puts the default action back on the footer) when it leaves the stage, so a press after that
// acts as the default action does.
class QOXDeckAllFooterAction : public QOXFooterAction {
public:
    static QOXDeckAllFooterAction* create(QOXUnitListDeckAllLayer* page);

    QOXDeckAllFooterAction() = default;
    ~QOXDeckAllFooterAction() override;

    // While the page is there and its party changed, the press waits for the player's answer.
    // Otherwise the buttons that open another page (2, 3, 4 and the menu) first take away the busy
    // indicator, then the default action runs.
    void actionOfButton(QOXFooter* footer, QOXFooterInfo::ButtonConf conf) override;

    QOXUnitListDeckAllLayer* getPage() const { return _page; }
    void setPage(QOXUnitListDeckAllLayer* page) { _page = page; }

private:
    QOXUnitListDeckAllLayer* _page = nullptr;
};
