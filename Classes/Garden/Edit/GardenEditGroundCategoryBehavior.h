#pragma once

#include "Garden/Edit/GardenEditCategoryBehavior.h"

// The grounds row. An owned ground is applied at once; one not yet bought is previewed and offered
// for sale. A long tap shows a ground's detail.
class GardenEditGroundCategoryBehavior : public GardenEditCategoryBehavior {
public:
    ENGINE_CREATE_FUNC(GardenEditGroundCategoryBehavior)

    Parameters createMenuIconParams() override;
    void longTappedMenuIcon(int id, int type) override;
    void tappedMenuIcon(int id, int type) override;
    void tappedBackButton() override;
    GardenEditCategory getCategory() const override { return GardenEditCategories::Ground; }
};
