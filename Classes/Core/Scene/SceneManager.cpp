/*
 * Builds scenes by id and hands them to the director, which keeps the scene stack. Every build by
 * id goes through create, which picks the class, runs init and stamps the id on the scene; replace
 * and push then pass the scene on directly or wrapped by createTransition. A null from any of
 * these steps travels through to the caller and leaves the current scene running. The stamped id
 * is what isRunningScene and reloadScene work from later. Reloading a menu or debug page takes two
 * steps, with a delayed callback to this manager for the second.
 */
#include "Core/Scene/SceneManager.h"

#include "Battle/BaseLayer/BattleScene.h"
#include "Battle/Result/Base/BattleResultScene.h"
#include "Battle/Tutorial/BattleTutoScene.h"
#include "BiginnerMission/Direction/BeginnerMissionScene.h"
#include "Core/Scene/KWScene.h"
#include "Download/DownloadScene.h"
#include "EquipMenu/Make/Direction/EquipMakeScene.h"
#include "EquipMenu/Refine/Direction/EquipRefineScene.h"
#include "Gacha/Direction/GachaScene.h"
#include "Maintenance/MaintenanceScene.h"
#include "QOX/PageMenu/QOXScene.h"
#include "Speak/Direction/EventSummaryScene.h"
#include "Speak/Direction/SpeakScene.h"
#include "Title/AttentionScene.h"
#include "Title/LaunchImageScene.h"
#include "Title/LogoScene.h"
#include "Title/OpeningScene.h"
#include "Title/TitleScene.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionScene.h"
#include "UnitMenu/Mix/Direction/UnitMixScene.h"
#include "Web/WebScene.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionFlip.h"
#include "engine/director/TransitionSlideIn.h"
#include "engine/director/TransitionTurnOffTiles.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"

#include <new>

// The debug and test scenes exist only in a build with the debug tools.
#if DH_DEBUG_TOOLS
#include "Debug/DebugConfigScene.h"
#include "Debug/DebugDlScene.h"
#include "Debug/DebugEventSummarySelectScene.h"
#include "Debug/DebugSpeakSelectScene.h"
#include "Debug/ImpersonateScene.h"
#include "Debug/LocalIpScene.h"
#include "Debug/Scene.h"
#include "Debug/TestBattleATScene.h"
#include "Debug/TestBattleBGScene.h"
#include "Debug/TestBattleBossScene.h"
#include "Debug/TestBattleCharacterScene.h"
#include "Debug/TestBattleDataScene.h"
#include "Debug/TestBattleScene.h"
#include "Debug/TestCrashScene.h"
#include "Debug/TestDataImportScene.h"
#include "Debug/TestEventSummaryScene.h"
#include "Debug/TestFontScene.h"
#include "Debug/TestLabelScene.h"
#include "Debug/TestLayerScene.h"
#include "Debug/TestScene.h"
#include "Debug/TestSoundScene.h"
#include "Debug/TestSoundStressScene.h"
#include "Debug/TestSpeakScene.h"
#endif

namespace {

constexpr const char* kTag = "SceneManager";
// How long a reloaded page stays on page 0 before it is shown again.
constexpr float kReloadPageDelay = 0.1f;

// Indexed by SceneTransitionType, so the order must follow the enum from 0 to 12, both end markers
// included: entry 5 is "Fade Black", as TRANSITION_FADE_BLACK is 5.
const char* const kTransitionNames[] = {
    "Invalid type",    "Slide In Top",   "Slide In Bottom", "Slide In Left",  "Slide In Right",
    "Fade Black",      "Fade White",     "Flip Up Over",    "Flip Down Over", "Flip Left Over",
    "Flip Right Over", "Turn Off Tiles", "Enum Count",
};

// Ids 22 to 48 are the debug and test scenes, which only a build with the debug tools has.
[[maybe_unused]] bool isDebugSceneId(int id)
{
    // The range test also takes in the unnamed ids between 22 and 48, such as 29 and 37. The logo
    // scene, id 49, lies just outside it. Only a build without the debug tools calls this.
    return id >= scene_def::SCENE_DEBUG && id <= scene_def::SCENE_TEST_EVENT_SUMMARY;
}

// The scene comes back constructed but not initialised, and null when memory runs out. The caller
// owns it until it is autoreleased or deleted.
template <typename T> KWScene* make()
{
    return new (std::nothrow) T();
}

// Debug::Scene is ruled out first, so a debug scene does not count as a menu page even where the
// cast to QOXScene would succeed. Its pages are reloaded through their own method.
bool isMenuPageScene(engine::Scene* scene)
{
#if DH_DEBUG_TOOLS
    if (dynamic_cast<Debug::Scene*>(scene) != nullptr) {
        return false;
    }
#endif
    return dynamic_cast<QOXScene*>(scene) != nullptr;
}

} // namespace

