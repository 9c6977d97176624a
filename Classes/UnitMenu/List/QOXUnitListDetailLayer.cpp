/*
 * Fills the unit detail panel from one unit and reports its buttons to an observer. The layout
 * reader creates the panel, binds its widgets by name and connects buttons to one shared handler,
 * which tells them apart by the tags given on entering the stage. update is the entry point for
 * content: it runs the single update methods for buttons, texts and stats, then reopens the stored
 * tab. Tab buttons are handled here, the others go to the observer. Widgets may be absent from the
 * layout, so the fill methods check for null before touching them.
 */
#include "UnitMenu/List/QOXUnitListDetailLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Widget/CCBLabelTTFSharpShadowLoader.h"
#include "Core/Widget/KWControlButton.h"
#include "QOX/Common/QOXWidgetFill.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXEvoMateDivListBoard.h"
#include "QOX/Unit/QOXEvoMateListLayer.h"
#include "QOX/Unit/QOXEvoMateNormalListLayer.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/List/QOXUnitListDetailLayerLoader.h"
#include "UnitMenu/List/QOXUnitListDetailLayerObserver.h"

#include "engine/base/Array.h"
#include "engine/base/Color.h"
#include "engine/base/Dictionary.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/Log.h"

#include <cstdio>
#include <map>

namespace {

constexpr const char* kTag = "QOXUnitListDetailLayer";
// The states are joined as bits into one mask, so a single call gives a button the same picture
// idle and pressed; the disabled state is not covered.
constexpr auto kNormalAndHighlighted = static_cast<engine::Control::State>(
    static_cast<int>(engine::Control::State::NORMAL) | static_cast<int>(engine::Control::State::HIGH_LIGHTED));

// The pattern must take exactly one int. Text longer than 127 characters is cut off by snprintf.
std::string formatted(const char* pattern, int value)
{
    char text[128];
    std::snprintf(text, sizeof(text), pattern, value);
    return text;
}

// Level 12 of 40 becomes "12 / 40"; also used for worn and open equipment slots.
std::string fraction(int value, int limit)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%d / %d", value, limit);
    return text;
}

void setText(engine::Label* label, const std::string& text)
{
    if (label != nullptr) {
        label->setString(text);
    }
}

void setShown(engine::Node* node, bool shown)
{
    if (node != nullptr) {
        node->setVisible(shown);
    }
}

// The picture of a tab: its own name when it is the open tab, with "_" before ".png" otherwise.
std::string tabPicture(const char* name, bool open)
{
    // For "status_tab" this gives the folder followed by "status_tab.png" when open and
    // "status_tab_.png" when closed, so both pictures have to exist for each tab.
    return std::string(QOXUnitListDetailLayer::kTabPictureFolder) + name + (open ? ".png" : "_.png");
}

} // namespace

QOXUnitListDetailLayer::~QOXUnitListDetailLayer()
{
    _observer = nullptr;
}

QOXUnitListDetailLayer* QOXUnitListDetailLayer::createFromCcbi()
{
    QOXUnitListDetailLayerLoader* panelLoader = QOXUnitListDetailLayerLoader::create();
    CCBLabelTTFSharpShadowLoader* labelLoader = CCBLabelTTFSharpShadowLoader::create();
    if (!panelLoader || !labelLoader) {
        return nullptr;
    }
    const std::map<std::string, engine::NodeLoader*> loaders = {
        {kLoaderName, panelLoader},
        {kLabelLoaderName, labelLoader},
    };
    CCBCustomLayer* root = CCBCustomLayer::createFromCcbi(kLayoutFile, loaders, nullptr, engine::Size::ZERO);
    auto* panel = dynamic_cast<QOXUnitListDetailLayer*>(root);
    // Only a root of the wrong class is logged here. A root that is null passes silently, and the
    // caller reports the missing panel.
    if (!panel && root) {
        engine::Log::error(kTag, std::string("the root of ") + kLayoutFile + " is of another class");
    }
    return panel;
}

