/*
 * Builds the sprites of one drop, throws them onto the stage and later flies them to a collector.
 * setDropItemNum picks frame, scale and sprite count and fills _items, the list that both
 * movements and the finished checks walk, so it has to run before them. Progress is read from
 * action tags: a sprite that still carries the tagged sequence is still moving. Each flight ends
 * in finishCollectActionOfItem, called through a bare pointer to the layer, which is why stopItems
 * runs before the list or the layer goes. The phase is only a record for the owner; no step here
 * waits on it.
 */
#include "Battle/Stage/BattleDropItemLayer.h"

#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BStepID.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/BezierBy.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kTag = "BattleDropItemLayer";
// The frames that cachedFrame finds have to lie in this picture, because their rectangles are
// applied to its texture.
constexpr const char* kItemsPicture = "drop_items.png";
constexpr int kSoundCoinAndBox = 1214;
constexpr int kSoundMana = 1215;

// One row of a sprite table: the closed range of amounts, the sprite count and scale.
struct SpriteRow {
    int low;
    int high;
    int count;
    float size;
};

// The largest 32-bit int: it leaves the last row of a table open at the top, so that a huge amount
// still finds a row.
constexpr int kNoLimit = 0x7fffffff;

// Larger amounts show larger sprites rather than ever more of them.
constexpr SpriteRow kSilverRows[] = {
    {0, 49, 3, 0.4f},    {50, 59, 4, 0.4f},   {60, 69, 5, 0.4f},    {70, 79, 6, 0.4f},    {80, 89, 7, 0.4f},
    {90, 99, 8, 0.4f},   {100, 109, 9, 0.4f}, {110, 119, 10, 0.4f}, {120, 129, 5, 0.6f},  {130, 139, 6, 0.6f},
    {140, 149, 7, 0.6f}, {150, 159, 8, 0.6f}, {160, 169, 9, 0.6f},  {170, 179, 10, 0.6f}, {180, kNoLimit, 15, 0.6f},
};
// The count drops back where the size steps up: 26 mana make ten sprites at 0.6, 27 make five at
// 0.8. Keep the rows free of gaps, since an amount that no row holds falls back to one sprite per
// unit.
constexpr SpriteRow kManaRows[] = {
    {0, 5, 3, 0.6f},   {6, 8, 4, 0.6f},   {9, 11, 5, 0.6f},    {12, 14, 6, 0.6f},    {15, 17, 7, 0.6f},
    {18, 20, 8, 0.6f}, {21, 23, 9, 0.6f}, {24, 26, 10, 0.6f},  {27, 29, 5, 0.8f},    {30, 32, 6, 0.8f},
    {33, 35, 7, 0.8f}, {36, 99, 8, 0.8f}, {100, 499, 9, 0.8f}, {500, 999, 10, 0.8f}, {1000, kNoLimit, 15, 0.8f},
};

// Uniform in [0, 1) and in [-1, 1], from the platform generator: the look of a drop is no part
// of the battle's prepared random list.
float unit()
{
    return static_cast<float>(engine::Random::drand48());
}

float symmetric()
{
    return unit() * 2.0f - 1.0f;
}

// The bound has to be above 0, as it is the divisor; results run from 0 to bound - 1.
int randomBelow(int bound)
{
    return static_cast<int>(engine::Random::lrand48() % bound);
}

// Looks the frame up under the name that the resources manager builds from the items' directory
// and the file name. A missing frame is logged here, so the callers can simply give up on null.
engine::SpriteFrame* cachedFrame(const std::string& name)
{
    engine::String* full =
        ResourcesManager::makeSpriteFrameName(BattleDropItemLayer::getImageDirPathOfItems(), name.c_str());
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(full->getCString());
    if (frame == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no sprite frame %s", full->getCString());
    }
    return frame;
}

} // namespace

// The type is set once create() has returned, so init() cannot rely on it. setDropItemNum reads it
// to choose the sprites.
BattleDropItemLayer* BattleDropItemLayer::createWithDropItemType(int type)
{
    BattleDropItemLayer* layer = create();
    if (layer != nullptr) {
        layer->_type = type;
    }
    return layer;
}

