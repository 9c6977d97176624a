#pragma once

#include "QOX/Event/QOXEventRewardScrollLayerObserver.h"

class QOXEventPointRewardScrollLayer;

// Hears the point reward screen's back control. It is an event reward screen observer too, so the
// screen's getObserver keeps the base's meaning.
class QOXEventPointRewardScrollLayerObserver : public QOXEventRewardScrollLayerObserver {
public:
    using QOXEventRewardScrollLayerObserver::selectedBackButton;
    virtual void selectedBackButton(QOXEventPointRewardScrollLayer* /*layer*/) {}
};
