/*
 * Runs the party page's views: the number column, the party sheet and the choice of what the sheet
 * displays. Events from the column and the sheet arrive here as their observer and go on to this
 * layer's own observer, which supplies the data again through update. The display type has two
 * layers: the chosen type, and a forced type that covers it until the selection is cleared. After
 * the contents are drawn, the views are fitted to the space between header and footer, measured
 * from positions saved at loading.
 */
#include "UnitMenu/Deck/QOXDeckUILayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Layout/SelectorTable.h"
#include "Core/Scene/KWScene.h"
#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilderLoader.h"
#include "Core/Widget/MenuItemSelection.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/HeaderFooter/QOXFooter.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/PageMenu/QOXScene.h"
#include "UnitMenu/Deck/QOXDeck.h"
#include "UnitMenu/Deck/QOXDeckContainer.h"
#include "UnitMenu/Deck/QOXDeckDataSource.h"
#include "UnitMenu/Deck/QOXDeckNumberLayer.h"
#include "UnitMenu/Deck/QOXDeckNumberScrollLayer.h"
#include "UnitMenu/Deck/QOXDeckNumberScrollLayerLoader.h"
#include "UnitMenu/Deck/QOXDeckUILayerLoader.h"
#include "UnitMenu/Deck/QOXDeckUILayerObserver.h"
#include "UnitMenu/Deck/QOXDeckUnitLayer.h"
#include "UnitMenu/Deck/QOXDeckUnitLayerLoader.h"
#include "UnitMenu/Deck/QOXDeckUnitListLayer.h"
#include "UnitMenu/Deck/QOXDeckUnitListLayerLoader.h"
#include "UnitMenu/Deck/QOXDeckUnitScrollLayer.h"
#include "UnitMenu/Deck/QOXDeckUnitScrollLayerLoader.h"

#include "engine/director/Director.h"

#include <algorithm>
#include <map>

QOXDeckUILayer::~QOXDeckUILayer()
{
    _observer = nullptr;
}

QOXDeckUILayer* QOXDeckUILayer::createFromCcbi()
{
    // Each nested class needs its loader here, so that the containers of the two scroll views are
    // made as the classes the later casts look for.
    QOXDeckUILayer* layer = QOXDialogParts::readLayoutAs<QOXDeckUILayer>(
        kLayoutFile, kLoaderName, QOXDeckUILayerLoader::create(), true,
        {{QOXDeckUnitScrollLayer::kLoaderName, QOXDeckUnitScrollLayerLoader::create()},
         {QOXDeckUnitListLayer::kLoaderName, QOXDeckUnitListLayerLoader::create()},
         {QOXDeckUnitLayer::kLoaderName, QOXDeckUnitLayerLoader::create()},
         {QOXDeckNumberScrollLayer::kLoaderName, QOXDeckNumberScrollLayerLoader::create()},
         {kSwallowLayerLoaderName, KWSwallowTouchLayerOfTesselBuilderLoader::create()}});
    if (layer != nullptr) {
        layer->initAtLoaded();
    }
    return layer;
}

bool QOXDeckUILayer::init()
{
    return CCBCustomLayer::init();
}

// Must run before the views are first fitted. applyButtonSize counts its shifts from the positions
// saved here, so repeated updates give the same place and do not push the views further down each
// time.
void QOXDeckUILayer::initAtLoaded()
{
    if (_dispTypeMenu) {
        _savedMenuPosition = _dispTypeMenu->getPosition();
    }
    if (_unitScroll) {
        _savedUnitScrollPosition = _unitScroll->getPosition();
    }
    if (_deckNumberScroll) {
        _savedDeckNumberScrollPosition = _deckNumberScroll->getPosition();
    }
    updateDisplayTypeLabel();
    if (QOXDeckNumberScrollLayer* column = getDeckNumberScrollLayer()) {
        column->setObserver(this);
    }
    if (QOXDeckUnitScrollLayer* sheet = getDeckUnitScrollLayer()) {
        sheet->setObserver(this);
    }
}

