/*
 * Drives the list side of the sell page: it fills the bottom bar's counts and prices, and passes
 * button taps and drawn icons to an observer. List updates flow from the data source through
 * updateUnitList into the separate label methods, while the selection totals come in through
 * updateUnitSelection. The layout, list and icon overrides build on the shared select layer and
 * add the sell page's own part. The observer is optional and is tested before each call.
 */
#include "UnitMenu/Sell/QOXSellListSelectLayer.h"

#include "Core/Json/DataConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Layout/SelectorTable.h"
#include "Core/Widget/LabelUtils.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitIconTableCell.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"
#include "UnitMenu/Mix/QOXUnitListMixMateLayer.h"
#include "UnitMenu/Sell/QOXSellListDataSource.h"
#include "UnitMenu/Sell/QOXSellListSelectLayerLoader.h"
#include "UnitMenu/Sell/QOXSellListSelectLayerObserver.h"
#include "UnitMenu/Sell/QOXUnitIconSellInfo.h"
#include "UnitMenu/Sell/QOXUnitPickerBySellList.h"
#include "UnitMenu/Sell/QOXUnitPickerBySellListLoader.h"

#include "engine/base/Array.h"

#include <cstdio>
#include <map>

namespace {

constexpr const char* kTag = "QOXSellListSelectLayer";

} // namespace

QOXSellListSelectLayer::~QOXSellListSelectLayer()
{
    _observer = nullptr;
}

// The picker inside this layout has a class of its own, so its loader is passed along under its
// name. setSellListObserver relies on the picker being of that class.
QOXSellListSelectLayer* QOXSellListSelectLayer::createFromCcbi()
{
    return readSelectLayout<QOXSellListSelectLayer>(
        kLayoutFile, kLoaderName, QOXSellListSelectLayerLoader::create(),
        {{QOXUnitPickerBySellList::kLoaderName, QOXUnitPickerBySellListLoader::create()}});
}

// The shared layer gets the first try, so a name it accepts never reaches the table below.
bool QOXSellListSelectLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (QOXUnitListSelectBaseLayer::onAssignMember(target, memberName, node)) {
        return true;
    }
    if (target != this) {
        return false;
    }
    return MemberBinding::bindListed(
        memberName, node, kTag,
        std::map<std::string, engine::RefPtr<CCBLabelTTFShadow>*>{{"UnitCountLabel", &_unitCountLabel},
                                                                  {"HasCoinLabel", &_hasCoinLabel}},
        std::map<std::string, engine::RefPtr<KWSwallowTouchLayerOfTesselBuilder>*>{
            {"bottomTouchLayer", &_bottomTouchLayer}},
        std::map<std::string, engine::RefPtr<engine::Sprite>*>{{"bottomBoard", &_bottomBoard}},
        std::map<std::string, engine::RefPtr<engine::ControlButton>*>{{"clearButton", &_clearButton},
                                                                      {"decisionButton", &_decisionButton}},
        std::map<std::string, engine::RefPtr<engine::Label>*>{{"coinLabel", &_coinLabel},
                                                              {"selectionLabel", &_selectionLabel},
                                                              {"ticketCountLabel", &_ticketCountLabel}},
        std::map<std::string, engine::RefPtr<engine::Node>*>{{"TicketCountNode", &_ticketCountNode}});
}

engine::ControlHandler QOXSellListSelectLayer::onResolveControlSelector(engine::Ref* target,
                                                                        const std::string& selectorName)
{
    // An empty handler from the base class means it does not know the selector, and only then is
    // this layer's own table searched.
    if (engine::ControlHandler handler = QOXUnitListSelectBaseLayer::onResolveControlSelector(target, selectorName)) {
        return handler;
    }
    if (target != this) {
        return {};
    }
    // Built once and shared by all instances; it can be static because it holds member pointers
    // and the instance is passed in separately.
    static const SelectorTable::Table<QOXSellListSelectLayer> kActions = {
        {"actionOfClearButton", &QOXSellListSelectLayer::actionOfClearButton},
        {"actionOfDecisionButton", &QOXSellListSelectLayer::actionOfDecisionButton},
    };
    return SelectorTable::control(this, kActions, selectorName);
}

