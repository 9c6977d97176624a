#pragma once

#include "UnitMenu/List/QOXUnitListBaseLayer.h"

#include <string>

// The unit list (menu page 5, "listcard"): every unit the player owns, with the list page's base
// behaviour (the list request, sorting, the detail panel and its actions).
class QOXUnitListLayer : public QOXUnitListBaseLayer {
public:
    static constexpr int kPageId = 5;

    ENGINE_CREATE_FUNC(QOXUnitListLayer)

    ~QOXUnitListLayer() override;

    std::string getDumpClassName() const override { return "QOXUnitListLayer"; }
};
