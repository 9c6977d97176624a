#pragma once

#include "Garden/Edit/GardenEditCategoryBehavior.h"

// The actions row. A tapped owned action is selected; the gather action arms a gathering tap on
// the garden, any other disarms it and is played. Back clears the selection and disarms.
class GardenEditActionCategoryBehavior : public GardenEditCategoryBehavior {
public:
    ENGINE_CREATE_FUNC(GardenEditActionCategoryBehavior)

    Parameters createMenuIconParams() override;
    void tappedMenuIcon(int id, int type) override;
    void tappedBackButton() override;
    GardenEditCategory getCategory() const override { return GardenEditCategories::Action; }
};
