/*
 * Builds a cut-in in two stages: setup creates every node in its hidden or off-screen starting
 * state, and play starts the timed actions that bring them in. The nodes are children of the
 * effect, whose origin sits at half the height of a 640 by 480 area, so a child at y 0 is
 * vertically centred. Delays inside the actions, not callbacks, keep the parts and the two sounds
 * in step, so a changed time must be matched in the others.
 */
#include "Battle/Action/CharacterCutinEffect.h"

#include "Battle/Action/CutinSupport.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"
#include "Core/Widget/LabelUtils.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace {

constexpr int kSound = 1210;

} // namespace

CharacterCutinEffect::~CharacterCutinEffect() = default;

void CharacterCutinEffect::setup(engine::Dictionary* data)
{
    _id = 8;
    _filepath = "balloon.png";
    _waitFinish = true;
    BattleLayerEffect::setup(data);
    const int executor = data ? DataConverter::toInt(data->objectForKey("executor_number"), 0) : 0;
    _enemy = CutinSupport::isEnemyNumber(executor);
    // A repeated setup starts from an empty effect instead of stacking a second set of nodes.
    removeAllChildren();

    // Starts fully transparent and is faded in by play. Its y of -240 cancels the effect's own
    // 240, so it covers the area from the bottom edge.
    _dimmingLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 640.0f, 480.0f);
    _dimmingLayer->setPosition(0.0f, -240.0f);
    addChild(_dimmingLayer.get());

    _firstStrip = CutinSupport::pictureOrEmpty("cutin1.png");
    _firstStrip->setPosition(320.0f, 0.0f);
    _firstStrip->setRotation(10.0f);
    // Flattened to nothing here; play opens it to full height.
    _firstStrip->setScaleY(0.0f);
    addChild(_firstStrip.get());

    // The stencil repeats the strip's picture, place and rotation but keeps its full height, so
    // the portrait is cut to the slanted shape of the opened strip.
    engine::Sprite* stencil = CutinSupport::pictureOrEmpty("cutin1.png");
    stencil->setPosition(320.0f, 0.0f);
    stencil->setRotation(10.0f);
    _clippingNode = engine::ClippingNode::create(stencil);
    _clippingNode->setAlphaThreshold(0.001f);
    _clippingNode->setContentSize(_firstStrip->getContentSize());
    _clippingNode->setPosition(0.0f, 0.0f);
    addChild(_clippingNode.get());

    _characterHolder = engine::Layer::create();
    _characterHolder->setContentSize(engine::Size(640.0f, 480.0f));
    // A layer ignores its anchor for positioning by default; without this call the anchor chosen
    // below would not shift it.
    _characterHolder->ignoreAnchorPointForPosition(false);
    _characterHolder->setAnchorPoint(_enemy ? engine::Vec2(1.0f, 0.0f) : engine::Vec2(0.0f, 0.0f));
    _characterHolder->setScaleX(-1.0f);
    // With the x scale of -1 a local x lands at -200 - x for a unit and at 440 - x for an enemy,
    // whose anchor is the right edge of the 640 wide layer.
    _characterHolder->setPosition(-200.0f, -120.0f);
    _clippingNode->addChild(_characterHolder.get());
    _iconMotion = CutinSupport::createPortrait(this, executor, engine::Vec2(4.5f, 4.5f));
    if (_iconMotion) {
        _iconMotion->execute(_characterHolder.get());
    }

    _secondStrip = CutinSupport::pictureOrEmpty("cutin2.png");
    // Waits beyond the right edge of the 640 wide area, as the text does.
    _secondStrip->setPosition(1000.0f, 0.0f);
    _secondStrip->setRotation(-10.0f);
    addChild(_secondStrip.get());

    const std::string text = data ? DataConverter::toString(data->objectForKey("cutin_character"), "") : "";
    engine::Label* label = engine::Label::createWithSystemFont(text, "Helvetica-Bold",
                                                               static_cast<float>(LabelUtils::frameFontSize(40.0f)));
    // The label serves just to render the text into a texture. Without a texture an empty sprite
    // stands in, so play can move _textSprite without a test.
    _textSprite = label != nullptr && label->getTexture() != nullptr
                      ? engine::Sprite::createWithTexture(label->getTexture())
                      : engine::Sprite::create();
    _textSprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _textSprite->setColor(engine::Color3B(0, 0, 0));
    _textSprite->setPosition(1000.0f, -40.0f);
    _textSprite->setRotation(-10.0f);
    addChild(_textSprite.get());

    setPosition(0.0f, 240.0f);
}

void CharacterCutinEffect::play(engine::Node* node)
{
    // Setup creates these nodes together, so this one test covers them all; without a setup the
    // animation is skipped.
    if (_dimmingLayer) {
        _dimmingLayer->runAction(engine::FadeTo::create(0.2f, 180));
        _firstStrip->runAction(
            engine::Sequence::create(engine::DelayTime::create(0.2f), engine::ScaleTo::create(0.15f, 1.0f)));
        // Strip and text share the same timing and distance, so they arrive as one piece at x 1000
        // - 480 = 520.
        for (engine::Node* slider :
             {static_cast<engine::Node*>(_secondStrip.get()), static_cast<engine::Node*>(_textSprite.get())}) {
            slider->runAction(engine::Sequence::create(engine::DelayTime::create(0.7f),
                                                       engine::MoveBy::create(0.1f, engine::Vec2(-480.0f, 0.0f))));
        }
        // The holder's x runs from -200 to 160, drifts on to 240 and leaves at 1200, after 0.25 +
        // 0.15 + 2.0 + 0.4 = 2.8 seconds.
        _characterHolder->runAction(engine::Sequence::create(engine::DelayTime::create(0.25f),
                                                             engine::MoveBy::create(0.15f, engine::Vec2(360.0f, 0.0f)),
                                                             engine::MoveBy::create(2.0f, engine::Vec2(80.0f, 0.0f)),
                                                             engine::MoveBy::create(0.4f, engine::Vec2(960.0f, 0.0f))));
    }
    if (Battle::System* system = Battle::System::sharedSystem()) {
        // The sounds fall on the two arrivals: the portrait's at 0.25 + 0.15 = 0.4 seconds and the
        // second strip's at 0.7 + 0.1 = 0.8.
        system->soundEffectPlayWithDelayAndMappingNo(0.4f, kSound);
        system->soundEffectPlayWithDelayAndMappingNo(0.8f, kSound);
    }
    BattleLayerEffect::play(node);
}
