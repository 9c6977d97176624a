#include "EquipMenu/List/QOXEquipmentListLayer.h"

#include "Connection/QOXHttpConnectionSubject.h"
#include "Connection/Url.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Core/Url/QOXURLTransition.h"
#include "EquipMenu/List/QOXEquipmentListDataSource.h"
#include "EquipMenu/List/QOXEquipmentListSelectLayer.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentPageParts.h"
#include "QOX/PageMenu/QOXPageBackKey.h"

#include "engine/base/Dictionary.h"

QOXEquipmentListLayer::~QOXEquipmentListLayer()
{
    if (_selectLayer) {
        _selectLayer->setObserver(nullptr);
    }
}

bool QOXEquipmentListLayer::init()
{
    return QOXPageLayer::init();
}

void QOXEquipmentListLayer::onEnter()
{
    QOXPageLayer::onEnter();
    if (KWScene* scene = pageScene()) {
        // The reply's header only fills the bar's contents; the bar stays hidden on this page.
        scene->hideHeader();
    }
    _dataSource = QOXEquipmentListDataSource::create();
    if (_selectLayer) {
        // A page entered again builds its screen anew.
        _selectLayer->setObserver(nullptr);
        _selectLayer->removeFromParent();
        _selectLayer.reset();
    }
    if (QOXEquipmentListSelectLayer* layer = QOXEquipmentListSelectLayer::createFromCcbi()) {
        layer->setObserver(this);
        addChild(layer);
        _selectLayer = layer;
    }
    _hintDisplay = QOXPageHintDisplay::showOnPage(this, kPageId, kDefaultHint, _hintDisplay.get());
    // Shown when the list arrives.
    setVisible(false);
    QOXHttpConnection::RequestParam param;
    param.path = kPathList;
    param.tag = kTagList;
    startConnectionByBothDirection(param);
    observeKeyEvents(true);
}

void QOXEquipmentListLayer::onExit()
{
    QOXPageLayer::onExit();
    observeKeyEvents(false);
}

bool QOXEquipmentListLayer::handleSuccess(HttpConnector* connector)
{
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject == nullptr || subject->getRequestParam().tag != kTagList) {
        return true;
    }
    setup(subject->getJson());
    setVisible(true);
    return true;
}

// ---- the page's data -----------------------------------------------------------------------

void QOXEquipmentListLayer::setup(KWJSON* reply)
{
    setupHeaderAndFooter(reply);
    setupDataSource(reply);
    if (_dataSource) {
        _dataSource->setCategory(getCategoryInUrlParamater());
    }
    redraw();
}

void QOXEquipmentListLayer::setupDataSource(KWJSON* reply)
{
    if (_dataSource) {
        _dataSource->setup(reply);
    }
}

int QOXEquipmentListLayer::getCategoryInUrlParamater() const
{
    engine::Dictionary* parameters = urlParameters();
    engine::Ref* value = parameters != nullptr ? parameters->objectForKey(kCategoryParameter) : nullptr;
    if (value == nullptr) {
        return QOXEquipmentListDataSource::kDefaultCategory;
    }
    return DataConverter::toInt(value, 0);
}

void QOXEquipmentListLayer::redraw()
{
    if (!_dataSource) {
        return;
    }
    _dataSource->sortAndFilter();
    if (_selectLayer) {
        _selectLayer->update(_dataSource.get());
    }
}

// ---- the screen's events -------------------------------------------------------------------

void QOXEquipmentListLayer::back()
{
    if (!_dataSource) {
        return;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(_dataSource->getBackUrl());
    }
}

void QOXEquipmentListLayer::sort()
{
    QOXPageLayer::playSEClick();
    if (_dataSource) {
        QOXEquipmentPageParts::showSortPanel(pageScene(), getContentSize(), this, _dataSource->getSortCondition(),
                                             _dataSource->getFilterCondition());
    }
}

void QOXEquipmentListLayer::exchangeCategory(int category)
{
    if (_dataSource) {
        _dataSource->setCategory(category);
        redraw();
    }
    QOXPageLayer::playSEClick();
}

void QOXEquipmentListLayer::pickupEquipmentIcon(QOXEquipment* equipment)
{
    QOXEquipmentPageParts::showEquipmentDetail(pageScene(), equipment);
}

void QOXEquipmentListLayer::pickupEquipment(QOXEquipment* equipment)
{
    openUnitChoicePage(equipment);
}

void QOXEquipmentListLayer::pickupEquippedUnit(QOXEquipment* equipment)
{
    openUnitChoicePage(equipment);
}

std::string QOXEquipmentListLayer::makeUnitChoiceUrl(const QOXEquipment* equipment)
{
    Url* url = equipment != nullptr ? Url::create() : nullptr;
    if (url == nullptr) {
        return "";
    }
    url->setUrl(QOXURLTransition::getUrlToTransitionToNativePage(kUnitChoicePageId));
    url->appendGetParamater(kEquipIdParameter, QOXDecimalId::toText(equipment->getParameter().t_member_eq_id));
    return url->makeUrl();
}

void QOXEquipmentListLayer::openUnitChoicePage(QOXEquipment* equipment)
{
    const std::string url = makeUnitChoiceUrl(equipment);
    if (url.empty()) {
        return;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url);
    }
}

// ---- the sort panel and the keys -----------------------------------------------------------

void QOXEquipmentListLayer::sortTypeChosen(QOXEquipmentSortPanel* /*panel*/,
                                           const QOXEquipmentSortCondition& sortCondition,
                                           const QOXEquipmentFilterCondition& filterCondition)
{
    QOXPageLayer::playSEClick();
    QOXHttpConnection::RequestParam param;
    QOXEquipmentPageParts::setSortRequestParam(param, sortCondition, filterCondition,
                                               QOXPageLayer::getSortShareNumber(kPageId), kTagSort);
    startConnectionByUniDirection(param);
    if (_dataSource) {
        // The conditions belong to the panel, which goes with its modal layer below: copied first.
        _dataSource->setSortCondition(sortCondition);
        _dataSource->setFilterCondition(filterCondition);
        redraw();
    }
    dismissModalLayer();
}

void QOXEquipmentListLayer::sortTypeCancel(QOXEquipmentSortPanel* /*panel*/)
{
    QOXPageLayer::playSECancel();
    dismissModalLayer();
}

void QOXEquipmentListLayer::keyClick(int key)
{
    if (key != KEY_BACK) {
        return;
    }
    if (QOXPageBackKey::dismissShownModal(pageScene())) {
        return;
    }
    back();
}
