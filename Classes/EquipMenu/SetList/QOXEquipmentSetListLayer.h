#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The equipment set list (menu page 20, "equipmentset"). What it shows (its units, slots and
// pickers) comes with the page itself; for now the page is empty and shows the frame alone.
class QOXEquipmentSetListLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 20;

    ENGINE_CREATE_FUNC(QOXEquipmentSetListLayer)

    ~QOXEquipmentSetListLayer() override;

    std::string getDumpClassName() const override { return "QOXEquipmentSetListLayer"; }
};
