/*
 * Runs the equipment set page, where a player dresses one unit slot by slot. Entering requests the
 * page data, and the reply fills the data source, which the select layer then draws. Taps on icons
 * and buttons change the model's picks and the equipments' status marks first, and the view is
 * redrawn from them afterwards. A confirmed pick is applied to the model and saved before the page
 * returns to the overview, because changing the slot in view drops unapplied picks. Dialogs report
 * back through observer calls, and replies are told apart by their request tag.
 */
#include "EquipMenu/SetList/QOXEquipmentSetListLayer.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Connection/Url.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/Loading.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Url/QOXURLTransition.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "EquipMenu/SetList/QOXEquipmentSetListDataSource.h"
#include "EquipMenu/SetList/QOXEquipmentSetListPicker.h"
#include "EquipMenu/SetList/QOXEquipmentSetListSelectLayer.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentChangeDialog.h"
#include "QOX/Equipment/QOXEquipmentContainer.h"
#include "QOX/Equipment/QOXEquipmentExtensionDialog.h"
#include "QOX/Equipment/QOXEquipmentFilterCondition.h"
#include "QOX/Equipment/QOXEquipmentHelpDialog.h"
#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Equipment/QOXEquipmentPageParts.h"
#include "QOX/Equipment/QOXEquipmentSortCondition.h"
#include "QOX/Equipment/QOXEquipmentSortPanel.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXPageBackKey.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/List/QOXUnitListLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"

#include <string>

namespace {

constexpr const char* kTag = "QOXEquipmentSetListLayer";
constexpr const char* kEquipIdParameter = "eq_id";
constexpr const char* kReturnParameter = "r";
// Slots share their numbers with the equipment category, so an equipment's master category can be
// used directly as its slot. Loops over the slots include both ends: 1, 2, 3.
constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 3;

// Compares owned ids, not pointers or master ids, so two owned copies of the same item differ.
// Null matches nothing, not even another null, so an empty slot is not mistaken for a match.
bool sameEquipment(const QOXEquipment* a, const QOXEquipment* b)
{
    return a != nullptr && b != nullptr && a->getParameter().t_member_eq_id == b->getParameter().t_member_eq_id;
}

// Yields 0 for no equipment, which is how an empty slot is written in the save request.
long long ownedIdOf(const QOXEquipment* equipment)
{
    return equipment != nullptr ? equipment->getParameter().t_member_eq_id : 0;
}

} // namespace

QOXEquipmentSetListLayer::QOXEquipmentSetListLayer() = default;

QOXEquipmentSetListLayer::~QOXEquipmentSetListLayer()
{
    // Both observer pointers lead to this page, so both have to be cleared; one left set would
    // call into a destroyed object.
    if (_selectLayer) {
        // The view may outlive the page inside a running action or a pending removal.
        _selectLayer->setObserver(nullptr);
        _selectLayer->setPickerObserver(nullptr);
    }
}

bool QOXEquipmentSetListLayer::init()
{
    return QOXPageLayer::init();
}

// ---- entering and leaving ------------------------------------------------------------------

void QOXEquipmentSetListLayer::onEnter()
{
    // The sublayers must exist before the request goes out, since the reply is written into the
    // data source and drawn by the select layer. The request is sent on every entry, so coming
    // back to the page reads fresh data.
    QOXPageLayer::onEnter();
    if (KWScene* scene = pageScene()) {
        scene->hideHeader();
    }
    initSubLayers();
    // Shown once the page data has come.
    setVisible(false);
    sendPageDataRequest(pageDataPath());
    observeKeyEvents(true);
}

void QOXEquipmentSetListLayer::onExit()
{
    QOXPageLayer::onExit();
    observeKeyEvents(false);
}

void QOXEquipmentSetListLayer::initSubLayers()
{
    // The data source and the view are made once and kept, so a second entry reuses them and does
    // not add a second view as a child.
    if (!_dataSource) {
        _dataSource = QOXEquipmentSetListDataSource::create();
    }
    if (!_selectLayer) {
        QOXEquipmentSetListSelectLayer* layer = QOXEquipmentSetListSelectLayer::createFromCcbi();
        if (layer == nullptr) {
            // Without a view the method ends here and the hint is not created either; later code
            // therefore checks both the view and the hint for null.
            return;
        }
        layer->setObserver(this);
        layer->setPickerObserver(this);
        addChild(layer);
        _selectLayer = layer;
        // The return parameter of the link tells where the player came from. When its number
        // equals the party jump id, the view swaps its transition button for the party version.
        engine::Dictionary* parameters = urlParameters();
        auto* back = parameters != nullptr ? dynamic_cast<engine::String*>(parameters->objectForKey(kReturnParameter))
                                           : nullptr;
        if (back != nullptr && back->intValue() == kPartyJumpId) {
            layer->changeTransitionButtonForParty();
        }
    }
    // The hint already on the page, if there is one, is handed in, and the result is tagged so
    // that getHintDisplay can find it among the children. It starts with the overview text because
    // no slot is in view yet.
    QOXPageHintDisplay* hint = QOXPageHintDisplay::showOnPage(this, kPageId, kHintSlotText, getHintDisplay());
    if (hint != nullptr) {
        hint->setTag(kHintDisplayTag);
        setupHintDisplay(false);
    }
}

