/*
 * Draws one slot card of a party and turns the taps on it into observer calls. A redraw stores the
 * party number, slot and unit that later taps pass on, then picks one of five views by display
 * type, or shows only the select button when the slot is empty. The views share one set of layout
 * nodes and labels, so each has to hide what another may have left showing and reset the texts,
 * colours and running fades it reuses. The unit icon is made anew on each redraw of a filled slot,
 * so it is found by its tag, and the picked state lives in the card and is applied to the new icon
 * afterwards.
 */
#include "UnitMenu/Deck/QOXDeckUnitLayer.h"

#include "Battle/PartyStatus/CommandResourcePicker.h"
#include "Core/Json/DataConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Layout/SelectorTable.h"
#include "Core/MasterData/CommandMasterData.h"
#include "Core/MasterData/UnitMasterData.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Widget/KWControlButtonLoader.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "UnitMenu/Deck/QOXDeck.h"
#include "UnitMenu/Deck/QOXDeckUnitLayerLoader.h"
#include "UnitMenu/Deck/QOXDeckUnitLayerObserver.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"

#include <map>
#include <tuple>

namespace {

// The level, the sort id whose text the icon shows on top.
constexpr int kLevelSortType = 4;

// Font sizes here are written for a 640-point-wide design and multiplied by this. A design 960
// wide gives 1.5, so a size of 24 becomes 36.
float designScale()
{
    return engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
}

// Null is skipped in this helper and the two below, so a drawing method can pass a bound node or
// label without checking that the layout supplied it.
void setShown(engine::Node* node, bool shown)
{
    if (node != nullptr) {
        node->setVisible(shown);
    }
}

void setText(engine::Label* label, const std::string& text)
{
    if (label != nullptr) {
        label->setString(text);
    }
}

void setColour(engine::Node* node, const engine::Color3B& colour)
{
    if (node != nullptr) {
        node->setColor(colour);
    }
}

std::string decimal(int value)
{
    return StringTranslator::withNumbers("%d", {value});
}

} // namespace

QOXDeckUnitLayer::~QOXDeckUnitLayer()
{
    // The card does not own its observer; the pointer is only dropped.
    _observer = nullptr;
}

QOXDeckUnitLayer* QOXDeckUnitLayer::createFromCcbi()
{
    // The extra loader is for the class of SelectButton, which is bound below as a
    // KWControlButton.
    QOXDeckUnitLayer* card =
        QOXDialogParts::readLayoutAs<QOXDeckUnitLayer>(kLayoutFile, kLoaderName, QOXDeckUnitLayerLoader::create(), true,
                                                       {{"KWControlButton", KWControlButtonLoader::create()}});
    // Set up only after the read has finished, when the layout's nodes have been offered to
    // onAssignMember.
    if (card != nullptr) {
        card->initAtLoaded();
    }
    return card;
}

bool QOXDeckUnitLayer::init()
{
    return CCBCustomLayer::init();
}

void QOXDeckUnitLayer::onEnter()
{
    // The base class enters first; the tap distance is then set again each time the card comes on
    // stage.
    CCBCustomLayer::onEnter();
    if (_selectButton) {
        _selectButton->setValidMoveDistanceAsTap(kSelectTapDistance);
    }
}

bool QOXDeckUnitLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Names addressed to another owner are refused, leaving them to that owner.
    if (target != this) {
        return false;
    }
    // The keys are the names in the layout file, so a rename has to be made in both places.
    // Numbered names start at 1 and the arrays at 0: Command1Label goes to _commandLabels[0].
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {
        {"UnitNode", &_unitNode},         {"TextNode", &_textNode},
        {"ParamNode", &_paramNode},       {"EqParamNode", &_eqParamNode},
        {"CommandNode", &_commandNode},   {"LSkillNode", &_lSkillNode},
        {"RareListNode", &_rareListNode}, {"EquipmentListNode", &_equipmentListNode},
    };
    const std::map<std::string, engine::RefPtr<CCBLabelTTFSharpShadow>*> labels = {
        {"NameLabel", &_nameLabel},
        {"HpLabel", &_hpLabel},
        {"CostTitleLabel", &_costTitleLabel},
        {"CostLabel", &_costLabel},
        {"AtkLabel", &_atkLabel},
        {"ReLabel", &_reLabel},
        {"DefLabel", &_defLabel},
        {"SpdLabel", &_spdLabel},
        {"EqHpLabel", &_eqHpLabel},
        {"EqAtkLabel", &_eqAtkLabel},
        {"EqReLabel", &_eqReLabel},
        {"EqDefLabel", &_eqDefLabel},
        {"EqSpdLabel", &_eqSpdLabel},
        {"Command1Label", &_commandLabels[0]},
        {"Command2Label", &_commandLabels[1]},
        {"Command3Label", &_commandLabels[2]},
        {"Command4Label", &_commandLabels[3]},
        {"LSkillNameLabel", &_lSkillNameLabel},
        {"LSkillDetailLabel", &_lSkillDetailLabel},
    };
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {
        {"CommandIcon1Sprite", &_commandIcons[0]}, {"CommandIcon2Sprite", &_commandIcons[1]},
        {"CommandIcon3Sprite", &_commandIcons[2]}, {"CommandIcon4Sprite", &_commandIcons[3]},
        {"BenchMarkSprite", &_benchMarkSprite},
    };
    const std::map<std::string, engine::RefPtr<KWControlButton>*> buttons = {{"SelectButton", &_selectButton}};
    return MemberBinding::bindListed(memberName, node, kLoaderName, nodes, labels, sprites, buttons);
}

