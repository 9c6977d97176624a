#pragma once

// Hears how the player left the stamina recovery dialog, and carries the choice out.
class QOXRecoveryActDialogObserver {
public:
    enum Action {
        ACTION_CANCEL = 0,
        ACTION_USE_GOLD = 1,
        ACTION_USE_ITEM = 2,
        ACTION_BANNER = 4,
    };

    virtual ~QOXRecoveryActDialogObserver() = default;

    virtual void onClosedActDialog(Action action) = 0;
};
