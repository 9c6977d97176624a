#include "QOX/PageMenu/QOXScene.h"

#include "Core/Scene/SceneManager.h"
#include "Core/Url/KWUriParser.h"
#include "QOX/PageMenu/QOXPageCreator.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"

QOXScene* QOXScene::changePageById(int pageId)
{
    SceneManager* manager = SceneManager::sharedManager();
    auto* scene = dynamic_cast<QOXScene*>(engine::Director::getInstance()->getRunningScene());
    if (scene == nullptr || !manager->isRunningScene(scene_def::SCENE_MENU_PAGE)) {
        scene = dynamic_cast<QOXScene*>(manager->replace(scene_def::SCENE_MENU_PAGE));
    }
    if (scene != nullptr) {
        scene->setPageId(pageId);
        if (scene->isRunning()) {
            scene->changePage();
        }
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
        scene->setUrlParameters(QOXPageCreator::getPageId(key), parser->queryDictionary());
    }
    return scene;
}

QOXScene::~QOXScene() = default;

void QOXScene::onEnter()
{
    QOXBaseScene::onEnter();
    scheduleUpdate();
}

void QOXScene::onExit()
{
    unscheduleUpdate();
    QOXBaseScene::onExit();
}

void QOXScene::onEnterTransitionDidFinish()
{
    QOXBaseScene::onEnterTransitionDidFinish();
    changePage();
}

void QOXScene::changePage()
{
    changeRunningLayerId(getPageId());
}

KWLayer* QOXScene::changeToContentsLayer()
{
    QOXPageLayer* page = QOXPageCreator::createById(getPageId());
    if (page == nullptr) {
        return nullptr;
    }
    if (isEmptyContentsLayerStack()) {
        pushContentsLayer(page);
    } else {
        replaceCurrentContentsLayer(page);
    }
    return page;
}
