/*
 * Shows debug pages in one scene and switches between them by id. changePageById reuses the
 * running debug scene or asks the scene manager for a new one; in both cases the id is stored in
 * the scene, and createPageLayer later turns it into a layer through PageCreator. The black
 * background and the title button belong to the scene, so they stay while pages change.
 */
#include "Debug/Scene.h"

#include "Core/Scene/BackgroundLayer.h"
#include "Core/Scene/SceneManager.h"
#include "Debug/PageCreator.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ControlButton.h"

namespace Debug {

namespace {
constexpr const char* kTag = "Debug::Scene";
} // namespace

Scene* Scene::changePageById(int pageId)
{
    SceneManager* manager = SceneManager::sharedManager();
    if (manager->isRunningScene(scene_def::SCENE_DEBUG)) {
        // The scene id alone does not prove the class, so the cast decides; if it fails, the code
        // goes on to replace the scene.
        if (auto* running = dynamic_cast<Scene*>(engine::Director::getInstance()->getRunningScene())) {
            running->setPageId(pageId);
            running->changePage();
            return running;
        }
    }
    auto* scene = dynamic_cast<Scene*>(manager->replace(scene_def::SCENE_DEBUG));
    if (scene != nullptr) {
        // Only the id is set for a new scene, without changePage, because the page is built once
        // the scene has entered.
        scene->setPageId(pageId);
    }
    return scene;
}

Scene::~Scene() = default;

bool Scene::init()
{
    return QOXScene::init();
}

void Scene::onEnter()
{
    QOXScene::onEnter();
    // The base class enters first, so the bars are hidden after its own entering work.
    hideHeader();
    hideFooter();
    setupTitleButton();
}

void Scene::initFrameBG()
{
    BackgroundLayer* background = getBackgroundLayer();
    if (background == nullptr) {
        return;
    }
    const engine::Rect rect = getBackgroundLayerRect();
    // The frame is placed before the black layer is made, so it is in position even when that
    // layer fails.
    placeFrameLayer(background, rect);
    engine::LayerColor* black =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), rect.size.width, rect.size.height);
    if (black == nullptr) {
        engine::Log::error(kTag, "the black background cannot be made");
        return;
    }
    background->addChild(black);
}

QOXPageLayer* Scene::createPageLayer(int pageId)
{
    return PageCreator::createById(pageId);
}

void Scene::setupTitleButton()
{
    // A scene pushed over this one and popped enters it again: one button is enough.
    if (_titleButton != nullptr) {
        return;
    }
    engine::ControlButton* button = ResourcesManager::createButton("X", 0, kTitleButtonFontSize);
    if (button == nullptr) {
        engine::Log::error(kTag, "the \"X\" button cannot be made; the scene has no way to the title");
        return;
    }
    button->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    button->setPosition(engine::Vec2(getContentSize().width - kTitleButtonMargin, kTitleButtonMargin));
    // The height serves as both sides, which makes the button square whatever width its title gave
    // it.
    const float side = button->getContentSize().height;
    button->setPreferredSize(engine::Size(side, side));
    button->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(Scene::onPressButtonToTitle),
                                                engine::Control::EventType::TOUCH_UP_INSIDE);
    addChild(button);
    // Stored only after success, so a failed button is tried again at the next entering.
    _titleButton = button;
}

void Scene::onPressButtonToTitle(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE);
}

} // namespace Debug
