#pragma once

#include <string>
#include <vector>

namespace testsupport {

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
    // How many nodes of that kind are below the node at `index` (the drop items below a view).
    int countBelow(int index, const std::string& kind) const;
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

// The character information layer standing at a point (a character view's home): its HP number
// and the horizontal scale of its HP bar's value picture; "" and -1 when no such layer stands there.
struct HitPoints {
    std::string number;
    float bar = -1.0f;
};
HitPoints hitPointsAt(const DumpTree& tree, float x, float y);

} // namespace testsupport
