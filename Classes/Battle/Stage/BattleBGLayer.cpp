/*
 * Builds the scrolling layers of the stage background, fills them with an id's pictures, and runs
 * their scrolling and shakes. The index in the array is the background type, and init has to
 * create the layers before setupBackGrounds can fill them. A direction's action enters through
 * actionWithData, which reads a shake into a config and puts a tagged sprite of the drawn
 * background over the layers. That tag is the only link between a running shake and the action
 * that stops it.
 */
#include "Battle/Stage/BattleBGLayer.h"

#include "Core/Json/DataConverter.h"
#include "Core/Layout/KWGLProgramCache.h"
#include "Core/Scene/KWScene.h"
#include "Core/Widget/ScrolledSpriteLayer.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Random.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The shake sprite is drawn over every background layer.
constexpr int kZShake = 10;

// A uniform angle in [0, 2π): the platform generator's lrand48 scaled to a full turn (presentation
// alone, so not the battle's prepared random list).
float randomAngle()
{
    // A fraction of 0.25 becomes 90 degrees and then π/2.
    const double unit = engine::Random::lrand48Fraction();
    return static_cast<float>(unit * 360.0 * std::numbers::pi / 180.0);
}

} // namespace

// The unchecked cast relies on the array holding nothing but the layers initBackGrounds puts
// there. The action must not add to or remove from the array while the loop runs.
template <typename Action> void BattleBGLayer::forEachBackGround(Action action) const
{
    if (!_backGrounds) {
        return;
    }
    for (engine::Ref* entry : *_backGrounds) {
        action(static_cast<ScrolledSpriteLayer*>(entry));
    }
}

BattleBGLayer::~BattleBGLayer()
{
    releaseBackGrounds();
}

bool BattleBGLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    initBackGrounds();
    return _backGrounds.get() != nullptr;
}

void BattleBGLayer::initBackGrounds()
{
    // Drops the layers of an earlier call first, so calling this again does not stack a second set
    // of children.
    releaseBackGrounds();
    _backGrounds = engine::Array::create();
    for (int type = 0; type < kBackGroundCount; ++type) {
        ScrolledSpriteLayer* layer = ScrolledSpriteLayer::create();
        if (layer == nullptr) {
            // A skipped layer would shift every later index away from its type, so one failure
            // drops the whole array, and init then reports false.
            _backGrounds.reset();
            return;
        }
        // The anchor is honoured, so a layer placed at (half the width, half its own height)
        // stands centred on the stage with its foot on the stage's bottom edge.
        layer->ignoreAnchorPointForPosition(false);
        layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        layer->setPosition(engine::Vec2(0.0f, 0.0f));
        // Children are added in rising type order with the same z order, so the floor is drawn
        // over the back layer, and that over the most-back one.
        addChild(layer);
        _backGrounds->addObject(layer);
    }
}

void BattleBGLayer::releaseBackGrounds()
{
    // The array still holds the layers while they leave their parent, so none of them is destroyed
    // in the middle of the loop. Afterwards the array is null, and a second call does nothing.
    forEachBackGround([](ScrolledSpriteLayer* layer) { layer->removeFromParent(); });
    if (_backGrounds) {
        _backGrounds->removeAllObjects();
    }
    _backGrounds.reset();
}

ScrolledSpriteLayer* BattleBGLayer::getBackGroundByType(int type) const
{
    if (!_backGrounds || type < 0 || static_cast<std::size_t>(type) >= _backGrounds->count()) {
        return nullptr;
    }
    return static_cast<ScrolledSpriteLayer*>(_backGrounds->getObjectAtIndex(static_cast<std::size_t>(type)));
}

void BattleBGLayer::setupBackGrounds(int id)
{
    // An id without an entry gives null here, and each picture name is then empty.
    engine::Dictionary* files = ResourcesManager::sharedManager()->getBackGroundFileNameByID(id);
    const auto picture = [files](const char* key) {
        return files != nullptr ? DataConverter::toString(files->objectForKey(key), "") : std::string();
    };
    setupBackGround(BG_TYPE_FLOOR, picture("bg_floor"), 5.0f);
    setupBackGround(BG_TYPE_BACK, picture("bg_back"), 2.0f);
    setupBackGround(BG_TYPE_MOST_BACK, picture("bg_most_back"), 0.0f);
}