void QOXDeckUILayer::onEnter()
{
    CCBCustomLayer::onEnter();
    if (_dispButton && _displayLabel) {
        // The member keeps the label alive while it changes parents.
        _displayLabel->removeFromParentAndCleanup(false);
        _dispButton->addChild(_displayLabel.get());
    }
    // This gives the menu items their tags, so it has to come before changeSelectedItem, which
    // picks the item by tag.
    for (std::size_t i = 0; i < _itemDisps.size(); ++i) {
        setTagAndTitleFromDispType(_itemDisps[i].get(), kItemDisplayTypes[i]);
    }
    changeSelectedItem(_dispTypeMenu.get(), kDisplayTypeStatus);
}

bool QOXDeckUILayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {
        {"DisplayLabel", &_displayLabel},
    };
    const std::map<std::string, engine::RefPtr<engine::ScrollView>*> views = {
        {"UnitScroll", &_unitScroll},
        {"DeckNumberScroll", &_deckNumberScroll},
    };
    const std::map<std::string, engine::RefPtr<engine::Menu>*> menus = {
        {"DispTypeMenu", &_dispTypeMenu},
    };
    // The layout counts its items from 1 and the array from 0, so "ItemDisp1" fills _itemDisps[0].
    const std::map<std::string, engine::RefPtr<engine::MenuItemImage>*> items = {
        {"ItemDisp1", &_itemDisps[0]},
        {"ItemDisp2", &_itemDisps[1]},
        {"ItemDisp3", &_itemDisps[2]},
        {"ItemDisp4", &_itemDisps[3]},
    };
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {
        {"DispButton", &_dispButton},
        {"BackButton", &_backButton},
    };
    const std::map<std::string, engine::RefPtr<KWSwallowTouchLayerOfTesselBuilder>*> swallows = {
        {"SwallowLayer", &_swallowLayer},
    };
    return MemberBinding::bindListed(memberName, node, kLoaderName, labels, views, menus, items, buttons, swallows);
}

engine::MenuItemHandler QOXDeckUILayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    // The string is the name the layout file asks for, so it has to stay in step with that file
    // even if the method is renamed.
    return SelectorTable::menuItem(this, {{"actionOfMenuItemByDispType", &QOXDeckUILayer::actionOfMenuItemByDispType}},
                                   selectorName);
}

engine::ControlHandler QOXDeckUILayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    return SelectorTable::control(this,
                                  {{"actionOfBackButton", &QOXDeckUILayer::actionOfBackButton},
                                   {"actionOfDisplayButton", &QOXDeckUILayer::actionOfDisplayButton}},
                                  selectorName);
}

// ---- events of the children ----------------------------------------------------------------

void QOXDeckUILayer::selectedDeckNumber(QOXDeckNumberLayer* layer)
{
    // The button is turned into its party number here, so the observer gets a plain value and not
    // a button that a rebuild may drop.
    if (_observer != nullptr && layer != nullptr) {
        _observer->selectedDeckNumber(layer->getDeckNumber());
    }
}

// This and the handlers after it pass the sheet's events on under the observer's own names. The
// sheet itself is not passed along, and without an observer the event has no effect.
void QOXDeckUILayer::tappedOfDeckButton(QOXDeckUnitScrollLayer*)
{
    if (_observer != nullptr) {
        _observer->jumpToDeckSet();
    }
}

void QOXDeckUILayer::tappedOfBenchButton(QOXDeckUnitScrollLayer*)
{
    if (_observer != nullptr) {
        _observer->switchBenchSettingOfDeck();
    }
}

void QOXDeckUILayer::tappedOfHomeButton(QOXDeckUnitScrollLayer*)
{
    if (_observer != nullptr) {
        _observer->switchHomeSettingOfDeck();
    }
}

void QOXDeckUILayer::tappedOfDefenceButton(QOXDeckUnitScrollLayer*)
{
    if (_observer != nullptr) {
        _observer->switchDefenceSettingOfDeck();
    }
}