QOXPageHintDisplay* QOXEquipmentSetListLayer::getHintDisplay() const
{
    return dynamic_cast<QOXPageHintDisplay*>(getChildByTag(kHintDisplayTag));
}

void QOXEquipmentSetListLayer::setupHeader(engine::Dictionary* header)
{
    // The base class sets up the header first and it is hidden again afterwards, so that header
    // data arriving with a reply does not undo the hiding done in onEnter.
    QOXPageLayer::setupHeader(header);
    if (KWScene* scene = pageScene()) {
        scene->hideHeader();
    }
}

// ---- requests ------------------------------------------------------------------------------

std::string QOXEquipmentSetListLayer::pageDataPath() const
{
    Url* url = Url::create();
    if (url == nullptr) {
        return kPathPageData;
    }
    // The parameters this page was opened with are passed on to the server, so the reply concerns
    // the unit named by the link. If no Url can be made, the bare path is requested.
    url->setUrl(kPathPageData);
    // Url writes every value in wire form, so a value holding "&" or "#" stays one parameter.
    url->appendGetParamaterFromDictionary(urlParameters());
    return url->makeUrl();
}

void QOXEquipmentSetListLayer::sendPageDataRequest(const std::string& path)
{
    // An empty path means there is no such neighbour link, and nothing is sent.
    if (path.empty()) {
        return;
    }
    QOXHttpConnection::RequestParam param;
    param.path = path;
    param.tag = kTagPageData;
    startConnectionByBothDirection(param);
}

// Writes the picks of the three slots, not the worn equipment, as owned ids; an empty slot goes
// out as 0. With a weapon of owned id 12 picked and nothing else, the request carries 12, 0 and 0.
// Without a unit the path stays empty, which sendSave takes as the sign not to send.
void QOXEquipmentSetListLayer::setRequestParamOfSave(QOXHttpConnection::RequestParam& param) const
{
    QOXUnit* unit = _dataSource ? _dataSource->getUnit() : nullptr;
    if (unit == nullptr) {
        return;
    }
    param.path = kPathSave;
    param.tag = kTagSave;
    param.appendPostData("card_id", QOXDecimalId::toText(unit->getParameter().t_member_card_id));
    param.appendPostData("weapon_id", QOXDecimalId::toText(ownedIdOf(_dataSource->getAfterEquipmentByCategory(1))));
    param.appendPostData("armor_id", QOXDecimalId::toText(ownedIdOf(_dataSource->getAfterEquipmentByCategory(2))));
    param.appendPostData("accessory_id",
                         QOXDecimalId::toText(ownedIdOf(_dataSource->getAfterEquipmentByCategory(3))));
}

void QOXEquipmentSetListLayer::setRequestParamOfSort(QOXHttpConnection::RequestParam& param,
                                                     const QOXEquipmentSortCondition& sortCondition,
                                                     const QOXEquipmentFilterCondition& filterCondition)
{
    QOXEquipmentPageParts::setSortRequestParam(param, sortCondition, filterCondition,
                                               QOXPageLayer::getSortShareNumber(kPageId), kTagSort);
}

// Returns false and leaves the parameters untouched when there is no unit to extend; the caller
// must not send them then.
bool QOXEquipmentSetListLayer::setRequestParamOfExtension(QOXHttpConnection::RequestParam& param) const
{
    QOXUnit* unit = _dataSource ? _dataSource->getUnit() : nullptr;
    if (unit == nullptr) {
        return false;
    }
    param.path = kPathExtension;
    param.tag = kTagExtension;
    param.appendPostData("card_id", QOXDecimalId::toText(unit->getParameter().t_member_card_id));
    return true;
}

