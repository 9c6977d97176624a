/*
 * Builds a scene's fixed frame and runs two stacks on it, one for contents layers and one for
 * modal layers. init creates the frame layers and stacks, and the initFrame methods later give the
 * layers their size and placeholder fills. Each update serves the running layer first and then
 * applies a requested state id. The scene holds its own reference to each frame layer, to both
 * stacks and to the displayed modal layer, while the running layer is a plain pointer without one.
 * A frame slot may be null after a failed init, so the methods test it before use.
 */
#include "Core/Scene/KWScene.h"

#include "Core/Audio/KWAudioEngine.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/BackgroundLayer.h"
#include "Core/Scene/FooterLayer.h"
#include "Core/Scene/KWLayer.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"
#include "Core/Scene/KWTypeName.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Scene/SceneManager.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Maintenance/MaintenanceScene.h"

#include "engine/base/Array.h"
#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"

#include <new>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

constexpr float kBarHeight = 50.0f;

// One value shared by all scenes, so setting it through the static setter changes the page for
// every later toStore call.
std::string g_storePackageId = "com.duskhollow.game";

// Constructs and initialises one frame layer; a layer whose init fails is deleted and gives null.
// The construction reference is the scene's own reference to the layer.
template <typename T> T* makeFrameLayer()
{
    T* layer = new (std::nothrow) T();
    if (layer == nullptr) {
        return nullptr;
    }
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    return layer;
}

void releaseFrameLayer(engine::Node* layer)
{
    if (layer != nullptr) {
        layer->release();
    }
}

// Calls `call` on every KWLayer on the container, in child order; nothing without a container.
// A layer may change the container while it hears the call, so a copy of the children is walked.
template <typename Call> void forEachContentsLayer(engine::Layer* container, Call call)
{
    if (container == nullptr) {
        return;
    }
    std::vector<engine::Node*> children = container->getChildren();
    for (engine::Node* child : children) {
        if (auto* layer = dynamic_cast<KWLayer*>(child)) {
            call(layer);
        }
    }
}

} // namespace

KWScene::KWScene()
{
    // Starting the clock here makes diffTouchTimeval count from construction until the first touch
    // is recorded.
    _lastTouchTimeval = engine::Clock::nowTimeval();
}

KWScene::~KWScene()
{
    // The displayed modal layer is not in the modal stack, so its slot's reference has to be given
    // back separately.
    if (_displayedModalLayer != nullptr) {
        _displayedModalLayer->release();
        _displayedModalLayer = nullptr;
    }
    if (_modalLayerStack != nullptr) {
        _modalLayerStack->removeAllObjects();
        _modalLayerStack->release();
    }
    // The running layer is not retained by its pointer. It is detached before the contents stack
    // lets go of its layers, while a layer on that stack is still sure to exist.
    if (_runningLayer != nullptr && _runningLayer->getParent() != nullptr) {
        _runningLayer->removeFromParent();
    }
    _runningLayer = nullptr;
    if (_contentsLayerStack != nullptr) {
        _contentsLayerStack->removeAllObjects();
        _contentsLayerStack->release();
    }
    // Gives back the construction references; the references that came from addChild belong to the
    // scene's child list and are not released here.
    releaseFrameLayer(_backgroundLayer);
    releaseFrameLayer(_containerLayer);
    releaseFrameLayer(_headerLayer);
    releaseFrameLayer(_footerLayer);
    releaseFrameLayer(_handleLayer);
}