void QOXDeckUILayer::tappedOfManyButton(QOXDeckUnitScrollLayer*)
{
    if (_observer != nullptr) {
        _observer->jumpToManyBattle();
    }
}

void QOXDeckUILayer::tappedOfUnit(int deckNumber, int slot, QOXUnit* unit)
{
    if (_observer != nullptr) {
        _observer->selectedUnit(deckNumber, slot, unit);
    }
}

void QOXDeckUILayer::doubleTappedOfUnit(int deckNumber, int slot, QOXUnit* unit)
{
    if (_observer != nullptr) {
        _observer->selectedUnitWithDoubleTouch(deckNumber, slot, unit);
    }
}

void QOXDeckUILayer::longTappedOfUnit(int deckNumber, int slot, QOXUnit* unit)
{
    if (_observer != nullptr) {
        _observer->selectedUnitWithLongTouch(deckNumber, slot, unit);
    }
}

// Unlike the other unit events, this one carries a card id and no slot.
void QOXDeckUILayer::tappedOfUnitWithDisplaySwitching(int deckNumber, QOXUnit* unit, int masterCardId)
{
    if (_observer != nullptr) {
        _observer->selectedUnitWithDisplaySwitching(deckNumber, unit, masterCardId);
    }
}

void QOXDeckUILayer::tappedOfEquipment(int category, QOXUnit* unit)
{
    if (_observer != nullptr) {
        _observer->selectedEquipment(category, unit);
    }
}

void QOXDeckUILayer::longTappedOfEquipment(int category, QOXUnit* unit)
{
    if (_observer != nullptr) {
        _observer->selectedEquipmentWithLongTouch(category, unit);
    }
}

// ---- the buttons and the type menu ---------------------------------------------------------

void QOXDeckUILayer::actionOfMenuItemByDispType(engine::Ref* sender)
{
    // The sender's tag is the display type, as set by setTagAndTitleFromDispType; a sender that is
    // not a menu item is ignored.
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (item == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    changeDisplayType(item->getTag());
    updateDisplayTypeLabel();
    // The forced type must be cleared before the notification, or an observer that redraws in
    // response would still get the old forced type from getEffectiveDisplayType.
    deselectUnitReplacement();
    notifyDisplayTypeChanged();
}

void QOXDeckUILayer::actionOfBackButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->jumpToPreviousPage();
    }
}

void QOXDeckUILayer::actionOfDisplayButton(engine::Ref*)
{
    QOXPageLayer::playSEClick();
    // Comes first because switchToNextDisplayType notifies the observer before it returns, and the
    // forced type has to be gone by then.
    deselectUnitReplacement();
    switchToNextDisplayType();
}

void QOXDeckUILayer::notifyDisplayTypeChanged()
{
    if (_observer != nullptr) {
        _observer->updateDisplayType(this);
    }
}

bool QOXDeckUILayer::isDisabledDisplayType(int type) const
{
    return std::find(_disableDisplayTypes.begin(), _disableDisplayTypes.end(), type) != _disableDisplayTypes.end();
}

void QOXDeckUILayer::switchToNextDisplayType()
{
    // One turn through the five values at the most: with every view disabled the type stays
    // rather than the button never returning.
    int type = _displayType;
    for (int step = 0; step <= kDisplayTypeSkill; ++step) {
        // Stepping past the last value wraps round to kDisplayTypeStatus.
        type = type + 1 > kDisplayTypeSkill ? kDisplayTypeStatus : type + 1;
        // kDisplayTypeSkill takes part in the count but is never chosen here: from the value just
        // before it, one step lands on it and is refused, and the next wraps to
        // kDisplayTypeStatus.
        if (type != kDisplayTypeSkill && !isDisabledDisplayType(type)) {
            _displayType = type;
            break;
        }
    }
    // The label and the observer are brought up to date even when the search ended on the same
    // type.
    updateDisplayTypeLabel();
    notifyDisplayTypeChanged();
}

