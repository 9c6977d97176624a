#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <string>

class QOXUnit;

// One row of the unit sort test: a band coloured by the unit's attribute with the unit's sort
// keys written on it, sliding to the place of the unit's index after a sort.
class QOXTestUnitSortDataNode : public engine::Node {
public:
    static constexpr int kTagColorLayer = 111;
    static constexpr int kTagLabel = 999;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kMoveEaseRate = 3.0f;

    ENGINE_CREATE_FUNC(QOXTestUnitSortDataNode)

    QOXTestUnitSortDataNode() = default;
    ~QOXTestUnitSortDataNode() override;

    bool init() override;
    // Adds the band and its empty label.
    void onEnter() override;

    // Shows the unit (not kept alive: its container owns it) on a band of the node's size.
    void setup(QOXUnit* unit);
    void updateText(QOXUnit* unit);
    // The unit's index in its container; 0 without a unit.
    int getDataIndex() const;
    // The text again, then a slide to the point.
    void updateAndMove(const engine::Vec2& target);

    QOXUnit* getUnit() const { return _unit; }

    // The text a row shows for the unit.
    static std::string rowText(const QOXUnit* unit);

    std::string getDumpClassName() const override { return "QOXTestUnitSortDataNode"; }

private:
    QOXUnit* _unit = nullptr;
};
