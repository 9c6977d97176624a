/*
 * Lays out the frame around the menu pages and swaps the page shown inside it. A page change runs
 * through setPageId, changePage and changeRunningLayerId; a later update reaches
 * changeToContentsLayer, which has QOXPageCreator build the layer. onEnter has to register the
 * layout loaders before it builds the frame, because the bars come from layout files, and onExit
 * takes the same loaders out again. The page id, the two bar pointers, the menu top and the last
 * link's query are the state the methods share.
 */
#include "QOX/PageMenu/QOXBaseScene.h"

#include "Core/Scene/BackgroundLayer.h"
#include "Core/Scene/FooterLayer.h"
#include "Core/Scene/HeaderLayer.h"
#include "Core/Scene/KWLayer.h"
#include "Core/Url/QOXURLTransition.h"
#include "Core/Widget/CCBLabelTTFShadowLoader.h"
#include "Core/Widget/CCBLabelTTFStrokeLoader.h"
#include "Core/Widget/KWControlButtonLoader.h"
#include "QOX/HeaderFooter/QOXFooter.h"
#include "QOX/HeaderFooter/QOXHeader.h"
#include "QOX/PageMenu/QOXPageCreator.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Dictionary.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/Log.h"

#include <string>

namespace {

constexpr const char* kTag = "QOXBaseScene";
// Registration and removal both go by these names, so a changed name reaches both and no loader
// stays behind under the old one.
constexpr const char* kShadowLabelClass = "CCBLabelTTFShadow";
constexpr const char* kStrokeLabelClass = "CCBLabelTTFStroke";
constexpr const char* kControlButtonClass = "KWControlButton";

} // namespace

QOXBaseScene::~QOXBaseScene() = default;

// ---- entry and exit ---------------------------------------------------------------------------

void QOXBaseScene::onEnter()
{
    KWScene::onEnter();
    registerCustomCCBLoaderInScene();
    initFrameLayers();
    scheduleUpdate();
    ResourcesManager* resources = ResourcesManager::sharedManager();
    // The manager is shared between scenes, so the motion resources are made, and their spine data
    // filled in, only while it has none; as long as the making fails, the next entry tries again.
    if (resources->getMotionResources() == nullptr) {
        if (MotionResources* motions = resources->initMotionResources()) {
            motions->initSpineData();
        }
    }
}

void QOXBaseScene::onEnterTransitionDidFinish()
{
    KWScene::onEnterTransitionDidFinish();
    changePage();
}

void QOXBaseScene::onExit()
{
    unregisterCustomCCBLoaderInScene();
    unscheduleUpdate();
    KWScene::onExit();
}

void QOXBaseScene::registerCustomCCBLoaderInScene()
{
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    library->registerNodeLoader(kShadowLabelClass, CCBLabelTTFShadowLoader::create());
    library->registerNodeLoader(kStrokeLabelClass, CCBLabelTTFStrokeLoader::create());
    library->registerNodeLoader(kControlButtonClass, KWControlButtonLoader::create());
}

void QOXBaseScene::unregisterCustomCCBLoaderInScene()
{
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    for (const char* name : {kShadowLabelClass, kStrokeLabelClass, kControlButtonClass}) {
        library->unregisterNodeLoader(name);
    }
}

// ---- pages ------------------------------------------------------------------------------------

KWLayer* QOXBaseScene::changeToContentsLayer()
{
    // The new page is built before the stack is touched, so a failed build leaves the old one in
    // place. The page id is read here, not when the change was asked for: after setPageId(5),
    // changePage() and setPageId(16), the next update builds page 16.
    QOXPageLayer* page = createPageLayer(getPageId());
    if (page == nullptr) {
        return nullptr;
    }
    // initContainer has normally pushed its empty layer by now, so replacing is the usual course;
    // pushing covers a stack left empty because that layer could not be made.
    if (isEmptyContentsLayerStack()) {
        pushContentsLayer(page);
    } else {
        replaceCurrentContentsLayer(page);
    }
    page->setRunning(true);
    return page;
}

QOXPageLayer* QOXBaseScene::createPageLayer(int pageId)
{
    (void)pageId;
    return QOXPageCreator::createById(getPageId());
}

void QOXBaseScene::changePage()
{
    changeRunningLayerId(getPageId());
}

void QOXBaseScene::setUrlParameters(int pageId, engine::Dictionary* query)
{
    // A null query leaves the previous link's query in place.
    if (query == nullptr) {
        return;
    }
    engine::Dictionary* parameters = engine::Dictionary::create();
    if (parameters == nullptr) {
        return;
    }
    // The dictionary is new each time, so earlier entries go: after a query kept for page 20 and
    // then one for page 4, looking up 20 gives null and looking up 4 gives the second query.
    parameters->setObject(query, std::to_string(pageId));
    _urlParameters = parameters;
}

engine::Dictionary* QOXBaseScene::getUrlParametersById(int pageId) const
{
    if (_urlParameters == nullptr) {
        return nullptr;
    }
    return dynamic_cast<engine::Dictionary*>(_urlParameters->objectForKey(std::to_string(pageId)));
}

// ---- menu top ---------------------------------------------------------------------------------

