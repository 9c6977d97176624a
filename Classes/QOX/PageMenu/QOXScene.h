#pragma once

#include "Core/Scene/KWSceneChangeLayerInterface.h"
#include "QOX/PageMenu/QOXBaseScene.h"

#include <string>

class KWUriParser;

// The scene of the native menu pages (scene 21). Changing the page records the page id (and the
// link's parameters) and shows the page the page creator makes for it; a page not built yet
// leaves the scene as it is.
class QOXScene : public QOXBaseScene, public KWSceneChangeLayerInterface {
public:
    // Shows the page in the running menu scene, or replaces the running scene with a new menu
    // scene that shows it. Returns the menu scene, or null when none could be made.
    static QOXScene* changePageById(int pageId);
    // The same for the page of the key. A key of no page changes nothing (a menu scene without a
    // page would leave the player nowhere to go): null, with a log line.
    static QOXScene* changePageByKey(const std::string& key);
    // A "native://page/KEY/?query" link: the page of its controller, with the link's query kept as
    // that page's URL parameters. Null for a null link and as changePageByKey.
    static QOXScene* changePageWithUriParser(KWUriParser* parser);

    ~QOXScene() override;

    // Steps the running page every frame.
    void onEnter() override;
    void onExit() override;
    // Shows the page of the stored id, on the first entry.
    void onEnterTransitionDidFinish() override;
    // Asks for the page of the stored page id as the running contents layer (next update).
    void changePage();
    // The page of the current page id, pushed when no page is stacked, else in place of the
    // current page; null when the page creator has none for the id.
    KWLayer* changeToContentsLayer() override;
};
