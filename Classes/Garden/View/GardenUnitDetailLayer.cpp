/*
 * Fills a unit card read from a layout and passes its taps to an observer. Loading binds the named
 * widgets to members and the selectors to two handlers, which tell the sender apart by comparing
 * it with those members. update then writes the texts, gauge and pictures, and takes one of two
 * paths: buttons for the player's own garden, plain icons for another player's. The touch listener
 * lives only between onEnter and onExit, and claims touches on the card and its outer buttons.
 */
#include "Garden/View/GardenUnitDetailLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Widget/CCBLabelTTFSharpShadowLoader.h"
#include "Core/Widget/MenuItemAnimationImageLoader.h"
#include "Garden/View/GardenUnitDetailLayerLoader.h"
#include "Garden/View/GardenUnitDetailLayerObserver.h"
#include "QOX/Common/QOXWidgetFill.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"

#include <map>

namespace {

constexpr const char* kTag = "GardenUnitDetailLayer";

// The small picture of the equipment master id, as buttons and icons show it.
std::string equipmentPicture(int masterId)
{
    return StringTranslator::withNumbers(GardenUnitDetailLayer::kEquipmentPicture, {masterId});
}

void setText(engine::Label* label, const std::string& text)
{
    // A label the layout did not bind is skipped, so the rest of the card can still be filled.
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

void setEnabledItem(engine::MenuItem* item, bool enabled)
{
    if (item != nullptr) {
        item->setEnabled(enabled);
    }
}

// The child of the tag, made from the picture on the first call and kept from then on, one above
// the holder's z order; null when the picture does not load.
engine::Node* markOf(engine::Node* holder, int tag, const std::string& picture)
{
    if (engine::Node* mark = holder->getChildByTag(tag)) {
        return mark;
    }
    engine::Sprite* made = engine::Sprite::create(picture);
    if (made != nullptr) {
        // The tag is how later calls find the mark again, so refilling the card for another unit
        // reuses it instead of stacking a second one.
        holder->addChild(made, holder->getLocalZOrder() + 1, tag);
    }
    return made;
}

// The mark of equipment dedicated to other units, at the holder's top-right corner.
void showDedicatedMark(engine::Node* holder, const QOXEquipment* worn, const QOXUnit* unit, int category)
{
    engine::Node* mark =
        markOf(holder, GardenUnitDetailLayer::kTagDedicatedMark, QOXUnitDetailLayer::getNonDedicatedPath(category));
    if (mark == nullptr) {
        return;
    }
    const engine::Size& size = holder->getContentSize();
    // The mark's own top-right corner is pinned to the holder's, so on a holder of 80 by 80 it
    // sits at (80, 80) and extends inward.
    mark->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    mark->setPosition(engine::Vec2(size.width, size.height));
    // Set on each fill because the mark outlives the unit it was made for. An empty slot hides it,
    // and so does any status other than 2.
    mark->setVisible(worn != nullptr && worn->getDedicatedStatusByCardId(unit->getMaster().m_card_id) == 2);
}

// Whether the unit counts as wearing equipment: in its slots when it has slot equipment, else the
// one item of the older rules.
bool wearsEquipment(const QOXUnit* unit)
{
    if (unit == nullptr) {
        return false;
    }
    // The slot rules win: for a unit with slot equipment the single m_eq_id is not looked at.
    if (unit->isEquippedMulti()) {
        return unit->isEquipped();
    }
    return unit->getParameter().m_eq_id > 0;
}

} // namespace

GardenUnitDetailLayer::~GardenUnitDetailLayer()
{
    _observer = nullptr;
}

GardenUnitDetailLayer* GardenUnitDetailLayer::createFromCcbi()
{
    GardenUnitDetailLayerLoader* cardLoader = GardenUnitDetailLayerLoader::create();
    CCBLabelTTFSharpShadowLoader* labelLoader = CCBLabelTTFSharpShadowLoader::create();
    MenuItemAnimationImageLoader* itemLoader = MenuItemAnimationImageLoader::create();
    // A null card is an expected result for the caller: GardenUnitDetail then stays empty.
    if (!cardLoader || !labelLoader || !itemLoader) {
        return nullptr;
    }
    const std::map<std::string, engine::NodeLoader*> loaders = {
        {kLoaderName, cardLoader},
        {kLabelLoaderName, labelLoader},
        {kMenuItemLoaderName, itemLoader},
    };
    CCBCustomLayer* root = CCBCustomLayer::createFromCcbi(kLayoutFile, loaders, nullptr, engine::Size::ZERO);
    auto* card = dynamic_cast<GardenUnitDetailLayer*>(root);
    // Logged only when a root was built but has the wrong class; a null root just gives a null
    // card.
    if (!card && root) {
        engine::Log::error(kTag, std::string("the root of ") + kLayoutFile + " is of another class");
    }
    return card;
}

bool GardenUnitDetailLayer::init()
{
    return QOXUnitDetailLayer::init();
}

void GardenUnitDetailLayer::onEnter()
{
    QOXUnitDetailLayer::onEnter();
    // One listener at a time: a second would report the same touch twice. onExit resets the
    // member, so the next entering registers afresh.
    if (_touchListener) {
        return;
    }
    // Swallowed only when claimed: a touch beside the card goes on to the layer below it.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The callback holds a bare pointer to this card, which is why onExit has to take the listener
    // out of the dispatcher.
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    _touchListener = listener;
}

void GardenUnitDetailLayer::onExit()
{
    QOXUnitDetailLayer::onExit();
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener.get());
        _touchListener.reset();
    }
}

