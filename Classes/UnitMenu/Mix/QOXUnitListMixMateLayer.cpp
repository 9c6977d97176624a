/*
 * Drives the training material page by tying together a data source that holds the numbers and the
 * choice, a select layer that shows one of two grids, and the base list's sorting and filtering. A
 * reply first fills the data source and restores the choice carried by the link, after which the
 * tabs are set. Taps arrive through the select layer's observer calls, change the selection kept
 * by the data source, and are followed by a refresh of the read-outs and icon covers. Both ways
 * out build a URL from that data source. The getters can yield null, so the methods check each
 * link before using it.
 */
#include "UnitMenu/Mix/QOXUnitListMixMateLayer.h"

#include "Connection/Url.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Url/QOXURLTransition.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Core/Widget/QOXIconList.h"
#include "QOX/HeaderFooter/QOXHeader.h"
#include "QOX/HeaderFooter/QOXHeaderInfo.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/Unit/QOXMatePicker.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"
#include "QOX/Unit/QOXUnitFilterAttr.h"
#include "QOX/Unit/QOXUnitFilterCreator.h"
#include "QOX/Unit/QOXUnitFilterMaterialType.h"
#include "QOX/Unit/QOXUnitFilterSkill.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitMate.h"
#include "QOX/Unit/QOXUnitMateContainer.h"
#include "QOX/Unit/QOXUnitMateIcon.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "QOX/Unit/QOXUnitPickerByRecommend.h"
#include "UnitMenu/Evolution/QOXEvoMateDetailDialog.h"
#include "UnitMenu/Mix/QOXUnitIconMixInfo.h"
#include "UnitMenu/Mix/QOXUnitListMixDataSource.h"
#include "UnitMenu/Mix/QOXUnitListMixMateSelectLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"

#include <string>

namespace {

constexpr unsigned char kTransparentBackground = 0;

// Null when no scene runs or when the running one is not a KWScene, so callers test the result
// before use.
KWScene* runningScene()
{
    return dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
}

} // namespace

// The select layer keeps a plain pointer to this page as its observer. Clearing it here stops a
// layer that outlives the page from calling into a destroyed object.
QOXUnitListMixMateLayer::~QOXUnitListMixMateLayer()
{
    if (QOXUnitListMixMateSelectLayer* layer = getMixSelectLayer()) {
        layer->setObserver(nullptr);
    }
}

bool QOXUnitListMixMateLayer::init()
{
    if (!QOXUnitListBaseLayer::init()) {
        return false;
    }
    setCanSelectFilteredUnit(true);
    extraSortIds.push_back(kExpSortId);
    disabledFilterMenus.push_back(kFilterMenuLocked);
    _actionSynchronizer = ActionSynchronizer::create();
    // Without a synchronizer the page counts as not initialised, because the marks on the unit
    // icons take their common clock from it.
    return _actionSynchronizer != nullptr;
}

void QOXUnitListMixMateLayer::onEnter()
{
    QOXUnitListBaseLayer::onEnter();
    scheduleUpdate();
}

void QOXUnitListMixMateLayer::update(float dt)
{
    QOXUnitListBaseLayer::update(dt);
    if (_actionSynchronizer) {
        _actionSynchronizer->update(dt);
    }
}

void QOXUnitListMixMateLayer::initDataSource()
{
    // If creation fails, no data source is set and getMixDataSource() gives nothing usable; the
    // methods here then return early or treat the choice as unaffordable.
    if (QOXUnitListMixDataSource* dataSource = QOXUnitListMixDataSource::create()) {
        setDataSource(dataSource);
    }
}

void QOXUnitListMixMateLayer::initSelectLayer(engine::Node* parent)
{
    QOXUnitListMixMateSelectLayer* layer = QOXUnitListMixMateSelectLayer::createFromCcbi();
    if (layer == nullptr) {
        return;
    }
    // Set before the layer is adopted, so that any event raised during adoption already finds its
    // observer.
    layer->setObserver(this);
    adoptSelectLayer(layer, parent);
    initHintDisplay();
}

void QOXUnitListMixMateLayer::initHintDisplay()
{
    _hintDisplay = QOXPageHintDisplay::showOnPage(this, getPageId(), kDefaultHint, _hintDisplay.get());
}

void QOXUnitListMixMateLayer::setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param)
{
    param.path = kPathMates;
    param.tag = kTagUnitList;
}

QOXUnitListMixDataSource* QOXUnitListMixMateLayer::getMixDataSource() const
{
    return getDataSource<QOXUnitListMixDataSource>();
}

