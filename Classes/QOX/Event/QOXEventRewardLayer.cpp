/*
 * Runs an event reward page from request to display. init builds the hidden background, the scroll
 * view, its container and the screen; onEnter hides the page and asks the server for the event
 * named in the page's URL. handleSuccess picks out this page's reply by its tag and passes it to
 * setup, which fills the data source and then redraws everything from it. Derived pages replace
 * the data source, the screen, or the request's URL and tag, and keep this flow. The back control
 * and the back key both leave through back().
 */
#include "QOX/Event/QOXEventRewardLayer.h"

#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Json/KWJSON.h"
#include "QOX/Common/QOXScrollPageParts.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"

namespace {

constexpr const char* kTag = "QOXEventRewardLayer";

} // namespace

QOXEventRewardLayer::~QOXEventRewardLayer()
{
    if (_scrollLayer) {
        _scrollLayer->setObserver(nullptr);
    }
    // The scroll view reports to this page through a plain pointer, which must not remain if
    // something else still holds the view.
    if (_scrollView) {
        _scrollView->setDelegate(nullptr);
    }
}

bool QOXEventRewardLayer::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    // The order matters: the background is added before the scroll view so it lies beneath, the
    // container needs the scroll view, and the screen needs the container.
    initDataSource();
    initBg();
    initScrollLView();
    initScrollContainer();
    initScrollLayer();
    return true;
}

void QOXEventRewardLayer::initDataSource()
{
    setDataSource(QOXEventRewardDataSource::create());
}

void QOXEventRewardLayer::initBg()
{
    _bg = engine::Sprite::create();
    if (_bg) {
        // Nothing is shown until updateBg has a picture to put in it.
        _bg->setVisible(false);
        addChild(_bg.get());
    }
    // The overlay takes the page's size as the base init left it, and is added after the picture
    // so that it darkens it.
    const engine::Size& size = getContentSize();
    _bgOverLay = engine::LayerColor::create(engine::Color4B(0, 0, 0, kOverlayOpacity), size.width, size.height);
    if (_bgOverLay) {
        _bgOverLay->setVisible(false);
        addChild(_bgOverLay.get());
    }
}

void QOXEventRewardLayer::initScrollLView()
{
    _scrollView = QOXScrollPageParts::addVerticalScroll(this, this, kTag);
}

void QOXEventRewardLayer::initScrollContainer()
{
    _scrollContainer = QOXScrollPageParts::attachContainer(_scrollView.get());
}

void QOXEventRewardLayer::initScrollLayer()
{
    QOXEventRewardScrollLayer* layer = QOXEventRewardScrollLayer::createFromCcbi();
    // Stored even when null, so the later update steps find no screen and skip their work.
    setScrollLayer(layer);
    if (layer == nullptr) {
        return;
    }
    if (_scrollContainer) {
        _scrollContainer->addChild(layer);
    }
    layer->setObserver(this);
}

void QOXEventRewardLayer::setDataSource(QOXEventRewardDataSource* dataSource)
{
    _dataSource = dataSource;
}

void QOXEventRewardLayer::setScrollLayer(QOXEventRewardScrollLayer* layer)
{
    // Setting the same screen again must do nothing: the steps below would take away its observer
    // and pull it out of the container, yet keep it as the current screen.
    if (_scrollLayer == layer) {
        return;
    }
    // The outgoing screen is silenced and detached before the new one takes its place, so two
    // screens never report to the page or overlap in the container.
    if (_scrollLayer) {
        _scrollLayer->setObserver(nullptr);
        _scrollLayer->removeFromParent();
    }
    _scrollLayer = layer;
}

void QOXEventRewardLayer::onEnter()
{
    QOXPageLayer::onEnter();
    // Shown when the event's document arrives.
    setVisible(false);
    QOXHttpConnection::RequestParam param;
    param.postData.clear();
    // The path and tag come from virtual getters, so a derived page sends its own request through
    // this same code. The request goes out each time the page is entered.
    setRequestParamOfEventReward(param);
    startConnectionByBothDirection(param);
    observeKeyEvents(true);
}

void QOXEventRewardLayer::onExit()
{
    QOXPageLayer::onExit();
    // Paired with onEnter, so a page that has left the stage no longer answers the back key.
    observeKeyEvents(false);
}

