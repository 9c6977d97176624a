#include "Battle/Action/CriticalEffect.h"

#include "Battle/Action/EffectID.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/Sprite.h"

void CriticalEffect::setup(engine::Dictionary* data, const engine::Vec2& position)
{
    _id = EFFECT_CRITICAL;
    _filepath = "critical";
    _waitFinish = false;
    _duration = 1.5f;
    setPosition(position);
    BattleLayerEffect::setup(data);
    if (_image) {
        _image->removeFromParent();
    }
    engine::String* path = ResourcesManager::makeFileUrl("images/battle", "critical_2.png");
    _image = path ? engine::Sprite::create(path->getString()) : nullptr;
    if (!_image) {
        return;
    }
    _image->setPosition(engine::Vec2(0.0f, 150.0f));
    _image->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(_image.get());
}

void CriticalEffect::play(engine::Node* node)
{
    if (!_image) {
        finish();
        return;
    }
    const float scaleX = _image->getScaleX();
    const float scaleY = _image->getScaleY();
    _image->setScaleY(0.0f);
    _image->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.1f, 1.5f * scaleX, 1.5f * scaleY), engine::ScaleTo::create(0.1f, scaleX, scaleY),
        engine::DelayTime::create(0.9f), engine::ScaleTo::create(0.1f, scaleX, 0.0f)));
    BattleLayerEffect::play(node);
}
