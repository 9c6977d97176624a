/*
 * Draws the gauge by cutting the fill sprite's texture rect to a share of the full width, with the
 * base, loss trail, highlight and mark layered around it by z order. init builds the sprites with
 * the fill at zero width; setupWithMaxSize must then give the full size, because later widths are
 * that size times the rate. updateCurrentValue stores a value and updateBarNode redraws from it,
 * using the width remembered from the last redraw to measure a loss. The trail and the highlight
 * are temporary children that remove themselves, and their tags keep each to one at a time.
 */
#include "Battle/PartyStatus/BattleCommandMPBar.h"

#include "Battle/System.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/SpriteFrameCache.h"

#include <vector>

namespace {

constexpr float kAnimationDelay = 0.05f;
constexpr float kLossDuration = 1.6f;
constexpr float kHighLightStep = 1.0f;
constexpr float kHighLightMinimumMax = 400.0f;

engine::SpriteFrame* frameOf(const char* file)
{
    engine::String* name = ResourcesManager::makeSpriteFrameName(BattleCommandMPBar::kImageFolder, file);
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name->getCString());
}

// A sprite of the frame, anchored at its lower left corner; null when the frame is not cached.
engine::Sprite* spriteOf(const char* file)
{
    engine::SpriteFrame* frame = frameOf(file);
    engine::Sprite* sprite = frame != nullptr ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
    if (sprite != nullptr) {
        sprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    }
    return sprite;
}

} // namespace

bool BattleCommandMPBar::init()
{
    if (!BarLayer::init()) {
        return false;
    }
    initSubLayers();
    return true;
}

void BattleCommandMPBar::initSubLayers()
{
    if (engine::Sprite* base = spriteOf("battle_mp_base.png")) {
        base->setPosition(engine::Vec2(0.0f, 0.0f));
        addChild(base, kZBase);
    }
    createBar();
    if (engine::Sprite* mark = spriteOf("battle_mp_mark.png")) {
        mark->setPosition(engine::Vec2(1.0f, 0.0f));
        addChild(mark, kZMark);
    }
}

void BattleCommandMPBar::createBar()
{
    // The gauge sheet is cached with the battle's resources; its animation frames are numbered from 1.
    std::vector<engine::SpriteFrame*> animationFrames;
    // Counts up until a frame is not in the cache, so a gap ends the animation: with 1, 2 and 4
    // cached, only 1 and 2 play.
    for (int i = 1;; ++i) {
        engine::String* file = engine::String::createWithFormat("mp_anim_%d.png", i);
        engine::SpriteFrame* frame = frameOf(file->getCString());
        if (frame == nullptr) {
            break;
        }
        animationFrames.push_back(frame);
    }
    if (animationFrames.empty()) {
        return;
    }
    _bar = engine::Sprite::createWithSpriteFrame(animationFrames.front());
    if (!_bar) {
        return;
    }
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(animationFrames, kAnimationDelay);
    _bar->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    _bar->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    _bar->setPosition(engine::Vec2(0.0f, 0.0f));
    const engine::Rect rect = _bar->getTextureRect();
    // Only the width is cut to zero; updateBarNode later reads the origin and height back from
    // this rect.
    _bar->setTextureRect(engine::Rect(rect.origin, engine::Size(0.0f, rect.size.height)));
    _bar->setVisible(false);
    addChild(_bar.get(), kZBar);
}

void BattleCommandMPBar::setupWithMaxSize(const engine::Size& size)
{
    setMaxPreferredSize(size);
    setContentSize(size);
    setupBarNode();
    updateCurrentValue(0.0f);
}

void BattleCommandMPBar::setupBarNode()
{
    if (!_bar) {
        return;
    }
    getPercentage()->setupValues(getMaxValue(), getMinValue(), 0.0f);
    // Passed as rising so that emptying the gauge at set-up plays no loss trail.
    updateBarNode(true);
}

void BattleCommandMPBar::updateCurrentValue(float value)
{
    // Read before the base class overwrites it. An equal value counts as rising, so setting the
    // same MP again neither plays a trail nor stops the highlight.
    const float previous = getCurrentValue();
    BarLayer::updateCurrentValue(value);
    updateBarNode(value >= previous);
}

