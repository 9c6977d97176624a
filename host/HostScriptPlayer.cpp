/*
 * Plays a parsed script one step at a time, turning each step into queued input, edit box typing,
 * a followed link, a hook call or a check on the running scene. update() loops over the steps and
 * run() picks the code for the step's kind. The Progress that comes back steers the loop: Done
 * moves on within the same call, NextFrame returns so that the engine can run a frame, and Failed
 * ends the script. A step that spans frames keeps its place in _phase and its start in _stepStart,
 * which update() sets as the step begins. Nodes, edit boxes and links are looked up afresh on
 * every call, so no pointer to them is kept across frames.
 */
#include "HostScriptPlayer.h"

#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventTouch.h"
#include "engine/network/WebView.h"
#include "engine/platform/Random.h"
#include "engine/render/TreeDump.h"
#include "engine/ui/EditBox.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace host {
namespace {

// Frame times are sums of steps; a bound reached up to this much early counts as reached.
constexpr double kSlack = 1e-6;
// One finger is enough for every step; the id keeps it apart from nothing else.
constexpr int kFinger = 0;
constexpr const char* kNoEmbeddedServer = "the run has no embedded game server (--server was given)";
constexpr const char* kNoShow = "the program around the player shows no scene on a script's asking";

// A part the query leaves out accepts any node, so a query with no parts matches the first node it
// is tried on. The comparisons are exact: text "Start" does not match a node showing "Start game".
bool matches(const engine::Node* node, const NodeQuery& query)
{
    return (!query.className || node->getDumpClassName() == *query.className) &&
           (!query.tag || node->getTag() == *query.tag) && (!query.text || node->getDumpText() == *query.text) &&
           (!query.timeline || engine::dumpTimeline(node) == *query.timeline);
}

// Depth first, a parent before its children, so among several matches the earliest in that order
// wins. With visibleOnly a hidden node cuts off its whole subtree, even children that are
// themselves marked visible. The node must not be null; findNode() checks the root.
engine::Node* findIn(engine::Node* node, const NodeQuery& query, bool visibleOnly)
{
    if (visibleOnly && !node->isVisible()) {
        return nullptr;
    }
    if (matches(node, query)) {
        return node;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = findIn(child, query, visibleOnly)) {
            return found;
        }
    }
    return nullptr;
}

// Queues the touch and returns; the game sees it when the dispatcher delivers it, which is why
// callers let a frame pass after each phase. The one finger id ties Began, Moved and Ended to the
// same touch.
void queueTouch(engine::EventTouch::EventCode phase, const engine::Vec2& point)
{
    engine::Director::getInstance()->getEventDispatcher()->queueTouch(phase, kFinger, point);
}

// %g drops trailing zeros, so 10.0 gives "10s" and 0.25 gives "0.25s".
std::string seconds(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%gs", value);
    return buffer;
}

// The edit boxes under node that are shown, in tree-dump order.
void collectEditBoxes(engine::Node* node, std::vector<engine::EditBox*>& boxes)
{
    // The null check covers a root from scriptRoot() when no scene is running.
    if (node == nullptr || !node->isVisible()) {
        return;
    }
    if (auto* box = dynamic_cast<engine::EditBox*>(node)) {
        boxes.push_back(box);
    }
    for (engine::Node* child : node->getChildren()) {
        collectEditBoxes(child, boxes);
    }
}

// The link of the web view's page that the step names, or nothing.
std::optional<std::string> findLink(const engine::WebView& view, const ScriptStep& step)
{
    // Either way of naming the link yields its href, which is what followLink() takes. If two
    // links share a text, the first on the page is used.
    for (const engine::WebView::Link& link : view.pageLinks()) {
        const std::string& key = step.kind == ScriptStep::Kind::FollowText ? link.text : link.href;
        if (key == step.text) {
            return link.href;
        }
    }
    return std::nullopt;
}

} // namespace

engine::Node* scriptRoot()
{
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // With no running scene the cast of null gives null, and the function returns null below.
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(running)) {
        return transition->getInScene();
    }
    return running;
}

engine::Node* findNode(engine::Node* root, const NodeQuery& query, bool visibleOnly)
{
    return root != nullptr ? findIn(root, query, visibleOnly) : nullptr;
}

HostScriptPlayer::HostScriptPlayer(std::vector<ScriptStep> steps, HostScriptHooks hooks)
    : _steps(std::move(steps)), _hooks(std::move(hooks))
{
}

