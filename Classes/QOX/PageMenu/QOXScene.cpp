/*
 * Routes a request for a menu page to the menu scene. The link form reads a key from the parser,
 * the key form turns it into a page id, and the id form reuses the running menu scene or replaces
 * the running scene with a new one. A null result passes back up through these steps, so callers
 * must test it.
 */
#include "QOX/PageMenu/QOXScene.h"

#include "Core/Scene/SceneManager.h"
#include "Core/Url/KWUriParser.h"
#include "QOX/PageMenu/QOXPageCreator.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"

QOXScene* QOXScene::changePageById(int pageId)
{
    SceneManager* manager = SceneManager::sharedManager();
    if (manager->isRunningScene(scene_def::SCENE_MENU_PAGE)) {
        if (auto* running = dynamic_cast<QOXScene*>(engine::Director::getInstance()->getRunningScene())) {
            // The id goes in first because changePage takes no argument.
            running->setPageId(pageId);
            running->changePage();
            return running;
        }
    }
    auto* scene = dynamic_cast<QOXScene*>(manager->replace(scene_def::SCENE_MENU_PAGE));
    if (scene != nullptr) {
        scene->setPageId(pageId);
    }
    return scene;
}

QOXScene* QOXScene::changePageByKey(const std::string& key)
{
    const int pageId = QOXPageCreator::getPageId(key);
    if (pageId == 0) {
        engine::Log::warning("QOXScene", "no menu page has the key \"" + key + "\"; the page stays");
        return nullptr;
    }
    return changePageById(pageId);
}

QOXScene* QOXScene::changePageWithUriParser(KWUriParser* parser)
{
    if (parser == nullptr) {
        return nullptr;
    }
    const std::string key = parser->controller();
    QOXScene* scene = changePageByKey(key);
    if (scene != nullptr) {
        // Parameters are filed under the page's id, so this waits until the key has resolved and a
        // scene exists.
        scene->setUrlParameters(QOXPageCreator::getPageId(key), parser->queryDictionary());
    }
    return scene;
}

QOXScene::~QOXScene() = default;