void QOXSellListSelectLayer::onEnter()
{
    QOXUnitListSelectBaseLayer::onEnter();
    if (_unitCountLabel) {
        _unitCountLabel->disableEffect();
    }
    setPickerLineHeights(kLineHeight, kTopExtraLineHeight, kBottomExtraLineHeight);
}

// Has an effect only once a picker of the sell list's class is in place; otherwise the observer is
// dropped without notice, so call it after the layout has been read.
void QOXSellListSelectLayer::setSellListObserver(QOXUnitPickerBySellListObserver* observer)
{
    if (auto* picker = dynamic_cast<QOXUnitPickerBySellList*>(getPicker())) {
        picker->setSellListObserver(observer);
    }
}

void QOXSellListSelectLayer::actionOfClearButton(engine::Ref* /*sender*/)
{
    QOXPageLayer::playSEClick();
    if (_observer != nullptr) {
        _observer->resetSelection();
    }
}

void QOXSellListSelectLayer::actionOfDecisionButton(engine::Ref* /*sender*/)
{
    QOXPageLayer::playSEClick();
    if (_observer != nullptr) {
        _observer->decisionSelection();
    }
}

// The base class draws the cell first, so the observer adds to finished icons. Nothing is reported
// without an observer, a cell with icons and a page with a data source.
void QOXSellListSelectLayer::updateUnitIconTableCell(QOXUnitIconTableCell* cell)
{
    QOXUnitListSelectBaseLayer::updateUnitIconTableCell(cell);
    QOXUnitListBaseLayer* page = getUnitListLayer();
    QOXUnitListDataSource* dataSource = page != nullptr ? page->getDataSource() : nullptr;
    if (_observer == nullptr || cell == nullptr || cell->getIcons() == nullptr || dataSource == nullptr) {
        return;
    }
    QOXUnitContainer* container = dataSource->getUnitContainer();
    for (engine::Ref* object : *cell->getIcons()) {
        auto* icon = dynamic_cast<QOXUnitIcon*>(object);
        if (icon == nullptr) {
            continue;
        }
        // Icons carry only a unit id, so the unit is looked up in the container. Without a
        // container the observer receives a null unit together with the icon.
        QOXUnit* unit = container != nullptr ? container->getUnitById(icon->getUnitId()) : nullptr;
        _observer->onUpdateUnitIcon(unit, icon);
    }
}

// The base class is told even about a null source, but the labels then keep their old texts.
void QOXSellListSelectLayer::updateUnitList(QOXUnitListDataSource* dataSource)
{
    QOXUnitListSelectBaseLayer::updateUnitList(dataSource);
    if (dataSource == nullptr) {
        return;
    }
    updateUnitCount(dataSource->getHasCount(), dataSource->getAllCount());
    updateHasCoin();
    // Only the sell page's own data source knows about tickets; with another kind of list the
    // ticket display stays as it was.
    if (auto* sell = dynamic_cast<QOXSellListDataSource*>(dataSource)) {
        updateTicketCount(sell->isOpendTicket(), sell->getTicketCount());
    }
}

void QOXSellListSelectLayer::updateUnitCount(int has, int all)
{
    if (!_unitCountLabel) {
        return;
    }
    // Two ints of at most 11 characters, the slash and the end mark need 24 bytes, so the text
    // always fits.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", has, all);
    _unitCountLabel->setString(text);
}

void QOXSellListSelectLayer::updateHasCoin()
{
    int points = 0;
    // The label changes only when the held amount could be read; otherwise it keeps its last text
    // instead of showing 0.
    if (_hasCoinLabel && QOXUnitListMixMateLayer::heldSilver(points)) {
        _hasCoinLabel->setString(DataConverter::numberFormat(points));
    }
}

// The number is written only while tickets are open; when closed, the node is hidden and the
// label's text is left alone.
void QOXSellListSelectLayer::updateTicketCount(bool open, int count)
{
    if (_ticketCountNode) {
        _ticketCountNode->setVisible(open);
    }
    if (open && _ticketCountLabel) {
        _ticketCountLabel->setString(std::to_string(count));
    }
}

