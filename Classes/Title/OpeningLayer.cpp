/*
 * Plays the opening film with its music and leads on to the web scene. createFromCCBI reads the
 * layout, which binds the skip button and the handlers by name; after that it fetches the
 * animation manager and hides the button. On stage a touch toggles the skip button, the layout's
 * changeBgm call swaps the music, and both button handlers end in onPressButtonToNext, where
 * _leaving lets just the first press through. onExit undoes the registrations made in onEnter.
 */
#include "Title/OpeningLayer.h"

#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Platform/Loading.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/SceneManager.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Resource/ResourcesManager.h"
#include "Title/OpeningLayerLoader.h"
#include "Title/OpeningScene.h"
#include "Web/WebScene.h"

#include "engine/actions/FadeTo.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kTag = "OpeningLayer";
constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";
// Stops the fade that is running when the button is toggled again.
constexpr int kSkipFadeActionTag = 0x0b5c;

} // namespace

OpeningLayer* OpeningLayer::createFromCCBI()
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    OpeningLayerLoader* loader = OpeningLayerLoader::create();
    // Without a resource manager or a loader the root stays null. The cast below then gives null
    // too, as it does for a root of another type, so one check covers these cases.
    engine::Node* root =
        resources != nullptr && loader != nullptr ? resources->loadCcbi(kLayoutFile, kLoaderName, loader) : nullptr;
    auto* layer = dynamic_cast<OpeningLayer*>(root);
    if (layer == nullptr) {
        engine::Log::warning(kTag, std::string("no opening from ") + kLayoutFile);
        return nullptr;
    }
    layer->_animationManager = engine::AnimationManager::getFromNode(layer);
    if (layer->_animationManager != nullptr) {
        layer->_animationManager->setDelegate(layer);
    }
    // Has to follow the read, which is what sets _skipButton; earlier it would find no button and
    // return.
    layer->initSkipButton();
    return layer;
}

OpeningLayer::~OpeningLayer()
{
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
}

bool OpeningLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    playMusic(kFilmMusicMappingNo);
    return true;
}

void OpeningLayer::playMusic(int mappingNo)
{
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    // The path is set first, since playSetBgm takes no argument and relies on what was set.
    audio->setBgmChangeFilePath(AudioManager::sharedManager()->getFilenameWithMappingNo(mappingNo));
    audio->playSetBgm();
}

