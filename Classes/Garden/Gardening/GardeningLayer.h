#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The gardening page (menu page 2, "gardening"). What it shows (its garden editor and warehouse)
// comes with the page itself; for now the page is empty and shows the frame alone.
class GardeningLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 2;

    ENGINE_CREATE_FUNC(GardeningLayer)

    ~GardeningLayer() override;

    std::string getDumpClassName() const override { return "GardeningLayer"; }
};
