/*
 * Carries out the platform's launch, background and return calls for the game and keeps the flags
 * that describe them. A launch runs a fixed row of set-up steps, each handing its settings to a
 * shared engine or game object, and ends with the first scene. Going to the background stops
 * drawing, scene and sound before it waits for the save writers; coming back restarts drawing and
 * sound and passes on a stored URL. One delegate at a time is reachable through getInstance(), and
 * the sound listener it registers lives until its destructor removes it.
 */
#include "AppDelegate.h"

#include "Connection/KWHttpConnection.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Platform/ScreenFrame.h"
#include "Core/Platform/UriSchemeManagerSupport.h"
#include "Core/Save/DebugSwitch.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Text/MultiResorutionManager.h"
#include "Download/Download.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/layout/SoundKeyframe.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/DumpText.h"

#include <algorithm>

namespace {

constexpr const char* kTag = "AppDelegate";
constexpr const char* kDisplayFpsKey = "def_display_fps";
constexpr const char* kLayoutSoundEvent = "PlayCCBSoundEffect";
// A screen at least this much taller than wide keeps the design width; others show all of it.
constexpr float kTallScreenRatio = 1.5f;
constexpr int kPolicyShowAll = 2;
constexpr int kPolicyFixedWidth = 4;
constexpr float kMaxContentScale = 2.0f;

// Not owning: the constructor sets it and the destructor of that same object clears it, so whoever
// created the delegate decides how long the pointer stays valid.
AppDelegate* g_instance = nullptr;

} // namespace

AppDelegate* AppDelegate::getInstance()
{
    return g_instance;
}

AppDelegate::AppDelegate()
{
    if (g_instance != nullptr) {
        engine::Log::error(kTag, "an application delegate exists already; this one stays inert");
        return;
    }
    g_instance = this;
}

AppDelegate::~AppDelegate()
{
    // The dispatcher gives up the listener first; release() then returns the reference taken in
    // listenForLayoutSounds().
    if (_soundListener != nullptr) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_soundListener);
        _soundListener->release();
    }
    // A second, inert delegate fails this test, so destroying it leaves the first one registered.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

AppDelegate::GLContextAttrs AppDelegate::initGLContextAttrs()
{
    // The bit depths are the member defaults of GLContextAttrs, so changing a default there
    // changes what is asked of the GL context here.
    return GLContextAttrs{};
}

bool AppDelegate::applicationDidFinishLaunching()
{
    // An unpack cut short by the end of the last run left its staging folder: it goes before
    // anything reads the writable folder.
    Download::removeInterruptedUnpacks();
    // Needed before the resolution step, which reads the frame size from this view and does
    // nothing without one.
    engine::Director* view = getCreatedOpenGLView(kViewName);
    engine::Random::srand48(static_cast<long>(engine::Clock::nowSeconds()));
    setupMultiResorutionAndSearchPaths(view);
    setupResources();
    setupFPS();
    setupSound();
    setupHttpConnection();
    _depthTest = false;
    listenForLayoutSounds();
    setupOnlyIOS();
    setupOnlyAndroid();
    setupOnlyMac();
    setupOutsideSDK();
    addScreenFrame();
    // Last of the steps, so the first scene starts with resolution, search paths, frame rate,
    // volumes and time-outs already set. isLaunched() still answers false while this call runs.
    startFirstScene();
    _launched = true;
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    engine::Director::getInstance()->stopAnimation();
    SceneManager::sharedManager()->suspend();
    KWAudioEngine::sharedInstance()->suspend();
    quorel::plugin::PlatformSupport::keepScreen(false);
    // Last, so that what suspending queued is written too.
    SaveDataManager::drainWriters();
    // Set after the drain, so isInBackground() answers false while scene and sound are being
    // suspended. On return the flag is cleared before anything restarts, so code run by the resume
    // already sees the foreground.
    _inBackground = true;
}

void AppDelegate::applicationWillEnterForeground()
{
    _inBackground = false;
    engine::Director::getInstance()->startAnimation();
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    audio->resume();
    audio->setVolumeByOtherAudioPlaying();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    std::string url = store->getStringForKey(kCallbackUrlKey, "");
    if (!url.empty()) {
        // Cleared (and written out) before the scene hears it, so it is delivered only once.
        store->setStringForKey(kCallbackUrlKey, "");
        store->flush();
        SceneManager::sharedManager()->handleOpenURL(url);
    }
    quorel::plugin::PlatformSupport::keepScreenWithLoad();
}

// The policy and content scale worked out at launch stay in force when the screen size changes.
void AppDelegate::applicationScreenSizeChanged(int, int)
{
}

void AppDelegate::handleOpenURL(std::string url)
{
    // Stored before the scene is told, so a scene that looks into the URI store while handling the
    // call finds this URL there.
    quorel::plugin::UriSchemeManagerSupport::setUriSchemeByUri(url);
    SceneManager::sharedManager()->handleOpenURL(url);
}

