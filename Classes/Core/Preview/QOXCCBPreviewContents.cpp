/*
 * Runs the timelines of one loaded layout file and reports when they are over. After the read, the
 * object becomes the delegate of its animation manager and derives a play list from the custom
 * properties of the root. Buttons of the layout reach forward, jump and finish through the two
 * resolve methods, and the completion of a timeline arrives in completedAnimationSequenceNamed,
 * which passes the end on to the observer. The position in the play list is not stored but looked
 * up from the name of the running timeline.
 */
#include "Core/Preview/QOXCCBPreviewContents.h"

#include "Core/Audio/KWAudioEngine.h"
#include "Core/Preview/QOXCCBPreviewContentsLoader.h"
#include "Core/Preview/QOXCCBPreviewContentsObserver.h"

#include "engine/layout/AnimationManager.h"
#include "engine/layout/AnimationSequence.h"
#include "engine/platform/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItem.h"

#include <algorithm>

namespace {

constexpr const char* kTag = "QOXCCBPreviewContents";
// Stands for a missing sequence number, so a property that really holds -1 is taken as missing
// too.
constexpr int kNoNumber = -1;

} // namespace

QOXCCBPreviewContents::~QOXCCBPreviewContents() = default;

QOXCCBPreviewContents* QOXCCBPreviewContents::createFromCcbi(const std::string& path)
{
    CCBCustomLayer* layer = CCBCustomLayer::createFromCcbi(path, kClassName, QOXCCBPreviewContentsLoader::create());
    auto* contents = dynamic_cast<QOXCCBPreviewContents*>(layer);
    if (contents == nullptr) {
        // Only a file that did load but has a root of another class is logged here; a null layer
        // returns without this line.
        if (layer != nullptr) {
            engine::Log::warning(kTag, "the root of " + path + " is not a " + kClassName);
        }
        return nullptr;
    }
    // Runs after the read, because the play list needs the custom properties, which arrive one by
    // one through onAssignCustomProperty.
    contents->initAtLoaded();
    return contents;
}

void QOXCCBPreviewContents::initAtLoaded()
{
    if (engine::AnimationManager* manager = getCCBAnimationManager()) {
        manager->setDelegate(this);
    }
    createPlayList();
}

// ---- sound ------------------------------------------------------------------------------------

void QOXCCBPreviewContents::playBGM()
{
    const std::string path = getBGMPath();
    // A file without "BGMPath" leaves the audio engine untouched, so it does not stop music that
    // an earlier file of the chain started.
    if (path.empty()) {
        return;
    }
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    audio->stopBgm();
    audio->setBgmChangeFilePath(path);
    audio->playSetBgm();
}

void QOXCCBPreviewContents::playSE(const CCCB::CustomPropertyHandler* properties, const std::string& defaultPath)
{
    if (properties == nullptr) {
        return;
    }
    const std::string path = properties->getStringProperty("SEPath", defaultPath);
    if (!path.empty()) {
        KWAudioEngine::sharedInstance()->playEffect(path);
    }
}

void QOXCCBPreviewContents::playButtonSE(engine::Ref* sender)
{
    // A sender with custom properties can name its own sound as "SEPath"; one without them, null
    // included, gets the default sound.
    if (auto* properties = dynamic_cast<CCCB::CustomPropertyHandler*>(sender)) {
        playSE(properties, kDefaultSEPath);
        return;
    }
    KWAudioEngine::sharedInstance()->playEffect(kDefaultSEPath);
}

// ---- buttons ----------------------------------------------------------------------------------

void QOXCCBPreviewContents::jump(const std::string& timelineName)
{
    if (!timelineName.empty()) {
        playTimeline(timelineName);
    }
}

void QOXCCBPreviewContents::jump(engine::Ref* sender)
{
    auto* properties = dynamic_cast<CCCB::CustomPropertyHandler*>(sender);
    // The sender must carry properties here, since "Timeline" is where the target name comes from.
    // If that property is missing, the sound plays but no timeline is started.
    if (properties == nullptr) {
        return;
    }
    playButtonSE(sender);
    jump(properties->getStringProperty("Timeline", ""));
}