BattleDropItemLayer::~BattleDropItemLayer()
{
    stopItems();
}

bool BattleDropItemLayer::init()
{
    return engine::Node::init();
}

void BattleDropItemLayer::stopItems()
{
    if (!_items) {
        return;
    }
    // Items that have arrived stay in the list after leaving the stage, so the loop also meets
    // sprites without a parent; stopping those changes nothing.
    for (engine::Ref* object : *_items) {
        static_cast<engine::Node*>(object)->stopAllActions();
    }
}

engine::ValueMap BattleDropItemLayer::getItemSizeAndDropCount(int type, int amount)
{
    engine::ValueMap result{{"size", engine::Value(0.6f)}, {"count", engine::Value(amount)}};
    // Both stay null for the other types, so the loop runs zero times and the default values
    // stand.
    const SpriteRow* first = nullptr;
    const SpriteRow* last = nullptr;
    if (type == DROP_ITEM_TYPE_SILVER_COIN) {
        first = std::begin(kSilverRows);
        last = std::end(kSilverRows);
    } else if (type == DROP_ITEM_TYPE_MANA) {
        first = std::begin(kManaRows);
        last = std::end(kManaRows);
    }
    for (const SpriteRow* row = first; row != last; ++row) {
        // Both ends of a row count. 125 silver coins match the row from 120 to 129 and give five
        // sprites at 0.6; a negative amount matches none.
        if (amount >= row->low && amount <= row->high) {
            result["size"] = engine::Value(row->size);
            result["count"] = engine::Value(row->count);
            break;
        }
    }
    return result;
}

// An empty name tells setDropItemNum that the type has nothing to show.
std::string BattleDropItemLayer::frameNameOfType() const
{
    switch (_type) {
    case DROP_ITEM_TYPE_HP:
        return "heart1.png";
    case DROP_ITEM_TYPE_MP:
        return "crystal.png";
    case DROP_ITEM_TYPE_SILVER_COIN:
        return "coin1.png";
    case DROP_ITEM_TYPE_MANA:
        return "mana.png";
    case DROP_ITEM_TYPE_TRESURE_BOX:
        // Rarity 2 takes item_box3.png and 3 takes item_box2.png; other values, the initial 0
        // included, take the plain box. The rarity is read while the sprites are made, so
        // setDropItemRare has to come before setDropItemNum.
        return _rare == 2 ? "item_box3.png" : _rare == 3 ? "item_box2.png" : "item_box.png";
    default:
        return std::string();
    }
}

void BattleDropItemLayer::setDropItemNum(int amount, engine::Node* parent, int zOrder)
{
    _dropItemNum = amount;
    if (amount <= 0) {
        return;
    }
    const std::string frameName = frameNameOfType();
    if (frameName.empty()) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no items of drop type %d", _type);
        return;
    }
    float scale = _type == DROP_ITEM_TYPE_TRESURE_BOX ? 0.8f : 1.0f;
    // 40 hearts show 29 sprites, while _dropItemNum stays 40.
    int count = std::min(amount, kMaxItemSprites);
    if (_type == DROP_ITEM_TYPE_SILVER_COIN || _type == DROP_ITEM_TYPE_MANA) {
        const engine::ValueMap table = getItemSizeAndDropCount(_type, amount);
        scale = table.at("size").asFloat();
        count = table.at("count").asInt();
        // For coins and mana the stored number becomes the sprite count: after an amount of 1000
        // mana, getDropItemNum gives 15.
        _dropItemNum = count;
    }
    engine::String* path = ResourcesManager::makeFileUrl(getImageDirPathOfItems(), kItemsPicture);
    initItemsBatchNode(parent, path->getCString());
    if (!_itemsBatchNode) {
        return;
    }
    _itemsBatchNode->setLocalZOrder(zOrder);
    engine::Array* items = _type == DROP_ITEM_TYPE_SILVER_COIN
                               ? createItemSpritesOfSilverCoin(_itemsBatchNode.get(), frameName, scale, count)
                               : createItemSpritesOfDefault(_itemsBatchNode.get(), frameName, scale, count);
    // stopItems reaches only the sprites in _items, so the former ones are stopped before the new
    // list takes their place.
    stopItems();
    _items = items;
}

