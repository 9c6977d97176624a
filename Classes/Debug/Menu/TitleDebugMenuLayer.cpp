/*
 * Fills the root debug menu and routes its rows by tag. Some rows change the page inside the debug
 * scene, while the settings and local IP rows replace the scene itself. Entering and leaving the
 * layer switch the observing of key events on and off, and the back key is handled apart from the
 * menu's own way back to the title.
 */
#include "Debug/Menu/TitleDebugMenuLayer.h"

#include "Core/Scene/SceneManager.h"
#include "Debug/Menu/DangerousMenu.h"
#include "Debug/Menu/DataResetMenu.h"
#include "Debug/Menu/ResourceMenu.h"
#include "Debug/Menu/TestMenu.h"
#include "Debug/Scene.h"
#include "QOX/PageMenu/QOXScene.h"

#include "engine/director/Director.h"

TitleDebugMenuLayer::~TitleDebugMenuLayer() = default;

bool TitleDebugMenuLayer::init()
{
    return Debug::MenuLayer::init();
}

void TitleDebugMenuLayer::setupItems()
{
    addItem(Item(kTagTest, "テスト"));
    addItem(Item(kTagDebugConfig, "デバッグ用の設定"));
    addItem(Item(kTagResource, "リソース"));
    addItem(Item(kTagLocalIp, "Local IPの変更"));
    addItem(Item(kTagDataReset, "<!>データリセット"));
    addItem(Item(kTagDangerous, "<!>危険<!>"));
}

void TitleDebugMenuLayer::chosenItem(const Item& item)
{
    // The tags given in setupItems decide the target; a tag without a case does nothing.
    switch (item.tag) {
    case kTagTest:
        Debug::Scene::changePageById(Debug::TestMenu::kPageId);
        break;
    case kTagDebugConfig:
        SceneManager::sharedManager()->replace(scene_def::SCENE_DEBUG_CONFIG);
        break;
    case kTagResource:
        Debug::Scene::changePageById(Debug::ResourceMenu::kPageId);
        break;
    case kTagLocalIp:
        SceneManager::sharedManager()->replace(scene_def::SCENE_LOCAL_IP);
        break;
    case kTagDataReset:
        Debug::Scene::changePageById(Debug::DataResetMenu::kPageId);
        break;
    case kTagDangerous:
        Debug::Scene::changePageById(Debug::DangerousMenu::kPageId);
        break;
    default:
        break;
    }
}

void TitleDebugMenuLayer::backToPrevPage()
{
    transitionToTitle();
}

void TitleDebugMenuLayer::transitionToTitle()
{
    // The title is reached through the page scene, so nothing happens when that scene is no
    // QOXScene.
    if (auto* scene = dynamic_cast<QOXScene*>(pageScene())) {
        scene->toTitle(nullptr);
    }
}

void TitleDebugMenuLayer::onEnter()
{
    Debug::MenuLayer::onEnter();
    observeKeyEvents(true);
}

void TitleDebugMenuLayer::onExit()
{
    Debug::MenuLayer::onExit();
    // Pairs with the call in onEnter, so the layer does not go on observing keys once it has left.
    observeKeyEvents(false);
}

void TitleDebugMenuLayer::keyClick(int key)
{
    // The device's back key ends the director, unlike backToPrevPage, which leads to the title;
    // other keys are ignored.
    if (key == KEY_BACK) {
        engine::Director::getInstance()->end();
    }
}
