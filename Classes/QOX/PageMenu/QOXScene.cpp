#include "QOX/PageMenu/QOXScene.h"

#include "Core/Scene/SceneManager.h"

#include "engine/director/Director.h"

QOXScene* QOXScene::changePageById(int pageId)
{
    SceneManager* manager = SceneManager::sharedManager();
    auto* scene = dynamic_cast<QOXScene*>(engine::Director::getInstance()->getRunningScene());
    if (scene == nullptr || !manager->isRunningScene(scene_def::SCENE_MENU_PAGE)) {
        scene = dynamic_cast<QOXScene*>(manager->replace(scene_def::SCENE_MENU_PAGE));
    }
    if (scene != nullptr) {
        scene->setPageId(pageId);
    }
    return scene;
}

QOXScene::~QOXScene() = default;

KWLayer* QOXScene::changeToContentsLayer()
{
    return nullptr;
}
