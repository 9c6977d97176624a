#include "Battle/Action/IdlingIconMotion.h"

#include "Battle/Stage/BattleCharacterLayer.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"

IdlingIconMotion* IdlingIconMotion::create()
{
    return engine::createWithInit<IdlingIconMotion>();
}

void IdlingIconMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    (void)target;
    if (settings != nullptr) {
        _delay = DataConverter::toFloat(settings->objectForKey("Delay"), 0.0f);
    }
    _characterNumber = executor != nullptr ? executor->getTargetCharacterNumber() : 0;
}

void IdlingIconMotion::execute(engine::Node* node)
{
    executeAndPlay(node);
}

void IdlingIconMotion::executeAndPlay(engine::Node* node)
{
    _playedNode = node;
}
