/*
 * Lets the player build up a choice of materials, shows its effect and price, and sends it to the
 * confirmation page. A tap passes through canSelect before the base toggles the unit; the redraws
 * that follow refresh skill marks and the selection board from the data source. The select layer
 * reports its reset, decision and icon events back here through the observer link, which has to be
 * cut before this page is destroyed. The choice itself lives in the source's unit selector, so the
 * price check and the confirmation link read the same units.
 */
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughMateLayer.h"

#include "Core/Scene/KWScene.h"
#include "Core/Url/QOXURLTransition.h"
#include "Core/Widget/QOXIconList.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughBaseLayer.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughDataSource.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughMateSelectLayer.h"
#include "UnitMenu/Mix/QOXUnitIconMixInfo.h"
#include "UnitMenu/Mix/QOXUnitListMixMateLayer.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"

namespace {

KWScene* runningScene()
{
    return dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
}

} // namespace

QOXUnitListBreakthroughMateLayer::~QOXUnitListBreakthroughMateLayer()
{
    // The select layer keeps a pointer to this page and may be held elsewhere for longer, so it
    // must not call back into a destroyed observer. The base part still exists at this point,
    // which is why the layer can still be looked up.
    if (QOXUnitListBreakthroughMateSelectLayer* layer = getBreakthroughSelectLayer()) {
        layer->setObserver(nullptr);
    }
}

bool QOXUnitListBreakthroughMateLayer::init()
{
    if (!QOXUnitListBaseLayer::init()) {
        return false;
    }
    disabledFilterMenus.push_back(kFilterMenuRare);
    disabledFilterMenus.push_back(kFilterMenuLocked);
    return true;
}

void QOXUnitListBreakthroughMateLayer::initDataSource()
{
    setDataSource(QOXUnitListBreakthroughDataSource::create());
}

QOXUnitListBreakthroughDataSource* QOXUnitListBreakthroughMateLayer::getBreakthroughDataSource() const
{
    return getDataSource<QOXUnitListBreakthroughDataSource>();
}

QOXUnitListBreakthroughMateSelectLayer* QOXUnitListBreakthroughMateLayer::getBreakthroughSelectLayer() const
{
    return dynamic_cast<QOXUnitListBreakthroughMateSelectLayer*>(getSelectLayer());
}

void QOXUnitListBreakthroughMateLayer::setupDataSource(KWJSON* json)
{
    // The base takes in the reply first; the link's materials are applied on top of it.
    QOXUnitListBaseLayer::setupDataSource(json);
    QOXUnitListBreakthroughDataSource* source = getBreakthroughDataSource();
    engine::String* mates = QOXUnitListBreakthroughBaseLayer::matesParameterOf(pageScene(), getPageId());
    if (source == nullptr || mates == nullptr) {
        return;
    }
    source->setMatesToInitialDisplay(mates);
    // The ids are read back from the source after parsing, so the text has to be stored first. A
    // link without materials never gets here and asks for no preselection.
    source->setupPreSelections(source->getMatesToInitialDisplay());
}

void QOXUnitListBreakthroughMateLayer::setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param)
{
    param.path = kPathMates;
    param.tag = kTagUnitList;
}

void QOXUnitListBreakthroughMateLayer::initSelectLayer(engine::Node* parent)
{
    QOXUnitListBreakthroughMateSelectLayer* layer = QOXUnitListBreakthroughMateSelectLayer::createFromCcbi();
    if (layer == nullptr) {
        return;
    }
    // The observer is set before the page adopts the layer, so events can be delivered from then
    // on. The destructor undoes this.
    layer->setObserver(this);
    adoptSelectLayer(layer, parent);
    initHintDisplay();
}

void QOXUnitListBreakthroughMateLayer::initHintDisplay()
{
    _hintDisplay = QOXPageHintDisplay::showOnPage(this, getPageId(), kDefaultHint, _hintDisplay.get());
}

void QOXUnitListBreakthroughMateLayer::back()
{
    QOXUnitListBreakthroughDataSource* source = getBreakthroughDataSource();
    QOXURLTransition* transition = QOXURLTransition::create();
    if (source == nullptr || transition == nullptr) {
        return;
    }
    // This uses the ids that came with the link; changes made on this page are sent only by
    // decisionSelection.
    transition->transition(source->makeBackUrlWithInitialDisplay(source->getBackUrl()));
}

// ---- choosing units ------------------------------------------------------------------------

bool QOXUnitListBreakthroughMateLayer::canSelect(QOXUnit* unit) const
{
    // Lock and leader are tested before the selection, so even a selected unit cannot be tapped
    // once it is either of these. The lock and leader handlers below take such a unit out of the
    // choice themselves.
    if (unit == nullptr || unit->isLocked() || unit->isLeader()) {
        return false;
    }
    // A selected unit skips the ceiling test, otherwise a full choice could not be reduced. With a
    // cap of 50, a ceiling of 60 and 5 per material, two units fill the choice: a third is
    // refused, but either of the two can be tapped off.
    if (unit->getSelectionNumber() > 0) {
        return true;
    }
    QOXUnitListBreakthroughDataSource* source = getBreakthroughDataSource();
    return source == nullptr || !source->isMaxLevelLimitAfterMix();
}

void QOXUnitListBreakthroughMateLayer::selectedUnitWithMultiSelection(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    // A refused tap ends here without a message or any change.
    if (canSelect(unit)) {
        QOXUnitListBaseLayer::selectedUnitWithMultiSelection(unit, icon, mode);
    }
}

