#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The tower page (menu page 21, "manybattle"). What it shows (its map, floors and battle road)
// comes with the page itself; for now the page is empty and shows the frame alone.
class ManyBattleLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 21;

    ENGINE_CREATE_FUNC(ManyBattleLayer)

    ~ManyBattleLayer() override;

    std::string getDumpClassName() const override { return "ManyBattleLayer"; }
};
