/*
 * Runs the strip of party slots, buttons and labels above the unit list. Button presses go out to
 * the observer, and the results come back through the update and changeVisible methods, which
 * write labels, slots and overlay state. createFromCcbi has to finish before the other methods
 * have labels and nodes to work on, and setupPicker has to run before there are slots to fill. The
 * two overlay flags are shared state: they decide which buttons show and whether the picker rows
 * must grow or shrink.
 */
#include "UnitMenu/DeckAll/QOXUnitListDeckAllSelectLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilderLoader.h"
#include "Core/Widget/CCBLabelTTFShadowLoader.h"
#include "Core/Widget/CCBLabelTTFSharpShadowLoader.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXPickerRows.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitIconTableCell.h"
#include "QOX/Unit/QOXUnitPickerByDeck.h"
#include "QOX/Unit/QOXUnitPickerByDeckLoader.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllDataSource.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllLayer.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllSelectLayerLoader.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllSelectLayerObserver.h"
#include "UnitMenu/List/QOXUnitIconOverlay.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"
#include "UnitMenu/List/QOXUnitListDataSource.h"

#include "engine/base/Array.h"
#include "engine/platform/Log.h"

#include <map>
#include <string>

namespace {

constexpr const char* kTag = "QOXUnitListDeckAllSelectLayer";
constexpr const char* kSwallowLayerLoaderName = "KWSwallowTouchLayerOfTesselBuilder";
constexpr const char* kSharpShadowLabelLoaderName = "CCBLabelTTFSharpShadow";
constexpr const char* kShadowLabelLoaderName = "CCBLabelTTFShadow";

// Accepts a null label, so callers can pass layout members that were not bound without testing
// them first.
void setLabelText(engine::Label* label, const std::string& text)
{
    if (label != nullptr) {
        label->setString(text);
    }
}

// A set of buttons shown or hidden; the swallowing layer under its buttons takes touches only
// while the set shows, so a hidden set blocks nothing.
void showButtonSet(engine::Node* node, bool visible)
{
    if (node == nullptr) {
        return;
    }
    node->setVisible(visible);
    if (auto* swallow = dynamic_cast<KWSwallowTouchLayerOfTesselBuilder*>(
            node->getChildByTag(QOXUnitListDeckAllSelectLayer::kTagSwallowLayer))) {
        swallow->setTouchEnabled(visible);
    }
}

// The node must not be null; changeComanndAndEquipButton checks that before calling. A child that
// is absent or is no ControlButton is passed over, so a button set may lack some of the buttons.
void showChildButton(engine::Node* node, int tag, bool visible)
{
    if (auto* button = dynamic_cast<engine::ControlButton*>(node->getChildByTag(tag))) {
        button->setVisible(visible);
    }
}

} // namespace

QOXUnitListDeckAllSelectLayer::~QOXUnitListDeckAllSelectLayer()
{
    _observer = nullptr;
}

// Returns null, after a warning, when the layout yields no layer, so the caller has to test the
// result. The map's keys are the names under which the layout reader looks up its loaders.
QOXUnitListDeckAllSelectLayer* QOXUnitListDeckAllSelectLayer::createFromCcbi()
{
    // The party picker is not in the file: a new one is made for each list reply. The unit count's
    // shadowed label is read here too, so the layer builds outside the menu scene as well.
    std::map<std::string, engine::NodeLoader*> loaders = {
        {kShadowLabelLoaderName, CCBLabelTTFShadowLoader::create()},
        {kLoaderName, QOXUnitListDeckAllSelectLayerLoader::create()},
        {QOXUnitPickerByDeck::kLoaderName, QOXUnitPickerByDeckLoader::create()},
        {kSwallowLayerLoaderName, KWSwallowTouchLayerOfTesselBuilderLoader::create()},
        {kSharpShadowLabelLoaderName, CCBLabelTTFSharpShadowLoader::create()},
    };
    auto* layer = QOXPickerRows::readLayout<QOXUnitListDeckAllSelectLayer>(kLayoutFile, std::move(loaders));
    if (layer == nullptr) {
        engine::Log::warning(kTag, std::string("no select layer from ") + kLayoutFile);
        return nullptr;
    }
    // Has to follow the read: only then are the layout's nodes assigned to the members.
    layer->initAtLoaded();
    return layer;
}

