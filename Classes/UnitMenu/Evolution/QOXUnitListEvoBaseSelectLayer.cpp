/*
 * Connects the evolution base list's grid, picker and bottom panel, and keeps the panel in step
 * with the selected unit. Picker modes and the decide button are passed straight to the observer;
 * the layer itself filters nothing. updateEvoMate stores the unit and chooses between the fixed
 * and the divided panel, and the touch handlers later read that stored unit to find the material
 * under the finger. The id of the shown material and the pointer to its card are shared by
 * showDetail and hideDetail, which must change them together. The touch listener lives from
 * onEnter to onExit.
 */
#include "UnitMenu/Evolution/QOXUnitListEvoBaseSelectLayer.h"

#include "Core/Json/DataConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/MasterData/EvoMasterData.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXEvoMateSlots.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitPickerByEvo.h"
#include "QOX/Unit/QOXUnitPickerByEvoLoader.h"
#include "Resource/ResourcesManager.h"
#include "UnitMenu/Evolution/QOXEvoMateDetail.h"
#include "UnitMenu/Evolution/QOXUnitListEvoBaseSelectLayerLoader.h"
#include "UnitMenu/Evolution/QOXUnitListEvoBaseSelectLayerObserver.h"
#include "UnitMenu/Evolution/QOXUnitListEvoDataSource.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace {

constexpr const char* kTag = "QOXUnitListEvoBaseSelectLayer";

// Handed to QOXEvoMateSlots::drawSlot as the formatter of a slot's count, so 3 reads "Held: 3".
std::string heldText(int held)
{
    return "Held: " + std::to_string(held);
}

// The order is a contract: index i belongs to the slot tagged kFirstSlotTag + i, so evo_mate1_id
// goes with tag 101 and evo_mate5_id with 105. Drawing and touch lookup both index this array and
// would disagree if either used another order.
QOXEvoMateSlots::MateIds mateIds(const QOXUnit::Master& master)
{
    return {master.evo_mate1_id, master.evo_mate2_id, master.evo_mate3_id, master.evo_mate4_id, master.evo_mate5_id};
}

} // namespace

QOXUnitListEvoBaseSelectLayer::~QOXUnitListEvoBaseSelectLayer()
{
    _observer = nullptr;
}

QOXUnitListEvoBaseSelectLayer* QOXUnitListEvoBaseSelectLayer::createFromCcbi()
{
    return readSelectLayout<QOXUnitListEvoBaseSelectLayer>(
        kLayoutFile, kLoaderName, QOXUnitListEvoBaseSelectLayerLoader::create(),
        {{QOXUnitPickerByEvo::kLoaderName, QOXUnitPickerByEvoLoader::create()}});
}

bool QOXUnitListEvoBaseSelectLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node)
{
    // The base gets the first chance at a name; what it does not take is matched here, and then
    // just for nodes assigned to this layer itself.
    if (QOXUnitListSelectBaseLayer::onAssignMember(target, memberName, node)) {
        return true;
    }
    if (target != this) {
        return false;
    }
    // The strings are the member names used in the layout file, so a renamed node there needs the
    // same change here.
    return MemberBinding::bindListed(
        memberName, node, kTag,
        std::map<std::string, engine::RefPtr<CCBLabelTTFShadow>*>{{"UnitCountLabel", &_unitCountLabel}},
        std::map<std::string, engine::RefPtr<engine::Node>*>{{"NormalEvoNode", &_normalEvoNode},
                                                             {"EvoMateNode", &_evoMateNode},
                                                             {"DivEvoNode", &_divEvoNode},
                                                             {"DivListNode", &_divListNode}},
        std::map<std::string, engine::RefPtr<engine::Layer>*>{{"bottomTouchLayer", &_bottomTouchLayer}});
}

