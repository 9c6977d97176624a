/*
 * Runs the garden's edit menu: a row of icons, a guest list panel, a header bar and the dialogs
 * they lead to. The category behaviour in _behavior decides what the row contains and what a tap
 * does, and replaceMenuTable() changes behaviour and row together. setActive(true) is the start
 * and always opens the main category. The layer passes wishes such as a purchase or a guest change
 * to its observer, and the results come back through setupAfterPurchase() and changeGuestUnit(),
 * which change _editorData and redraw the views from it. Child views hold a plain pointer to this
 * layer, so it is cleared before they are dropped.
 */
#include "Garden/Edit/GardenEditLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilder.h"
#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilderLoader.h"
#include "Core/Widget/MenuItemAnimationImageLoader.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "Garden/Edit/GardenEditDetailDialog.h"
#include "Garden/Edit/GardenEditGatherLayer.h"
#include "Garden/Edit/GardenEditGuestData.h"
#include "Garden/Edit/GardenEditLayerLoader.h"
#include "Garden/Edit/GardenEditLayerObserver.h"
#include "Garden/Edit/GardenEditMenuTableLoader.h"
#include "Garden/Edit/GardenEditPurchaseDialog.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/HeaderFooter/QOXHeader.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/ui/TableView.h"

#include <map>
#include <vector>

namespace {

constexpr const char* kLogTag = "GardenEditLayer";
constexpr const char* kMessageDialogFile = "ccbi/qox/common/QOXInfoDialog.ccbi";
constexpr const char* kMessageButtonTitle = "Yes";
constexpr float kMessageButtonFontSize = 28.0f;
// The rows slide sideways by this much as they change.
constexpr float kRowSlide = 50.0f;
// The old row leaves in this time and the new one waits just as long before it slides in, so a
// full change takes 0.2 seconds.
constexpr float kRowSlideSeconds = 0.1f;
// Half the time of the slide, so the fade has ended while the row is still moving.
constexpr float kRowFadeSeconds = 0.05f;
constexpr float kRowEaseRate = 2.0f;
// Counts the value 0 for all along with the six elements, so it must match the number of names in
// getTextOfAttributeFilter().
constexpr int kAttributeCount = 7;
// Counts the value 0 for all too, which leaves rarities 1 to 5.
constexpr int kRarityCount = 6;

// Steps the filter through 1 to count - 1; 0 (all) is never reached again.
int nextFilterValue(int value, int count)
{
    // With a count of 7, 0 goes to 1 and 5 to 6, while 6 wraps to 0 and is lifted to 1.
    const int next = (value + 1) % count;
    return next == 0 ? 1 : next;
}

KWScene* runningScene()
{
    // Null when no scene runs or the running one is not a KWScene, so callers must test it.
    return dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
}

} // namespace

GardenEditLayer::~GardenEditLayer()
{
    _observer = nullptr;
    // The listener's callbacks capture this layer by plain pointer, so it has to be taken out of
    // the dispatcher before the layer goes.
    if (_touchListener) {
        if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
            dispatcher->removeEventListener(_touchListener.get());
        }
    }
    // Others can still hold a reference to the behaviour, so it must forget its owner here.
    if (_behavior) {
        _behavior->setOwner(nullptr);
    }
    if (_menuTable) {
        _menuTable->setEditMenuObserver(nullptr);
    }
    if (_guestList) {
        _guestList->setObserver(nullptr);
    }
    if (_header) {
        _header->setObserver(nullptr);
    }
}

GardenEditLayer* GardenEditLayer::createFromCcbi()
{
    // The layout contains nodes of these three classes, and each needs its loader registered for
    // the read.
    return QOXDialogParts::readLayoutAs<GardenEditLayer>(
        kLayoutFile, kLoaderName, GardenEditLayerLoader::create(), false,
        {{"GardenEditMenuTable", GardenEditMenuTableLoader::create()},
         {"MenuItemAnimationImage", MenuItemAnimationImageLoader::create()},
         {"KWSwallowTouchLayerOfTesselBuilder", KWSwallowTouchLayerOfTesselBuilderLoader::create()}});
}

bool GardenEditLayer::init()
{
    if (!CCBCustomLayer::init()) {
        return false;
    }
    _editorData = GardenEditorDataSource::create();
    _touchUtils = TouchUtils::create();
    // Creation fails when either object is missing. The touch handlers rely on this, as they use
    // _touchUtils without testing it.
    return _editorData && _touchUtils;
}

