/*
 * Assembles a band across the stage in setup and animates it in play. The clipping node, the two
 * lines and the name plate are children of the band and so use its coordinates and follow its
 * scaling, while the portrait and the particles sit inside the clipping node and are cut to the
 * band's rectangle. Setup stores the stage size that play needs for the portrait's path. The show
 * and hold times are shared by the dimming, the band and its parts, which keeps their ends in
 * order.
 */
#include "Battle/Action/CharacterCutinV2Effect.h"

#include "Battle/Action/CutinSupport.h"
#include "Core/Json/DataConverter.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/LabelUtils.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseElasticIn.h"
#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace {

constexpr const char* kFont = "fonts/gsan-serif2.fnt";
constexpr const char* kParticles = "particles/cutin_01.plist";
// Showing, holding and closing take 0.2 + 1.6 + 0.2 = 2.0 seconds, the same as the _duration set
// in setup; a change to either time has to be carried over there.
constexpr float kShowTime = 0.2f;
constexpr float kHoldTime = 1.6f;
constexpr float kMinPlateHeight = 60.0f;

// Builds a new action on each call, since one action instance can't run on several nodes. The fade
// ends at 1.6 + 0.2 = 1.8 seconds, just when the band begins to close.
engine::FiniteTimeAction* holdThenFade()
{
    return engine::Sequence::create(engine::DelayTime::create(kHoldTime), engine::FadeTo::create(kShowTime, 0));
}

} // namespace

CharacterCutinV2Effect::~CharacterCutinV2Effect() = default;

void CharacterCutinV2Effect::setup(engine::Dictionary* data)
{
    _id = 9;
    _filepath = "cutin-v2";
    _enemy = false;
    _waitFinish = true;
    _duration = 2.0f;
    BattleLayerEffect::setup(data);
    const int executor = data ? DataConverter::toInt(data->objectForKey("executor_number"), 0) : 0;
    _enemy = CutinSupport::isEnemyNumber(executor);
    // Drops the nodes of an earlier setup, so that a second one does not leave two bands on the
    // effect.
    removeAllChildren();

    // Kept in a member because play works out the portrait's path from the same width.
    _field = CutinSupport::stageVisibleSize();
    const float w = _field.width;
    const float h = _field.height;
    setPosition(0.0f, 0.0f);
    setContentSize(_field);

    // Already at opacity 128, so the first fade in play holds this value for 0.2 seconds before
    // the longer wait.
    _dimmingLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), w, h);
    _dimmingLayer->setPosition(0.0f, 0.0f);
    addChild(_dimmingLayer.get());

    _band = CutinSupport::pictureOrEmpty("cutin_bg.png");
    const engine::Size band = _band->getContentSize();
    _band->setPosition(w / 2.0f, h / 2.0f);
    addChild(_band.get());

    // A rectangle of the band's size in the band's own coordinates; whatever is put into the
    // clipping node shows within the band alone, even while the band is being scaled.
    engine::DrawNode* stencil = engine::DrawNode::create();
    stencil->drawSolidRect(engine::Vec2(0.0f, 0.0f), engine::Vec2(band.width, band.height),
                           engine::Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    _clippingNode = engine::ClippingNode::create(stencil);
    _clippingNode->setInverted(false);
    _clippingNode->setContentSize(band);
    _clippingNode->setPosition(0.0f, 0.0f);
    _band->addChild(_clippingNode.get());

    engine::Layer* holder = engine::Layer::create();
    holder->setContentSize(band);
    holder->setPosition(0.0f, 0.0f);
    _clippingNode->addChild(holder);
    // A unit's portrait is mirrored by the negative x scale, an enemy's is not; the travel
    // direction in play is reversed to match.
    _iconMotion =
        CutinSupport::createPortrait(this, executor, _enemy ? engine::Vec2(4.0f, 4.0f) : engine::Vec2(-4.0f, 4.0f));
    if (_iconMotion) {
        _iconMotion->executeAndPlay(holder);
    }

    _particles = engine::ParticleSystem::create(kParticles);
    if (_particles) {
        _particles->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
        _particles->setScaleX(_enemy ? -1.0f : 1.0f);
        _particles->setAutoRemoveOnFinish(false);
        _particles->resetSystem();
        // The source lies 50 outside the field on the side the portrait heads for: with a width of
        // 640, x is 690 for a unit and -50 for an enemy.
        _particles->setPosition(_enemy ? -50.0f : w + 50.0f, 0.0f);
        _clippingNode->addChild(_particles.get());
    }

    _upperLine = CutinSupport::pictureOrEmpty("cutin_line.png");
    _upperLine->setPosition(w / 2.0f, band.height);
    _band->addChild(_upperLine.get());
    _lowerLine = CutinSupport::pictureOrEmpty("cutin_line.png");
    _lowerLine->setPosition(w / 2.0f, 0.0f);
    _band->addChild(_lowerLine.get());

    const std::string name = data ? DataConverter::toString(data->objectForKey("CommandName"), "") : "";
    engine::Label* label = KWLabel::createWithBMFont(name.c_str(), kFont, LabelUtils::frameFontSize(24.0f));
    // An empty label takes the place of a failed one, as the plate is measured from the label
    // below.
    if (label == nullptr) {
        label = engine::Label::create();
    }
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size text = label->getContentSize();
    // The plate grows with the text but never gets lower than 60: a text of 200 by 30 gives 280 by
    // 60, and one of 200 by 50 gives 280 by 70.
    const engine::Size plate(text.width + 80.0f, std::max(kMinPlateHeight, text.height + 20.0f));
    engine::Scale9Sprite* picture = engine::Scale9Sprite::create(CutinSupport::battleImage("cutin_table.png"));
    _namePlate = picture != nullptr ? picture : engine::Scale9Sprite::create();
    _namePlate->setCapInsets(engine::Rect(54.0f, 60.0f, 192.0f, 1.0f));
    _namePlate->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _namePlate->setPreferredSize(plate);
    label->setPosition(plate.width / 2.0f, plate.height / 2.0f + 4.0f);
    _namePlate->addChild(label);
    // In band coordinates, so the plate is centred on the band's lower edge, over the lower line.
    _namePlate->setPosition(w / 2.0f, 0.0f);
    _band->addChild(_namePlate.get());
}

