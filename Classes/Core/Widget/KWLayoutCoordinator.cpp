/*
 * Works out the grid's size from the list, then fills it row by row downwards from the top-left
 * cell.
 */
#include "Core/Widget/KWLayoutCoordinator.h"

#include "engine/scene/Node.h"

engine::Rect KWLayoutCoordinator::alignNodesToCenter(const std::vector<engine::Node*>& nodes,
                                                     const engine::Vec2& center, int columns, float cellWidth,
                                                     float cellHeight)
{
    if (nodes.empty() || columns < 1) {
        return engine::Rect::ZERO;
    }
    const auto count = static_cast<int>(nodes.size());
    // Rounded up: 5 nodes in 2 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    // The middle of the first column: centre 100 and 3 columns of width 50 give 50, then 100 and
    // 150.
    const float left = center.x - cellWidth * static_cast<float>(columns - 1) * 0.5f;
    const float top = center.y + cellHeight * static_cast<float>(rows - 1) * 0.5f;
    int k = 0;
    for (engine::Node* node : nodes) {
        if (!node) {
            continue;
        }
        node->setPosition(engine::Vec2(left + cellWidth * static_cast<float>(k % columns),
                                       top - cellHeight * static_cast<float>(k / columns)));
        // Advances only for a placed node, so a null leaves no gap.
        ++k;
    }
    const float width = cellWidth * static_cast<float>(columns);
    const float height = cellHeight * static_cast<float>(rows);
    return engine::Rect(center.x - width * 0.5f, center.y - height * 0.5f, width, height);
}