void GardenEditLayer::onEnter()
{
    CCBCustomLayer::onEnter();
    // Entering can happen more than once, so the listener is made on the first entry and kept for
    // the later ones.
    if (!_touchListener) {
        engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
        if (listener != nullptr) {
            listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
                return onTouchBegan(touch, event);
            };
            listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
            listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
            listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
                onTouchCancelled(touch, event);
            };
            // Touches are only watched, not taken away, so the icons, buttons and other listeners
            // still receive them.
            listener->setSwallowTouches(false);
            getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
            _touchListener = listener;
        }
    }
    // One header is enough for the life of the layer. If its layout could not be read, the next
    // entry tries again.
    if (!_header) {
        setupHeader();
    }
}

bool GardenEditLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    return MemberBinding::bindListed(memberName, node, kLoaderName,
                                     std::map<std::string, engine::RefPtr<engine::Node>*>{
                                         {"MenuTableRoot", &_menuTableRoot}},
                                     std::map<std::string, engine::RefPtr<engine::Layer>*>{{"InfoRoot", &_infoRoot}});
}

engine::MenuItemHandler GardenEditLayer::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                   const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler GardenEditLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    // The back button is the only control resolved here; the header and the guest list resolve
    // their own.
    if (target != this || selectorName != "actionOfBackButton") {
        return {};
    }
    return [this](engine::Ref* /*sender*/, int) {
        QOXPageLayer::playSEClick();
        back();
    };
}

// ---- what the host calls -----------------------------------------------------------------------

void GardenEditLayer::setup(KWJSON* reply)
{
    if (reply != nullptr && _editorData) {
        _editorData->setup(reply);
    }
}

void GardenEditLayer::setActive(bool active)
{
    setVisible(active);
    if (!active) {
        return;
    }
    // The previous row is removed at once. Left in place, it would be slid out by
    // replaceMenuTable() in front of the player as the editor opens.
    if (_menuTable) {
        _menuTable->setEditMenuObserver(nullptr);
        _menuTable->removeFromParentAndCleanup(true);
        _menuTable.reset();
    }
    showHeader();
    replaceMenuTable(GardenEditCategories::Main);
}

void GardenEditLayer::back()
{
    // A hidden editor ignores the call, so the host need not check first.
    if (!isVisible()) {
        return;
    }
    // An open dialog uses up the press: the first press closes it, and only the next one reaches
    // the category.
    if (KWScene* scene = runningScene(); scene != nullptr && scene->getDisplayedModalLayer() != nullptr) {
        scene->dismissModalLayer();
        return;
    }
    if (_behavior) {
        // The behaviour may replace itself; it lives until its reaction ends.
        engine::RefPtr<GardenEditCategoryBehavior> behavior = _behavior;
        behavior->tappedBackButton();
    }
}

void GardenEditLayer::changeSelectedItem(GardenEditData* item)
{
    if (_editorData) {
        _editorData->selectEditItem(item);
    }
    // The icons are rebuilt from fresh parameters so that they reflect the new selection.
    reloadMenuTable();
}

void GardenEditLayer::changeGuestUnit(int slot, GardenEditGuestData* guest)
{
    if (_editorData) {
        _editorData->setGuestSetUnit(slot, guest);
    }
    // The guest list and the row are redrawn only while the deploy row is shown; in another
    // category only the data changes.
    if (_menuTable && _menuTable->getCategory() == GardenEditCategories::GuestDeploy) {
        reloadGuestListLayer();
        reloadMenuTable();
    }
}

void GardenEditLayer::setupAfterPurchase(KWJSON* reply)
{
    GardenEditData* item = _editorData ? _editorData->setupAfterPurchase(reply) : nullptr;
    // A newly bought ground is reported to the observer straight away. The type test is also what
    // makes the static_cast below valid.
    if (item != nullptr && item->getType() == GardenObjectTypes::Ground && _observer != nullptr) {
        _observer->onChangedGround(static_cast<GardenEditGroundData*>(item));
    }
    // The views are refreshed even when the reply yielded no item.
    reloadMenuTable();
    reloadGuestListLayer();
    updateHeader();
}

bool GardenEditLayer::isTappedGuestList(engine::Touch* touch) const
{
    return isShowingGuestListLayer() && isTappedGuestListArea(touch);
}