// The decision button passes true and uses the two-way connection, whose reply leads off the page.
// Picks applied while the player stays on the page pass false and go out one way, so that dressing
// can go on meanwhile.
void QOXEquipmentSetListLayer::sendSave(bool wait)
{
    QOXHttpConnection::RequestParam param;
    setRequestParamOfSave(param);
    if (param.path.empty()) {
        return;
    }
    if (wait) {
        startConnectionByBothDirection(param);
    } else {
        startConnectionByUniDirection(param);
    }
}

// ---- replies -------------------------------------------------------------------------------

bool QOXEquipmentSetListLayer::handleSuccess(HttpConnector* connector)
{
    // The base class handles the reply first. The tag of the original request then decides which
    // part of the page takes the JSON; a tag without a branch here, such as that of the sort
    // request, needs no further work.
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject == nullptr) {
        return true;
    }
    const std::string tag = subject->getRequestParam().tag;
    KWJSON* reply = subject->getJson();
    if (tag == kTagPageData) {
        setup(reply);
        // The page was hidden in onEnter and is shown after setup has filled it, so the player
        // does not see an empty view.
        setVisible(true);
    } else if (tag == kTagSave) {
        return handleSaveReply(reply);
    } else if (tag == kTagExtension) {
        handleExtensionReply(reply);
    }
    return true;
}

// Follows the reply's return URL, or the default one when it is missing or empty. The result is
// false while a new scene is waiting to take over and true when the page stays, in which case the
// busy indicator is taken down here.
bool QOXEquipmentSetListLayer::handleSaveReply(KWJSON* reply)
{
    std::string url = reply != nullptr ? reply->getStringByKey("return_url", "") : std::string();
    if (url.empty()) {
        url = kDefaultReturnUrl;
    }
    follow(url);
    // The busy indicator covers only a scene change still to come; a page changed in place (or a
    // refused URL) must not leave it up.
    if (engine::Director::getInstance()->getNextScene() != nullptr) {
        return false;
    }
    Loading::dismiss();
    return true;
}

// Stores the new offer and the material counts even when the slot count has not grown. The redraw
// and the effect need a real increase: with 1 slot open, a reply of 2 raises the count and plays
// the effect, while the same reply again stops at the comparison. A missing count reads as 1 and
// so cannot lower what the unit has.
void QOXEquipmentSetListLayer::handleExtensionReply(KWJSON* reply)
{
    if (reply == nullptr || !_dataSource) {
        return;
    }
    const int openSlots = reply->getIntegerByKey("eq_open_num", 1);
    if (KWJSON* extensions = reply->getArrayByKey("extensions")) {
        _dataSource->setExtensions(KWJSON::convertStringDictionary(extensions, "", false));
    }
    if (KWJSON* materials = reply->getArrayByKey("material_nums")) {
        _dataSource->setMaterialNums(KWJSON::convertStringDictionary(materials, "", false));
    }
    QOXUnit* unit = _dataSource->getUnit();
    if (unit == nullptr || openSlots <= unit->getParameter().eq_open_num) {
        return;
    }
    // The count must be changed before the redraw, which reads it from the unit in the model.
    unit->getParameter().eq_open_num = openSlots;
    redrawView();
    if (_selectLayer) {
        _selectLayer->playExtendedEffect();
    }
}

// ---- page data -----------------------------------------------------------------------------

QOXEquipment* QOXEquipmentSetListLayer::preselectedEquipment() const
{
    engine::Dictionary* parameters = urlParameters();
    auto* text =
        parameters != nullptr ? dynamic_cast<engine::String*>(parameters->objectForKey(kEquipIdParameter)) : nullptr;
    QOXEquipmentContainer* container = _dataSource ? _dataSource->getContainer() : nullptr;
    if (text == nullptr || container == nullptr) {
        return nullptr;
    }
    long long ownedId = 0;
    if (!QOXDecimalId::fromText(text->getString(), ownedId, false)) {
        engine::Log::warning(kTag, "the link's \"eq_id\" is not an equipment id; nothing is preselected");
        return nullptr;
    }
    return container->getEquipmentByMemberEqId(ownedId);
}

