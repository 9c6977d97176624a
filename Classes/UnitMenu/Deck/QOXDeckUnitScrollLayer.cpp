/*
 * Lays out and redraws the party sheet and relays its input. Loading binds the nodes through
 * onAssignMember; initAtLoaded then records where the layout put them and makes the sheet the
 * observer of the slot cards, so it has to run before update. From then on update redraws buttons,
 * cost and list for a party, and finishes by resizing the sheet and placing the list and the
 * button row from the recorded places. Button presses and card events travel the other way, to the
 * sheet's own observer, and are dropped while there is none.
 */
#include "UnitMenu/Deck/QOXDeckUnitScrollLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Layout/SelectorTable.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Widget/KWControlButton.h"
#include "Core/Widget/KWControlButtonLoader.h"
#include "QOX/Common/QOXDialogParts.h"
#include "UnitMenu/Deck/QOXDeck.h"
#include "UnitMenu/Deck/QOXDeckUnitLayer.h"
#include "UnitMenu/Deck/QOXDeckUnitLayerLoader.h"
#include "UnitMenu/Deck/QOXDeckUnitListLayer.h"
#include "UnitMenu/Deck/QOXDeckUnitListLayerLoader.h"
#include "UnitMenu/Deck/QOXDeckUnitScrollLayerLoader.h"
#include "UnitMenu/Deck/QOXDeckUnitScrollLayerObserver.h"

#include <map>

namespace {

void setShown(engine::Node* node, bool shown)
{
    // Callers pass their bound members unchecked, so a node that was never bound is skipped here.
    if (node != nullptr) {
        node->setVisible(shown);
    }
}

// The button's background in its normal and highlighted states alike.
void setButtonPicture(engine::ControlButton* button, const char* file)
{
    KWControlButton::setBackgroundSpriteForStates(
        button, file, engine::Control::State::NORMAL | engine::Control::State::HIGH_LIGHTED);
}

} // namespace

QOXDeckUnitScrollLayer::~QOXDeckUnitScrollLayer()
{
    // The list is reference counted and may outlive the sheet if something else holds it. Its
    // cards must not be left with a pointer to a destroyed observer.
    if (_unitListLayer) {
        _unitListLayer->setUnitLayerObserver(nullptr);
    }
    _observer = nullptr;
}

QOXDeckUnitScrollLayer* QOXDeckUnitScrollLayer::createFromCcbi()
{
    // The layout nests custom classes (sheet, slot list, cards, buttons), and each one is listed
    // with its own loader.
    QOXDeckUnitScrollLayer* sheet = QOXDialogParts::readLayoutAs<QOXDeckUnitScrollLayer>(
        kLayoutFile, kLoaderName, QOXDeckUnitScrollLayerLoader::create(), true,
        {{QOXDeckUnitListLayer::kLoaderName, QOXDeckUnitListLayerLoader::create()},
         {QOXDeckUnitLayer::kLoaderName, QOXDeckUnitLayerLoader::create()},
         {"KWControlButton", KWControlButtonLoader::create()}});
    // The members are bound only while the file is read, so the setup waits until here and cannot
    // be part of init.
    if (sheet != nullptr) {
        sheet->initAtLoaded();
    }
    return sheet;
}

bool QOXDeckUnitScrollLayer::init()
{
    return CCBCustomLayer::init();
}

void QOXDeckUnitScrollLayer::onEnter()
{
    CCBCustomLayer::onEnter();
    // A sheet that comes out of another layout never passes through createFromCcbi and gets its
    // setup here. For one that did, this is a repeat, which the parent check and the saved flag in
    // initAtLoaded allow for.
    initAtLoaded();
}

bool QOXDeckUnitScrollLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // There is one table per node class because the values are pointers to differently typed
    // references. A key has to match the member name in the layout file exactly.
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {{"ButtonNode", &_buttonNode}};
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {{"CostLabel", &_costLabel}};
    const std::map<std::string, engine::RefPtr<QOXDeckUnitListLayer>*> lists = {{"UnitListLayer", &_unitListLayer}};
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {
        {"DeckButton", &_deckButton},       {"BenchButton", &_benchButton}, {"HomeButton", &_homeButton},
        {"DefenceButton", &_defenceButton}, {"ManyButton", &_manyButton},
    };
    return MemberBinding::bindListed(memberName, node, kLoaderName, nodes, labels, lists, buttons);
}

