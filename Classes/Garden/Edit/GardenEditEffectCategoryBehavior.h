#pragma once

#include "Garden/Edit/GardenEditCategoryBehavior.h"

// The effects row. An owned effect is applied; one not yet bought is offered for sale.
class GardenEditEffectCategoryBehavior : public GardenEditCategoryBehavior {
public:
    ENGINE_CREATE_FUNC(GardenEditEffectCategoryBehavior)

    Parameters createMenuIconParams() override;
    void tappedMenuIcon(int id, int type) override;
    void tappedBackButton() override;
    GardenEditCategory getCategory() const override { return GardenEditCategories::Effect; }
};
