/*
 * Builds the party picker from the layout for a slot count, fills its slots with unit icons and
 * turns touches on them into calls to the deck observer. An icon reports to the shared event
 * handler, which forwards to the picker; the picker finds the slot from the icon and passes on the
 * number. Drags add a target search, a swelling of the slot under the icon and a flight to a slot.
 * The slot geometry is read on entering the scene, and the overlay layout is worked out from it.
 * Slots whose icons are still flying after a swap are listed and take no part in drags.
 */
#include "QOX/Unit/QOXUnitPickerByDeck.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilderLoader.h"
#include "Core/Widget/CCBLabelTTFSharpShadowLoader.h"
#include "Core/Widget/NodeUtils.h"
#include "Core/Widget/QOXIconListLoader.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/Unit/QOXPickerModeMenu.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitPickerByDeckLoader.h"
#include "QOX/Unit/QOXUnitPickerByDeckObserver.h"
#include "QOX/Unit/QOXUnitSlotIcons.h"
#include "UnitMenu/List/QOXUnitIconCommandInfo.h"
#include "UnitMenu/List/QOXUnitIconEquipInfo.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

constexpr const char* kTag = "QOXUnitPickerByDeck";
// The top text of a slot icon: the unit's cost.
constexpr int kSortTypeCost = 3;

} // namespace

// The handler is autoreleased, so the caller must keep a reference; init does so in
// _iconEventHandler. The pointer back to the picker is plain, since a counted one would make the
// two keep each other alive.
QOXUnitPickerByDeck::IconEventHandler* QOXUnitPickerByDeck::IconEventHandler::create(QOXUnitPickerByDeck* picker)
{
    auto* handler = new IconEventHandler();
    handler->_picker = picker;
    handler->autorelease();
    return handler;
}

QOXUnitIcon* QOXUnitPickerByDeck::IconEventHandler::unitIconToCreation()
{
    return QOXUnitIcon::create();
}

void QOXUnitPickerByDeck::IconEventHandler::tappedIcon(QOXUnitIcon* icon)
{
    if (_picker != nullptr) {
        _picker->tappedIconOfDeck(icon);
    }
}

void QOXUnitPickerByDeck::IconEventHandler::longTappedIcon(QOXUnitIcon* icon)
{
    if (_picker != nullptr) {
        _picker->longTappedIconOfDeck(icon);
    }
}

void QOXUnitPickerByDeck::IconEventHandler::onDragStarted(QOXUnitIcon* icon)
{
    if (_picker != nullptr) {
        _picker->onDragStartedOfDeck(icon);
    }
}

void QOXUnitPickerByDeck::IconEventHandler::onDragMoved(QOXUnitIcon* icon)
{
    if (_picker != nullptr) {
        _picker->onDragMovedOfDeck(icon);
    }
}

void QOXUnitPickerByDeck::IconEventHandler::onDragFinished(QOXUnitIcon* icon)
{
    if (_picker != nullptr) {
        _picker->onDragFinishedOfDeck(icon);
    }
}

QOXUnitPickerByDeck::~QOXUnitPickerByDeck() = default;

QOXUnitPickerByDeck* QOXUnitPickerByDeck::createFromCcbi(int slotCount, const engine::Size& size)
{
    char file[128];
    // The slot count becomes part of the file name: 5 gives
    // "ccbi/qox/common/QOXUnitPickerByDeck_5.ccbi".
    std::snprintf(file, sizeof file, kLayoutFileFormat, slotCount);
    const std::map<std::string, engine::NodeLoader*> loaders = {
        {kLoaderName, QOXUnitPickerByDeckLoader::create()},
        {"QOXIconList", QOXIconListLoader::create()},
        {"KWSwallowTouchLayerOfTesselBuilder", KWSwallowTouchLayerOfTesselBuilderLoader::create()},
        {"CCBLabelTTFSharpShadow", CCBLabelTTFSharpShadowLoader::create()},
    };
    // One missing loader stops the build before the layout is read, and the log names it.
    for (const auto& [name, loader] : loaders) {
        if (loader == nullptr) {
            engine::Log::warning(kTag, "no loader for " + name + " to read " + file);
            return nullptr;
        }
    }
    CCBCustomLayer* root = CCBCustomLayer::createFromCcbi(file, loaders, nullptr, size);
    auto* picker = dynamic_cast<QOXUnitPickerByDeck*>(root);
    if (picker == nullptr) {
        if (root != nullptr) {
            engine::Log::error(kTag, std::string("the root of ") + file + " is not a QOXUnitPickerByDeck");
        }
        return nullptr;
    }
    // The count is set only once the layout is built, so code that runs during the read still sees
    // the default of 5.
    picker->setSlotCount(slotCount);
    return picker;
}

