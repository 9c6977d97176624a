#pragma once

class QOXPvPRankingRewardNode;

// What a ranking row reports: a tap on the button that leads to its ranking.
class QOXPvPRankingRewardNodeObserver {
public:
    virtual ~QOXPvPRankingRewardNodeObserver() = default;

    virtual void selectedRankingButton(QOXPvPRankingRewardNode* node) = 0;
};