void QOXUnitListDetailLayer::onEnter()
{
    QOXUnitDetailLayer::onEnter();
    // Done on each entry, after the layout has bound the buttons; without the tags actionOfButton
    // could not tell which button was pressed.
    giveButtonTags();
    listenForClaimedTouches();
}

void QOXUnitListDetailLayer::onExit()
{
    CCBCustomLayer::onExit();
    // Ends the listening begun in onEnter, so the pair has to stay matched when either method
    // changes.
    stopListeningForTouches();
}

void QOXUnitListDetailLayer::giveButtonTags()
{
    const std::pair<engine::ControlButton*, int> tags[] = {
        {_closeButton.get(), kTagClose},         {_lockButton.get(), kTagLock},
        {_equipmentButton.get(), kTagEquipment}, {_weaponButton.get(), kTagWeapon},
        {_armorButton.get(), kTagArmor},         {_accessoryButton.get(), kTagAccessory},
        {_mixButton.get(), kTagMix},             {_evoButton.get(), kTagEvo},
        {_leaderButton.get(), kTagLeader},       {_collectionButton.get(), kTagCollection},
        {_statusButton.get(), kTagStatusTab},    {_descButton.get(), kTagDescTab},
        {_evoMateButton.get(), kTagEvoMateTab},  {_prevButton.get(), kTagPrev},
        {_nextButton.get(), kTagNext},
    };
    for (const auto& [button, tag] : tags) {
        if (button != nullptr) {
            button->setTag(tag);
        }
    }
}

bool QOXUnitListDetailLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // The layout can name another object as the owner of a member; those are refused so that their
    // names do not land in this panel's fields.
    if (target != this) {
        return false;
    }
    // The members shared with the base panel are tried first, so a name it accepts never reaches
    // the tables below.
    if (bindDetailMember(memberName, node)) {
        return true;
    }
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {
        {"StatusTab", &_statusTab},
        {"DescTab", &_descTab},
        {"EvoMateTab", &_evoMateTab},
    };
    const std::map<std::string, engine::RefPtr<engine::Scale9Sprite>*> gauges = {
        {"UnitExpGauge", &_unitExpGauge},
    };
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {
        {"UnitLevel", &_unitLevel},
        {"UnitRestExp", &_unitRestExp},
        {"UnitHp", &_unitHp},
        {"UnitCost", &_unitCost},
        {"UnitAtk", &_unitAtk},
        {"UnitDef", &_unitDef},
        {"UnitRe", &_unitRe},
        {"UnitSpd", &_unitSpd},
        {"UnitHpEq", &_unitHpEq},
        {"UnitAtkEq", &_unitAtkEq},
        {"UnitDefEq", &_unitDefEq},
        {"UnitReEq", &_unitReEq},
        {"UnitSpdEq", &_unitSpdEq},
        {"UnitDesc", &_unitDesc},
        {"UnitEqNum", &_unitEqNum},
    };
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {
        {"CloseButton", &_closeButton},
        {"LockButton", &_lockButton},
        {"EquipmentButton", &_equipmentButton},
        {"WeaponButton", &_weaponButton},
        {"ArmorButton", &_armorButton},
        {"AccessoryButton", &_accessoryButton},
        {"MixButton", &_mixButton},
        {"EvoButton", &_evoButton},
        {"LeaderButton", &_leaderButton},
        {"CollectionButton", &_collectionButton},
        {"StatusButton", &_statusButton},
        {"DescButton", &_descButton},
        {"EvoMateButton", &_evoMateButton},
        {"PrevButton", &_prevButton},
        {"NextButton", &_nextButton},
    };
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {
        {"StatusNode", &_statusNode},
        {"DescNode", &_descNode},
        {"EvoMateNode", &_evoMateNode},
    };
    // The table keys must equal the member names in the layout file. A name that no longer matches
    // leaves its field null, and the fill methods then skip that widget without a crash.
    return MemberBinding::bindListed(memberName, node, kTag, sprites, gauges, labels, buttons, nodes);
}

engine::ControlHandler QOXUnitListDetailLayer::onResolveControlSelector(engine::Ref* target,
                                                                        const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfButton") {
        return {};
    }
    // The handler captures this panel as a plain pointer, so it must not be called after the panel
    // is gone.
    return [this](engine::Ref* sender, int event) { actionOfButton(sender, event); };
}