// Does not notify the observer; a caller that wants a redraw has to ask for it, as
// actionOfMenuItemByDispType does. The list of disabled types is not consulted either, so a
// disabled type can still be set directly.
void QOXDeckUILayer::changeDisplayType(int type)
{
    _displayType = type;
    changeSelectedItem(_dispTypeMenu.get(), type);
    // The page sets the type its link asks for this way: the label names that view from the
    // start, not the Stats view it was loaded with.
    updateDisplayTypeLabel();
}

// The list only steers switchToNextDisplayType. Disabling the type now displayed leaves it
// displayed, and adding a type twice changes nothing in the lookup.
void QOXDeckUILayer::addDisableDisplayType(int type)
{
    _disableDisplayTypes.push_back(type);
}

void QOXDeckUILayer::deselectUnitReplacement()
{
    // Dropping the forced type brings the chosen one back, and this happens even when there is no
    // sheet to clear.
    _forcedDisplayType = kDisplayTypeNone;
    if (QOXDeckUnitScrollLayer* sheet = getDeckUnitScrollLayer()) {
        sheet->unselectedDeckUnitLayers();
    }
}

int QOXDeckUILayer::getEffectiveDisplayType() const
{
    // The forced type covers _displayType without overwriting it, so nothing has to be restored
    // afterwards.
    return _forcedDisplayType != kDisplayTypeNone ? _forcedDisplayType : _displayType;
}

std::string QOXDeckUILayer::getTitleOfDisplayType(int type)
{
    switch (type) {
    case kDisplayTypeStatus:
        return "Stats";
    case kDisplayTypeRarity:
        return "Rarity";
    case kDisplayTypeCommand:
        return "Commands";
    case kDisplayTypeEquipment:
        return "Equipment";
    // Any value without a title of its own, kDisplayTypeSkill included, is called "Type".
    default:
        return "Type";
    }
}

void QOXDeckUILayer::updateDisplayTypeLabel()
{
    if (_displayLabel) {
        // The label names the chosen type, even while a forced type decides what the sheet shows.
        _displayLabel->setString(getTitleOfDisplayType(_displayType));
    }
}

void QOXDeckUILayer::changeSelectedItem(engine::Menu* menu, int type)
{
    MenuItemSelection::selectOnlyTagged(menu, type);
}

void QOXDeckUILayer::setTagAndTitleFromDispType(engine::Node* item, int type)
{
    if (item == nullptr) {
        return;
    }
    // The font size is meant for a design width of 640: a width of 960 gives a scale of 1.5.
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    engine::Label* title =
        engine::Label::createWithTTF(getTitleOfDisplayType(type), kItemTitleFont, kItemTitleFontSize * scale);
    // The new title is made before the old one is removed, so when that fails the item keeps its
    // former title and tag.
    if (title == nullptr) {
        return;
    }
    // Entering the stage again titles the item afresh rather than laying a second title over it.
    item->removeChildByTag(kItemTitleTag);
    // applyButtonSize finds the title by this tag when it evens out the stretching of the menu.
    title->setTag(kItemTitleTag);
    const engine::Size& size = item->getContentSize();
    title->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    item->addChild(title);
    item->setTag(type);
}

// ---- drawing -------------------------------------------------------------------------------

QOXDeckNumberScrollLayer* QOXDeckUILayer::getDeckNumberScrollLayer() const
{
    // A result other than null also proves that _deckNumberScroll is set, and callers use the view
    // without a check of their own on that ground. getDeckUnitScrollLayer gives the same promise
    // for _unitScroll.
    return _deckNumberScroll ? dynamic_cast<QOXDeckNumberScrollLayer*>(_deckNumberScroll->getContainer()) : nullptr;
}

QOXDeckUnitScrollLayer* QOXDeckUILayer::getDeckUnitScrollLayer() const
{
    return _unitScroll ? dynamic_cast<QOXDeckUnitScrollLayer*>(_unitScroll->getContainer()) : nullptr;
}

engine::MenuItemImage* QOXDeckUILayer::getItemDisp(int number) const
{
    // Numbers count from 1 like the layout names: 1 gives the first item, while 0 or a number past
    // the last gives null.
    if (number < 1 || number > static_cast<int>(_itemDisps.size())) {
        return nullptr;
    }
    return _itemDisps[static_cast<std::size_t>(number - 1)].get();
}

