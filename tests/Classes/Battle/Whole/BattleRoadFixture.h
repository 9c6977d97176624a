#pragma once

#include "WholeBattleFixture.h"

#include "Battle/Action/BattleActionDirector.h"

#include <functional>
#include <string>
#include <vector>

namespace wholebattle {

// One node of a tree dump: how deep it sits, its kind (the first word) and the whole line.
struct DumpNode {
    int depth = 0;
    std::string kind;
    std::string line;

    // The value of a field written "name=value" (value up to the next space, or a bracketed or
    // quoted group); "" when the line has none.
    std::string field(const std::string& name) const;
    // The first two numbers of a field written "name=(x,y)"; (0, 0) when missing.
    float x(const std::string& name = "pos") const;
    float y(const std::string& name = "pos") const;
    bool visible() const { return field("visible") == "1"; }
};

// A tree dump read back into its nodes, with finders for what the battle screen shows.
class DumpTree {
public:
    explicit DumpTree(const std::string& dump);

    const std::vector<DumpNode>& nodes() const { return _nodes; }
    // Index of the character view of that number; -1 when none is shown.
    int viewOf(unsigned number) const;
    const DumpNode* view(unsigned number) const;
    // Indexes of the nodes below the node at `index` (not the node itself).
    std::vector<int> below(int index) const;
    // Indexes of every node whose kind is `kind`, anywhere.
    std::vector<int> ofKind(const std::string& kind) const;
    // Every label text shown (visible down to the root) in the tree, or below the node at `index`.
    std::vector<std::string> shownTexts(int index = -1) const;
    // The node and all its parents are visible.
    bool shown(int index) const;
    int parentOf(int index) const;

private:
    std::vector<DumpNode> _nodes;
};

// What one frame of a road showed: its number, the step the battle was in after it, the action
// director's phase and running executor, and the running scene's dump.
struct RoadFrame {
    long long frame = 0;
    BStepID step = BStepID::INVALID;
    BattleActionDirector::Phase phase = BattleActionDirector::PHASE_NONE;
    int executor = 0;
    std::string dump;
};

// The whole battle played with the commands' direction files downloaded, so that every action
// plays its directions on the screen frame by frame; each frame's dump of the running scene is
// handed to the test as it is made (a battle runs thousands of frames, so none are kept).
class BattleRoadTest : public WholeBattleTest {
protected:
    void SetUp() override;

    // Starts the battle of the fixture under tests/data/Battle on a prepared list of 0.5s and
    // plays it to the web scene; `onFrame` sees every frame after it ran.
    bool playRoad(const std::string& fixture, const Script& script,
                  const std::function<void(const RoadFrame&)>& onFrame, int maxFrames = 40000);
};

} // namespace wholebattle