void QOXCCBPreviewContents::finish()
{
    playTimeline(kFinishTimeline);
}

void QOXCCBPreviewContents::finish(engine::Ref* sender)
{
    if (!isButton(sender)) {
        return;
    }
    playButtonSE(sender);
    finish();
}

void QOXCCBPreviewContents::forward()
{
    // A running timeline outside the play list counts as the last index, so there is no step
    // forward from it. An empty list gives 0 for both the playing and the last index; next is then
    // 1 and the method returns before reading an element.
    const int next = getPlayingIndex() + 1;
    if (next > getLastIndex(_playList)) {
        return;
    }
    playTimeline(_playList[static_cast<std::size_t>(next)]);
}

void QOXCCBPreviewContents::forward(engine::Ref* sender)
{
    if (!isButton(sender)) {
        return;
    }
    playButtonSE(sender);
    forward();
}

// Both button families count, because onResolveControlSelector leads control buttons to the same
// handlers as menu items. A null sender is no button.
bool QOXCCBPreviewContents::isButton(const engine::Ref* sender)
{
    return dynamic_cast<const engine::MenuItem*>(sender) != nullptr ||
           dynamic_cast<const engine::ControlButton*>(sender) != nullptr;
}

// ---- play list --------------------------------------------------------------------------------

bool QOXCCBPreviewContents::canManualControl() const
{
    const int start = getSequenceStartNo();
    const int end = getSequenceEndNo();
    // The loop key is not required, as steps need no waiting timeline. Equal start and end numbers
    // are valid and describe a single step.
    return !getSequenceKey().empty() && !getSequenceJoint().empty() && start != kNoNumber && end != kNoNumber &&
           end >= start;
}

// Key "Step", joint "_", loop key "loop" and numbers 1 to 3, in a file with the timelines
// "Step_1", "Step_1_loop" and "Step_3", give the list "Step_1", "Step_1_loop", "Step_3" and the
// finish timeline. The gap at 2 is skipped and does not end the list.
void QOXCCBPreviewContents::createPlayList()
{
    // A list already built is kept, so a second call cannot append the steps again.
    if (!_playList.empty() || !canManualControl()) {
        return;
    }
    std::vector<std::string> timelines;
    extractTimeLineName(timelines);
    auto has = [&timelines](const std::string& name) {
        return std::find(timelines.begin(), timelines.end(), name) != timelines.end();
    };

    const std::string key = getSequenceKey();
    const std::string joint = getSequenceJoint();
    const std::string loopKey = getSequenceLoopKey();
    const int end = getSequenceEndNo();
    // Counted in a wider type, so an end number at the top of the int range still ends the loop.
    for (long long number = getSequenceStartNo(); number <= end; ++number) {
        const std::string step = key + joint + std::to_string(number);
        if (!has(step)) {
            continue;
        }
        _playList.push_back(step);
        // The waiting timeline goes directly behind its step, so forward() from a step still
        // running enters its loop before the next step.
        const std::string waiting = step + joint + loopKey;
        if (has(waiting)) {
            _playList.push_back(waiting);
        }
    }
    // Closes the list whatever steps were found, so forward() from the last step leads to the end.
    _playList.push_back(kFinishTimeline);
}

int QOXCCBPreviewContents::getLastIndex(const std::vector<std::string>& list)
{
    // An empty list gives 0 like a list of one, so the result must not be used as an index without
    // a check.
    return list.size() < 2 ? 0 : static_cast<int>(list.size()) - 1;
}

int QOXCCBPreviewContents::getIndex(const std::vector<std::string>& list, const std::string& name)
{
    const int last = getLastIndex(list);
    // The last element needs no comparison: its index is the answer both when the name is there
    // and when it is nowhere.
    for (int index = 0; index < last; ++index) {
        if (list[static_cast<std::size_t>(index)] == name) {
            return index;
        }
    }
    return last;
}

std::string QOXCCBPreviewContents::getPlayingTimelineName() const
{
    engine::AnimationManager* manager = getCCBAnimationManager();
    return manager != nullptr ? manager->getRunningSequenceName() : std::string();
}

int QOXCCBPreviewContents::getPlayingIndex() const
{
    return getIndex(_playList, getPlayingTimelineName());
}

