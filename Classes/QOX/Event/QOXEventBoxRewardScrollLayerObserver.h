#pragma once

#include "QOX/Event/QOXEventRewardScrollLayerObserver.h"

class QOXEventBoxRewardNode;
class QOXEventBoxRewardScrollLayer;

// Hears the box reward screen: its back control and the two buttons of each box row. It is an
// event reward screen observer too, so the screen's getObserver keeps the base's meaning.
class QOXEventBoxRewardScrollLayerObserver : public QOXEventRewardScrollLayerObserver {
public:
    using QOXEventRewardScrollLayerObserver::selectedBackButton;
    virtual void selectedBackButton(QOXEventBoxRewardScrollLayer* /*layer*/) {}
    virtual void selectedIconButton(QOXEventBoxRewardNode* /*node*/) {}
    virtual void selectedOpenButton(QOXEventBoxRewardNode* /*node*/) {}
};
