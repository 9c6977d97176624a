#pragma once

namespace engine {
class Node;
} // namespace engine

namespace testsupport {

// Tests of layers that swallow or pass on touches put a catcher below them and read what got
// through. Both give `node` a scene-graph listener that claims every touch reaching it and adds
// one to *began for each touch that begins there; *began must outlive the node.
void claimTouches(engine::Node* node, int* began);
// A plain node added to `parent` at `zOrder`, claiming touches as above.
engine::Node* addTouchCatcher(engine::Node* parent, int zOrder, int* began);

} // namespace testsupport
