/*
 * Runs the board as a small state machine driven by taps and by the ends of timelines. onEnter
 * builds the panels and lights the current one; from then on onTouchEnded starts the next step and
 * handleCompletion records that it has ended, the two sharing _isStarted, _isGetItem and _isLast.
 * A tap that arrives while none of the awaited states is reached falls through and does nothing.
 * Where a panel, reward or timeline is missing, the state it would have led to is set at once, so
 * the flow still reaches leave().
 */
#include "BiginnerMission/Direction/BeginnerMissionLayer.h"

#include "Battle/Result/Base/BattleResultLinks.h"
#include "BiginnerMission/Direction/BeginnerMissionData.h"
#include "BiginnerMission/Direction/BeginnerMissionGetItemLayer.h"
#include "BiginnerMission/Direction/BeginnerMissionLayerLoader.h"
#include "BiginnerMission/Direction/BeginnerMissionPanelLayer.h"
#include "BiginnerMission/Direction/BeginnerMissionScene.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Widget/KWSpriteGaugeOfTesselBuilderLoader.h"
#include "Maintenance/KeyEventHandleLayer.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/Log.h"
#include "engine/text/Label.h"

#include <cstdio>

namespace {

constexpr const char* kTag = "BeginnerMissionLayer";

// Pads the number to three digits: 7 gives "BeginnerMissionLayer_007". The prefix is 21
// characters, so even the longest int fits the buffer.
std::string messageKey(int number)
{
    char key[64];
    std::snprintf(key, sizeof(key), "BeginnerMissionLayer_%03d", number);
    return key;
}

std::string translated(int number)
{
    return StringTranslator::sharedInstance()->getString(messageKey(number));
}

// Takes the pointer by reference and nulls it, so a second call does nothing. The array itself is
// emptied, which anyone else still holding it will see too.
void emptyAndRelease(engine::Array*& array)
{
    if (array != nullptr) {
        array->removeAllObjects();
        array->release();
        array = nullptr;
    }
}

void hold(engine::Array*& member, engine::Array* array)
{
    if (array == member) {
        return;
    }
    // The new array is retained before the old one is emptied and released, in case the old one
    // holds the last reference to it.
    if (array != nullptr) {
        array->retain();
    }
    emptyAndRelease(member);
    member = array;
}

} // namespace

// After onExit both members are null already and these calls do nothing; they matter for arrays
// set through the setters without a later onExit.
BeginnerMissionLayer::~BeginnerMissionLayer()
{
    emptyAndRelease(_itemNodeArray);
    emptyAndRelease(_panelLayerArray);
}

BeginnerMissionLayer* BeginnerMissionLayer::createFromCcbi()
{
    // The gauge sprite has its loader only for this read; a loader already under that name gets
    // it back afterwards.
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    // The RefPtr keeps the earlier loader alive while another one stands under its name in the
    // library.
    engine::RefPtr<engine::NodeLoader> previous(library->getNodeLoader(kGaugeLoaderName));
    library->registerNodeLoader(kGaugeLoaderName, KWSpriteGaugeOfTesselBuilderLoader::create());
    BeginnerMissionLayer* board =
        readFromCcbi<BeginnerMissionLayer>(kLayoutFile, kLoaderName, BeginnerMissionLayerLoader::create());
    library->unregisterNodeLoader(kGaugeLoaderName);
    if (previous) {
        library->registerNodeLoader(kGaugeLoaderName, previous.get());
    }
    return board;
}

std::string BeginnerMissionLayer::clearTextOf(int missionNo)
{
    return BeginnerMissionData::isMissionNo(missionNo) ? translated(missionNo) : "";
}

// The reward texts follow the nine clear texts: mission 3 has its clear text under 003 and its
// reward text under 3 + 9, so 012.
std::string BeginnerMissionLayer::rewardTextOf(int missionNo)
{
    return BeginnerMissionData::isMissionNo(missionNo) ? translated(missionNo + kSquareCount) : "";
}

// Comes right after the 9 clear and 9 reward texts: 2 * 9 + 1 gives key 019.
std::string BeginnerMissionLayer::lastText()
{
    return translated(2 * kSquareCount + 1);
}

bool BeginnerMissionLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "itemGetNode") {
        return MemberBinding::bindAs(_itemGetNode, node, kTag, memberName);
    }
    if (memberName == "naviText") {
        return MemberBinding::bindAs(_naviText, node, kTag, memberName);
    }
    // Layout names count from 1 and the slots from 0, so "itemNode3" goes into slot 2;
    // "itemNode10" matches nothing and is refused.
    for (int i = 1; i <= kSquareCount; ++i) {
        if (memberName == "itemNode" + std::to_string(i)) {
            return MemberBinding::bindAs(_itemNodes[static_cast<std::size_t>(i - 1)], node, kTag, memberName);
        }
    }
    return false;
}

