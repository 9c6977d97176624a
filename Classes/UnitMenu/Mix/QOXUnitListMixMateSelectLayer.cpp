/*
 * Connects the two picker grids and the bottom board of the training material screen to the page,
 * which listens as the observer. Layout reading fills the member pointers, `onEnter` then
 * configures both grids, and from there grid events and button presses are passed on to the
 * observer. In the other direction, `updateUnitList` takes a data source and redraws the grid and
 * then the read-outs from it. The two grids share one place on screen: the switch methods change
 * visibility, position and tab together, so other code should go through them instead of showing
 * or hiding a grid directly. Layout members may be null and the observer is a plain pointer, so
 * both are checked before use.
 */
#include "UnitMenu/Mix/QOXUnitListMixMateSelectLayer.h"

#include "Core/Json/DataConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Layout/SelectorTable.h"
#include "Core/Widget/Contents.h"
#include "Core/Widget/LabelUtils.h"
#include "Core/Widget/QOXIconList.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXMatePickerLoader.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitIconTableCell.h"
#include "QOX/Unit/QOXUnitMateContainer.h"
#include "QOX/Unit/QOXUnitMateIconTableCell.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "QOX/Unit/QOXUnitPickerByRecommendLoader.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"
#include "UnitMenu/Mix/QOXUnitIconMixInfo.h"
#include "UnitMenu/Mix/QOXUnitListMixDataSource.h"
#include "UnitMenu/Mix/QOXUnitListMixMateLayer.h"
#include "UnitMenu/Mix/QOXUnitListMixMateSelectLayerLoader.h"
#include "UnitMenu/Mix/QOXUnitListMixMateSelectLayerObserver.h"

#include "engine/base/Array.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

constexpr const char* kTag = "QOXUnitListMixMateSelectLayer";
// The tag of the left part of the level read-out on the level label.
constexpr int kLevelLeftTag = 1;

} // namespace

// Unhooks this layer from the material grid, which may outlive it when something else still holds
// a reference. The grid's observer is cleared only while it is still this layer, so an observer
// set by someone else in the meantime stays in place.
QOXUnitListMixMateSelectLayer::~QOXUnitListMixMateSelectLayer()
{
    if (_matePicker && _matePicker->getObserver() == this) {
        _matePicker->setObserver(nullptr);
    }
    _observer = nullptr;
}

QOXUnitListMixMateSelectLayer* QOXUnitListMixMateSelectLayer::createFromCcbi()
{
    // The two extra loaders are matched by name to custom nodes inside the layout, so a new custom
    // node class in the file needs its loader added to this list.
    return readSelectLayout<QOXUnitListMixMateSelectLayer>(
        kLayoutFile, kLoaderName, QOXUnitListMixMateSelectLayerLoader::create(),
        {{QOXUnitPickerByRecommend::kLoaderName, QOXUnitPickerByRecommendLoader::create()},
         {QOXMatePicker::kLoaderName, QOXMatePickerLoader::create()}});
}

// Offers each named node to the base first and looks at this layer's own names only when the base
// did not take it. Each map pairs a layout name with the address of the member to fill, grouped by
// node class, so a new member goes into the map of its exact type.
bool QOXUnitListMixMateSelectLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node)
{
    if (QOXUnitListSelectBaseLayer::onAssignMember(target, memberName, node)) {
        return true;
    }
    // The base has already had its turn, so a node meant for another owner is refused here and not
    // bound to this layer by a matching name.
    if (target != this) {
        return false;
    }
    return MemberBinding::bindListed(
        memberName, node, kTag,
        std::map<std::string, engine::RefPtr<KWSwallowTouchLayerOfTesselBuilder>*>{
            {"bottomTouchLayer", &_bottomTouchLayer}},
        std::map<std::string, engine::RefPtr<engine::Sprite>*>{{"bottomBoard", &_bottomBoard}},
        std::map<std::string, engine::RefPtr<engine::ControlButton>*>{{"clearButton", &_clearButton},
                                                                      {"decisionButton", &_decisionButton}},
        std::map<std::string, engine::RefPtr<engine::Label>*>{
            {"coinLabel", &_coinLabel}, {"expLabel", &_expLabel}, {"levelLabel", &_levelLabel}},
        std::map<std::string, engine::RefPtr<CCBLabelTTFShadow>*>{{"HasCoinLabel", &_hasCoinLabel},
                                                                  {"SelectionCountLabel", &_selectionCountLabel}},
        std::map<std::string, engine::RefPtr<QOXMatePicker>*>{{"MatePicker", &_matePicker}},
        std::map<std::string, engine::RefPtr<engine::Node>*>{{"SelectionCountNode", &_selectionCountNode}});
}