// Rebuilds the "selected/limit" text from two labels, taking font, place, anchor and scale from
// the label being replaced. If either new label cannot be made, the old pair stays on screen,
// though the coin text has already changed.
void QOXSellListSelectLayer::updateUnitSelection(int selected, int limit, int coins)
{
    if (_coinLabel) {
        _coinLabel->setString(DataConverter::separateByDigit(coins, 3));
    }
    engine::Label* old = _selectionLabel.get();
    if (old == nullptr) {
        return;
    }
    engine::Label* label = engine::Label::create();
    engine::Label* count = engine::Label::create();
    if (label == nullptr || count == nullptr) {
        return;
    }
    // A fresh pair each time: the count hangs off the limit text, so it always ends where "/limit"
    // begins, whatever either text's width.
    const engine::FontDefinition font = LabelUtils::extractFontDefinitionByPublicParamOnly(old);
    LabelUtils::applyFontDefinition(font, label);
    label->setString("/" + std::to_string(limit));
    label->setPosition(old->getPosition());
    label->setAnchorPoint(old->getAnchorPoint());
    label->setScaleX(old->getScaleX());
    label->setScaleY(old->getScaleY());
    if (engine::Node* parent = old->getParent()) {
        parent->addChild(label);
    }
    // Removing the old limit label takes its count child along, so two pairs never show together.
    // The old label is still held by the field here; everything needed from it must be read before
    // the next assignment, which may free it.
    old->removeFromParentAndCleanup(true);
    _selectionLabel = label;

    LabelUtils::applyFontDefinition(font, count);
    count->setString(std::to_string(selected));
    // The count's bottom right corner sits on the limit label's bottom left corner, so 12 beside
    // "/50" reads "12/50" and longer counts grow to the left.
    count->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    count->setPosition(engine::Vec2(0.0f, 0.0f));
    // Reaching the limit already counts as full: 50 of 50 is red, 49 is not. No reset is needed,
    // because the next call starts with a new label.
    if (selected >= limit) {
        count->setColor(engine::Color3B::RED);
    }
    label->addChild(count, 0, kSelectedCountTag);
}

// Finds the count by its tag instead of storing a pointer, so it follows each rebuilt pair; null
// when there is no limit label or it has no such child.
engine::Label* QOXSellListSelectLayer::getSelectedCountLabel() const
{
    return _selectionLabel ? dynamic_cast<engine::Label*>(_selectionLabel->getChildByTag(kSelectedCountTag)) : nullptr;
}

bool QOXSellListSelectLayer::isGrayoutUnitIcon(QOXUnitIcon* icon, QOXUnit* unit, bool canMultiSelection,
                                               bool nextSelectable)
{
    // Locked units and leaders are greyed whatever the selection state, before the shared rules
    // are asked. A null unit goes straight to those rules.
    if (unit != nullptr && (unit->isLocked() || unit->isLeader())) {
        return true;
    }
    return QOXUnitListSelectBaseLayer::isGrayoutUnitIcon(icon, unit, canMultiSelection, nextSelectable);
}

// Paired with stopGrayOutOfUnitIcon, which turns the price white again; a change to one needs the
// matching change in the other, or an icon keeps the wrong colour.
void QOXSellListSelectLayer::playGrayOutOfUnitIcon(QOXUnitIcon* icon)
{
    QOXUnitListSelectBaseLayer::playGrayOutOfUnitIcon(icon);
    setPriceColourOf(icon, kGreyedPriceColour);
}

void QOXSellListSelectLayer::stopGrayOutOfUnitIcon(QOXUnitIcon* icon)
{
    QOXUnitListSelectBaseLayer::stopGrayOutOfUnitIcon(icon);
    setPriceColourOf(icon, engine::Color3B::WHITE);
}

void QOXSellListSelectLayer::setPriceColourOf(QOXUnitIcon* icon, const engine::Color3B& colour)
{
    // An icon may carry no badge or one of another kind, and is then left as it is.
    auto* badge = icon != nullptr ? dynamic_cast<QOXUnitIconSellInfo*>(icon->getCustomInfo()) : nullptr;
    if (badge != nullptr) {
        badge->setSellPointColor(colour);
    }
}
