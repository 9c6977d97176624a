#pragma once

#include "QOX/PageMenu/QOXBaseScene.h"

#include <string>

class KWUriParser;

// The scene of the native menu pages (scene 21): the menu frame of QOXBaseScene, and the ways
// into it by page id, by page key and from a "native://page/KEY/?query" link.
class QOXScene : public QOXBaseScene {
public:
    // Shows the page in the running menu scene (from its next update), or replaces the running
    // scene with a new menu scene that builds the page once its entering transition has finished.
    // Returns the menu scene, or null when none could be made.
    static QOXScene* changePageById(int pageId);
    // The same for the page of the key. A key of no page changes nothing (a menu scene without a
    // page would leave the player nowhere to go): null, with a log line.
    static QOXScene* changePageByKey(const std::string& key);
    // A "native://page/KEY/?query" link: the page of its controller, with the link's query kept as
    // that page's URL parameters. Null for a null link and as changePageByKey.
    static QOXScene* changePageWithUriParser(KWUriParser* parser);

    ~QOXScene() override;
};