bool GardenEditLayer::isTappedGuestListArea(engine::Touch* touch) const
{
    if (touch == nullptr || !_guestList || _guestList->getParent() == nullptr) {
        return false;
    }
    // A bounding box is given in the coordinates of the node's parent, so the touch is converted
    // to the parent's space and not to the panel's own.
    const engine::Vec2 local = _guestList->getParent()->convertToNodeSpace(touch->getLocation());
    return _guestList->getBoundingBox().containsPoint(local);
}

// ---- menu row ----------------------------------------------------------------------------------

void GardenEditLayer::setBehaviorAlongCategory(GardenEditCategory category)
{
    // The local reference keeps the old behaviour alive until it has been told that it is no
    // longer active.
    engine::RefPtr<GardenEditCategoryBehavior> old = _behavior;
    _behavior = GardenEditCategoryBehavior::createForCategory(category);
    // The old behaviour is informed while _behavior already holds the new one, and it loses its
    // owner before the new one is activated, so two behaviours are never active on this layer
    // together.
    if (old) {
        old->onInactiveted();
        old->setOwner(nullptr);
    }
    // A category that has no behaviour leaves _behavior empty; taps and reloads then do nothing.
    if (_behavior) {
        _behavior->setOwner(this);
        _behavior->onActiveted();
    }
}

void GardenEditLayer::replaceMenuTable(GardenEditCategory category)
{
    // The behaviour must be in place first, because the contents of the new row come from it.
    setBehaviorAlongCategory(category);
    if (!_behavior) {
        return;
    }
    const GardenEditCategoryBehavior::Parameters parameters = _behavior->createMenuIconParams();
    GardenEditMenuTable* table = GardenEditMenuTable::create();
    if (table == nullptr) {
        return;
    }
    // Contents and observer are set before the row goes on screen, since the other overload
    // reloads it there.
    table->setup(_behavior->getCategory(), parameters);
    table->setEditMenuObserver(this);
    replaceMenuTable(table);
    // Scrolling has to wait until the row has been added and reloaded.
    table->scrollToSelectedItem(0);
}

void GardenEditLayer::replaceMenuTable(GardenEditMenuTable* table)
{
    if (table == nullptr || !_menuTableRoot) {
        return;
    }
    if (_menuTable) {
        // A plain pointer is enough: after _menuTable takes the new row, the old one is still held
        // by its parent until RemoveSelf ends the sequence.
        GardenEditMenuTable* old = _menuTable.get();
        // The leaving row no longer reports taps: its category is gone.
        old->setEditMenuObserver(nullptr);
        // The old row moves 50 units to the left, gathering speed, while it fades, and then
        // removes itself.
        old->runAction(engine::Sequence::create(
            engine::Spawn::create(
                engine::EaseIn::create(engine::MoveTo::create(kRowSlideSeconds, engine::Vec2(-kRowSlide, 0)),
                                       kRowEaseRate),
                engine::FadeOut::create(kRowFadeSeconds)),
            engine::RemoveSelf::create()));
    }
    _menuTable = table;
    // The size is set before the reload, so that the reload already finds the final area.
    table->setContentSize(_menuTableRoot->getContentSize());
    _menuTableRoot->addChild(table);
    table->reload();
    // The new row starts hidden and 50 units to the right, waits 0.1 seconds while the old one
    // leaves, then appears and slows down into place at 0.
    table->setVisible(false);
    table->setPosition(engine::Vec2(kRowSlide, 0));
    table->runAction(engine::Sequence::create(
        engine::DelayTime::create(kRowSlideSeconds), engine::Show::create(),
        engine::EaseOut::create(engine::MoveTo::create(kRowSlideSeconds, engine::Vec2(0, 0)), kRowEaseRate)));
}

void GardenEditLayer::reloadMenuTable()
{
    if (!_menuTable || !_behavior) {
        return;
    }
    // The scroll offset is saved before the rebuild and put back without animation, so a refresh
    // does not move the row under the player's finger.
    engine::TableView* view = _menuTable->getTable();
    const engine::Vec2 offset = view != nullptr ? view->getContentOffset() : engine::Vec2();
    _menuTable->setup(_menuTable->getCategory(), _behavior->createMenuIconParams());
    _menuTable->reload();
    // The table is asked for again after the reload, so nothing depends on the earlier pointer
    // still being the current one.
    if (engine::TableView* reloaded = _menuTable->getTable()) {
        reloaded->setContentOffset(offset, false);
    }
}

// ---- dialogs -----------------------------------------------------------------------------------

