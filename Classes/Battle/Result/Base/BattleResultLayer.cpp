/*
 * Runs the battle result as a chain of states, each showing one page or being skipped when the
 * result data has nothing for it. The header's "start" begins the chain, and the "end" of a page
 * removes it and calls addChildWithNowState again with _nextState. That method walks forward until
 * a page is added; if the walk gets past the friend state without one, the result ends and its
 * link is followed. The auto-cycle queries use the same skip rules to tell whether pages are still
 * to come.
 */
#include "Battle/Result/Base/BattleResultLayer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/Result/Base/BRDetailLayer.h"
#include "Battle/Result/Base/BREquipAndRecipeLayer.h"
#include "Battle/Result/Base/BRFirstClearLayer.h"
#include "Battle/Result/Base/BRFriendLayer.h"
#include "Battle/Result/Base/BRHeaderLayer.h"
#include "Battle/Result/Base/BRPlayMovieShareLayer.h"
#include "Battle/Result/Base/BRRewardLayer.h"
#include "Battle/Result/Base/BRStartLayer.h"
#include "Battle/Result/Base/BRUnitAndMateLayer.h"
#include "Battle/Result/Base/BattleResultData.h"
#include "Battle/Result/Base/BattleResultLayerLoader.h"
#include "Battle/Result/Base/BattleResultLinks.h"
#include "Battle/Result/Base/BattleResultScene.h"
#include "Battle/System.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Timer/TaskComponent.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Maintenance/KeyEventHandleLayer.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace {

constexpr const char* kTag = "BattleResultLayer";
constexpr const char* kHeaderRewardKey = "BattleResultLayer_001";
constexpr const char* kHeaderFriendKey = "BattleResultLayer_002";
constexpr const char* kHeaderMovieShareKey = "BattleResultLayer_003";
// getNextValidState's answer when no state up to STATE_NONE is left.
constexpr int kNoValidState = BattleResultLayer::STATE_NONE + 1;

KeyEventHandleLayer* runningHandleLayer()
{
    // The cast gives null both when no scene is running and when the scene is not a KWScene, so
    // callers need just one null check.
    auto* scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
    return scene != nullptr ? scene->getHandleLayer() : nullptr;
}

// The alert an unreadable reply gets: its button leads to the title.
void showContactAlert()
{
    if (auto* scene = dynamic_cast<BattleResultScene*>(engine::Director::getInstance()->getRunningScene())) {
        scene->showContactAlert();
    }
}

} // namespace

BattleResultLayer* BattleResultLayer::createFromCcbi()
{
    return readFromCcbi<BattleResultLayer>(kLayoutFile, kLoaderName, BattleResultLayerLoader::create());
}

void BattleResultLayer::onEnter()
{
    BattleResultLayoutLayer::onEnter();
    // The header is made once; entering again keeps the existing one, while the result data and
    // the key observer are taken anew on each entry.
    if (_header == nullptr) {
        _header = BRHeaderLayer::createFromCcbi();
        if (_header != nullptr) {
            addChild(_header);
        }
    }
    _resultData = runningResultData();
    if (KeyEventHandleLayer* keys = runningHandleLayer()) {
        keys->addObserver(this);
    }
}

void BattleResultLayer::onExit()
{
    if (KeyEventHandleLayer* keys = runningHandleLayer()) {
        keys->removeObserver(this);
    }
    BattleResultLayoutLayer::onExit();
}

void BattleResultLayer::keyClick(int key)
{
    // Adding the friend page moves _nextState on to STATE_NONE, so keys are passed on only while
    // that page is the current step.
    if (_nextState == STATE_NONE && _friendPage != nullptr) {
        _friendPage->keyClick(key);
    }
}

// ---- states ---------------------------------------------------------------------------------