bool KWScene::init()
{
    if (!engine::Scene::init()) {
        return false;
    }
    _backgroundLayer = makeFrameLayer<BackgroundLayer>();
    _containerLayer = makeFrameLayer<engine::Layer>();
    _headerLayer = makeFrameLayer<HeaderLayer>();
    _footerLayer = makeFrameLayer<FooterLayer>();
    _handleLayer = makeFrameLayer<KeyEventHandleLayer>();
    // The casts give the list a single element type. The order of the list is the child order,
    // which puts the header and footer after the container and the key-event layer last.
    for (engine::Node* layer : {static_cast<engine::Node*>(_backgroundLayer),
                                static_cast<engine::Node*>(_containerLayer), static_cast<engine::Node*>(_headerLayer),
                                static_cast<engine::Node*>(_footerLayer), static_cast<engine::Node*>(_handleLayer)}) {
        if (layer != nullptr) {
            addChild(layer);
        }
    }
    // The stacks are retained because the scene keeps them beyond this call; the destructor has
    // the matching releases.
    _contentsLayerStack = engine::Array::create();
    _contentsLayerStack->retain();
    _modalLayerStack = engine::Array::create();
    _modalLayerStack->retain();
    return true;
}

void KWScene::update(float dt)
{
    engine::Scene::update(dt);
    // The layer's update comes before the id check, so a state that the layer requests during its
    // own update is applied in this same frame.
    if (_runningLayer != nullptr) {
        _runningLayer->update(dt);
    }
    updateRunningLayerId();
}

// ---- the global reactions ---------------------------------------------------------------------

void KWScene::suspend()
{
    forEachContentsLayer(_containerLayer, [](KWLayer* layer) { layer->suspend(); });
}

void KWScene::handleOpenURL(std::string url)
{
    forEachContentsLayer(_containerLayer, [&url](KWLayer* layer) { layer->handleOpenURL(url); });
}

bool KWScene::isEmptyContentsLayerStack()
{
    return _contentsLayerStack == nullptr || _contentsLayerStack->count() == 0;
}

// ---- header and footer ------------------------------------------------------------------------

void KWScene::hideHeader()
{
    hideHeader(true);
}

void KWScene::hideHeader(bool save)
{
    if (_headerLayer == nullptr) {
        return;
    }
    _headerLayer->setVisible(false);
    _headerLayer->setScale(0.0f);
    // Without saving, the hiding is temporary: after displayHeader(), hideHeader(false) and
    // restoreHeader(), the header is visible at scale 1 again. With saving, restoreHeader() would
    // keep it hidden.
    if (save) {
        setHeaderDataForRestore(_headerLayer);
    }
}

void KWScene::displayHeader()
{
    displayHeader(true);
}

void KWScene::displayHeader(bool save)
{
    if (_headerLayer == nullptr) {
        return;
    }
    _headerLayer->setVisible(true);
    _headerLayer->setScale(HeaderLayer::DEFAULT_SCALE);
    if (save) {
        setHeaderDataForRestore(_headerLayer);
    }
}

void KWScene::restoreHeader()
{
    if (_headerLayer == nullptr) {
        return;
    }
    // Before anything has been saved, the restore data holds its initial values, visible at the
    // default scale, so this shows the header.
    _headerLayer->setVisible(_headerRestoreVisible);
    _headerLayer->setScale(_headerRestoreScale);
}

void KWScene::hideFooter()
{
    if (_footerLayer != nullptr) {
        _footerLayer->setVisible(false);
    }
}

void KWScene::displayFooter()
{
    if (_footerLayer != nullptr) {
        _footerLayer->setVisible(true);
    }
}

void KWScene::setHeaderDataForRestore(HeaderLayer* header)
{
    if (header == nullptr) {
        return;
    }
    _headerRestoreVisible = header->isVisible();
    _headerRestoreScale = header->getScale();
}

// ---- the three global exits -------------------------------------------------------------------

void KWScene::toMaintenance(KWJSON* reply)
{
    // The reply is handed over through a static call before the switch is requested, so it is
    // already in place when the maintenance scene is made.
    MaintenanceScene::setDownloadJsonList(reply);
    SceneManager::sharedManager()->replace(scene_def::SCENE_MAINTENANCE);
}

void KWScene::toTitle(engine::Node*)
{
    SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE);
}

