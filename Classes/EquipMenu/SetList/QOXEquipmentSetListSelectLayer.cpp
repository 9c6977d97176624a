/*
 * Draws a unit, its equipment panels, the category tabs and an icon list from a page model, and
 * turns presses into observer calls. The layout binds nodes by name; entering the stage then
 * connects the panels and adds the return and unset buttons in code. Category 0 is the overview of
 * all three slots and 1 to 3 show one slot, for which the first panel is reused. update() redraws
 * everything except the icon list, which updateEquipmentList() rebuilds on its own. Bound nodes
 * may be absent, and the drawing methods skip those.
 */
#include "EquipMenu/SetList/QOXEquipmentSetListSelectLayer.h"

#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Layout/SelectorTable.h"
#include "Core/Widget/Container.h"
#include "Core/Widget/Contents.h"
#include "Core/Widget/KWControlButton.h"
#include "EquipMenu/SetList/QOXEquipmentSetListDataSource.h"
#include "EquipMenu/SetList/QOXEquipmentSetListPickerLoader.h"
#include "EquipMenu/SetList/QOXEquipmentSetListSelectLayerLoader.h"
#include "EquipMenu/SetList/QOXEquipmentSetListSelectLayerObserver.h"
#include "EquipMenu/SetList/QOXEquipmentSetParamNodeLoader.h"
#include "EquipMenu/SetList/QOXEquipmentUnsetButton.h"
#include "QOX/Common/QOXFilterIconRow.h"
#include "QOX/Common/QOXWidgetFill.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentContainer.h"
#include "QOX/Equipment/QOXEquipmentFilterCondition.h"
#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Equipment/QOXEquipmentSortCondition.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitParamNode.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

namespace {

constexpr const char* kTag = "QOXEquipmentSetListSelectLayer";
// The unit's picture on its button in every state the button can show.
constexpr auto kIconButtonStates = engine::Control::State::NORMAL | engine::Control::State::HIGH_LIGHTED |
                                   engine::Control::State::DISABLED;
// Category numbers serve three uses: 0 selects the overview, 1 to 3 name a slot, and the same
// numbers index the row of tabs.
constexpr int kOverview = 0;
constexpr int kSlots[] = {1, 2, 3};
// The empty-slot pictures of the panels in the overview, and of the first panel when it shows
// one slot (by slot number).
constexpr const char* kSetPictures[] = {"phtml/img/qox/unit/set_weapon.png", "phtml/img/qox/unit/set_armor.png",
                                        "phtml/img/qox/unit/set_accessory.png"};
constexpr const char* kNoPictures[] = {"phtml/img/qox/unit/no_weapon.png", "phtml/img/qox/unit/no_armor.png",
                                       "phtml/img/qox/unit/no_accessory.png"};
// The "+1" of a slot extension: beside the slot count, rising a little while it shows.
constexpr float kPlusOneOffsetX = 40.0f;
constexpr float kPlusOneRise = 16.0f;
constexpr float kPlusOneFade = 0.1f;
constexpr float kPlusOneHold = 1.0f;
// A dedicated equipment of the shown unit.
constexpr int kDedicatedToUnit = 1;

// Guards the picture tables, which are indexed by category - 1; 0 would read before their start.
bool isSlot(int category)
{
    return category >= 1 && category <= 3;
}

void setShown(engine::Node* node, bool shown)
{
    if (node != nullptr) {
        node->setVisible(shown);
    }
}

// Enabling and showing go together, so a button that is out of sight cannot react to a touch
// either.
void setUsable(engine::ControlButton* button, bool usable)
{
    if (button != nullptr) {
        button->setEnabled(usable);
        button->setVisible(usable);
    }
}

void moveY(engine::Node* node, float dy)
{
    if (node != nullptr) {
        node->setPositionY(node->getPositionY() + dy);
    }
}

// The five stats of an equipment's owned values, in label order.
std::array<int, 5> statsOf(const QOXEquipment* equipment)
{
    // No equipment counts as five zeros, so empty slots can be summed without a check by the
    // caller.
    if (equipment == nullptr) {
        return {};
    }
    const QOXEquipment::Parameter& p = equipment->getParameter();
    return {p.hp, p.atk, p.def, p.re, p.spd};
}

void addStats(std::array<int, 5>& sum, const QOXEquipment* equipment)
{
    const std::array<int, 5> stats = statsOf(equipment);
    for (std::size_t i = 0; i < sum.size(); ++i) {
        sum[i] += stats[i];
    }
}

// The pattern must take exactly two ints. Text longer than 63 characters is cut, since the buffer
// also holds the terminator.
std::string formatted(const char* pattern, int first, int second)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, first, second);
    return text;
}

} // namespace

