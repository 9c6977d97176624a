#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The PvP ranking reward page (menu page 26, "pvprankingreward"). What it shows (its ranking rows)
// comes with the page itself; for now the page is empty and shows the frame alone.
class QOXPvPRankingRewardLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 26;

    ENGINE_CREATE_FUNC(QOXPvPRankingRewardLayer)

    ~QOXPvPRankingRewardLayer() override;

    std::string getDumpClassName() const override { return "QOXPvPRankingRewardLayer"; }
};