engine::MenuItemHandler QOXDeckUnitScrollLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXDeckUnitScrollLayer::onResolveControlSelector(engine::Ref* target,
                                                                        const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    return SelectorTable::control(this,
                                  {
                                      {"actionOfDeckButton", &QOXDeckUnitScrollLayer::actionOfDeckButton},
                                      {"actionOfBenchButton", &QOXDeckUnitScrollLayer::actionOfBenchButton},
                                      {"actionOfHomeButton", &QOXDeckUnitScrollLayer::actionOfHomeButton},
                                      {"actionOfDefenceButton", &QOXDeckUnitScrollLayer::actionOfDefenceButton},
                                      {"actionOfManyButton", &QOXDeckUnitScrollLayer::actionOfManyButton},
                                  },
                                  selectorName);
}

void QOXDeckUnitScrollLayer::initAtLoaded()
{
    // As a child of the Deck button the label moves, shows and hides with it. The parent check
    // makes the move happen once, although this method runs on each entry.
    if (_costLabel && _deckButton && _costLabel->getParent() != _deckButton.get()) {
        engine::RefPtr<engine::Label> label = _costLabel;
        label->removeFromParentAndCleanup(false);
        _deckButton->addChild(label.get());
    }
    // The places the layout gives are kept once: the sheet enters the stage again with the list
    // and the button row already moved, and keeping those would move them further each time.
    if (!_positionsSaved) {
        _positionsSaved = true;
        _deckButtonX = _deckButton ? _deckButton->getPositionX() : 0.0f;
        _benchButtonX = _benchButton ? _benchButton->getPositionX() : 0.0f;
        _homeButtonX = _homeButton ? _homeButton->getPositionX() : 0.0f;
        // These places describe the arrangement with the button row below the list, which is the
        // starting one. The arrangement with the row on top is computed from them.
        _unitListPosition = _unitListLayer ? _unitListLayer->getPosition() : engine::Vec2::ZERO;
        _buttonNodePosition = _buttonNode ? _buttonNode->getPosition() : engine::Vec2::ZERO;
        _defenceButtonPosition = _defenceButton ? _defenceButton->getPosition() : engine::Vec2::ZERO;
    }
    // This stays outside the block that runs once, so the cards are given their observer again on
    // each entry.
    if (_unitListLayer) {
        _unitListLayer->setUnitLayerObserver(this);
    }
}

// ---- buttons ----------------------------------------------------------------------------------

void QOXDeckUnitScrollLayer::actionOfDeckButton(engine::Ref*)
{
    // The handler changes nothing on the sheet itself. Whatever the observer changes in the party
    // shows on the buttons only after the next update.
    if (_observer != nullptr) {
        _observer->tappedOfDeckButton(this);
    }
}

void QOXDeckUnitScrollLayer::actionOfBenchButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->tappedOfBenchButton(this);
    }
}

void QOXDeckUnitScrollLayer::actionOfHomeButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->tappedOfHomeButton(this);
    }
}

void QOXDeckUnitScrollLayer::actionOfDefenceButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->tappedOfDefenceButton(this);
    }
}

void QOXDeckUnitScrollLayer::actionOfManyButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->tappedOfManyButton(this);
    }
}

// ---- card events ------------------------------------------------------------------------------

void QOXDeckUnitScrollLayer::tappedOfUnit(int deckNumber, int slot, QOXUnit* unit)
{
    if (_observer != nullptr) {
        _observer->tappedOfUnit(deckNumber, slot, unit);
    }
}

void QOXDeckUnitScrollLayer::doubleTappedOfUnit(int deckNumber, int slot, QOXUnit* unit)
{
    if (_observer != nullptr) {
        _observer->doubleTappedOfUnit(deckNumber, slot, unit);
    }
}

