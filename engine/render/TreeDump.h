#pragma once

#include <string>

namespace engine {

class Node;

// A stable text snapshot of a node tree, one line per node in draw order, children indented by
// two spaces:
//   Sprite tag=3 name="icon" pos=(10,20) size=(64,64) visible=1 opacity=255 color=(255,255,255)
// followed, where they apply, by scale=(x,y) (when not 1), rotation=r (when not 0),
// text="..." (labels), actions=[tags] (running actions by tag, -1 for untagged),
// timeline="..." (a layout root's running timeline) and the fields
// the node's kind adds (Node::getDumpExtra). Numbers have at most two decimals and no trailing
// zeros. A null node gives an empty text.
std::string dumpTree(const Node* node);

// The timeline field of a node's dump line: the running timeline of the layout the node is the
// root of; empty when it is no layout root or none runs (the line then has no such field).
std::string dumpTimeline(const Node* node);

} // namespace engine
