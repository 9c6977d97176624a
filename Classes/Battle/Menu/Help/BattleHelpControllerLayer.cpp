/*
 * Shows the battle help as a carousel whose pages depend on the running battle. On each entry
 * createSubLayer drops the previous carousel, loads a new one, builds a page for each file that
 * helpPageFiles names and hands the pages over in one call.
 */
#include "Battle/Menu/Help/BattleHelpControllerLayer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/BattleQuestRetryData.h"
#include "Battle/BattleStageData.h"
#include "Battle/Menu/Help/BattleHelpLayer.h"
#include "Battle/Menu/Help/BattleHelpScrollNode.h"
#include "Battle/Step/BattleStepContext.h"

#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "BattleHelpControllerLayer";

} // namespace

BattleHelpControllerLayer::~BattleHelpControllerLayer() = default;

bool BattleHelpControllerLayer::init()
{
    return engine::Layer::init();
}

void BattleHelpControllerLayer::onEnter()
{
    engine::Layer::onEnter();
    createSubLayer();
}

void BattleHelpControllerLayer::onExit()
{
    engine::Layer::onExit();
}

void BattleHelpControllerLayer::update(float dt)
{
    engine::Layer::update(dt);
}

std::vector<std::string> BattleHelpControllerLayer::helpPageFiles()
{
    // The icon page always comes first, then two retry pages if the stage's retry flag is above 0,
    // then the auto-battle page. With both conditions met that makes four files, with neither just
    // one; missing battle data also leaves only the icon page.
    std::vector<std::string> files{kIconHelpFile};
    BattleDataManager* data = BattleStepContext::dataManager();
    BattleStageData* stage = data != nullptr ? data->getStageData() : nullptr;
    BattleQuestRetryData* retry = stage != nullptr ? stage->getBattleQuestRetryData() : nullptr;
    if (retry != nullptr && retry->getOpenRetryFlg() > 0) {
        files.emplace_back(kRetryHelpFile1);
        files.emplace_back(kRetryHelpFile2);
    }
    if (data != nullptr && data->isAutoBattle()) {
        files.emplace_back(kAutoHelpFile);
    }
    return files;
}

void BattleHelpControllerLayer::createSubLayer()
{
    // An entry after an earlier one builds the carousel anew rather than a second one beside it.
    if (_scrollNode) {
        _scrollNode->removeFromParent();
        _scrollNode.reset();
    }
    _pages.clear();
    BattleHelpScrollNode* scrollNode = BattleHelpScrollNode::createFromCcbi();
    if (scrollNode == nullptr) {
        engine::Log::warning(kTag, "no help carousel");
        return;
    }
    _scrollNode = scrollNode;
    addChild(scrollNode);

    std::vector<ScrollItem*> pages;
    for (const std::string& file : helpPageFiles()) {
        BattleHelpLayer* page = BattleHelpLayer::createFromCcbi(BattleHelpLayer::kClassName, file);
        // A page that fails to load is left out, and the others keep their order.
        if (page == nullptr) {
            continue;
        }
        // _pages keeps the pages beyond this call, while the local list serves only the handover.
        _pages.emplace_back(page);
        pages.push_back(page);
    }
    scrollNode->addScrollItem(pages);
}