void QOXDeckUILayer::update(QOXDeckDataSource* dataSource, bool scrollToTop)
{
    if (dataSource == nullptr) {
        return;
    }
    QOXDeckContainer* container = dataSource->getDeckContainer();
    // The order matters: the contents are drawn first, then the views are moved and resized, and
    // the scroll offsets come last because they depend on the final view heights.
    updateDeckNumberScrollLayer(container);
    updateDeckUnitScrollLayer(container != nullptr ? container->getMainDeck() : nullptr, dataSource->getCostMax(),
                              dataSource->show_defence == 1, dataSource->show_home == 1);
    // The layout is fitted to the first party whichever party is shown, so switching parties
    // leaves the views where they are.
    coordinateInAccordanceWithViewSize(container != nullptr ? container->getDeck(1) : nullptr);
    toFitViewSize(_unitScroll.get(), scrollToTop);
    toFitViewSize(_deckNumberScroll.get(), scrollToTop);
}

void QOXDeckUILayer::updateDeckNumberScrollLayer(QOXDeckContainer* container)
{
    QOXDeckNumberScrollLayer* column = getDeckNumberScrollLayer();
    if (column == nullptr) {
        return;
    }
    column->setupNumberItems(container);
    // The scroll view has to be told the column's new height, as its scrolling range depends on
    // it.
    _deckNumberScroll->setContentSize(column->getContentSize());
}

void QOXDeckUILayer::updateDeckUnitScrollLayer(QOXDeck* party, int costMax, bool showDefence, bool showHome)
{
    QOXDeckUnitScrollLayer* sheet = getDeckUnitScrollLayer();
    if (sheet == nullptr) {
        return;
    }
    // The sheet goes back to its top only when its height changes. A redraw at the same height,
    // such as another display type that needs no more room, keeps the player's scroll position.
    const float heightBefore = sheet->getContentSize().height;
    sheet->update(party, costMax, getEffectiveDisplayType(), showDefence, showHome);
    if (sheet->getContentSize().height != heightBefore) {
        _unitScroll->setContentOffset(_unitScroll->minContainerOffset(), false);
    }
}

void QOXDeckUILayer::scrollToMatchDeckNumber(int deckNumber)
{
    QOXDeckNumberScrollLayer* column = getDeckNumberScrollLayer();
    QOXDeckNumberLayer* button = column != nullptr ? column->getDeckNumberLayer(deckNumber) : nullptr;
    if (button == nullptr) {
        return;
    }
    // The position is taken as the button's centre, so half its height leads to the lower edge.
    const float bottom = button->getPositionY() - button->getContentSize().height * 0.5f;
    const float columnHeight = column->getContentSize().height;
    const float viewHeight = _deckNumberScroll->getViewSize().height;
    // The test asks whether the button would be cut off with the column at its top. With a column
    // of 1220 and a view of 600, the view then shows 620 and up. A lower edge at 730 needs no
    // move, while one at 490 sets the offset to -490, which puts that edge on the bottom of the
    // view.
    if (bottom < columnHeight - viewHeight) {
        _deckNumberScroll->setContentOffset(engine::Vec2(_deckNumberScroll->getContentOffset().x, -bottom), false);
    }
}

// ---- fitting the views ---------------------------------------------------------------------

float QOXDeckUILayer::calcDefaultViewheight() const
{
    auto* scene = dynamic_cast<QOXScene*>(engine::Director::getInstance()->getRunningScene());
    // Zero stands for an unknown space, and toFitViewSize tests for it before it resizes anything.
    if (scene == nullptr) {
        return 0.0f;
    }
    QOXFooter* footer = scene->getFooterParts();
    // A scene without a footer leaves that height to the views.
    const float footerHeight = footer != nullptr ? footer->getContentSize().height : 0.0f;
    return KWScene::getVisibleSize().height - footerHeight - kHeaderAreaHeight;
}

