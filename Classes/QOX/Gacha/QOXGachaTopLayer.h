#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The gacha top page (menu page 28, "gachatop"). What it shows (its gachas and banners) comes with
// the page itself; for now the page is empty and shows the frame alone.
class QOXGachaTopLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 28;

    ENGINE_CREATE_FUNC(QOXGachaTopLayer)

    ~QOXGachaTopLayer() override;

    std::string getDumpClassName() const override { return "QOXGachaTopLayer"; }
};