QOXEquipmentSetListSelectLayer::~QOXEquipmentSetListSelectLayer()
{
    // The panels are counted references and can outlive this screen. Each is cleared only while it
    // still names this screen, so an observer set later by someone else stays in place.
    for (QOXEquipmentSetParamNode* panel : {_eqParam1.get(), _eqParam2.get(), _eqParam3.get()}) {
        if (panel != nullptr && panel->getObserver() == this) {
            panel->setObserver(nullptr);
        }
    }
    // The lookup goes through _unsetNode, which is still held here because members are released
    // only after the destructor's body.
    if (QOXEquipmentUnsetButton* button = getUnsetButton()) {
        button->setObserver(nullptr);
    }
    _observer = nullptr;
}

// The three loaders let the layout file create this screen, the picker and the parameter panels by
// class name. A root of another type is logged and gives null; when no root comes back at all, the
// result is null without this message.
QOXEquipmentSetListSelectLayer* QOXEquipmentSetListSelectLayer::createFromCcbi()
{
    CCBCustomLayer* root = CCBCustomLayer::createFromCcbi(
        kLayoutFile,
        {{kLoaderName, QOXEquipmentSetListSelectLayerLoader::create()},
         {QOXEquipmentSetListPicker::kLoaderName, QOXEquipmentSetListPickerLoader::create()},
         {QOXEquipmentSetParamNode::kLoaderName, QOXEquipmentSetParamNodeLoader::create()}},
        nullptr, engine::Size::ZERO);
    auto* layer = dynamic_cast<QOXEquipmentSetListSelectLayer*>(root);
    if (root != nullptr && layer == nullptr) {
        engine::Log::error(kTag, std::string("the root of ") + kLayoutFile + " is not the equipment set screen");
    }
    return layer;
}

bool QOXEquipmentSetListSelectLayer::init()
{
    return CCBCustomLayer::init();
}

void QOXEquipmentSetListSelectLayer::onEnter()
{
    CCBCustomLayer::onEnter();
    // These steps run on every entry, after the layout has bound the nodes. The panels get the
    // overview pictures again, while the two button makers look for their tag first, so entering
    // again adds no second button.
    setUpParamPanels();
    createReturnButton();
    createUnsetButton();
}

void QOXEquipmentSetListSelectLayer::setUpParamPanels()
{
    setUpParamPanel(_eqParam1.get(), kSetPictures[0]);
    setUpParamPanel(_eqParam2.get(), kSetPictures[1]);
    setUpParamPanel(_eqParam3.get(), kSetPictures[2]);
}

void QOXEquipmentSetListSelectLayer::setUpParamPanel(QOXEquipmentSetParamNode* panel, const char* defaultPicture)
{
    if (panel == nullptr) {
        return;
    }
    // Only the first panel has its default picture changed later, because it alone also stands for
    // a single slot; the other two keep the one given here.
    panel->setObserver(this);
    panel->setIconDefaultPath(defaultPicture);
    panel->setIconDefaultScale(QOXEquipmentIcon::ICON_SCALE_EQUIPPMENT);
}

void QOXEquipmentSetListSelectLayer::createReturnButton()
{
    // The tag marks the button as already made. Without the unset node there is no place for it,
    // and nothing is logged.
    if (!_unsetNode || _unsetNode->getChildByTag(kReturnButtonTag) != nullptr) {
        return;
    }
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(kReturnButtonPicture);
    engine::ControlButton* button = background != nullptr ? engine::ControlButton::create(background) : nullptr;
    if (button == nullptr) {
        engine::Log::warning(kTag, "no return button");
        return;
    }
    button->setTag(kReturnButtonTag);
    button->addTargetWithActionForControlEvents(
        this, [this](engine::Ref* sender, engine::Control::EventType) { actionOfReturnButton(sender); },
        engine::Control::EventType::TOUCH_UP_INSIDE);
    button->setPosition(engine::Vec2::ZERO);
    // As a child of the unset node the button needs no visibility handling of its own: the
    // overview hides the whole node.
    _unsetNode->addChild(button);
}