void BattleBGLayer::setupBackGround(int type, const std::string& picture, float speed)
{
    ScrolledSpriteLayer* layer = getBackGroundByType(type);
    // A missing picture leaves the layer empty; the rest of the background still shows.
    if (layer == nullptr || !layer->setup(picture, speed)) {
        return;
    }
    makeBackgroundTextureColorOnly(layer);
    // In a stage 640 wide, a layer 200 high goes to (320, 100) and so covers y from 0 to 200.
    layer->setPosition(engine::Vec2(getContentSize().width * 0.5f, layer->getContentSize().height * 0.5f));
}

void BattleBGLayer::makeBackgroundTextureColorOnly(ScrolledSpriteLayer* /*layer*/)
{
    // Nothing is rasterised, so choosing the plain program for the batch and its sprites comes
    // down to having the program cache hold it.
    KWGLProgramCache* cache = KWGLProgramCache::getInstance();
    if (cache != nullptr) {
        cache->getOrCreateProgramByKey(KWGLProgramCache::SHADER_NAME_POSITION_TEXTURE_NO_MVP);
    }
}

void BattleBGLayer::startScroll(float duration, float speed)
{
    forEachBackGround([&](ScrolledSpriteLayer* layer) {
        // A speed of 0 keeps the separate speeds from set-up; any other value gives all layers the
        // same speed, which ends the parallax between them.
        if (speed != 0.0f) {
            layer->setScrollSpeed(speed);
        }
        layer->startScroll(duration);
    });
}

void BattleBGLayer::stopScroll()
{
    forEachBackGround([](ScrolledSpriteLayer* layer) { layer->stopScroll(); });
}

void BattleBGLayer::resetScroll()
{
    forEachBackGround([](ScrolledSpriteLayer* layer) { layer->resetScrollOffset(); });
}

void BattleBGLayer::setScrollSpeedWithFrontBase(float speed)
{
    if (!_backGrounds) {
        return;
    }
    // The loop has to run downwards, since each speed comes from the layer in front. A speed of 10
    // gives the floor 10, the back layer 3, the most-back layer 0, and index 0 then gets 0 times
    // 0.3, again 0.
    float running = speed;
    for (int index = static_cast<int>(_backGrounds->count()) - 1; index >= 0; --index) {
        ScrolledSpriteLayer* layer = getBackGroundByType(index);
        if (index == BG_TYPE_MOST_BACK) {
            running = 0.0f;
        }
        layer->setScrollSpeed(running);
        running *= 0.3f;
    }
}

engine::Texture2D* BattleBGLayer::getCombinedTexture()
{
    const engine::Size visible = KWScene::getVisibleSize();
    // Rounded up, so a fractional visible size does not lose its last row or column of pixels.
    engine::RenderTexture* texture = engine::RenderTexture::create(static_cast<int>(std::ceil(visible.width)),
                                                                   static_cast<int>(std::ceil(visible.height)));
    if (texture == nullptr || texture->getSprite() == nullptr) {
        return nullptr;
    }
    // Cleared to full transparency, so places no layer covers stay see-through in the shake
    // sprite.
    texture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    visit(texture->getRenderer(), engine::AffineTransform::IDENTITY);
    texture->end();
    return texture->getSprite()->getTexture();
}

int BattleBGLayer::validateShakeTag(int tag)
{
    return tag < 1 ? kDefaultShakeTag : tag;
}