engine::MenuItemHandler QOXDeckUnitLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    // An empty handler for every name: the card handles no menu items, only controls.
    return {};
}

engine::ControlHandler QOXDeckUnitLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    return SelectorTable::control(this, {{"actionOfSelectButton", &QOXDeckUnitLayer::actionOfSelectButton}},
                                  selectorName);
}

// ---- icons and their taps ---------------------------------------------------------------------

QOXUnitIcon* QOXDeckUnitLayer::unitIconToCreation()
{
    return QOXUnitIcon::create();
}

QOXEquipmentIcon* QOXDeckUnitLayer::equipmentIconToCreation()
{
    return QOXEquipmentIcon::create();
}

void QOXDeckUnitLayer::tappedIcon(QOXUnitIcon* icon)
{
    // A disabled card swallows icon taps. The party number, slot and unit passed on are those of
    // the last update(), not anything read from the icon.
    if (!_enabled || _observer == nullptr || icon == nullptr) {
        return;
    }
    // The icon's tag tells the slot's own icon from the small form icons of the rarity view, which
    // share this handler. A form tap reports the form's id instead of the slot, and an icon with
    // another tag is ignored.
    if (icon->getTag() == kTagUnitIcon) {
        _observer->tappedOfUnit(_deckNumber, _slot, _unit);
    } else if (icon->getTag() == kTagFormIcon) {
        _observer->changeDisplayUnit(_deckNumber, _unit, icon->getDisplayUnitId());
    }
}

void QOXDeckUnitLayer::doubleTappedIcon(QOXUnitIcon* icon)
{
    // Only the slot's own icon answers double and long taps; on a form icon they do nothing.
    if (_enabled && _observer != nullptr && icon != nullptr && icon->getTag() == kTagUnitIcon) {
        _observer->doubleTappedOfUnit(_deckNumber, _slot, _unit);
    }
}

void QOXDeckUnitLayer::longTappedIcon(QOXUnitIcon* icon)
{
    if (_enabled && _observer != nullptr && icon != nullptr && icon->getTag() == kTagUnitIcon) {
        _observer->longTappedOfUnit(_deckNumber, _slot, _unit);
    }
}

void QOXDeckUnitLayer::tappedIcon(QOXEquipmentIcon* icon)
{
    if (_enabled && _observer != nullptr && icon != nullptr) {
        // The tag is the equipment category, 1 to 3, given by addEquipmentIcon().
        _observer->tappedOfEquipment(icon->getTag(), _unit);
    }
}

void QOXDeckUnitLayer::longTappedIcon(QOXEquipmentIcon* icon)
{
    if (_enabled && _observer != nullptr && icon != nullptr) {
        _observer->longTappedOfEquipment(icon->getTag(), _unit);
    }
}

void QOXDeckUnitLayer::actionOfSelectButton(engine::Ref*)
{
    // update() shows and enables this button only for an empty slot, so a tap on it reports a null
    // unit through the same call that a filled slot's icon uses.
    if (_observer != nullptr) {
        _observer->tappedOfUnit(_deckNumber, _slot, _unit);
    }
}

void QOXDeckUnitLayer::actionOfEquipButton(engine::Ref* sender)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (_observer != nullptr && button != nullptr) {
        // The tag was set to the category by addEquipmentButton(). An empty place therefore
        // reports the same event as an equipped icon, and the receiver tells them apart by asking
        // the unit what it wears there.
        _observer->tappedOfEquipment(button->getTag(), _unit);
    }
}

// ---- drawing ----------------------------------------------------------------------------------