// The button is not stored in a member; the rest of the class finds it by kUnsetButtonTag. If it
// cannot be made, selecting, unselecting and showing it simply do nothing.
void QOXEquipmentSetListSelectLayer::createUnsetButton()
{
    if (!_unsetNode || _unsetNode->getChildByTag(kUnsetButtonTag) != nullptr) {
        return;
    }
    QOXEquipmentUnsetButton* button = QOXEquipmentUnsetButton::create();
    if (button == nullptr) {
        engine::Log::warning(kTag, "no unset button");
        return;
    }
    button->setObserver(this);
    // The button lies over the second place of the icon list, so it keeps the touch instead of
    // letting it through to the list.
    button->setSwallowTouch(true);
    button->setTag(kUnsetButtonTag);
    button->setPositionX(kUnsetButtonX);
    _unsetNode->addChild(button);
}

// The keys have to match the member names in the layout file. A name that no longer matches leaves
// its pointer null, and the drawing code then passes over that node without an error. False for
// another target tells the caller that this screen did not take the member.
bool QOXEquipmentSetListSelectLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node)
{
    if (target != this) {
        return false;
    }
    return MemberBinding::bindListed(
        memberName, node, kTag,
        std::map<std::string, engine::RefPtr<engine::Label>*>{
            {"SortType", &_sortType},         {"UnitName", &_unitName},         {"UnitHp", &_unitHp},
            {"UnitAtk", &_unitAtk},           {"UnitDef", &_unitDef},           {"UnitRe", &_unitRe},
            {"UnitSpd", &_unitSpd},           {"UnitEqNum", &_unitEqNum},       {"UnitHpAfter", &_unitHpAfter},
            {"UnitAtkAfter", &_unitAtkAfter}, {"UnitDefAfter", &_unitDefAfter}, {"UnitReAfter", &_unitReAfter},
            {"UnitSpdAfter", &_unitSpdAfter}},
        std::map<std::string, engine::RefPtr<engine::MenuItemImage>*>{
            {"All", &_all}, {"Weapon", &_weapon}, {"Armor", &_armor}, {"Accessory", &_accessory}},
        std::map<std::string, engine::RefPtr<QOXEquipmentSetParamNode>*>{
            {"EqParam1", &_eqParam1}, {"EqParam2", &_eqParam2}, {"EqParam3", &_eqParam3}},
        std::map<std::string, engine::RefPtr<QOXEquipmentSetListPicker>*>{{"Picker", &_picker}},
        std::map<std::string, engine::RefPtr<engine::ControlButton>*>{{"ExtensionButton", &_extensionButton},
                                                                      {"UnitSelectButton", &_unitSelectButton},
                                                                      {"AllUnsetButton", &_allUnsetButton},
                                                                      {"UnitIconButton", &_unitIconButton},
                                                                      {"PrevButton", &_prevButton},
                                                                      {"NextButton", &_nextButton}},
        std::map<std::string, engine::RefPtr<engine::Node>*>{{"UnsetNode", &_unsetNode},
                                                             {"PickerNode", &_pickerNode},
                                                             {"UnitNode", &_unitNode},
                                                             {"UnitParamNode", &_unitParamNode},
                                                             {"CategoryNode", &_categoryNode},
                                                             {"FilterRootNode", &_filterRootNode},
                                                             {"FilterIconNode", &_filterIconNode},
                                                             {"PrevNode", &_prevNode},
                                                             {"NextNode", &_nextNode}},
        std::map<std::string, engine::RefPtr<engine::Sprite>*>{
            {"ExtensionIcon", &_extensionIcon}, {"PrevIcon", &_prevIcon}, {"NextIcon", &_nextIcon}});
}

engine::MenuItemHandler QOXEquipmentSetListSelectLayer::onResolveMenuItemSelector(engine::Ref* target,
                                                                                  const std::string& selectorName)
{
    // The table is built once and shared by every instance; the instance is joined to the handler
    // at lookup. A target other than this screen gets an empty handler.
    static const SelectorTable::Table<QOXEquipmentSetListSelectLayer> kHandlers = {
        {"actionOfCategoryMenu", &QOXEquipmentSetListSelectLayer::actionOfCategoryMenu}};
    if (target != this) {
        return {};
    }
    return SelectorTable::menuItem(this, kHandlers, selectorName);
}