void QOXEquipmentSetListLayer::setup(KWJSON* reply)
{
    if (reply == nullptr || !_dataSource) {
        return;
    }
    setupHeaderAndFooter(reply);
    // The order matters from here on: the model is filled, the linked equipment is looked up and
    // picked in it, and the list is sorted, filtered and drawn last, so that the first drawing
    // already shows the pick.
    _dataSource->setup(reply);
    QOXEquipment* preselected = preselectedEquipment();
    if (preselected != nullptr) {
        // No icon refresh is needed, as the whole list is rebuilt at the end of setup.
        setAfterEquipment(preselected, false);
    }
    QOXEquipmentSortCondition sortCondition;
    sortCondition.setSortPriority(reply->getIntegerByKey("sort_priority", 2));
    sortCondition.setDescOrder(reply->getIntegerByKey("sort_order", 1) != 0);
    QOXEquipmentFilterCondition filterCondition;
    filterCondition.setRareFilter(reply->getIntegerByKey("filter_rare", 0));
    filterCondition.setCategoryFilter(reply->getIntegerByKey("filter_category", 1));
    filterCondition.setEquippedFilter(reply->getIntegerByKey("filter_equipped", 0));
    filterCondition.setDedicatedFilter(reply->getIntegerByKey("filter_dedicated", 0));
    // The linked equipment's slot wins over the reply's category. If the link names an armour (2)
    // and the reply says 1, the page opens on slot 2 with that armour picked. changeCategory would
    // not do here, since it drops the picks.
    if (preselected != nullptr) {
        _dataSource->setCategory(preselected->getMaster().category);
        filterCondition.setCategoryFilter(preselected->getMaster().category);
    }
    execSortAndFilter(sortCondition, filterCondition);
    // The old category is given as 0 because the hint still shows the overview text from
    // initSubLayers. Opening on slot 1 switches it to the slot text; opening on the overview
    // changes nothing.
    setupHintDisplay(0, _dataSource->getCategory());
}

// The one path by which new conditions reach the model, the container and the view. The filter
// condition carries the category, so passing one also sets the slot in view. The container is
// sorted and filtered before the view rebuilds its list from it.
void QOXEquipmentSetListLayer::execSortAndFilter(const QOXEquipmentSortCondition& sortCondition,
                                                 const QOXEquipmentFilterCondition& filterCondition)
{
    if (!_dataSource) {
        return;
    }
    // The model copies every field, so conditions of the model itself or of a panel about to go
    // are safe to pass.
    _dataSource->setSortCondition(sortCondition);
    _dataSource->setFilterCondition(filterCondition);
    if (QOXEquipmentContainer* container = _dataSource->getContainer()) {
        container->sortByCondition(_dataSource->getSortCondition());
        container->filterByCondition(_dataSource->getFilterCondition());
    }
    if (_selectLayer) {
        _selectLayer->update(_dataSource.get());
        _selectLayer->updateEquipmentList(_dataSource.get());
    }
}

// ---- the shown slot and the hint -----------------------------------------------------------

void QOXEquipmentSetListLayer::changeCategory(int category)
{
    if (!_dataSource) {
        return;
    }
    // A pressed unset button must not carry over to another slot: selectedUnset would take the
    // next press there for the second one and apply it at once.
    unselectUnsetButton();
    // The old category has to be read before the next line overwrites it.
    setupHintDisplay(_dataSource->getCategory(), category);
    _dataSource->setCategory(category);
    // Picks that were not applied are dropped here, in all three slots. Callers that want to keep
    // a pick must apply it before changing the category.
    _dataSource->resetAfterEquipment();
    _dataSource->getFilterCondition().setCategoryFilter(category);
    execSortAndFilter(_dataSource->getSortCondition(), _dataSource->getFilterCondition());
}

// Changes the hint only on a move between the overview (0) and a slot. From 0 to 2 shows the slot
// text and from 2 to 0 the category text, while from 1 to 3 leaves the hint and its running
// animation alone.
void QOXEquipmentSetListLayer::setupHintDisplay(int oldCategory, int newCategory)
{
    if (oldCategory == newCategory || (oldCategory != 0 && newCategory != 0)) {
        return;
    }
    setupHintDisplay(newCategory != 0);
}

void QOXEquipmentSetListLayer::setupHintDisplay(bool slotShown)
{
    QOXPageHintDisplay* hint = getHintDisplay();
    if (hint == nullptr) {
        return;
    }
    if (slotShown) {
        hint->setupTextByPageId(kPageId, kHintSlotText);
    } else {
        hint->setTextList({kHintCategoryText});
    }
    hint->startAnimation();
}

// ---- picking -------------------------------------------------------------------------------

bool QOXEquipmentSetListLayer::isPickerVisible() const
{
    return _selectLayer && _selectLayer->getPicker() != nullptr && _selectLayer->getPicker()->isVisible();
}