void QOXUnitListDetailLayer::actionOfButton(engine::Ref* sender, int)
{
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (button == nullptr) {
        return;
    }
    const int tag = button->getTag();
    // Tab switches are complete in themselves and return here, so they work without an observer.
    // Previous and next only play their sound and then fall through to the second switch.
    switch (tag) {
    case kTagStatusTab:
        QOXPageLayer::playSEClick();
        dispStatus();
        return;
    case kTagDescTab:
        QOXPageLayer::playSEClick();
        dispDesc();
        return;
    case kTagEvoMateTab:
        QOXPageLayer::playSEClick();
        dispEvoMate();
        return;
    case kTagPrev:
    case kTagNext:
        QOXPageLayer::playSEClick();
        break;
    default:
        break;
    }
    if (_observer == nullptr) {
        return;
    }
    switch (tag) {
    case kTagClose:
        _observer->close(this);
        break;
    case kTagLock:
        _observer->unitLock(this);
        break;
    case kTagEquipment:
        _observer->equipment(this);
        break;
    case kTagWeapon:
        // The categories 1, 2 and 3 for weapon, armor and accessory must agree with getSlotButton,
        // which maps the same numbers back to the buttons.
        _observer->multiEquipment(1);
        break;
    case kTagArmor:
        _observer->multiEquipment(2);
        break;
    case kTagAccessory:
        _observer->multiEquipment(3);
        break;
    case kTagMix:
        _observer->mix(this);
        break;
    case kTagEvo:
        _observer->evo(this);
        break;
    case kTagLeader:
        _observer->leader(this);
        break;
    case kTagCollection:
        _observer->collection(this);
        break;
    case kTagPrev:
        _observer->changeUnit(-1);
        break;
    case kTagNext:
        _observer->changeUnit(1);
        break;
    default:
        break;
    }
}

bool QOXUnitListDetailLayer::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    engine::Node* centre = getCenterNode();
    engine::Node* background = getBackGround();
    // The loop below needs all of these widgets; if one is missing, the touch is left unclaimed.
    if (touch == nullptr || !centre || !background || !_mixButton || !_evoButton || !_prevButton || !_nextButton) {
        return false;
    }
    // A bounding box is expressed in its parent's coordinates, so comparing it with a point in the
    // centre node's space relies on the areas being direct children of that node.
    const engine::Vec2 point = centre->convertToNodeSpace(touch->getLocation());
    for (engine::Node* area : {background, static_cast<engine::Node*>(_mixButton.get()),
                               static_cast<engine::Node*>(_evoButton.get()),
                               static_cast<engine::Node*>(_prevButton.get()),
                               static_cast<engine::Node*>(_nextButton.get())}) {
        if (area->getBoundingBox().containsPoint(point)) {
            // True claims the touch for the panel; a touch outside these areas returns false and
            // can go on to other listeners.
            return true;
        }
    }
    return false;
}

void QOXUnitListDetailLayer::setShownUnit(QOXUnit* unit)
{
    _shownUnit = unit;
}

// ---- filling ----------------------------------------------------------------------------------

void QOXUnitListDetailLayer::update(QOXUnit* unit, engine::Dictionary* evoMateCounts)
{
    // A null unit leaves the previous content, tab and timeline untouched.
    if (unit == nullptr) {
        return;
    }
    // Kept for the whole fill: the caller's reference may be the last.
    engine::RefPtr<QOXUnit> keep(unit);
    const QOXUnit::Master& master = unit->getMaster();
    const QOXUnit::Parameter& owned = unit->getParameter();

    updateDetailBase(unit);

    if (_unitExpGauge) {
        // The percentage becomes a horizontal scale: 45 gives 0.45 and 100 gives the full width.
        _unitExpGauge->setScaleX(owned.per / 100.0f);
    }
    updateLockButton(unit->isLocked());
    updateMixButton(master.mate_type);
    updateEvoButton(master.evo_flg);
    updateLeaderButton(owned.leader, master.mate_type);
    updateCollectionButton(master.hide_flg);
    updateEvoMate(master, evoMateCounts);

    setText(getUnitSex(), getSexText(master.sex));
    setText(_unitLevel.get(), fraction(owned.lv, owned.lv_max));
    setText(_unitRestExp.get(), owned.restExp);
    setText(_unitCost.get(), formatted("%d", owned.cost));
    setText(_unitDesc.get(), master.description);
    updateStatus(unit);

    // The timeline depends on whether the unit wears anything, so it is chosen again for each
    // unit.
    playTimeline(getTimelineName(unit));
    // Has to follow updateEvoMate, which makes the material node visible whenever there are
    // counts; this call hides it again unless its tab is the open one.
    updateTabStatus();
    setShownUnit(unit);
}