void KWScene::toStore(engine::Node*)
{
    quorel::plugin::PlatformSupport::openStore(g_storePackageId);
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    audio->stopBgm();
    audio->stopEffect();
    SceneManager::sharedManager()->replace(scene_def::SCENE_ATTENTION);
}

const std::string& KWScene::getStorePackageId()
{
    return g_storePackageId;
}

void KWScene::setStorePackageId(const std::string& packageId)
{
    g_storePackageId = packageId;
}

// ---- contents states --------------------------------------------------------------------------

void KWScene::updateRunningLayerId()
{
    // Both ids start at 0, so requesting 0 on a new scene does nothing; the first state's work
    // needs another id or a direct call. Requesting the current id again does not rerun its work
    // either.
    if (_requestedRunningLayerId == _runningLayerId) {
        return;
    }
    // The id is taken over before the state's work runs, so that work reads the new id from
    // getRunningLayerId(). If it requests yet another id, the two differ again and the next update
    // applies it.
    _runningLayerId = _requestedRunningLayerId;
    changeContentsLayerWithId();
}

KWLayer* KWScene::changeContentsLayerWithId()
{
    // Casts from the scene to an interface that only some subclasses implement. A scene without
    // it, or a state that returns null, keeps its present running layer.
    if (auto* states = dynamic_cast<KWSceneChangeLayerInterface*>(this)) {
        if (KWLayer* layer = states->changeToContentsLayer()) {
            _runningLayer = layer;
        }
    }
    return _runningLayer;
}

void KWScene::changeRunningLayerId(int id)
{
    _requestedRunningLayerId = id;
}

// ---- the frame --------------------------------------------------------------------------------

void KWScene::initFrameLayers()
{
    initFrameBG();
    initContainer();
    initFrameHeader();
    initFrameFooter();
}

void KWScene::initFrameBG()
{
    if (_backgroundLayer == nullptr) {
        return;
    }
    // Placing comes before the fill because setupDemo reads the layer's content size. Each call
    // adds another fill, so the frame should be laid out once.
    placeFrameLayer(_backgroundLayer, getBackgroundLayerRect());
    _backgroundLayer->setupDemo();
}

void KWScene::initContainer()
{
    if (_containerLayer == nullptr) {
        return;
    }
    placeFrameLayer(_containerLayer, getContentsLayerRect());
}

void KWScene::initFrameHeader()
{
    if (_headerLayer == nullptr) {
        return;
    }
    placeFrameLayer(_headerLayer, getHeaderLayerRect());
    // Brings back the default scale in case the header was hidden at scale 0 earlier; the
    // visibility flag and the restore data are not touched.
    _headerLayer->setScale(HeaderLayer::DEFAULT_SCALE);
    _headerLayer->setupDemo();
}

void KWScene::initFrameFooter()
{
    if (_footerLayer == nullptr) {
        return;
    }
    placeFrameLayer(_footerLayer, getFooterLayerRect());
    _footerLayer->setupDemo();
}

BackgroundLayer* KWScene::getBackgroundLayer()
{
    return _backgroundLayer;
}

engine::Layer* KWScene::getContainerLayer()
{
    return _containerLayer;
}

HeaderLayer* KWScene::getHeaderLayer()
{
    return _headerLayer;
}

FooterLayer* KWScene::getFooterLayer()
{
    return _footerLayer;
}

scene_def::SceneId KWScene::getSceneId()
{
    return _sceneId;
}

void KWScene::setSceneId(scene_def::SceneId id)
{
    _sceneId = id;
}

KeyEventHandleLayer* KWScene::getHandleLayer()
{
    return _handleLayer;
}

void KWScene::addToBackgroundLayer(engine::Node* layer)
{
    if (layer != nullptr && _backgroundLayer != nullptr) {
        _backgroundLayer->addChild(layer);
    }
}

void KWScene::addToHeaderLayer(engine::Node* layer)
{
    if (layer != nullptr && _headerLayer != nullptr) {
        _headerLayer->addChild(layer);
    }
}

