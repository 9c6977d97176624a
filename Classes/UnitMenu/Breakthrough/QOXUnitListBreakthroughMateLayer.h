#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The limit-break material list (menu page 12, "listbreakmate"). What it shows (its material list)
// comes with the page itself; for now the page is empty and shows the frame alone.
class QOXUnitListBreakthroughMateLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 12;

    ENGINE_CREATE_FUNC(QOXUnitListBreakthroughMateLayer)

    ~QOXUnitListBreakthroughMateLayer() override;

    std::string getDumpClassName() const override { return "QOXUnitListBreakthroughMateLayer"; }
};
