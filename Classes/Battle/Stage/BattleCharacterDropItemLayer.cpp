/*
 * Plays, polls and collects the items that one character drops. addDropDataWithPlay turns a data
 * dictionary into a BattleDropItemLayer child, and from then on the child list is the record of
 * what is still on the stage. update walks that list and acts on each drop's phase, while
 * isFinishedDropAction tells a caller whether the falling is over and collectDropItems sends the
 * drops to their targets. The character number has to be set before drops are added or collected,
 * because both the dropper's view and the drop records are looked up by it.
 */
#include "Battle/Stage/BattleCharacterDropItemLayer.h"

#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleDropItem.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/Stage/BattleDropItemLayer.h"
#include "Battle/Stage/BattleStageHeaderLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"

#include <vector>

namespace {

constexpr const char* kTag = "BattleCharacterDropItemLayer";
constexpr float kCollectToHeaderDuration = 0.3f;
constexpr float kCollectToUnitDuration = 0.5f;

// The drop's z order above its dropper's view, so that boxes lie under coins and hearts; -1 for a
// type that is not dropped.
int zOffsetOfType(int type)
{
    switch (type) {
    case BattleDropItemLayer::DROP_ITEM_TYPE_HP:
    case BattleDropItemLayer::DROP_ITEM_TYPE_SILVER_COIN:
    case BattleDropItemLayer::DROP_ITEM_TYPE_MANA:
        return 3;
    case BattleDropItemLayer::DROP_ITEM_TYPE_MP:
        return 2;
    case BattleDropItemLayer::DROP_ITEM_TYPE_TRESURE_BOX:
        return 1;
    default:
        return -1;
    }
}

// Copies the matching children into a vector of its own, so update can remove a drop from the node
// while it loops without disturbing the list it walks.
std::vector<BattleDropItemLayer*> dropLayersOf(const engine::Node* node)
{
    std::vector<BattleDropItemLayer*> drops;
    for (engine::Node* child : node->getChildren()) {
        if (auto* drop = dynamic_cast<BattleDropItemLayer*>(child)) {
            drops.push_back(drop);
        }
    }
    return drops;
}

} // namespace

// Polling is tied to being on stage: it starts here and onExit stops it again.
void BattleCharacterDropItemLayer::onEnter()
{
    engine::Node::onEnter();
    scheduleUpdate();
}

void BattleCharacterDropItemLayer::onExit()
{
    unscheduleUpdate();
    engine::Node::onExit();
}

// Gives null when there is no battle system or no layer manager, so callers must test the result.
BattleStageLayer* BattleCharacterDropItemLayer::stageLayer()
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleLayerManager* manager = system ? system->getLayerManager() : nullptr;
    return manager ? manager->getStageLayer() : nullptr;
}

void BattleCharacterDropItemLayer::addDropDataWithPlay(engine::Dictionary* data)
{
    // Null data also ends in a null value, so the early return below covers both cases and data
    // can be used freely after it.
    auto* value = data ? dynamic_cast<engine::Integer*>(data->objectForKey("drop_value")) : nullptr;
    if (value == nullptr) {
        return;
    }
    auto* typeObject = dynamic_cast<engine::Integer*>(data->objectForKey("drop_type"));
    const int type = typeObject ? typeObject->getValue() : 0;
    const int zOffset = zOffsetOfType(type);
    if (zOffset < 0) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no drop of type %d", type);
        return;
    }
    BattleStageLayer* stage = stageLayer();
    BattleCharacterLayer* dropper = stage ? stage->getCharacterLayerByNo(_characterNumber) : nullptr;
    BattleDropItemLayer* drop = BattleDropItemLayer::createWithDropItemType(type);
    if (dropper == nullptr || drop == nullptr) {
        return;
    }
    if (type == BattleDropItemLayer::DROP_ITEM_TYPE_TRESURE_BOX) {
        drop->setDropItemRare(DataConverter::toInt(data->objectForKey("drop_rare"), 0));
    }
    const float delay = DataConverter::toFloat(data->objectForKey("Delay"), 0.0f);
    // The z order is relative to the dropper: with a default z order of 20, a silver coin gets 23
    // and a treasure box 21.
    drop->setDropItemNum(value->getValue(), stage, dropper->getDefaultZOrder() + zOffset);
    drop->playMovementDrop(delay, dropper->getPosition());
    // Only a drop that has really entered the dropping phase becomes a child; any other is not
    // added and so is not polled.
    if (drop->getPhase() == BattleDropItemLayer::PHASE_DROPPING) {
        addChild(drop);
    }
}