bool QOXUnitPickerByDeck::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // The base picker is asked first, so a name it claims never reaches the checks below.
    if (QOXUnitPicker::onAssignMember(target, memberName, node)) {
        return true;
    }
    if (target != this) {
        return false;
    }
    if (memberName == QOXPickerModeMenu::kMenuMember) {
        MemberBinding::bindOrClear(_modeSelectMenu, node, kTag, memberName);
        return true;
    }
    if (memberName == kFrameMember) {
        MemberBinding::bindOrClear(_bgFrame, node, kTag, memberName);
        return true;
    }
    return false;
}

engine::MenuItemHandler QOXUnitPickerByDeck::onResolveMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName)
{
    if (engine::MenuItemHandler handler = QOXUnitPicker::onResolveMenuItemSelector(target, selectorName)) {
        return handler;
    }
    return QOXPickerModeMenu::resolveAction(this, target, selectorName);
}

bool QOXUnitPickerByDeck::init()
{
    if (!QOXUnitPicker::init()) {
        return false;
    }
    // setUnit hands this handler to each icon it makes, so it has to exist before the first slot
    // is filled.
    _iconEventHandler = IconEventHandler::create(this);
    return true;
}

void QOXUnitPickerByDeck::initSubLayers()
{
    QOXUnitPicker::initSubLayers();
    setModeType(kModeMultipleSelection);
}

void QOXUnitPickerByDeck::initIconTable(engine::Node* /*node*/)
{
    if (QOXIconList* list = getIconList()) {
        list->setObserver(this);
    }
}

void QOXUnitPickerByDeck::onEnter()
{
    QOXUnitPicker::onEnter();
    // changeVisible derives its sizes and positions from these values, so it needs them read
    // first. With rows at y 300 and 220 the pitch is 80; a layout with a single row has no sixth
    // slot and keeps a pitch of 0.
    if (_bgFrame) {
        _frameBaseSize = _bgFrame->getPreferredSize();
        _frameBaseY = _bgFrame->getPositionY();
    }
    if (engine::MenuItemImage* first = getMenuItem(1)) {
        _firstRowY = first->getPositionY();
    }
    if (engine::MenuItemImage* sixth = getMenuItem(kSlotsPerRow + 1)) {
        _rowPitch = _firstRowY - sixth->getPositionY();
    }
}

engine::Size QOXUnitPickerByDeck::tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t index)
{
    return QOXUnitPicker::tableCellSizeAtIndex(layer, index);
}

void QOXUnitPickerByDeck::actionOfModeMenuItem(engine::Ref* sender)
{
    // The tag is passed on only when tagOfSender reports success, so the initial 0 never reaches
    // the observer as a slot.
    int tag = 0;
    if (_deckObserver != nullptr && QOXPickerModeMenu::tagOfSender(sender, tag)) {
        _deckObserver->tappedDeckSelectionNumber(tag);
    }
}

void QOXUnitPickerByDeck::setupSelectionUnits(engine::Array* units)
{
    // emplace keeps the first unit stored under a number, so later duplicates are dropped. Units
    // numbered 0 are stored too but never looked up, because slots start at 1. A null array leaves
    // the map empty and so clears each slot.
    std::map<int, QOXUnit*> bySlot;
    if (units != nullptr) {
        for (std::size_t i = 0; i < units->count(); ++i) {
            if (auto* unit = dynamic_cast<QOXUnit*>(units->getObjectAtIndex(i))) {
                bySlot.emplace(unit->getSelectionNumber(), unit);
            }
        }
    }
    for (int slot = 1; slot <= _slotCount; ++slot) {
        auto found = bySlot.find(slot);
        if (found != bySlot.end()) {
            setUnit(slot, found->second);
        } else {
            removeUnit(slot);
        }
    }
}

