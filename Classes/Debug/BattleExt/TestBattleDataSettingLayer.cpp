/*
 * Decides whether a test battle can go ahead, and supplies its loading visuals. setupForTestData
 * leads straight to completed, which asks TestBattleLayer for the debug type, checks the matching
 * master file and then either switches the managed scene's running layer or calls displayAlert,
 * whose button ends in backScene. The loading side is separate:
 * setupLoadingIntroductionLayerAtNoJson fills this layer itself, while displayLoadingLayer and
 * dismissLoadingLayer work on a modal layer of the managed scene.
 */
#include "Debug/BattleExt/TestBattleDataSettingLayer.h"

#include "Battle/Loading/BattleLoadingIntroductionLayer.h"
#include "Core/Platform/Loading.h"
#include "Core/Save/SaveData.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Debug/BattleExt/BattleDebugDataManager.h"
#include "Debug/BattleExt/TestBattleLayer.h"
#include "Debug/PageCreator.h"
#include "Debug/Scene.h"
#include "Debug/TestBattleCharacterScene.h"
#include "Debug/TestBattleScene.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/CallFuncN.h"
#include "engine/base/Color.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kTag = "TestBattleDataSettingLayer";
constexpr const char* kLogoFolder = "images/title";
constexpr const char* kLogoFile = "titlelogo.png";
constexpr float kLogoHeightRate = 0.8f;

// Tests only that the file is there; its contents are not read here. A save object that cannot be
// made counts as a missing file.
bool masterExists(const char* file)
{
    engine::RefPtr<SaveData> save = SaveData::create(file);
    return save && save->isExist();
}

} // namespace

TestBattleDataSettingLayer::~TestBattleDataSettingLayer() = default;

bool TestBattleDataSettingLayer::init()
{
    if (!BattleDataSettingLayer::init()) {
        return false;
    }
    setContentSize(KWScene::getVisibleSize());
    setPosition(KWScene::getVisibleOrigin());
    return true;
}

void TestBattleDataSettingLayer::onEnter()
{
    // Deliberately past the in-house layers' entry: this layer takes no part in their set-up.
    engine::Layer::onEnter();
    removeAllChildren();
}

void TestBattleDataSettingLayer::setupForTestData()
{
    completed();
}

void TestBattleDataSettingLayer::completed()
{
    KWScene* scene = managedScene();
    switch (TestBattleLayer::debugType()) {
    case BattleDebugDataManager::DEBUG_TYPE_COMMAND:
        if (!masterExists(kCommandMasterFile)) {
            displayAlert();
        } else if (dynamic_cast<TestBattleScene*>(scene) != nullptr) {
            scene->changeRunningLayerId(TestBattleScene::LAYER_ID_BUILD_BATTLE_LAYER);
        }
        break;
    case BattleDebugDataManager::DEBUG_TYPE_CHARACTER:
        if (!masterExists(kCharacterMasterFile)) {
            displayAlert();
        } else if (dynamic_cast<TestBattleCharacterScene*>(scene) != nullptr) {
            // The id is TestBattleScene's constant here too, so the character scene has to give
            // that number the same meaning.
            scene->changeRunningLayerId(TestBattleScene::LAYER_ID_BUILD_BATTLE_LAYER);
        }
        break;
    // Other types, the AT test among them, neither switch the layer nor show an alert.
    default:
        break;
    }
}

bool TestBattleDataSettingLayer::setupLoadingIntroductionLayerAtNoJson()
{
    engine::RefPtr<BattleLoadingIntroductionLayer> introduction = BattleLoadingIntroductionLayer::create();
    if (!introduction) {
        return false;
    }
    // Has to run before the check below, which takes a null introduction as the sign that the demo
    // layout was not read. The local reference then releases the layer on return.
    introduction->setupForDemo(getContentSize());
    if (introduction->getCCBIntroduction() == nullptr) {
        engine::Log::warning(kTag, "the demo unit introduction cannot be read: the overlay stays empty");
        return false;
    }
    keepBaseLayer(introduction.get());
    return true;
}

void TestBattleDataSettingLayer::displayLoadingLayer()
{
    KWScene* scene = managedScene();
    ModalLayer* modal = scene != nullptr ? ModalLayer::create() : nullptr;
    if (modal == nullptr) {
        return;
    }
    modal->setBGColor(engine::Color3B::BLACK, 255);
    // Without a close button the user is not offered a way to take the screen down;
    // dismissLoadingLayer does it.
    modal->setCloseButtonEnable(false);
    engine::String* file = ResourcesManager::makeFileUrl(kLogoFolder, kLogoFile);
    // A logo that cannot be loaded is left out and the plain black screen is still shown.
    if (engine::Sprite* logo = engine::Sprite::create(file->getCString())) {
        const engine::Size size = KWScene::getVisibleSize();
        // On a visible size of 640 by 960 this gives (320, 768).
        logo->setPosition(engine::Vec2(size.width / 2.0f, size.height * kLogoHeightRate));
        modal->addContentsNode(logo);
    }
    scene->displayModalLayer(modal);
}

void TestBattleDataSettingLayer::dismissLoadingLayer()
{
    if (KWScene* scene = managedScene()) {
        scene->dismissModalLayer();
    }
}

void TestBattleDataSettingLayer::displayAlert()
{
    // Taken down first so that the busy indicator does not stay up along with the alert.
    Loading::dismiss();
    if (KWAlertLayer* alert = KWAlertLayer::create(kNoDataMessage, this,
                                                   ENGINE_CALLFUNCN_SELECTOR(TestBattleDataSettingLayer::backScene))) {
        addChild(alert);
    }
}

void TestBattleDataSettingLayer::backScene(engine::Node* /*sender*/)
{
    // The page id is looked up by name at the moment of the call, so the page name has to stay
    // registered with the page creator.
    Debug::Scene::changePageById(Debug::PageCreator::getPageId(kImportPageName));
}
