#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The equipment list (menu page 19, "listequipment"). What it shows (its list, sorting and
// details) comes with the page itself; for now the page is empty and shows the frame alone.
class QOXEquipmentListLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 19;

    ENGINE_CREATE_FUNC(QOXEquipmentListLayer)

    ~QOXEquipmentListLayer() override;

    std::string getDumpClassName() const override { return "QOXEquipmentListLayer"; }
};