bool GardenUnitDetailLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // The base card gets the first try, so a name it binds does not reach the tables below.
    if (bindDetailMember(memberName, node)) {
        return true;
    }
    // The tables map layout names to the addresses of the members, grouped by widget class. A new
    // widget needs an entry in the table of its class, with the name spelled exactly as in the
    // layout.
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {
        {"LeaderIcon", &_leaderIcon},       {"EqIcon", &_eqIcon},
        {"WeaponIcon", &_weaponIcon},       {"ArmorIcon", &_armorIcon},
        {"AccessoryIcon", &_accessoryIcon},
    };
    const std::map<std::string, engine::RefPtr<engine::Scale9Sprite>*> gauges = {
        {"UnitExpGauge", &_unitExpGauge},
    };
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {
        {"UnitLevel", &_unitLevel}, {"UnitRestExp", &_unitRestExp}, {"UnitHp", &_unitHp},
        {"UnitCost", &_unitCost},   {"UnitAtk", &_unitAtk},         {"UnitDef", &_unitDef},
        {"UnitRe", &_unitRe},       {"UnitSpd", &_unitSpd},         {"UnitHpEq", &_unitHpEq},
        {"UnitAtkEq", &_unitAtkEq}, {"UnitDefEq", &_unitDefEq},     {"UnitReEq", &_unitReEq},
        {"UnitSpdEq", &_unitSpdEq}, {"UnitEqNum", &_unitEqNum},
    };
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {
        {"CloseButton", &_closeButton},
    };
    const std::map<std::string, engine::RefPtr<engine::Menu>*> menus = {
        {"UnderMenu", &_underMenu},
    };
    const std::map<std::string, engine::RefPtr<MenuItemAnimationImage>*> items = {
        {"LeaderButton", &_leaderButton},
        {"LockButton", &_lockButton},
        {"EquipmentButton", &_equipmentButton},
        {"WeaponButton", &_weaponButton},
        {"ArmorButton", &_armorButton},
        {"AccessoryButton", &_accessoryButton},
        {"CollectionButton", &_collectionButton},
        {"MixButton", &_mixButton},
        {"EvoButton", &_evoButton},
        {"PrevUnitButton", &_prevUnitButton},
        {"NextUnitButton", &_nextUnitButton},
    };
    return MemberBinding::bindListed(memberName, node, kTag, sprites, gauges, labels, buttons, menus, items);
}

engine::MenuItemHandler GardenUnitDetailLayer::onResolveMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName)
{
    // The menu items share this one selector, and actionOfMenu sorts them out by sender. An
    // unknown name gives an empty handler.
    if (target != this || selectorName != "actionOfMenu") {
        return {};
    }
    return [this](engine::Ref* sender) { actionOfMenu(sender); };
}

engine::ControlHandler GardenUnitDetailLayer::onResolveControlSelector(engine::Ref* target,
                                                                       const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfButton") {
        return {};
    }
    return [this](engine::Ref* sender, int event) { actionOfButton(sender, event); };
}

