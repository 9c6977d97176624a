/*
 * Chooses between two views of a unit's evolution materials. Both are made once in init and kept
 * hidden in the same place; each update looks up the unit's evolution records, shows one view and
 * hides the other. The counts are passed through unchanged to the view that shows.
 */
#include "QOX/Unit/QOXEvoMateListLayer.h"

#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXEvoMateDivListBoard.h"
#include "QOX/Unit/QOXEvoMateNormalListLayer.h"

#include "engine/base/Array.h"

QOXEvoMateListLayer::~QOXEvoMateListLayer() = default;

bool QOXEvoMateListLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(engine::Size(kWidth, kHeight));
    _normalListLayer = QOXEvoMateNormalListLayer::createFromCcbi();
    _divListBoard = QOXEvoMateDivListBoard::createFromCcbi();
    // Either view may be null here; place skips it, and init still succeeds.
    place(_normalListLayer.get());
    place(_divListBoard.get());
    return true;
}

void QOXEvoMateListLayer::place(engine::Node* view)
{
    if (view == nullptr) {
        return;
    }
    // Hidden until an update picks a view, since both lie on the same spot, centred at (320, 50).
    view->setVisible(false);
    view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    view->setIgnoreAnchorPointForPosition(false);
    view->setPosition(engine::Vec2(kWidth / 2, kHeight / 2));
    addChild(view);
}

void QOXEvoMateListLayer::updateEvoMate(const QOXUnit::Master& master, engine::Dictionary* counts)
{
    EvoMasterData* table = QOXStaticDataCollection::sharedInstance()->getEvoMaster();
    engine::Array* records = table != nullptr ? table->getRecordsByMCardID(master.m_card_id) : nullptr;
    // A missing table, a null result and an empty list all count as having no records.
    if (records == nullptr || records->count() == 0) {
        updateWithNormalMate(master, counts);
    } else {
        updateWithDivMate(records, counts);
    }
}

void QOXEvoMateListLayer::updateWithNormalMate(const QOXUnit::Master& master, engine::Dictionary* counts)
{
    // The other view is hidden even when the wanted one is missing, so the tab is then empty
    // instead of showing an earlier unit's materials.
    if (_divListBoard) {
        _divListBoard->setVisible(false);
    }
    if (_normalListLayer) {
        _normalListLayer->setVisible(true);
        _normalListLayer->updateEvoMate(master, counts);
    }
}

void QOXEvoMateListLayer::updateWithDivMate(engine::Array* records, engine::Dictionary* counts)
{
    if (_normalListLayer) {
        _normalListLayer->setVisible(false);
    }
    if (_divListBoard) {
        _divListBoard->setVisible(true);
        _divListBoard->updateEvoMate(records, counts);
    }
}