// Finds the handler for a button named in the layout, with the base's selectors taking precedence
// over those of this layer.
engine::ControlHandler QOXUnitListMixMateSelectLayer::onResolveControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName)
{
    if (engine::ControlHandler handler = QOXUnitListSelectBaseLayer::onResolveControlSelector(target, selectorName)) {
        return handler;
    }
    if (target != this) {
        return {};
    }
    // Built once and shared by every instance: the table holds member function pointers only, and
    // `this` is supplied at the lookup below.
    static const SelectorTable::Table<QOXUnitListMixMateSelectLayer> kActions = {
        {"actionOfClearButton", &QOXUnitListMixMateSelectLayer::actionOfClearButton},
        {"actionOfDecisionButton", &QOXUnitListMixMateSelectLayer::actionOfDecisionButton},
    };
    return SelectorTable::control(this, kActions, selectorName);
}

// Runs each time the layer enters the scene, so the settings below are applied again on every
// entry. It relies on the layout having been read already, since a grid or label that is still
// null is skipped.
void QOXUnitListMixMateSelectLayer::onEnter()
{
    QOXUnitListSelectBaseLayer::onEnter();
    if (_expLabel) {
        _expLabel->disableEffect();
    }
    if (QOXUnitPicker* picker = getPicker()) {
        picker->setModeType(kModeAll);
    }
    setPickerLineHeights(kUnitLineHeight, kUnitTopExtraLineHeight, kUnitBottomExtraLineHeight);
    if (_matePicker) {
        // The counterpart is in the destructor, which takes this pointer out again.
        _matePicker->setObserver(this);
        _matePicker->setModeType(kModeMate);
        _matePicker->setLineHeight(kMateLineHeight);
        _matePicker->setTopExtraLineHeight(kMateTopExtraLineHeight);
        _matePicker->setBottomExtraLineHeight(kMateBottomExtraLineHeight);
    }
    switchPickerToUnits();
}

// ---- buttons and grid events ---------------------------------------------------------------

void QOXUnitListMixMateSelectLayer::actionOfClearButton(engine::Ref* /*sender*/)
{
    // The click sounds even when no observer is set and the press has no other effect.
    QOXPageLayer::playSEClick();
    if (_observer != nullptr) {
        _observer->resetSelection();
    }
}

void QOXUnitListMixMateSelectLayer::actionOfDecisionButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->decisionSelection();
    }
}

// Translates a tab number into the matching observer call. The layer does not switch grids here;
// that happens when `switchPickerToUnits` or `switchPickerToMates` is called. An unknown number is
// ignored.
void QOXUnitListMixMateSelectLayer::updateModeType(int mode)
{
    if (_observer == nullptr) {
        return;
    }
    switch (mode) {
    case kModeAll:
        _observer->onChangedListWithAll();
        break;
    case kModeRecommend:
        _observer->onChangedListWithRecommend();
        break;
    case kModeSkill:
        _observer->onChangedListWithSkill();
        break;
    case kModeUnit:
        _observer->onChangedListWithUnit();
        break;
    case kModeMate:
        _observer->onChangedListWithMate();
        break;
    default:
        break;
    }
}