engine::ControlHandler QOXUnitListEvoBaseSelectLayer::onResolveControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName)
{
    if (target == this && selectorName == "actionOfDecisionButton") {
        // The observer is read when the button is pressed, not when the handler is made, so it may
        // be set after the layout has been read. Without one the press does nothing.
        return [this](engine::Ref*, int) {
            if (_observer != nullptr) {
                _observer->decisionSelection();
            }
        };
    }
    return QOXUnitListSelectBaseLayer::onResolveControlSelector(target, selectorName);
}

void QOXUnitListEvoBaseSelectLayer::onEnter()
{
    QOXUnitListSelectBaseLayer::onEnter();
    setPickerLineHeights(kLineHeight, kTopExtraLineHeight, kBottomExtraLineHeight);
    // A listener that is already there is kept, so entering again cannot register a second one.
    // onExit clears the member, which lets the next enter register afresh.
    if (!_bottomTouchLayer || _touchListener) {
        return;
    }
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    if (listener == nullptr) {
        return;
    }
    // A touch claimed by onTouchBegan stops here, so a finger on the panel does not also act on
    // what lies behind it.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    // The priority follows the touch area's place in the scene, not this layer's, so the panel is
    // asked according to where that area is drawn.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, _bottomTouchLayer.get());
    _touchListener = listener;
}

void QOXUnitListEvoBaseSelectLayer::onExit()
{
    // The handlers capture this layer, so the listener has to leave the dispatcher before the
    // layer can go. It is removed first and released second, because the dispatcher needs the
    // pointer.
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener.get());
        _touchListener.reset();
    }
    QOXUnitListSelectBaseLayer::onExit();
}

void QOXUnitListEvoBaseSelectLayer::updateUnitList(QOXUnitListDataSource* dataSource)
{
    QOXUnitListSelectBaseLayer::updateUnitList(dataSource);
    if (dataSource != nullptr) {
        updateUnitCount(dataSource->getHasCount(), dataSource->getAllCount());
    }
}

void QOXUnitListEvoBaseSelectLayer::updateUnitCount(int has, int all)
{
    writeUnitCount(_unitCountLabel.get(), has, all);
}

void QOXUnitListEvoBaseSelectLayer::updateModeType(int mode)
{
    if (_observer == nullptr) {
        return;
    }
    switch (mode) {
    case QOXUnitPickerByEvo::kTagAll:
        _observer->resetEvoFilter();
        break;
    case QOXUnitPickerByEvo::kTagPossible:
        _observer->changeFilterToEvoPossible();
        break;
    case QOXUnitPickerByEvo::kTagImpossible:
        _observer->changeFilterToEvoImpossible();
        break;
    case QOXUnitPickerByEvo::kTagEvent:
        _observer->changeFilterToEvoSpecialMate();
        break;
    case QOXUnitPickerByEvo::kTagMate:
        _observer->showMaterialList();
        break;
    default:
        break;
    }
}

// The rule looks at the unit alone; icon and selection flags are ignored, and a null unit is not
// greyed.
bool QOXUnitListEvoBaseSelectLayer::isGrayoutUnitIcon(QOXUnitIcon* /*icon*/, QOXUnit* unit,
                                                      bool /*canMultiSelection*/, bool /*nextSelectable*/)
{
    return unit != nullptr && !unit->isFulfillEvolution();
}

void QOXUnitListEvoBaseSelectLayer::playGrayOutOfUnitIcon(QOXUnitIcon* icon)
{
    if (icon != nullptr) {
        icon->playGrayOutWithEvoImpossible();
    }
}

// ---- the panel -----------------------------------------------------------------------------

void QOXUnitListEvoBaseSelectLayer::updateEvoMate(QOXUnit* unit, engine::Dictionary* heldCounts)
{
    _shownUnit = unit;
    for (engine::Node* panel : {_normalEvoNode.get(), _divEvoNode.get()}) {
        if (panel != nullptr) {
            panel->setVisible(false);
        }
    }
    if (unit == nullptr) {
        return;
    }
    EvoMasterData* table = QOXStaticDataCollection::sharedInstance()->getEvoMaster();
    engine::Array* records = table != nullptr ? table->getRecordsByMCardID(unit->getMaster().m_card_id) : nullptr;
    // A missing table counts the same as a card without records: both lead to the fixed panel.
    if (records == nullptr || records->count() == 0) {
        if (_normalEvoNode) {
            _normalEvoNode->setVisible(true);
        }
        updateWithNormalEvo(unit->getMaster(), heldCounts);
    } else {
        if (_divEvoNode) {
            _divEvoNode->setVisible(true);
        }
        updateWithDivEvo(records, heldCounts);
    }
}