SceneManager* SceneManager::sharedManager()
{
    // Created on first use and not deleted, so the manager stays valid as the target of the
    // delayed callbacks that reloadScene schedules.
    static SceneManager* manager = new SceneManager();
    return manager;
}

// Maps an id to a new, uninitialised scene. The two web ids have no case here because create
// handles them before calling this; any id without a case gives null.
KWScene* SceneManager::construct(scene_def::SceneId id)
{
    using namespace scene_def;
    switch (id) {
    case SCENE_LAUNCH_IMAGE:
        return make<LaunchImageScene>();
    case SCENE_ATTENTION:
        return make<AttentionScene>();
    case SCENE_TITLE:
        return make<TitleScene>();
    case SCENE_DOWNLOAD:
        return make<DownloadScene>();
    case SCENE_MAINTENANCE:
        return make<MaintenanceScene>();
    case SCENE_BATTLE:
        return make<BattleScene>();
    case SCENE_BATTLE_TUTORIAL:
        return make<BattleTutoScene>();
    case SCENE_OPENING:
        return make<OpeningScene>();
    case SCENE_BATTLE_RESULT:
        return make<BattleResultScene>();
    case SCENE_GACHA:
        return make<GachaScene>();
    case SCENE_SPEAK:
        return make<SpeakScene>();
    case SCENE_EQUIP_REFINE:
        return make<EquipRefineScene>();
    case SCENE_EQUIP_MAKE:
        return make<EquipMakeScene>();
    case SCENE_UNIT_MIX:
        return make<UnitMixScene>();
    case SCENE_UNIT_EVOLUTION:
        return make<UnitEvolutionScene>();
    case SCENE_BEGINNER_MISSION:
        return make<BeginnerMissionScene>();
    case SCENE_EVENT_SUMMARY:
        return make<EventSummaryScene>();
    case SCENE_MENU_PAGE:
        return make<QOXScene>();
#if DH_DEBUG_TOOLS
    case SCENE_DEBUG:
        return make<Debug::Scene>();
    case SCENE_DEBUG_CONFIG:
        return make<DebugConfigScene>();
    case SCENE_TEST:
        return make<TestScene>();
    case SCENE_TEST_LAYER:
        return make<TestLayerScene>();
    case SCENE_TEST_BATTLE:
        return make<TestBattleScene>();
    case SCENE_TEST_BATTLE_CHARACTER:
        return make<TestBattleCharacterScene>();
    case SCENE_TEST_BATTLE_BOSS:
        return make<TestBattleBossScene>();
    case SCENE_TEST_BATTLE_AT:
        return make<TestBattleATScene>();
    case SCENE_TEST_BATTLE_BG:
        return make<TestBattleBGScene>();
    case SCENE_TEST_SOUND:
        return make<TestSoundScene>();
    case SCENE_TEST_BATTLE_DATA:
        return make<TestBattleDataScene>();
    case SCENE_TEST_SOUND_STRESS:
        return make<TestSoundStressScene>();
    case SCENE_TEST_LABEL:
        return make<TestLabelScene>();
    case SCENE_TEST_FONT:
        return make<TestFontScene>();
    case SCENE_DEBUG_SPEAK_SELECT:
        return make<DebugSpeakSelectScene>();
    case SCENE_TEST_SPEAK:
        return make<TestSpeakScene>();
    case SCENE_TEST_CRASH:
        return make<TestCrashScene>();
    case SCENE_TEST_DATA_IMPORT:
        return make<TestDataImportScene>();
    case SCENE_LOCAL_IP:
        return make<LocalIpScene>();
    case SCENE_IMPERSONATE:
        return make<ImpersonateScene>();
    case SCENE_DEBUG_DL:
        return make<DebugDlScene>();
    case SCENE_DEBUG_EVENT_SUMMARY_SELECT:
        return make<DebugEventSummarySelectScene>();
    case SCENE_TEST_EVENT_SUMMARY:
        return make<TestEventSummaryScene>();
#endif
    // Kept outside the debug block, because the logo scene belongs to every build although its id
    // follows the debug ids.
    case SCENE_LOGO:
        return make<LogoScene>();
    default:
        return nullptr;
    }
}