void HostScriptPlayer::update(double frameTime)
{
    while (!isDone()) {
        const ScriptStep& step = _steps[_index];
        if (!_begun) {
            // Done once per step, so waits count from the first call for the step and not from
            // each retry. _from, _to and _moveStart need no reset: the steps that use them set
            // them in phase 0 before reading them.
            _begun = true;
            _stepStart = frameTime;
            _phase = 0;
            print("script line " + std::to_string(step.line) + ": " + step.source);
        }
        // A failed step leaves _index where it is, so stepsDone() counts finished steps only.
        if (run(step, frameTime) != Progress::Done) {
            return;
        }
        ++_index;
        _begun = false;
    }
}

void HostScriptPlayer::runEnded(const std::string& reason)
{
    // A script that has finished or failed keeps its outcome; the first failure is not
    // overwritten. Past this check _index is a valid step, though it may not have begun yet.
    if (isDone()) {
        return;
    }
    fail(_steps[_index], "the run ended (" + reason + ") before the step was done");
}

HostScriptPlayer::Progress HostScriptPlayer::run(const ScriptStep& step, double frameTime)
{
    using Kind = ScriptStep::Kind;
    switch (step.kind) {
    case Kind::WaitSeconds:
        // The slack absorbs rounding: for a wait of 0.5 begun at 2.0, a frame time of 2.4999999
        // already ends it instead of costing one more frame.
        return frameTime - _stepStart + kSlack >= step.seconds ? Progress::Done : Progress::NextFrame;
    case Kind::WaitFrames:
        // For 3 frames, the calls with _phase 0, 1 and 2 each let a frame run and the fourth ends
        // the step. A count of 0 ends at once.
        if (_phase >= step.frames) {
            return Progress::Done;
        }
        ++_phase;
        return Progress::NextFrame;
    case Kind::Tap:
        return runTap(step, frameTime);
    case Kind::Drag:
        return runDrag(step, frameTime);
    case Kind::Type:
        return runType(step, frameTime);
    case Kind::Key:
        // Press and release are queued together, in that order, and the step then lets one frame
        // pass so that they can be delivered before the next step starts.
        if (_phase == 0) {
            auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
            engine::KeyCode code = step.key == ScriptKey::Back ? engine::KeyCode::Back : engine::KeyCode::Menu;
            dispatcher->queueKey(code, true);
            dispatcher->queueKey(code, false);
            _phase = 1;
            return Progress::NextFrame;
        }
        return Progress::Done;
    case Kind::FollowText:
    case Kind::FollowHref:
        return runFollow(step, frameTime);
    case Kind::Background:
        // Calling an empty std::function throws, so a missing hook is skipped and the step counts
        // as done. The foreground and URL steps do the same.
        if (_hooks.enterBackground) {
            _hooks.enterBackground();
        }
        return Progress::Done;
    case Kind::Foreground:
        if (_hooks.enterForeground) {
            _hooks.enterForeground();
        }
        return Progress::Done;
    case Kind::OpenUrl:
        if (_hooks.openUrl) {
            _hooks.openUrl(step.text);
        }
        return Progress::Done;
    case Kind::ExpectScene: {
        // A missing hook reads as -1, the same as no scene on screen.
        int shown = _hooks.sceneId ? _hooks.sceneId() : -1;
        if (shown == step.sceneId) {
            return Progress::Done;
        }
        return waitOrFail(step, frameTime,
                          shown < 0 ? std::string("no scene is shown")
                                    : "scene " + std::to_string(shown) + " is shown");
    }
    case Kind::ExpectNode:
        // Hidden nodes count here, unlike for a tap or drag, whose node must be visible.
        if (findNode(scriptRoot(), step.node, false) != nullptr) {
            return Progress::Done;
        }
        return waitOrFail(step, frameTime, "the running scene has no such node");
    case Kind::ExpectPost:
        return runExpectPost(step, frameTime);
    case Kind::Serve:
        return runServe(step);
    case Kind::RandomMiddle:
        // The hold outlasts this step; nothing in the player lifts it.
        engine::Random::holdAtMiddle(true);
        return Progress::Done;
    case Kind::ShowScene:
    case Kind::ShowDebugPage:
        return runShow(step);
    }
    // Every kind listed above returns from the switch, so this is reached only by a kind that has
    // no case.
    return fail(step, "the step cannot be run");
}