void QOXUnitListEvoBaseSelectLayer::updateWithNormalEvo(const QOXUnit::Master& master, engine::Dictionary* heldCounts)
{
    if (!_evoMateNode) {
        return;
    }
    // Just the slot holder is hidden here; the panel around it stays visible, as updateEvoMate has
    // already shown it.
    if (heldCounts == nullptr || master.evo_flg == 0) {
        _evoMateNode->setVisible(false);
        return;
    }
    _evoMateNode->setVisible(true);
    // The map is keyed by slot tag, not by index: for i = 2 the tag is 103 and the id is
    // evo_mate3_id. at() throws for a missing key, so darkSlots has to supply an entry for each of
    // the five tags.
    const std::map<int, bool> dark = getEvoMateBlackVisible(master, heldCounts);
    const QOXEvoMateSlots::MateIds ids = mateIds(master);
    for (int i = 0; i < kMateSlotCount; ++i) {
        const int tag = kFirstSlotTag + i;
        updateEvoMateNode(ids[i], heldCounts, dark.at(tag), tag);
    }
}

std::map<int, bool> QOXUnitListEvoBaseSelectLayer::getEvoMateBlackVisible(const QOXUnit::Master& master,
                                                                          engine::Dictionary* heldCounts)
{
    return QOXEvoMateSlots::darkSlots(mateIds(master), heldCounts);
}

void QOXUnitListEvoBaseSelectLayer::updateEvoMateNode(int mateId, engine::Dictionary* heldCounts, bool dark, int tag)
{
    QOXEvoMateSlots::drawSlot(_evoMateNode.get(), mateId, heldCounts, dark, tag, heldText);
}

void QOXUnitListEvoBaseSelectLayer::updateWithDivEvo(engine::Array* records, engine::Dictionary* heldCounts)
{
    if (!_divListNode) {
        return;
    }
    if (heldCounts == nullptr || records == nullptr || records->count() == 0) {
        _divListNode->setVisible(false);
        return;
    }
    _divListNode->setVisible(true);
    // All seven slots are visited even when there are fewer records, so that slots filled for an
    // earlier unit are cleared. With three records, tags 101 to 103 are drawn and 104 to 107
    // receive null and hide. Records past the seventh are not drawn.
    for (int i = 0; i < kResultSlotCount; ++i) {
        auto* record = static_cast<std::size_t>(i) < records->count()
                           ? dynamic_cast<engine::Dictionary*>(records->getObjectAtIndex(i))
                           : nullptr;
        updateDivEvoNode(record, heldCounts, kFirstSlotTag + i);
    }
}

void QOXUnitListEvoBaseSelectLayer::updateDivEvoNode(engine::Dictionary* record, engine::Dictionary* heldCounts,
                                                     int tag)
{
    engine::Node* slot = _divListNode ? _divListNode->getChildByTag(tag) : nullptr;
    if (slot == nullptr) {
        return;
    }
    // Slot tags and the tags inside a slot share numbers: 101 under _divListNode is the first
    // slot, while 101 under a slot is its picture.
    auto* picture = slot->getChildByTag<engine::Sprite>(kTagResultPicture);
    auto* cover = slot->getChildByTag<engine::Sprite>(kTagResultCover);
    if (record == nullptr || heldCounts == nullptr || picture == nullptr || cover == nullptr) {
        slot->setVisible(false);
        return;
    }
    slot->setVisible(true);
    const int evolvedId = DataConverter::toInt(record->objectForKey(EvoMasterData::KEY_EVO_ID), 0);
    picture->initWithFile(ResourcesManager::sharedManager()->getUnitIconFileNameByID(evolvedId));
    // The cover is the darkening, so it shows when the held counts do not suffice for this record.
    cover->setVisible(!QOXUnitHelper::hasEnoughEvoMates(heldCounts, record));
}

