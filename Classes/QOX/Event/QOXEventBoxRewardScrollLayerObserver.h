#pragma once

class QOXEventBoxRewardNode;
class QOXEventBoxRewardScrollLayer;

// Hears the box reward screen: its back control and the two buttons of each box row.
class QOXEventBoxRewardScrollLayerObserver {
public:
    virtual ~QOXEventBoxRewardScrollLayerObserver() = default;

    virtual void selectedBackButton(QOXEventBoxRewardScrollLayer* /*layer*/) {}
    virtual void selectedIconButton(QOXEventBoxRewardNode* /*node*/) {}
    virtual void selectedOpenButton(QOXEventBoxRewardNode* /*node*/) {}
};