bool BattleResultLayer::needSkipForNextState(int state) const
{
    // The start page needs no result data, so it is tested before the null check. Without data
    // every other state is skipped.
    if (state == STATE_START) {
        return false;
    }
    if (_resultData == nullptr) {
        return true;
    }
    const BattleResultData& data = *_resultData;
    switch (state) {
    case STATE_UNIT_AND_MATE:
        return data.getCountWithType(BattleResultData::KIND_UNIT) == 0 &&
               data.getCountWithType(BattleResultData::KIND_MATERIAL) == 0;
    case STATE_EQUIP_AND_RECIPE:
        return data.getCountWithType(BattleResultData::KIND_EQUIPMENT) == 0 &&
               data.getCountWithType(BattleResultData::KIND_RECIPE) == 0;
    case STATE_FIRST_CLEAR:
        return !data.isFirstClear();
    case STATE_REWARD:
    case STATE_REWARD_MORE:
        return _rewardIndex >= data.getRewardCount();
    case STATE_FRIEND:
        // The friend page appears only when there is an offer and the other player is not a friend
        // already.
        return !(data.isFriendData() && !data.isHeFriend());
    default:
        return true;
    }
}

void BattleResultLayer::addChildWithNowState(int state)
{
    // A state that is skipped, or whose page cannot be made, falls through to the next one in the
    // same call. Starting at STATE_NONE does nothing.
    for (; state >= STATE_START && state < STATE_NONE; ++state) {
        if (!needSkipForNextState(state) && addPageOfState(state)) {
            return;
        }
        // Reached only when no further reward page was added, so the movie share page comes after
        // the rewards and before the friend page. Setting _nextState to STATE_FRIEND keeps it from
        // being shown again.
        if (state == STATE_REWARD_MORE && _resultData != nullptr && _resultData->isPlayMovieShare()) {
            _movieSharePage = BRPlayMovieShareLayer::createFromCcbi();
            if (_movieSharePage != nullptr) {
                addChild(_movieSharePage);
                _nextState = STATE_FRIEND;
                changeHeaderTextByKey(kHeaderMovieShareKey);
                return;
            }
        }
        // No page is left at this point. Nothing would send another "end" to continue the chain,
        // so the result is left right here.
        if (state == STATE_FRIEND) {
            endResult();
            return;
        }
    }
}

bool BattleResultLayer::addPageOfState(int state)
{
    BattleResultLayoutLayer* page = nullptr;
    switch (state) {
    case STATE_START:
        // Each page is also kept in its own member, because removeEndedPage finds out which page
        // has ended by comparing the node with these members.
        page = _startPage = BRStartLayer::createFromCcbi();
        break;
    case STATE_UNIT_AND_MATE:
        page = _unitPage = BRUnitAndMateLayer::createFromCcbi();
        break;
    case STATE_EQUIP_AND_RECIPE:
        page = _equipPage = BREquipAndRecipeLayer::createFromCcbi();
        break;
    case STATE_FIRST_CLEAR:
        page = _firstClearPage = BRFirstClearLayer::createFromCcbi();
        break;
    case STATE_REWARD:
    case STATE_REWARD_MORE:
        // The reward is used up even when its page cannot be read, so the states move on.
        page = _rewardPage = BRRewardLayer::createFromCcbiWithIndex(_rewardIndex);
        ++_rewardIndex;
        break;
    case STATE_FRIEND:
        page = _friendPage = BRFriendLayer::createFromCcbi();
        break;
    default:
        return false;
    }
    if (page == nullptr) {
        engine::Log::warning(kTag, "the page of state " + std::to_string(state) + " is left out");
        return false;
    }
    addChild(page);
    // STATE_REWARD_MORE names itself as the next state, so it repeats until _rewardIndex reaches
    // the reward count. With three rewards the pages take indexes 0, 1 and 2, and at 3
    // needSkipForNextState turns true.
    _nextState = state == STATE_REWARD_MORE ? STATE_REWARD_MORE : state + 1;

    if (state == STATE_FIRST_CLEAR) {
        changeHeaderTextByKey(kHeaderRewardKey);
    } else if (state == STATE_REWARD || state == STATE_REWARD_MORE) {
        changeHeaderTextByKey(kHeaderRewardKey);
        // _rewardIndex has already moved past this page's reward, hence the - 1. _resultData is
        // not null here, since needSkipForNextState skips the reward states without it. An empty
        // header text leaves the default set just above.
        const std::string headerText = _resultData->getRewardData(_rewardIndex - 1).headerText;
        if (!headerText.empty()) {
            changeHeaderText(headerText);
        }
    } else if (state == STATE_FRIEND) {
        changeHeaderTextByKey(kHeaderFriendKey);
    }
    return true;
}