bool QOXDeckUnitLayer::isBenchSlot(const QOXDeck* deck, int slot)
{
    if (deck == nullptr) {
        return false;
    }
    // With a friend bench allowed, just the one slot equal to kBenchSlot can be the bench, and not
    // while the flag is 1. In the other case below that same slot is not a bench, only the ones
    // after it.
    if (deck->isValidFriendBench()) {
        return deck->getFriendBenchFlag() != 1 && slot == kBenchSlot;
    }
    // Only the tower party cannot have a friend bench; every slot after the fifth is its bench.
    return slot > kBenchSlot;
}

void QOXDeckUnitLayer::update(QOXDeck* deck, int slot, QOXUnit* unit, int displayType)
{
    // Stored before anything is drawn, because the tap handlers read these three. Without a party
    // the number is 0.
    _deckNumber = deck != nullptr ? deck->getDeckNumber() : 0;
    _slot = slot;
    _unit = unit;
    setShown(_benchMarkSprite.get(), isBenchSlot(deck, slot));

    const bool filled = unit != nullptr;
    // For a filled slot this also shows both list nodes, so each view has to hide the lists it
    // does not use.
    for (engine::Node* node : {_unitNode.get(), _textNode.get(), _rareListNode.get(), _equipmentListNode.get()}) {
        setShown(node, filled);
    }
    if (_selectButton) {
        // The select button is the opposite of the unit's nodes: exactly one of the two sides
        // shows.
        _selectButton->setVisible(!filled);
        _selectButton->setEnabled(!filled);
    }
    // The old icons are removed and not merely hidden, so nothing of the former unit stays on the
    // card. The return matters too: the views below read the unit without checking it for null.
    if (!filled) {
        for (engine::Node* node : {_unitNode.get(), _rareListNode.get(), _equipmentListNode.get()}) {
            if (node != nullptr) {
                node->removeAllChildren();
            }
        }
        return;
    }

    // The numbers are the kDisplayType values of QOXDeckUILayer, 0 status, 1 rarity, 2 commands, 3
    // equipment and 4 leader skill, so the two must change together. Any other value draws no view
    // and keeps the old icon.
    switch (displayType) {
    case 0:
        updateUnitIconWithUnit(unit, 0);
        updateWithStatus(unit);
        break;
    case 1:
        // Only the rarity view shows the form chosen for display. The other views pass 0, which
        // stands for the unit's own master card.
        updateUnitIconWithUnit(unit, unit->getParameter().disp_m_card_id);
        updateWithUnitRare(unit);
        break;
    case 2:
        updateUnitIconWithUnit(unit, 0);
        updateWithCommand(unit);
        break;
    case 3:
        // A unit with several equipment places gets a list of icons and buttons; one with a single
        // place gets its equipment's name and bonuses in the labels of the status view.
        if (unit->isEquippedMulti()) {
            updateUnitIconWithUnit(unit, 0);
            updateWithMultiEquip(unit);
        } else {
            updateUnitIconWithEquip(unit);
            updateWithEquip(unit);
        }
        break;
    case 4:
        updateUnitIconWithUnit(unit, 0);
        updateWithSkill(unit);
        break;
    default:
        break;
    }
    // Has to come after the view, which has just replaced the icon: the new one knows nothing of
    // the card being picked.
    refreshGrayOut();
}

void QOXDeckUnitLayer::selected()
{
    // Kept in the card, not only on the icon, so the grey-out survives a change of display type
    // while the slot is picked.
    _selected = true;
    refreshGrayOut();
}

void QOXDeckUnitLayer::unselected()
{
    _selected = false;
    refreshGrayOut();
}

QOXUnitIcon* QOXDeckUnitLayer::getUnitIcon() const
{
    // Looked up on each call instead of kept as a pointer, which would go stale when
    // replaceUnitIcon() clears the node.
    return _unitNode ? dynamic_cast<QOXUnitIcon*>(_unitNode->getChildByTag(kTagUnitIcon)) : nullptr;
}

void QOXDeckUnitLayer::refreshGrayOut()
{
    QOXUnitIcon* icon = getUnitIcon();
    if (icon == nullptr) {
        return;
    }
    if (_selected) {
        icon->playGrayOutWithSelected();
    } else {
        icon->stopGrayOut();
    }
}

QOXUnitIcon* QOXDeckUnitLayer::replaceUnitIcon()
{
    if (!_unitNode) {
        return nullptr;
    }
    // Clears the whole node, so the card picture that the single-equipment view adds beside the
    // icon goes as well.
    _unitNode->removeAllChildren();
    QOXUnitIcon* icon = QOXUnitIcon::createDependingOnObserver(this);
    if (icon == nullptr) {
        return nullptr;
    }
    // getUnitIcon() and the tap handlers recognise the icon by this tag; without it the card could
    // neither be greyed out nor tapped.
    icon->setTag(kTagUnitIcon);
    _unitNode->addChild(icon);
    return icon;
}