std::string QOXCCBPreviewContents::getNextSequenceName(const std::string& name) const
{
    engine::AnimationManager* manager = getCCBAnimationManager();
    if (manager == nullptr) {
        return std::string();
    }
    const engine::AnimationSequence* sequence = manager->getSequenceNamed(name);
    // A timeline unknown to the manager and one with a negative chained id get the same answer, an
    // empty name: nothing follows.
    if (sequence == nullptr || sequence->getChainedSequenceId() < 0) {
        return std::string();
    }
    const engine::AnimationSequence* next = manager->getSequenceById(sequence->getChainedSequenceId());
    return next != nullptr ? next->getName() : std::string();
}

std::string QOXCCBPreviewContents::getLastCompletedSequenceName() const
{
    engine::AnimationManager* manager = getCCBAnimationManager();
    return manager != nullptr ? manager->getLastCompletedSequenceName() : std::string();
}

// ---- properties -------------------------------------------------------------------------------

std::string QOXCCBPreviewContents::getNextPath() const
{
    return getStringProperty("NextPath", "");
}

std::string QOXCCBPreviewContents::getBGMPath() const
{
    return getStringProperty("BGMPath", "");
}

std::string QOXCCBPreviewContents::getSequenceKey() const
{
    return getStringProperty("SequenceKey", "");
}

std::string QOXCCBPreviewContents::getSequenceLoopKey() const
{
    return getStringProperty("SequenceLoopKey", "");
}

std::string QOXCCBPreviewContents::getSequenceJoint() const
{
    return getStringProperty("SequenceJoint", "");
}

int QOXCCBPreviewContents::getSequenceStartNo() const
{
    return getIntProperty("SequenceStartNo", kNoNumber);
}

int QOXCCBPreviewContents::getSequenceEndNo() const
{
    return getIntProperty("SequenceEndNo", kNoNumber);
}

// ---- layout binding ---------------------------------------------------------------------------

bool QOXCCBPreviewContents::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    (void)target;
    (void)memberName;
    (void)node;
    return false;
}

bool QOXCCBPreviewContents::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                                   const engine::Value& value)
{
    // Properties of any other target are refused, so a "NextPath" on an inner node cannot replace
    // the one of this root.
    if (dynamic_cast<QOXCCBPreviewContents*>(target) != this) {
        return false;
    }
    addProperty(name, value);
    return true;
}

engine::MenuItemHandler QOXCCBPreviewContents::onResolveMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    // The handlers hold a plain pointer to this contents and do not retain it, so they may be
    // called only while it lives.
    if (selectorName == "forward") {
        return [this](engine::Ref* sender) { forward(sender); };
    }
    if (selectorName == "jump") {
        return [this](engine::Ref* sender) { jump(sender); };
    }
    if (selectorName == "finish") {
        return [this](engine::Ref* sender) { finish(sender); };
    }
    return {};
}

engine::ControlHandler QOXCCBPreviewContents::onResolveControlSelector(engine::Ref* target,
                                                                       const std::string& selectorName)
{
    engine::MenuItemHandler handler = onResolveMenuItemSelector(target, selectorName);
    // An unknown name has to stay an empty handler; wrapped in the lambda below it would look
    // resolved. The lambda drops the number that comes with the sender.
    if (!handler) {
        return {};
    }
    return [handler](engine::Ref* sender, int) { handler(sender); };
}

// ---- completion -------------------------------------------------------------------------------

void QOXCCBPreviewContents::completedAnimationSequenceNamed(const char* name)
{
    const std::string completed = name != nullptr ? name : "";
    // A timeline with a successor is not the end: when "Step_1" is chained to "Step_1_loop", its
    // completion stops here, and a loop chained to itself never gets further. The finish timeline
    // ends the contents even if something is chained to it.
    if (completed != kFinishTimeline && !getNextSequenceName(completed).empty()) {
        return;
    }
    if (_observer == nullptr) {
        return;
    }
    // The observer may replace this contents by the next file; it stays alive until the report
    // has returned.
    engine::RefPtr<QOXCCBPreviewContents> keep(this);
    _observer->completedAllTimeLine(this);
}