bool QOXUnitListDeckAllSelectLayer::init()
{
    return QOXUnitListSelectBaseLayer::init();
}

// The base gets the first chance at a name, and what it takes is not looked at again here. The
// names listed below must match those in the layout exactly, and each map binds to one node type,
// so a member whose type changes in the layout has to move to another map.
bool QOXUnitListDeckAllSelectLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node)
{
    if (QOXUnitListSelectBaseLayer::onAssignMember(target, memberName, node)) {
        return true;
    }
    if (target != this) {
        return false;
    }
    return MemberBinding::bindListed(
        memberName, node, kTag,
        std::map<std::string, engine::RefPtr<CCBLabelTTFShadow>*>{{"UnitCountLabel", &_unitCountLabel}},
        std::map<std::string, engine::RefPtr<KWSwallowTouchLayerOfTesselBuilder>*>{
            {"bottomTouchLayer", &_bottomTouchLayer}},
        std::map<std::string, engine::RefPtr<engine::ControlButton>*>{{"clearButton", &_clearButton}},
        std::map<std::string, engine::RefPtr<engine::Label>*>{{"costLabel", &_costLabel},
                                                              {"costMaxLabel", &_costMaxLabel}},
        std::map<std::string, engine::RefPtr<engine::Node>*>{{"RecommendNode", &_recommendNode},
                                                             {"NoneRecommendNode", &_noneRecommendNode},
                                                             {"PickerParent", &_pickerParent},
                                                             {"BottomBoard", &_bottomBoard}},
        std::map<std::string, engine::RefPtr<CCBLabelTTFSharpShadow>*>{{"LSkillNameLabel", &_lSkillNameLabel},
                                                                       {"LSkillDetailLabel", &_lSkillDetailLabel}});
}

// Turns a selector name from the layout into a handler; an empty handler means the name is not
// known here. The handlers capture this layer by plain pointer, so they must not be called after
// it is gone.
engine::ControlHandler QOXUnitListDeckAllSelectLayer::onResolveControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName)
{
    if (engine::ControlHandler handler = QOXUnitListSelectBaseLayer::onResolveControlSelector(target, selectorName)) {
        return handler;
    }
    if (target != this) {
        return {};
    }
    if (selectorName == "actionOfDecisionButton") {
        return [this](engine::Ref* sender, int) { actionOfDecisionButton(sender); };
    }
    if (selectorName == "actionOfRecommendButton") {
        return [this](engine::Ref* sender, int) { actionOfRecommendButton(sender); };
    }
    if (selectorName == "actionOfCommandButton") {
        return [this](engine::Ref* sender, int) { actionOfCommandButton(sender); };
    }
    if (selectorName == "actionOfEquipButton") {
        return [this](engine::Ref* sender, int) { actionOfEquipButton(sender); };
    }
    return {};
}

void QOXUnitListDeckAllSelectLayer::actionOfDecisionButton(engine::Ref* /*sender*/)
{
    QOXPageLayer::playSEClick();
    if (_observer != nullptr) {
        _observer->decisionSelection();
    }
}

void QOXUnitListDeckAllSelectLayer::actionOfRecommendButton(engine::Ref* /*sender*/)
{
    QOXPageLayer::playSEClick();
    if (_observer != nullptr) {
        _observer->recommendSelection();
    }
}