engine::ControlHandler QOXEquipmentSetListSelectLayer::onResolveControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName)
{
    using Self = QOXEquipmentSetListSelectLayer;
    // The names are those used in the layout file. The return and party handlers are missing from
    // the table because they are attached in code, not by the layout.
    static const SelectorTable::Table<Self> kHandlers = {
        {"actionOfBackButton", &Self::actionOfBackButton},
        {"actionOfSortButton", &Self::actionOfSortButton},
        {"actionOfUnitIconButton", &Self::actionOfUnitIconButton},
        {"actionOfEqNumButton", &Self::actionOfEqNumButton},
        {"actionOfExtensionButton", &Self::actionOfExtensionButton},
        {"actionOfCancelButton", &Self::actionOfCancelButton},
        {"actionOfDecisionButton", &Self::actionOfDecisionButton},
        {"actionOfUnitSelectButton", &Self::actionOfUnitSelectButton},
        {"actionOfAllUnsetButton", &Self::actionOfAllUnsetButton},
        {"actionOfPrevButton", &Self::actionOfPrevButton},
        {"actionOfNextButton", &Self::actionOfNextButton},
    };
    if (target != this) {
        return {};
    }
    return SelectorTable::control(this, kHandlers, selectorName);
}

// The panel's tag is passed on as the category without a range check, so the panels must be tagged
// with their slot numbers, 1 to 3.
void QOXEquipmentSetListSelectLayer::selectedParamIcon(QOXEquipmentSetParamNode* panel)
{
    if (_observer != nullptr && panel != nullptr) {
        _observer->selectedCategory(panel->getTag());
    }
}

void QOXEquipmentSetListSelectLayer::tappedUnsetButton(QOXEquipmentUnsetButton* /*button*/)
{
    if (_observer != nullptr) {
        _observer->selectedUnset();
    }
}

// A long tap on the unset button has no effect; only a tap reaches the observer.
void QOXEquipmentSetListSelectLayer::longTappedUnsetButton(QOXEquipmentUnsetButton* /*button*/) {}

void QOXEquipmentSetListSelectLayer::update(QOXEquipmentSetListDataSource* model)
{
    if (model == nullptr) {
        return;
    }
    // One list decides both which filter icons are laid out and whether the filter row shows at
    // all: an empty list hides the row.
    const std::vector<std::string> files = QOXEquipmentFilterCondition::getFilterFiles(model->getFilterCondition());
    const int category = model->getCategory();
    const QOXEquipmentSortCondition& sort = model->getSortCondition();
    updateUnitParam(model);
    updateEquipmentPatam(model);
    updateCategoryMenu(category);
    updateVisibleByCategory(category);
    updateSortTypeLabel(sort.getSortPriority(), sort.isDescOrder());
    updateFilterIcons(files);
    updateFilterVisible(!files.empty());
    updateExchangeContent(model);
}

// Sums the equipment stats for the slots in view and fills two groups of labels, one for what is
// worn and one for the picks. Without a model or a unit it returns at once and the labels keep
// their former text.
void QOXEquipmentSetListSelectLayer::updateUnitParam(QOXEquipmentSetListDataSource* model)
{
    QOXUnit* unit = model != nullptr ? model->getUnit() : nullptr;
    if (unit == nullptr) {
        return;
    }
    // One slot counts while it is shown; the overview counts all three.
    std::vector<int> slots;
    const int category = model->getCategory();
    // Any category other than 0 is taken as a slot number here, with no range check.
    if (category != kOverview) {
        slots.push_back(category);
    } else {
        slots.assign(std::begin(kSlots), std::end(kSlots));
    }
    // The braces set all five sums to zero, which the additions below rely on.
    std::array<int, 5> before{};
    std::array<int, 5> after{};
    for (int slot : slots) {
        addStats(before, model->getBeforeEquipmentByCategory(slot));
        addStats(after, model->getAfterEquipmentByCategory(slot));
    }
    const QOXUnit::Parameter& parameter = unit->getParameter();
    if (_unitName) {
        // "Lv.", an int of at most 11 characters, a space and the terminator need 16 bytes, so the
        // level is never cut.
        char level[32];
        std::snprintf(level, sizeof level, "Lv.%d ", parameter.lv);
        _unitName->setString(level + unit->getMaster().name);
    }
    // The stats are matched by position alone: these values, both label arrays and statsOf() must
    // keep the order hp, atk, def, re, spd. A change to one of them has to be made in all.
    const std::array<int, 5> own = {parameter.hp, parameter.atk, parameter.def, parameter.re, parameter.spd};
    engine::Label* const labels[] = {_unitHp.get(), _unitAtk.get(), _unitDef.get(), _unitRe.get(), _unitSpd.get()};
    engine::Label* const afterLabels[] = {_unitHpAfter.get(), _unitAtkAfter.get(), _unitDefAfter.get(),
                                          _unitReAfter.get(), _unitSpdAfter.get()};
    for (std::size_t i = 0; i < own.size(); ++i) {
        // The label gets the total and the equipment's share. With an own value of 1000 and 200
        // from the worn equipment it receives 1200 and 200.
        QOXUnitParamNode::updateUnitParamLabel(labels[i], own[i] + before[i], before[i]);
    }
    const int openSlots = parameter.eq_open_num;
    if (_unitEqNum) {
        _unitEqNum->setString(formatted("%d / %d", unit->getEquippedNum(), openSlots));
    }
    for (std::size_t i = 0; i < own.size(); ++i) {
        // The worn share goes along so that the label can compare both states. With an own value
        // of 1000, 200 worn and 350 picked it receives 1350, 200 and 350.
        QOXUnitParamNode::updateUnitAfterParamLabel(afterLabels[i], own[i] + after[i], before[i], after[i]);
    }
    KWControlButton::setBackgroundSpriteForStates(
        _unitIconButton.get(), ResourcesManager::sharedManager()->getUnitIconFileNameByID(unit->getMaster().m_card_id),
        kIconButtonStates);
    // Once the unit has kMaxOpenSlots open slots there is nothing left to extend. The icon is a
    // node of its own and has to be hidden separately from the button.
    const bool extendable = openSlots != kMaxOpenSlots;
    setUsable(_extensionButton.get(), extendable);
    setShown(_extensionIcon.get(), extendable);
}