// Looks up by the container's record id, which the icon carries; this is not the owned id used for
// saving and for sameEquipment. A non-null result also proves that the data source exists, which
// pickupEquipment relies on.
QOXEquipment* QOXEquipmentSetListLayer::equipmentOfIcon(QOXEquipmentIcon* icon) const
{
    QOXEquipmentContainer* container = _dataSource ? _dataSource->getContainer() : nullptr;
    if (icon == nullptr || container == nullptr) {
        return nullptr;
    }
    return dynamic_cast<QOXEquipment*>(container->getContentsById(icon->getEquipmentId()));
}

// Redraws one icon in place after a status change, with the value that matches the current sort.
// Equipment whose icon is not in the picker is skipped. The data source is used unchecked, so
// callers must have tested it.
void QOXEquipmentSetListLayer::refreshIcon(QOXEquipment* equipment) const
{
    QOXEquipmentSetListPicker* picker = _selectLayer ? _selectLayer->getPicker() : nullptr;
    QOXEquipmentIcon* icon = picker != nullptr && equipment != nullptr
                                 ? picker->getIconByEquipmentDataId(equipment->getId())
                                 : nullptr;
    if (icon != nullptr) {
        icon->update(equipment,
                     equipment->getEquipmentInfoBySortType(_dataSource->getSortCondition().getSortPriority()));
    }
}

void QOXEquipmentSetListLayer::redrawView()
{
    if (_selectLayer && _dataSource) {
        _selectLayer->update(_dataSource.get());
    }
}

void QOXEquipmentSetListLayer::unselectUnsetButton()
{
    if (_selectLayer) {
        _selectLayer->unselectUnsetButton();
    }
}

// The first tap on an icon marks the equipment and the second confirms it. Worn equipment goes
// from status 1 to 2 and, on the next tap, back to 1 with a return to the overview and no save.
// Other equipment becomes the slot's pick with status 3, and a second tap hands it to
// exchangeEquipment. Taps are ignored while the picker is hidden.
void QOXEquipmentSetListLayer::pickupEquipment(QOXEquipmentIcon* icon)
{
    QOXEquipment* picked = isPickerVisible() ? equipmentOfIcon(icon) : nullptr;
    if (picked == nullptr) {
        return;
    }
    unselectUnsetButton();
    const int slot = picked->getMaster().category;
    QOXEquipment* before = _dataSource->getBeforeEquipmentByCategory(slot);
    QOXEquipment* after = _dataSource->getAfterEquipmentByCategory(slot);
    // The worn equipment is tested before the pick, because in an unchanged slot both are the same
    // equipment and the tap must count as keeping it.
    if (sameEquipment(before, picked)) {
        if (picked->getEquippedStatus() == 2) {
            // The worn equipment tapped twice: the player keeps it.
            QOXPageLayer::playSEClick();
            picked->setEquippedStatus(1);
            changeCategory(0);
            return;
        }
        setBeforeAndAfterEquipment(picked, true);
    } else if (sameEquipment(after, picked)) {
        QOXPageLayer::playSEClick();
        exchangeEquipment(picked);
        return;
    } else {
        setAfterEquipment(picked, true);
    }
    QOXPageLayer::playSEClick();
    redrawView();
}

void QOXEquipmentSetListLayer::pickupEquipmentWithLongTap(QOXEquipmentIcon* icon)
{
    QOXEquipment* equipment = isPickerVisible() ? equipmentOfIcon(icon) : nullptr;
    if (equipment != nullptr) {
        QOXEquipmentPageParts::showEquipmentDetail(pageScene(), equipment);
    }
}

// Makes the equipment its slot's pick and keeps the marks in step: 0 is unmarked, 1 worn, 2 worn
// and tapped, 3 picked but not worn. The replaced pick falls from 2 to 1, as it is still worn, or
// from 3 to 0.
void QOXEquipmentSetListLayer::setAfterEquipment(QOXEquipment* equipment, bool refresh)
{
    if (equipment == nullptr || !_dataSource) {
        return;
    }
    const int slot = equipment->getMaster().category;
    QOXEquipment* after = _dataSource->getAfterEquipmentByCategory(slot);
    if (after != nullptr && after->getEquippedStatus() != 1) {
        after->setEquippedStatus(after->getEquippedStatus() == 2 ? 1 : 0);
        if (refresh) {
            refreshIcon(after);
        }
    }
    // The old pick is unmarked before the new one is marked, so picking the same equipment again
    // goes from 3 to 0 and back to 3. Equipment already marked as worn keeps its 1.
    if (equipment->getEquippedStatus() != 1) {
        equipment->setEquippedStatus(3);
        if (refresh) {
            refreshIcon(equipment);
        }
    }
    _dataSource->setAfterEquipmentByCategory(slot, equipment);
}