// Returns an initialised, autoreleased scene carrying its id, or null when the id has no scene or
// the scene fails to build. Nothing is shown yet: the caller has to pass the scene to the
// director, or retain it, before the autorelease pool lets it go.
KWScene* SceneManager::create(scene_def::SceneId id)
{
    // Cleared on every call, so a takeover request from an earlier scene change does not carry
    // over to the next one.
    WebScene::_webTakingOverFlg = false;
    KWScene* scene = nullptr;
    if (id == scene_def::SCENE_WEB || id == scene_def::SCENE_WEB_TAKING_OVER) {
        // One class serves both web ids and this flag tells them apart, so it has to be set before
        // WebScene::create runs.
        WebScene::_webTakingOverFlg = id == scene_def::SCENE_WEB_TAKING_OVER;
        scene = WebScene::create();
    } else {
#if !DH_DEBUG_TOOLS
        // Tested ahead of construct so that the log names the real reason; otherwise these ids
        // would be reported as invalid.
        if (isDebugSceneId(id)) {
            engine::Log::writef(engine::LogLevel::Warning, kTag,
                                "scene %d is a debug scene, which this build leaves out; the scene stays",
                                static_cast<int>(id));
            return nullptr;
        }
#endif
        scene = construct(id);
        if (scene == nullptr) {
            engine::Log::writef(engine::LogLevel::Warning, kTag, "Invalid scene ID = %d", static_cast<int>(id));
            return nullptr;
        }
        if (!scene->init()) {
            // The scene is not in the autorelease pool yet, so it is deleted directly.
            // Autoreleasing it before this point would free it twice.
            delete scene;
            return nullptr;
        }
        scene->autorelease();
    }
    if (scene == nullptr) {
        return nullptr;
    }
    // The id is set after init has run, so a scene's init cannot rely on getSceneId.
    scene->setSceneId(id);
    return scene;
}

void SceneManager::setFirst(scene_def::SceneId id)
{
    // If the scene cannot be built, the director is not started with any scene.
    KWScene* scene = create(id);
    if (scene == nullptr) {
        return;
    }
    engine::Director::getInstance()->runWithScene(scene);
}

KWScene* SceneManager::replace(scene_def::SceneId id)
{
    // The overload for a ready scene also takes the null that create gives on failure, so a bad id
    // leaves the running scene in place.
    return replace(create(id));
}

KWScene* SceneManager::replace(KWScene* scene)
{
    if (scene == nullptr) {
        return nullptr;
    }
    engine::Director::getInstance()->replaceScene(scene);
    return scene;
}

KWScene* SceneManager::push(scene_def::SceneId id)
{
    return push(create(id));
}

KWScene* SceneManager::push(KWScene* scene)
{
    if (scene == nullptr) {
        return nullptr;
    }
    // The scene is put on top of the director's stack, and pop leads back to the one below.
    engine::Director::getInstance()->pushScene(scene);
    return scene;
}

KWScene* SceneManager::replace(scene_def::SceneId id, scene_def::SceneTransitionType type, float seconds)
{
    return replace(create(id), type, seconds);
}

// The director receives the transition, but the caller gets the target scene back. Null means that
// nothing was changed, either because there was no scene or because the transition type was
// invalid.
KWScene* SceneManager::replace(KWScene* scene, scene_def::SceneTransitionType type, float seconds)
{
    engine::TransitionScene* transition = createTransition(scene, type, seconds);
    if (transition == nullptr) {
        return nullptr;
    }
    engine::Director::getInstance()->replaceScene(transition);
    return scene;
}