QOXUnitListMixMateSelectLayer* QOXUnitListMixMateLayer::getMixSelectLayer() const
{
    return dynamic_cast<QOXUnitListMixMateSelectLayer*>(getSelectLayer());
}

// ---- the reply -----------------------------------------------------------------------------

void QOXUnitListMixMateLayer::setup(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    // Read before the base set-up, so that whatever the base triggers in the select layer gets
    // this reply's value from isLimitBreakIntegration(). A missing key counts as 0, which is off.
    _limitBreakIntegration = json->getIntegerByKey("limit_break_integration", 0) != 0;
    QOXUnitListBaseLayer::setup(json);
    QOXUnitListSelectBaseLayer* layer = getSelectLayer();
    auto* picker = layer != nullptr ? dynamic_cast<QOXUnitPickerByRecommend*>(layer->getPicker()) : nullptr;
    QOXUnitListMixDataSource* dataSource = getMixDataSource();
    if (picker == nullptr || dataSource == nullptr) {
        return;
    }
    // Asked only after the base set-up, when the data source has had its chance to take in the
    // reply. In both branches the permitted modes are given first and the opening mode second, so
    // the opening mode is one of those just permitted.
    if (dataSource->isMateSeparate()) {
        picker->setValidModes({QOXUnitListMixMateSelectLayer::kModeUnit, QOXUnitListMixMateSelectLayer::kModeMate,
                               QOXUnitListMixMateSelectLayer::kModeSkill});
        picker->setModeType(QOXUnitListMixMateSelectLayer::kModeUnit);
    } else {
        picker->setValidModes({QOXUnitListMixMateSelectLayer::kModeAll, QOXUnitListMixMateSelectLayer::kModeRecommend,
                               QOXUnitListMixMateSelectLayer::kModeSkill});
        picker->setModeType(QOXUnitListMixMateSelectLayer::kModeAll);
    }
}

void QOXUnitListMixMateLayer::setupDataSource(KWJSON* json)
{
    QOXUnitListBaseLayer::setupDataSource(json);
    // Comes after the base has filled the data source, because the ids from the link have to be
    // matched against listed units and materials. It also comes before the grid is chosen below,
    // since that choice depends on what was restored.
    setupSelectionFromUrlParameter();
    QOXUnitListMixDataSource* dataSource = getMixDataSource();
    if (dataSource == nullptr || !dataSource->isMateSeparate()) {
        return;
    }
    QOXUnitContainerSelector* selector = dataSource->getUnitSelector();
    // Chosen units decide the grid. A link with mates "12_15" whose units are found opens the unit
    // grid, while one with only mix_mates, or with nothing, opens the counted materials. Both
    // calls pass false, because true would run resetSelection() and wipe the choice just restored.
    if (selector != nullptr && selector->countSelected() > 0) {
        switchListToUnits(false);
        return;
    }
    switchListToMates(false);
    updateGrayoutOfMateIcons();
}

void QOXUnitListMixMateLayer::setupSelectionFromUrlParameter()
{
    QOXUnitListMixDataSource* dataSource = getMixDataSource();
    // The link's parameters are held by the menu scene under this page's id, so in another scene
    // there is nothing to restore.
    if (dataSource == nullptr || !SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_MENU_PAGE)) {
        return;
    }
    auto* scene = dynamic_cast<QOXBaseScene*>(runningScene());
    engine::Dictionary* parameters = scene != nullptr ? scene->getUrlParametersById(getPageId()) : nullptr;
    if (parameters == nullptr) {
        return;
    }
    // A missing parameter arrives as null, which leaves the stored list as it was, and the calls
    // below then apply those earlier ids. The stored lists are kept apart from the live selection
    // because back() sends them again.
    dataSource->setMatesToInitialDisplay(dynamic_cast<engine::String*>(parameters->objectForKey(kMatesParameter)));
    dataSource->setMixMatesToInitialDisplay(
        dynamic_cast<engine::String*>(parameters->objectForKey(kMixMatesParameter)));
    dataSource->setupPreSelections(dataSource->getMatesToInitialDisplay());
    dataSource->setupPreSelectionsOfMixMate(dataSource->getMixMatesToInitialDisplay());
}

// ---- choosing units ------------------------------------------------------------------------

