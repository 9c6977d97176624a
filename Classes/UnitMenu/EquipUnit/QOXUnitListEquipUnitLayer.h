#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The unit equipment list (menu page 14, "listunitequip"). What it shows (its list of equipped
// units) comes with the page itself; for now the page is empty and shows the frame alone.
class QOXUnitListEquipUnitLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 14;

    ENGINE_CREATE_FUNC(QOXUnitListEquipUnitLayer)

    ~QOXUnitListEquipUnitLayer() override;

    std::string getDumpClassName() const override { return "QOXUnitListEquipUnitLayer"; }
};
