/*
 * Connects the unit equipment page's select layer to page transitions and to the server. The
 * select layer holds a plain pointer back to this page, set in initSelectLayer and cleared in the
 * destructor. A chosen unit becomes a URL carrying its card id, and a confirmed release becomes a
 * POST whose path ends in the category number. The release request uses the tag of the list
 * request, so its reply is taken as a unit list.
 */
#include "UnitMenu/EquipUnit/QOXUnitListEquipUnitLayer.h"

#include "Connection/Url.h"
#include "Core/Url/QOXURLTransition.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/EquipUnit/QOXUnitListEquipUnitDataSource.h"
#include "UnitMenu/EquipUnit/QOXUnitListEquipUnitSelectLayer.h"

#include <string>

QOXUnitListEquipUnitLayer::~QOXUnitListEquipUnitLayer()
{
    // Another holder may keep the select layer alive after this page, so its plain pointer back is
    // cleared here.
    if (QOXUnitListEquipUnitSelectLayer* layer = getEquipUnitSelectLayer()) {
        layer->setObserver(nullptr);
    }
}

bool QOXUnitListEquipUnitLayer::init()
{
    if (!QOXUnitListBaseLayer::init()) {
        return false;
    }
    extraSortIds.push_back(kPartySortId);
    disabledFilterMenus.push_back(kFilterMenuMaterial);
    return true;
}

void QOXUnitListEquipUnitLayer::initDataSource()
{
    setDataSource(QOXUnitListEquipUnitDataSource::create());
}

void QOXUnitListEquipUnitLayer::initSelectLayer(engine::Node* parent)
{
    QOXUnitListEquipUnitSelectLayer* layer = QOXUnitListEquipUnitSelectLayer::createFromCcbi();
    // Without the layout the page gets no hint strip either, as that is set up last.
    if (layer == nullptr) {
        return;
    }
    layer->setObserver(this);
    adoptSelectLayer(layer, parent);
    initHintDisplay();
}

void QOXUnitListEquipUnitLayer::initHintDisplay()
{
    _hintDisplay = QOXPageHintDisplay::showOnPage(this, getPageId(), kDefaultHint, _hintDisplay.get());
}

QOXUnitListEquipUnitDataSource* QOXUnitListEquipUnitLayer::getEquipUnitDataSource() const
{
    return getDataSource<QOXUnitListEquipUnitDataSource>();
}

QOXUnitListEquipUnitSelectLayer* QOXUnitListEquipUnitLayer::getEquipUnitSelectLayer() const
{
    return dynamic_cast<QOXUnitListEquipUnitSelectLayer*>(getSelectLayer());
}

void QOXUnitListEquipUnitLayer::setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param)
{
    param.path = kPathUnitList;
    param.tag = kTagUnitList;
}

void QOXUnitListEquipUnitLayer::back()
{
    QOXUnitListEquipUnitDataSource* source = getEquipUnitDataSource();
    // A null source leaves the transition null too, so the one check below also guards the read of
    // source.
    QOXURLTransition* transition = source != nullptr ? QOXURLTransition::create() : nullptr;
    if (transition != nullptr) {
        transition->transition(source->getBackUrl());
    }
}

// ---- choosing a unit -----------------------------------------------------------------------

void QOXUnitListEquipUnitLayer::selectedUnitWithNone(QOXUnit* unit, QOXUnitIcon* /*icon*/, int /*mode*/)
{
    // The icon and the mode play no part; a null unit is dropped in the call.
    jumpToEquipmentSetPage(unit);
}

void QOXUnitListEquipUnitLayer::jumpToEquipmentSetPage(QOXUnit* unit)
{
    // A null unit gives a null url, so the check below covers both.
    Url* url = unit != nullptr ? Url::create() : nullptr;
    if (url == nullptr) {
        return;
    }
    url->setUrl(QOXURLTransition::getUrlToTransitionToNativePage(kEquipmentSetPageId));
    url->appendGetParamater(kCardIdParameter, QOXDecimalId::toText(unit->getParameter().t_member_card_id));
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url->makeUrl());
    }
}

// ---- releasing equipment -------------------------------------------------------------------

void QOXUnitListEquipUnitLayer::setRequestParamOfRelease(QOXHttpConnection::RequestParam& param, int category)
{
    // Category 2 gives "mycardj/releasAllEquip/2". The category travels in the path alone, so
    // fields already in param are cleared.
    param.path = kPathReleaseAll + std::to_string(category);
    param.postData.clear();
    param.tag = kTagUnitList;
    param.requestType = QOXHttpConnection::kRequestTypePost;
}

void QOXUnitListEquipUnitLayer::setConnectionByBothDirection(QOXUnitListEquipUnitSelectLayer* layer, int category)
{
    // The layer is only checked; the request is built from the category.
    if (layer == nullptr) {
        return;
    }
    QOXHttpConnection::RequestParam param;
    setRequestParamOfRelease(param, category);
    startConnectionByBothDirection(param);
}