void QOXDeckUnitLayer::updateUnitIconWithUnit(QOXUnit* unit, int displayId)
{
    QOXUnitIcon* icon = replaceUnitIcon();
    if (icon == nullptr) {
        return;
    }
    // 0 means no particular form, so the icon falls back to the unit's own card id.
    if (displayId == 0) {
        displayId = unit->getMaster().m_card_id;
    }
    // The slot card never shows the player's leader mark: slot 1 is the party's leader.
    const bool leader = unit->isLeader();
    // The mark is cleared on the unit itself, which others may be reading, only while the icon
    // draws. It must be put back below on every path, so no early return may come in between.
    unit->setLeaderStatus(false);
    icon->setDisplayCategory(false);
    icon->update(unit, unit->getUnitInfoBySortType(kLevelSortType), displayId);
    icon->setObserver(this);
    unit->setLeaderStatus(leader);
}

void QOXDeckUnitLayer::updateUnitIconWithEquip(QOXUnit* unit)
{
    QOXUnitIcon* icon = replaceUnitIcon();
    if (icon == nullptr) {
        return;
    }
    const bool leader = unit->isLeader();
    const bool locked = unit->isLocked();
    // Both marks are hidden for the drawing and restored after it, as in updateUnitIconWithUnit();
    // here the lock goes too.
    unit->setLeaderStatus(false);
    unit->setLockStatus(false);
    icon->setDisplayCategory(true);
    icon->update(unit);
    icon->setObserver(this);
    unit->setLeaderStatus(leader);
    unit->setLockStatus(locked);

    const std::string file = StringTranslator::withNumbers(kSingleEquipmentCardPicture, {unit->getMaster().m_card_id});
    engine::Sprite* card = engine::Sprite::create(file);
    // Without a picture for this card id the equipment icon simply stays alone.
    if (card == nullptr) {
        return;
    }
    const engine::Size& size = icon->getContentSize();
    // The half-size picture is a sibling of the icon, so its place counts from the origin of the
    // shared node. For an icon of 100 by 80 its centre lies at (25, 20).
    card->setPosition(engine::Vec2(size.width * 0.25f, size.height * 0.25f));
    card->setScale(0.5f);
    _unitNode->addChild(card);
    // The sprite keeps its texture; the cache need not keep every card picture seen.
    if (card->getTexture() != nullptr) {
        engine::TextureCache::getInstance()->removeTexture(card->getTexture());
    }
}

void QOXDeckUnitLayer::invisibleAllParameterNodes()
{
    // The views call this first and then show their own nodes again. The skill view does not,
    // since it lets the old values fade out.
    for (engine::Node* node : {static_cast<engine::Node*>(_nameLabel.get()), _paramNode.get(), _eqParamNode.get(),
                               _commandNode.get(), _lSkillNode.get(), _rareListNode.get(), _equipmentListNode.get()}) {
        setShown(node, false);
    }
}

// ---- fades ------------------------------------------------------------------------------------

void QOXDeckUnitLayer::visibleAndFadeIn(engine::Node* node, bool fromTransparent)
{
    if (node == nullptr) {
        return;
    }
    node->setVisible(true);
    // The fade works on the children; the opacity of the node itself is left alone.
    for (engine::Node* child : node->getChildren()) {
        if (fromTransparent) {
            child->setOpacity(0);
        }
        // A child already opaque is left as it is, so redrawing the same view does not flicker.
        // One that fadeOutChilds() left at 0, or that was caught halfway, fades back in.
        if (child->getOpacity() != 255) {
            child->stopAllActions();
            child->runAction(engine::FadeIn::create(kViewFadeInSeconds));
        }
    }
}

void QOXDeckUnitLayer::fadeOutChilds(engine::Node* node)
{
    if (node == nullptr) {
        return;
    }
    // The node stays visible with its children at opacity 0. Running actions are stopped first,
    // otherwise an endless stat cycle would go on changing the opacity against this fade.
    for (engine::Node* child : node->getChildren()) {
        child->stopAllActions();
        child->runAction(engine::FadeOut::create(kViewFadeOutSeconds));
    }
}