void QOXDeckUnitScrollLayer::longTappedOfUnit(int deckNumber, int slot, QOXUnit* unit)
{
    if (_observer != nullptr) {
        _observer->longTappedOfUnit(deckNumber, slot, unit);
    }
}

void QOXDeckUnitScrollLayer::changeDisplayUnit(int deckNumber, QOXUnit* unit, int masterCardId)
{
    if (_observer != nullptr) {
        _observer->tappedOfUnitWithDisplaySwitching(deckNumber, unit, masterCardId);
    }
}

void QOXDeckUnitScrollLayer::tappedOfEquipment(int category, QOXUnit* unit)
{
    if (_observer != nullptr) {
        _observer->tappedOfEquipment(category, unit);
    }
}

void QOXDeckUnitScrollLayer::longTappedOfEquipment(int category, QOXUnit* unit)
{
    if (_observer != nullptr) {
        _observer->longTappedOfEquipment(category, unit);
    }
}

// ---- drawing ----------------------------------------------------------------------------------

void QOXDeckUnitScrollLayer::update(QOXDeck* deck, int costMax, int displayType, bool showDefence, bool showHome)
{
    // With a null party the buttons' pictures and the visibility of Deck, Bench, Home and Defence
    // stay as they were, the cost reads 0, Many is hidden, and the list is still updated.
    updateButtonPositions(deck, showDefence, showHome);
    updateCost(deck, costMax);
    updateBenchButton(deck);
    updateHomeButton(deck);
    updateDefenceButton(deck);
    updateManyButton(deck);
    updateUnitList(deck, displayType);
}

float QOXDeckUnitScrollLayer::calcContentHeightByDeck(QOXDeck* deck) const
{
    // The height comes from the party and not from the list's current size, so it can be asked for
    // before the party is drawn. A frame of 674 gives 674 + 144 = 818.
    const float frame = _unitListLayer ? _unitListLayer->calcBGHeight(deck) : QOXDeckUnitListLayer::kDefaultFrameHeight;
    return frame + kButtonAreaHeight;
}

void QOXDeckUnitScrollLayer::updateButtonPositions(QOXDeck* deck, bool showDefence, bool showHome)
{
    if (deck == nullptr) {
        return;
    }
    // Two conditions must hold for Defence, and likewise for Home: the party allows it and the
    // caller offers it.
    setShown(_defenceButton.get(), deck->isValidDefense() && showDefence);
    const bool home = deck->isValidHome() && showHome;
    setShown(_homeButton.get(), home);
    // The position is set from the saved places on each call, so the button goes back to its own x
    // once Home is shown again. Only x is borrowed from Home; y stays its own.
    if (_defenceButton) {
        // Without the Home button the Defence button closes the gap.
        _defenceButton->setPosition(home ? _defenceButtonPosition
                                         : engine::Vec2(_homeButtonX, _defenceButtonPosition.y));
    }
    setShown(_benchButton.get(), deck->isValidFriendBench());
    // The cost label is a child of this button, so hiding the button would hide the cost too.
    setShown(_deckButton.get(), true);
}

void QOXDeckUnitScrollLayer::updateCost(QOXDeck* deck, int costMax)
{
    if (_costLabel) {
        // A party costing 95 with a limit of 120 reads "95/120"; without a party it reads "0/120".
        _costLabel->setString(
            StringTranslator::withNumbers("%d/%d", {deck != nullptr ? deck->getTotalCost() : 0, costMax}));
    }
}

void QOXDeckUnitScrollLayer::updateBenchButton(QOXDeck* deck)
{
    if (deck != nullptr && _benchButton) {
        // Only a flag of exactly 1 selects the on picture. The file names do not tell the state
        // reliably: a trailing underscore marks the off picture here, but the on picture for Home
        // and Defence.
        setButtonPicture(_benchButton.get(), deck->getFriendBenchFlag() == 1 ? kBenchOnPicture : kBenchOffPicture);
    }
}

