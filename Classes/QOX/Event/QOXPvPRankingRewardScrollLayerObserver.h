#pragma once

#include "QOX/Event/QOXEventRewardScrollLayerObserver.h"

class QOXPvPRankingRewardNode;
class QOXPvPRankingRewardScrollLayer;

// Hears the PvP ranking reward screen: its back control and a row's button to its ranking. It is an
// event reward screen observer too, so the screen's getObserver keeps the base's meaning.
class QOXPvPRankingRewardScrollLayerObserver : public QOXEventRewardScrollLayerObserver {
public:
    using QOXEventRewardScrollLayerObserver::selectedBackButton;
    virtual void selectedBackButton(QOXPvPRankingRewardScrollLayer* /*layer*/) {}
    virtual void selectedRankingButton(QOXPvPRankingRewardNode* /*row*/) {}
};