void CharacterCutinV2Effect::play(engine::Node* node)
{
    if (_band) {
        _dimmingLayer->runAction(engine::Sequence::create(engine::FadeTo::create(kShowTime, 128),
                                                          engine::DelayTime::create(kHoldTime),
                                                          engine::FadeTo::create(kShowTime, 0)));
        // Read before the band is flattened, so that it opens to the scale it had and closes at
        // 1.5 times that scale.
        const float sx = _band->getScaleX();
        const float sy = _band->getScaleY();
        _band->setScaleY(0.0f);
        _band->runAction(engine::Sequence::create(
            engine::EaseElasticIn::create(engine::ScaleTo::create(kShowTime, sx, sy), 0.3f),
            engine::DelayTime::create(kHoldTime),
            engine::EaseIn::create(engine::Spawn::create(engine::ScaleTo::create(kShowTime, 1.5f * sx, 1.5f * sy),
                                                         engine::FadeTo::create(kShowTime, 0)),
                                   2.0f)));
        for (engine::Node* part :
             {static_cast<engine::Node*>(_upperLine.get()), static_cast<engine::Node*>(_lowerLine.get()),
              static_cast<engine::Node*>(_namePlate.get()), static_cast<engine::Node*>(_particles.get())}) {
            // Needed for the particles, which may be null after a setup that succeeded otherwise.
            if (part != nullptr) {
                part->runAction(holdThenFade());
            }
        }
    }
    // The skeleton itself is moved, not its holder; without a portrait or a skeleton the rest of
    // the cut-in still plays.
    if (engine::Node* skeleton = _iconMotion ? _iconMotion->getSkeletonNode() : nullptr) {
        const float w = _field.width;
        const float y = skeleton->getPositionY();
        const engine::Vec2 start = _enemy ? engine::Vec2(w - 40.0f, y) : engine::Vec2(40.0f, y);
        // With a width of 640 a unit goes from 40 over 0.3 * 840 = 252 to 840, and an enemy from
        // 600 over 388 to -200; y stays as the portrait set it.
        const engine::Vec2 middle =
            _enemy ? engine::Vec2(w - 0.3f * (w + 200.0f), y) : engine::Vec2(0.3f * (w + 200.0f), y);
        const engine::Vec2 end = _enemy ? engine::Vec2(-200.0f, y) : engine::Vec2(w + 200.0f, y);
        skeleton->setPosition(start);
        // Takes 0.2 + 0.6 + 0.6 + 0.4 = 1.8 seconds, so the portrait is gone when the band starts
        // to close.
        skeleton->runAction(engine::Sequence::create(
            engine::DelayTime::create(kShowTime),
            engine::EaseExponentialInOut::create(engine::MoveTo::create(0.6f, middle)), engine::DelayTime::create(0.6f),
            engine::EaseExponentialIn::create(
                engine::Spawn::create(engine::MoveTo::create(0.4f, end), engine::FadeTo::create(0.4f, 64)))));
    }
    BattleLayerEffect::play(node);
}