void KWScene::addToFooterLayer(engine::Node* layer)
{
    if (layer != nullptr && _footerLayer != nullptr) {
        _footerLayer->addChild(layer);
    }
}

// ---- geometry ---------------------------------------------------------------------------------

engine::Size KWScene::getVisibleSize()
{
    return engine::Director::getInstance()->getVisibleSize();
}

engine::Vec2 KWScene::getVisibleOrigin()
{
    return engine::Director::getInstance()->getVisibleOrigin();
}

engine::Vec2 KWScene::getVisibleCenter()
{
    engine::Size size = getVisibleSize();
    return engine::Vec2(size.width * 0.5f, size.height * 0.5f);
}

engine::Rect KWScene::getVisibleRect()
{
    engine::Vec2 origin = getVisibleOrigin();
    engine::Size size = getVisibleSize();
    return engine::Rect(origin.x, origin.y, size.width, size.height);
}

engine::Rect KWScene::getBackgroundLayerRect()
{
    return getVisibleRect();
}

engine::Rect KWScene::getContentsLayerRect()
{
    return getVisibleRect();
}

engine::Rect KWScene::getHeaderLayerRect()
{
    engine::Size size = getVisibleSize();
    return engine::Rect(0.0f, size.height - kBarHeight, size.width, kBarHeight);
}

engine::Rect KWScene::getFooterLayerRect()
{
    return engine::Rect(0.0f, 0.0f, getVisibleSize().width, kBarHeight);
}

// For a visible size of 640 x 960 with origin (0, 0), the header starts at y 910 and the footer
// ends at y 50, which leaves a rectangle at (0, 50) of 640 x 860.
engine::Rect KWScene::getSpaceOfBetweenHeaderAndFooter()
{
    engine::Rect header = getHeaderLayerRect();
    engine::Rect footer = getFooterLayerRect();
    engine::Rect space = getVisibleRect();
    float footerTop = footer.origin.y + footer.size.height;
    space.origin.x = footer.origin.x;
    space.origin.y = footerTop;
    space.size.height = header.origin.y - footerTop;
    return space;
}

// ---- contents stack ---------------------------------------------------------------------------

void KWScene::pushContentsLayer(KWLayer* layer)
{
    if (layer == nullptr || _contentsLayerStack == nullptr) {
        return;
    }
    // Set before the layer goes on the container, so the layer can already reach its scene when it
    // is added.
    layer->setManagedScene(this);
    _contentsLayerStack->addObject(layer);
    if (_containerLayer != nullptr) {
        _containerLayer->addChild(layer);
    }
}

void KWScene::popContentsLayer()
{
    // The bottom layer is never popped, so once a layer has been pushed, popping cannot empty the
    // stack or leave it without a layer to run.
    if (_contentsLayerStack == nullptr || _contentsLayerStack->count() < 2) {
        return;
    }
    auto* top = static_cast<KWLayer*>(_contentsLayerStack->getLastObject());
    // The layer may be the one whose update is running now; it lives on until the frame ends.
    top->retain();
    top->autorelease();
    top->removeFromParent();
    _contentsLayerStack->removeLastObject();
    // The new top becomes the running layer even if the popped layer was not the one running.
    _runningLayer = static_cast<KWLayer*>(_contentsLayerStack->getLastObject());
}

void KWScene::replaceCurrentContentsLayer(KWLayer* layer)
{
    if (isEmptyContentsLayerStack()) {
        return;
    }
    // With A and B on the stack, replacing by C pops B, makes A the running layer and pushes C. A
    // goes on running until setRunningLayer or a state change picks C. A null layer still causes
    // the pop.
    popContentsLayer();
    pushContentsLayer(layer);
}

// ---- modal stack ------------------------------------------------------------------------------