// Two arrangements share the first panel. In a slot view it shows that slot's pick and the
// controls that concern the whole unit disappear; in the overview the three panels show one slot
// each and those controls return.
void QOXEquipmentSetListSelectLayer::updateEquipmentPatam(QOXEquipmentSetListDataSource* model)
{
    if (model == nullptr) {
        return;
    }
    const int category = model->getCategory();
    if (isSlot(category)) {
        if (_eqParam1) {
            // Category 2 reads index 1, the armor picture. The picture is set before the panel's
            // update so that an empty slot is drawn with the right one.
            _eqParam1->setIconDefaultPath(kNoPictures[category - 1]);
            _eqParam1->setIconDefaultScale(QOXEquipmentIcon::ICON_SCALE_EQUIPPMENT);
            _eqParam1->update(model->getAfterEquipmentByCategory(category), false, false);
        }
        setShown(_unitSelectButton.get(), false);
        setShown(_allUnsetButton.get(), false);
        setShown(_prevNode.get(), false);
        setShown(_nextNode.get(), false);
        return;
    }
    // A category outside 0 to 3 leaves the panels and buttons as they are.
    if (category != kOverview) {
        return;
    }
    // The picks are counted, not the worn equipment, so the dimming and the remove-all button
    // follow a change before it is saved.
    int picked = 0;
    for (int slot : kSlots) {
        if (model->getAfterEquipmentByCategory(slot) != nullptr) {
            ++picked;
        }
    }
    QOXUnit* unit = model->getUnit();
    // A slot that is not open cannot take a pick: the empty panels of a full unit are dimmed.
    const bool full = unit != nullptr && picked >= unit->getParameter().eq_open_num;
    // The first panel may still carry the picture of a slot view, so its overview picture is put
    // back before the update.
    if (_eqParam1) {
        _eqParam1->setIconDefaultPath(kSetPictures[0]);
        _eqParam1->setIconDefaultScale(QOXEquipmentIcon::ICON_SCALE_EQUIPPMENT);
    }
    QOXEquipmentSetParamNode* const panels[] = {_eqParam1.get(), _eqParam2.get(), _eqParam3.get()};
    for (int slot : kSlots) {
        if (QOXEquipmentSetParamNode* panel = panels[slot - 1]) {
            panel->update(model->getAfterEquipmentByCategory(slot), full, true);
        }
    }
    setShown(_unitSelectButton.get(), true);
    // Without a single pick there is nothing to remove, so the button is both disabled and hidden.
    setUsable(_allUnsetButton.get(), picked > 0);
    setShown(_prevNode.get(), true);
    setShown(_nextNode.get(), true);
}

void QOXEquipmentSetListSelectLayer::updateCategoryMenu(int category)
{
    engine::MenuItemImage* const tabs[] = {_all.get(), _weapon.get(), _armor.get(), _accessory.get()};
    // All tabs are enabled first, which makes the formerly current one tappable again. For a
    // category outside 0 to 3 it stays that way and no tab is marked.
    for (engine::MenuItemImage* tab : tabs) {
        if (tab != nullptr) {
            tab->setEnabled(true);
        }
    }
    // The current tab is the one that cannot be tapped.
    if (category >= 0 && category < 4 && tabs[category] != nullptr) {
        tabs[category]->setEnabled(false);
    }
}