void QOXDeckUnitLayer::actionUnitParam(engine::Node* node, bool cycle)
{
    if (node == nullptr) {
        return;
    }
    node->setVisible(true);
    // An earlier cycle may be stopped at any point of its fade, so full opacity is restored by
    // hand. Stopping the actions also ends a fade-in just begun on the same node, which then shows
    // at once.
    node->setOpacity(255);
    // A redraw starts the turn afresh rather than running a second one beside the first.
    node->stopAllActions();
    if (!cycle) {
        return;
    }
    // One turn lasts kStatShownSeconds + kStatHiddenSeconds + two cycle fades. The bonus labels
    // run their own loop in actionEquipmentParam(), and the two keep step only while both turns
    // are equally long.
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kStatShownSeconds), engine::FadeOut::create(kCycleFadeSeconds),
        engine::DelayTime::create(kStatHiddenSeconds), engine::FadeIn::create(kCycleFadeSeconds))));
}

void QOXDeckUnitLayer::actionEquipmentParam(engine::Node* node, bool cycle)
{
    if (node == nullptr) {
        return;
    }
    node->setVisible(true);
    // The bonus starts transparent, the reverse of its stat, and without a cycle it stays so.
    node->setOpacity(0);
    node->stopAllActions();
    if (!cycle) {
        return;
    }
    // The lead and trail pauses are the times when the stat has the place to itself. For the two
    // loops to stay in step, lead + shown + trail here must equal shown + hidden in
    // actionUnitParam().
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kBonusLeadSeconds), engine::FadeIn::create(kCycleFadeSeconds),
        engine::DelayTime::create(kBonusShownSeconds), engine::FadeOut::create(kCycleFadeSeconds),
        engine::DelayTime::create(kBonusTrailSeconds))));
}

engine::Color3B QOXDeckUnitLayer::getStatusColor(bool raised)
{
    return raised ? engine::Color3B::YELLOW : engine::Color3B::WHITE;
}

engine::Color3B QOXDeckUnitLayer::getEqParamColor(int value)
{
    // A bonus of 3 is green, -5 red and 0 white.
    if (value > 0) {
        return engine::Color3B::GREEN;
    }
    return value < 0 ? engine::Color3B::RED : engine::Color3B::WHITE;
}

// ---- views ------------------------------------------------------------------------------------

void QOXDeckUnitLayer::updateWithStatus(QOXUnit* unit)
{
    invisibleAllParameterNodes();
    visibleAndFadeIn(_nameLabel.get(), false);
    visibleAndFadeIn(_paramNode.get(), false);

    const QOXUnit::Parameter& owned = unit->getParameter();
    setText(_nameLabel.get(), unit->getMaster().name);
    // The single-equipment view hides the cost, and the same labels are used here, so they have to
    // be shown again.
    setShown(_costTitleLabel.get(), true);
    setShown(_costLabel.get(), true);
    const std::pair<CCBLabelTTFSharpShadow*, int> stats[] = {
        {_hpLabel.get(), owned.hp}, {_costLabel.get(), owned.cost}, {_atkLabel.get(), owned.atk},
        {_reLabel.get(), owned.re}, {_defLabel.get(), owned.def},   {_spdLabel.get(), owned.spd},
    };
    for (const auto& [label, value] : stats) {
        setText(label, decimal(value));
    }

    // The cost and its title have no bonus to alternate with, but fade in and out together with
    // the stats.
    engine::Node* cycled[] = {_hpLabel.get(),  _costTitleLabel.get(), _costLabel.get(), _atkLabel.get(),
                              _defLabel.get(), _reLabel.get(),        _spdLabel.get()};
    // With a single place, the bonus shows only as a colour: a stat raised by it turns yellow,
    // while one lowered or unchanged stays white.
    if (!unit->isEquippedMulti()) {
        const std::pair<CCBLabelTTFSharpShadow*, int> bonuses[] = {
            {_hpLabel.get(), owned.eq_hp}, {_atkLabel.get(), owned.eq_atk}, {_defLabel.get(), owned.eq_def},
            {_reLabel.get(), owned.eq_re}, {_spdLabel.get(), owned.eq_spd},
        };
        for (const auto& [label, bonus] : bonuses) {
            setColour(label, getStatusColor(bonus > 0));
        }
        // Ends the cycle that an earlier unit with several places may have left running on these
        // labels.
        for (engine::Node* label : cycled) {
            actionUnitParam(label, false);
        }
        return;
    }

    // Only made visible, not faded in, because the opacity of each bonus label is driven by its
    // own cycle below.
    setShown(_eqParamNode.get(), true);
    const QOXEquipment::Parameter totals = unit->getEquipmentTotalParam();
    const std::tuple<CCBLabelTTFSharpShadow*, CCBLabelTTFSharpShadow*, int> rows[] = {
        {_hpLabel.get(), _eqHpLabel.get(), totals.hp},    {_atkLabel.get(), _eqAtkLabel.get(), totals.atk},
        {_defLabel.get(), _eqDefLabel.get(), totals.def}, {_reLabel.get(), _eqReLabel.get(), totals.re},
        {_spdLabel.get(), _eqSpdLabel.get(), totals.spd},
    };
    for (const auto& [stat, bonus, total] : rows) {
        // The stat is yellow only for a gain, while the bonus also shows losses. A total of 12
        // gives a yellow stat and a green "+12", 0 a white stat and a white "+0", and -5 a white
        // stat and a red "-5".
        setColour(stat, getStatusColor(total > 0));
        // A loss reads "-5", not "+-5".
        setText(bonus, (total < 0 ? "" : "+") + decimal(total));
        setColour(bonus, getEqParamColor(total));
    }
    // Both groups are started within the same call, so stat and bonus begin their turns together.
    for (engine::Node* label : cycled) {
        actionUnitParam(label, true);
    }
    for (const auto& [stat, bonus, total] : rows) {
        actionEquipmentParam(bonus, true);
    }
}