void GardenEditLayer::displayCentred(ModalLayer* modal, engine::Node* dialog, unsigned char shade)
{
    // Nothing is shown unless scene, modal and dialog all exist.
    KWScene* scene = runningScene();
    if (scene == nullptr || modal == nullptr || dialog == nullptr) {
        return;
    }
    modal->setBGColor(engine::Color3B::BLACK, shade);
    modal->setCloseButtonEnable(false);
    modal->addContentsNode(dialog);
    scene->dismissAndDisplayModalLayer(modal);
    // The sizes are read once the modal is on the scene. The free space is split evenly: a dialog
    // 600 wide in an area of 640 gets x = 20.
    const engine::Size area = modal->getContentSize();
    const engine::Size size = dialog->getContentSize();
    dialog->setPosition(engine::Vec2((area.width - size.width) / 2, (area.height - size.height) / 2));
}

void GardenEditLayer::showDialogOfPurchased(GardenEditData* item)
{
    // An empty path means that the item has no purchase dialog, and the call ends before anything
    // is created.
    if (item == nullptr || runningScene() == nullptr || item->getPurchaceCcbiPath().empty()) {
        return;
    }
    ModalLayer* modal = ModalLayer::create();
    GardenEditPurchaseDialog* dialog = GardenEditPurchaseDialog::createFromCcbi(item->getPurchaceCcbiPath());
    if (modal == nullptr || dialog == nullptr) {
        return;
    }
    displayCentred(modal, dialog, kPurchaseShade);
    const int balance = _editorData ? _editorData->getGardenMoney() : 0;
    // Without editor data the dialog gets a balance of 0 and counts the item as not affordable.
    // The same question is asked again in onPurchasedGardenItem(), when the player confirms.
    dialog->update(item, balance, _editorData && _editorData->canPurchase(item));
    dialog->setObserver(this);
}

void GardenEditLayer::showDialogOfDetail(GardenEditData* item)
{
    if (item == nullptr || runningScene() == nullptr || item->getDetailCcbiPath().empty()) {
        return;
    }
    ModalCloseInTapLayer* modal = engine::createWithInit<ModalCloseInTapLayer>();
    GardenEditDetailDialog* dialog = GardenEditDetailDialog::createFromCcbi(item->getDetailCcbiPath());
    if (modal == nullptr || dialog == nullptr) {
        return;
    }
    // This dialog gets no observer, unlike the purchase dialog, as the layer expects no answer
    // from it.
    displayCentred(modal, dialog, kDetailShade);
    dialog->update(item);
}

void GardenEditLayer::showDialogOfGuestMax()
{
    showMessageDialog(kGuestMaxText);
}

void GardenEditLayer::showMessageDialog(const std::string& text)
{
    KWScene* scene = runningScene();
    if (scene == nullptr) {
        return;
    }
    QOXInfoDialog* dialog = QOXInfoDialog::createFromCcbi(kMessageDialogFile);
    ModalCloseInTapLayer* modal = engine::createWithInit<ModalCloseInTapLayer>();
    if (dialog == nullptr || modal == nullptr) {
        return;
    }
    std::vector<engine::MenuItem*> items;
    // If the button picture cannot be made, the message still opens, only without a button.
    if (MenuItemImageWithTitle* yes = MenuItemImageWithTitle::create(kDialogButtonImage, kDialogButtonImage)) {
        // The font size is meant for a design width of 640: there it stays 28, and at a width of
        // 768 the scale of 1.2 makes it 33.6.
        const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
        yes->setupLabel(kMessageButtonTitle, QOXInfoDialog::kTextFont, kMessageButtonFontSize * scale);
        yes->setTag(kMessageButtonTag);
        items.push_back(yes);
    }
    dialog->setTag(kMessageDialogTag);
    dialog->setObserver(this);
    dialog->setupText(text);
    dialog->setupMenuItems(items);
    modal->setContentSize(getContentSize());
    modal->setPosition(engine::Vec2(0, 0));
    modal->setCloseButtonEnable(false);
    modal->addContentsNode(dialog);
    // This replaces a modal that is already open, so messages do not pile up.
    scene->dismissAndDisplayModalLayer(modal);
}

void GardenEditLayer::selectedMenu(QOXInfoDialog* /*dialog*/, engine::MenuItem* /*item*/)
{
    // The pressed item is not looked at, because the message has one button at most and it only
    // closes the dialog.
    if (KWScene* scene = runningScene()) {
        scene->dismissModalLayer();
    }
}

