#pragma once

#include "QOX/Event/QOXEventRewardDataSource.h"
#include "QOX/Event/QOXPvPRankingRewardNode.h"

#include <string>
#include <utility>
#include <vector>

class KWJSON;

// What the PvP ranking reward page shows besides the event reward page's parts: the line picture,
// the advice over the rows and one row per ranking band, numbered by the band's key. The page's
// point rows stay empty: its "reward" object holds the ranking bands.
class QOXPvPRankingRewardDataSource : public QOXEventRewardDataSource {
public:
    // A ranking number and its row.
    using RankingConfig = std::pair<int, QOXPvPRankingRewardNode::Config>;

    ENGINE_CREATE_FUNC(QOXPvPRankingRewardDataSource)

    QOXPvPRankingRewardDataSource() = default;
    ~QOXPvPRankingRewardDataSource() override;

    // The event reward page's keys, then "line_path" and "advice_text"; nothing at all for null.
    void setup(KWJSON* document) override;
    // The ranking bands anew from the object's entries in document order: non-objects are left
    // out, a key that is not a whole number gives number 0. Null leaves the list empty.
    void setupRewardConfigs(KWJSON* rewards) override;

    virtual std::string getLinePath() const { return _linePath; }
    virtual std::string getAdviceText() const { return _adviceText; }

    const std::vector<RankingConfig>& getRankingConfigs() const { return _rankingConfigs; }
    // The first band with that number; an empty one when there is none.
    QOXPvPRankingRewardNode::Config getRewardConfig(int number) const;

private:
    std::string _linePath;
    std::string _adviceText;
    std::vector<RankingConfig> _rankingConfigs;
};