void AppDelegate::setupMultiResorutionAndSearchPaths(engine::Director* view)
{
    if (view == nullptr) {
        return;
    }
    const engine::Size& frame = view->getFrameSize();
    // A 640 x 960 frame gives 1.5 and keeps the design width; 768 x 1024 gives about 1.33 and
    // shows all. The width test comes first so that a frame without width never reaches the
    // division and also shows all.
    int policy =
        frame.width > 0.0f && frame.height / frame.width >= kTallScreenRatio ? kPolicyFixedWidth : kPolicyShowAll;
    MultiResorutionManager* resolution = MultiResorutionManager::sharedManager();
    // The policy goes in before the design and group sizes are read back below.
    resolution->setupMultiResorutionParameters(policy);

    engine::Size design = resolution->designSize();
    engine::Size group = resolution->resorutionGroupSize();
    // Both sides must be above 0 because both are divisors; otherwise the view keeps the scale it
    // has.
    if (design.width > 0.0f && design.height > 0.0f) {
        // The smaller ratio counts, then the cap. A 640 x 960 design with a 1536 x 2048 group
        // gives 2.4 and about 2.13, so 2.13 is taken and cut to 2.0.
        float scale = std::min(group.width / design.width, group.height / design.height);
        view->setContentScaleFactor(std::min(scale, kMaxContentScale));
    }

    // Downloaded files live in the app's data folder and are found by their relative names.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({KWFileUtils::writablePathForApp()});
    engine::String* folder = resolution->resourceDirectoryName();
    files->setSearchResolutionsOrder({folder != nullptr ? folder->getString() : std::string(), ""});
}

engine::Director* AppDelegate::getCreatedOpenGLView(const std::string& name)
{
    // The first name wins: a later call with another name returns the same director and leaves the
    // kept name alone.
    if (_viewName.empty()) {
        _viewName = name;
    }
    return engine::Director::getInstance();
}

void AppDelegate::setupResources()
{
    // The returned pointer is dropped; the call is made only for what reaching the shared manager
    // does.
    ResourcesManager::sharedManager();
}

void AppDelegate::setupFPS()
{
    int fps = quorel::plugin::PlatformSupport::getFps();
    // Keeps zero and negative rates out of the division. A rate of 60 gives 1.0 / 60, about 0.0167
    // seconds; the floating-point 1.0 matters, since an integer division would give 0.
    if (fps >= 1) {
        engine::Director::getInstance()->setAnimationInterval(1.0 / fps);
    } else {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "stored frame rate %d ignored", fps);
    }
    _displayStats = DebugSwitch::isOn(kDisplayFpsKey);
}

void AppDelegate::setupSound()
{
    AudioManager::sharedManager()->setupVolumesInWebView();
}

void AppDelegate::setupHttpConnection()
{
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTimeoutForRead(kHttpReadTimeoutSeconds);
    client->setTimeoutForConnect(kHttpConnectTimeoutSeconds);
    // Tree dumps (the host's, the tests') hide the player's identifiers as the request lines do.
    engine::DumpText::setTextMask(&KWHttpConnection::maskIdentifiersInText);
}

void AppDelegate::listenForLayoutSounds()
{
    // A second registration would play each layout sound twice and lose the pointer to the first
    // listener.
    if (_soundListener != nullptr) {
        return;
    }
    // Every sound keyframe of a layout timeline plays through the game's audio engine, so it
    // follows the game's volumes and its suspension.
    _soundListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        kLayoutSoundEvent, [](engine::EventCustom* event) {
            // The cast is unchecked, so whoever dispatches this event must pass a SoundKeyframe or
            // null as user data. The handler captures nothing and so does not depend on the
            // delegate.
            auto* keyframe = static_cast<const engine::SoundKeyframe*>(event->getUserData());
            if (keyframe == nullptr) {
                return;
            }
            KWAudioEngine::sharedInstance()->playEffect(keyframe->file, false, keyframe->pitch, keyframe->pan,
                                                        keyframe->gain);
        });
    if (_soundListener != nullptr) {
        // Holds the listener for the destructor, which still needs a valid pointer to unregister
        // it.
        _soundListener->retain();
    }
}

void AppDelegate::setupOnlyIOS()
{
}

void AppDelegate::setupOnlyAndroid()
{
}

void AppDelegate::setupOnlyMac()
{
}

void AppDelegate::setupOutsideSDK()
{
}

void AppDelegate::addScreenFrame()
{
    // A local object that lives for this call only; the delegate keeps no reference to it.
    ScreenFrame frame;
    if (frame.needsAdd()) {
        frame.add();
    }
}

void AppDelegate::outputAppEnvInfo(engine::Director*)
{
}

void AppDelegate::startFirstScene()
{
    SceneManager::sharedManager()->setFirst(scene_def::SCENE_LAUNCH_IMAGE);
}
