#pragma once

#include "QOX/Event/QOXEventRewardLayer.h"
#include "QOX/Event/QOXPvPRankingRewardScrollLayerObserver.h"

#include <string>

class QOXEventRewardScrollLayer;
class QOXPvPRankingRewardNode;
class QOXPvPRankingRewardScrollLayer;

// The PvP ranking reward page (menu page 26, "pvprankingreward"): the event reward page with a
// line picture, an advice text and one row per ranking band; a band's button follows the address
// of its ranking.
class QOXPvPRankingRewardLayer : public QOXEventRewardLayer, public QOXPvPRankingRewardScrollLayerObserver {
public:
    static constexpr int kPageId = 26;
    static constexpr const char* kRequestUrl = "eventj/pvpRankingReward/";
    static constexpr const char* kRequestTag = "pvp-ranking-reward";

    ENGINE_CREATE_FUNC(QOXPvPRankingRewardLayer)

    QOXPvPRankingRewardLayer() = default;
    ~QOXPvPRankingRewardLayer() override;

    // Both leave through back().
    void selectedBackButton(QOXEventRewardScrollLayer* layer) override;
    void selectedBackButton(QOXPvPRankingRewardScrollLayer* layer) override;
    // Follows the ranking address of the band the row is tagged with; nothing without one or with
    // a data source of another class.
    void selectedRankingButton(QOXPvPRankingRewardNode* row) override;

    void initDataSource() override;
    // The ranking screen in the container, heard by this page; the event reward screen when the
    // ranking screen's file does not build.
    void initScrollLayer() override;
    // The event reward page's parts, then the line, the advice and the ranking rows, when data
    // source and screen are the ranking page's own.
    void updateScrollLayer() override;
    std::string getRequestUrlOfEventReward() const override { return kRequestUrl; }
    std::string getRequestTagOfEventReward() const override { return kRequestTag; }

    std::string getDumpClassName() const override { return "QOXPvPRankingRewardLayer"; }
};
