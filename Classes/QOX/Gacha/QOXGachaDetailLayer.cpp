#include "QOX/Gacha/QOXGachaDetailLayer.h"

#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Core/Url/QOXURLTransition.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXPageBackKey.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"

#include <cmath>

namespace {

constexpr const char* kTag = "QOXGachaDetailLayer";

} // namespace

QOXGachaDetailLayer::~QOXGachaDetailLayer()
{
    if (_scrollLayer) {
        _scrollLayer->setObserver(nullptr);
    }
    if (_scrollView) {
        _scrollView->setDelegate(nullptr);
    }
}

bool QOXGachaDetailLayer::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    initDataSource();
    initScrollLView();
    initScrollContainer();
    initScrollLayer();
    return true;
}

void QOXGachaDetailLayer::initDataSource()
{
    _dataSource = QOXGachaDetailDataSource::create();
}

void QOXGachaDetailLayer::initScrollLView()
{
    _scrollView = engine::ScrollView::create();
    if (!_scrollView) {
        engine::Log::error(kTag, "the scroll view cannot be made; the page shows nothing");
        return;
    }
    _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceable(false);
    _scrollView->setDelegate(this);
    addChild(_scrollView.get());
}

void QOXGachaDetailLayer::initScrollContainer()
{
    _scrollContainer = engine::Node::create();
    if (_scrollView && _scrollContainer) {
        _scrollView->setContainer(_scrollContainer.get());
    }
}

void QOXGachaDetailLayer::initScrollLayer()
{
    _scrollLayer = QOXGachaDetailScrollLayer::createFromCcbi();
    if (!_scrollLayer) {
        return;
    }
    if (_scrollContainer) {
        _scrollContainer->addChild(_scrollLayer.get());
    }
    _scrollLayer->setObserver(this);
}

void QOXGachaDetailLayer::onEnter()
{
    QOXPageLayer::onEnter();
    // Shown when the gacha's document arrives.
    setVisible(false);
    QOXHttpConnection::RequestParam param;
    param.postData.clear();
    setRequestParamOfGachaDetail(param);
    startConnectionByBothDirection(param);
    observeKeyEvents(true);
}

void QOXGachaDetailLayer::onExit()
{
    QOXPageLayer::onExit();
    observeKeyEvents(false);
}

int QOXGachaDetailLayer::urlParameterAsInt(const char* key) const
{
    engine::Dictionary* parameters = urlParameters();
    engine::Ref* value = parameters != nullptr ? parameters->objectForKey(key) : nullptr;
    return value != nullptr ? DataConverter::toIntObject(value)->getValue() : 0;
}

void QOXGachaDetailLayer::setRequestParamOfGachaDetail(QOXHttpConnection::RequestParam& param)
{
    const int gachaType = urlParameterAsInt(kGachaTypeParameter);
    const int gachaId = urlParameterAsInt(kGachaIdParameter);
    param.path = std::string(kRequestPath) + std::to_string(gachaType) + "/" + std::to_string(gachaId);
    param.tag = kRequestTag;
}

bool QOXGachaDetailLayer::handleSuccess(HttpConnector* connector)
{
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject == nullptr || subject->getRequestParam().tag != kRequestTag) {
        return true;
    }
    setup(subject->getJson());
    setVisible(true);
    return true;
}

void QOXGachaDetailLayer::setupHeader(engine::Dictionary* header)
{
    QOXPageLayer::setupHeader(header);
    if (KWScene* scene = pageScene()) {
        // The page's own header picture stands at the top of its scroll instead.
        scene->hideHeader();
    }
}

void QOXGachaDetailLayer::setup(KWJSON* reply)
{
    setupHeaderAndFooter(reply);
    if (_dataSource) {
        _dataSource->setup(reply);
    }
    if (_scrollLayer && _dataSource) {
        _scrollLayer->updateHeader(_dataSource->getHeaderPath());
        _scrollLayer->updateIncentive(_dataSource->getIncentives());
        _scrollLayer->updateAddlist(_dataSource->getAddUnitLists());
        _scrollLayer->updateInfoText(_dataSource->getInfoText());
    }
    updateScrollSize();
    updateScrollNavi();
}

void QOXGachaDetailLayer::updateScrollSize()
{
    if (!_scrollView || !_scrollContainer || !_scrollLayer) {
        return;
    }
    const engine::Size viewSize = getContentSize();
    engine::Size contentsSize = _scrollLayer->getContainerSize();
    float overflow = 0.0f;
    if (viewSize.height > contentsSize.height) {
        contentsSize = viewSize;
    } else {
        overflow = contentsSize.height - viewSize.height;
    }
    _scrollContainer->setContentSize(contentsSize);
    _scrollView->setViewSize(viewSize);
    _scrollView->setContentSize(contentsSize);
    _scrollView->setContentOffset(engine::Vec2(0.0f, -overflow), false);
    // The layer lays its contents out downwards from its top, which meets the container's top.
    _scrollLayer->setPositionY(overflow);
}

void QOXGachaDetailLayer::updateScrollNavi()
{
    if (!_scrollView) {
        return;
    }
    if (_scrollNavigator) {
        _scrollNavigator->removeFromParent();
        _scrollNavigator.reset();
    }
    const float footerHeight = QOXBaseScene::getFooterLayerRect().size.height;
    const float contentsHeight = _scrollContainer ? std::fabs(_scrollContainer->getContentSize().height) : 0.0f;
    ScrollNavigator* navigator = ScrollNavigator::createForContent(
        getContentSize().height - footerHeight, engine::Vec2(kNavigatorScaleX, 1.0f), contentsHeight);
    if (navigator == nullptr) {
        return;
    }
    navigator->setPosition(engine::Vec2(getContentSize().width - kNavigatorInset, footerHeight));
    addChild(navigator);
    _scrollNavigator = navigator;
}

void QOXGachaDetailLayer::scrollViewDidScroll(engine::ScrollView* view)
{
    if (_scrollNavigator && _scrollView) {
        _scrollNavigator->updateScrolled(view);
    }
}

void QOXGachaDetailLayer::scrollViewDidZoom(engine::ScrollView* /*view*/)
{
}

void QOXGachaDetailLayer::selectedBackButton(QOXGachaDetailScrollLayer* /*layer*/)
{
    back();
}

void QOXGachaDetailLayer::back()
{
    if (!_dataSource) {
        return;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(_dataSource->getBackUrl());
    }
}

void QOXGachaDetailLayer::keyClick(int key)
{
    if (key != KEY_BACK) {
        return;
    }
    if (QOXPageBackKey::dismissShownModal(pageScene())) {
        return;
    }
    back();
}