// ---- gather ------------------------------------------------------------------------------------

void GardenEditLayer::setWaitingGatherAction(bool waiting)
{
    // The flag is stored before the views are looked for, so onTouchEnded() follows it even when
    // there is no place for the hint.
    _waitingGatherAction = waiting;
    if (!_infoRoot) {
        return;
    }
    auto* hint = dynamic_cast<GardenEditGatherLayer*>(_infoRoot->getChildByName(kGatherLayerName));
    // The hint is created on first use, named, and found again by that name on later calls, so
    // there is no member to keep in step with the node tree.
    if (hint == nullptr) {
        hint = GardenEditGatherLayer::createFromCcbi();
        if (hint == nullptr) {
            return;
        }
        hint->setName(kGatherLayerName);
        _infoRoot->addChild(hint);
    }
    if (waiting) {
        hint->runStartAnimation();
    } else {
        hint->runEndAnimation();
    }
}

// ---- guest list --------------------------------------------------------------------------------

void GardenEditLayer::showGuestListLayer(GuestListType type)
{
    const char* path = type == Exchange ? GardenEditGuestListLayer::kExchangeLayoutFile
                                        : GardenEditGuestListLayer::kDeployLayoutFile;
    // The new panel is read and checked before the old one is touched, so a layout that fails to
    // load leaves the current panel on screen.
    GardenEditGuestListLayer* panel = GardenEditGuestListLayer::createFromCcbi(path);
    if (panel == nullptr || !_infoRoot) {
        return;
    }
    // The tag records which of the two lists this is; isShowingGuestListLayer() and
    // onSelectedExchangeGuest() read it.
    panel->setTag(type);
    panel->setObserver(this);
    _infoRoot->addChild(panel);
    // Here _guestList still points to the old panel, so that is the one removed. Assigning the new
    // panel first would make this call remove it. The new panel has no guests until
    // updateGuestListLayer() runs.
    hideGuestListLayer();
    _guestList = panel;
}

void GardenEditLayer::hideGuestListLayer()
{
    if (!_guestList) {
        return;
    }
    // The observer is cleared first, so the panel cannot report to this layer while it is being
    // removed.
    _guestList->setObserver(nullptr);
    _guestList->removeFromParentAndCleanup(true);
    _guestList.reset();
}

bool GardenEditLayer::isShowingGuestListLayer(GuestListType type) const
{
    return _guestList && _guestList->getTag() == type;
}

void GardenEditLayer::changeGuestListLayerAttributeToNext()
{
    _attributeFilter = nextFilterValue(_attributeFilter, kAttributeCount);
}

void GardenEditLayer::changeGuestListLayerRarityToNext()
{
    _rarityFilter = nextFilterValue(_rarityFilter, kRarityCount);
}

void GardenEditLayer::updateGuestListLayer()
{
    if (!_guestList || !_editorData) {
        return;
    }
    // The history list takes the place of the filtered one and is not narrowed by element or
    // rarity. Both values are still passed on, so their buttons keep their pictures.
    const std::vector<GardenEditGuestData*> guests = _historyFilter ? _editorData->getGuestsFromHistory()
                                                                    : _editorData->getGuestsBy(_attributeFilter,
                                                                                               _rarityFilter);
    _guestList->update(guests, _rarityFilter, _attributeFilter, _historyFilter);
}

void GardenEditLayer::reloadGuestListLayer()
{
    if (!_guestList) {
        return;
    }
    GardenEditGuestIconList* list = _guestList->getIconList();
    engine::TableView* view = list != nullptr ? list->getTable() : nullptr;
    // As in reloadMenuTable(), the offset is carried over the reload, so the player stays at the
    // same guests after a purchase or a change of slot.
    const engine::Vec2 offset = view != nullptr ? view->getContentOffset() : engine::Vec2();
    updateGuestListLayer();
    list = _guestList ? _guestList->getIconList() : nullptr;
    if (engine::TableView* reloaded = list != nullptr ? list->getTable() : nullptr) {
        reloaded->setContentOffset(offset, false);
    }
}

void GardenEditLayer::removeGuestUnit(int slot)
{
    if (_observer != nullptr) {
        // A null guest asks for the slot to be emptied. The editor data is not touched here; it
        // changes when changeGuestUnit() is called.
        _observer->onChangedGuest(slot, nullptr);
    }
}