// The first panel is left out because both views use it. Hiding the unset node takes the return
// and unset buttons with it, so neither can be pressed in the overview.
void QOXEquipmentSetListSelectLayer::updateVisibleByCategory(int category)
{
    const bool overview = category == kOverview;
    setShown(_eqParam2.get(), overview);
    setShown(_eqParam3.get(), overview);
    setShown(_picker.get(), !overview);
    setShown(_unsetNode.get(), !overview);
}

void QOXEquipmentSetListSelectLayer::updateSortTypeLabel(int priority, bool descending)
{
    if (_sortType) {
        _sortType->setString(QOXEquipmentSortCondition::labelText(priority, descending));
    }
}

void QOXEquipmentSetListSelectLayer::updateFilterIcons(const std::vector<std::string>& files)
{
    QOXFilterIconRow::layIcons(_filterIconNode.get(), files);
}

// The nodes move relative to where they stand, so the shift may differ from zero only when the row
// really appears or goes. Otherwise each update() would push the page further along.
void QOXEquipmentSetListSelectLayer::updateFilterVisible(bool visible)
{
    const float shift = QOXFilterIconRow::toggle(_filterRootNode.get(), visible);
    if (shift == 0.0f) {
        return;
    }
    // A node added to the page that has to make room for the filter row belongs in this list,
    // unless its parent is already here; then it would move twice.
    for (engine::Node* node :
         {_pickerNode.get(), _unitNode.get(), _categoryNode.get(), static_cast<engine::Node*>(_eqParam1.get()),
          static_cast<engine::Node*>(_eqParam2.get()), static_cast<engine::Node*>(_eqParam3.get()), _unsetNode.get(),
          static_cast<engine::Node*>(_unitSelectButton.get()), static_cast<engine::Node*>(_allUnsetButton.get()),
          _prevNode.get(), _nextNode.get()}) {
        moveY(node, shift);
    }
    // The last row keeps the list scrollable past the nodes that moved down.
    if (_picker) {
        // The sign is reversed on purpose. A shift of -40 moves the nodes down and raises an extra
        // height of 250 to 290; the opposite shift of 40 brings it back to 250.
        _picker->setBottomExtraLineHeight(_picker->getBottomExtraLineHeight() - shift);
    }
}

void QOXEquipmentSetListSelectLayer::updateExchangeContent(QOXEquipmentSetListDataSource* model)
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    struct Side {
        engine::ControlButton* button;
        engine::Sprite* icon;
        bool on;
        int unitId;
    };
    // A side is on when its URL is not empty; the unit id alone does not switch it on. Without a
    // model both sides are off.
    const Side sides[] = {
        {_prevButton.get(), _prevIcon.get(), model != nullptr && !model->getPrevUrl().empty(),
         model != nullptr ? model->getPrevUnitId() : 0},
        {_nextButton.get(), _nextIcon.get(), model != nullptr && !model->getNextUrl().empty(),
         model != nullptr ? model->getNextUnitId() : 0},
    };
    for (const Side& side : sides) {
        // The picture is looked up only for a side that is on, as an absent neighbour has no unit
        // to show.
        if (side.on) {
            QOXWidgetFill::show(side.icon, resources->getUnitIconFileNameByID(side.unitId));
        }
        setUsable(side.button, side.on);
        setShown(side.icon, side.on);
    }
}

