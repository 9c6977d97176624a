#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The unit list (menu page 5, "listcard"). What it shows (its list, sorting and unit details)
// comes with the page itself; for now the page is empty and shows the frame alone.
class QOXUnitListLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 5;

    ENGINE_CREATE_FUNC(QOXUnitListLayer)

    ~QOXUnitListLayer() override;

    std::string getDumpClassName() const override { return "QOXUnitListLayer"; }
};
