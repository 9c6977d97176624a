/*
 * Leads the player through the PvP result one page at a time. Each page's closing timeline arrives
 * in handleCompletion, which removes that page and adds the next one. Rewards are counted off by
 * _pvpRewardIndex, and every path ends at the friend page or, failing that, at endResult.
 */
#include "Battle/Result/PvP/PvPBattleResultLayer.h"

#include "Battle/Result/Base/BRFriendLayer.h"
#include "Battle/Result/Base/BRPlayMovieShareLayer.h"
#include "Battle/Result/Base/BattleResultData.h"
#include "Battle/Result/PvP/PvPBRRewardLayer.h"
#include "Battle/Result/PvP/PvPBRStartLayer.h"
#include "Battle/Result/PvP/PvPBattleResultLayerLoader.h"

#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "PvPBattleResultLayer";

} // namespace

PvPBattleResultLayer* PvPBattleResultLayer::createFromCcbi()
{
    return readFromCcbi<PvPBattleResultLayer>(kLayoutFile, kLoaderName, PvPBattleResultLayerLoader::create());
}

void PvPBattleResultLayer::onEnter()
{
    // Names KWLayer rather than the direct base BattleResultLayer, so that base's own entry work
    // is not run here.
    KWLayer::onEnter();
}

void PvPBattleResultLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    if (node == nullptr) {
        return;
    }
    if (node == this) {
        // While a start page is held, a repeated "start" does not add a second one.
        if (name != "start" || _pvpStartPage != nullptr) {
            return;
        }
        _pvpStartPage = PvPBRStartLayer::createFromCcbi();
        if (_pvpStartPage == nullptr) {
            engine::Log::warning(kTag, "the start page is left out");
            // With no start page, no "end_win" or "end_lose" will come to move things on, so the
            // next page is added here.
            addNextPage();
            return;
        }
        addChild(_pvpStartPage);
        return;
    }
    // Names are tested before removePage is called, so a timeline with another name leaves its
    // page in place. An "end" that does not belong to the reward page is tried on the movie-share
    // page below.
    if (((name == "end_win" || name == "end_lose") && removePage(_pvpStartPage, node)) ||
        (name == "end" && removePage(_pvpRewardPage, node))) {
        addNextPage();
        return;
    }
    if ((name == "end" || name == "end_ng") && removePage(_pvpMovieSharePage, node)) {
        addFriendPage();
    }
}

void PvPBattleResultLayer::addNextPage()
{
    const BattleResultData* data = runningResultData();
    // With two rewards, the first two calls take indices 0 and 1, and the third finds 2 < 2 false
    // and goes on. If page 0 cannot be read, the same call tries page 1.
    while (data != nullptr && _pvpRewardIndex < data->getRewardCount()) {
        // The reward is used up even when its page cannot be read, so the pages move on.
        _pvpRewardPage = PvPBRRewardLayer::createFromCcbiWithIndex(_pvpRewardIndex++);
        if (_pvpRewardPage != nullptr) {
            addChild(_pvpRewardPage);
            return;
        }
        engine::Log::warning(kTag, "a reward page is left out");
    }
    if (data != nullptr && data->isPlayMovieShare()) {
        _pvpMovieSharePage = BRPlayMovieShareLayer::createFromCcbi();
        if (_pvpMovieSharePage != nullptr) {
            addChild(_pvpMovieSharePage);
            return;
        }
    }
    addFriendPage();
}

void PvPBattleResultLayer::addFriendPage()
{
    _pvpFriendPage = BRFriendLayer::createFromCcbi();
    if (_pvpFriendPage == nullptr) {
        // The friend page is the one way out of the result; without it the result ends here.
        engine::Log::warning(kTag, "the friend page is left out");
        endResult();
        return;
    }
    addChild(_pvpFriendPage);
}