void BattleDropItemLayer::initItemsBatchNode(engine::Node* parent, const char* path)
{
    if (parent == nullptr || path == nullptr) {
        return;
    }
    // The former batch node leaves the stage together with the sprites in it, so a second
    // setDropItemNum does not pile a new drop on the old one.
    if (_itemsBatchNode) {
        _itemsBatchNode->removeFromParent();
    }
    _itemsBatchNode = engine::SpriteBatchNode::create(path, kMaxItemSprites);
    if (!_itemsBatchNode) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no batch node of %s", path);
        return;
    }
    parent->addChild(_itemsBatchNode.get());
}

void BattleDropItemLayer::addToItemsBatchNode(engine::Node* node)
{
    if (_itemsBatchNode && node != nullptr) {
        _itemsBatchNode->addChild(node);
    }
}

engine::Sprite* BattleDropItemLayer::addItemSprite(engine::SpriteBatchNode* batch, engine::SpriteFrame* frame,
                                                   float scale)
{
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
    if (sprite == nullptr) {
        return nullptr;
    }
    sprite->setScale(scale);
    // The Show step in playMovementDrop makes the sprite visible once its delays are over; the
    // collect flight does not show it.
    sprite->setVisible(false);
    batch->addChild(sprite);
    return sprite;
}

engine::Array* BattleDropItemLayer::createItemSpritesOfDefault(engine::SpriteBatchNode* batch,
                                                               const std::string& frameName, float scale, int count)
{
    engine::Array* items = engine::Array::create();
    // Without the frame an empty list comes back rather than null: playMovementDrop then returns
    // at once and the finished checks give true.
    engine::SpriteFrame* cached = cachedFrame(frameName);
    if (cached == nullptr) {
        return items;
    }
    // The frame's rectangle on the batch node's own texture, not rotated.
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(batch->getTexture(), cached->getRect());
    for (int i = 0; i < count && frame != nullptr; ++i) {
        if (engine::Sprite* sprite = addItemSprite(batch, frame, scale)) {
            items->addObject(sprite);
        }
    }
    return items;
}

// Coins differ from the other items in that they spin. The shared animation steps through its
// three frames at 21 to 30 frames a second, so one pass takes about 0.14 to 0.1 seconds and a full
// turn, forward and back, twice that.
engine::Array* BattleDropItemLayer::createItemSpritesOfSilverCoin(engine::SpriteBatchNode* batch,
                                                                  const std::string& /*frameName*/, float scale,
                                                                  int count)
{
    engine::Array* items = engine::Array::create();
    std::vector<engine::SpriteFrame*> frames;
    for (const char* name : {"coin1.png", "coin2.png", "coin3.png"}) {
        engine::SpriteFrame* cached = cachedFrame(name);
        // One missing picture gives up the whole set, as the spin needs all three.
        if (cached == nullptr) {
            return items;
        }
        // A batch node draws its children with a single texture, so the cached frames are rebuilt
        // on that one. Rotation, offset and original size go along, because the animation swaps
        // frames that may be trimmed differently.
        frames.push_back(engine::SpriteFrame::createWithTexture(batch->getTexture(), cached->getRect(),
                                                                cached->isRotated(), cached->getOffset(),
                                                                cached->getOriginalSize()));
    }
    // One spin speed per drop, so its coins turn together.
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, 1.0f / (21.0f + 9.0f * unit()));
    for (int i = 0; i < count && animation != nullptr; ++i) {
        engine::Sprite* sprite = addItemSprite(batch, frames.front(), scale);
        if (sprite == nullptr) {
            continue;
        }
        // A turn is the frames forward, then mirrored and backward.
        engine::Animate* forward = engine::Animate::create(animation);
        // The scale steps take no time and only flip the sprite between the passes. The spin
        // repeats without end and does not carry kActionTagDrop, so it does not hold up
        // isFinishedDropOfAllItems; stopAllActions ends it.
        sprite->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(0.0f, scale, scale), forward,
                                     engine::ScaleTo::create(0.0f, -scale, scale), forward->reverse())));
        items->addObject(sprite);
    }
    return items;
}