void GardenUnitDetailLayer::actionOfMenu(engine::Ref* sender)
{
    // Without an observer the taps have no effect; the card changes nothing by itself.
    if (_observer == nullptr || sender == nullptr) {
        return;
    }
    // Compared by identity: the items carry no tags of their own.
    if (sender == _prevUnitButton.get()) {
        // The step is relative: -1 asks for the previous unit and 1 for the next. Choosing that
        // unit and refilling the card is left to the observer.
        _observer->changeUnit(this, -1);
    } else if (sender == _nextUnitButton.get()) {
        _observer->changeUnit(this, 1);
    } else if (sender == _leaderButton.get()) {
        _observer->leader(this);
    } else if (sender == _lockButton.get()) {
        _observer->unitLock(this);
    } else if (sender == _equipmentButton.get()) {
        _observer->equipment(this);
    } else if (sender == _weaponButton.get()) {
        // The numbers are the slot categories, the same as in getSlotButton and getSlotIcon: 1
        // weapon, 2 armor, 3 accessory. They have to stay in step.
        _observer->multiEquipment(1);
    } else if (sender == _armorButton.get()) {
        _observer->multiEquipment(2);
    } else if (sender == _accessoryButton.get()) {
        _observer->multiEquipment(3);
    } else if (sender == _collectionButton.get()) {
        _observer->collection(this);
    } else if (sender == _mixButton.get()) {
        _observer->mix(this);
    } else if (sender == _evoButton.get()) {
        _observer->evo(this);
    }
}

void GardenUnitDetailLayer::actionOfButton(engine::Ref* sender, int)
{
    // The kind of control event is ignored, so whichever event the layout connected to the close
    // button closes the card.
    if (_observer != nullptr && sender != nullptr && sender == _closeButton.get()) {
        _observer->close();
    }
}

bool GardenUnitDetailLayer::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    engine::Node* centre = getCenterNode();
    engine::Node* background = getBackGround();
    // All of these areas are needed for the test below; if one is missing, the touch is not
    // claimed and goes on to the layers beneath.
    if (touch == nullptr || !centre || !background || !_prevUnitButton || !_nextUnitButton || !_mixButton ||
        !_evoButton) {
        return false;
    }
    // The areas are compared in the centre node's coordinates, so the touch is converted once and
    // the same point serves for each of them.
    const engine::Vec2 point = centre->convertToNodeSpace(touch->getLocation());
    auto inside = [&point](const engine::Node* area) { return area->getBoundingBox().containsPoint(point); };
    // The stepping buttons count only while shown: the profile page hides them, and the space
    // beside the card is then the modal layer's.
    return inside(background) || (_prevUnitButton->isVisible() && inside(_prevUnitButton.get())) ||
           (_nextUnitButton->isVisible() && inside(_nextUnitButton.get())) || inside(_mixButton.get()) ||
           inside(_evoButton.get());
}

// ---- filling ----------------------------------------------------------------------------------

void GardenUnitDetailLayer::update(QOXUnit* unit, bool ownGarden)
{
    // A null unit leaves the card as it was, which also covers a GardenUnitDetail that entered the
    // scene before it was given a unit.
    if (unit == nullptr) {
        return;
    }
    // Kept for the whole fill: the caller's reference may be the last.
    engine::RefPtr<QOXUnit> keep(unit);
    const QOXUnit::Master& master = unit->getMaster();
    const QOXUnit::Parameter& owned = unit->getParameter();

    engine::Array* commands = getCommadsForDetail(unit);
    engine::Dictionary* skill = getSkillForDetail(unit);
    updateBase(unit);
    updateCommands(commands);
    updateSkill(skill, owned.skill_lv);
    updateLimitBreak(unit);

    // The experience comes as a percentage and the gauge takes a fraction: 45 becomes 0.45. The
    // float divisor matters, since dividing whole numbers would drop the fraction.
    updateExpGauge(owned.per / 100.0f);
    setText(getUnitSex(), getSexText(master.sex));
    setText(_unitLevel.get(), StringTranslator::withNumbers("%d / %d", {owned.lv, owned.lv_max}));
    setText(_unitRestExp.get(), owned.restExp);
    setText(_unitCost.get(), StringTranslator::withNumbers("%d", {owned.cost}));
    updateStats(unit);

    // Equipment and leadership are shown by buttons in the own garden and by icons elsewhere, so
    // each path hides the other's widgets.
    if (ownGarden) {
        for (engine::Node* icon :
             {_eqIcon.get(), _weaponIcon.get(), _armorIcon.get(), _accessoryIcon.get(), _leaderIcon.get()}) {
            setShown(icon, false);
        }
        updateOwnGardenButtons(unit);
    } else {
        updateOtherGardenIcons(unit);
        for (engine::Node* button :
             {_equipmentButton.get(), _weaponButton.get(), _armorButton.get(), _accessoryButton.get(),
              _leaderButton.get(), _lockButton.get(), _collectionButton.get(), _mixButton.get(), _evoButton.get()}) {
            setShown(button, false);
        }
    }
    // Comes after the filling, so the timeline starts on a card that already shows this unit.
    // Which one plays depends on whether the unit wears equipment.
    playTimeline(getTimelineName(unit));
}

