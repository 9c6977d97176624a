#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The limit-break base list (menu page 11, "listbreakbase"). What it shows (its list of units to
// break) comes with the page itself; for now the page is empty and shows the frame alone.
class QOXUnitListBreakthroughBaseLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 11;

    ENGINE_CREATE_FUNC(QOXUnitListBreakthroughBaseLayer)

    ~QOXUnitListBreakthroughBaseLayer() override;

    std::string getDumpClassName() const override { return "QOXUnitListBreakthroughBaseLayer"; }
};