HostScriptPlayer::Progress HostScriptPlayer::runTap(const ScriptStep& step, double frameTime)
{
    // While the target is not found _phase stays 0, so the search repeats each frame until the
    // step's bound runs out.
    if (_phase == 0) {
        std::string reason;
        std::optional<engine::Vec2> point = locate(step.target, reason);
        if (!point) {
            return waitOrFail(step, frameTime, reason);
        }
        // The point is kept so that the finger lifts where it went down, even if the node moves or
        // disappears in between.
        _from = *point;
        queueTouch(engine::EventTouch::EventCode::Began, _from);
        _phase = 1;
        return Progress::NextFrame;
    }
    if (_phase == 1) {
        queueTouch(engine::EventTouch::EventCode::Ended, _from);
        _phase = 2;
        return Progress::NextFrame;
    }
    return Progress::Done;
}

HostScriptPlayer::Progress HostScriptPlayer::runDrag(const ScriptStep& step, double frameTime)
{
    switch (_phase) {
    case 0: {
        std::string reason;
        std::optional<engine::Vec2> from = locate(step.target, reason);
        // The end is looked up only once the start is found, so the reason names the first of the
        // two that is missing.
        std::optional<engine::Vec2> to = from ? locate(step.to, reason) : std::nullopt;
        if (!from || !to) {
            return waitOrFail(step, frameTime, reason);
        }
        _from = *from;
        _to = *to;
        // Kept apart from _stepStart, because time spent waiting for the nodes must not count as
        // movement.
        _moveStart = frameTime;
        queueTouch(engine::EventTouch::EventCode::Began, _from);
        _phase = 1;
        return Progress::NextFrame;
    }
    case 1: {
        // The finger's place follows frame time, so a drag takes as long in real time as at a fixed step.
        double done = std::min(1.0, (frameTime - _moveStart + kSlack) / step.seconds);
        // For a drag of 0.25 s, a call 0.1 s after the start gives 0.4, so from x 100 to x 200 the
        // finger is at 140. A late frame is capped at 1 and cannot overshoot the end.
        queueTouch(engine::EventTouch::EventCode::Moved, _from.lerp(_to, static_cast<float>(done)));
        if (done >= 1.0) {
            _phase = 2;
        }
        return Progress::NextFrame;
    }
    case 2:
        queueTouch(engine::EventTouch::EventCode::Ended, _to);
        _phase = 3;
        return Progress::NextFrame;
    default:
        return Progress::Done;
    }
}

HostScriptPlayer::Progress HostScriptPlayer::runType(const ScriptStep& step, double frameTime)
{
    // The boxes shown; without a query the one whose keyboard is open, as the platform types
    // into, else the first.
    std::vector<engine::EditBox*> boxes;
    collectEditBoxes(scriptRoot(), boxes);
    auto pick = step.into
                    ? std::find_if(boxes.begin(), boxes.end(),
                                   [&step](engine::EditBox* box) { return matches(box, *step.into); })
                    : std::find_if(boxes.begin(), boxes.end(), [](engine::EditBox* box) { return box->isEditing(); });
    // The fallback to the first box applies only without a query; a named box is waited for and
    // never swapped for another. With no boxes begin() equals end(), and the check below waits.
    if (!step.into && pick == boxes.end()) {
        pick = boxes.begin();
    }
    if (pick == boxes.end()) {
        return waitOrFail(step, frameTime,
                          step.into ? "no edit box " + step.into->describe() + " is shown" : "no edit box is shown");
    }
    engine::EditBox* box = *pick;
    std::size_t typed = box->simulateTyping(step.text);
    // Return is sent before the count is checked, so the box gets it even when the step fails.
    // Text taken in part still passes.
    box->simulateReturn();
    if (typed == 0) {
        return fail(step, "the edit box took none of the text (it is full)");
    }
    return Progress::Done;
}

HostScriptPlayer::Progress HostScriptPlayer::runFollow(const ScriptStep& step, double frameTime)
{
    engine::WebView* view = engine::WebView::current();
    if (view == nullptr) {
        return waitOrFail(step, frameTime, "no web view is shown");
    }
    std::optional<std::string> href = findLink(*view, step);
    // A missing link is not a failure yet: the page is read again each frame until the bound runs
    // out.
    if (!href) {
        return waitOrFail(step, frameTime, "the page shown has no such link");
    }
    print("link followed: " + *href);
    view->followLink(*href);
    return Progress::Done;
}