void QOXUnitListDetailLayer::updateStatus(const QOXUnit* unit)
{
    const QOXUnit::Parameter& owned = unit->getParameter();
    // The slots always show this unit: left as they were, a unit without slot equipment would show
    // the previous unit's equipment, and a material unit slot buttons it cannot use.
    for (int category : {1, 2, 3}) {
        updateSlotButton(unit, category);
    }
    setText(_unitEqNum.get(), fraction(unit->getEquippedNum(), owned.eq_open_num));
    // Both kinds of equipment share the panel. The single older item is drawn only when no slot
    // equipment is worn, and after the slot buttons have been refreshed.
    if (!unit->isEquippedMulti()) {
        // A unit without slot equipment may wear the one item of the older rules.
        updateEquipmentButton(owned.m_eq_id, unit->getMaster().mate_type);
    }
    // The first row of labels takes the stats and the second their equipment counterparts. Both
    // rows list HP, attack, defence, Re and speed in the same order, which has to be kept.
    updateStatRows(unit, {{_unitHp.get(), _unitAtk.get(), _unitDef.get(), _unitRe.get(), _unitSpd.get()},
                          {_unitHpEq.get(), _unitAtkEq.get(), _unitDefEq.get(), _unitReEq.get(), _unitSpdEq.get()}});
}

std::string QOXUnitListDetailLayer::getTimelineName(const QOXUnit* unit)
{
    // The null check comes first, so a missing unit counts as unequipped and gets "intro".
    return unit != nullptr && unit->isEquipped() ? "param_fade_out" : "intro";
}

std::string QOXUnitListDetailLayer::getTimelineNameForExchangeUnit(const QOXUnit* unit)
{
    // Makes the same choice as getTimelineName but with the names for exchanging the shown unit.
    return unit != nullptr && unit->isEquipped() ? "param_fade_in_out" : "Default Timeline";
}

void QOXUnitListDetailLayer::setButtonPicture(engine::ControlButton* button, const std::string& file)
{
    KWControlButton::setBackgroundSpriteForStates(button, file, kNormalAndHighlighted);
}

void QOXUnitListDetailLayer::updateLockButton(bool locked)
{
    setButtonPicture(_lockButton.get(), locked ? kLockedPicture : kLockPicture);
}

void QOXUnitListDetailLayer::updateMixButton(int mateType)
{
    if (!_mixButton) {
        return;
    }
    // A material unit cannot be trained.
    setButtonPicture(_mixButton.get(), mateType != 0 ? kMixOffPicture : kMixPicture);
    // Picture and touch follow the same test, so a button drawn as off does not react.
    _mixButton->setTouchEnabled(mateType == 0);
}

void QOXUnitListDetailLayer::updateEvoButton(int evoFlag)
{
    if (!_evoButton) {
        return;
    }
    // Any flag above 0 allows evolution; 0 or a negative value shows the off picture and stops
    // touches.
    setButtonPicture(_evoButton.get(), evoFlag > 0 ? kEvoPicture : kEvoOffPicture);
    _evoButton->setTouchEnabled(evoFlag > 0);
}

