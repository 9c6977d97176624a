#pragma once

#include "QOX/Event/QOXEventPointRewardScrollLayerObserver.h"
#include "QOX/Event/QOXEventRewardLayer.h"

#include <string>

class QOXEventPointRewardScrollLayer;
class QOXEventRewardScrollLayer;

// The event point reward page (menu page 24, "eventpointreward"): the event reward page with the
// points gathered, in a frame under a title, and a line picture, over the point reward rows.
class QOXEventPointRewardLayer : public QOXEventRewardLayer, public QOXEventPointRewardScrollLayerObserver {
public:
    static constexpr int kPageId = 24;
    static constexpr const char* kRequestUrl = "eventj/pointReward/";
    static constexpr const char* kRequestTag = "event-point-reward";

    ENGINE_CREATE_FUNC(QOXEventPointRewardLayer)

    QOXEventPointRewardLayer() = default;
    ~QOXEventPointRewardLayer() override;

    // Both leave through back().
    void selectedBackButton(QOXEventRewardScrollLayer* layer) override;
    void selectedBackButton(QOXEventPointRewardScrollLayer* layer) override;

    void initDataSource() override;
    // The point screen in the container, heard by this page; the event reward screen when the point
    // screen's file does not build.
    void initScrollLayer() override;
    // The event reward page's parts, then the line, the point frame, title and number, when data
    // source and screen are the point page's own.
    void updateScrollLayer() override;
    std::string getRequestUrlOfEventReward() const override { return kRequestUrl; }
    std::string getRequestTagOfEventReward() const override { return kRequestTag; }

    std::string getDumpClassName() const override { return "QOXEventPointRewardLayer"; }
};
