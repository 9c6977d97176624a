#pragma once

// The busy indicator the activity draws over the game while a request or a long step runs. The
// screen is kept on while it shows; dismissing it goes back to the remembered keep-screen state.
class Loading {
public:
    // The full-screen indicator.
    static void show();
    // The small indicator with progress.
    static void showProgress();
    // True while either indicator shows; false when the platform cannot tell.
    static bool isShow();
    static void dismiss();
};
