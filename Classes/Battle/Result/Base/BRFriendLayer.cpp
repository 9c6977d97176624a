/*
 * Shows the friend record of the running result and leaves the result by one of two URLs, or plays
 * "end" when there is nothing to ask. onEnter fills the labels and picks the start timeline; the
 * end of that timeline enables the cancel task. The buttons don't act themselves: each runs a
 * named task registered in init, and the send and cancel tasks meet in leaveBy, where _left lets
 * only the first one through.
 */
#include "Battle/Result/Base/BRFriendLayer.h"

#include "Battle/Result/Base/BRFriendLayerLoader.h"
#include "Battle/Result/Base/BattleResultData.h"
#include "Battle/Result/Base/BattleResultLayer.h"
#include "Battle/Result/Base/BattleResultPicture.h"
#include "Core/Timer/TaskComponentHelper.h"
#include "Resource/ResourcesManager.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

BRFriendLayer* BRFriendLayer::createFromCcbi()
{
    return readFromCcbi<BRFriendLayer>(kLayoutFile, kLoaderName, BRFriendLayerLoader::create());
}

BRFriendLayer::~BRFriendLayer()
{
    releaseMember(_cardSprite);
    for (engine::Label*& label : _labels) {
        releaseMember(label);
    }
}

// The chain stops at the first step that fails and init then returns false, so a page that
// initialised has all three tasks.
bool BRFriendLayer::init()
{
    // Not the shared page tasks: this page ends by its own three.
    return BattleResultLayoutLayer::init() &&
           addTask(kTaskEndWhenAlreadyFriend, [this] { taskEndWhenAlreadyFriend(); }) &&
           addTask(kTaskEndWhenRequestSend,
                   [this] {
                       // The result is looked up when the task runs, not when it is registered, so
                       // the URL is the one of the result running at the press.
                       const BattleResultData* data = runningResultData();
                       leaveBy(data != nullptr ? data->getResultUrl2() : std::string());
                   }) &&
           addTask(kTaskEndWhenRequestCancel, [this] {
               const BattleResultData* data = runningResultData();
               leaveBy(data != nullptr ? data->getResultUrl1() : std::string());
           });
}

engine::ControlHandler BRFriendLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    using Handler = void (BRFriendLayer::*)(engine::Ref*, engine::Control::EventType);
    Handler handler = nullptr;
    if (selectorName == "onPressButtonToFriend") {
        handler = &BRFriendLayer::onPressButtonToFriend;
    } else if (selectorName == "onPressButtonToSend") {
        handler = &BRFriendLayer::onPressButtonToSend;
    } else if (selectorName == "onPressButtonToCancel") {
        handler = &BRFriendLayer::onPressButtonToCancel;
    }
    if (handler == nullptr) {
        return {};
    }
    // The chosen member pointer is copied into the lambda, but the page is held by a plain
    // pointer, so the handler must not be called after the page is gone.
    return [this, handler](engine::Ref* sender, int event) {
        (this->*handler)(sender, static_cast<engine::Control::EventType>(event));
    };
}

bool BRFriendLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "cardSprite") {
        return bindMember(_cardSprite, node);
    }
    // A label's index in kLabelNames is also its index in _labels; getLabel relies on the same
    // pairing.
    for (std::size_t i = 0; i < kLabelNames.size(); ++i) {
        if (memberName == kLabelNames[i]) {
            return bindMember(_labels[i], node);
        }
    }
    return false;
}

engine::Label* BRFriendLayer::getLabel(const std::string& name) const
{
    for (std::size_t i = 0; i < kLabelNames.size(); ++i) {
        if (name == kLabelNames[i]) {
            return _labels[i];
        }
    }
    return nullptr;
}

void BRFriendLayer::setLabel(const char* name, const std::string& text)
{
    if (engine::Label* label = getLabel(name)) {
        label->setString(text);
    }
}

