#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The unit collection (menu page 4, "collecard"). What it shows (its list, filters and detail
// card) comes with the page itself; for now the page is empty and shows the frame alone.
class QOXUnitCollectionLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 4;

    ENGINE_CREATE_FUNC(QOXUnitCollectionLayer)

    ~QOXUnitCollectionLayer() override;

    std::string getDumpClassName() const override { return "QOXUnitCollectionLayer"; }
};