// Builds the order of the icons, cuts it into rows and hands them to the picker. With sorted ids
// 5, 8, 9 and 12, where 9 is worn and 12 is dedicated to the unit, the order becomes empty, empty,
// 9, 12, 5, 8. With nothing worn and nothing dedicated it is empty, 5, 8, 9, 12.
void QOXEquipmentSetListSelectLayer::updateEquipmentList(QOXEquipmentSetListDataSource* model)
{
    if (model == nullptr) {
        return;
    }
    QOXEquipmentContainer* container = model->getContainer();
    std::vector<int> ids;
    // Without a container the list still gets its fixed leading places, so the rows below are
    // built in the same way.
    if (container != nullptr) {
        container->pickOutContentsIdsByValid(ids, true);
    }
    // The first place lies under the return button.
    ids.insert(ids.begin(), Contents::DATA_ID_INVALID);
    // Counts the leading entries that must stay where they are; the partition below starts after
    // them.
    std::size_t head = 1;
    QOXEquipment* worn = model->getBeforeEquipmentByCategory(model->getCategory());
    if (worn != nullptr) {
        // The second place lies under the unset button; the worn equipment follows, whatever the
        // filters say of it, so the player always sees what the slot holds.
        ids.insert(ids.begin() + 1, Contents::DATA_ID_INVALID);
        // The worn id is taken out wherever the sorting put it, so that it is not listed twice,
        // and this is harmless if the filter had dropped it. The iterators are fetched anew on
        // each line because insert and erase invalidate them.
        ids.erase(std::remove(ids.begin() + 2, ids.end(), worn->getId()), ids.end());
        ids.insert(ids.begin() + 2, worn->getId());
        head = 3;
    }
    // With nothing worn there is nothing to take off. In the overview the button stays out of
    // sight whatever is set here, since its parent is hidden.
    setVisibleOfUnsetButton(worn != nullptr);
    if (QOXUnit* unit = model->getUnit(); unit != nullptr && container != nullptr) {
        // The unit's own dedicated equipment comes first after the head, in its sorted order.
        const int unitMasterId = unit->getMaster().m_card_id;
        std::stable_partition(ids.begin() + static_cast<std::ptrdiff_t>(head), ids.end(), [&](int id) {
            // An id whose record is not found counts as not dedicated and keeps its order among
            // the rest.
            auto* equipment = dynamic_cast<QOXEquipment*>(container->getContentsById(id));
            return equipment != nullptr && equipment != worn &&
                   equipment->getDedicatedStatusByCardId(unitMasterId) == kDedicatedToUnit;
        });
    }
    std::vector<std::vector<int>> rows;
    // The rows carry spacer places as well as icons; the one leading row announced to setDataIds()
    // below has to agree with how they are collected here.
    Container::collectContentsIdsByCount(rows, ids, kIconsPerRow, 1, 1);
    if (!_picker) {
        return;
    }
    // update() comes last because it makes the table ask for its cells, and these are filled from
    // the sort type, the container and the rows set just before.
    _picker->setSortType(model->getSortCondition().getSortPriority());
    _picker->setContainer(container);
    _picker->setDataIds(rows, 1);
    _picker->update();
}

// The picture and the sound are independent: without the parameter node or the sprite the sound
// still plays.
void QOXEquipmentSetListSelectLayer::playExtendedEffect()
{
    if (_unitParamNode) {
        if (engine::Sprite* plusOne = engine::Sprite::create(kPlusOnePicture)) {
            // Without the count label the picture starts from the parameter node's origin, still
            // moved aside by the offset.
            const engine::Vec2 at = _unitEqNum ? _unitEqNum->getPosition() : engine::Vec2::ZERO;
            plusOne->setPosition(engine::Vec2(at.x + kPlusOneOffsetX, at.y));
            // The picture is drawn one step above the extension button, with any fraction dropped:
            // a button at 2 puts it at 3.
            const float buttonZ = _extensionButton ? _extensionButton->getGlobalZOrder() : 0.0f;
            plusOne->setGlobalZOrder(static_cast<float>(static_cast<int>(buttonZ + 1.0f)));
            // Starts clear so that the fade in shows it.
            plusOne->setOpacity(0);
            _unitParamNode->addChild(plusOne);
            // The sequence lasts 0.1 + 1.0 + 0.1 = 1.2 seconds and ends by removing the sprite, so
            // repeated extensions leave no pictures behind.
            plusOne->runAction(engine::Sequence::create(
                engine::FadeIn::create(kPlusOneFade), engine::DelayTime::create(kPlusOneHold),
                engine::FadeOut::create(kPlusOneFade), engine::RemoveSelf::create()));
            // Runs beside the fade sequence rather than inside it. Its duration is the same 1.2
            // seconds, so the rise of 16 fills the whole time the picture shows; a change to the
            // fade or hold times carries over to it.
            plusOne->runAction(engine::MoveBy::create(kPlusOneFade + kPlusOneHold + kPlusOneFade,
                                                      engine::Vec2(0.0f, kPlusOneRise)));
        }
    }
    const std::string sound = AudioManager::sharedManager()->getFilenameWithMappingNo(kExtendedSoundNumber);
    if (!sound.empty()) {
        KWAudioEngine::sharedInstance()->playEffect(sound);
    }
}

