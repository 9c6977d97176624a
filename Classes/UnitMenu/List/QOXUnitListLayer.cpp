#include "UnitMenu/List/QOXUnitListLayer.h"

#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/Unit/QOXUnitFilterCreator.h"
#include "QOX/Unit/QOXUnitSortCondition.h"
#include "UnitMenu/List/QOXUnitListSelectLayer.h"

QOXUnitListLayer::~QOXUnitListLayer() = default;

bool QOXUnitListLayer::init()
{
    if (!QOXUnitListBaseLayer::init()) {
        return false;
    }
    extraSortIds.push_back(kPartySortId);
    return true;
}

void QOXUnitListLayer::initSelectLayer(engine::Node* parent)
{
    QOXUnitListSelectLayer* layer = QOXUnitListSelectLayer::createFromCcbi();
    if (layer != nullptr) {
        layer->setObserver(this);
    }
    adoptSelectLayer(layer, parent);
    initHintDisplay();
}

void QOXUnitListLayer::initHintDisplay()
{
    if (_hintDisplay) {
        // Entering again makes a new strip.
        _hintDisplay->stopAnimation();
        _hintDisplay->removeFromParent();
        _hintDisplay.reset();
    }
    QOXPageHintDisplay* hint = QOXPageHintDisplay::create();
    if (hint == nullptr) {
        return;
    }
    hint->setContentSize(engine::Size(getContentSize().width, kHintHeight));
    hint->setPosition(engine::Vec2(0.0f, QOXBaseScene::getFooterLayerRect().size.height));
    addChild(hint);
    hint->setupTextByPageId(getPageId(), kDefaultHint);
    hint->startAnimation();
    _hintDisplay = hint;
}

void QOXUnitListLayer::manageSelectionOfUnit(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    if (mode == kModeToday) {
        selectedUnitWithDetail(unit, icon, mode);
        return;
    }
    QOXUnitListBaseLayer::manageSelectionOfUnit(unit, icon, mode);
}

void QOXUnitListLayer::updateModeType(int mode)
{
    if (mode == kModeMateList) {
        return;
    }
    if (mode == kModeToday) {
        resetForceFilter();
        addForceFilter(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::TODAY_GET));
        QOXUnitSortCondition* newestFirst = QOXUnitSortCondition::create();
        newestFirst->setSortPriority(kCreateDateSortId);
        newestFirst->setDescOrder(true);
        enableForceSort(newestFirst);
        updateSortAndFilter();
        if (QOXUnitListSelectBaseLayer* layer = getSelectLayer()) {
            layer->setEnabledSortButton(false);
        }
        return;
    }
    if (!hasSetForceFilter()) {
        return;
    }
    resetForceFilter();
    disableForceSort();
    updateSortAndFilter();
    if (QOXUnitListSelectBaseLayer* layer = getSelectLayer()) {
        layer->setEnabledSortButton(true);
    }
}