// Reacts only to a ControlButton as sender; for others there is neither sound nor switch. The
// overlay flag is not touched here: it changes when changeVisibleOfCommand is called.
void QOXUnitListDeckAllSelectLayer::actionOfCommandButton(engine::Ref* sender)
{
    if (dynamic_cast<engine::ControlButton*>(sender) == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    if (_observer != nullptr) {
        _observer->onSwitchVisibleOfCommand();
    }
}

void QOXUnitListDeckAllSelectLayer::actionOfEquipButton(engine::Ref* sender)
{
    if (dynamic_cast<engine::ControlButton*>(sender) == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    if (_observer != nullptr) {
        _observer->onSwitchVisibleOfEquip();
    }
}

void QOXUnitListDeckAllSelectLayer::onEnter()
{
    QOXUnitListSelectBaseLayer::onEnter();
    if (_unitCountLabel) {
        _unitCountLabel->disableEffect();
    }
}

void QOXUnitListDeckAllSelectLayer::initAtLoaded()
{
    QOXUnitListSelectBaseLayer::initAtLoaded();
}

// Null both when no picker is set and when the picker is of another kind, which is why each caller
// tests the result.
QOXUnitPickerByDeck* QOXUnitListDeckAllSelectLayer::getDeckPicker() const
{
    return dynamic_cast<QOXUnitPickerByDeck*>(getPicker());
}

// Replaces the party picker with one of slotCount slots, sized to its parent node. The old picker
// goes first, so when the parent is missing or creation fails the layer is left with no picker at
// all, and later updates skip the slots.
void QOXUnitListDeckAllSelectLayer::setupPicker(int slotCount)
{
    if (QOXUnitPicker* previous = getPicker()) {
        // Detached before removal, so the outgoing picker can no longer report to this layer.
        previous->setObserver(nullptr);
        previous->removeFromParent();
        setPicker(nullptr);
    }
    if (!_pickerParent) {
        engine::Log::warning(kTag, "no picker parent to hold the party picker");
        return;
    }
    QOXUnitPickerByDeck* picker = QOXUnitPickerByDeck::createFromCcbi(slotCount, _pickerParent->getContentSize());
    if (picker == nullptr) {
        return;
    }
    picker->setObserver(this);
    setPicker(picker);
    _pickerParent->addChild(picker);
    // These plain heights are the base that changeVisible adds to, so they must be set before an
    // overlay is switched on below.
    picker->setLineHeight(kLineHeight);
    picker->setTopExtraLineHeight(kTopExtraLineHeight);
    picker->setBottomExtraLineHeight(kBottomExtraLineHeight);
    // The new picker carries no overlay yet: the switch below must resize it from the plain rows.
    _commandVisible = false;
    _equipVisible = false;
    if (auto* page = dynamic_cast<QOXUnitListDeckAllLayer*>(getUnitListLayer())) {
        // Command wins when the page has both flags set: changeVisibleOfEquip clears the command
        // flag, so it runs only when command is off. With both off, the two calls resize nothing
        // but still bring the buttons in line.
        changeVisibleOfCommand(page->isCommandInfoVisible());
        if (!page->isCommandInfoVisible()) {
            changeVisibleOfEquip(page->isEquipInfoVisible());
        }
    }
}

// Reaches the current picker only. setupPicker makes a new one without this observer, so it has to
// be handed over again after each setupPicker.
void QOXUnitListDeckAllSelectLayer::setDeckObserverToPicker(QOXUnitPickerByDeckObserver* observer)
{
    if (QOXUnitPickerByDeck* picker = getDeckPicker()) {
        picker->setDeckObserver(observer);
    }
}

// The two counts are not shown. A cost of 45 with a limit of 100 is written as "45" in one label
// and "/100" in the other.
void QOXUnitListDeckAllSelectLayer::updateUnitSelection(int /*count*/, int /*multiSelectionCount*/, int cost,
                                                        int maxCost)
{
    if (!_costLabel) {
        return;
    }
    setLabelText(_costLabel.get(), std::to_string(cost));
    setLabelText(_costMaxLabel.get(), "/" + std::to_string(maxCost));
}

void QOXUnitListDeckAllSelectLayer::updateUnitCount(int hasCount, int allCount)
{
    setLabelText(_unitCountLabel.get(), std::to_string(hasCount) + "/" + std::to_string(allCount));
}

// Exactly one of the two button sets shows, depending on whether recommendation is open. A data
// source of another kind leaves both sets as they were.
void QOXUnitListDeckAllSelectLayer::updateRecommendButton(QOXUnitListDataSource* dataSource)
{
    auto* deckDataSource = dynamic_cast<QOXUnitListDeckAllDataSource*>(dataSource);
    if (deckDataSource == nullptr) {
        return;
    }
    const bool open = deckDataSource->isOpendRecommend();
    showButtonSet(_recommendNode.get(), open);
    showButtonSet(_noneRecommendNode.get(), !open);
}

// Both labels are written even for a null unit, so the skill of a former leader does not stay on
// screen.
void QOXUnitListDeckAllSelectLayer::updateLeaderSkill(QOXUnit* unit)
{
    const std::string name = unit != nullptr ? QOXUnitHelper::generateSkillName(unit, kNoSkillText) : kNoSkillText;
    const std::string detail = unit != nullptr ? QOXUnitHelper::generateSkillDesc(unit, "") : "";
    setLabelText(_lSkillNameLabel.get(), name);
    setLabelText(_lSkillDetailLabel.get(), detail);
}

// Fills the slots, then looks for the leader, the unit with selection number 1. If the array is
// null or holds no such unit, the no-skill text is shown.
void QOXUnitListDeckAllSelectLayer::updatePickerOfSelectedUnit(engine::Array* units)
{
    if (QOXUnitPickerByDeck* picker = getDeckPicker()) {
        picker->setupSelectionUnits(units);
    }
    QOXUnit* leader = nullptr;
    if (units != nullptr) {
        for (engine::Ref* object : *units) {
            auto* unit = dynamic_cast<QOXUnit*>(object);
            if (unit != nullptr && unit->getSelectionNumber() == 1) {
                leader = unit;
                break;
            }
        }
    }
    updateLeaderSkill(leader);
}

// Command and equipment overlays exclude each other, so the equipment flag is cleared even when
// visible is false.
void QOXUnitListDeckAllSelectLayer::changeVisibleOfCommand(bool visible)
{
    // Read before the flags change, and true for either overlay. Going from equipment to command
    // gives true and true, so the rows keep their size; going from none to command gives false and
    // true, so they grow.
    const bool wasVisible = _commandVisible || _equipVisible;
    if (QOXUnitPickerByDeck* picker = getDeckPicker()) {
        picker->changeVisibleOfCommand(visible);
        changeVisible(picker, wasVisible, visible);
    }
    _equipVisible = false;
    _commandVisible = visible;
    // Both sets are updated, the hidden one too, so the buttons are already right when
    // updateRecommendButton swaps the sets.
    changeComanndAndEquipButton(_recommendNode.get(), _commandVisible, _equipVisible);
    changeComanndAndEquipButton(_noneRecommendNode.get(), _commandVisible, _equipVisible);
}

void QOXUnitListDeckAllSelectLayer::changeVisibleOfEquip(bool visible)
{
    const bool wasVisible = _commandVisible || _equipVisible;
    if (QOXUnitPickerByDeck* picker = getDeckPicker()) {
        picker->changeVisibleOfEquip(visible);
        changeVisible(picker, wasVisible, visible);
    }
    _commandVisible = false;
    _equipVisible = visible;
    changeComanndAndEquipButton(_recommendNode.get(), _commandVisible, _equipVisible);
    changeComanndAndEquipButton(_noneRecommendNode.get(), _commandVisible, _equipVisible);
}

// Resizes only when going between no overlay and some overlay. Line height and bottom extra are
// changed relative to their current values, so a repeated call for the same state would add the
// overlay height twice; the equality test prevents that. The top extra is instead worked out
// afresh from the frame height.
void QOXUnitListDeckAllSelectLayer::changeVisible(QOXUnitPicker* picker, bool wasVisible, bool nowVisible)
{
    auto* deckPicker = dynamic_cast<QOXUnitPickerByDeck*>(picker);
    if (deckPicker == nullptr || wasVisible == nowVisible) {
        return;
    }
    const float sign = nowVisible ? 1.0f : -1.0f;
    const float frameHeight = deckPicker->getModeFrameSize().height;
    deckPicker->setLineHeight(deckPicker->getLineHeight() + sign * kOverlayLineHeight);
    deckPicker->setBottomExtraLineHeight(deckPicker->getBottomExtraLineHeight() + sign * kOverlayBottomExtraLineHeight);
    deckPicker->setTopExtraLineHeight(frameHeight - sign * kOverlayTopExtraOffset);
}

// In each on/off pair one button is visible: command true with equipment false shows the
// command-on and equip-off buttons.
void QOXUnitListDeckAllSelectLayer::changeComanndAndEquipButton(engine::Node* node, bool command, bool equipment)
{
    if (node == nullptr) {
        return;
    }
    showChildButton(node, kTagCommandOnButton, command);
    showChildButton(node, kTagCommandOffButton, !command);
    showChildButton(node, kTagEquipOnButton, equipment);
    showChildButton(node, kTagEquipOffButton, !equipment);
}

// Brings the button set, unit count and leader skill in line with the data source. The cost labels
// are not among them; they change through updateUnitSelection.
void QOXUnitListDeckAllSelectLayer::updateUnitList(QOXUnitListDataSource* dataSource)
{
    QOXUnitListSelectBaseLayer::updateUnitList(dataSource);
    if (dataSource == nullptr) {
        return;
    }
    updateRecommendButton(dataSource);
    updateUnitCount(dataSource->getHasCount(), dataSource->getAllCount());
    QOXUnitContainerSelector* selector = dataSource->getUnitSelector();
    updateLeaderSkill(selector != nullptr ? selector->getSelectedBySelectionNumber(1) : nullptr);
}

// Lets the observer lay its overlay on each icon after the base has handled the cell. The unit
// passed is null when the container is missing or does not know the icon's id, so the observer
// must accept that.
void QOXUnitListDeckAllSelectLayer::updateUnitIconTableCell(QOXUnitIconTableCell* cell)
{
    QOXUnitListSelectBaseLayer::updateUnitIconTableCell(cell);
    QOXUnitListBaseLayer* page = getUnitListLayer();
    if (cell == nullptr || _observer == nullptr || page == nullptr || page->getDataSource() == nullptr) {
        return;
    }
    QOXUnitContainer* container = page->getDataSource()->getUnitContainer();
    engine::Array* icons = cell->getIcons();
    if (icons == nullptr) {
        return;
    }
    for (engine::Ref* object : *icons) {
        auto* icon = dynamic_cast<QOXUnitIcon*>(object);
        if (icon == nullptr) {
            continue;
        }
        _observer->onUpdateUnitIcon(container != nullptr ? container->getUnitById(icon->getUnitId()) : nullptr, icon);
    }
}

// Adds the party's own reasons for greying an icon to those of the base. It applies only while
// multi-selection is possible.
void QOXUnitListDeckAllSelectLayer::updateGrayOutOfUnitIcons(engine::Array* icons)
{
    QOXUnitListSelectBaseLayer::updateGrayOutOfUnitIcons(icons);
    QOXUnitListBaseLayer* page = getUnitListLayer();
    auto* dataSource = page != nullptr ? dynamic_cast<QOXUnitListDeckAllDataSource*>(page->getDataSource()) : nullptr;
    if (icons == nullptr || dataSource == nullptr || !dataSource->canMultiSelection()) {
        return;
    }
    QOXUnitContainer* container = dataSource->getUnitContainer();
    QOXUnitContainerSelector* selector = dataSource->getUnitSelector();
    QOXUnitContainerCalculator* calculator = dataSource->getUnitCalculator();
    const bool nextSelectable = dataSource->isNextSelectable();
    // Summed once for the whole pass, since the selection does not change while the icons are gone
    // through.
    const int selectedCost = calculator != nullptr ? calculator->calcCostInSelected() : 0;
    const int maxCost = dataSource->getMaxCost();
    for (engine::Ref* object : *icons) {
        auto* icon = dynamic_cast<QOXUnitIcon*>(object);
        if (icon == nullptr) {
            break;
        }
        QOXUnit* unit = container != nullptr ? container->getUnitById(icon->getUnitId()) : nullptr;
        // When no further unit can be selected, neither test below runs and the icon keeps the
        // state the base gave it.
        if (unit != nullptr && nextSelectable) {
            // The same-unit test comes first, so a unit that is both a duplicate and too costly is
            // greyed as a duplicate. Units already in the party skip the cost test because their
            // cost is in the sum. With 95 selected and a limit of 100, a unit of cost 5 reaches
            // 100 and stays selectable, while one of cost 6 reaches 101 and is greyed.
            if (selector != nullptr && selector->checkedSameUnitIsSelected(unit)) {
                icon->playGrayOutWithSameUnit();
            } else if (unit->getSelectionNumber() < 1 && selectedCost + unit->getParameter().cost > maxCost) {
                icon->playGrayOutWithCostOver();
            }
        }
        // Must come last, once the icon's grey state is settled, because the overlay takes its
        // state from the icon.
        QOXUnitIconOverlay::followGrayoutOf(icon);
    }
}
