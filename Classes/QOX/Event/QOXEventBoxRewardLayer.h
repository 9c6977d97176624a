#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The event box reward page (menu page 25, "eventboxreward"). What it shows (its box rows) comes
// with the page itself; for now the page is empty and shows the frame alone.
class QOXEventBoxRewardLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 25;

    ENGINE_CREATE_FUNC(QOXEventBoxRewardLayer)

    ~QOXEventBoxRewardLayer() override;

    std::string getDumpClassName() const override { return "QOXEventBoxRewardLayer"; }
};
