#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The unit sale page (menu page 6, "listsell"). What it shows (its list, selection and sale
// confirmation) comes with the page itself; for now the page is empty and shows the frame alone.
class QOXUnitSellLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 6;

    ENGINE_CREATE_FUNC(QOXUnitSellLayer)

    ~QOXUnitSellLayer() override;

    std::string getDumpClassName() const override { return "QOXUnitSellLayer"; }
};