void QOXUnitPickerByDeck::setUnit(int slot, QOXUnit* unit)
{
    // The slot is emptied before the checks, so a null unit leaves it empty instead of showing the
    // former icon. This also ends the slot's returning state.
    removeUnit(slot);
    if (unit == nullptr || getMenuItem(slot) == nullptr) {
        return;
    }
    QOXUnitIcon* icon = QOXUnitIcon::create();
    if (icon == nullptr) {
        return;
    }
    icon->setObserver(_iconEventHandler.get());
    icon->setEnableDragFlag(true);
    // The icon answers for its slot: the slot button under it must not hear the same touch too,
    // or one tap would reach the page twice and a drag would press the button.
    icon->setSwallowTouch(true);
    // The slot itself says the place, so the icon shows no selection badge.
    const int number = unit->getSelectionNumber();
    // The number is zero only while the icon reads the unit. It must be put back, because the unit
    // is shared with the caller and setupSelectionUnits finds a unit's slot by this number.
    unit->setSelectionNumber(0);
    icon->update(unit, unit->getUnitInfoBySortType(kSortTypeCost));
    unit->setSelectionNumber(number);
    addIconToMenuItem(slot, icon);
    // At most one of the two flags is set, as each switch clears the other. The overlay is chosen
    // while the icon is built; switching later moves only the frame and the slots, so icons
    // already in place need another setUnit to change theirs.
    if (_commandInfoVisible) {
        auto* info = QOXUnitIconCommandInfo::create();
        if (info != nullptr) {
            info->setup(icon->getContentSize(), unit);
            icon->setCustomInfo(info);
        }
    } else if (_equipInfoVisible) {
        auto* info = QOXUnitIconEquipInfo::create();
        if (info != nullptr) {
            info->setup(unit);
            icon->setCustomInfo(info);
        }
    }
}

void QOXUnitPickerByDeck::removeUnit(int slot)
{
    removeIconFromMenuItem(slot);
}

void QOXUnitPickerByDeck::addIconToMenuItem(int slot, QOXUnitIcon* icon)
{
    QOXUnitSlotIcons::put(getMenuItem(slot), icon, getDefaultPositionOfIcon(slot));
}

void QOXUnitPickerByDeck::removeIconFromMenuItem(int slot)
{
    QOXUnitSlotIcons::clear(getMenuItem(slot));
    // A slot left in the list after its icon is gone would keep turning away icons dropped on it,
    // so the mark goes with the icon.
    dropReturningSlot(slot);
}

void QOXUnitPickerByDeck::dropReturningSlot(int slot)
{
    _returningSlots.erase(std::remove(_returningSlots.begin(), _returningSlots.end(), slot), _returningSlots.end());
}

bool QOXUnitPickerByDeck::isReturningSlot(int slot) const
{
    return std::find(_returningSlots.begin(), _returningSlots.end(), slot) != _returningSlots.end();
}

void QOXUnitPickerByDeck::changeVisibleOfCommand(bool visible)
{
    // The early return matters beyond saving work: hiding an overlay that is not shown must not
    // clear the other one's flag or shrink the frame under it.
    if (visible == _commandInfoVisible) {
        return;
    }
    changeVisible(visible);
    _commandInfoVisible = visible;
    _equipInfoVisible = false;
}

void QOXUnitPickerByDeck::changeVisibleOfEquip(bool visible)
{
    if (visible == _equipInfoVisible) {
        return;
    }
    changeVisible(visible);
    _equipInfoVisible = visible;
    _commandInfoVisible = false;
}