void BattleCommandMPBar::updateBarNode(bool rising)
{
    if (!_bar) {
        return;
    }
    const engine::Rect rect = _bar->getTextureRect();
    // With a full width of 200 and a rate of 0.25 the fill becomes 50 wide.
    const engine::Size next(getMaxPreferredSize().width * getPercentage()->getRate(), rect.size.height);
    if (!rising) {
        // The trail needs the old width, so it is played before _barSizePreviousOne takes the new
        // one.
        playLossValue(_barSizePreviousOne, next);
        removeHighLight();
    }
    _barSizePreviousOne = next;
    // The fill's animation puts whole frames back; a fill already cut to this width is left as it is.
    if (rect.size == next && _bar->getContentSize() == next && !_bar->isTextureRectRotated()) {
        return;
    }
    // The origin stays put, so the picture is cut from its right end instead of being squeezed.
    _bar->setTextureRect(engine::Rect(rect.origin, next));
}

bool BattleCommandMPBar::isMaxCharged() const
{
    return getPercentage()->getRate() >= 1.0f;
}

void BattleCommandMPBar::playActionOfMaxCharged()
{
    if (isMaxCharged() && getMaxValue() >= kHighLightMinimumMax) {
        startHighLight();
    }
}

void BattleCommandMPBar::startHighLight()
{
    if (Battle::System::isSimpleEffectOfUnitStatus() || getChildByTag(kTagHighLight) != nullptr) {
        return;
    }
    engine::Sprite* light = spriteOf("battle_mp_fx2.png");
    if (light == nullptr) {
        return;
    }
    const float width = light->getContentSize().width;
    // Stretches the light to the whole gauge: a picture 50 wide on a gauge of 200 gives 4. A
    // picture without width gets 1, which avoids a division by zero.
    const float fullScale = width > 0.0f ? getMaxPreferredSize().width / width : 1.0f;
    light->setPosition(engine::Vec2(0.0f, 0.0f));
    // Additive blending: the light's colour is added to the fill below it and brightens it.
    light->setBlendFunc(engine::BlendFunc{engine::BlendFunc::ONE, engine::BlendFunc::ONE});
    light->setScaleX(0.0f);
    // Anchored at its left edge, the light first grows rightwards to the full width, then shrinks
    // while that edge moves to the right end, so it leaves on the right. RemoveSelf frees the tag
    // for the next sweep.
    light->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kHighLightStep, fullScale, 1.0f),
        engine::Spawn::create(engine::ScaleTo::create(kHighLightStep, 0.0f, 1.0f),
                              engine::MoveTo::create(kHighLightStep, engine::Vec2(getMaxPreferredSize().width, 0.0f)),
                              engine::FadeOut::create(kHighLightStep)),
        engine::RemoveSelf::create()));
    addChild(light, kZHighLight, kTagHighLight);
}

void BattleCommandMPBar::removeHighLight()
{
    removeChildByTag(kTagHighLight);
}

void BattleCommandMPBar::playLossValue(const engine::Size& previous, const engine::Size& next)
{
    // A trail still running is left to finish, so a second loss within its 1.6 seconds gets no
    // trail of its own.
    if (Battle::System::isSimpleEffectOfUnitStatus() || getChildByTag(kTagLossValue) != nullptr ||
        previous.width <= next.width) {
        return;
    }
    engine::SpriteFrame* frame = frameOf("battle_mp_gauge_bg.png");
    if (frame == nullptr) {
        return;
    }
    const engine::Rect place = frame->getRect();
    // Cuts out just the lost part: a fall from 120 to 80 takes a piece 40 wide, starting 80 into
    // the frame.
    const engine::Rect part(place.origin.x + next.width, place.origin.y, previous.width - next.width,
                            place.size.height);
    engine::Sprite* trail = engine::Sprite::createWithTexture(frame->getTexture(), part);
    if (trail == nullptr) {
        return;
    }
    trail->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    trail->setPosition(engine::Vec2(next.width, 0.0f));
    // The trail is anchored at the new end of the fill, so scaling its width to 0 pulls it back
    // towards the fill.
    trail->runAction(
        engine::Sequence::create(engine::EaseInOut::create(engine::ScaleTo::create(kLossDuration, 0.0f, 1.0f), 2.0f),
                                 engine::RemoveSelf::create()));
    addChild(trail, kZLossValue, kTagLossValue);
}