void QOXUnitListMixMateLayer::manageSelectionOfUnit(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    QOXUnitListBaseLayer::manageSelectionOfUnit(unit, icon, mode);
    // These modes go through this class's own override, so its refusal of locked and leader units
    // holds for them too. The counted-material mode is absent because its taps come through
    // onSelectedMate().
    if (mode == QOXUnitListMixMateSelectLayer::kModeRecommend || mode == QOXUnitListMixMateSelectLayer::kModeSkill ||
        mode == QOXUnitListMixMateSelectLayer::kModeUnit) {
        selectedUnitWithMultiSelection(unit, icon, mode);
    }
}

void QOXUnitListMixMateLayer::selectedUnitWithMultiSelection(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    // This check stops such a unit from entering the choice. One that is locked or made leader
    // after being chosen is taken out by dropFromSelection() instead.
    if (unit == nullptr || unit->isLocked() || unit->isLeader()) {
        return;
    }
    QOXUnitListBaseLayer::selectedUnitWithMultiSelection(unit, icon, mode, false);
}

void QOXUnitListMixMateLayer::selectedUnitWithLocked(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    QOXUnitListBaseLayer::selectedUnitWithLocked(unit, icon, mode);
    // Done without asking whether the unit ends up locked or unlocked, so a chosen unit leaves the
    // choice either way and has to be tapped again.
    dropFromSelection(unit);
}

void QOXUnitListMixMateLayer::updateLeader(QOXUnit* unit)
{
    QOXUnitListBaseLayer::updateLeader(unit);
    dropFromSelection(unit);
}

void QOXUnitListMixMateLayer::updateUnitList()
{
    QOXUnitListBaseLayer::updateUnitList();
    updateSelectionInfo();
}

void QOXUnitListMixMateLayer::updateUnitIcons(engine::Array* units)
{
    QOXUnitListBaseLayer::updateUnitIcons(units);
    if (units != nullptr) {
        for (engine::Ref* object : *units) {
            auto* unit = dynamic_cast<QOXUnit*>(object);
            // Units without an icon at the moment are passed over; they get their mark through
            // onUpdateUnitIcon() when an icon is set up for them. The read-outs below are
            // refreshed even for a null array.
            if (QOXUnitIcon* icon = iconOfUnit(unit)) {
                updateUnitExp(unit, icon);
            }
        }
    }
    updateSelectionInfo();
}

// ---- leaving -------------------------------------------------------------------------------

template <typename Fill> void QOXUnitListMixMateLayer::transitionTo(const std::string& base, Fill&& fill)
{
    Url* url = Url::create();
    QOXURLTransition* transition = QOXURLTransition::create();
    if (url == nullptr || transition == nullptr) {
        return;
    }
    // The base goes in first, then fill adds its parameters, and only then is the URL made, so the
    // parameters are part of it. Since fill runs before this method returns, the callers' lambdas
    // may hold a bare data source pointer.
    url->setUrl(base);
    fill(url);
    transition->transition(url->makeUrl());
}

void QOXUnitListMixMateLayer::back()
{
    QOXUnitListMixDataSource* dataSource = getMixDataSource();
    if (dataSource == nullptr) {
        return;
    }
    transitionTo(dataSource->getBackUrl(),
                 [dataSource](Url* url) { dataSource->setUrlParameterOfInitialDisplay(url); });
}

void QOXUnitListMixMateLayer::decisionSelection()
{
    QOXUnitListMixDataSource* dataSource = getMixDataSource();
    if (dataSource == nullptr) {
        return;
    }
    // False also covers Silver that could not be read, for example when the header has no data
    // yet. The alert then appears and the confirmation is not opened.
    if (!hasCoinRequiredForSelection()) {
        showDialogOfNotEnoughCoin();
        return;
    }
    transitionTo(dataSource->getMateSetUrl(), [dataSource](Url* url) { dataSource->setMateIdsInUrlParameter(url); });
}

// ---- the select layer's events -------------------------------------------------------------

void QOXUnitListMixMateLayer::resetSelection()
{
    // Units are cleared first because the second call ends by refreshing the read-outs, which then
    // see both halves of the choice empty.
    unselectOfMultiSelection();
    unselectOfMixMateSelection();
}

void QOXUnitListMixMateLayer::unselectOfMixMateSelection()
{
    QOXUnitListMixDataSource* dataSource = getMixDataSource();
    if (dataSource != nullptr && dataSource->getMixMateContainer() != nullptr) {
        // The counts are cleared before the picker is redrawn; in the other order the icons would
        // be drawn with the old numbers.
        dataSource->getMixMateContainer()->resetSelectionNum();
    }
    if (QOXUnitListMixMateSelectLayer* layer = getMixSelectLayer()) {
        layer->updatePickerOfMates();
    }
    updateSelectionInfo();
}