void QOXEventRewardLayer::setRequestParamOfEventReward(QOXHttpConnection::RequestParam& param)
{
    const int eventId = QOXScrollPageParts::urlIntParameter(urlParameters(), kEventIdParameter);
    // The event id closes the path: with the base URL "eventj/pointReward/" and id 7 the request
    // goes to "eventj/pointReward/7".
    param.path = getRequestUrlOfEventReward() + std::to_string(eventId);
    param.tag = getRequestTagOfEventReward();
}

bool QOXEventRewardLayer::handleSuccess(HttpConnector* connector)
{
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    // Other requests of the page may succeed here too; only the reply whose tag matches the one
    // sent is read as the event's document.
    if (subject == nullptr || subject->getRequestParam().tag != getRequestTagOfEventReward()) {
        return true;
    }
    // Filled before it is made visible, so the page does not appear with empty parts.
    setup(subject->getJson());
    setVisible(true);
    return true;
}

void QOXEventRewardLayer::setup(KWJSON* reply)
{
    setupHeaderAndFooter(reply);
    if (_dataSource) {
        // The data source is read first because every step below draws from it. The screen is
        // filled before updateScroll asks for its size, and the navigator is renewed last, once
        // the container has been fitted.
        _dataSource->setup(reply);
    }
    updateBg();
    updateScrollLayer();
    updateScroll();
    updateScrollNavi();
}

void QOXEventRewardLayer::updateBg()
{
    const std::string path = _dataSource ? _dataSource->getBgPath() : std::string();
    bool shown = !path.empty();
    if (shown && _bg) {
        // The path comes from the document: a refused or missing picture leaves the background off.
        if (ResourceNameCheck::resolve(path).empty() || engine::TextureCache::getInstance()->addImage(path) == nullptr) {
            engine::Log::warning(kTag, "no background picture \"" + path + "\"; the background stays off");
            // Clearing the flag takes the overlay down too, so the page is not darkened without a
            // picture behind it.
            shown = false;
        } else {
            _bg->setTexture(path);
            // The middle of the page: 640 by 960 gives (320, 480).
            _bg->setPosition(engine::Vec2(getContentSize().width / 2.0f, getContentSize().height / 2.0f));
        }
    }
    if (_bg) {
        // Also reached with an empty path, so a reply without a picture takes down the one an
        // earlier reply put up.
        _bg->setVisible(shown);
    }
    if (_bgOverLay) {
        _bgOverLay->setVisible(shown);
    }
}

void QOXEventRewardLayer::updateScrollLayer()
{
    // A screen whose layout did not build leaves the page with its header, footer and background
    // only.
    if (!_scrollLayer || !_dataSource) {
        return;
    }
    _scrollLayer->updateHeader(_dataSource->getHeaderPath());
    _scrollLayer->updateIncentive(_dataSource->getIncentives());
    _scrollLayer->updateInfoText(_dataSource->getInfoText());
    _scrollLayer->updateTerm(_dataSource->getTermText());
    _scrollLayer->updateRewardList(_dataSource->getRewardConfigs());
}

void QOXEventRewardLayer::updateScroll()
{
    if (!_scrollLayer) {
        return;
    }
    // The size is asked of the screen each time, since the number of rows changes with the reply.
    QOXScrollPageParts::fitScroll(_scrollView.get(), _scrollContainer.get(), _scrollLayer.get(), getContentSize(),
                                  _scrollLayer->getContainerSize());
}

void QOXEventRewardLayer::updateScrollNavi()
{
    if (_scrollView) {
        QOXScrollPageParts::renewNavigator(this, _scrollContainer.get(), _scrollNavigator);
    }
}

void QOXEventRewardLayer::scrollViewDidScroll(engine::ScrollView* view)
{
    // The navigator is set up in updateScrollNavi, after a reply; scrolling reported before that
    // has nothing to update.
    if (_scrollNavigator && _scrollView) {
        _scrollNavigator->updateScrolled(view);
    }
}

void QOXEventRewardLayer::scrollViewDidZoom(engine::ScrollView* /*view*/)
{
}

void QOXEventRewardLayer::selectedBackButton(QOXEventRewardScrollLayer* /*layer*/)
{
    back();
}

void QOXEventRewardLayer::back()
{
    if (_dataSource) {
        // The destination comes from the latest reply, so back() depends on setup having read one.
        QOXScrollPageParts::followBackUrl(_dataSource->getBackUrl());
    }
}

void QOXEventRewardLayer::keyClick(int key)
{
    // The helper decides from the key and the current scene whether the page should leave; other
    // keys are ignored.
    if (QOXScrollPageParts::backKeyLeaves(key, pageScene())) {
        back();
    }
}
