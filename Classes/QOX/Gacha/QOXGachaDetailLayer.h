#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The gacha detail page (menu page 22, "gachadetail"). What it shows (its scrolled detail text)
// comes with the page itself; for now the page is empty and shows the frame alone.
class QOXGachaDetailLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 22;

    ENGINE_CREATE_FUNC(QOXGachaDetailLayer)

    ~QOXGachaDetailLayer() override;

    std::string getDumpClassName() const override { return "QOXGachaDetailLayer"; }
};