void QOXUnitListMixMateLayer::onUpdateUnitIcon(QOXUnit* unit, QOXUnitIcon* icon)
{
    updateUnitExp(unit, icon);
}

void QOXUnitListMixMateLayer::showUnitsWithDefaultFilters(void (QOXUnitListMixMateLayer::*addFilters)())
{
    QOXUnitListMixDataSource* dataSource = getMixDataSource();
    // Without a data source the choice is kept. This call may return early when the picker does
    // not switch, yet the filters below are still rebuilt.
    switchListToUnits(dataSource != nullptr && dataSource->isSelectionResetWhenListChanged());
    // Drops the previous tab's default filters before the new tab adds its own, so going from
    // recommended to same skill does not leave the attribute filter behind. Sorting and filtering
    // run last, over the finished set; a null addFilters leaves the units without default filters.
    resetDefaultFilter();
    if (addFilters != nullptr) {
        (this->*addFilters)();
    }
    execSortAndFilter(getSortCondition(), getFilterCondition());
}

void QOXUnitListMixMateLayer::onChangedListWithAll()
{
    showUnitsWithDefaultFilters(nullptr);
}

void QOXUnitListMixMateLayer::onChangedListWithRecommend()
{
    showUnitsWithDefaultFilters(&QOXUnitListMixMateLayer::addFilterOfRecommendMaterial);
}

void QOXUnitListMixMateLayer::onChangedListWithSkill()
{
    showUnitsWithDefaultFilters(&QOXUnitListMixMateLayer::addFilterOfSameSkill);
}

void QOXUnitListMixMateLayer::onChangedListWithUnit()
{
    showUnitsWithDefaultFilters(nullptr);
}

void QOXUnitListMixMateLayer::onChangedListWithMate()
{
    QOXUnitListMixDataSource* dataSource = getMixDataSource();
    switchListToMates(dataSource != nullptr && dataSource->isSelectionResetWhenListChanged());
}

void QOXUnitListMixMateLayer::onSelectedMate(QOXUnitMateIcon* icon)
{
    QOXUnitListMixDataSource* dataSource = getMixDataSource();
    QOXUnitMateContainer* mates = dataSource != nullptr ? dataSource->getMixMateContainer() : nullptr;
    QOXUnitMate* mate = mates != nullptr && icon != nullptr ? mates->getMateByMCardID(icon->getCardID()) : nullptr;
    // Reaching past this point also proves that dataSource and icon are set, since a material is
    // looked up only with both. A material with no pieces held cannot be chosen.
    if (mate == nullptr || mate->getNumOfPossession() == 0) {
        return;
    }
    int count = mate->getNumOfSelection();
    // With 3 pieces held and the cap not reached, taps count 1, 2, 3 and a fourth is ignored. If
    // the cap is reached at 2, the next tap gives 1, and should that bring the unit below its cap,
    // the tap after it adds again.
    if (dataSource->isLevelMaxAfterMix()) {
        // Once the choice brings the unit to its cap, a tap gives one piece back.
        if (count < 1) {
            return;
        }
        --count;
    } else {
        // The limit counts units and pieces together.
        if (count >= mate->getNumOfPossession() || !dataSource->isNextSelectable()) {
            return;
        }
        ++count;
    }
    // The material's count is stored first because the read-outs and the covers are worked out
    // from it. All icons are checked again, as one piece can close or reopen the choice for every
    // material.
    mate->setNumOfSelection(count);
    icon->setSelectNum(count);
    updateSelectionInfo();
    updateGrayoutOfMateIcons();
    QOXPageLayer::playSEClick();
}