// Everything is computed from the geometry saved in onEnter, not from current positions, so going
// straight from one overlay to the other does not add the height twice. Ten slots make two rows,
// so the frame grows by 52 and moves down by 52.
void QOXUnitPickerByDeck::changeVisible(bool visible)
{
    const int rows = getDeckIconCol();
    const float extra = visible ? static_cast<float>(rows) * kOverlayRowHeight : 0.0f;
    if (_bgFrame) {
        _bgFrame->setPreferredSize(engine::Size(_frameBaseSize.width, _frameBaseSize.height + extra));
        _bgFrame->setPositionY(_frameBaseY - extra);
    }
    // The first row never moves, so the loop starts at slot 6.
    for (int slot = kSlotsPerRow + 1; slot <= _slotCount; ++slot) {
        engine::MenuItemImage* item = getMenuItem(slot);
        if (item == nullptr) {
            continue;
        }
        // The row counts from zero: slots 6 to 10 give 1 and slot 11 gives 2. With a first row at
        // 300 and a pitch of 80, slot 6 sits at 220, or at 194 with an overlay.
        const int row = (slot + kSlotsPerRow - 1) / kSlotsPerRow - 1;
        float y = _firstRowY - static_cast<float>(row) * _rowPitch;
        if (visible) {
            y -= static_cast<float>(row) * kOverlayRowHeight;
        }
        item->setPositionY(y);
    }
}

int QOXUnitPickerByDeck::getDeckIconCol() const
{
    // Adding four before the division rounds up: 5 slots give 1 row, 6 give 2 and 10 give 2.
    return (_slotCount + kSlotsPerRow - 1) / kSlotsPerRow;
}

engine::Size QOXUnitPickerByDeck::getModeFrameSize() const
{
    return _bgFrame ? _bgFrame->getPreferredSize() : engine::Size::ZERO;
}

engine::MenuItemImage* QOXUnitPickerByDeck::getMenuItem(int slot) const
{
    return QOXUnitSlotIcons::itemOf(_modeSelectMenu.get(), slot);
}

int QOXUnitPickerByDeck::findNumberInDeck(const QOXUnitIcon* icon) const
{
    return QOXUnitSlotIcons::findSlot(_modeSelectMenu.get(), _slotCount, icon);
}

QOXUnitIcon* QOXUnitPickerByDeck::getIconFromMenuItem(int slot) const
{
    return QOXUnitSlotIcons::iconIn(getMenuItem(slot));
}

engine::Vec2 QOXUnitPickerByDeck::getDefaultPositionOfIcon(int slot) const
{
    engine::MenuItemImage* item = getMenuItem(slot);
    if (item == nullptr) {
        return engine::Vec2::ZERO;
    }
    // The middle is in the item's own coordinates, not the menu's, because the icon lives inside
    // the item.
    const engine::Size size = item->getContentSize();
    return engine::Vec2(size.width / 2.0f, size.height / 2.0f);
}

void QOXUnitPickerByDeck::tappedIconOfDeck(QOXUnitIcon* icon)
{
    // The slot is looked up at the time of the touch, since a swap may have moved the icon since
    // it was made. An icon that is in no slot gives -1 and is ignored.
    const int slot = findNumberInDeck(icon);
    if (slot != -1 && _deckObserver != nullptr) {
        _deckObserver->tappedDeckSelectionNumber(slot);
    }
}

void QOXUnitPickerByDeck::longTappedIconOfDeck(QOXUnitIcon* icon)
{
    const int slot = findNumberInDeck(icon);
    if (slot != -1 && _deckObserver != nullptr) {
        _deckObserver->longTappedDeckSelectionNumber(slot);
    }
}

void QOXUnitPickerByDeck::onDragStartedOfDeck(QOXUnitIcon* icon)
{
    if (icon == nullptr) {
        return;
    }
    NodeUtils::setGlobalZOrderRecursively(icon, kDragGlobalZOrder);
    // The swelling scales the holder, and the icon with it, so it is released before the icon is
    // dragged out.
    stopEmphasisAnimationOfMenuItem(findNumberInDeck(icon));
}

void QOXUnitPickerByDeck::onDragMovedOfDeck(QOXUnitIcon* icon)
{
    // With no target the value is -1, which matches no slot, so the loop releases any swelling
    // left from an earlier move. Empty slots are skipped: they can receive a drop but do not
    // swell.
    const int target = electReplacementTargetByDrag(icon);
    for (int slot = 1; slot <= _slotCount; ++slot) {
        QOXUnitIcon* shown = getIconFromMenuItem(slot);
        if (shown == nullptr || shown == icon || isReturningSlot(slot)) {
            continue;
        }
        emphasise(slot, slot == target);
    }
}

