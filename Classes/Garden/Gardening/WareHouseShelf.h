#pragma once

#include "Core/Widget/QOXTableLayer.h"

#include <string>

// The warehouse's row of item icons; it scrolls sideways.
class WareHouseShelf : public QOXTableLayer {
public:
    ENGINE_CREATE_FUNC(WareHouseShelf)

    WareHouseShelf() = default;
    ~WareHouseShelf() override;

    // The table is made here, horizontal.
    void onEnter() override;

    std::string getDumpClassName() const override { return "WareHouseShelf"; }
};