HostScriptPlayer::Progress HostScriptPlayer::runExpectPost(const ScriptStep& step, double frameTime)
{
    if (!_hooks.lastRequestFields) {
        return fail(step, kNoEmbeddedServer);
    }
    // Only the absence of a request is waited out. Once there is one, wrong fields fail the step
    // at once, without waiting for a later request.
    std::optional<HostScriptHooks::Fields> posted = _hooks.lastRequestFields(step.text);
    if (!posted) {
        return waitOrFail(step, frameTime, "the embedded server had no request on " + step.text);
    }
    // Only the names go into the trace: the values posted hold the player's ids.
    std::string faults;
    for (const auto& [name, value] : step.fields) {
        // The init capture is needed because C++17 lambdas cannot capture a structured binding by
        // name. Where a name is posted twice, the first one is compared; posted fields the script
        // does not list are ignored.
        auto found = std::find_if(posted->begin(), posted->end(),
                                  [&wanted = name](const auto& field) { return field.first == wanted; });
        // The posted value is an optional, and an empty one equals no string, so a value that did
        // not decode ends up among the faults.
        if (found != posted->end() && found->second == value) {
            continue;
        }
        const char* fault = found == posted->end() ? " is not posted" : found->second ? " differs" : " does not decode";
        faults += (faults.empty() ? "" : ", ") + name + fault;
    }
    if (!faults.empty()) {
        return fail(step, "the last request on " + step.text + ": " + faults);
    }
    print("post " + step.text + ": " + std::to_string(step.fields.size()) + " fields as expected");
    return Progress::Done;
}

HostScriptPlayer::Progress HostScriptPlayer::runServe(const ScriptStep& step)
{
    if (!_hooks.serve) {
        return fail(step, kNoEmbeddedServer);
    }
    std::string error;
    // A line the server rejects fails the step at once, since trying the same line again is not
    // part of this step.
    if (!_hooks.serve(step.text, error)) {
        return fail(step, error);
    }
    return Progress::Done;
}

// The scene asked for takes the stage at the next frame (a replaced scene is switched between frames),
// so the step ends after one: the next step finds its nodes.
HostScriptPlayer::Progress HostScriptPlayer::runShow(const ScriptStep& step)
{
    // Checked first so that the hook is called once per step, not again after the frame.
    if (_phase > 0) {
        return Progress::Done;
    }
    if (!_hooks.show) {
        return fail(step, kNoShow);
    }
    std::string error;
    const int id = step.kind == ScriptStep::Kind::ShowScene ? step.sceneId : step.pageId;
    if (!_hooks.show(step.kind, id, error)) {
        return fail(step, error);
    }
    _phase = 1;
    return Progress::NextFrame;
}

HostScriptPlayer::Progress HostScriptPlayer::waitOrFail(const ScriptStep& step, double frameTime,
                                                        const std::string& reason)
{
    // Callers test their condition before coming here, so a match on the very frame the bound is
    // reached still passes. With a bound of 10 begun at 3.0, frame time 12.9 waits on and 13.0
    // fails. A bound of 0 allows a single try.
    if (frameTime - _stepStart + kSlack < step.within) {
        return Progress::NextFrame;
    }
    return fail(step, reason + " (waited " + seconds(frameTime - _stepStart) + ")");
}

HostScriptPlayer::Progress HostScriptPlayer::fail(const ScriptStep& step, const std::string& reason)
{
    // Setting the flag makes isDone() true, which stops update() for good. Returning Failed lets
    // callers fail and leave in one statement.
    _failed = true;
    _failure = "line " + std::to_string(step.line) + ": " + step.source + ": " + reason;
    return Progress::Failed;
}

std::optional<engine::Vec2> HostScriptPlayer::locate(const ScriptTarget& target, std::string& reason) const
{
    // A point is used as written, with no check that it lies on the screen or hits a node.
    if (target.isPoint) {
        return engine::Vec2(target.x, target.y);
    }
    engine::Node* root = scriptRoot();
    engine::Node* node = findNode(root, target.node, true);
    if (node == nullptr) {
        // The second search, with hidden nodes included, serves only to word the reason: the node
        // exists but is hidden, or it is not there at all.
        reason = findNode(root, target.node, false) != nullptr ? "the node " + target.node.describe() + " is hidden"
                                                               : "no node " + target.node.describe();
        return std::nullopt;
    }
    const engine::Size& size = node->getContentSize();
    // The middle is taken in the node's own space and then converted: a node of 200 by 80 gives
    // (100, 40) before conversion.
    return node->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
}

void HostScriptPlayer::print(const std::string& line) const
{
    if (_hooks.print) {
        _hooks.print(line);
    }
}

} // namespace host