// The full lists count only for flag 0, and the other player's comes first: with both full the
// result is "start_3", with only the own list full "start_2", with neither "start_1". Flags 1 and
// 2 give "start_4" and "start_5" whatever the lists say.
const char* BRFriendLayer::startTimelineOf(int friendFlag, bool friendIsMax, bool mineIsMax)
{
    switch (friendFlag) {
    case 0:
        return friendIsMax ? "start_3" : (mineIsMax ? "start_2" : "start_1");
    case 1:
        return "start_4";
    case 2:
        return "start_5";
    default:
        return nullptr;
    }
}

void BRFriendLayer::onEnter()
{
    // Calls the layout layer's onEnter directly, passing over the page layer's, just as init does.
    BattleResultLayoutLayer::onEnter();
    const BattleResultData* data = runningResultData();
    if (data == nullptr) {
        return;
    }
    const BattleResultData::friendData& record = data->getFriendData();
    const BattleResultData::unitData& unit = record.unit;
    if (const ResourcesManager* resources = ResourcesManager::sharedManager()) {
        BattleResultPicture::setPicture(_cardSprite, resources->getUnitIconFileNameByID(unit.id));
    }
    setLabel("userLevel", std::to_string(record.level));
    setLabel("userName", record.name);
    setLabel("unitName", unit.name);
    setLabel("unitLevel", std::to_string(unit.level));
    setLabel("unitHp", std::to_string(unit.hp));
    setLabel("unitCost", std::to_string(unit.cost));
    setLabel("unitAtk", std::to_string(unit.atk));
    setLabel("unitDef", std::to_string(unit.def));
    setLabel("unitHeal", std::to_string(unit.re));
    setLabel("unitSpeed", std::to_string(unit.spd));
    // The four command labels stand at indexes 10 to 13 of kLabelNames, so "commandName1" is 10 +
    // 0. Reordering that table means changing this offset.
    for (int i = 0; i < 4; ++i) {
        setLabel(kLabelNames[10 + i], unit.commandNames[i]);
    }
    setLabel("leaderSkill", unit.leader);
    setLabel("unitDetail", unit.message);

    // A flag without a timeline starts none here, so no "start" ends to enable the cancel task.
    if (const char* timeline = startTimelineOf(record.friendFlag, record.friendIsMax, record.mineIsMax)) {
        runTimeline(timeline);
    }
}

void BRFriendLayer::onPressButtonToFriend(engine::Ref*, engine::Control::EventType)
{
    playDecideSound();
    TaskComponentHelper::doTask(this, kTaskEndWhenAlreadyFriend, true);
}

void BRFriendLayer::onPressButtonToSend(engine::Ref*, engine::Control::EventType)
{
    TaskComponentHelper::doTask(this, kTaskEndWhenRequestSend, true);
}

void BRFriendLayer::onPressButtonToCancel(engine::Ref*, engine::Control::EventType)
{
    TaskComponentHelper::doTask(this, kTaskEndWhenRequestCancel, true);
}

void BRFriendLayer::keyClick(int key)
{
    if (key != kKeyBack) {
        return;
    }
    const BattleResultData* data = runningResultData();
    if (data == nullptr) {
        return;
    }
    const BattleResultData::friendData& record = data->getFriendData();
    // What passes is exactly the "start_1" case of startTimelineOf; a change to one has to be
    // matched in the other.
    if (record.friendFlag != 0 || record.friendIsMax || record.mineIsMax) {
        return;
    }
    // The handler ignores both arguments, so a null sender is fine here.
    onPressButtonToCancel(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}

void BRFriendLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    // The search matches "start_1" to "start_5" alike, while the node test keeps out timelines of
    // other nodes.
    if (node == this && name.find("start") != std::string::npos) {
        TaskComponentHelper::enabledTask(this, kTaskEndWhenRequestCancel);
    }
}

void BRFriendLayer::taskEndWhenAlreadyFriend()
{
    runTimeline("end");
}

void BRFriendLayer::leaveBy(const std::string& url)
{
    // Running a task removes it, so a second press of the same button does nothing; the result is
    // left once even when both buttons are pressed before the scene changes.
    if (_left) {
        return;
    }
    // Set before leaving, so a second call that comes in while the result is being left already
    // returns above.
    _left = true;
    BattleResultLayer::leaveResultBy(url);
}