void QOXUnitPickerByDeck::onDragFinishedOfDeck(QOXUnitIcon* icon)
{
    const int from = findNumberInDeck(icon);
    // An icon still flying home after a swap must not start a second swap from its slot.
    if (from == -1 || isReturningSlot(from)) {
        return;
    }
    const int target = electReplacementTargetByDrag(icon);
    // The icon in the target slot has not landed yet, so the dragged one goes back and the
    // observer hears nothing.
    if (target != -1 && isReturningSlot(target)) {
        runBackAnimationFromDrag(icon);
        return;
    }
    if (target == -1) {
        // On a deselection the picker leaves the icon where it was dropped; refreshing the slot is
        // up to the observer. Without an observer the icon flies home.
        if (isDropToDeselectArea(icon) && _deckObserver != nullptr) {
            _deckObserver->unselectDeckSelectionNumber(from);
        } else {
            runBackAnimationFromDrag(icon);
        }
        return;
    }
    // The observer hears of the swap first; the animation then takes whatever icons the two slots
    // hold after that call.
    if (_deckObserver != nullptr) {
        _deckObserver->replaceDeckSelectionOrder(from, target);
    }
    runReplacementAnimationFromDrag(from, target);
}

int QOXUnitPickerByDeck::electReplacementTargetByDrag(QOXUnitIcon* icon) const
{
    if (icon == nullptr || !_modeSelectMenu || icon->getParent() == nullptr) {
        return -1;
    }
    // The icon's own slot is left out, so a drop over it counts as no target and cannot swap a
    // slot with itself.
    const int own = findNumberInDeck(icon);
    const engine::Vec2 point = icon->getParent()->convertToWorldSpace(icon->getPosition());
    for (engine::Node* child : _modeSelectMenu->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItemImage*>(child);
        if (item == nullptr || item->getTag() < 1 || item->getTag() > _slotCount || item->getTag() == own ||
            item->getParent() == nullptr) {
            continue;
        }
        const engine::Size size = item->getContentSize();
        const engine::Vec2 centre = item->getParent()->convertToWorldSpace(item->getPosition());
        // The box is centred on the item's world position: a 100 by 100 item at (250, 400) covers
        // x 200 to 300 and y 350 to 450. The first child whose box holds the point wins.
        const engine::Rect box(centre.x - size.width / 2.0f, centre.y - size.height / 2.0f, size.width,
                               size.height);
        if (box.containsPoint(point)) {
            return item->getTag();
        }
    }
    return -1;
}

bool QOXUnitPickerByDeck::isDropToDeselectArea(QOXUnitIcon* icon) const
{
    QOXIconList* list = getIconList();
    if (icon == nullptr || icon->getParent() == nullptr || list == nullptr) {
        return false;
    }
    const float footer = QOXBaseScene::getFooterLayerRect().size.height;
    const float menuHeight = _modeSelectMenu ? _modeSelectMenu->getContentSize().height : 0.0f;
    const engine::Size listSize = list->getContentSize();
    // The area starts above the footer and loses the height of both footer and menu. A list 900
    // high with a menu of 200 and a footer of 100 leaves y 100 to 700. The rectangle is in world
    // coordinates, like the icon's position tested against it.
    const engine::Rect area(0.0f, footer, listSize.width, listSize.height - menuHeight - footer);
    return area.containsPoint(icon->getParent()->convertToWorldSpace(icon->getPosition()));
}

