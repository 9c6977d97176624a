#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
} // namespace engine

// The row of filter pictures above a list page's table: the pictures of the active filter choices
// side by side, and how far the nodes beneath move when the row shows or hides, so that the table
// gives the row its room only while there is something in it.
class QOXFilterIconRow {
public:
    static constexpr float kIconHeight = 40.0f;
    static constexpr float kIconSpacing = 8.0f;

    // Replaces the children of `iconNode` by the pictures that load, left to right from x 0, each
    // anchored at the middle of its left edge and scaled to the row's height. Nothing for null.
    static void layIcons(engine::Node* iconNode, const std::vector<std::string>& files);

    // Shows or hides `rootNode` and returns the vertical shift for the nodes beneath it: minus its
    // height when it has just been shown, its height when it has just been hidden, otherwise (and
    // for null) 0.
    static float toggle(engine::Node* rootNode, bool visible);
};