// Returns the slot's pick to the equipment the unit wears. A different pick with status 3 falls to
// 0, and the worn equipment rises from 1 to 2, which makes its next tap the confirming one.
void QOXEquipmentSetListLayer::setBeforeAndAfterEquipment(QOXEquipment* equipment, bool refresh)
{
    if (equipment == nullptr || !_dataSource) {
        return;
    }
    const int slot = equipment->getMaster().category;
    QOXEquipment* after = _dataSource->getAfterEquipmentByCategory(slot);
    if (after != nullptr && after->getEquippedStatus() != 1 && after->getEquippedStatus() != 2) {
        after->setEquippedStatus(0);
        if (refresh) {
            refreshIcon(after);
        }
    }
    if (equipment->getEquippedStatus() == 1) {
        equipment->setEquippedStatus(2);
        if (refresh) {
            refreshIcon(equipment);
        }
    }
    _dataSource->setAfterEquipmentByCategory(slot, equipment);
}

// Empties the slot's pick without touching what the unit wears. Equipment with status 1 keeps its
// mark, since it stays worn until the change is applied.
void QOXEquipmentSetListLayer::unsetAfterEquipment(int slot)
{
    if (!_dataSource) {
        return;
    }
    QOXEquipment* after = _dataSource->getAfterEquipmentByCategory(slot);
    if (after != nullptr && after->getEquippedStatus() != 1) {
        after->setEquippedStatus(0);
        refreshIcon(after);
    }
    _dataSource->setAfterEquipmentByCategory(slot, nullptr);
}

void QOXEquipmentSetListLayer::applyAfterEquipment()
{
    if (!_dataSource) {
        return;
    }
    // The model is updated first, so the page already shows the new outfit while the one-way save
    // is under way.
    _dataSource->applyAfterEquipment();
    sendSave(false);
}

// Puts on a confirmed pick within the number of open slots. With two slots open, a unit wearing a
// weapon and an armour that picks an accessory would need a third, so the change dialog opens. If
// the picked slot is already worn, the new equipment replaces the old one and no question is
// needed.
void QOXEquipmentSetListLayer::exchangeEquipment(QOXEquipment* equipment)
{
    QOXUnit* unit = _dataSource ? _dataSource->getUnit() : nullptr;
    if (equipment == nullptr || unit == nullptr) {
        return;
    }
    const int openSlots = unit->getParameter().eq_open_num;
    if (openSlots == 1) {
        // One open slot: the unit keeps the new equipment alone.
        for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
            unsetAfterEquipment(slot);
        }
        // The loop above has also cleared the new pick, so it is set again here. The other two
        // slots stay empty and are saved as 0.
        setAfterEquipment(equipment, false);
    } else if (openSlots == 2 && unit->getEquippedNum() == 2 &&
               _dataSource->getBeforeEquipmentByCategory(equipment->getMaster().category) == nullptr) {
        // Both open slots are full elsewhere: the player gives one up first.
        showChangeDialog(equipment);
        // The pick stays in the model while the dialog is open. Closing the dialog leaves it
        // there, so another tap on the same icon asks again.
        return;
    }
    // Applying must come before the change of category, which would otherwise throw the pick away.
    applyAfterEquipment();
    changeCategory(0);
}

// ---- the view's events ---------------------------------------------------------------------

void QOXEquipmentSetListLayer::selectedBack()
{
    back(true);
}

void QOXEquipmentSetListLayer::selectedUnitIcon()
{
    back(false);
}

void QOXEquipmentSetListLayer::selectedCancel()
{
    back(false);
}

void QOXEquipmentSetListLayer::selectedSort()
{
    QOXPageLayer::playSEClick();
    showSortPanel();
}

void QOXEquipmentSetListLayer::selectedEqNum()
{
    QOXPageLayer::playSEClick();
    showHelpDialog();
}

void QOXEquipmentSetListLayer::selectedExtension()
{
    QOXPageLayer::playSEClick();
    showExtensionDialog();
}

// Works in two presses. The first selects the button and clears the pick of the slot in view, so
// the player sees the result; the second applies and saves it and returns to the overview.
void QOXEquipmentSetListLayer::selectedUnset()
{
    QOXPageLayer::playSEClick();
    if (!_selectLayer || !_dataSource) {
        return;
    }
    if (_selectLayer->isSelectingUnsetButton()) {
        _selectLayer->unselectUnsetButton();
        applyAfterEquipment();
        changeCategory(0);
        return;
    }
    _selectLayer->selectUnsetButton();
    unsetAfterEquipment(_dataSource->getCategory());
    redrawView();
}

