#pragma once

#include "QOX/PageMenu/QOXScene.h"

namespace Debug {

// The debug page scene (scene 22), a menu scene for the debug pages. The pages are not built yet:
// changing the page only records the page id in the scene.
class Scene : public QOXScene {
public:
    // As QOXScene::changePageById, for the debug scene.
    static Scene* changePageById(int pageId);

    ~Scene() override;

    // The debug pages come with their own creator; until then no id makes a page (the menu pages'
    // ids are not the debug pages').
    QOXPageLayer* createPageLayer(int pageId) override;
};

} // namespace Debug