std::string GardenEditLayer::getTextOfRarityFilter() const
{
    if (_rarityFilter == 0) {
        return "ALL\nRarity";
    }
    // A filter of 3 gives "★3".
    return StringTranslator::withNumbers("★%d", {_rarityFilter});
}

std::string GardenEditLayer::getTextOfAttributeFilter() const
{
    // The filter value is the index, so the order of the names must follow the values: 0 is all
    // and 6 is "Dark".
    static const char* const kNames[] = {"ALL\nElement", "Fire", "Ice", "Wind", "Thunder", "Light", "Dark"};
    if (_attributeFilter < 0 || _attributeFilter >= kAttributeCount) {
        return "";
    }
    return kNames[_attributeFilter];
}

void GardenEditLayer::onSwitchedAttrFilter(GardenEditGuestListLayer* /*list*/)
{
    // The history list ignores the filters, so it is switched off; otherwise the step would not
    // show in the list.
    _historyFilter = false;
    changeGuestListLayerAttributeToNext();
    updateGuestListLayer();
}

void GardenEditLayer::onSwitchedRarityFilter(GardenEditGuestListLayer* /*list*/)
{
    _historyFilter = false;
    changeGuestListLayerRarityToNext();
    updateGuestListLayer();
}

void GardenEditLayer::onSwitchedHistoryFilter(GardenEditGuestListLayer* /*list*/)
{
    switchGuestListLayerHistoryFilter();
    updateGuestListLayer();
}

void GardenEditLayer::onRemovedGuest(GardenEditGuestListLayer* /*list*/)
{
    // Empties the slot being edited, the same one that a tap on a guest in the deploy list fills.
    removeGuestUnit(_guestFrameEditNumber);
}

void GardenEditLayer::onSelectedExchangeGuest(GardenEditGuestListLayer* list, GardenEditMenuIcon* icon)
{
    if (_observer == nullptr || !_editorData || list == nullptr || icon == nullptr) {
        return;
    }
    // The icon carries only an id, so the guest is looked up again, and an id without a guest ends
    // the call.
    GardenEditGuestData* guest = _editorData->getGuest(icon->getParameter().id);
    if (guest == nullptr) {
        return;
    }
    // The same tap has two meanings: in the exchange list it offers a guest that is not yet owned,
    // and in the deploy list it asks for the guest to be put on the edited slot. An owned guest in
    // the first list, or one that cannot be placed in the second, is ignored.
    if (list->getTag() == Exchange) {
        if (!guest->isPurchased()) {
            showDialogOfPurchased(guest);
        }
    } else if (list->getTag() == Deploy && guest->canSetOnFrame()) {
        _observer->onChangedGuest(_guestFrameEditNumber, guest);
    }
}

// ---- header ------------------------------------------------------------------------------------

void GardenEditLayer::setupHeader()
{
    GardenEditHeader* header = GardenEditHeader::createFromCcbi();
    if (header == nullptr) {
        return;
    }
    header->setObserver(this);
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    // Puts the top edge of the bar at the top of the visible area: with a height of 960 and a bar
    // of 100, y is 860.
    header->setPosition(engine::Vec2(0, visibleHeight - header->getContentSize().height));
    addChild(header);
    _header = header;
}

void GardenEditLayer::showHeader()
{
    if (!_header) {
        return;
    }
    _header->runOpenAnimation();
    updateHeader();
}

void GardenEditLayer::hideHeader()
{
    if (_header) {
        _header->runCloseAnimation();
    }
}

bool GardenEditLayer::isShowingHeader() const
{
    // A header that could not be made counts as not showing.
    return _header && !_header->isClosed();
}

void GardenEditLayer::updateHeader()
{
    // The player's details come from the scene's own header, so this needs a QOXBaseScene and not
    // just the KWScene that the dialogs use.
    auto* scene = dynamic_cast<QOXBaseScene*>(engine::Director::getInstance()->getRunningScene());
    if (!_header || scene == nullptr || scene->getHeaderParts() == nullptr) {
        return;
    }
    _header->update(_editorData.get(), scene->getHeaderParts()->getDataSource());
}

void GardenEditLayer::onSelectedPlusGuestFrame()
{
    // Slots are bought in sequence, so only the next one is offered. Null means that there is none
    // left to buy, and the player gets a message in place of the dialog.
    GardenEditGuestFrameData* next = _editorData ? _editorData->getNextGuestFrame() : nullptr;
    if (next != nullptr) {
        showDialogOfPurchased(next);
    } else {
        showDialogOfGuestMax();
    }
}

