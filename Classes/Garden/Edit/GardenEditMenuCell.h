#pragma once

#include "Core/Widget/CustomTableViewCell.h"
#include "Garden/Edit/GardenEditMenuIcon.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

class GardenEditMenuIconObserver;

// One place of the editor's menu row: a cell holding one icon, centred in it.
class GardenEditMenuCell : public CustomTableViewCell {
public:
    // A cell with the observer's own kind of icon; null when either cannot be made.
    static GardenEditMenuCell* create(GardenEditMenuIconObserver* observer);

    GardenEditMenuCell() = default;
    ~GardenEditMenuCell() override;

    bool init(GardenEditMenuIconObserver* observer);

    // The icon takes the cell size and the record and is drawn again.
    void update(const GardenEditMenuIcon::Parameter& parameter, const engine::Size& cellSize);

    GardenEditMenuIcon* getIcon() const { return _icon.get(); }

    std::string getDumpClassName() const override { return "GardenEditMenuCell"; }

private:
    engine::RefPtr<GardenEditMenuIcon> _icon;
};