void QOXDeckUnitLayer::updateWithUnitRare(QOXUnit* unit)
{
    invisibleAllParameterNodes();
    if (!_rareListNode) {
        return;
    }
    visibleAndFadeIn(_rareListNode.get(), false);
    // The card is drawn again and again, so the form icons of the last drawing go before new ones
    // are added.
    _rareListNode->removeAllChildren();

    const QOXUnit::Parameter& owned = unit->getParameter();
    // The same fallback as for the large icon, so the framed form below is the one shown there.
    const int shownForm = owned.disp_m_card_id != 0 ? owned.disp_m_card_id : unit->getMaster().m_card_id;
    UnitMasterData* masters = QOXStaticDataCollection::sharedInstance()->getUnitMaster();
    int index = 0;
    for (const auto& [mCardId, collected] : owned.evo_list) {
        // Each form gets a stand-alone unit made just to feed its icon; the player's unit is not
        // changed.
        QOXUnit* form = QOXUnit::create(1);
        QOXUnitIcon* icon = QOXUnitIcon::createDependingOnObserver(this);
        if (form == nullptr || icon == nullptr) {
            // The place is used up even when the icon could not be made, so the later forms keep
            // their positions.
            ++index;
            continue;
        }
        form->setHasStatus(true);
        form->setValid(true);
        engine::Dictionary* record = masters != nullptr ? masters->getRecordByMasterId(mCardId) : nullptr;
        if (record != nullptr) {
            form->setMaster(record);
        } else {
            // A form the table lacks still shows (as the undefined picture) and can be chosen.
            form->getMaster().m_card_id = mCardId;
            form->getParameter().disp_m_card_id = mCardId;
        }
        // This tag makes tappedIcon() report a change of the displayed form instead of a tap on
        // the slot.
        icon->setTag(kTagFormIcon);
        icon->update(form);
        icon->setScale(kFormIconScale);
        icon->setOriginalScale(engine::Vec2(kFormIconScale, kFormIconScale));
        // The forms stand in one row in the order of the list: the first at kFormIconFirstX, the
        // third two steps to its right.
        icon->setPosition(engine::Vec2(kFormIconFirstX + kFormIconStep * static_cast<float>(index), kFormIconY));
        _rareListNode->addChild(icon);
        // Greying is only a look here. tappedIcon() does not ask whether the form was collected,
        // so what a tap on it leads to is up to the observer.
        if (!collected) {
            icon->playGrayOut();
        }
        if (mCardId == shownForm) {
            if (engine::Sprite* frame = engine::Sprite::create(kFormFramePicture)) {
                const engine::Size& size = icon->getContentSize();
                frame->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
                icon->setCustomInfo(frame);
            }
        }
        ++index;
    }
}