void KWScene::displayModalLayer(ModalLayer* layer)
{
    if (layer == nullptr || _modalLayerStack == nullptr) {
        return;
    }
    // The slot holds the top modal layer and the stack those beneath it: with A displayed,
    // displaying B leaves A on the stack and B in the slot.
    if (_displayedModalLayer != nullptr) {
        // The stack takes over the displayed slot's reference; the layer stays on screen.
        _modalLayerStack->addObject(_displayedModalLayer);
        _displayedModalLayer->release();
    }
    _displayedModalLayer = layer;
    _displayedModalLayer->retain();
    addChild(layer);
}

void KWScene::dismissModalLayer()
{
    if (_displayedModalLayer == nullptr) {
        return;
    }
    // The closing layer leaves the stack before its callback runs, so a callback that displays
    // the next dialog finds the previous layer displayed and puts the new one above it.
    ModalLayer* closing = _displayedModalLayer;
    // The slot no longer names the closing layer when its callback runs, so a dismissModalLayer
    // call from the callback closes the layer below instead of the same one twice.
    _displayedModalLayer = nullptr;
    if (_modalLayerStack != nullptr && _modalLayerStack->count() > 0) {
        auto* previous = static_cast<ModalLayer*>(_modalLayerStack->getLastObject());
        // Retained before it is taken off the stack, which drops the stack's reference; this new
        // reference becomes the slot's own.
        previous->retain();
        _modalLayerStack->removeLastObject();
        _displayedModalLayer = previous;
    }
    // Our reference goes at the end of the frame: the layer may be running its own handler.
    closing->autorelease();
    closing->dismissAndFinalize();
}

void KWScene::dismissAndDisplayModalLayer(ModalLayer* layer)
{
    // Tested before the dismissal, so a null argument leaves the displayed layer open.
    if (layer == nullptr) {
        return;
    }
    // The closing callback may display a dialog of its own; the given layer then goes above that
    // one, since it is displayed last.
    dismissModalLayer();
    displayModalLayer(layer);
}

// ---- touch time -------------------------------------------------------------------------------

void KWScene::updateTouchTimeval()
{
    _lastTouchTimeval = engine::Clock::nowTimeval();
}

int KWScene::diffTouchTimeval()
{
    timeval now = engine::Clock::nowTimeval();
    // The microsecond part may be negative and corrects the seconds: from 10 s 900000 us to 12 s
    // 100000 us gives 2000 - 800 = 1200 ms. The cast then drops any fraction of a millisecond.
    double millis = static_cast<double>(now.tv_sec - _lastTouchTimeval.tv_sec) * 1000.0 +
                    static_cast<double>(now.tv_usec - _lastTouchTimeval.tv_usec) / 1000.0;
    return static_cast<int>(millis);
}

void KWScene::placeFrameLayer(engine::Node* layer, const engine::Rect& rect)
{
    layer->setContentSize(rect.size);
    layer->setPosition(rect.origin);
    // With the anchor at (0, 0), the position stands for the lower left corner, which matches the
    // origin of the rectangles. Callers check the layer for null first.
    layer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
}

KWLayer* KWScene::pushPlaceholderLayer()
{
    KWLayer* placeholder = KWLayer::create();
    if (placeholder == nullptr) {
        return nullptr;
    }
    placeholder->setContentSize(getVisibleSize());
    placeholder->setPosition(getVisibleOrigin());
    // This makes the placeholder an ordinary entry of the contents stack but not the running
    // layer. As the bottom entry it stays there: replacing it puts the new layer above it.
    pushContentsLayer(placeholder);
    return placeholder;
}

void KWScene::addWhiteBackdrop()
{
    engine::Size visible = getVisibleSize();
    if (engine::LayerColor* white =
            engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), visible.width, visible.height)) {
        // The backdrop is a child of the scene itself, not of a frame layer, so moving or hiding a
        // frame layer does not affect it.
        addChild(white);
    }
}

std::string KWScene::getDumpClassName() const
{
    // typeid on the object gives its actual class, so subclasses report their own name without
    // overriding this.
    return KWTypeName::of(typeid(*this));
}