void BattleDropItemLayer::playMovementDrop(float delay, const engine::Vec2& position)
{
    if (!_items || _items->count() == 0) {
        return;
    }
    // The landing of the last item does not move the phase on. isFinishedDropOfAllItems tells when
    // that has happened, and setupCompletedDrop then has to be called to record it.
    _phase = PHASE_DROPPING;
    delay = std::max(delay, 0.0f);
    // Hearts and crystals rest 0.2 seconds at the end of the tagged sequence, so they count as
    // dropping for that much longer.
    const bool lingers = _type == DROP_ITEM_TYPE_HP || _type == DROP_ITEM_TYPE_MP;
    for (engine::Ref* object : *_items) {
        auto* item = static_cast<engine::Node*>(object);
        // One draw decides both directions: 0 sends the item to the right with a turn of +360
        // degrees, 1 to the left with -360.
        const int side = randomBelow(2);
        const float dx = static_cast<float>(side == 1 ? -randomBelow(60) : randomBelow(60));
        const float h = static_cast<float>(20 + randomBelow(20));
        // h runs from 20 to 39, so k runs from 0 to 19. With dx 40 and h 30, the last point of the
        // arc lies 40 aside and 30 below its start, and that of the bounce another 12 aside and
        // 2.5 lower.
        const float k = h - 20.0f;
        item->setPosition(engine::Vec2(position.x, position.y + 45.0f + 10.0f * symmetric()));

        const float duration = 0.2f + 0.3f * unit();
        engine::FiniteTimeAction* arc = engine::Spawn::create(
            engine::BezierBy::create(
                duration, {engine::Vec2(dx / 2.0f, 1.5f * h), engine::Vec2(dx, 0.75f * h), engine::Vec2(dx, -h)}),
            engine::RotateBy::create(duration, side == 0 ? 360.0f : -360.0f));
        engine::FiniteTimeAction* bounce =
            engine::BezierBy::create(0.15f, {engine::Vec2(0.0f, h / 4.0f), engine::Vec2(0.3f * dx, h / 4.0f),
                                             engine::Vec2(0.3f * dx, -k / 4.0f)});
        // 0 to 0.19 seconds, drawn for each item, so that the items do not all burst out in the
        // same frame.
        const float scatter = static_cast<float>(randomBelow(20)) / 100.0f;
        // After the given delay, a coin takes at least 0.2 + 0.2 + 0.15 = 0.55 seconds, and a
        // heart at most about 0.2 + 0.19 + 0.5 + 0.15 + 0.2 = 1.24.
        engine::Action* drop = engine::Sequence::create(
            engine::DelayTime::create(delay), engine::DelayTime::create(0.2f), engine::DelayTime::create(scatter),
            engine::Show::create(), arc, bounce, engine::DelayTime::create(lingers ? 0.2f : 0.0f));
        // The tag sits on the whole sequence, delays included, so an item that is still hidden
        // already counts as dropping.
        drop->setTag(kActionTagDrop);
        item->runAction(drop);
        item->setScaleX(item->getScaleX() * 0.8f);
        item->setScaleY(item->getScaleY() * 0.8f);
    }
}

void BattleDropItemLayer::playMovementCollect(const engine::Vec2& aim, float duration)
{
    if (!_items) {
        return;
    }
    playMovementCollect(aim, duration, static_cast<int>(_items->count()), _items.get());
}

void BattleDropItemLayer::playMovementCollect(const engine::Vec2& aim, float duration, int count)
{
    if (!_items) {
        return;
    }
    playMovementCollect(aim, duration, count, _items.get());
}