void QOXDeckUnitLayer::updateWithCommand(QOXUnit* unit)
{
    invisibleAllParameterNodes();
    visibleAndFadeIn(_commandNode.get(), false);

    const QOXUnit::Master& master = unit->getMaster();
    const long ids[] = {master.command1_id, master.command2_id, master.command3_id, master.command4_id};
    CommandMasterData* commands = QOXStaticDataCollection::sharedInstance()->getCommandMaster();
    engine::RefPtr<CommandResourcePicker> picker(CommandResourcePicker::create());
    for (int n = 0; n < 4; ++n) {
        engine::Dictionary* record = commands != nullptr ? commands->getRecordByMasterId(ids[n]) : nullptr;
        // A missing command writes an empty text instead of skipping the label, which would
        // otherwise keep the name of the unit drawn before.
        setText(_commandLabels[n].get(),
                record != nullptr ? DataConverter::toString(record->objectForKey(CommandMasterData::KEY_NAME), "")
                                  : "");
        // Likewise the default picture replaces an old icon when there is no record or no picker.
        std::string file = kEmptyCommandPicture;
        if (record != nullptr && picker) {
            file = picker->getFileForIcon(CommandMasterData::convertToCharacterCommand(record));
        }
        if (_commandIcons[n]) {
            _commandIcons[n]->setTexture(engine::TextureCache::getInstance()->addImage(file));
        }
    }
}

void QOXDeckUnitLayer::updateWithSkill(QOXUnit* unit)
{
    setText(_nameLabel.get(), unit->getMaster().name);
    setText(_lSkillNameLabel.get(), QOXUnitHelper::generateSkillName(unit, "None"));
    setText(_lSkillDetailLabel.get(), QOXUnitHelper::generateSkillDesc(unit, ""));
    // The old values fade out while the skill text fades in. Only nodes now visible are treated,
    // so a hidden one is not touched.
    for (engine::Node* node : {_paramNode.get(), _eqParamNode.get(), _commandNode.get()}) {
        if (node != nullptr && node->isVisible()) {
            fadeOutChilds(node);
        }
    }
    // update() has just shown both lists for the filled slot, so they are hidden here at once,
    // without a fade.
    setShown(_rareListNode.get(), false);
    setShown(_equipmentListNode.get(), false);
    // Started from transparent, so the text fades in on every redraw, even where the children were
    // already opaque.
    visibleAndFadeIn(_nameLabel.get(), true);
    visibleAndFadeIn(_lSkillNode.get(), true);
}

void QOXDeckUnitLayer::updateWithMultiEquip(QOXUnit* unit)
{
    invisibleAllParameterNodes();
    // The three helpers called below add to this node without checking it, so this guard serves
    // them all.
    if (!_equipmentListNode) {
        return;
    }
    visibleAndFadeIn(_equipmentListNode.get(), false);
    _equipmentListNode->removeAllChildren();
    const bool full = unit->isFullEquipped();
    // The categories are 1 weapon, 2 armour and 3 accessory. Each gets either an icon or an
    // empty-place button, never both, at the position worked out from its number.
    for (int category = 1; category <= 3; ++category) {
        if (unit->getEquipmentByCategory(category) != nullptr) {
            addEquipmentIcon(unit, category);
        } else {
            addEquipmentButton(category, full);
        }
    }
    addEquipmentCount(unit);
}

void QOXDeckUnitLayer::addEquipmentIcon(QOXUnit* unit, int category)
{
    QOXEquipment* equipment = unit->getEquipmentByCategory(category);
    QOXEquipmentIcon* icon = QOXEquipmentIcon::createDependingOnObserver(this);
    if (icon == nullptr) {
        return;
    }
    // The equipment is read without a null check: the caller must have seen that this category is
    // filled.
    const int level = equipment->getParameter().level;
    icon->setTag(category);
    // Level 3 reads "+3"; level 0 shows no text at all.
    icon->update(equipment, level > 0 ? StringTranslator::withNumbers("+%d", {level}) : "");
    icon->setScale(kEquipIconScale);
    icon->setOriginalScale(engine::Vec2(kEquipIconScale, kEquipIconScale));
    // Categories start at 1, so even the first place is one step away from kEquipOffsetX. The
    // empty-place button uses the same formula and takes the same spot.
    icon->setPosition(engine::Vec2(kEquipStep * static_cast<float>(category) + kEquipOffsetX, kEquipY));

    const float width = icon->getContentSize().width;
    if (engine::Label* change =
            engine::Label::createWithTTF("Change", kFont, 24.0f * designScale(), engine::Size(width, 28.0f),
                                         engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER)) {
        change->setTextColor(engine::Color4B::WHITE);
        change->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        // Hung by its top edge at a height of 28 and 28 high, the text fills the lowest strip of
        // the icon, across its full width.
        change->setPosition(engine::Vec2(width * 0.5f, 28.0f));
        // A fifth of the font size, cut to a whole number: a size of 24 gives an outline of 4.
        change->enableOutline(engine::Color4B::BLACK, static_cast<int>(change->getSystemFontSize() / 5.0f));
        icon->setCustomInfo(change);
    }
    _equipmentListNode->addChild(icon);
}