void QOXBaseScene::displayMenuTop(QOXMenuTopLayer* layer)
{
    if (layer == nullptr) {
        return;
    }
    dismissMenuTop();
    _menuTop = layer;
    addChild(layer);
    layer->setDelegate(this);
    displayHeader(false);
    // Arriving again at the same z order draws the bars after the menu top, so above it.
    for (engine::Node* frame :
         {static_cast<engine::Node*>(getHeaderLayer()), static_cast<engine::Node*>(getFooterLayer())}) {
        if (frame != nullptr) {
            reorderChild(frame, 0);
        }
    }
}

void QOXBaseScene::dismissMenuTop()
{
    if (_menuTop == nullptr) {
        return;
    }
    // The menu top may be the one whose button is being handled now: it lives on until the frame
    // ends.
    engine::RefPtr<QOXMenuTopLayer> top = std::move(_menuTop);
    // The extra retain is paid back by the autorelease when the pool drains, after the local
    // reference has gone. Taking the pointer out of _menuTop beforehand means that a second
    // dismissal during the removal finds nothing to do.
    top->retain();
    top->autorelease();
    top->removeAllChildren();
    top->removeFromParent();
    restoreHeader();
}

void QOXBaseScene::onPressButtonOfMenuTop(const std::string& url)
{
    dismissMenuTop();
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url);
    }
}

void QOXBaseScene::onPressCloseOfMenuTop()
{
    dismissMenuTop();
}

// ---- header and footer ------------------------------------------------------------------------

void QOXBaseScene::hideFooter()
{
    KWScene::hideFooter();
    if (_footerParts != nullptr) {
        // A hidden bar that still swallowed touches would block the page's buttons beneath it.
        _footerParts->setSwallowTouches(false);
    }
}

void QOXBaseScene::displayFooter()
{
    KWScene::displayFooter();
    if (_footerParts != nullptr) {
        _footerParts->setSwallowTouches(true);
    }
}

// ---- the frame --------------------------------------------------------------------------------

void QOXBaseScene::initFrameLayers()
{
    KWScene::initFrameLayers();
    // Hiding comes after the base call because the bars exist only from then on; hiding the footer
    // earlier would miss its bar's touch setting.
    hideHeader();
    hideFooter();
}

void QOXBaseScene::initFrameBG()
{
    BackgroundLayer* background = getBackgroundLayer();
    if (background == nullptr) {
        return;
    }
    placeFrameLayer(background, getBackgroundLayerRect());
    background->setupDefault();
}

void QOXBaseScene::initContainer()
{
    engine::Layer* container = getContainerLayer();
    if (container == nullptr) {
        return;
    }
    placeFrameLayer(container, getContentsLayerRect());
    KWLayer* empty = KWLayer::create();
    if (empty == nullptr) {
        return;
    }
    empty->setContentSize(getVisibleSize());
    empty->setPosition(engine::Vec2(0.0f, 0.0f));
    empty->setVisible(false);
    pushContentsLayer(empty);
}

void QOXBaseScene::initFrameHeader()
{
    HeaderLayer* header = getHeaderLayer();
    if (header == nullptr) {
        return;
    }
    placeFrameLayer(header, getHeaderLayerRect());
    _headerParts = QOXHeader::createFromCcbi();
    if (_headerParts == nullptr) {
        engine::Log::info(kTag, "the header bar could not be made; the scene shows none");
        return;
    }
    // From here the header layer keeps the bar alive; _headerParts is a plain pointer and must not
    // be used once that layer is gone.
    addToHeaderLayer(_headerParts);
}

void QOXBaseScene::initFrameFooter()
{
    if (getFooterLayer() == nullptr) {
        return;
    }
    // Unlike the header, no rectangle is applied to the frame layer here, so a change to
    // getFooterLayerRect does not move the bar through this method.
    _footerParts = QOXFooter::createFromCcbi();
    if (_footerParts == nullptr) {
        engine::Log::info(kTag, "the footer bar could not be made; the scene shows none");
        return;
    }
    addToFooterLayer(_footerParts);
}

// ---- rectangles -------------------------------------------------------------------------------

engine::Rect QOXBaseScene::getBackgroundLayerRect()
{
    return getVisibleRect();
}

engine::Rect QOXBaseScene::getContentsLayerRect()
{
    return getVisibleRect();
}

engine::Rect QOXBaseScene::getHeaderLayerRect()
{
    const engine::Size size = getVisibleSize();
    // With a visible size of 640 x 1136 the bar starts at y 1006 and ends at 1136.
    return engine::Rect(0.0f, size.height - kHeaderHeight, size.width, kHeaderHeight);
}

engine::Rect QOXBaseScene::getFooterLayerRect()
{
    return engine::Rect(0.0f, 0.0f, getVisibleSize().width, kFooterHeight);
}

engine::Rect QOXBaseScene::getSpaceOfBetweenHeaderAndFooter()
{
    const engine::Size size = getVisibleSize();
    // For 640 x 1136 the height is 1136 - 130 - 120 = 886, from y 120 up to the header's lower
    // edge at 1006. The visible height has to exceed 250 for any space to remain.
    return engine::Rect(0.0f, kFooterHeight, size.width, size.height - kHeaderHeight - kFooterHeight);
}

engine::Rect QOXBaseScene::getSpaceExceptForFooter()
{
    const engine::Size size = getVisibleSize();
    return engine::Rect(0.0f, kFooterHeight, size.width, size.height - kFooterHeight);
}
