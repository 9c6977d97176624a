#include "Debug/Scene.h"

#include "Core/Scene/SceneManager.h"

#include "engine/director/Director.h"

namespace Debug {

Scene* Scene::changePageById(int pageId)
{
    SceneManager* manager = SceneManager::sharedManager();
    auto* scene = dynamic_cast<Scene*>(engine::Director::getInstance()->getRunningScene());
    if (scene == nullptr || !manager->isRunningScene(scene_def::SCENE_DEBUG)) {
        scene = dynamic_cast<Scene*>(manager->replace(scene_def::SCENE_DEBUG));
    }
    if (scene != nullptr) {
        scene->setPageId(pageId);
    }
    return scene;
}

Scene::~Scene() = default;

QOXPageLayer* Scene::createPageLayer(int pageId)
{
    (void)pageId;
    return nullptr;
}

} // namespace Debug
