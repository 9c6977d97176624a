/*
 * Holds back a footer press while the page has a question to ask about its changed party, replays
 * it through a callback, and otherwise hands it to the default footer action.
 */
#include "UnitMenu/DeckAll/QOXDeckAllFooterAction.h"

#include "Core/Platform/Loading.h"
#include "QOX/HeaderFooter/QOXFooter.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllLayer.h"

QOXDeckAllFooterAction* QOXDeckAllFooterAction::create(QOXUnitListDeckAllLayer* page)
{
    auto* action = new QOXDeckAllFooterAction();
    if (!action->init()) {
        delete action;
        return nullptr;
    }
    action->setPage(page);
    action->autorelease();
    return action;
}

QOXDeckAllFooterAction::~QOXDeckAllFooterAction() = default;

void QOXDeckAllFooterAction::actionOfButton(QOXFooter* footer, QOXFooterInfo::ButtonConf conf)
{
    if (_page != nullptr) {
        // The answer may come after the footer has been set up again: both are kept until then.
        engine::RefPtr<QOXDeckAllFooterAction> self(this);
        engine::RefPtr<QOXFooter> keptFooter(footer);
        // The replayed press passes through this check again, so it goes on only when the page has
        // no question left to show or has been taken away.
        if (_page->showDialogIfChangedDeckSets(
                [self, keptFooter, conf] { self->actionOfButton(keptFooter.get(), conf); })) {
            return;
        }
    }
    switch (conf.id) {
    case 2:
    case 3:
    case 4:
    case QOXFooterInfo::kMenuButtonId:
        Loading::dismiss();
        break;
    default:
        break;
    }
    QOXFooterAction::actionOfButton(footer, conf);
}
