#include "Battle/Stage/BattleCharacterLayer.h"

#include "Battle/BattleCharacter.h"
#include "Battle/Stage/BattleCharacterMotion.h"

#include "engine/scene/Node.h"

BattleCharacterLayer::~BattleCharacterLayer() = default;

bool BattleCharacterLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _skeletonLayer = engine::Node::create();
    if (_skeletonLayer == nullptr) {
        return false;
    }
    addChild(_skeletonLayer);
    return true;
}

void BattleCharacterLayer::setupDataWithCharacter(BattleCharacter* character)
{
    _character = character;
}

bool BattleCharacterLayer::playMotion(BattleCharacterMotion* motion)
{
    _motion = motion;
    _actionName = motion != nullptr ? motion->getActionName() : "no_motion";
    return motion != nullptr;
}
