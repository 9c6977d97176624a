#pragma once

#include "Core/Widget/CustomTableViewCell.h"
#include "Garden/Gardening/GardeningIcon.h"
#include "engine/base/Ref.h"

#include <string>

class GardeningIconObserver;

// One place of a warehouse shelf: a 120 x 120 cell holding one icon at its middle.
class GardeningIconTableCell : public CustomTableViewCell {
public:
    static constexpr float kIconCentre = 60.0f;

    // A cell with the observer's own kind of icon; null when either cannot be made.
    static GardeningIconTableCell* create(GardeningIconObserver* observer);

    GardeningIconTableCell() = default;
    ~GardeningIconTableCell() override;

    bool init(GardeningIconObserver* observer);

    // The icon takes the parameter, is drawn again and stands at the cell's middle.
    void update(const GardeningIcon::Parameter& parameter);

    GardeningIcon* getIcon() const { return _icon.get(); }

    std::string getDumpClassName() const override { return "GardeningIconTableCell"; }

private:
    engine::RefPtr<GardeningIcon> _icon;
};