void QOXEquipmentSetListLayer::selectedAllUnset()
{
    QOXPageLayer::playSEClick();
    showRemoveAllConfirmation();
}

void QOXEquipmentSetListLayer::selectedJumpToUnit()
{
    QOXPageLayer::playSEClick();
    follow(QOXURLTransition::getUrlToTransitionToNativePage(kUnitListPageId));
}

void QOXEquipmentSetListLayer::selectedDecision()
{
    // Unlike the one-way saves, this one has its reply handled by handleSaveReply, which takes the
    // player to the return URL.
    sendSave(true);
}

void QOXEquipmentSetListLayer::selectedCategory(int category)
{
    QOXPageLayer::playSEClick();
    changeCategory(category);
}

void QOXEquipmentSetListLayer::selectedPrev()
{
    QOXPageLayer::playSEClick();
    // The model keeps only checked paths; a refused one is empty and sends nothing.
    sendPageDataRequest(_dataSource ? _dataSource->getPrevUrl() : std::string());
}

void QOXEquipmentSetListLayer::selectedNext()
{
    QOXPageLayer::playSEClick();
    sendPageDataRequest(_dataSource ? _dataSource->getNextUrl() : std::string());
}

// ---- leaving and keys ----------------------------------------------------------------------

void QOXEquipmentSetListLayer::back(bool ask)
{
    if (!_dataSource) {
        return;
    }
    if (ask && _dataSource->isChangedEquipment()) {
        QOXPageLayer::playSEClick();
        showLeaveConfirmation();
        return;
    }
    follow(_dataSource->getBackUrl());
}

void QOXEquipmentSetListLayer::follow(const std::string& url) const
{
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url);
    }
}

void QOXEquipmentSetListLayer::keyClick(int key)
{
    if (key != KEY_BACK) {
        return;
    }
    // A shown dialog takes the back key for itself, so one press closes the dialog and the next
    // one leaves the page.
    if (QOXPageBackKey::dismissShownModal(pageScene())) {
        return;
    }
    back(true);
}

// ---- dialogs -------------------------------------------------------------------------------

void QOXEquipmentSetListLayer::showInModal(engine::Node* content, unsigned char opacity) const
{
    if (content != nullptr) {
        QOXDialogParts::showInPlaceOfModal(pageScene(), content, opacity);
    }
}

MenuItemImageWithTitle* QOXEquipmentSetListLayer::createMenuItem(const std::string& title, const std::string& image,
                                                                 int tag)
{
    return QOXUnitListLayer::createMenuItem(title, image, tag);
}

void QOXEquipmentSetListLayer::showInfoDialog(const std::string& text, engine::Array* items, unsigned char opacity)
{
    QOXInfoDialog* dialog = QOXDialogParts::makeInfoDialog(kInfoDialogFile, this, text, items);
    if (dialog == nullptr) {
        return;
    }
    dialog->setTag(kInfoDialogTag);
    showInModal(dialog, opacity);
}

void QOXEquipmentSetListLayer::showRemoveAllConfirmation()
{
    engine::Array* items = engine::Array::create();
    if (MenuItemImageWithTitle* ok = createMenuItem("OK", kBlueButtonImage, kItemRemoveAllTag)) {
        items->addObject(ok);
    }
    showInfoDialog(kRemoveAllText, items, kRemoveAllOpacity);
}

void QOXEquipmentSetListLayer::showLeaveConfirmation()
{
    // Any modal layer still open is taken down before the question is put up.
    dismissModalLayer();
    engine::Array* items = engine::Array::create();
    if (MenuItemImageWithTitle* no = createMenuItem("No", kRedButtonImage, kItemNoTag)) {
        items->addObject(no);
    }
    if (MenuItemImageWithTitle* yes = createMenuItem("Yes", kBlueButtonImage, kItemYesTag)) {
        items->addObject(yes);
    }
    showInfoDialog(kLeaveText, items, kLeaveOpacity);
}

void QOXEquipmentSetListLayer::selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item)
{
    if (dialog == nullptr || item == nullptr) {
        return;
    }
    // The tag is copied because the item belongs to the dialog that is dismissed next.
    const int tag = item->getTag();
    // The dialog goes with its modal layer; nothing of it is read after this.
    dismissModalLayer();
    switch (tag) {
    case kItemYesTag:
        back(false);
        break;
    case kItemNoTag:
    case kItemCloseTag:
        QOXPageLayer::playSEClick();
        break;
    case kItemRemoveAllTag:
        // All three slots are cleared before a single apply, so one save request carries three
        // zeros. The category is not changed, so a plain redraw is enough.
        for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
            unsetAfterEquipment(slot);
        }
        applyAfterEquipment();
        redrawView();
        break;
    default:
        break;
    }
}