void GardenUnitDetailLayer::updateStats(const QOXUnit* unit)
{
    const QOXUnit::Parameter& owned = unit->getParameter();
    QOXEquipment::Parameter bonus;
    // The bonuses come from one source or the other and are not added together: the total over the
    // slots, or the eq_ values stored with the unit under the older rules.
    if (unit->isEquippedMulti()) {
        bonus = unit->getEquipmentTotalParam();
        setText(_unitEqNum.get(),
                StringTranslator::withNumbers("%d / %d", {unit->getEquippedNum(), owned.eq_open_num}));
    } else {
        bonus.hp = owned.eq_hp;
        bonus.atk = owned.eq_atk;
        bonus.def = owned.eq_def;
        bonus.re = owned.eq_re;
        bonus.spd = owned.eq_spd;
        // Left as it was, the count would be the unit shown before's.
        setText(_unitEqNum.get(), "");
    }
    // Each row ties a stat to its bonus label, so that number and colour come from the same pair.
    // With hp 1200 and a bonus of 50 the stat reads 1200 in yellow and the bonus +50 in white; the
    // two are not summed here.
    const struct {
        engine::Label* stat;
        engine::Label* bonusLabel;
        int value;
        int bonus;
    } rows[] = {
        {_unitHp.get(), _unitHpEq.get(), owned.hp, bonus.hp},
        {_unitAtk.get(), _unitAtkEq.get(), owned.atk, bonus.atk},
        {_unitDef.get(), _unitDefEq.get(), owned.def, bonus.def},
        {_unitRe.get(), _unitReEq.get(), owned.re, bonus.re},
        {_unitSpd.get(), _unitSpdEq.get(), owned.spd, bonus.spd},
    };
    for (const auto& row : rows) {
        updateParamLabel(row.stat, row.value, row.bonus);
        updateEqParamLabel(row.bonusLabel, row.bonus);
    }
}

void GardenUnitDetailLayer::updateParamLabel(engine::Label* label, int value, int bonus)
{
    if (label != nullptr) {
        label->setString(StringTranslator::withNumbers("%d", {value}));
        label->setColor(getParamTextColor(bonus));
    }
}

void GardenUnitDetailLayer::updateEqParamLabel(engine::Label* label, int bonus)
{
    if (label != nullptr) {
        // Only the plus sign has to be written out, as a negative number brings its own minus: 5
        // gives +5, 0 gives 0 and -5 gives -5.
        label->setString(StringTranslator::withNumbers(bonus >= 1 ? "+%d" : "%d", {bonus}));
        label->setColor(getEqParamTextColor(bonus));
    }
}

engine::Color3B GardenUnitDetailLayer::getParamTextColor(int bonus)
{
    // Yellow means changed by equipment in either direction, so a loss colours the stat like a
    // gain. Only the bonus label turns red for a loss.
    return bonus != 0 ? engine::Color3B::YELLOW : engine::Color3B::WHITE;
}

engine::Color3B GardenUnitDetailLayer::getEqParamTextColor(int bonus)
{
    return bonus < 0 ? engine::Color3B::RED : engine::Color3B::WHITE;
}

std::string GardenUnitDetailLayer::getTimelineName(const QOXUnit* unit)
{
    // Equipment is judged by wearsEquipment, which takes a null unit as wearing nothing, so null
    // gives the plain timeline.
    return wearsEquipment(unit) ? kTimelineOpenEquipped : kTimelineOpen;
}

std::string GardenUnitDetailLayer::getTimelineNameForExchangeUnit(const QOXUnit* unit)
{
    // The same test as for opening the card, but choosing between the two exchange timelines.
    return wearsEquipment(unit) ? kTimelineExchangeEquipped : kTimelineExchange;
}