void BattleBGLayer::shake(shake_config config)
{
    engine::Texture2D* texture = getCombinedTexture();
    if (texture == nullptr) {
        return;
    }
    const engine::Size& size = getContentSize();
    // With a texture 700 high and a layer 640 high, the rectangle starts at y 60 and reaches down
    // to 700.
    const engine::Size& textureSize = texture->getContentSize();
    // Texture rectangles count y downwards: the layer's picture is the bottom of the texture.
    const engine::Rect rect(0.0f, textureSize.height - size.height, size.width, size.height);
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture, rect);
    if (sprite == nullptr) {
        return;
    }
    // What is drawn into a texture lies upside down in it.
    sprite->setFlippedY(true);
    sprite->setOpacity(255);
    const engine::Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    sprite->setPosition(centre);
    addChild(sprite, kZShake, validateShakeTag(config.tag));

    std::vector<engine::FiniteTimeAction*> steps;
    // The sprite is already a child by now, so during the delay it stands still at the centre,
    // above the layers.
    if (config.delay > 0.0f) {
        steps.push_back(engine::DelayTime::create(config.delay));
    }
    // Each pass adds one move out and one back, both of the same duration. A count of 2 with a
    // duration of 0.05 and a delay of 0.1 lasts 0.1 + 4 × 0.05 = 0.3 seconds.
    for (int move = 0; move < config.count; ++move) {
        const float angle = randomAngle();
        const engine::Vec2 out = centre + engine::Vec2(std::cos(angle), std::sin(angle)) * config.radius;
        engine::FiniteTimeAction* away = engine::MoveTo::create(config.duration, out);
        // The scale changes during the first move out and returns to 1 during the last move back,
        // so the moves between keep it. With a count of 1 both happen in the same pass.
        if (move == 0) {
            away = engine::Spawn::create(away, engine::ScaleTo::create(config.duration, config.scale));
        }
        engine::FiniteTimeAction* back = engine::MoveTo::create(config.duration, centre);
        if (move == config.count - 1) {
            back = engine::Spawn::create(back, engine::ScaleTo::create(config.duration, 1.0f));
        }
        steps.push_back(away);
        steps.push_back(back);
    }
    // Ends the sequence by taking the sprite off the layer, so a shake needs no stop action. It
    // also gives the sequence a step when the count is 0 and there is no delay.
    steps.push_back(engine::RemoveSelf::create(true));
    sprite->runAction(engine::Sequence::create(steps));
}

void BattleBGLayer::shake(engine::Dictionary* data)
{
    if (data == nullptr) {
        return;
    }
    shake_config config;
    config.count = DataConverter::toInt(data->objectForKey("Count"), 0);
    config.tag = DataConverter::toInt(data->objectForKey("Tag"), 0);
    config.radius = DataConverter::toFloat(data->objectForKey("Radius"), 0.0f);
    // "Speed" is the time of one move, so a larger value makes the shake slower.
    config.duration = DataConverter::toFloat(data->objectForKey("Speed"), 0.0f);
    config.scale = DataConverter::toFloat(data->objectForKey("Scale"), 0.0f);
    config.delay = DataConverter::toFloat(data->objectForKey("Delay"), 0.0f);
    shake(config);
}

void BattleBGLayer::actionWithData(engine::Dictionary* data)
{
    if (data == nullptr) {
        return;
    }
    const std::string name = DataConverter::toString(data->objectForKey("Name"), "");
    if (name == "shake") {
        shake(data);
        return;
    }
    if (name != "shake stop") {
        return;
    }
    // Goes through the same check as the shake's own tag, so a stop without a "Tag" finds a shake
    // started without one: both become 100.
    const int tag = validateShakeTag(DataConverter::toInt(data->objectForKey("Tag"), 0));
    const float delay = DataConverter::toFloat(data->objectForKey("Delay"), 0.0f);
    // The wait runs on this layer, not on the sprite, and the tag is looked up only when it is
    // over. A shake that has ended by itself in the meantime is simply not found.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create([this, tag] { removeLayerByTag(tag); })}));
}

void BattleBGLayer::removeLayerByTag(int tag)
{
    engine::Node* child = getChildByTag(tag);
    if (child == nullptr) {
        return;
    }
    child->stopAllActions();
    child->removeFromParentAndCleanup(true);
}