void BattleCharacterDropItemLayer::update(float /*dt*/)
{
    for (BattleDropItemLayer* drop : dropLayersOf(this)) {
        switch (drop->getPhase()) {
        case BattleDropItemLayer::PHASE_NONE:
        case BattleDropItemLayer::PHASE_COLLECTED:
            drop->removeFromParentAndCleanup(true);
            break;
        case BattleDropItemLayer::PHASE_DROPPING:
            if (drop->isFinishedDropOfAllItems()) {
                drop->setupCompletedDrop();
            }
            break;
        case BattleDropItemLayer::PHASE_COLLECTING:
            if (drop->isFinishedCollectOfAllItems()) {
                drop->setupCompletedCollect();
            }
            break;
        default:
            break;
        }
    }
}

// Checks the items as well as the phase, so a drop whose items have landed counts as finished even
// before update has completed it. Without any drops the answer is true.
bool BattleCharacterDropItemLayer::isFinishedDropAction() const
{
    for (BattleDropItemLayer* drop : dropLayersOf(this)) {
        if (drop->getPhase() == BattleDropItemLayer::PHASE_DROPPING && !drop->isFinishedDropOfAllItems()) {
            return false;
        }
    }
    return true;
}

void BattleCharacterDropItemLayer::collectDropItems()
{
    const std::vector<BattleDropItemLayer*> drops = dropLayersOf(this);
    BattleStageLayer* stage = stageLayer();
    if (drops.empty() || stage == nullptr) {
        return;
    }
    BattleStageHeaderLayer* header = stage->getHeaderLayer();
    // Without a header the items fly to the origin instead of a counter.
    const auto aimOf = [&](int tag) {
        return header ? header->getAimPositionAtItem(tag, stage) : engine::Vec2(0.0f, 0.0f);
    };
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* data = system ? system->getDataManager() : nullptr;
    for (BattleDropItemLayer* drop : drops) {
        const int type = drop->getDropItemType();
        // The range test relies on the coin, mana and box types having consecutive values, with
        // the coin lowest and the box highest.
        if (type >= BattleDropItemLayer::DROP_ITEM_TYPE_SILVER_COIN &&
            type <= BattleDropItemLayer::DROP_ITEM_TYPE_TRESURE_BOX) {
            // Types 3, 4 and 5 go to the header's counters 1, 2 and 3.
            drop->playMovementCollect(aimOf(type - 2), kCollectToHeaderDuration);
            continue;
        }
        BattleDropItem* records = data ? data->getDropItem() : nullptr;
        if (records == nullptr) {
            continue;
        }
        // One drop can be shared among several units: each record of this type starts its own
        // flight with its own count, so records of 2 and 1 send two items to one unit and one to
        // another. A record whose collector has no view is skipped.
        for (const BattleDropItem::DropData& record :
             records->getDropDataByDropperNumber(static_cast<int>(_characterNumber))) {
            BattleCharacterLayer* collector =
                record.itemType == type
                    ? stage->getCharacterLayerByNo(static_cast<unsigned int>(record.collectorNumber))
                    : nullptr;
            if (collector != nullptr) {
                drop->playMovementCollect(collector->getDefaultPosition(), kCollectToUnitDuration, record.count);
            }
        }
    }
}