// Afterwards a press on the button reaches the observer as selectedBack() instead of
// selectedJumpToUnit(). The old handler has to go first, or one press would trigger both.
void QOXEquipmentSetListSelectLayer::changeTransitionButtonForParty()
{
    if (!_unitSelectButton) {
        return;
    }
    _unitSelectButton->setTitleForState(kPartyButtonTitle, engine::Control::State::NORMAL);
    // The layout bound the unit list's handler with this screen as its key.
    _unitSelectButton->removeTargetWithActionForControlEvents(this, nullptr,
                                                              engine::Control::EventType::TOUCH_UP_INSIDE);
    _unitSelectButton->addTargetWithActionForControlEvents(
        this, [this](engine::Ref* sender, engine::Control::EventType) { actionOfPartyButton(sender); },
        engine::Control::EventType::TOUCH_UP_INSIDE);
}

// The observer is passed straight to the picker and not remembered here, so a call made before the
// layout has bound the picker is lost.
void QOXEquipmentSetListSelectLayer::setPickerObserver(QOXEquipmentSetListPickerObserver* observer)
{
    if (_picker) {
        _picker->setObserver(observer);
    }
}

QOXEquipmentUnsetButton* QOXEquipmentSetListSelectLayer::getUnsetButton() const
{
    // Gives null until the first entry to the stage has added the button, which is why each caller
    // checks the result.
    return _unsetNode ? dynamic_cast<QOXEquipmentUnsetButton*>(_unsetNode->getChildByTag(kUnsetButtonTag)) : nullptr;
}

// Changes only the button's own state. The observer is not told, so this can be called while
// handling a tap without starting another one.
void QOXEquipmentSetListSelectLayer::selectUnsetButton()
{
    if (QOXEquipmentUnsetButton* button = getUnsetButton()) {
        button->updateByStatus(QOXEquipmentUnsetButton::SELECTED);
    }
}

void QOXEquipmentSetListSelectLayer::unselectUnsetButton()
{
    if (QOXEquipmentUnsetButton* button = getUnsetButton()) {
        button->updateByStatus(QOXEquipmentUnsetButton::UNSELECTED);
    }
}

// A missing button counts as not selected.
bool QOXEquipmentSetListSelectLayer::isSelectingUnsetButton() const
{
    QOXEquipmentUnsetButton* button = getUnsetButton();
    return button != nullptr && button->getStatus() == QOXEquipmentUnsetButton::SELECTED;
}

void QOXEquipmentSetListSelectLayer::setVisibleOfUnsetButton(bool visible)
{
    setShown(getUnsetButton(), visible);
}

// Like most handlers below, this changes nothing on the screen itself; the observer decides what
// follows, and without one the press is ignored.
void QOXEquipmentSetListSelectLayer::actionOfBackButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedBack();
    }
}

void QOXEquipmentSetListSelectLayer::actionOfSortButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedSort();
    }
}

void QOXEquipmentSetListSelectLayer::actionOfUnitIconButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedUnitIcon();
    }
}

void QOXEquipmentSetListSelectLayer::actionOfEqNumButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedEqNum();
    }
}

void QOXEquipmentSetListSelectLayer::actionOfExtensionButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedExtension();
    }
}

void QOXEquipmentSetListSelectLayer::actionOfCancelButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedCancel();
    }
}

void QOXEquipmentSetListSelectLayer::actionOfDecisionButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedDecision();
    }
}

void QOXEquipmentSetListSelectLayer::actionOfUnitSelectButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedJumpToUnit();
    }
}

void QOXEquipmentSetListSelectLayer::actionOfAllUnsetButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedAllUnset();
    }
}

void QOXEquipmentSetListSelectLayer::actionOfPrevButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedPrev();
    }
}

void QOXEquipmentSetListSelectLayer::actionOfNextButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedNext();
    }
}

void QOXEquipmentSetListSelectLayer::actionOfCategoryMenu(engine::Ref* sender)
{
    // The tapped tab's tag is its category, so the tags must follow the tab order, 0 for the
    // overview and 1 to 3 for the slots. A sender that is not a node is ignored.
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (_observer == nullptr || item == nullptr) {
        return;
    }
    const int category = item->getTag();
    // The tab is marked at once, before the observer acts, so it cannot be tapped again meanwhile.
    // The next update() marks the tabs again by the model's category, which has the last word.
    updateCategoryMenu(category);
    _observer->selectedCategory(category);
}

// Takes the same way out as the back button, so whatever the observer checks before leaving
// applies here too.
void QOXEquipmentSetListSelectLayer::actionOfPartyButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedBack();
    }
}

// Asks for the overview as the first tab does, but leaves the tabs alone; they follow when
// update() runs with the new category.
void QOXEquipmentSetListSelectLayer::actionOfReturnButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedCategory(kOverview);
    }
}