void OpeningLayer::onEnter()
{
    KWLayer::onEnter();
    KWScene* scene = managedScene();
    if (KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr) {
        keys->addObserver(this);
        // Remembers that the observer was added, so onExit looks for the key layer only in that
        // case.
        _keysTaken = true;
    }
    if (auto* listener = engine::EventListenerTouchOneByOne::create()) {
        // Returning true claims the touch; otherwise onTouchEnded would not be called and taps
        // would do nothing.
        listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
        listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { toggleSkipButton(); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
    Loading::dismiss();
}

void OpeningLayer::onExit()
{
    KWLayer::onExit();
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
    if (_keysTaken) {
        KWScene* scene = managedScene();
        if (KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr) {
            keys->removeObserver(this);
        }
        _keysTaken = false;
    }
    getEventDispatcher()->removeEventListenersForTarget(this);
}

// ---- bindings ---------------------------------------------------------------------------------

engine::MenuItemHandler OpeningLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler OpeningLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "onPressButtonToNext") {
        // The event arrives as an int, hence the cast. The handler captures the layer's plain
        // pointer, so it must not be called after the layer is gone.
        return [this](engine::Ref* sender, int event) {
            onPressButtonToNext(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    if (selectorName == "onPressToSkip") {
        return [this](engine::Ref* sender, int event) {
            onPressToSkip(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    return {};
}

engine::CallFuncHandler OpeningLayer::onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this || selectorName != "changeBgm") {
        return {};
    }
    return [this](engine::Node* node) { changeBgm(node); };
}

bool OpeningLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this || memberName != kSkipButtonName) {
        return false;
    }
    auto* button = dynamic_cast<engine::ControlButton*>(node);
    // A missing node and a node of another type both give null here and leave _skipButton as it
    // was.
    if (button == nullptr) {
        engine::Log::error(kTag,
                           std::string("assertion: the layout's ") + kSkipButtonName + " is not a control button");
        return false;
    }
    _skipButton = button;
    return true;
}

void OpeningLayer::completedAnimationSequenceNamed(const char* name)
{
    completedAnimationSequenceNamed(name, this);
}

void OpeningLayer::completedAnimationSequenceNamed(const char* name, engine::Node* node)
{
    // Only the film timeline of this layer counts, not one reported for another node. The null
    // test comes before the std::string is built, because a string must not be made from a null
    // pointer.
    if (node == this && name != nullptr && std::string(name) == kFilmTimeline) {
        quorel::plugin::PlatformSupport::keepScreenAndSave(false);
    }
}

void OpeningLayer::keyClick(int)
{
}

// ---- leaving ----------------------------------------------------------------------------------

void OpeningLayer::onPressButtonToNext(engine::Ref*, engine::Control::EventType)
{
    // A second press in the same frame would replace the scene twice.
    if (_leaving) {
        return;
    }
    _leaving = true;
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
    // From here on a tap no longer toggles the skip button while the scene change is under way.
    getEventDispatcher()->removeEventListenersForTarget(this);
    Loading::show();
    // The address travels in a static field, so it is set before the web scene is requested.
    WebScene::_accessUrl = OpeningScene::_resultUrl;
    SceneManager::sharedManager()->replace(scene_def::SCENE_WEB);
}

void OpeningLayer::onPressToSkip(engine::Ref* sender, engine::Control::EventType event)
{
    onPressButtonToNext(sender, event);
}

void OpeningLayer::changeBgm(engine::Node*)
{
    playMusic(kSecondMusicMappingNo);
}

// ---- skip button ------------------------------------------------------------------------------

void OpeningLayer::initSkipButton()
{
    if (!_skipButton) {
        return;
    }
    // The button starts in the state that toggleSkipButton reads as hidden, so the first tap shows
    // it.
    _skipButton->setEnabled(false);
    _skipButton->setOpacity(0);
}

bool OpeningLayer::isEnableSkipButton() const
{
    return _skipButton && _skipButton->isEnabled();
}

void OpeningLayer::hiddenSkipButton()
{
    if (!_skipButton) {
        return;
    }
    // Disabled at once, not at the end of the fade: a button fading out takes no press, and the
    // next tap already counts it as hidden.
    _skipButton->setEnabled(false);
    _skipButton->stopActionByTag(kSkipFadeActionTag);
    // FadeTo starts from the present opacity: a button caught at 120 goes from 120 to 0, with no
    // jump to 255 first.
    if (engine::FadeTo* fade = engine::FadeTo::create(kSkipFadeSeconds, 0)) {
        fade->setTag(kSkipFadeActionTag);
        _skipButton->runAction(fade);
    }
}

void OpeningLayer::visibleSkipButton()
{
    if (!_skipButton) {
        return;
    }
    _skipButton->setEnabled(true);
    // Without this, a fade-out still running would go on changing the opacity against the new
    // fade.
    _skipButton->stopActionByTag(kSkipFadeActionTag);
    if (engine::FadeTo* fade = engine::FadeTo::create(kSkipFadeSeconds, 255)) {
        fade->setTag(kSkipFadeActionTag);
        _skipButton->runAction(fade);
    }
}

void OpeningLayer::toggleSkipButton()
{
    // The enabled flag decides, not the opacity, so a tap in mid-fade turns the fade round.
    if (isEnableSkipButton()) {
        hiddenSkipButton();
    } else {
        visibleSkipButton();
    }
}
