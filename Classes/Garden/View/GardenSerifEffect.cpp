/*
 * Builds a speech balloon from a label over a stretched picture, places it beside a node and runs
 * its short life. The label and the picture sit in one container, which is what pops and shrinks,
 * while the layer itself carries the position. Setup has to succeed before play or a change of
 * direction has an effect, since both return while there is no container.
 */
#include "Garden/View/GardenSerifEffect.h"

#include "Garden/View/GardenObject.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDesignWidth = 640.0f;
constexpr float kBalloonPadding = 40.0f;
constexpr float kBalloonHeight = 40.0f;
constexpr float kLabelRise = 6.0f;
constexpr float kSideOffset = 25.0f;
constexpr float kRise = 50.0f;
const engine::Rect kBalloonCentre(16.0f, 20.0f, 8.0f, 1.0f);

bool isRightOfMiddle(const engine::Node* object)
{
    return object->getPositionX() > GardenSerifEffect::kMiddleX;
}

} // namespace

GardenSerifEffect::~GardenSerifEffect() = default;

void GardenSerifEffect::setup(const std::string& text)
{
    if (text.empty()) {
        return;
    }
    // The font follows the design width: 640 gives 16 points, 320 gives 8.
    const float fontScale = engine::Director::getInstance()->getDesignResolutionSize().width / kDesignWidth;
    engine::Label* label = engine::Label::createWithSystemFont(text, kFontName, kFontSize * fontScale);
    const std::string picture = ResourcesManager::makeFileUrl(kBalloonDirectory, kBalloonFile)->getString();
    engine::Scale9Sprite* balloon = engine::Scale9Sprite::create(picture, engine::Rect(), kBalloonCentre);
    engine::Layer* container = engine::Layer::create();
    // The members are set only at the end of setup, so a failed part adds nothing to the layer.
    if (label == nullptr || balloon == nullptr || container == nullptr) {
        return;
    }
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The width follows the text and the height is fixed: a label 100 wide gets a balloon of 140
    // by 40.
    const engine::Size size(label->getBoundingBox().size.width + kBalloonPadding, kBalloonHeight);
    balloon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    balloon->setPreferredSize(size);
    balloon->setScaleX(1.0f);
    // The anchor has to count here, because updateDirectionAt moves it between the two lower
    // corners to choose the side the balloon opens to.
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    container->setContentSize(size);
    container->setPosition(engine::Vec2(0.0f, 0.0f));
    const engine::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    balloon->setPosition(centre);
    label->setPosition(engine::Vec2(centre.x, centre.y + kLabelRise));
    container->addChild(balloon);
    container->addChild(label);
    addChild(container);
    setPosition(engine::Vec2(0.0f, 0.0f));
    _container = container;
    _balloon = balloon;
    _label = label;
}

void GardenSerifEffect::setup(GardenObject* object, const std::string& text)
{
    setupAt(object, text);
}

void GardenSerifEffect::updatePosition(GardenObject* object)
{
    updatePositionAt(object);
}

void GardenSerifEffect::updateDirection(GardenObject* object)
{
    updateDirectionAt(object);
}

void GardenSerifEffect::setupAt(engine::Node* object, const std::string& text)
{
    setup(text);
    if (_container) {
        updatePositionAt(object);
        updateDirectionAt(object);
    }
}

void GardenSerifEffect::updatePositionAt(engine::Node* object)
{
    if (object == nullptr) {
        return;
    }
    // The shift is toward the middle: an object at x 400 puts the balloon at 375, one at 200 puts
    // it at 225. Exactly 320 counts as left.
    const float side = isRightOfMiddle(object) ? -kSideOffset : kSideOffset;
    setPosition(engine::Vec2(object->getPositionX() + side, object->getPositionY() + kRise));
}

void GardenSerifEffect::updateDirectionAt(engine::Node* object)
{
    if (object == nullptr || !_container || !_balloon) {
        return;
    }
    // Toward the middle: a balloon right of it opens leftward, mirrored.
    const bool leftward = isRightOfMiddle(object);
    // Taking the size without its sign lets repeated calls settle on the same result instead of
    // flipping back. Only the picture is mirrored, so the text stays readable.
    const float scaleX = std::fabs(_balloon->getScaleX());
    _balloon->setScaleX(leftward ? -scaleX : scaleX);
    _container->setAnchorPoint(leftward ? engine::Vec2(1.0f, 0.0f) : engine::Vec2(0.0f, 0.0f));
}

void GardenSerifEffect::play(float seconds)
{
    if (!_container) {
        return;
    }
    // The two pops come out of the total: 2 seconds leave a hold of 1.8. Below 0.2 the hold is 0
    // and the balloon still takes 0.2 seconds.
    const float hold = std::max(0.0f, seconds - 2.0f * kPopSeconds);
    _container->setScale(0.0f);
    _container->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kPopSeconds, 1.0f), engine::DelayTime::create(hold),
                                 engine::ScaleTo::create(kPopSeconds, 0.0f), engine::RemoveSelf::create()));
    // The effect goes with its balloon, so balloons shown one after another leave nothing behind.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(2.0f * kPopSeconds + hold), engine::RemoveSelf::create()));
}
