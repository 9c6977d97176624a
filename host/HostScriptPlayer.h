#pragma once

#include "HostPostedFields.h"
#include "HostScript.h"

#include "engine/base/Geometry.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
} // namespace engine

namespace host {

// What the player needs of the program around it: the scene on screen and the platform's hooks.
struct HostScriptHooks {
    // The id of the scene on screen; -1 when none.
    std::function<int()> sceneId;
    std::function<void()> enterBackground;
    std::function<void()> enterForeground;
    // The app is opened through the URL.
    std::function<void(const std::string& url)> openUrl;
    // One line of the run's trace (without its line break).
    std::function<void(const std::string& line)> print;

    // The embedded game server's part; both are empty when the run has none (--server).
    // The form fields of the last request it had on the path, in order, as the game wrote them
    // (decodePostedFields); nothing while it had none there.
    using Fields = PostedFields;
    std::function<std::optional<Fields>(const std::string& path)> lastRequestFields;
    // Answers as the fixture manifest's line says from now on; false with the reason when the line
    // does not read.
    std::function<bool(const std::string& manifestLine, std::string& error)> serve;

    // The game's part of the show steps: for ShowScene the scene manager replaces the running scene
    // with scene `id`, for ShowDebugPage the debug scene shows its page `id`. False with the reason
    // when it cannot (no scene of that id; a build without the debug tools has no debug scene).
    std::function<bool(ScriptStep::Kind kind, int id, std::string& error)> show;
};

// Plays a script's steps into the running engine, between frames. Fingers and keys are queued on
// the director's event dispatcher, so a frame delivers them as it delivers the platform's input;
// nodes are found in the running scene (the incoming one during a transition); links in the page
// of the current web view (engine::WebView::current()). Each step is printed as it begins, and
// each link followed.
//
// update() is called before every frame with the frame time run so far; it carries out every
// step that needs no frame in between and returns when a step waits for frames. Once a step
// fails, or the last is done, the player is done.
class HostScriptPlayer {
public:
    HostScriptPlayer(std::vector<ScriptStep> steps, HostScriptHooks hooks);

    void update(double frameTime);

    bool isDone() const { return _failed || _index >= _steps.size(); }
    bool hasFailed() const { return _failed; }
    // "line N: reason" of the step that failed; empty otherwise.
    const std::string& failure() const { return _failure; }
    std::size_t stepsDone() const { return _index; }

    // The run ended (a bound, the game's end, a signal) while steps were left: the current one fails
    // with the reason.
    void runEnded(const std::string& reason);

private:
    enum class Progress { Done, NextFrame, Failed };

    Progress run(const ScriptStep& step, double frameTime);
    Progress runTap(const ScriptStep& step, double frameTime);
    Progress runDrag(const ScriptStep& step, double frameTime);
    Progress runType(const ScriptStep& step, double frameTime);
    Progress runFollow(const ScriptStep& step, double frameTime);
    Progress runExpectPost(const ScriptStep& step, double frameTime);
    Progress runServe(const ScriptStep& step);
    Progress runShow(const ScriptStep& step);
    // NextFrame while the step's within bound lasts, else fails with the reason.
    Progress waitOrFail(const ScriptStep& step, double frameTime, const std::string& reason);
    Progress fail(const ScriptStep& step, const std::string& reason);
    // The point a target names, or nothing with the reason (no node, or none shown).
    std::optional<engine::Vec2> locate(const ScriptTarget& target, std::string& reason) const;
    void print(const std::string& line) const;

    std::vector<ScriptStep> _steps;
    HostScriptHooks _hooks;
    std::size_t _index = 0;
    bool _failed = false;
    std::string _failure;

    // The current step's state.
    bool _begun = false;
    double _stepStart = 0.0;
    long long _phase = 0;
    engine::Vec2 _from;
    engine::Vec2 _to;
    double _moveStart = 0.0;
};

// The root in which scripts look for nodes: the running scene, or during a transition the scene
// coming in.
engine::Node* scriptRoot();
// The first node under root, in tree-dump order, that matches the query; with visibleOnly, only
// nodes that are visible with every ancestor.
engine::Node* findNode(engine::Node* root, const NodeQuery& query, bool visibleOnly);

} // namespace host
