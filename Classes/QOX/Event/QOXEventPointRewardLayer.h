#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The event point reward page (menu page 24, "eventpointreward"). What it shows (its reward rows)
// comes with the page itself; for now the page is empty and shows the frame alone.
class QOXEventPointRewardLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 24;

    ENGINE_CREATE_FUNC(QOXEventPointRewardLayer)

    ~QOXEventPointRewardLayer() override;

    std::string getDumpClassName() const override { return "QOXEventPointRewardLayer"; }
};
