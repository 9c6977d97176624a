/*
 * Groups a flat list of guests into rows, serves those rows to an icon table, and passes button
 * presses and icon taps on to an observer. update() is the way in: it rebuilds _rows, reloads the
 * table, repaints the filter buttons and then measures the table for the scroll indicator. The
 * table calls back for the number, size and cells of its rows, and the answers are read from _rows
 * alone. The filter values are not stored here; they arrive with each update() and are used for
 * the button pictures. Members bound from the layout may be empty, so they are tested before use.
 */
#include "Garden/Edit/GardenEditGuestListLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Touch/TouchUtils.h"
#include "Core/Widget/KWControlButton.h"
#include "Core/Widget/NodeUtils.h"
#include "Garden/Edit/GardenEditGuestHelpDialog.h"
#include "Garden/Edit/GardenEditGuestIconListLoader.h"
#include "Garden/Edit/GardenEditGuestIconTableCell.h"
#include "Garden/Edit/GardenEditGuestListLayerLoader.h"
#include "Garden/Edit/GardenEditGuestListLayerObserver.h"
#include "Garden/Edit/GardenEditMenuIcon.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXPickerRows.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// The filter buttons show the value they filter by; a missing picture keeps the one shown.
void showFilterPicture(engine::ControlButton* button, const char* format, int value)
{
    if (button == nullptr) {
        return;
    }
    // The value is written into the format, so 3 with the rarity format gives a name ending in
    // "rarity-btn-3.png". A path longer than 127 characters would be cut off.
    char file[128];
    std::snprintf(file, sizeof file, format, value);
    // Both states get the same picture, so the button keeps showing its filter value while it is
    // pressed.
    for (engine::Control::State state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED}) {
        KWControlButton::setBackgroundSpriteForStates(button, file, state);
        // The background is given the button's own preferred size, so pictures of different sizes
        // fill the same area.
        if (engine::Scale9Sprite* background = button->getBackgroundSpriteForState(state)) {
            background->setPreferredSize(button->getPreferredSize());
        }
    }
}

} // namespace

GardenEditGuestListLayer::~GardenEditGuestListLayer()
{
    _observer = nullptr;
    // The table may outlive the panel for a moment; it must not ask a panel that has gone.
    if (_iconList && _iconList->getObserver() == this) {
        // Reached only when the table still points here, so an observer set by someone else is
        // left alone.
        _iconList->setObserver(nullptr);
    }
}

GardenEditGuestListLayer* GardenEditGuestListLayer::createFromCcbi(const std::string& path)
{
    // The icon list inside the layout is a class of its own, so its loader is handed over together
    // with the panel's.
    return QOXDialogParts::readLayoutAs<GardenEditGuestListLayer>(
        path, kLoaderName, GardenEditGuestListLayerLoader::create(), false,
        {{kIconListLoaderName, GardenEditGuestIconListLoader::create()}});
}

void GardenEditGuestListLayer::onEnter()
{
    // This has to come before the base call, which passes the enter on to the child nodes, the
    // icon list among them. It runs again on each later entry.
    if (_iconList) {
        _iconList->setObserver(this);
    }
    CCBCustomLayer::onEnter();
}

bool GardenEditGuestListLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Names count only when they are meant for this panel; the same name on another target must
    // not fill a member here.
    if (target != this) {
        return false;
    }
    // Each map stands for one node type, so the map a name is listed in decides which kind of node
    // it accepts.
    return MemberBinding::bindListed(
        memberName, node, kLoaderName,
        std::map<std::string, engine::RefPtr<GardenEditGuestIconList>*>{{"IconList", &_iconList}},
        std::map<std::string, engine::RefPtr<engine::Node>*>{{"ScrollNaviNode", &_scrollNaviNode}},
        std::map<std::string, engine::RefPtr<engine::ControlButton>*>{
            {"RareButton", &_rareButton}, {"AttrButton", &_attrButton}, {"HistoryButton", &_historyButton}});
}

engine::MenuItemHandler GardenEditGuestListLayer::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                            const std::string& /*selectorName*/)
{
    // No menu item is handled here; the panel's buttons are controls and are resolved by
    // onResolveControlSelector().
    return {};
}