void GardenUnitDetailLayer::updateExpGauge(float rate)
{
    if (_unitExpGauge) {
        // The rate is the horizontal scale itself, 1 being full width. It is not clamped here, so
        // keeping it in range is up to the caller.
        _unitExpGauge->setScaleX(rate);
    }
}

void GardenUnitDetailLayer::setExchangeButtonEnabled(bool enabled)
{
    // Hiding matters as much as disabling: onTouchBegan counts these buttons only while they are
    // visible, so a touch where they were then passes to the layer below unless another area
    // covers it.
    for (MenuItemAnimationImage* item : {_prevUnitButton.get(), _nextUnitButton.get()}) {
        setEnabledItem(item, enabled);
        setShown(item, enabled);
    }
}

// ---- the own garden's buttons -----------------------------------------------------------------

void GardenUnitDetailLayer::updateOwnGardenButtons(const QOXUnit* unit)
{
    const QOXUnit::Master& master = unit->getMaster();
    const QOXUnit::Parameter& owned = unit->getParameter();
    updateLeaderButton(owned.leader, master.mate_type);
    updateLockButton(unit->isLocked());
    updateEquipmentButton(owned.m_eq_id, master.mate_type);
    // One pass per slot category; updateMultiEquipmentButton skips a slot whose button is not
    // bound.
    for (int category : {1, 2, 3}) {
        updateMultiEquipmentButton(unit, category);
    }
    updateCollectionButton(master.hide_flg);
    updateMixButton(master.mate_type);
    updateEvoButton(master.evo_flg);
}

void GardenUnitDetailLayer::updateLeaderButton(int leaderValue, int mateType)
{
    if (!_leaderButton) {
        return;
    }
    // Tested before the material type, so a unit that already leads shows the leader picture
    // whatever its type. The button is disabled because there is nothing left to choose.
    if (leaderValue > 0) {
        updateMenuItemImageFrame(_leaderButton.get(), kLeaderPicture);
        _leaderButton->setEnabled(false);
        return;
    }
    // A material unit cannot lead.
    if (mateType != 0) {
        _leaderButton->setEnabled(false);
        _leaderButton->setVisible(false);
        return;
    }
    updateMenuItemImageFrame(_leaderButton.get(), kNotLeaderPicture);
    _leaderButton->setEnabled(true);
}

void GardenUnitDetailLayer::updateLockButton(bool locked)
{
    // Only the picture tells the two states apart. The button is not disabled for a locked unit,
    // so a tap reaches the observer's unitLock in both states.
    updateMenuItemImageFrame(_lockButton.get(), locked ? kLockedPicture : kLockPicture);
}

void GardenUnitDetailLayer::updateEquipmentButton(int equipmentMasterId, int mateType)
{
    if (!_equipmentButton) {
        return;
    }
    // The type is tested before the equipment, so a material unit gets the disabled picture even
    // if it carries an equipment id.
    if (mateType != 0) {
        updateMenuItemImageFrame(_equipmentButton.get(), kNoEquipmentPicture);
        _equipmentButton->setEnabled(false);
        return;
    }
    // Ids count from 1: 0 shows the invitation to set equipment, while 12 shows the picture of
    // equipment 12.
    updateMenuItemImageFrame(_equipmentButton.get(), equipmentMasterId < 1 ? std::string(kSetEquipmentPicture)
                                                                           : equipmentPicture(equipmentMasterId));
    _equipmentButton->setEnabled(true);
}

MenuItemAnimationImage* GardenUnitDetailLayer::getSlotButton(int category) const
{
    switch (category) {
    case 1:
        return _weaponButton.get();
    case 2:
        return _armorButton.get();
    case 3:
        return _accessoryButton.get();
    // Other categories have no button; the null tells updateMultiEquipmentButton to leave the slot
    // alone.
    default:
        return nullptr;
    }
}