// ---- the material detail under the finger --------------------------------------------------

bool QOXUnitListEvoBaseSelectLayer::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    // Returning false leaves the touch to others. Inside the area the touch is claimed even when
    // no material is under it, so that the finger can slide onto a slot later.
    if (!QOXDialogParts::isOnNode(_bottomTouchLayer.get(), touch)) {
        return false;
    }
    updateDetailForTouch(touch);
    return true;
}

void QOXUnitListEvoBaseSelectLayer::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    // The position is not checked against the touch area again; a finger that has left the slots
    // simply matches none, and the card hides.
    updateDetailForTouch(touch);
}

void QOXUnitListEvoBaseSelectLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    hideDetail();
}

void QOXUnitListEvoBaseSelectLayer::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    hideDetail();
}

void QOXUnitListEvoBaseSelectLayer::updateDetailForTouch(const engine::Touch* touch)
{
    // The divided panel has no detail card, so touches on it end here.
    if (_shownUnit == nullptr || !_normalEvoNode || !_normalEvoNode->isVisible()) {
        return;
    }
    const QOXEvoMateSlots::MateIds ids = mateIds(_shownUnit->getMaster());
    // Stays 0 when the finger is between slots, and showDetail takes 0 as the order to hide. The
    // loop does not stop at a match, so if pictures overlap the later slot wins.
    int touched = 0;
    for (int i = 0; i < kMateSlotCount; ++i) {
        engine::Node* slot = _evoMateNode ? _evoMateNode->getChildByTag(kFirstSlotTag + i) : nullptr;
        engine::Node* picture = slot != nullptr ? slot->getChildByTag(QOXEvoMateSlots::kTagPicture) : nullptr;
        if (slot != nullptr && slot->isVisible() && picture != nullptr && QOXDialogParts::isOnNode(picture, touch)) {
            touched = ids[i];
        }
    }
    showDetail(touched);
}

void QOXUnitListEvoBaseSelectLayer::showDetail(int mateId)
{
    if (mateId == 0) {
        hideDetail();
        return;
    }
    // Moves arrive many times while the finger rests on one picture; the card already up is kept
    // instead of being rebuilt each time.
    if (mateId == _shownMateId) {
        return;
    }
    QOXUnitListBaseLayer* page = getUnitListLayer();
    auto* source = page != nullptr ? page->getDataSource<QOXUnitListEvoDataSource>() : nullptr;
    if (source == nullptr || !_bottomTouchLayer) {
        return;
    }
    _shownMateId = mateId;
    // The card belongs to the touch area as its child and _detail is a plain pointer, so it is
    // cleared at once after the removal, which may free the card.
    if (_detail != nullptr) {
        _detail->removeFromParent();
        _detail = nullptr;
    }
    QOXEvoMateDetail* detail = QOXEvoMateDetail::createFromCcbi();
    if (detail == nullptr) {
        return;
    }
    detail->setup(source->getUnitContainer(), mateId, source->getEvoMateNum(mateId), !source->isCommonEvoMate(mateId));
    // In the touch area's own coordinates its height is its top edge: with a height of 150 the
    // card is placed at y = 150.
    detail->setPositionY(_bottomTouchLayer->getContentSize().height);
    detail->setScale(kDetailScale);
    _bottomTouchLayer->addChild(detail);
    _detail = detail;
}

void QOXUnitListEvoBaseSelectLayer::hideDetail()
{
    // Resetting the id is what lets the same material be shown again: with the old id left in
    // place, showDetail would return early and the card would stay hidden. The hidden card remains
    // a child until showDetail replaces it.
    _shownMateId = 0;
    if (_detail != nullptr) {
        _detail->setVisible(false);
    }
}