// Filters the tab, then hands it to the one-argument overload, so both grids share one mapping.
// For example, 202 ends in `onChangedListWithUnit`, while 104 or 200 coming from the material grid
// is dropped.
void QOXUnitListMixMateSelectLayer::updateModeType(int mode, QOXMatePicker* /*picker*/)
{
    // The material grid offers only the tabs that lead back to units, and its own.
    if (mode == kModeSkill || mode == kModeUnit || mode == kModeMate) {
        updateModeType(mode);
    }
}

void QOXUnitListMixMateSelectLayer::pickupMate(QOXUnitMateIcon* icon, QOXMatePicker* /*picker*/)
{
    if (_observer != nullptr) {
        _observer->onSelectedMate(icon);
    }
}

void QOXUnitListMixMateSelectLayer::pickupMateWithLongTapped(QOXUnitMateIcon* icon, QOXMatePicker* /*picker*/)
{
    if (_observer != nullptr) {
        _observer->onShowDetailMate(icon);
    }
}

// Hands over the icons of the row in one call, unlike the unit grid, whose icons are passed one by
// one with their unit.
void QOXUnitListMixMateSelectLayer::updateMateIconTableCell(QOXUnitMateIconTableCell* cell)
{
    if (_observer != nullptr && cell != nullptr) {
        _observer->onUpdateMateIcons(cell->getIcons());
    }
}

// Lets the base treat the row first, then looks up the unit behind each icon and passes the pair
// to the observer.
void QOXUnitListMixMateSelectLayer::updateUnitIconTableCell(QOXUnitIconTableCell* cell)
{
    QOXUnitListSelectBaseLayer::updateUnitIconTableCell(cell);
    QOXUnitListBaseLayer* page = getUnitListLayer();
    QOXUnitListDataSource* dataSource = page != nullptr ? page->getDataSource() : nullptr;
    // One check for everything the loop needs. The base's part above has already run by then, so
    // leaving here skips only the observer.
    if (_observer == nullptr || cell == nullptr || cell->getIcons() == nullptr || dataSource == nullptr) {
        return;
    }
    QOXUnitContainer* container = dataSource->getUnitContainer();
    for (engine::Ref* object : *cell->getIcons()) {
        auto* icon = dynamic_cast<QOXUnitIcon*>(object);
        // The row's array holds general references, so an entry that is not a unit icon is passed
        // over and the rest of the row still gets handled.
        if (icon == nullptr) {
            continue;
        }
        // The unit is null when the data source has no container. The observer is called all the
        // same, so its `onUpdateUnitIcon` has to cope with a null unit.
        QOXUnit* unit = container != nullptr ? container->getUnitById(icon->getUnitId()) : nullptr;
        _observer->onUpdateUnitIcon(unit, icon);
    }
}

// ---- grey-out ------------------------------------------------------------------------------

bool QOXUnitListMixMateSelectLayer::isGrayoutUnitIcon(QOXUnitIcon* icon, QOXUnit* unit, bool canMultiSelection,
                                                      bool nextSelectable)
{
    // Decided before the base is asked, so neither selection flag can make such a unit selectable
    // again. An icon without a unit falls through to the base's rule.
    if (unit != nullptr && (unit->isLocked() || unit->isLeader())) {
        return true;
    }
    return QOXUnitListSelectBaseLayer::isGrayoutUnitIcon(icon, unit, canMultiSelection, nextSelectable);
}

void QOXUnitListMixMateSelectLayer::playGrayOutOfUnitIcon(QOXUnitIcon* icon)
{
    QOXUnitListSelectBaseLayer::playGrayOutOfUnitIcon(icon);
    setExpColourOf(icon, kGreyedExpColour);
}

// Mirror of `playGrayOutOfUnitIcon`: the number must go back to white here, or an icon that is no
// longer greyed would keep the grey number.
void QOXUnitListMixMateSelectLayer::stopGrayOutOfUnitIcon(QOXUnitIcon* icon)
{
    QOXUnitListSelectBaseLayer::stopGrayOutOfUnitIcon(icon);
    setExpColourOf(icon, engine::Color3B::WHITE);
}