void QOXEquipmentSetListLayer::showSortPanel()
{
    KWScene* scene = pageScene();
    if (!_dataSource || QOXEquipmentPageParts::showSortPanel(scene, getContentSize(), this,
                                                             _dataSource->getSortCondition(),
                                                             _dataSource->getFilterCondition()) == nullptr) {
        return;
    }
    // Every modal layer of this page closes by its own buttons or the back key only.
    if (auto* modal = dynamic_cast<ModalCloseInTapLayer*>(scene->getDisplayedModalLayer())) {
        modal->setCloseButtonEnable(false);
    }
}

void QOXEquipmentSetListLayer::sortTypeChosen(QOXEquipmentSortPanel* /*panel*/,
                                              const QOXEquipmentSortCondition& sortCondition,
                                              const QOXEquipmentFilterCondition& filterCondition)
{
    QOXPageLayer::playSEClick();
    // The panel goes with the modal layer: its conditions are used before that.
    QOXHttpConnection::RequestParam param;
    setRequestParamOfSort(param, sortCondition, filterCondition);
    // The choice is sent to the server one way and applied to the list here at once, without
    // waiting for a reply.
    startConnectionByUniDirection(param);
    execSortAndFilter(sortCondition, filterCondition);
    dismissModalLayer();
}

void QOXEquipmentSetListLayer::sortTypeCancel(QOXEquipmentSortPanel* /*panel*/)
{
    QOXPageLayer::playSECancel();
    dismissModalLayer();
}

void QOXEquipmentSetListLayer::showHelpDialog()
{
    QOXEquipmentHelpDialog* dialog = QOXEquipmentHelpDialog::createFromCcbi();
    if (dialog == nullptr || !_dataSource) {
        return;
    }
    dialog->update(_dataSource->getMaterialNums());
    showInModal(dialog, kDialogOpacity);
}

void QOXEquipmentSetListLayer::showExtensionDialog()
{
    QOXEquipmentExtensionDialog* dialog = QOXEquipmentExtensionDialog::createFromCcbi();
    if (dialog == nullptr || !_dataSource) {
        return;
    }
    dialog->setObserver(this);
    dialog->update(_dataSource->getExtensions());
    showInModal(dialog, kDialogOpacity);
}

// Confirms the offer in the extension dialog. The open slot count is not touched here; it changes
// when the reply reaches handleExtensionReply. Without a unit the dialog just closes.
void QOXEquipmentSetListLayer::selectedExtension(QOXEquipmentExtensionDialog* /*dialog*/)
{
    QOXPageLayer::playSEClick();
    dismissModalLayer();
    QOXHttpConnection::RequestParam param;
    if (setRequestParamOfExtension(param)) {
        startConnectionByBothDirection(param);
    }
}

void QOXEquipmentSetListLayer::selectedCancel(QOXEquipmentExtensionDialog* /*dialog*/)
{
    QOXPageLayer::playSECancel();
    dismissModalLayer();
}

void QOXEquipmentSetListLayer::showChangeDialog(QOXEquipment* equipment)
{
    QOXEquipmentChangeDialog* dialog = QOXEquipmentChangeDialog::createFromCcbi();
    if (dialog == nullptr || !_dataSource) {
        return;
    }
    dialog->setObserver(this);
    dialog->update(_dataSource->getUnit(), equipment);
    showInModal(dialog, kDialogOpacity);
}

// Receives the equipment the player gives up to make room. Its slot is emptied while the new pick
// still waits in the model, so one apply takes the old piece off and puts the new one on. For
// example, giving up the armour for an accessory leaves weapon and accessory, still two worn.
void QOXEquipmentSetListLayer::changeEquipment(QOXUnit* /*unit*/, QOXEquipment* equipment)
{
    if (equipment == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    unsetAfterEquipment(equipment->getMaster().category);
    applyAfterEquipment();
    changeCategory(0);
    // The modal layer is dismissed last, after the equipment passed in by its dialog has been
    // used.
    dismissModalLayer();
}

void QOXEquipmentSetListLayer::selectedClose(QOXEquipmentChangeDialog* /*dialog*/)
{
    QOXPageLayer::playSECancel();
    dismissModalLayer();
}
