/*
 * Shows one picture: setup loads it from the path held in _filepath after the base setup and
 * decides whether to mirror it, and play hangs it on the target node beside the effect. As the
 * picture is a sibling and not a child, the destructor has to take it off the node itself.
 */
#include "Battle/Action/BattleSpriteEffect.h"

#include "Core/Json/DataConverter.h"

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Sprite.h"

BattleSpriteEffect::~BattleSpriteEffect()
{
    releaseSprite();
}

bool BattleSpriteEffect::init()
{
    return BattleLayerEffect::init();
}

void BattleSpriteEffect::setup(engine::Dictionary* data)
{
    BattleLayerEffect::setup(data);
    if (_filepath.empty()) {
        finish();
        return;
    }
    initSprite(_filepath);
    if (!_sprite || !_autoReverseFlag || data == nullptr) {
        return;
    }
    const std::string key = getCharacterType(data);
    const int number = DataConverter::toInt(data->objectForKey(key), 0);
    // Numbers below 11 count as units: executor 12 flips the picture and executor 3 does not,
    // while target 3 flips it and target 12 does not.
    const bool unit = number < 11;
    if ((key == "target_number" && unit) || (key == "executor_number" && !unit)) {
        _sprite->setFlippedX(true);
    }
}

void BattleSpriteEffect::initSprite(const std::string& filepath)
{
    releaseSprite();
    engine::Sprite* sprite = engine::Sprite::create(filepath);
    if (sprite == nullptr) {
        return;
    }
    sprite->setPosition(getPosition());
    _sprite = sprite;
}

void BattleSpriteEffect::releaseSprite()
{
    if (_sprite) {
        _sprite->removeFromParent();
        _sprite.reset();
    }
}

void BattleSpriteEffect::play(engine::Node* node)
{
    if (node == nullptr || !_sprite) {
        finish();
        return;
    }
    node->addChild(this);
    node->addChild(_sprite.get());
    playSE();
    playFinishCallBack(nullptr);
    if (engine::FiniteTimeAction* movement = createCCActionSequence(_setupData.get(), node)) {
        _sprite->runAction(movement);
    }
}
