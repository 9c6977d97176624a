/*
 * Turns what happens on the base-choosing page into list filters and page transitions. The select
 * layer reports a tab through the observer interface, and applyMixFilter() swaps the default
 * filter and redraws; a tap on a unit builds a link from its id. Two texts from the page's URL
 * parameters are stored in the data source by setup() and put on the back link by back(), so that
 * selection survives the detour. The select layer knows the page by a bare pointer, set when the
 * layer is made and cleared in the destructor.
 */
#include "UnitMenu/Mix/QOXUnitListMixBaseLayer.h"

#include "Connection/Url.h"
#include "Core/Url/QOXURLTransition.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitFilterCreator.h"
#include "QOX/Unit/QOXUnitPickerByMixBase.h"
#include "UnitMenu/Mix/QOXUnitListMixBaseSelectLayer.h"
#include "UnitMenu/Mix/QOXUnitListMixDataSource.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

namespace {

// Stands for no filter at all: applyMixFilter() then only clears and never asks the filter
// creator.
constexpr int kNoFilter = -1;

} // namespace

QOXUnitListMixBaseLayer::~QOXUnitListMixBaseLayer()
{
    // The layer does not retain its observer; with the pointer cleared, a tab change arriving
    // after the page is gone is dropped.
    if (auto* layer = dynamic_cast<QOXUnitListMixBaseSelectLayer*>(getSelectLayer())) {
        layer->setObserver(nullptr);
    }
}

bool QOXUnitListMixBaseLayer::init()
{
    if (!QOXUnitListBaseLayer::init()) {
        return false;
    }
    extraSortIds.push_back(kPartySortId);
    disabledFilterMenus.push_back(kFilterMenuMaterial);
    return true;
}

void QOXUnitListMixBaseLayer::initDataSource()
{
    setDataSource(QOXUnitListMixDataSource::create());
}

void QOXUnitListMixBaseLayer::initSelectLayer(engine::Node* parent)
{
    QOXUnitListMixBaseSelectLayer* layer = QOXUnitListMixBaseSelectLayer::createFromCcbi();
    if (layer == nullptr) {
        return;
    }
    // Set before the layer is adopted, since the layer ignores tab changes while it has no
    // observer.
    layer->setObserver(this);
    adoptSelectLayer(layer, parent);
    initHintDisplay();
}

void QOXUnitListMixBaseLayer::initHintDisplay()
{
    _hintDisplay = QOXPageHintDisplay::showOnPage(this, getPageId(), kDefaultHint, _hintDisplay.get());
}

void QOXUnitListMixBaseLayer::setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param)
{
    param.path = kPathUnitList;
    param.tag = kTagUnitList;
}

void QOXUnitListMixBaseLayer::setup(KWJSON* json)
{
    QOXUnitListBaseLayer::setup(json);
    auto* source = getDataSource<QOXUnitListMixDataSource>();
    auto* scene = dynamic_cast<QOXBaseScene*>(pageScene());
    engine::Dictionary* parameters = scene != nullptr ? scene->getUrlParametersById(getPageId()) : nullptr;
    // Without a scene or parameters for this page id the source keeps the ids it already has.
    if (source == nullptr || parameters == nullptr) {
        return;
    }
    // The link's values are texts; anything else there counts as absent.
    source->setMatesToInitialDisplay(dynamic_cast<engine::String*>(parameters->objectForKey(kMatesParameter)));
    source->setMixMatesToInitialDisplay(dynamic_cast<engine::String*>(parameters->objectForKey(kMixMatesParameter)));
}

void QOXUnitListMixBaseLayer::back()
{
    QOXUnitListDataSource* source = getDataSource();
    engine::RefPtr<Url> url(Url::create());
    QOXURLTransition* transition = QOXURLTransition::create();
    if (source == nullptr || !url || transition == nullptr) {
        return;
    }
    url->setUrl(source->getBackUrl());
    // The ids have to be appended before makeUrl() builds the final link; a data source of another
    // type goes back with the plain URL.
    if (auto* mixSource = dynamic_cast<QOXUnitListMixDataSource*>(source)) {
        mixSource->setUrlParameterOfInitialDisplay(url.get());
    }
    transition->transition(url->makeUrl());
}

void QOXUnitListMixBaseLayer::manageSelectionOfUnit(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    switch (mode) {
    case QOXUnitPickerByMixBase::kTagAll:
    case QOXUnitPickerByMixBase::kTagEqualLvMax:
    case QOXUnitPickerByMixBase::kTagOtherLvMax:
        selectedUnitWithNone(unit, icon, mode);
        break;
    default:
        QOXUnitListBaseLayer::manageSelectionOfUnit(unit, icon, mode);
        break;
    }
}

void QOXUnitListMixBaseLayer::selectedUnitWithNone(QOXUnit* unit, QOXUnitIcon* /*icon*/, int /*mode*/)
{
    if (unit == nullptr) {
        return;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        // The unit's own card id, not its master id, goes into the path: id 345 leads to
        // "/mix/set_base/345/".
        transition->transition(std::string(kSetBasePath) + QOXDecimalId::toText(unit->getParameter().t_member_card_id) +
                               "/");
    }
}

void QOXUnitListMixBaseLayer::changeFilterToEqualLevelMax()
{
    applyMixFilter(QOXUnitFilterCreator::EQUAL_LEVEL_MAX);
}

void QOXUnitListMixBaseLayer::changeFilterToOtherLevelMax()
{
    applyMixFilter(QOXUnitFilterCreator::OTHER_LEVEL_MAX);
}

void QOXUnitListMixBaseLayer::resetMixFilter()
{
    applyMixFilter(kNoFilter);
}

void QOXUnitListMixBaseLayer::applyMixFilter(int filterId)
{
    // Cleared first, since the new filter is added to the defaults: going from one level tab to
    // the other would otherwise leave both filters in force.
    resetDefaultFilter();
    if (filterId != kNoFilter) {
        addDefaultFilter(QOXUnitFilterCreator::createFilter(filterId));
    }
    // Both conditions are held here for the length of the call, so they stay alive even if the
    // list replaces its own while sorting and filtering.
    engine::RefPtr<QOXUnitSortCondition> sortCondition(getSortCondition());
    engine::RefPtr<QOXUnitFilterCondition> filterCondition(getFilterCondition());
    execSortAndFilter(sortCondition.get(), filterCondition.get());
}
