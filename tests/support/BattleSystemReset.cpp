#include "support/BattleSystemReset.h"

#include "Battle/System.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Layout/KWPlistCache.h"
#include "Core/Save/PreparedRandom.h"
#include "Core/Save/SaveDataManager.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/UserDefault.h"

namespace testsupport {

void resetBattleSystem()
{
    Battle::System::Destroy();
    // No writer may still be busy when the folder goes.
    SaveDataManager::drainWriters();
    PreparedRandom::destroy();
    ResourcesManager::Destroy();
    engine::AutoreleasePool::getInstance().clear();
    engine::UserDefault::destroyInstance();
    AudioManager::resetForTests();
    // A direction file cached by one battle must not play in the next, whose search paths may
    // not have it.
    KWPlistCache::getInstance()->removeAllCache();
}

} // namespace testsupport
