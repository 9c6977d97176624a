#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

// What a step looks for in the running scene's node tree: a node matching every part given.
struct NodeQuery {
    std::optional<std::string> className; // the class name of the tree dump ("ControlButton")
    std::optional<int> tag;
    std::optional<std::string> text; // the node's text in the tree dump, whole
    // The timeline the tree dump shows running on a layout's root ("step_3_loop"), whole
    std::optional<std::string> timeline;

    // As written in a script: class=ControlButton tag=3 text="Start" timeline=intro.
    std::string describe() const;
};

// Where a finger goes: a point in scene coordinates (origin bottom left, y up) or the middle of a
// node.
struct ScriptTarget {
    bool isPoint = false;
    float x = 0.0f;
    float y = 0.0f;
    NodeQuery node;

    std::string describe() const;
};

enum class ScriptKey { Back, Menu };

// One line of a host script (the README's "Host scripts" and duskhollow-host --help give the
// language).
struct ScriptStep {
    // How long a step that looks for something waits for it, in seconds of frame time.
    static constexpr double kDefaultWithin = 10.0;
    // How long a drag's finger takes from start to end.
    static constexpr double kDefaultDragSeconds = 0.25;

    enum class Kind {
        WaitSeconds,
        WaitFrames,
        Tap,
        Drag,
        Type,
        Key,
        FollowText,
        FollowHref,
        Background,
        Foreground,
        OpenUrl,
        ExpectScene,
        ExpectNode,
        ExpectPost,
        Serve,
        RandomMiddle,
        ShowScene,
        ShowDebugPage,
    };

    Kind kind = Kind::WaitSeconds;
    int line = 0;
    std::string source; // the line as written, without surrounding blanks

    double seconds = 0.0; // WaitSeconds; Drag: how long the finger moves
    long long frames = 0; // WaitFrames
    ScriptTarget target;  // Tap; Drag: where the finger starts
    ScriptTarget to;      // Drag: where it ends
    // Type: the characters; FollowText/FollowHref: the link; OpenUrl: the URL; ExpectPost: the
    // path; Serve: the route as a fixture manifest's line, "METHOD PATH FILE TYPE"
    std::string text;
    std::optional<NodeQuery> into; // Type: the edit box; none: the one being edited, else the first
    ScriptKey key = ScriptKey::Back;
    int sceneId = 0; // ExpectScene, ShowScene
    int pageId = 0;  // ShowDebugPage
    NodeQuery node;  // ExpectNode
    // ExpectPost: each field's name and the value it must have, in the script's order
    std::vector<std::pair<std::string, std::string>> fields;
    double within = kDefaultWithin; // steps that look for a node, a link or a scene
};

// The steps of a script's text, or nothing with "line N: reason" in error ("the script has no
// steps" for one holding none).
std::optional<std::vector<ScriptStep>> parseHostScript(std::string_view text, std::string& error);

// The same from a file (at most kMaxScriptBytes); a file that does not read gives the reason.
constexpr std::size_t kMaxScriptBytes = 1024 * 1024;
std::optional<std::vector<ScriptStep>> readHostScript(const std::string& path, std::string& error);

// The script language, for --help and the README.
const char* hostScriptUsage();

} // namespace host