void QOXUnitListDetailLayer::updateLeaderButton(int leaderFlag, int mateType)
{
    if (!_leaderButton) {
        return;
    }
    // Tested before the unit type, so a current leader shows the leader picture whatever its type.
    // Touch is switched off because there is nothing left to choose, while the button stays
    // enabled and visible.
    if (leaderFlag > 0) {
        setButtonPicture(_leaderButton.get(), kLeaderPicture);
        _leaderButton->setTouchEnabled(false);
        _leaderButton->setEnabled(true);
        _leaderButton->setVisible(true);
        return;
    }
    // A material unit cannot lead, so its button is both hidden and disabled. The other branches
    // set enabled and visible again because the same button is reused for the next unit.
    if (mateType != 0) {
        _leaderButton->setEnabled(false);
        _leaderButton->setVisible(false);
        return;
    }
    setButtonPicture(_leaderButton.get(), kNotLeaderPicture);
    _leaderButton->setTouchEnabled(true);
    _leaderButton->setEnabled(true);
    _leaderButton->setVisible(true);
}

void QOXUnitListDetailLayer::updateCollectionButton(int hideFlag)
{
    // Any nonzero flag hides the button.
    setShown(_collectionButton.get(), hideFlag == 0);
}

void QOXUnitListDetailLayer::updateEvoMate(const QOXUnit::Master& master, engine::Dictionary* counts)
{
    // Null means the page offers no material tab, so its content, button and tab picture all
    // disappear. An empty dictionary is different: the tab is shown.
    if (counts == nullptr) {
        setShown(_evoMateNode.get(), false);
        setShown(_evoMateButton.get(), false);
        setShown(_evoMateTab.get(), false);
        return;
    }
    setShown(_evoMateNode.get(), true);
    if (_evoMateButton) {
        _evoMateButton->setVisible(true);
        // Enabled for now; showTab disables it again if this is the open tab.
        _evoMateButton->setEnabled(true);
    }
    setShown(_evoMateTab.get(), true);
    if (!_evoMateNode) {
        return;
    }
    // The list is found by name, so it is built for the first unit that needs it and only refilled
    // for later ones.
    auto* list = _evoMateNode->getChildByName<QOXEvoMateListLayer>(kMateListName);
    if (list == nullptr) {
        list = QOXEvoMateListLayer::create();
        if (list == nullptr) {
            return;
        }
        // With the anchor respected and set to the middle, the position at half the node's size
        // centres the list. In a node of 600 by 400 it sits at 300, 200.
        list->setIgnoreAnchorPointForPosition(false);
        list->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size& size = _evoMateNode->getContentSize();
        list->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
        list->setName(kMateListName);
        _evoMateNode->addChild(list);
    }
    list->updateEvoMate(master, counts);
}

void QOXUnitListDetailLayer::updateEquipmentButton(int equipmentMasterId, int mateType)
{
    if (!_equipmentButton) {
        return;
    }
    std::string file = kSetEquipmentPicture;
    // The unit type wins over the worn item: a material unit gets the no-equipment picture even
    // with an id above 0. Otherwise the id selects the item's picture, and an id of 0 keeps the
    // picture for setting equipment.
    if (mateType != 0) {
        file = kNoEquipmentPicture;
    } else if (equipmentMasterId > 0) {
        file = formatted(kEquipmentPicture, equipmentMasterId);
    }
    setButtonPicture(_equipmentButton.get(), file);
    // Touch stays on for a material unit as well; QOXUnitListDetail::equipment ignores the press
    // in that case.
    _equipmentButton->setTouchEnabled(true);
    _equipmentButton->setVisible(true);
    _equipmentButton->setZoomOnTouchDown(false);
}

engine::ControlButton* QOXUnitListDetailLayer::getSlotButton(int category) const
{
    switch (category) {
    case 1:
        return _weaponButton.get();
    case 2:
        return _armorButton.get();
    case 3:
        return _accessoryButton.get();
    // An unknown category gives null, which updateSlotButton treats as nothing to do.
    default:
        return nullptr;
    }
}