void BattleDropItemLayer::playMovementCollect(const engine::Vec2& aim, float duration, int count, engine::Array* items)
{
    _phase = PHASE_COLLECTING;
    int remaining = count;
    for (std::size_t i = 0; i < items->count(); ++i) {
        auto* item = static_cast<engine::Node*>(items->getObjectAtIndex(i));
        // Items in flight do not use up the count: while the first two are under way, a call with
        // a count of 3 sends the third, fourth and fifth.
        if (item->getActionByTag(kActionTagCollect) != nullptr) {
            continue;
        }
        // Ends a spin or an unfinished drop that would otherwise pull against the flight. It has
        // to come before runAction, or it would stop the flight as well.
        item->stopAllActions();
        // The place in the list counted from 1, which finishCollectActionOfItem reads to choose
        // the items that sound.
        item->setTag(static_cast<int>(i) + 1);
        engine::ActionInterval* move = nullptr;
        switch (_type) {
        case DROP_ITEM_TYPE_TRESURE_BOX:
            move = engine::EaseIn::create(
                engine::Spawn::create(engine::MoveTo::create(duration, aim), engine::ScaleTo::create(duration, 0.2f)),
                1.0f);
            break;
        case DROP_ITEM_TYPE_SILVER_COIN:
        case DROP_ITEM_TYPE_MANA:
            // Coins and mana spread out: each flight lasts up to half a second longer than asked
            // and ends within 5 units to either side of the aim. The end is therefore told by
            // isFinishedCollectOfAllItems, not by the duration.
            move = engine::EaseIn::create(
                engine::MoveTo::create(duration + 0.5f * unit(), engine::Vec2(aim.x + 5.0f * symmetric(), aim.y)),
                1.0f);
            break;
        default:
            move = engine::EaseBackIn::create(engine::MoveTo::create(duration + 0.2f * unit(), aim));
            break;
        }
        // The call is the last step of the tagged sequence, so an item stopped on its way does not
        // report an arrival.
        engine::Action* collect =
            engine::Sequence::create(move, engine::CallFunc::create([this, item] { finishCollectActionOfItem(item); }));
        collect->setTag(kActionTagCollect);
        item->runAction(collect);
        // Tested after the flight has started, so a count of 0 still sends one item: remaining
        // goes to -1 and the loop ends.
        if (--remaining <= 0) {
            break;
        }
    }
}

bool BattleDropItemLayer::isFinishedActionOfAllItems(int tag) const
{
    if (!_items) {
        return true;
    }
    for (engine::Ref* object : *_items) {
        auto* item = static_cast<engine::Node*>(object);
        // An arrived item has lost its parent and counts as finished, whatever actions it may
        // still hold.
        if (item->getParent() != nullptr && item->getActionByTag(tag) != nullptr) {
            return false;
        }
    }
    return true;
}

void BattleDropItemLayer::setupCompletedCollect()
{
    // Has to come before the reset: without the list, the sprites could no longer be reached to
    // stop their callbacks.
    stopItems();
    _items.reset();
    _phase = PHASE_COLLECTED;
}

void BattleDropItemLayer::playCollectSE()
{
    Battle::System* system = Battle::System::sharedSystem();
    if (system == nullptr || system->getStep() == BStepID::CLEAR) {
        return;
    }
    // 0 stands for no sound, which is what hearts and crystals keep.
    int number = 0;
    if (_type == DROP_ITEM_TYPE_SILVER_COIN || _type == DROP_ITEM_TYPE_TRESURE_BOX) {
        number = kSoundCoinAndBox;
    } else if (_type == DROP_ITEM_TYPE_MANA) {
        number = kSoundMana;
    }
    if (number != 0) {
        system->soundEffectPlayWithDelayAndMappingNo(0.0f, number);
    }
}

void BattleDropItemLayer::playCollectEffect(engine::Node* /*item*/)
{
    // Tests only the ends of the range 3 to 5, so silver coin, mana and treasure box have to keep
    // neighbouring numbers in the enum.
    if (_type < DROP_ITEM_TYPE_SILVER_COIN || _type > DROP_ITEM_TYPE_TRESURE_BOX) {
        return;
    }
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->playCollectedEffectByDropItemType(_type);
    }
}

void BattleDropItemLayer::finishCollectActionOfItem(engine::Node* item)
{
    if (item == nullptr) {
        return;
    }
    // The 1st, 6th, 11th ... arrival sounds, so a shower of coins does not drown the battle.
    if (item->getTag() % 5 == 1) {
        playCollectSE();
    }
    playCollectEffect(item);
    // The removal comes last because its clean-up also stops the sequence that is making this
    // call.
    item->removeAllChildrenWithCleanup(true);
    item->removeFromParentAndCleanup(true);
}