engine::ControlHandler GardenEditGuestListLayer::onResolveControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    using Action = void (GardenEditGuestListLayer::*)(engine::Ref*);
    // Built once, on the first call, and shared by all panels. That works because it holds
    // pointers to methods and no object; the panel is bound in the handler returned below.
    static const std::map<std::string, Action> actions = {
        {"actionOfAttrButton", &GardenEditGuestListLayer::actionOfAttrButton},
        {"actionOfRareButton", &GardenEditGuestListLayer::actionOfRareButton},
        {"actionOfHistoryButton", &GardenEditGuestListLayer::actionOfHistoryButton},
        {"actionOfRemoveButton", &GardenEditGuestListLayer::actionOfRemoveButton},
        {"actionOfHelpButton", &GardenEditGuestListLayer::actionOfHelpButton},
    };
    auto found = actions.find(selectorName);
    if (found == actions.end()) {
        return {};
    }
    const Action action = found->second;
    // The handler keeps a plain pointer to this panel and does not hold it alive, so it must not
    // be called after the panel is gone.
    return [this, action](engine::Ref* sender, int) { (this->*action)(sender); };
}

// ---- filling ---------------------------------------------------------------------------------

void GardenEditGuestListLayer::update(const std::vector<GardenEditGuestData*>& guests, int rarity, int attribute,
                                      bool history)
{
    // Null guests are skipped before a place is counted, so they leave no gap in a row.
    _rows.clear();
    for (GardenEditGuestData* guest : guests) {
        if (guest == nullptr) {
            continue;
        }
        // A new row is opened for the first guest and whenever the last row is full: 12 guests
        // give rows of 5, 5 and 2. The test for no rows must come first, as back() is not allowed
        // on an empty vector.
        if (_rows.empty() || _rows.back().size() >= static_cast<std::size_t>(kGuestsPerRow)) {
            _rows.emplace_back();
        }
        // The row holds a reference, so a guest stays alive while the table can still ask for it.
        _rows.back().emplace_back(guest);
    }
    // The reload must follow the regrouping, because the table asks for its rows through _rows.
    // The scroll indicator comes last because it measures the reloaded content.
    if (_iconList) {
        _iconList->reload();
    }
    updateFilterButtons(rarity, attribute, history);
    updateScrollNavigator();
}

void GardenEditGuestListLayer::updateFilterButtons(int rarity, int attribute, bool history)
{
    showFilterPicture(_rareButton.get(), kRarityButtonImageFormat, rarity);
    showFilterPicture(_attrButton.get(), kAttributeButtonImageFormat, attribute);
    // Only the normal state is changed here, while the two filter buttons change their pressed
    // picture as well.
    if (_historyButton) {
        KWControlButton::setBackgroundSpriteForStates(_historyButton.get(), history ? kHistoryOnImage : kHistoryOffImage,
                                                      engine::Control::State::NORMAL);
    }
}

std::vector<GardenEditGuestData*> GardenEditGuestListLayer::getRow(ssize_t idx) const
{
    std::vector<GardenEditGuestData*> row;
    // An index outside the rows gives an empty row, which makes a cell hide its icons.
    if (idx < 0 || idx >= getRowCount()) {
        return row;
    }
    for (const engine::RefPtr<GardenEditGuestData>& guest : _rows[static_cast<std::size_t>(idx)]) {
        // The pointers are borrowed from _rows, so a caller should not keep them past the next
        // update().
        row.push_back(guest.get());
    }
    return row;
}

// ---- buttons ---------------------------------------------------------------------------------

void GardenEditGuestListLayer::actionOfAttrButton(engine::Ref* /*sender*/)
{
    QOXPageLayer::playSEClick();
    if (_observer != nullptr) {
        _observer->onSwitchedAttrFilter(this);
    }
}

void GardenEditGuestListLayer::actionOfRareButton(engine::Ref* /*sender*/)
{
    QOXPageLayer::playSEClick();
    if (_observer != nullptr) {
        _observer->onSwitchedRarityFilter(this);
    }
}

void GardenEditGuestListLayer::actionOfHistoryButton(engine::Ref* /*sender*/)
{
    QOXPageLayer::playSEClick();
    if (_observer != nullptr) {
        _observer->onSwitchedHistoryFilter(this);
    }
}

void GardenEditGuestListLayer::actionOfRemoveButton(engine::Ref* /*sender*/)
{
    QOXPageLayer::playSEClick();
    if (_observer != nullptr) {
        _observer->onRemovedGuest(this);
    }
}

void GardenEditGuestListLayer::actionOfHelpButton(engine::Ref* /*sender*/)
{
    QOXPageLayer::playSEClick();
    // Help is the one button that works without an observer, as the panel opens the page itself.
    if (GardenEditGuestHelpDialog* dialog = GardenEditGuestHelpDialog::createFromCcbi()) {
        dialog->showAsModal();
    }
}