void BattleResultLayer::changeHeaderText(const std::string& text)
{
    if (_header != nullptr) {
        _header->changeText(text);
    }
}

void BattleResultLayer::changeHeaderTextByKey(const char* key)
{
    changeHeaderText(StringTranslator::sharedInstance()->getString(key));
}

void BattleResultLayer::endResult()
{
    playDecideSound();
    const BattleResultData* data = runningResultData();
    // The conditional expression yields a copy of the link, so the string does not depend on the
    // result data while leaveResultBy clears the battle data and changes the screen.
    leaveResultBy(data != nullptr ? data->getResultUrl1() : std::string());
}

void BattleResultLayer::leaveResultBy(const std::string& url)
{
    // The battle data is emptied before the link is followed, and stays emptied when following
    // fails and the alert is shown instead.
    if (Battle::System* system = Battle::System::sharedSystem()) {
        if (BattleDataManager* battleData = system->getDataManager()) {
            battleData->deleteAll();
        }
    }
    if (!BattleResultLinks::follow(url, BattleResultLinks::Source::ResultPage)) {
        showContactAlert();
    }
}

// ---- timeline notices ---------------------------------------------------------------------

void BattleResultLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    // The null test must come first: while _header is null, a null node would otherwise compare
    // equal to it. This layer's own notices do not move the states.
    if (node == nullptr || node == this) {
        return;
    }
    if (node == _header && name == "start") {
        addChildWithNowState(_nextState);
        return;
    }
    if (removeEndedPage(name, node)) {
        addChildWithNowState(_nextState);
    }
}

bool BattleResultLayer::removeEndedPage(const std::string& name, engine::Node* node)
{
    // "end_ng" counts for the movie share page alone; that page may also finish with a plain
    // "end", handled below.
    if (name == "end_ng") {
        return removePage(_movieSharePage, node);
    }
    if (name != "end") {
        return false;
    }
    // The search stops at the first member that matches. The friend page is not among them, so its
    // "end" does not advance the states.
    return removePage(_startPage, node) || removePage(_unitPage, node) || removePage(_equipPage, node) ||
           removePage(_firstClearPage, node) || removePage(_rewardPage, node) || removePage(_movieSharePage, node);
}

// ---- auto-cycle queries -----------------------------------------------------------------------

int BattleResultLayer::getNextValidState(int state) const
{
    if (_resultData == nullptr) {
        return kNoValidState;
    }
    for (int s = std::max(state, 0); s <= STATE_NONE; ++s) {
        if (!needSkipForNextState(s)) {
            // The answer is the state after the one that has a page, the value _nextState usually
            // takes once that page is added. It is not the state of the page itself.
            return s + 1;
        }
    }
    return kNoValidState;
}

bool BattleResultLayer::isThereNextValidStateForAuto() const
{
    // A friend offer alone gives STATE_FRIEND + 1, which is not below STATE_NONE, so the friend
    // page does not count as a further step for the auto cycle. The movie share page is not
    // considered either.
    return _resultData != nullptr && _nextState <= STATE_REWARD_MORE && getNextValidState(_nextState) < STATE_NONE;
}

bool BattleResultLayer::isThereNextValidTaskForAuto(TaskComponent* task) const
{
    if (task == nullptr) {
        return false;
    }
    // A detail pop-up lies over a page that still has to go on after it closes, so its task has a
    // successor whatever states remain.
    if (dynamic_cast<BRDetailLayer*>(task->getOwner()) != nullptr) {
        return true;
    }
    return isThereNextValidStateForAuto();
}