void QOXUnitListMixMateSelectLayer::setExpColourOf(QOXUnitIcon* icon, const engine::Color3B& colour)
{
    // The number lives in the icon's custom info. An icon that carries none, or info of another
    // class, is left as it is.
    auto* info = icon != nullptr ? dynamic_cast<QOXUnitIconMixInfo*>(icon->getCustomInfo()) : nullptr;
    if (info != nullptr) {
        info->setExpColor(colour);
    }
}

// ---- read-outs -----------------------------------------------------------------------------

void QOXUnitListMixMateSelectLayer::updateUnitList(QOXUnitListDataSource* dataSource)
{
    QOXUnitListSelectBaseLayer::updateUnitList(dataSource);
    updateSelectionInfo(dataSource);
    updateHasCoin();
}

QOXUnitListMixDataSource* QOXUnitListMixMateSelectLayer::mixDataSource() const
{
    QOXUnitListBaseLayer* page = getUnitListLayer();
    return page != nullptr ? page->getDataSource<QOXUnitListMixDataSource>() : nullptr;
}

// Entry point for refreshing the board after the choice changes. The single cast here gives the
// update methods below a training data source.
void QOXUnitListMixMateSelectLayer::updateSelectionInfo(QOXUnitListDataSource* dataSource)
{
    auto* mix = dynamic_cast<QOXUnitListMixDataSource*>(dataSource);
    if (mix == nullptr) {
        return;
    }
    // Must stay ahead of the read-outs: `updateLevel` may show the limit-break preview, which
    // would otherwise be drawn from the state before this choice.
    mix->initLimitBreak();
    updateExp(mix);
    updateCoin(mix);
    updateLevel(mix);
    updateSelectionCount(mix);
}

void QOXUnitListMixMateSelectLayer::updateHasCoin()
{
    int points = 0;
    // `heldSilver` fills `points` and reports whether it could. On false the label keeps its
    // earlier text and does not show the initial 0.
    if (_hasCoinLabel && QOXUnitListMixMateLayer::heldSilver(points)) {
        _hasCoinLabel->setString(DataConverter::numberFormat(points));
    }
}

void QOXUnitListMixMateSelectLayer::updateExp(QOXUnitListMixDataSource* dataSource)
{
    if (_expLabel && dataSource != nullptr) {
        _expLabel->setString(DataConverter::numberFormat(dataSource->calcExpOfMatesInSelection()));
    }
}

// The amount comes from the data source, but whether it can be paid is asked of the page.
void QOXUnitListMixMateSelectLayer::updateCoin(QOXUnitListMixDataSource* dataSource)
{
    if (!_coinLabel || dataSource == nullptr) {
        return;
    }
    _coinLabel->setString(DataConverter::numberFormat(dataSource->calcCoinOfMatesInSelection()));
    auto* page = dynamic_cast<QOXUnitListMixMateLayer*>(getUnitListLayer());
    // When the page is missing or of another class the cost counts as not payable and is shown in
    // red.
    const bool payable = page != nullptr && page->hasCoinRequiredForSelection();
    _coinLabel->setColor(payable ? engine::Color3B::WHITE : engine::Color3B::RED);
}

void QOXUnitListMixMateSelectLayer::updateSelectionCount(QOXUnitListMixDataSource* dataSource)
{
    if (!_selectionCountNode || dataSource == nullptr) {
        return;
    }
    // The whole node is hidden, not just the number, so whatever else the layout placed under it
    // disappears as well. It is shown again below once the lists are separate.
    if (!dataSource->isMateSeparate()) {
        _selectionCountNode->setVisible(false);
        return;
    }
    _selectionCountNode->setVisible(true);
    if (_selectionCountLabel) {
        char text[32];
        // Two ints of at most 11 characters, the slash and the terminator need 24 bytes, so the
        // text fits. With 3 chosen out of 10 it reads "3/10".
        std::snprintf(text, sizeof text, "%d/%d", dataSource->getSelectionNum(), dataSource->getMultiSelectionCount());
        _selectionCountLabel->setString(text);
    }
}

