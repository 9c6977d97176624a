#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The evolution base list (menu page 10, "listevobase"). What it shows (its list of units to
// evolve) comes with the page itself; for now the page is empty and shows the frame alone.
class QOXUnitListEvoBaseLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 10;

    ENGINE_CREATE_FUNC(QOXUnitListEvoBaseLayer)

    ~QOXUnitListEvoBaseLayer() override;

    std::string getDumpClassName() const override { return "QOXUnitListEvoBaseLayer"; }
};
