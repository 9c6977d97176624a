#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace engine {
class Node;
} // namespace engine

// Places nodes on grids.
class KWLayoutCoordinator {
public:
    // Puts the nodes on a grid of `columns` columns of cells cellWidth x cellHeight, centred on
    // `center`: left to right, then top to bottom, each node's position at the middle of its
    // cell. Null entries take no cell but count towards the number of rows. Returns the grid's
    // rectangle; the zero rectangle, with nothing moved, for an empty list or fewer than one
    // column.
    static engine::Rect alignNodesToCenter(const std::vector<engine::Node*>& nodes, const engine::Vec2& center,
                                           int columns, float cellWidth, float cellHeight);
};