void BeginnerMissionLayer::keyClick(int)
{
}

engine::Node* BeginnerMissionLayer::getItemNode(int missionNo) const
{
    return BeginnerMissionData::isMissionNo(missionNo) ? _itemNodes[static_cast<std::size_t>(missionNo - 1)].get()
                                                        : nullptr;
}

void BeginnerMissionLayer::setItemNode(int missionNo, engine::Node* node)
{
    if (BeginnerMissionData::isMissionNo(missionNo)) {
        _itemNodes[static_cast<std::size_t>(missionNo - 1)] = node;
    }
}

void BeginnerMissionLayer::setItemNodeArray(engine::Array* array)
{
    hold(_itemNodeArray, array);
}

void BeginnerMissionLayer::setPanelLayerArray(engine::Array* array)
{
    hold(_panelLayerArray, array);
}

// Looked up anew on each call rather than kept. It is null when the running scene is of another
// class or has no record, so callers must handle null.
BeginnerMissionData* BeginnerMissionLayer::runningData()
{
    auto* scene = dynamic_cast<BeginnerMissionScene*>(engine::Director::getInstance()->getRunningScene());
    return scene != nullptr ? scene->getData() : nullptr;
}

void BeginnerMissionLayer::onEnter()
{
    BattleResultLayoutLayer::onEnter();
    if (getAnimationManager() != nullptr) {
        getAnimationManager()->setDelegate(this);
    }
    const BeginnerMissionData* data = runningData();
    addPanels(data);
    // Without a record the number is 0, which names no mission, so the text becomes empty.
    setNavi(clearTextOf(data != nullptr ? data->getClearNo() : 0));
    KWScene* scene = managedScene();
    if (KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr) {
        keys->addObserver(this);
    }
    // Allows one listener at a time; _touchListener is a plain pointer that onExit clears after
    // removing the listener.
    if (_touchListener == nullptr) {
        if (auto* listener = engine::EventListenerTouchOneByOne::create()) {
            listener->setSwallowTouches(true);
            listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
                return onTouchBegan(touch, event);
            };
            listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
                onTouchEnded(touch, event);
            };
            getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
            _touchListener = listener;
        }
    }
    // Has to come after addPanels, because currentPanel finds the panel as a tagged child of its
    // item node.
    if (BeginnerMissionPanelLayer* panel = currentPanel()) {
        panel->runTimeline("light");
    }
}

void BeginnerMissionLayer::addPanels(const BeginnerMissionData* data)
{
    engine::Array* items = engine::Array::create();
    engine::Array* panels = engine::Array::create();
    // The setters retain these same arrays, so what the loop adds through the local pointers ends
    // up in the members.
    setItemNodeArray(items);
    setPanelLayerArray(panels);
    const int clearNo = data != nullptr ? data->getClearNo() : 0;
    for (int i = 1; i <= kSquareCount; ++i) {
        engine::Node* item = getItemNode(i);
        if (item == nullptr) {
            engine::Log::warning(kTag, "the layout has no itemNode" + std::to_string(i) + "; its square is not shown");
            continue;
        }
        // A square without a node, or a panel that fails to load, adds no entry, so an array index
        // is not a reliable mission number: without itemNode4, index 3 holds itemNode5.
        if (items != nullptr) {
            items->addObject(item);
        }
        if (BeginnerMissionPanelLayer* panel = BeginnerMissionPanelLayer::createFromCcbi(i)) {
            panel->setTag(kPanelTag);
            if (panels != nullptr) {
                panels->addObject(panel);
            }
            item->addChild(panel);
        }
        // The mission cleared now counts as cleared too, so it is excepted to keep its square for
        // the light. With 1, 2 and 3 cleared and clearNo 3, squares 1 and 2 are hidden while 3 to
        // 9 stay. Without a record all squares stay visible.
        const bool clearedBefore = data != nullptr && data->isClearStateWithIndex(i) && i != clearNo;
        item->setVisible(!clearedBefore);
    }
}

BeginnerMissionPanelLayer* BeginnerMissionLayer::currentPanel() const
{
    const BeginnerMissionData* data = runningData();
    engine::Node* item = data != nullptr ? getItemNode(data->getClearNo()) : nullptr;
    return item != nullptr ? dynamic_cast<BeginnerMissionPanelLayer*>(item->getChildByTag(kPanelTag)) : nullptr;
}

