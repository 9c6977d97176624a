/*
 * Resolves the three buttons of the share page and turns each press into a sound and a closing
 * timeline. Only the share button also composes a text and a category from the running result;
 * they stay in the page for others to read. Sharing or declining plays "end", closing plays
 * "end_ng".
 */
#include "Battle/Result/Base/BRPlayMovieShareLayer.h"

#include "Battle/Result/Base/BRPlayMovieShareLayerLoader.h"
#include "Battle/Result/Base/BattleResultData.h"
#include "Battle/Result/PvP/PvPBattleResultData.h"
#include "Core/Text/StringTranslator.h"

namespace {

constexpr const char* kPvPShareKey = "BattleResultLayer_005";
constexpr const char* kQuestShareKey = "BattleResultLayer_004";

} // namespace

BRPlayMovieShareLayer* BRPlayMovieShareLayer::createFromCcbi()
{
    return readFromCcbi<BRPlayMovieShareLayer>(kLayoutFile, kLoaderName, BRPlayMovieShareLayerLoader::create());
}

engine::ControlHandler BRPlayMovieShareLayer::onResolveControlSelector(engine::Ref* target,
                                                                       const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    using Handler = void (BRPlayMovieShareLayer::*)(engine::Ref*, engine::Control::EventType);
    // Stays null for an unknown name, which then yields an empty handler. One lambda serves all
    // three buttons by calling through the member pointer.
    Handler handler = nullptr;
    if (selectorName == "onPressButtonToShare") {
        handler = &BRPlayMovieShareLayer::onPressButtonToShare;
    } else if (selectorName == "onPressButtonToNoShare") {
        handler = &BRPlayMovieShareLayer::onPressButtonToNoShare;
    } else if (selectorName == "onPressButtonToClose") {
        handler = &BRPlayMovieShareLayer::onPressButtonToClose;
    }
    if (handler == nullptr) {
        return {};
    }
    return [this, handler](engine::Ref* sender, int event) {
        (this->*handler)(sender, static_cast<engine::Control::EventType>(event));
    };
}

void BRPlayMovieShareLayer::onPressButtonToShare(engine::Ref*, engine::Control::EventType)
{
    // Text and category are stored before "end" starts, because the page is removed once that
    // timeline is over.
    const BattleResultData* data = runningResultData();
    // The cast also gives null for a null result, so without data the quest text is composed with
    // an empty stage name.
    const auto* pvp = dynamic_cast<const PvPBattleResultData*>(data);
    _shareText = composeShareText(data != nullptr ? data->getStageName() : "", pvp != nullptr,
                                  pvp != nullptr ? pvp->getWinCount() : 0);
    _shareCategory = data != nullptr ? data->getPlayMovieShareCategory() : "";
    playDecideSound();
    runTimeline("end");
}

void BRPlayMovieShareLayer::onPressButtonToNoShare(engine::Ref*, engine::Control::EventType)
{
    // Leaves the text and category as they were, so they stay empty if the share button was never
    // pressed.
    playDecideSound();
    runTimeline("end");
}

void BRPlayMovieShareLayer::onPressButtonToClose(engine::Ref*, engine::Control::EventType)
{
    playDecideSound();
    runTimeline("end_ng");
}

std::string BRPlayMovieShareLayer::composeShareText(const std::string& stageName, bool pvp, int winCount)
{
    StringTranslator* texts = StringTranslator::sharedInstance();
    // With 3 wins, a PvP text holding "%d" is appended with "3" in its place. The quest text takes
    // no number, so winCount is ignored there.
    if (pvp) {
        return stageName + StringTranslator::withNumbers(texts->getString(kPvPShareKey), {winCount});
    }
    return stageName + texts->getString(kQuestShareKey);
}