void GardenEditLayer::onTappedHeaderToggleButton()
{
    // The header's own state decides the direction, so the toggle also works after it was opened
    // by setActive().
    if (isShowingHeader()) {
        hideHeader();
    } else {
        showHeader();
    }
}

void GardenEditLayer::onSelectedShopTransition()
{
    if (_observer != nullptr) {
        _observer->onSelectedShopTransition();
    }
}

// ---- menu row and purchase dialog callbacks ------------------------------------------------------

void GardenEditLayer::onTappedMenuIcon(GardenEditCategory /*category*/, int id, int type)
{
    QOXPageLayer::playSEClick();
    if (_behavior) {
        // A tap may change the category, which drops the layer's reference to this behaviour; the
        // local one keeps it alive until the call returns.
        engine::RefPtr<GardenEditCategoryBehavior> behavior = _behavior;
        behavior->tappedMenuIcon(id, type);
    }
}

void GardenEditLayer::onLongTappedMenuIcon(GardenEditCategory /*category*/, int id, int type)
{
    // A long tap goes to the behaviour without the click sound that a normal tap plays.
    if (_behavior) {
        engine::RefPtr<GardenEditCategoryBehavior> behavior = _behavior;
        behavior->longTappedMenuIcon(id, type);
    }
}

void GardenEditLayer::onPurchasedGardenItem(GardenEditData* item)
{
    if (_observer == nullptr) {
        return;
    }
    // Whether the item can be bought is checked again at the moment of confirming. The layer only
    // reports the purchase; data and views change later, in setupAfterPurchase().
    if (_editorData && _editorData->canPurchase(item)) {
        _observer->onPurchasedGardenItem(item);
        return;
    }
    // The dialog closes after this call; the message replaces it once it is gone.
    scheduleOnce([this](float) { showMessageDialog(kPurchaseRefusedText); }, 0.0f, "purchaseRefused");
}

void GardenEditLayer::onCanceledPurchasingGardenItem(GardenEditData* item)
{
    if (_observer != nullptr) {
        _observer->onCanceledPurchasingGardenItem(item);
    }
}

void GardenEditLayer::onSelectedShopTransition(GardenEditData* /*item*/)
{
    // The shop is the same whichever item the dialog was for, so the item is dropped and the
    // header's route is used.
    onSelectedShopTransition();
}

// ---- touches -----------------------------------------------------------------------------------

bool GardenEditLayer::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    // Returning false means the listener gets no further events for this touch.
    if (!isVisible()) {
        return false;
    }
    _touchUtils->beganSingleTouch(touch, event);
    // A touch outside the guest list leads back from it, while one inside is left to the panel.
    // From the deploy list the present row stays and is refilled in place; from the exchange list
    // the main row slides in.
    if (isShowingGuestListLayer() && !isTappedGuestListArea(touch)) {
        if (isShowingGuestListLayer(Deploy)) {
            setBehaviorAlongCategory(GardenEditCategories::GuestDeploy);
            reloadMenuTable();
        } else if (isShowingGuestListLayer(Exchange)) {
            replaceMenuTable(GardenEditCategories::Main);
        }
    }
    // The touch has to be claimed here, or the moved and ended events needed to recognise a tap
    // would not arrive.
    return true;
}

void GardenEditLayer::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    _touchUtils->movedSingleTouch(touch, event);
}

void GardenEditLayer::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    // The layer may have been hidden between the start and the end of the touch.
    if (!isVisible()) {
        return;
    }
    // The end must be recorded before isTapped() is asked, as the answer depends on the whole
    // touch. A drag, or a tap while no gather is awaited, goes no further.
    _touchUtils->endedSingleTouch(touch, event);
    if (!_touchUtils->isTapped(touch) || !_waitingGatherAction) {
        return;
    }
    if (_observer != nullptr) {
        _observer->onSelectedGatherAction(touch);
    }
    if (_infoRoot) {
        // Only the hint is ended here; the waiting flag itself is changed by
        // setWaitingGatherAction().
        if (auto* hint = dynamic_cast<GardenEditGatherLayer*>(_infoRoot->getChildByName(kGatherLayerName))) {
            hint->runEndAnimation();
        }
    }
}

void GardenEditLayer::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    _touchUtils->canceledSingleTouch(touch, event);
}