void QOXUnitPickerByDeck::runReplacementAnimationFromDrag(int from, int to)
{
    // These references keep the icons alive while they belong to no slot. An empty target slot
    // gives a null one, and then only the dragged icon moves.
    engine::RefPtr<QOXUnitIcon> fromIcon = getIconFromMenuItem(from);
    engine::RefPtr<QOXUnitIcon> toIcon = getIconFromMenuItem(to);
    const auto worldOf = [](const QOXUnitIcon* icon) {
        return icon != nullptr && icon->getParent() != nullptr
                   ? icon->getParent()->convertToWorldSpace(icon->getPosition())
                   : engine::Vec2::ZERO;
    };
    // World positions need a parent, so they are taken before the slots are cleared.
    const engine::Vec2 fromWorld = worldOf(fromIcon.get());
    const engine::Vec2 toWorld = worldOf(toIcon.get());
    // Both slots are emptied before either is filled; otherwise clearing the second would remove
    // the icon just put there.
    removeIconFromMenuItem(from);
    removeIconFromMenuItem(to);
    const auto place = [this](QOXUnitIcon* icon, int slot, const engine::Vec2& world) {
        if (icon == nullptr) {
            return;
        }
        // The icon needs its new parent before the old world point can be converted, and that
        // position must be set before the flight, whose length depends on it. The icon thus seems
        // to start from where it was, not from its new slot.
        addIconToMenuItem(slot, icon);
        icon->stopAllActions();
        icon->setScaleX(icon->getOriginalScale().x);
        icon->setScaleY(icon->getOriginalScale().y);
        if (engine::Node* parent = icon->getParent()) {
            icon->setPosition(parent->convertToNodeSpace(world));
        }
        runBackAnimationFromDrag(icon);
        // Only a swap marks its slots as returning; an icon that merely flies back to its own slot
        // is not listed. The end of the flight removes the mark.
        _returningSlots.push_back(slot);
        icon->onTouchCancelled(nullptr, nullptr);
    };
    place(fromIcon.get(), to, fromWorld);
    place(toIcon.get(), from, toWorld);
}

// Sends the icon from its present position to the middle of the slot it now belongs to, drawn
// above the rest until it lands. An icon in no slot stays put.
void QOXUnitPickerByDeck::runBackAnimationFromDrag(QOXUnitIcon* icon)
{
    const int slot = findNumberInDeck(icon);
    if (slot == -1) {
        return;
    }
    NodeUtils::setGlobalZOrderRecursively(icon, kDragGlobalZOrder);
    const engine::Vec2 home = getDefaultPositionOfIcon(slot);
    // The speed is constant: 200 points take 0.1 seconds.
    const float seconds = icon->getPosition().distance(home) * kBackSecondsPerPoint;
    // The callback holds its own reference, so the icon is still valid when it runs, even if the
    // slot has let go of it.
    engine::RefPtr<QOXUnitIcon> kept = icon;
    icon->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, home),
                                             engine::CallFunc::create([this, kept] {
                                                 finishBackAnimationFromDrag(kept.get());
                                             }),
                                             nullptr));
}

void QOXUnitPickerByDeck::finishBackAnimationFromDrag(QOXUnitIcon* icon)
{
    if (icon == nullptr) {
        return;
    }
    NodeUtils::setGlobalZOrderRecursively(icon, 0.0f);
    // The slot is looked up again on landing; if the icon no longer has one, -1 matches no entry
    // and the list stays as it is.
    dropReturningSlot(findNumberInDeck(icon));
}

void QOXUnitPickerByDeck::runEmphasisAnimationOfMenuItem(int slot)
{
    emphasise(slot, true);
}

void QOXUnitPickerByDeck::stopEmphasisAnimationOfMenuItem(int slot)
{
    emphasise(slot, false);
}

// Swelling and release run under separate tags, so each can tell whether it is already under way
// and can stop the other. A slot without an item or holder is ignored.
void QOXUnitPickerByDeck::emphasise(int slot, bool on)
{
    engine::MenuItemImage* item = getMenuItem(slot);
    engine::Node* holder = item != nullptr ? item->getChildByTag(kTagIconHolder) : nullptr;
    if (holder == nullptr) {
        return;
    }
    const int runTag = on ? kActionTagEmphasisOn : kActionTagEmphasisOff;
    const int stopTag = on ? kActionTagEmphasisOff : kActionTagEmphasisOn;
    // Drag moves call this again and again; restarting a running scale each time would keep it
    // from finishing.
    if (holder->getActionByTag(runTag) != nullptr) {
        return;
    }
    holder->stopActionByTag(stopTag);
    // The scale lasts two frames, about 0.033 seconds at 60 frames per second.
    const float frames = 2.0f * static_cast<float>(engine::Director::getInstance()->getAnimationInterval());
    engine::ScaleTo* scale = engine::ScaleTo::create(frames, on ? kEmphasisScale : 1.0f);
    if (scale != nullptr) {
        // Without the tag, neither the check above nor a later stop would find this action.
        scale->setTag(runTag);
        holder->runAction(scale);
    }
}
