/*
 * Runs the page from request to display. init builds the data source and the nested scroll parts,
 * onEnter hides the page and sends the request, and handleSuccess passes the matching reply to
 * setup, which fills the data source, copies its values into the scroll layer and then measures
 * the result. The back button and the back key both end in back(). Parts that could not be built
 * stay null, and the later steps check for that.
 */
#include "QOX/Gacha/QOXGachaDetailLayer.h"

#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "QOX/Common/QOXScrollPageParts.h"
#include "QOX/PageMenu/QOXBaseScene.h"

#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "QOXGachaDetailLayer";

} // namespace

QOXGachaDetailLayer::~QOXGachaDetailLayer()
{
    // The scroll layer and the scroll view hold this page as observer and delegate. Both are
    // reference counted and may outlive it, so the links are cut here.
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
    // The order matters: the container is attached to the scroll view, and the scroll layer is
    // added to the container. A scroll layer that does not build does not fail init; the page then
    // simply has no contents to fill.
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
    _scrollView = QOXScrollPageParts::addVerticalScroll(this, this, kTag);
}

void QOXGachaDetailLayer::initScrollContainer()
{
    _scrollContainer = QOXScrollPageParts::attachContainer(_scrollView.get());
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
    // Sent on every entering, not just the first, so coming back to the page loads the document
    // anew.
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

void QOXGachaDetailLayer::setRequestParamOfGachaDetail(QOXHttpConnection::RequestParam& param)
{
    const int gachaType = QOXScrollPageParts::urlIntParameter(urlParameters(), kGachaTypeParameter);
    const int gachaId = QOXScrollPageParts::urlIntParameter(urlParameters(), kGachaIdParameter);
    // Type 2 and id 15 give "gachaj/detail/2/15".
    param.path = std::string(kRequestPath) + std::to_string(gachaType) + "/" + std::to_string(gachaId);
    param.tag = kRequestTag;
}

bool QOXGachaDetailLayer::handleSuccess(HttpConnector* connector)
{
    // The base handles every reply first; the tag then picks out the one that belongs to this
    // page's own request.
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject == nullptr || subject->getRequestParam().tag != kRequestTag) {
        return true;
    }
    // Filled before it is shown, so the page does not appear with old or empty contents.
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
        // The added units must come before the description, because updateInfoText places its
        // frame by the height that updateAddlist has just measured.
        _scrollLayer->updateHeader(_dataSource->getHeaderPath());
        _scrollLayer->updateIncentive(_dataSource->getIncentives());
        _scrollLayer->updateAddlist(_dataSource->getAddUnitLists());
        _scrollLayer->updateInfoText(_dataSource->getInfoText());
    }
    // Only now are all the heights known that the container size is summed from. The indicator
    // follows, as it is made for the container that has just been sized.
    updateScrollSize();
    updateScrollNavi();
}

void QOXGachaDetailLayer::updateScrollSize()
{
    if (!_scrollView || !_scrollContainer || !_scrollLayer) {
        return;
    }
    QOXScrollPageParts::fitScroll(_scrollView.get(), _scrollContainer.get(), _scrollLayer.get(), getContentSize(),
                                  _scrollLayer->getContainerSize());
}

void QOXGachaDetailLayer::updateScrollNavi()
{
    if (_scrollView) {
        QOXScrollPageParts::renewNavigator(this, _scrollContainer.get(), _scrollNavigator);
    }
}

void QOXGachaDetailLayer::scrollViewDidScroll(engine::ScrollView* view)
{
    // Scrolling can be reported before the first reply has made an indicator, hence the check.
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
    // The data source starts out with a default back URL, so leaving works even when no reply has
    // come.
    if (_dataSource) {
        QOXScrollPageParts::followBackUrl(_dataSource->getBackUrl());
    }
}

void QOXGachaDetailLayer::keyClick(int key)
{
    if (QOXScrollPageParts::backKeyLeaves(key, pageScene())) {
        back();
    }
}
