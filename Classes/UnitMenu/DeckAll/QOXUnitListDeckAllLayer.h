#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The party-building unit list (menu page 15, "listdeckall"). What it shows (its list and party
// slots) comes with the page itself; for now the page is empty and shows the frame alone.
class QOXUnitListDeckAllLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 15;

    ENGINE_CREATE_FUNC(QOXUnitListDeckAllLayer)

    ~QOXUnitListDeckAllLayer() override;

    std::string getDumpClassName() const override { return "QOXUnitListDeckAllLayer"; }
};