void BeginnerMissionLayer::onExit()
{
    // The delegate is cleared only if it is still this board, so one set by someone else in the
    // meantime is kept.
    if (getAnimationManager() != nullptr && getAnimationManager()->getDelegate() == this) {
        getAnimationManager()->setDelegate(nullptr);
    }
    if (_touchListener != nullptr) {
        getEventDispatcher()->removeEventListener(_touchListener);
        _touchListener = nullptr;
    }
    emptyAndRelease(_itemNodeArray);
    emptyAndRelease(_panelLayerArray);
    KWScene* scene = managedScene();
    if (KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr) {
        keys->removeObserver(this);
    }
    BattleResultLayoutLayer::onExit();
}

bool BeginnerMissionLayer::onTouchBegan(engine::Touch*, engine::Event*)
{
    return true;
}

void BeginnerMissionLayer::onTouchEnded(engine::Touch*, engine::Event*)
{
    // The first tap is used up here whatever it leads to. Until the reward has been shown, later
    // taps find _isGetItem and _isLast false and are ignored.
    if (!_isStarted) {
        _isStarted = true;
        BeginnerMissionPanelLayer* panel = currentPanel();
        const BeginnerMissionData* data = runningData();
        if (data == nullptr || !BeginnerMissionData::isMissionNo(data->getClearNo())) {
            // No square is the mission's: there is nothing to take off or to reward.
            leave();
        } else if (panel == nullptr || !panel->runTimeline("get")) {
            // Without its panel the reward comes at once, so the player is never left waiting.
            showReward();
        }
        return;
    }
    if (_isGetItem) {
        // A null layer means the reward could not be made; there is no animation to wait for, so
        // the tap counts.
        if (_getItemLayer != nullptr && !_getItemLayer->getRunAnimationFinish()) {
            return;
        }
        // Lowered before the next step, so that taps during "end" skip this branch and wait for
        // _isLast.
        _isGetItem = false;
        const BeginnerMissionData* data = runningData();
        if (data != nullptr && data->getAllClear()) {
            startEnd();
        } else {
            leave();
        }
        return;
    }
    if (_isLast) {
        leave();
    }
}

void BeginnerMissionLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    // Needed for the comparison with _getItemLayer below: that member is null until the reward
    // exists, and a null node would then pass for it.
    if (node == nullptr) {
        return;
    }
    // Only the end of "get" brings the reward; the end of a panel's "light" matches no branch.
    if (name == "get" && dynamic_cast<BeginnerMissionPanelLayer*>(node) != nullptr) {
        showReward();
    } else if (node == _getItemLayer) {
        // Set at the end of whichever reward timeline, without looking at its name; onTouchEnded
        // still checks the reward's own finish flag.
        _isGetItem = true;
    } else if (node == this && name == "end") {
        _isLast = true;
        setNavi(lastText());
    }
}

void BeginnerMissionLayer::showReward()
{
    // Keeps the present reward when "get" is reported again, instead of adding a second layer over
    // it.
    if (_getItemLayer != nullptr) {
        return;
    }
    const BeginnerMissionData* data = runningData();
    _getItemLayer = BeginnerMissionGetItemLayer::createFromCcbiWithData(data);
    if (_getItemLayer != nullptr) {
        _getItemLayer->setTag(kGetItemTag);
        // Without a bound itemGetNode the reward hangs directly on the board.
        engine::Node* parent = _itemGetNode ? _itemGetNode.get() : this;
        parent->addChild(_getItemLayer);
    } else {
        // No reward to play: it is shown as it is, and the next tap goes on.
        _isGetItem = true;
    }
    setNavi(rewardTextOf(data != nullptr ? data->getClearNo() : 0));
}

// Either way the board ends with _isLast set and the last text shown: here at once when "end" does
// not run, otherwise in handleCompletion when it finishes.
void BeginnerMissionLayer::startEnd()
{
    if (!runTimeline("end")) {
        // No closing animation to wait for.
        _isLast = true;
        setNavi(lastText());
    }
}

void BeginnerMissionLayer::setNavi(const std::string& text)
{
    if (_naviText) {
        _naviText->setString(text);
    }
}

void BeginnerMissionLayer::leave()
{
    // The scene is being replaced already: a second touch in the same frame changes nothing.
    if (_left) {
        return;
    }
    // Never lowered again in this class, so after a failed follow further taps neither retry the
    // link nor raise another alert.
    _left = true;
    const BeginnerMissionData* data = runningData();
    // Without a record an empty URL is passed. If follow reports false, the running scene shows
    // its contact alert instead; the cast to the base scene class is enough for that call.
    if (BattleResultLinks::follow(data != nullptr ? data->getResultUrl() : "", BattleResultLinks::Source::Direction)) {
        return;
    }
    if (auto* scene = dynamic_cast<ResultDirectionScene*>(engine::Director::getInstance()->getRunningScene())) {
        scene->showContactAlert();
    }
}
