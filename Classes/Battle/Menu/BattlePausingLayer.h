#pragma once

#include "Core/Scene/KWLayer.h"

#include <functional>

// The pause menu. This form shows no menu of its own; the action a player would choose is handed
// to it through sendAction and goes to its selected action.
class BattlePausingLayer : public KWLayer {
public:
    // The menu's choices.
    enum PausingActionID : int {
        PAUSING_ACTION_RESUME = 1,
        PAUSING_ACTION_BACK_TO_TOP = 2,
        PAUSING_ACTION_BACK = 3,
        PAUSING_ACTION_GIVE_UP = 4,
    };
    using SelectedAction = std::function<void(int)>;

    ENGINE_CREATE_FUNC(BattlePausingLayer)

    // The menu's area: the layer takes its size and place.
    void setupWithRect(const engine::Rect& rect);
    // Where the chosen action goes.
    void setSelectedAction(SelectedAction action) { _selectedAction = std::move(action); }
    // The choice of an action id, as the menu's buttons make it; nothing without a selected action.
    void sendAction(int actionId);

private:
    SelectedAction _selectedAction;
};
