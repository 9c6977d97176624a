#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/Control.h"

// Who may take the header's profile button for itself. Without an observer, or when it declines,
// the button opens the profile page.
class QOXHeaderObserver {
public:
    virtual ~QOXHeaderObserver() = default;

    // The profile button was pressed; true when the observer handled the press.
    virtual bool onPressProfileButton(engine::Ref* sender, engine::Control::EventType event) = 0;
};