void QOXDeckUnitLayer::addEquipmentButton(int category, bool coverIt)
{
    static const char* const kPictures[] = {"set_weapon.png", "set_armor.png", "set_accessory.png"};
    // The category must be 1 to 3, as it picks the picture straight from the table: 2 takes
    // set_armor.png.
    engine::Scale9Sprite* background =
        engine::Scale9Sprite::create(std::string(kEquipButtonFolder) + kPictures[category - 1]);
    engine::ControlButton* button = background != nullptr ? engine::ControlButton::create(background) : nullptr;
    if (button == nullptr) {
        return;
    }
    button->addTargetWithActionForControlEvents(
        this, [this](engine::Ref* sender, engine::Control::EventType) { actionOfEquipButton(sender); },
        engine::Control::EventType::TOUCH_UP_INSIDE);
    // actionOfEquipButton() learns the category from this tag alone.
    button->setTag(category);
    button->setScale(kEquipButtonScale);
    button->setZoomOnTouchDown(false);
    button->setPosition(engine::Vec2(kEquipStep * static_cast<float>(category) + kEquipOffsetX, kEquipY));
    // The cover changes only the look: the button stays enabled, and its taps still reach the
    // observer.
    if (coverIt) {
        // Every open slot is taken: the empty one cannot take more until a slot opens.
        if (engine::Sprite* cover = engine::Sprite::create(kFullCoverPicture)) {
            const engine::Size& size = button->getContentSize();
            cover->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
            cover->setOpacity(kFullCoverOpacity);
            cover->setScale(kFullCoverScale);
            button->addChild(cover, button->getLocalZOrder() + 1);
        }
    }
    _equipmentListNode->addChild(button);
}

void QOXDeckUnitLayer::addEquipmentCount(QOXUnit* unit)
{
    const float size = 18.0f * designScale();
    if (engine::Label* title =
            engine::Label::createWithTTF("EQP#", kFont, size, engine::Size::ZERO, engine::TextHAlignment::LEFT)) {
        title->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        title->setPosition(engine::Vec2(132.0f, -38.0f));
        _equipmentListNode->addChild(title);
    }
    // The worn pieces against the open places, not against the three categories: two worn with two
    // open reads "2 / 2".
    const std::string count =
        StringTranslator::withNumbers("%d / %d", {unit->getEquippedNum(), unit->getParameter().eq_open_num});
    if (engine::Label* slots =
            engine::Label::createWithTTF(count, kFont, size, engine::Size::ZERO, engine::TextHAlignment::RIGHT)) {
        // Held by its right edge, while the title is held by its left, so a longer count grows
        // towards the title and the outer edges stay put.
        slots->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        slots->setPosition(engine::Vec2(239.0f, -38.0f));
        _equipmentListNode->addChild(slots);
    }
}

void QOXDeckUnitLayer::updateWithEquip(QOXUnit* unit)
{
    invisibleAllParameterNodes();
    visibleAndFadeIn(_nameLabel.get(), false);
    visibleAndFadeIn(_paramNode.get(), false);

    const QOXUnit::Parameter& owned = unit->getParameter();
    // An empty equipment name is what marks the unit as wearing nothing. Otherwise the level
    // follows the name directly, so level 2 adds "+2", and level 0 adds nothing.
    std::string text = kNoEquipmentText;
    if (!owned.eq_name.empty()) {
        text = owned.eq_name;
        if (owned.eq_lv > 0) {
            text += StringTranslator::withNumbers("+%d", {owned.eq_lv});
        }
    }
    setText(_nameLabel.get(), text);
    // With nothing worn there are no bonuses to list, so just the placeholder text stays.
    if (owned.eq_name.empty()) {
        setShown(_paramNode.get(), false);
        return;
    }
    // The stat labels are borrowed for the equipment's bonuses, which include no cost here.
    // updateWithStatus() shows the two cost labels again.
    setShown(_costTitleLabel.get(), false);
    setShown(_costLabel.get(), false);
    const std::pair<CCBLabelTTFSharpShadow*, int> bonuses[] = {
        {_hpLabel.get(), owned.eq_hp},   {_atkLabel.get(), owned.eq_atk}, {_reLabel.get(), owned.eq_re},
        {_defLabel.get(), owned.eq_def}, {_spdLabel.get(), owned.eq_spd},
    };
    for (const auto& [label, bonus] : bonuses) {
        setText(label, decimal(bonus));
        // White replaces the yellow that the status view may have left, and the call after it
        // stops a running cycle and restores full opacity. The bonus is written without a plus
        // sign.
        setColour(label, engine::Color3B::WHITE);
        actionUnitParam(label, false);
    }
}
