#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The equipment target list (menu page 13, "listselectequip"). What it shows (its list of units to
// equip) comes with the page itself; for now the page is empty and shows the frame alone.
class QOXUnitListEquipLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 13;

    ENGINE_CREATE_FUNC(QOXUnitListEquipLayer)

    ~QOXUnitListEquipLayer() override;

    std::string getDumpClassName() const override { return "QOXUnitListEquipLayer"; }
};