KWScene* SceneManager::push(scene_def::SceneId id, scene_def::SceneTransitionType type, float seconds)
{
    // The scene is built before the type is checked, so with an invalid type it has already been
    // created and initialised, and is then left to the autorelease pool.
    return push(create(id), type, seconds);
}

KWScene* SceneManager::push(KWScene* scene, scene_def::SceneTransitionType type, float seconds)
{
    engine::TransitionScene* transition = createTransition(scene, type, seconds);
    if (transition == nullptr) {
        return nullptr;
    }
    engine::Director::getInstance()->pushScene(transition);
    return scene;
}

// Wraps the scene in the transition for the type, lasting the given seconds. Types 1 to 11 have a
// case; others, including the markers 0 and 12, are logged and give null, and the callers then
// leave the director alone.
engine::TransitionScene* SceneManager::createTransition(KWScene* scene, scene_def::SceneTransitionType type,
                                                        float seconds)
{
    if (scene == nullptr) {
        return nullptr;
    }
    using Side = engine::TransitionSlideIn::Side;
    using Orientation = engine::TransitionFlip::Orientation;
    switch (type) {
    case scene_def::TRANSITION_SLIDE_IN_TOP:
        return engine::TransitionSlideIn::create(seconds, scene, Side::Top);
    case scene_def::TRANSITION_SLIDE_IN_BOTTOM:
        return engine::TransitionSlideIn::create(seconds, scene, Side::Bottom);
    case scene_def::TRANSITION_SLIDE_IN_LEFT:
        return engine::TransitionSlideIn::create(seconds, scene, Side::Left);
    case scene_def::TRANSITION_SLIDE_IN_RIGHT:
        return engine::TransitionSlideIn::create(seconds, scene, Side::Right);
    case scene_def::TRANSITION_FADE_BLACK:
        return engine::TransitionFade::create(seconds, scene, engine::Color3B::BLACK);
    case scene_def::TRANSITION_FADE_WHITE:
        return engine::TransitionFade::create(seconds, scene, engine::Color3B::WHITE);
    case scene_def::TRANSITION_FLIP_UP_OVER:
        return engine::TransitionFlip::create(seconds, scene, Orientation::UpOver);
    case scene_def::TRANSITION_FLIP_DOWN_OVER:
        return engine::TransitionFlip::create(seconds, scene, Orientation::DownOver);
    case scene_def::TRANSITION_FLIP_LEFT_OVER:
        return engine::TransitionFlip::create(seconds, scene, Orientation::LeftOver);
    case scene_def::TRANSITION_FLIP_RIGHT_OVER:
        return engine::TransitionFlip::create(seconds, scene, Orientation::RightOver);
    case scene_def::TRANSITION_TURN_OFF_TILES:
        return engine::TransitionTurnOffTiles::create(seconds, scene);
    default:
        engine::Log::writef(engine::LogLevel::Warning, kTag, "Invalid transition type = %d", static_cast<int>(type));
        return nullptr;
    }
}

void SceneManager::pop()
{
    engine::Director::getInstance()->popScene();
}

void SceneManager::popToRoot()
{
    engine::Director::getInstance()->popToRootScene();
}

void SceneManager::popToStackLevel(int level)
{
    // Level 1 is the lowest that is passed on; zero and negative levels leave the stack as it is.
    if (level < 1) {
        return;
    }
    engine::Director::getInstance()->popToSceneStackLevel(level);
}

// Null when the director is running nothing, or a scene that is not a KWScene; the callers below
// treat both as nothing to do.
KWScene* SceneManager::runningKWScene()
{
    return dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
}

bool SceneManager::isRunningScene(scene_def::SceneId id)
{
    KWScene* scene = runningKWScene();
    return scene != nullptr && scene->getSceneId() == id;
}

void SceneManager::suspend()
{
    // Only the running scene is told; scenes lower in the stack are not.
    if (KWScene* scene = runningKWScene()) {
        scene->suspend();
    }
}