void GardenUnitDetailLayer::updateMultiEquipmentButton(const QOXUnit* unit, int category)
{
    MenuItemAnimationImage* button = getSlotButton(category);
    if (button == nullptr || unit == nullptr) {
        return;
    }
    // Null means that nothing is worn in this slot. The picture, the dedicated mark and the cover
    // below all depend on it.
    QOXEquipment* worn = unit->getEquipmentByCategory(category);
    if (unit->getMaster().mate_type != 0) {
        updateMenuItemImageFrame(button, getEquipmentNotButtonPath(category));
        button->setEnabled(false);
    } else {
        updateMenuItemImageFrame(button, worn != nullptr ? equipmentPicture(worn->getMaster().m_eq_id)
                                                         : getEquipmentSetButtonPath(category));
        button->setEnabled(true);
    }
    showDedicatedMark(button, worn, unit, category);
    engine::Node* cover = markOf(button, kTagFullCover, kFullCoverPicture);
    if (cover != nullptr) {
        const engine::Size& size = button->getContentSize();
        cover->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
        cover->setOpacity(kFullCoverOpacity);
        cover->setScale(kFullCoverScale);
        // Covers a slot that is empty while the unit counts as fully equipped. A slot with
        // equipment is not covered, and the cover does not change whether the button is enabled.
        // Set on each fill, since the cover is kept from unit to unit.
        cover->setVisible(worn == nullptr && unit->isFullEquipped());
    }
}

void GardenUnitDetailLayer::updateCollectionButton(int hideFlag)
{
    // The flag works in reverse: 0 shows the button and any other value hides it.
    setShown(_collectionButton.get(), hideFlag == 0);
}

void GardenUnitDetailLayer::updateMixButton(int mateType)
{
    // A material unit cannot be trained.
    updateMenuItemImageFrame(_mixButton.get(), mateType != 0 ? kMixOffPicture : kMixPicture);
    // The button stays on the card in both cases, and the picture and the enabled state follow the
    // same test so that they agree.
    setEnabledItem(_mixButton.get(), mateType == 0);
}

void GardenUnitDetailLayer::updateEvoButton(int evoFlag)
{
    // A flag of 1 or more lights the button; 0 or less shows the off picture and refuses taps.
    updateMenuItemImageFrame(_evoButton.get(), evoFlag > 0 ? kEvoPicture : kEvoOffPicture);
    setEnabledItem(_evoButton.get(), evoFlag > 0);
}

// ---- another player's garden: icons -------------------------------------------------------------

engine::Sprite* GardenUnitDetailLayer::getSlotIcon(int category) const
{
    switch (category) {
    case 1:
        return _weaponIcon.get();
    case 2:
        return _armorIcon.get();
    case 3:
        return _accessoryIcon.get();
    default:
        return nullptr;
    }
}

void GardenUnitDetailLayer::updateOtherGardenIcons(const QOXUnit* unit)
{
    // The single icon takes the older m_eq_id, while the three slot icons look up their category,
    // so both kinds are filled whichever rules the unit follows.
    updateEquipment(_eqIcon.get(), unit->getParameter().m_eq_id);
    for (int category : {1, 2, 3}) {
        updateMultiEquipment(getSlotIcon(category), unit, category);
    }
    setShown(_leaderIcon.get(), unit->isLeader());
}

void GardenUnitDetailLayer::updateEquipment(engine::Sprite* icon, int equipmentMasterId)
{
    if (icon == nullptr) {
        return;
    }
    const std::string file =
        equipmentMasterId < 1 ? std::string(kNoEquipmentIconPicture) : equipmentPicture(equipmentMasterId);
    // Shown only once the picture is in place; if it cannot be set, the icon's visibility stays as
    // it was.
    if (QOXWidgetFill::show(icon, file)) {
        icon->setVisible(true);
    }
}

void GardenUnitDetailLayer::updateMultiEquipment(engine::Sprite* icon, const QOXUnit* unit, int category)
{
    if (icon == nullptr || unit == nullptr) {
        return;
    }
    static const std::map<int, const char*> kEmptySlots = {
        {1, "no_weapon.png"},
        {2, "no_armor.png"},
        {3, "no_accessory.png"},
    };
    auto empty = kEmptySlots.find(category);
    // A category outside 1 to 3 has no empty picture, and the icon is left untouched.
    if (empty == kEmptySlots.end()) {
        return;
    }
    QOXEquipment* worn = unit->getEquipmentByCategory(category);
    const std::string file =
        worn != nullptr ? equipmentPicture(worn->getMaster().m_eq_id) : std::string(kEmptySlotFolder) + empty->second;
    if (!QOXWidgetFill::show(icon, file)) {
        return;
    }
    // Reached only with the new picture in place, so the icon and its dedicated mark change
    // together.
    icon->setVisible(true);
    showDedicatedMark(icon, worn, unit, category);
}