void QOXUnitListMixMateLayer::onShowDetailMate(QOXUnitMateIcon* icon)
{
    KWScene* scene = runningScene();
    QOXUnitListMixDataSource* dataSource = getMixDataSource();
    QOXUnitMateContainer* mates = dataSource != nullptr ? dataSource->getMixMateContainer() : nullptr;
    // An open modal layer blocks the dialog, so a second request cannot replace what is showing.
    // The card must also be known to the container.
    if (scene == nullptr || scene->getDisplayedModalLayer() != nullptr || icon == nullptr || mates == nullptr ||
        mates->getMateByMCardID(icon->getCardID()) == nullptr) {
        return;
    }
    QOXEvoMateDetailDialog* dialog = QOXEvoMateDetailDialog::createFromCcbi();
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    if (dialog == nullptr || modal == nullptr) {
        return;
    }
    dialog->setup(dataSource->getUnitContainer(), icon->getCardID(), icon->getNumOfPossession(), false);
    // The dialog takes touches only on its frame, leaving those outside it to the modal layer,
    // which closes on a tap. That is why the close button can be turned off below.
    dialog->setToHandleTouchOnlyOnFrame(true);
    modal->setBGColor(engine::Color3B::BLACK, kTransparentBackground);
    modal->setCloseButtonEnable(false);
    modal->addContentsNode(dialog);
    scene->dismissAndDisplayModalLayer(modal);
    QOXPageLayer::playSEClick();
}

void QOXUnitListMixMateLayer::onUpdateMateIcons(engine::Array* icons)
{
    if (icons != nullptr && icons->count() > 0) {
        // Covers just the icons handed over, so icons refreshed while the choice is closed match
        // the rest without a pass over the whole grid.
        updateGrayoutOfMateIcons(icons);
    }
}

// ---- coin ----------------------------------------------------------------------------------

bool QOXUnitListMixMateLayer::heldSilver(int& points)
{
    if (!SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_MENU_PAGE)) {
        return false;
    }
    auto* scene = dynamic_cast<QOXBaseScene*>(runningScene());
    QOXHeader* header = scene != nullptr ? scene->getHeaderParts() : nullptr;
    QOXHeaderInfo* info = header != nullptr ? header->getDataSource() : nullptr;
    if (info == nullptr) {
        return false;
    }
    // Written only on success; on a false return the caller's value is untouched and must not be
    // read as the player's Silver.
    points = info->getPoint();
    return true;
}

bool QOXUnitListMixMateLayer::hasCoinRequiredForSelection() const
{
    QOXUnitListMixDataSource* dataSource = getMixDataSource();
    int points = 0;
    // The order matters: heldSilver() fills points, and the comparison after it runs only if that
    // succeeded.
    return dataSource != nullptr && heldSilver(points) && dataSource->hasCoinRequiredForSelection(points);
}

void QOXUnitListMixMateLayer::showDialogOfNotEnoughCoin()
{
    showAlertOnPage(kNotEnoughCoinMessage, ENGINE_CALLFUNCN_SELECTOR(QOXUnitListMixMateLayer::onPressCancel));
}

void QOXUnitListMixMateLayer::onPressCancel(engine::Node* /*sender*/)
{
    QOXPageLayer::playSEClick();
    if (KWScene* scene = runningScene()) {
        scene->dismissModalLayer();
    }
}

// ---- marks and read-outs -------------------------------------------------------------------

void QOXUnitListMixMateLayer::updateGrayoutOfMateIcons()
{
    QOXUnitListMixMateSelectLayer* layer = getMixSelectLayer();
    QOXMatePicker* picker = layer != nullptr ? layer->getMatePicker() : nullptr;
    QOXIconList* icons = picker != nullptr ? picker->getIconList() : nullptr;
    if (icons != nullptr) {
        updateGrayoutOfMateIcons(icons->getUsedIcons());
    }
}

void QOXUnitListMixMateLayer::updateGrayoutOfMateIcons(engine::Array* icons)
{
    QOXUnitListMixDataSource* dataSource = getMixDataSource();
    if (icons == nullptr || dataSource == nullptr) {
        return;
    }
    // One answer for all icons, taken from the whole choice and not from each material's own
    // count. A material whose pieces are all chosen therefore stays uncovered while others can
    // still be added.
    const bool closed = !dataSource->isNextSelectable() || dataSource->isLevelMaxAfterMix();
    for (engine::Ref* object : *icons) {
        if (auto* icon = dynamic_cast<QOXUnitMateIcon*>(object)) {
            icon->setGrayoutOpacity(closed ? kMateGrayoutOpacity : 0);
        }
    }
}