void SceneManager::handleOpenURL(std::string url)
{
    if (KWScene* scene = runningKWScene()) {
        scene->handleOpenURL(url);
    }
}

// Second step of a menu page reload, called with the page id once the delay is over. The running
// scene is looked up again because it may have changed during the delay, and in that case nothing
// happens.
void SceneManager::reloadPage(engine::Ref* pageId)
{
    auto* page = dynamic_cast<engine::Integer*>(pageId);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (page == nullptr || !isMenuPageScene(running)) {
        return;
    }
    // The textures are dropped before the page change, so the page being shown again has to load
    // its images afresh.
    engine::TextureCache::getInstance()->removeAllTextures();
    QOXScene::changePageById(page->getValue());
    // The cast needs no check of its own, since isMenuPageScene has already found a QOXScene,
    // which is a KWScene.
    static_cast<KWScene*>(running)->dismissModalLayer();
}

#if DH_DEBUG_TOOLS
// The same second step for the debug scene, whose page is changed through Debug::Scene instead of
// QOXScene.
void SceneManager::reloadDebugPage(engine::Ref* pageId)
{
    auto* page = dynamic_cast<engine::Integer*>(pageId);
    auto* running = dynamic_cast<Debug::Scene*>(engine::Director::getInstance()->getRunningScene());
    if (page == nullptr || running == nullptr) {
        return;
    }
    engine::TextureCache::getInstance()->removeAllTextures();
    Debug::Scene::changePageById(page->getValue());
    running->dismissModalLayer();
}
#endif

// Reloads whatever is running in the way that suits its kind: paged scenes go to page 0 and back,
// a web scene reloads its view, and any other scene with an id is rebuilt. The order of the tests
// matters, as the last branch would also accept the kinds handled above it.
void SceneManager::reloadScene()
{
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // A battle is left alone, because the rebuild at the end would replace it with a new one.
    if (running == nullptr || dynamic_cast<BattleScene*>(running) != nullptr) {
        return;
    }
#if DH_DEBUG_TOOLS
    if (auto* debug = dynamic_cast<Debug::Scene*>(running)) {
        // The page id has to be read before the switch to page 0, or there would be nothing to
        // return to.
        int page = debug->getPageId();
        Debug::Scene::changePageById(0);
        debug->runAction(engine::Sequence::create(
            engine::DelayTime::create(kReloadPageDelay),
            engine::CallFunc::create(this, ENGINE_CALLFUNCO_SELECTOR(SceneManager::reloadDebugPage),
                                     engine::Integer::create(page))));
        return;
    }
#endif
    if (isMenuPageScene(running)) {
        auto* menu = static_cast<QOXScene*>(running);
        // From page 12, for example, the scene goes to page 0, waits 0.1 seconds and then has
        // reloadPage called with 12. The number travels in an Integer object because the callback
        // takes a Ref pointer.
        int page = menu->getPageId();
        QOXScene::changePageById(0);
        menu->runAction(
            engine::Sequence::create(engine::DelayTime::create(kReloadPageDelay),
                                     engine::CallFunc::create(this, ENGINE_CALLFUNCO_SELECTOR(SceneManager::reloadPage),
                                                              engine::Integer::create(page))));
        return;
    }
    if (auto* web = dynamic_cast<WebScene*>(running)) {
        // The scene object is kept, so neither create nor its reset of the takeover flag is
        // involved.
        web->reloadWebView();
        return;
    }
    auto* scene = dynamic_cast<KWScene*>(running);
    // Id 0 has no case in construct, so a scene the manager did not build cannot be rebuilt from
    // its id.
    if (scene == nullptr || scene->getSceneId() == scene_def::SCENE_NONE) {
        return;
    }
    // This makes a new scene of the same id, so whatever state the old object held is not carried
    // over.
    replace(scene->getSceneId());
}

// The position in the array equals the transition type's value, so a chosen index can be used as
// the type; the first and last names stand for values that createTransition refuses.
engine::Array* SceneManager::sceneTransitionTypeNames()
{
    engine::Array* names = engine::Array::create();
    for (const char* name : kTransitionNames) {
        names->addObject(engine::String::create(name));
    }
    return names;
}
