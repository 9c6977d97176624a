#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

class HVWebLayer;

// The scene of the server's web pages (scene 4, and scene 7 for the account take-over). Other
// scenes hand control back to the web by writing a server path into _accessUrl and switching to
// scene 4. Its one contents layer, HVWebLayer, lays the platform web view over the surface.
//
// Contents states: 1 makes the web layer (on the first update after entering the stage), 2 marks
// it as the running layer.
class WebScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    static constexpr int kLayerIdMakeWebLayer = 1;
    static constexpr int kLayerIdWebLayerRunning = 2;

    // The server path to open on the next entry; empty when none.
    static std::string _accessUrl;
    // True exactly while the take-over variant (scene 7) is being made; the scene manager clears
    // it for every other scene it makes.
    static bool _webTakingOverFlg;

    // Constructed, initialised and autoreleased; null when the init fails.
    static WebScene* create();

    ~WebScene() override;

    // The scene base's init, then the frame layers are laid out.
    bool init() override;
    // The engine's enter, the web view's volumes, state 1 and the per-frame update.
    void onEnter() override;
    // State 1: a web layer with the take-over flag is pushed (only one: a scene entered again
    // keeps the layer it has), then state 2. State 2: the web layer becomes the running layer.
    KWLayer* changeToContentsLayer() override;
    // Every KWLayer child hears it, then the contents layers (the scene base's suspend).
    void suspend() override;
    // Reloads the page shown; nothing while no web layer is there.
    void reloadWebView();

    // The web layer on the contents stack, or null.
    HVWebLayer* getWebLayer() const;
};