// Builds the two halves of the level text and picks the colour of the right one. With a level of
// 12 before and 15 after, the halves are "12 ⇒" and " 15" in the raised colour; when both are 12
// the right half stays white.
void QOXUnitListMixMateSelectLayer::updateLevel(QOXUnitListMixDataSource* dataSource)
{
    if (!_levelLabel || dataSource == nullptr) {
        return;
    }
    // The observer decides which form is shown; without one the plain form below is used.
    if (_observer != nullptr && _observer->isLimitBreakIntegration()) {
        updateLevelinLimitBreak(dataSource);
        return;
    }
    const int before = dataSource->calcLevelOfBeforeMix();
    char left[32];
    std::snprintf(left, sizeof left, "%d \u21D2", before);
    char right[32];
    engine::Color3B colour = engine::Color3B::WHITE;
    // The cap is tested first, so at the maximum the word replaces the number and red wins over
    // the raised colour, even if the level rose to get there.
    if (dataSource->isLevelMaxAfterMix()) {
        std::snprintf(right, sizeof right, " Max");
        colour = engine::Color3B::RED;
    } else {
        const int after = dataSource->calcLevelOfAfterMix();
        std::snprintf(right, sizeof right, " %d", after);
        if (before < after) {
            colour = kRaisedColour;
        }
    }
    swapLevelLabel(left, right, colour);
}

// The form of the level read-out that includes the caps, reached from `updateLevel`. It repeats
// the null checks because it is public and can be called directly.
void QOXUnitListMixMateSelectLayer::updateLevelinLimitBreak(QOXUnitListMixDataSource* dataSource)
{
    if (!_levelLabel || dataSource == nullptr) {
        return;
    }
    const int before = dataSource->calcLevelOfBeforeMix();
    const int capBefore = dataSource->calcMaxLevelBeforeLimitBreak();
    const int capAfter = dataSource->calcMaxLevelAfterLimitBreak();
    char left[48];
    std::snprintf(left, sizeof left, "%d/%d\u21D2", before, capBefore);
    char right[48];
    engine::Color3B colour = engine::Color3B::WHITE;
    // "Max" appears only when the cap does not move. If the cap goes from 40 to 45 with the level
    // at 40 before and after, the result is "40/40⇒" and "40/45" in the raised colour, because the
    // higher cap alone is enough for it.
    if (dataSource->isLevelMaxAfterMix() && capBefore == capAfter) {
        std::snprintf(right, sizeof right, "Max/%d", capBefore);
        colour = engine::Color3B::RED;
    } else {
        const int after = dataSource->calcLevelOfAfterMix();
        std::snprintf(right, sizeof right, "%d/%d", after, capAfter);
        if (before < after || capBefore < capAfter) {
            colour = kRaisedColour;
        }
    }
    swapLevelLabel(left, right, colour);
}

void QOXUnitListMixMateSelectLayer::swapLevelLabel(const std::string& left, const std::string& right,
                                                   const engine::Color3B& colour)
{
    // The member must follow the replacement, since the old label has left the scene and later
    // updates copy place and font from `_levelLabel`. On null the old label is still in place and
    // the member stays as it is.
    if (engine::Label* label = replaceLevelLabel(_levelLabel.get(), left, right, colour)) {
        _levelLabel = label;
    }
}

