#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The event reward page (menu page 23, "eventreward"). What it shows (its reward rows) comes with
// the page itself; for now the page is empty and shows the frame alone.
class QOXEventRewardLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 23;

    ENGINE_CREATE_FUNC(QOXEventRewardLayer)

    ~QOXEventRewardLayer() override;

    std::string getDumpClassName() const override { return "QOXEventRewardLayer"; }
};
