#include "BattleRoadFixture.h"

#include "Battle/BattleActionData.h"
#include "Battle/System.h"
#include "Core/File/KWFileUtils.h"
#include "Resource/ResourcesManager.h"
#include "support/ResourcePack.h"

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TreeDump.h"
#include "engine/scene/Scene.h"


namespace wholebattle {

void BattleRoadTest::SetUp()
{
    WholeBattleTest::SetUp();
    // As on the device: the writable folder first (the battle copies each character's skeleton
    // files there before it reads them back), then the downloaded resources.
    engine::FileUtils::getInstance()->addSearchPath(KWFileUtils::writablePathForApp());
    engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
    // As the battle scene does before it builds the battle layer.
    ResourcesManager::sharedManager()->addResourcesCacheForBattle();
}

bool BattleRoadTest::playRoad(const std::string& document, const Script& script,
                              const std::function<void(const RoadFrame&)>& onFrame, int maxFrames)
{
    startBattle(document, constantRandomList(0.5f));
    return play(script, maxFrames, [&](long long frame) {
        // The frame before this one has run: report what it left on the screen.
        if (frame == 0) {
            return true;
        }
        RoadFrame seen;
        seen.frame = frame;
        seen.step = system()->getStep();
        if (BattleActionDirector* director = system()->getActionDirector()) {
            seen.phase = director->getPhase();
            BattleActionData* action = director->getRunningActionData();
            seen.executor = action ? action->getActionCharaNumber() : 0;
        }
        seen.dump = engine::dumpTree(engine::Director::getInstance()->getRunningScene());
        onFrame(seen);
        return true;
    });
}

} // namespace wholebattle