void QOXUnitListBreakthroughMateLayer::selectedUnitWithLocked(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    QOXUnitListBaseLayer::selectedUnitWithLocked(unit, icon, mode);
    // The unit is dropped whatever its lock state now is; the call does not test it.
    dropFromSelection(unit);
}

void QOXUnitListBreakthroughMateLayer::updateLeader(QOXUnit* unit)
{
    QOXUnitListBaseLayer::updateLeader(unit);
    dropFromSelection(unit);
}

void QOXUnitListBreakthroughMateLayer::updateUnitList()
{
    QOXUnitListBaseLayer::updateUnitList();
    updateSelectionInfo();
}

void QOXUnitListBreakthroughMateLayer::updateUnitIcons(engine::Array* units)
{
    QOXUnitListBaseLayer::updateUnitIcons(units);
    QOXUnitListSelectBaseLayer* layer = getSelectLayer();
    QOXUnitPicker* picker = layer != nullptr ? layer->getPicker() : nullptr;
    QOXIconList* icons = picker != nullptr ? picker->getIconList() : nullptr;
    if (units != nullptr && icons != nullptr) {
        for (engine::Ref* object : *units) {
            auto* unit = dynamic_cast<QOXUnit*>(object);
            // Icons are found by the unit's data id, and units without an icon at the moment are
            // passed over.
            if (QOXUnitIcon* icon = unit != nullptr ? icons->getIconByUnitDataId(unit->getId()) : nullptr) {
                updateSkillMark(unit, icon);
            }
        }
    }
    // The board is refreshed even when no icon was, since price and cap depend on the choice and
    // not on what is shown.
    updateSelectionInfo();
}

void QOXUnitListBreakthroughMateLayer::updateSelectionInfo()
{
    if (QOXUnitListBreakthroughMateSelectLayer* layer = getBreakthroughSelectLayer()) {
        layer->updateSelectionInfo(getDataSource());
    }
}

// ---- the select layer's events -------------------------------------------------------------

void QOXUnitListBreakthroughMateLayer::resetSelection()
{
    unselectOfMultiSelection();
}

void QOXUnitListBreakthroughMateLayer::decisionSelection()
{
    QOXUnitListBreakthroughDataSource* source = getBreakthroughDataSource();
    if (source == nullptr) {
        return;
    }
    // The price is checked before leaving. Silver that cannot be read counts as too little, so
    // that case also ends in the alert.
    if (!hasCoinRequiredForSelection()) {
        showDialogOfNotEnoughCoin();
        return;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        // The path already ends in "?", so the parameters follow directly: units 12 and 34, picked
        // in that order, give "/breakthrough/conf/?mate1=12&mate2=34".
        transition->transition(kConfirmPath + source->getUrlParameterOfMateIds());
    }
}

void QOXUnitListBreakthroughMateLayer::onUpdateUnitIcon(QOXUnit* unit, QOXUnitIcon* icon)
{
    updateSkillMark(unit, icon);
}

void QOXUnitListBreakthroughMateLayer::updateSkillMark(QOXUnit* unit, QOXUnitIcon* icon)
{
    QOXUnitListBreakthroughDataSource* source = getBreakthroughDataSource();
    if (icon == nullptr) {
        return;
    }
    const bool sameSkill = source != nullptr && source->isSameSkill(unit);
    // A badge already on the icon is set up again rather than replaced. This also runs when the
    // unit has no matching skill, so an icon that passes to another unit does not keep the old
    // mark.
    if (auto* info = dynamic_cast<QOXUnitIconMixInfo*>(icon->getCustomInfo())) {
        info->setup(icon->getContentSize(), "", sameSkill);
        return;
    }
    QOXUnitIconMixInfo* info = QOXUnitIconMixInfo::create();
    if (info == nullptr) {
        return;
    }
    info->setup(icon->getContentSize(), "", sameSkill);
    icon->setCustomInfo(info);
    // The order is set after the badge is attached, so it overrides any that attaching gave it.
    info->setLocalZOrder(kMixInfoZOrder);
}

// ---- Silver --------------------------------------------------------------------------------

bool QOXUnitListBreakthroughMateLayer::hasCoinRequiredForSelection() const
{
    QOXUnitListBreakthroughDataSource* source = getBreakthroughDataSource();
    int points = 0;
    // The order matters: heldSilver fills in the points that the last test compares, and if it
    // fails that test is not reached.
    return source != nullptr && QOXUnitListMixMateLayer::heldSilver(points) &&
           source->hasCoinRequiredForSelection(points);
}

void QOXUnitListBreakthroughMateLayer::showDialogOfNotEnoughCoin()
{
    // The alert's button calls onPressCancel, which has to take the modal layer down again.
    showAlertOnPage(kNotEnoughCoinMessage, ENGINE_CALLFUNCN_SELECTOR(QOXUnitListBreakthroughMateLayer::onPressCancel));
}

void QOXUnitListBreakthroughMateLayer::onPressCancel(engine::Node* /*sender*/)
{
    QOXPageLayer::playSEClick();
    // The modal layer belongs to the running scene, not to this page, so it is dismissed there; if
    // that is no KWScene, only the click is heard.
    if (KWScene* scene = runningScene()) {
        scene->dismissModalLayer();
    }
}
