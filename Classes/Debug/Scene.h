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
};

} // namespace Debug