void QOXUnitListMixMateLayer::updateUnitExp(QOXUnit* unit, QOXUnitIcon* icon)
{
    QOXUnitListMixDataSource* dataSource = getMixDataSource();
    if (icon == nullptr || dataSource == nullptr) {
        return;
    }
    const std::string text = unit != nullptr ? std::to_string(dataSource->calcExpMate(unit)) : std::string();
    const bool sameSkill = dataSource->isSameSkill(unit);
    // An icon that already carries a mark gets new contents in place, which avoids building a new
    // one at each redraw. It keeps the synchronizer it was given when the mark was made.
    if (auto* info = dynamic_cast<QOXUnitIconMixInfo*>(icon->getCustomInfo())) {
        info->setup(icon->getContentSize(), text, sameSkill);
        return;
    }
    QOXUnitIconMixInfo* info = QOXUnitIconMixInfo::create();
    if (info == nullptr) {
        return;
    }
    // Handed over before setup(), so that the clock is already there when the marks are laid out.
    info->setActionSynchronizer(_actionSynchronizer.get());
    info->setup(icon->getContentSize(), text, sameSkill);
    icon->setCustomInfo(info);
    // Set after the mark is attached, so that this value stands over any order given while
    // attaching.
    info->setLocalZOrder(kMixInfoZOrder);
}

void QOXUnitListMixMateLayer::updateSelectionInfo()
{
    if (QOXUnitListMixMateSelectLayer* layer = getMixSelectLayer()) {
        layer->updateSelectionInfo(getDataSource());
    }
}

void QOXUnitListMixMateLayer::switchListToUnits(bool reset)
{
    QOXUnitListMixMateSelectLayer* layer = getMixSelectLayer();
    // When the picker does not switch, the choice, the sort button and the forced filters all stay
    // as they are.
    if (layer == nullptr || !layer->switchPickerToUnits()) {
        return;
    }
    if (reset) {
        resetSelection();
    }
    layer->setEnabledSortButton(true);
    // Removes the material filter that switchListToMates() forces, which would otherwise keep
    // narrowing the unit grid.
    resetForceFilter();
    updateSortAndFilter();
}

void QOXUnitListMixMateLayer::switchListToMates(bool reset)
{
    QOXUnitListMixMateSelectLayer* layer = getMixSelectLayer();
    if (layer == nullptr || !layer->switchPickerToMates()) {
        return;
    }
    if (reset) {
        resetSelection();
    }
    layer->setEnabledSortButton(false);
    // Cleared before adding, so repeated switches leave one forced material filter and do not pile
    // them up. The sort button turned off above comes back in switchListToUnits().
    resetForceFilter();
    addForceFilter(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::MATERIAL));
    updateSortAndFilter();
}

// ---- default filters -----------------------------------------------------------------------

void QOXUnitListMixMateLayer::addFilterOfRecommendMaterial()
{
    QOXUnitListMixDataSource* dataSource = getMixDataSource();
    QOXUnit* base = dataSource != nullptr ? dataSource->getBaseUnit() : nullptr;
    // With no trained unit there is nothing to match, so no default filter is added and the tab
    // shows the units unnarrowed.
    if (base == nullptr) {
        return;
    }
    // The two filters are added independently: if one cannot be made, the other still narrows the
    // list.
    if (auto* type = dynamic_cast<QOXUnitFilterMaterialType*>(
            QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::MATERIAL_TYPE))) {
        type->addMaterialType(kRecommendMateType);
        addDefaultFilter(type);
    }
    if (auto* attribute =
            dynamic_cast<QOXUnitFilterAttr*>(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::ATTRIBUTE))) {
        attribute->addAttribute(base->getMaster().attribute);
        addDefaultFilter(attribute);
    }
}

void QOXUnitListMixMateLayer::addFilterOfSameSkill()
{
    QOXUnitListMixDataSource* dataSource = getMixDataSource();
    QOXUnit* base = dataSource != nullptr ? dataSource->getBaseUnit() : nullptr;
    if (base == nullptr) {
        return;
    }
    auto* skill = dynamic_cast<QOXUnitFilterSkill*>(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::SKILL));
    if (skill == nullptr) {
        return;
    }
    // Without a skill of its own only the skill materials pass.
    if (base->getMaster().leader_skill_id > 0) {
        skill->addSkillID(static_cast<long>(base->getMaster().leader_skill_id));
    }
    addDefaultFilter(skill);
}

std::map<int, int> QOXUnitListMixMateLayer::getCommonMates(engine::Dictionary* dictionary, const std::vector<int>& ids)
{
    std::map<int, int> counts;
    for (int id : ids) {
        // Each id gets an entry even when nothing is found, so callers can tell 0 from an id they
        // never asked for. With ids 5 and 7 and a dictionary holding "5" as 3, the result is 5 to
        // 3 and 7 to 0. Repeated ids share one entry.
        counts[id] = dictionary != nullptr ? DataConverter::toInt(dictionary->objectForKey(std::to_string(id)), 0) : 0;
    }
    return counts;
}
