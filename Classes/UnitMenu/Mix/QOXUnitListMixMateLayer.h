#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The training material list (menu page 8, "listmixmate"). What it shows (its material list and
// preview) comes with the page itself; for now the page is empty and shows the frame alone.
class QOXUnitListMixMateLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 8;

    ENGINE_CREATE_FUNC(QOXUnitListMixMateLayer)

    ~QOXUnitListMixMateLayer() override;

    std::string getDumpClassName() const override { return "QOXUnitListMixMateLayer"; }
};