// Static and independent of this layer's members, so other boards can use it. The caller has to
// store the returned label in place of `old` and pass that one in next time.
engine::Label* QOXUnitListMixMateSelectLayer::replaceLevelLabel(engine::Label* old, const std::string& left,
                                                                const std::string& right,
                                                                const engine::Color3B& colour)
{
    // Both labels are made before anything is changed, so a failure leaves `old` on screen
    // untouched.
    engine::Label* label = engine::Label::create();
    engine::Label* leftLabel = engine::Label::create();
    if (old == nullptr || label == nullptr || leftLabel == nullptr) {
        return nullptr;
    }
    // A fresh pair each time: the left part hangs off the right one, so the two always meet where
    // the after-level begins, whatever either text's width.
    engine::RefPtr<engine::Label> keep(old);
    // Read once from `old` and used for both labels, so the two halves share the same font
    // settings.
    const engine::FontDefinition font = LabelUtils::extractFontDefinitionByPublicParamOnly(old);
    LabelUtils::applyFontDefinition(font, label);
    label->setString(right);
    // Position, anchor and the two scales are copied here, and z-order and tag follow below. Any
    // further property a layout sets on the label has to be added here to survive the replacement.
    label->setPosition(old->getPosition());
    label->setAnchorPoint(old->getAnchorPoint());
    label->setScaleX(old->getScaleX());
    label->setScaleY(old->getScaleY());
    if (engine::Node* parent = old->getParent()) {
        // Keeping z-order and tag means drawing order and lookups by tag work as before. An `old`
        // without a parent gives a label that is in no scene either.
        parent->addChild(label, old->getLocalZOrder(), old->getTag());
    }
    // This also takes away the left half of the previous read-out, which is a child of `old`, so
    // halves do not pile up from one update to the next.
    old->removeFromParentAndCleanup(true);

    LabelUtils::applyFontDefinition(font, leftLabel);
    leftLabel->setString(left);
    // With the anchor at its bottom right corner and the position at the parent's origin, the left
    // text ends exactly where the right one starts: a text 60 wide covers x from -60 to 0 in the
    // parent's space.
    leftLabel->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    leftLabel->setPosition(engine::Vec2(0.0f, 0.0f));
    label->addChild(leftLabel, 0, kLevelLeftTag);
    label->setColor(colour);
    return label;
}

// Finds the left half by its tag. The result is null for a label without a child of that tag, or
// when that child is not a label.
engine::Label* QOXUnitListMixMateSelectLayer::levelLeftLabelOf(const engine::Label* label)
{
    return label != nullptr ? dynamic_cast<engine::Label*>(label->getChildByTag(kLevelLeftTag)) : nullptr;
}

engine::Label* QOXUnitListMixMateSelectLayer::getLevelLeftLabel() const
{
    return levelLeftLabelOf(_levelLabel.get());
}

// ---- the two grids -------------------------------------------------------------------------

bool QOXUnitListMixMateSelectLayer::switchPickerToUnits()
{
    QOXUnitPicker* units = getPicker();
    if (units == nullptr || !_matePicker) {
        return false;
    }
    // Nothing to do only when the state is fully right. If both grids are visible, or both hidden,
    // the switch still runs and puts them in order.
    if (units->isVisible() && !_matePicker->isVisible()) {
        return false;
    }
    units->setVisible(true);
    units->setPositionX(0.0f);
    // Carries over the tab set on the material grid, so the unit grid opens on the same tab.
    units->setModeType(_matePicker->getModeType());
    _matePicker->setVisible(false);
    // The hidden grid is also parked one layer width to the right, out of the visible place. Both
    // switch methods must set position and visibility as a pair, or a grid would reappear off to
    // the side.
    _matePicker->setPositionX(getContentSize().width);
    return true;
}

bool QOXUnitListMixMateSelectLayer::switchPickerToMates()
{
    QOXUnitPicker* units = getPicker();
    if (units == nullptr || !_matePicker) {
        return false;
    }
    if (!units->isVisible() && _matePicker->isVisible()) {
        return false;
    }
    units->setVisible(false);
    units->setPositionX(getContentSize().width);
    _matePicker->setVisible(true);
    _matePicker->setPositionX(0.0f);
    _matePicker->setModeType(kModeMate);
    QOXUnitListBaseLayer* page = getUnitListLayer();
    // Filled on every switch, because `updatePickerOfMates` passes over the grid while it is
    // hidden and its rows may be out of date. A null data source leaves the rows unchanged.
    updateMateList(page != nullptr ? page->getDataSource() : nullptr);
    return true;
}