void QOXDeckUnitScrollLayer::updateHomeButton(QOXDeck* deck)
{
    if (deck != nullptr && _homeButton) {
        setButtonPicture(_homeButton.get(), deck->getHomeFlag() == 1 ? kHomeOnPicture : kHomeOffPicture);
    }
}

void QOXDeckUnitScrollLayer::updateDefenceButton(QOXDeck* deck)
{
    if (deck != nullptr && _defenceButton) {
        setButtonPicture(_defenceButton.get(), deck->getDefenseFlag() == 1 ? kDefenceOnPicture : kDefenceOffPicture);
    }
}

void QOXDeckUnitScrollLayer::updateManyButton(QOXDeck* deck)
{
    // Unlike the other buttons, this one is hidden when there is no party.
    setShown(_manyButton.get(), deck != nullptr && deck->isManyBattle());
}

void QOXDeckUnitScrollLayer::updateUnitList(QOXDeck* deck, int displayType)
{
    if (!_unitListLayer) {
        return;
    }
    // The old height has to be read before the update, which can resize the list. If it grows from
    // 674 to 774, the saved y rises by 100, and shrinking back lowers it by 100, so switching
    // between parties adds up to no drift.
    const float before = _unitListLayer->getContentSize().height;
    _unitListLayer->update(deck, displayType);
    setContentSize(engine::Size(getContentSize().width, calcContentHeightByDeck(deck)));
    // The list's rows and frame hang from its top edge: moving it by its change of height keeps
    // the frame's lower edge where the layout put it.
    _unitListPosition.y += _unitListLayer->getContentSize().height - before;
    // Changing the saved place moves no node by itself. With the row on top, its place also
    // depends on the list's new height, so both are placed again.
    applyPositionsToSubLayers();
}

void QOXDeckUnitScrollLayer::applyLayoutButtonTop()
{
    // The arrangement is only a flag, and the places are worked out afresh from the saved ones, so
    // calling this twice moves nothing further.
    _buttonLayoutTop = true;
    applyPositionsToSubLayers();
}

void QOXDeckUnitScrollLayer::applyLayoutButtonBottom()
{
    _buttonLayoutTop = false;
    applyPositionsToSubLayers();
}

void QOXDeckUnitScrollLayer::applyPositionsToSubLayers()
{
    // Each of the two nodes is shifted by the other's height, so neither is moved unless both
    // exist.
    if (!_buttonNode || !_unitListLayer) {
        return;
    }
    // The offsets go into copies, which leaves the saved places unshifted for the next call. With
    // the row at the bottom the copies are applied as they are.
    engine::Vec2 buttons = _buttonNodePosition;
    engine::Vec2 list = _unitListPosition;
    if (_buttonLayoutTop) {
        // With a list 674 high the row rises by 674 + 10 = 684. A row 134 high lowers the list by
        // 134 - 10 = 124.
        buttons.y += _unitListLayer->getContentSize().height + kButtonGap;
        list.y -= _buttonNode->getContentSize().height - kButtonGap;
    }
    _buttonNode->setPosition(buttons);
    _unitListLayer->setPosition(list);
}

// ---- the slot list's selection ----------------------------------------------------------------

QOXDeckUnitLayer* QOXDeckUnitScrollLayer::getDeckUnitLayer(int slot) const
{
    // Null can mean that there is no list or that the slot has no card, so callers have to check
    // the result.
    return _unitListLayer ? _unitListLayer->getDeckUnitLayer(slot) : nullptr;
}

void QOXDeckUnitScrollLayer::updateSelectedDeckUnitLayer(int slot)
{
    if (_unitListLayer) {
        _unitListLayer->updateSelectedDeckUnitLayer(slot);
    }
}

void QOXDeckUnitScrollLayer::unselectedDeckUnitLayers()
{
    if (_unitListLayer) {
        _unitListLayer->unselectedDeckUnitLayers();
    }
}

int QOXDeckUnitScrollLayer::getSelectedDeckInNumber() const
{
    // The sheet keeps no selection of its own and asks the list each time. Slots count from 1,
    // which leaves 0 free to mean that none is selected.
    return _unitListLayer ? _unitListLayer->getSelectedDeckInNumber() : 0;
}
