#pragma once

#include "Core/Scene/KWSceneChangeLayerInterface.h"
#include "QOX/PageMenu/QOXBaseScene.h"

// The scene of the native menu pages (scene 21). The pages are not built yet: changing the page
// only records the page id in the scene.
class QOXScene : public QOXBaseScene, public KWSceneChangeLayerInterface {
public:
    // Shows the page in the running menu scene, or replaces the running scene with a new menu
    // scene that shows it. Returns the menu scene, or null when none could be made.
    static QOXScene* changePageById(int pageId);

    ~QOXScene() override;

    KWLayer* changeToContentsLayer() override;
};