// ---- the icon table --------------------------------------------------------------------------

ssize_t GardenEditGuestListLayer::numberOfCellsInTableView(QOXTableLayer* /*layer*/)
{
    return getRowCount();
}

engine::Size GardenEditGuestListLayer::tableCellSizeAtIndex(QOXTableLayer* /*layer*/, ssize_t idx)
{
    // Only row 0 gets the extra 6 units, so three rows are 110 + 104 + 104 = 318 high.
    return engine::Size(getContentSize().width, idx == 0 ? kFirstRowHeight : kRowHeight);
}

engine::TableViewCell* GardenEditGuestListLayer::tableCellAtIndex(QOXTableLayer* layer, ssize_t idx)
{
    // The panel passes itself as the icon observer, which is how a tap on an icon in the row
    // reaches tappedIcon().
    auto* cell = QOXPickerRows::reusableCell<GardenEditGuestIconTableCell>(
        layer, [this] { return GardenEditGuestIconTableCell::create(kGuestsPerRow, this); });
    if (cell != nullptr) {
        // Needed for reused cells as much as for new ones, since a reused cell still shows the
        // guests of the row it served before.
        cell->update(getRow(idx));
    }
    return cell;
}

void GardenEditGuestListLayer::scrollViewDidScroll(QOXTableLayer* /*layer*/, engine::ScrollView* view)
{
    updateScrolledOfNavigator(view);
}

// ---- the icons -------------------------------------------------------------------------------

GardenEditMenuIcon* GardenEditGuestListLayer::GardenEditMenuIconToCreation()
{
    return GardenEditMenuIcon::create();
}

void GardenEditGuestListLayer::tappedIcon(GardenEditMenuIcon* icon)
{
    if (_observer != nullptr && isTapOnShownGuest(icon)) {
        _observer->onSelectedExchangeGuest(this, icon);
    }
}

bool GardenEditGuestListLayer::isTapOnShownGuest(GardenEditMenuIcon* icon) const
{
    // Icons hear touches wherever they lie: an emptied place keeps its icon hidden, a row scrolled
    // half out of the table reaches under the buttons, and a hidden panel keeps its icons.
    if (icon == nullptr || !NodeUtils::isAncestorsVisible(icon) || icon->getTouchUtils() == nullptr) {
        return false;
    }
    const engine::TableView* table = _iconList ? _iconList->getTable() : nullptr;
    if (table == nullptr) {
        return false;
    }
    // The place where the touch began is tested, in the table's own coordinates, so the visible
    // area is simply a rectangle from (0, 0) with the view's size.
    const engine::Vec2 began = table->convertToNodeSpace(icon->getTouchUtils()->getSingleTouchBeganPosWorld());
    const engine::Size& view = table->getViewSize();
    return engine::Rect(0.0f, 0.0f, view.width, view.height).containsPoint(began);
}

// ---- the scroll indicator --------------------------------------------------------------------

void GardenEditGuestListLayer::updateScrollNavigator()
{
    if (!_iconList || !_scrollNaviNode) {
        return;
    }
    // The old indicator goes before anything is measured, so a list that has become short enough
    // to fit does not keep one from a longer list.
    if (_scrollNavigator) {
        _scrollNavigator->removeFromParentAndCleanup(true);
        _scrollNavigator.reset();
    }
    engine::TableView* table = _iconList->getTable();
    if (table == nullptr) {
        return;
    }
    // Three rows of 318 in a view 300 high get an indicator; in a view 400 high they fit and get
    // none.
    if (table->getContentSize().height > table->getViewSize().height) {
        const engine::Node* container = table->getContainer();
        const float contentHeight = container != nullptr ? std::fabs(container->getContentSize().height) : 0.0f;
        if (ScrollNavigator* navigator = ScrollNavigator::createForContent(table->getViewSize().height,
                                                                           engine::Vec2(0.3f, 1.0f), contentHeight)) {
            _scrollNaviNode->addChild(navigator);
            _scrollNavigator = navigator;
        }
    }
    // Places the new indicator at once, without waiting for the first scroll.
    updateScrolledOfNavigator(table);
}

void GardenEditGuestListLayer::updateScrolledOfNavigator(engine::ScrollView* view)
{
    if (_scrollNavigator) {
        _scrollNavigator->updateScrolled(view);
    }
}