// The refresh to use when the materials change while the grid is already up, a case in which
// `switchPickerToMates` returns without refilling.
void QOXUnitListMixMateSelectLayer::updatePickerOfMates()
{
    if (_matePicker && _matePicker->isVisible()) {
        QOXUnitListBaseLayer* page = getUnitListLayer();
        updateMateList(page != nullptr ? page->getDataSource() : nullptr);
    }
}

void QOXUnitListMixMateSelectLayer::updateMateList(QOXUnitListDataSource* dataSource)
{
    auto* mix = dynamic_cast<QOXUnitListMixDataSource*>(dataSource);
    if (mix == nullptr || !_matePicker) {
        return;
    }
    QOXUnitMateContainer* mates = mix->getMixMateContainer();
    // Without a container the list is empty, and the grid then gets one row of invalid ids between
    // the two spacer rows.
    const std::vector<int> ids = mates != nullptr ? mates->getMateMCardIDs() : std::vector<int>{};
    QOXPickerRows::Rows rows;
    setCollectedIdsOfMateList(rows, ids, mix->getBaseUnit(), 1, 1);
    _matePicker->setBaseUnit(mix->getBaseUnit());
    _matePicker->setMateContainer(mates);
    _matePicker->setDataIds(rows, 1);
    _matePicker->update();
}

// `ids` is taken by value, so ids moved to the leading row can be erased without touching the
// caller's list. Take ids 11 to 16, where 12 and 15 share the unit's attribute, with one spacer on
// each side: the rows are a spacer, {12, 15}, {11, 13, 14, 16} and a spacer. The leading row is
// not padded.
void QOXUnitListMixMateSelectLayer::setCollectedIdsOfMateList(QOXPickerRows::Rows& rows, std::vector<int> ids,
                                                              QOXUnit* baseUnit, int rowsBefore, int rowsAfter)
{
    QOXPickerRows::Row same;
    if (baseUnit != nullptr) {
        UnitMasterData* masters = QOXStaticDataCollection::sharedInstance()->getUnitMaster();
        const int attribute = baseUnit->getMaster().attribute;
        for (int id : ids) {
            // Matches beyond the limit are not lost: they stay in `ids` and appear in their usual
            // order in the rows below. Six matches give four in the leading row and two further
            // down.
            if (static_cast<int>(same.size()) >= kSameAttributeRowMax) {
                break;
            }
            // A material the master table does not know has no attribute to share.
            const bool known = masters != nullptr && masters->getRecordByMasterId(static_cast<long>(id)) != nullptr;
            if (known && QOXUnitMateIconTableCell::getAttr({id}) == attribute) {
                same.push_back(id);
            }
        }
    }
    rows.clear();
    if (!same.empty()) {
        rows.push_back(same);
        for (int id : same) {
            // Every id in `same` was copied from `ids`, so `find` always hits. One entry goes per
            // id, which keeps the count right if an id occurs twice.
            ids.erase(std::find(ids.begin(), ids.end(), id));
        }
    }
    std::size_t at = 0;
    // The test comes after the body, so an empty list still yields one row of invalid ids. Five
    // ids give a full row and a second with one id and three fillers, while exactly four give a
    // single row.
    do {
        QOXPickerRows::Row row;
        for (int i = 0; i < kMatesPerRow; ++i, ++at) {
            row.push_back(at < ids.size() ? ids[at] : Contents::DATA_ID_INVALID);
        }
        rows.push_back(row);
    } while (at < ids.size());
    // Spacer rows hold 0 and not the invalid id, so they remain distinct from the padding of the
    // last row.
    const QOXPickerRows::Row spacer(kMatesPerRow, 0);
    // Clamped before the cast, because a negative count would turn into a huge unsigned number of
    // rows.
    rows.insert(rows.begin(), static_cast<std::size_t>(std::max(rowsBefore, 0)), spacer);
    rows.insert(rows.end(), static_cast<std::size_t>(std::max(rowsAfter, 0)), spacer);
}
