#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

// The scene of the server's web pages (scene 4, and scene 7 for the account take-over). Other
// scenes hand control back to the web by writing a server path into _accessUrl and switching to
// scene 4. The web layer that shows the pages is not built yet: for now the scene is its frame.
class WebScene : public KWScene, public KWSceneChangeLayerInterface {
public:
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
    KWLayer* changeToContentsLayer() override;
    // Reloads the page shown; nothing while no page is shown.
    void reloadWebView();
};