void QOXDeckUILayer::toFitViewSize(engine::ScrollView* view, bool scrollToTop)
{
    if (view == nullptr) {
        return;
    }
    // Outside the menu scene there is no space to fit to: the views keep the layout's size rather
    // than shrinking to nothing.
    const float space = calcDefaultViewheight();
    // Views only shrink here: with a space of 700, a view of 900 becomes 700 and one of 500 stays
    // as it is.
    if (space > 0.0f && view->getViewSize().height > space) {
        view->setViewSize(engine::Size(view->getViewSize().width, space));
    }
    view->setBounceable(false);
    if (scrollToTop) {
        // Has to follow the resizing, because the offset that shows the top depends on the view's
        // height.
        view->setContentOffset(view->minContainerOffset(), false);
    }
}

void QOXDeckUILayer::applyLayoutTopAndBottomOfUnitScroll(QOXDeck* party)
{
    QOXDeckUnitScrollLayer* sheet = getDeckUnitScrollLayer();
    if (sheet == nullptr) {
        return;
    }
    // Content that fits, or is too tall by no more than kButtonTopMargin, gets the bottom layout;
    // only a larger excess moves the buttons to the top.
    if (sheet->calcContentHeightByDeck(party) - calcDefaultViewheight() > kButtonTopMargin) {
        sheet->applyLayoutButtonTop();
    } else {
        sheet->applyLayoutButtonBottom();
    }
}

void QOXDeckUILayer::applyButtonSize(QOXDeck* party)
{
    QOXDeckUnitScrollLayer* sheet = getDeckUnitScrollLayer();
    if (sheet == nullptr) {
        return;
    }
    const float space = calcDefaultViewheight();
    // Half of the space left over is shared out. With a space of 900 and content of 700, extra is
    // 100.
    const float extra = (space - sheet->calcContentHeightByDeck(party)) * 0.5f;
    // With nothing left over, sizes and positions stay as they are.
    if (extra <= 0.0f) {
        return;
    }
    if (_dispTypeMenu) {
        // The menu takes up to half its own height of the space; a menu of no height only moves.
        const float menuHeight = _dispTypeMenu->getContentSize().height;
        // With extra at 100 and a menu 80 high, the menu grows by min(100, 40) = 40, which is a
        // stretch of 40 / 80 + 1 = 1.5.
        const float grown = menuHeight > 0.0f ? std::min(extra, menuHeight * 0.5f) : 0.0f;
        const float stretch = menuHeight > 0.0f ? grown / menuHeight + 1.0f : 1.0f;
        _dispTypeMenu->setScaleY(stretch);
        // The menu moves down by the part its growth did not use up, 100 - 40 = 60 in the same
        // example.
        _dispTypeMenu->setPositionY(_savedMenuPosition.y - (extra - grown));
        // The titles keep their shape inside the stretched items.
        for (const engine::RefPtr<engine::MenuItemImage>& item : _itemDisps) {
            engine::Node* title = item ? item->getChildByTag(kItemTitleTag) : nullptr;
            if (title != nullptr) {
                // The inverse scale cancels the menu's: 1.5 times 1 / 1.5 is 1.
                title->setScaleY(1.0f / stretch);
            }
        }
    }
    if (_unitScroll) {
        _unitScroll->setPositionY(_savedUnitScrollPosition.y - extra);
    }
    if (_deckNumberScroll) {
        _deckNumberScroll->setPositionY(_savedDeckNumberScrollPosition.y - extra);
        // The column's view gives up the height it was moved down by: 900 - 100 leaves 800.
        _deckNumberScroll->setViewSize(engine::Size(_deckNumberScroll->getViewSize().width, space - extra));
    }
}

// The two steps cover opposite cases. Content taller than the space gets its button layout from
// the first step, and the second then returns early; content that leaves space over is spread out
// by the second.
void QOXDeckUILayer::coordinateInAccordanceWithViewSize(QOXDeck* party)
{
    applyLayoutTopAndBottomOfUnitScroll(party);
    applyButtonSize(party);
}
