#include "Battle/Action/CutinSupport.h"

#include "Battle/Action/BattleIconMotionCreator.h"
#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Action/IdlingIconMotion.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/System.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace CutinSupport {

std::string battleImage(const std::string& file)
{
    engine::String* url = ResourcesManager::makeFileUrl("images/battle", file.c_str());
    return url != nullptr ? url->getCString() : file;
}

bool isEnemyNumber(int number)
{
    return number > 10;
}

engine::Size stageVisibleSize()
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleLayerManager* layers = system != nullptr ? system->getLayerManager() : nullptr;
    BattleStageLayer* stage = layers != nullptr ? layers->getStageLayer() : nullptr;
    return stage != nullptr ? stage->getVisibleSizeForFitTop() : engine::Size(0.0f, 0.0f);
}

engine::Sprite* pictureOrEmpty(const std::string& file)
{
    engine::Sprite* sprite = engine::Sprite::create(battleImage(file));
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

PortraitMotion* createPortrait(BattleLayerEffect* effect, int executor, const engine::Vec2& scale)
{
    PortraitMotion* motion = BattleIconMotionCreator::createByID(1);
    if (motion == nullptr || effect == nullptr) {
        return motion;
    }
    motion->setup(effect->getCharacterLayer(static_cast<unsigned int>(std::max(0, executor))), nullptr,
                  engine::Dictionary::create());
    motion->setWaitFinish(false);
    motion->setSkeletonPosition(engine::Vec2(0.0f, 0.0f));
    motion->setSkeletonScale(scale);
    return motion;
}

} // namespace CutinSupport