void QOXUnitListDetailLayer::updateSlotButton(const QOXUnit* unit, int category)
{
    engine::ControlButton* button = getSlotButton(category);
    if (button == nullptr || unit == nullptr) {
        return;
    }
    // Returns before the marks are handled, which is enough because they are children of the
    // button and vanish with it.
    if (unit->getMaster().mate_type != 0) {
        button->setVisible(false);
        return;
    }
    QOXEquipment* worn = unit->getEquipmentByCategory(category);
    // A worn item shows its own picture by master id; an empty slot shows the category's picture
    // for setting equipment.
    setButtonPicture(button, worn != nullptr ? formatted(kEquipmentPicture, worn->getMaster().m_eq_id)
                                             : getEquipmentSetButtonPath(category));
    button->setTouchEnabled(true);
    button->setVisible(true);
    button->setZoomOnTouchDown(false);

    const engine::Size& size = button->getContentSize();
    // The mark is looked up by tag so that repeated updates reuse one sprite instead of stacking a
    // new one on the button each time.
    engine::Node* mark = button->getChildByTag(kTagDedicatedMark);
    if (mark == nullptr) {
        if (engine::Sprite* made = engine::Sprite::create(getNonDedicatedPath(category))) {
            // Anchored at its own top right corner and placed at the button's, so it lies inside
            // that corner.
            made->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
            made->setPosition(engine::Vec2(size.width, size.height));
            button->addChild(made, button->getLocalZOrder() + 1, kTagDedicatedMark);
            mark = made;
        }
    }
    // Set on every update, since the sprite may still be visible from the previous unit. It needs
    // a worn item whose status for this card is exactly 2.
    setShown(mark, worn != nullptr && worn->getDedicatedStatusByCardId(unit->getMaster().m_card_id) == 2);

    engine::Node* cover = button->getChildByTag(kTagFullCover);
    if (cover == nullptr) {
        if (engine::Sprite* made = engine::Sprite::create(kFullCoverPicture)) {
            made->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
            made->setOpacity(kFullCoverOpacity);
            made->setScale(kFullCoverScale);
            button->addChild(made, button->getLocalZOrder() + 1, kTagFullCover);
            cover = made;
        }
    }
    // Covers an empty slot when the unit reports that it is fully equipped. As the mark above
    // needs a worn item and the cover an empty slot, the two are never visible together.
    setShown(cover, worn == nullptr && unit->isFullEquipped());
}

// ---- tabs -------------------------------------------------------------------------------------

void QOXUnitListDetailLayer::dispStatus()
{
    showTab(kTabStatus);
}

void QOXUnitListDetailLayer::dispDesc()
{
    showTab(kTabDesc);
}

void QOXUnitListDetailLayer::dispEvoMate()
{
    showTab(kTabEvoMate);
}

void QOXUnitListDetailLayer::showTab(int type)
{
    // Remembered so that the next update reopens the same tab for another unit.
    _tabType = type;
    const struct {
        int type;
        engine::Node* node;
        engine::ControlButton* button;
        engine::Sprite* tab;
        const char* picture;
    } tabs[] = {
        {kTabStatus, _statusNode.get(), _statusButton.get(), _statusTab.get(), "status_tab"},
        {kTabDesc, _descNode.get(), _descButton.get(), _descTab.get(), "desc_tab"},
        {kTabEvoMate, _evoMateNode.get(), _evoMateButton.get(), _evoMateTab.get(), "evo_mate_tab"},
    };
    for (const auto& tab : tabs) {
        const bool open = tab.type == type;
        setShown(tab.node, open);
        if (tab.button != nullptr) {
            // The open tab's button is disabled, so it cannot be pressed again, and the buttons of
            // the closed tabs are enabled.
            tab.button->setEnabled(!open);
        }
        if (tab.tab != nullptr) {
            QOXWidgetFill::show(tab.tab, tabPicture(tab.picture, open));
        }
    }
}

void QOXUnitListDetailLayer::updateTabStatus()
{
    // Reapplies the stored tab after a fill; a value that matches no tab leaves the nodes and
    // buttons as they are.
    switch (_tabType) {
    case kTabStatus:
        dispStatus();
        break;
    case kTabDesc:
        dispDesc();
        break;
    case kTabEvoMate:
        dispEvoMate();
        break;
    default:
        break;
    }
}
