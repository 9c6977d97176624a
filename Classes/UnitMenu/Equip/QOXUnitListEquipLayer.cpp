/*
 * Runs the page from the list request to the server's answer on a changed set of slots. A tapped
 * unit goes through manageSelectionOfUnit to selectedUnitWithNone, which sends either the unset
 * request or, through exchangeEquipment, a set request, with a dialog in between when a worn piece
 * must be given up. Both requests carry all three slots and share one path; the tag tells their
 * replies apart in handleSuccess. The data source is the shared state: its equipment and wearer
 * feed the requests, and its result units feed the closing dialog and the links onward.
 */
#include "UnitMenu/Equip/QOXUnitListEquipLayer.h"

#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Url/QOXURLTransition.h"
#include "Connection/Url.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentChangeDialog.h"
#include "QOX/Equipment/QOXEquipmentPageParts.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/Equip/QOXUnitEquipResultDialog.h"
#include "UnitMenu/Equip/QOXUnitListEquipDataSource.h"
#include "UnitMenu/Equip/QOXUnitListEquipSelectLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/json/JsonNode.h"
#include "engine/platform/Log.h"

#include <array>
#include <string>

namespace {

constexpr const char* kTag = "QOXUnitListEquipLayer";
constexpr const char* kRetryTextKey = "ConnectionError_Retry";
// The three slot numbers run without a gap because they serve as array indexes and as the bounds
// of the loop in slotIdsOf and of the test in isSlot.
constexpr int kWeapon = 1;
constexpr int kArmour = 2;
constexpr int kAccessory = 3;

KWScene* runningScene()
{
    return dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
}

// Tests the raw reply, so handleSuccess can turn a list away before any of it reaches the data
// source.
bool holdsEquipmentObject(KWJSON* json)
{
    KWJSON* member = json != nullptr ? json->getArrayByKey(QOXUnitListEquipDataSource::kEquipmentKey) : nullptr;
    return member != nullptr && member->getJsonData() &&
           member->getJsonData()->kind() == engine::JsonNode::Kind::Object;
}

// The owned ids of the unit's slots 1 to 3 (index 0 unused), 0 for an empty slot.
std::array<long long, 4> slotIdsOf(const QOXUnit* unit)
{
    // Zero-filled, so index 0 holds a defined value though no slot uses it.
    std::array<long long, 4> ids{};
    for (int category = kWeapon; category <= kAccessory; ++category) {
        const QOXEquipment* equipment = unit->getEquipmentByCategory(category);
        ids[category] = equipment != nullptr ? equipment->getParameter().t_member_eq_id : 0;
    }
    return ids;
}

// The request's slot fields in the order the server reads them, then the card.
void appendSlots(QOXHttpConnection::RequestParam& param, const QOXUnit* unit, const std::array<long long, 4>& ids)
{
    param.appendPostData("card_id", QOXDecimalId::toText(unit->getParameter().t_member_card_id));
    param.appendPostData("armor_id", QOXDecimalId::toText(ids[kArmour]));
    param.appendPostData("accessory_id", QOXDecimalId::toText(ids[kAccessory]));
    param.appendPostData("weapon_id", QOXDecimalId::toText(ids[kWeapon]));
}

// Guards each use of a category as an index: the id array has places 0 to 3, and a category of 4
// would write past its end.
bool isSlot(int category)
{
    return category >= kWeapon && category <= kAccessory;
}

} // namespace

QOXUnitListEquipLayer::~QOXUnitListEquipLayer()
{
    // The select layer is reference counted and passes taps to its observer, so one that outlived
    // the page would call into a destroyed object if the page did not withdraw here.
    if (QOXUnitListEquipSelectLayer* layer = getEquipSelectLayer()) {
        layer->setObserver(nullptr);
    }
}

bool QOXUnitListEquipLayer::init()
{
    if (!QOXUnitListBaseLayer::init()) {
        return false;
    }
    // Added only after the base's init has succeeded.
    extraSortIds.push_back(kPartySortId);
    disabledFilterMenus.push_back(kFilterMenuMaterial);
    return true;
}

void QOXUnitListEquipLayer::initDataSource()
{
    setDataSource(QOXUnitListEquipDataSource::create());
}

void QOXUnitListEquipLayer::initSelectLayer(engine::Node* parent)
{
    QOXUnitListEquipSelectLayer* layer = QOXUnitListEquipSelectLayer::createFromCcbi();
    if (layer == nullptr) {
        return;
    }
    // The page becomes the observer before the layer is adopted, so events during adoption already
    // have a receiver.
    layer->setObserver(this);
    adoptSelectLayer(layer, parent);
    initHintDisplay();
}

void QOXUnitListEquipLayer::initHintDisplay()
{
    // The hint display held so far is handed in, and the returned one takes its place, so this can
    // be called again.
    _hintDisplay = QOXPageHintDisplay::showOnPage(this, getPageId(), kDefaultHint, _hintDisplay.get());
}

QOXUnitListEquipDataSource* QOXUnitListEquipLayer::getEquipDataSource() const
{
    return getDataSource<QOXUnitListEquipDataSource>();
}

QOXUnitListEquipSelectLayer* QOXUnitListEquipLayer::getEquipSelectLayer() const
{
    // Null both when there is no select layer and when it is of another type, so callers must test
    // the result.
    return dynamic_cast<QOXUnitListEquipSelectLayer*>(getSelectLayer());
}

// ---- the list ------------------------------------------------------------------------------

std::string QOXUnitListEquipLayer::getEquipIdInUrlParamater() const
{
    auto* scene = dynamic_cast<QOXBaseScene*>(pageScene());
    engine::Dictionary* parameters = scene != nullptr ? scene->getUrlParametersById(getPageId()) : nullptr;
    if (parameters == nullptr || getDataSource() == nullptr) {
        return "";
    }
    auto* text = dynamic_cast<engine::String*>(parameters->objectForKey(kEquipIdParameter));
    if (text == nullptr) {
        return "";
    }
    long long id = 0;
    // The text is parsed to a number and written back from it, so the link's own characters never
    // enter the path: "12/3" is refused, not passed on.
    if (!QOXDecimalId::fromText(text->getString(), id, false)) {
        engine::Log::warning(kTag, "the link's \"eq_id\" is not an equipment id; the list is asked for without it");
        return "";
    }
    return QOXDecimalId::toText(id);
}

void QOXUnitListEquipLayer::setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param)
{
    // With an empty id the path is just the prefix, and the list is requested without naming an
    // equipment.
    param.path = std::string(kPathUnitList) + getEquipIdInUrlParamater();
    param.tag = kTagUnitList;
}

void QOXUnitListEquipLayer::back()
{
    QOXUnitListDataSource* dataSource = getDataSource();
    if (dataSource == nullptr) {
        return;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(dataSource->getBackUrl());
    }
}

// ---- choosing a unit -----------------------------------------------------------------------

void QOXUnitListEquipLayer::manageSelectionOfUnit(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    // Only the plain mode is handled here; the other modes keep the base's behaviour.
    if (mode == kModeNone) {
        selectedUnitWithNone(unit, icon, mode);
        return;
    }
    QOXUnitListBaseLayer::manageSelectionOfUnit(unit, icon, mode);
}

void QOXUnitListEquipLayer::selectedUnitWithNone(QOXUnit* unit, QOXUnitIcon* /*icon*/, int /*mode*/)
{
    if (unit == nullptr) {
        return;
    }
    // Category 1 is the entry that takes the equipment off. The request is built for the wearer,
    // not for the tapped entry, and nothing is sent when there is no listed wearer.
    if (unit->getCategory() == 1) {
        QOXHttpConnection::RequestParam param;
        if (setRequestParamOfUnitUnset(param)) {
            startConnectionByBothDirection(param);
        }
        return;
    }
    exchangeEquipment(unit);
}

void QOXUnitListEquipLayer::exchangeEquipment(QOXUnit* unit)
{
    QOXUnitListEquipDataSource* dataSource = getEquipDataSource();
    QOXEquipment* equipment = dataSource != nullptr ? dataSource->getEquipment() : nullptr;
    if (unit == nullptr || equipment == nullptr) {
        return;
    }
    const int category = equipment->getMaster().category;
    const int openSlots = unit->getParameter().eq_open_num;
    // All three slots are named as emptied, and the new equipment is written in afterwards. For a
    // unit wearing weapon 501 that receives armour 702, the request holds weapon 0, armour 702,
    // accessory 0.
    if (openSlots == 1) {
        // One open slot: only the new equipment stays on.
        sendSetRequest(unit, {kWeapon, kArmour, kAccessory});
        return;
    }
    // A unit wearing a weapon and an accessory would have three pieces in two slots if armour were
    // added, so the player is asked. A new weapon would only replace the old one, and a unit
    // wearing one piece still has room; both go straight to the request.
    if (openSlots == 2 && unit->getEquippedNum() >= 2 && !unit->isEquipped(category)) {
        showEquipmentChangeDialog(unit, equipment);
        return;
    }
    // Whatever is in the equipment's own slot is replaced, and the other two slots are sent as
    // they are.
    sendSetRequest(unit);
}

void QOXUnitListEquipLayer::setRequestParamOfUnitSet(QOXHttpConnection::RequestParam& param, QOXUnit* unit,
                                                     const std::set<int>& emptied)
{
    QOXUnitListEquipDataSource* dataSource = getEquipDataSource();
    QOXEquipment* equipment = dataSource != nullptr ? dataSource->getEquipment() : nullptr;
    // Returning here leaves the path empty, which is how sendSetRequest knows that there is
    // nothing to send.
    if (unit == nullptr || equipment == nullptr) {
        return;
    }
    // Three steps whose order matters: the present slots, then the emptied ones, then the new
    // equipment. The emptied set may include the equipment's own slot, as it does for one open
    // slot, so clearing last would wipe out the new id.
    std::array<long long, 4> ids = slotIdsOf(unit);
    for (int category : emptied) {
        if (isSlot(category)) {
            ids[category] = 0;
        }
    }
    const int category = equipment->getMaster().category;
    if (isSlot(category)) {
        ids[category] = equipment->getParameter().t_member_eq_id;
    }
    param.path = kPathEquipmentSet;
    appendSlots(param, unit, ids);
    param.appendPostData("need_card_param", "1");
    // The path is the same as for an unset, so the tag is what handleSuccess goes by.
    param.tag = kTagEquipmentSet;
}

bool QOXUnitListEquipLayer::setRequestParamOfUnitUnset(QOXHttpConnection::RequestParam& param)
{
    QOXUnitListEquipDataSource* dataSource = getEquipDataSource();
    QOXEquipment* equipment = dataSource != nullptr ? dataSource->getEquipment() : nullptr;
    QOXUnit* wearer = dataSource != nullptr ? dataSource->getEquipedUnit() : nullptr;
    if (wearer == nullptr || equipment == nullptr) {
        return false;
    }
    // Starts from what the wearer has on, so only the equipment's own slot changes. A wearer with
    // weapon 501 and armour 702 that loses the armour is sent as weapon 501, armour 0, accessory
    // 0.
    std::array<long long, 4> ids = slotIdsOf(wearer);
    const int category = equipment->getMaster().category;
    if (isSlot(category)) {
        ids[category] = 0;
    }
    param.path = kPathEquipmentSet;
    appendSlots(param, wearer, ids);
    param.tag = kTagEquipmentUnset;
    return true;
}

void QOXUnitListEquipLayer::sendSetRequest(QOXUnit* unit, const std::set<int>& emptied)
{
    QOXHttpConnection::RequestParam param;
    setRequestParamOfUnitSet(param, unit, emptied);
    // An empty path means the request was not built, for want of a unit or an equipment.
    if (!param.path.empty()) {
        startConnectionByBothDirection(param);
    }
}

// ---- the panel and the dialogs -------------------------------------------------------------

void QOXUnitListEquipLayer::selectedEquipedIcon()
{
    QOXUnitListEquipDataSource* dataSource = getEquipDataSource();
    showEquipmentDetail(dataSource != nullptr ? dataSource->getEquipment() : nullptr);
}

void QOXUnitListEquipLayer::selectedEquipedUnit()
{
    QOXUnitListEquipDataSource* dataSource = getEquipDataSource();
    QOXUnit* wearer = dataSource != nullptr ? dataSource->getEquipedUnit() : nullptr;
    // Sends the set request for the wearer directly, without the open-slot rules of
    // exchangeEquipment.
    if (wearer != nullptr) {
        sendSetRequest(wearer);
    }
}

void QOXUnitListEquipLayer::showEquipmentDetail(QOXEquipment* equipment)
{
    QOXEquipmentPageParts::showEquipmentDetail(pageScene(), equipment);
}

void QOXUnitListEquipLayer::showEquipmentChangeDialog(QOXUnit* unit, QOXEquipment* equipment)
{
    KWScene* scene = runningScene();
    if (scene == nullptr) {
        return;
    }
    QOXEquipmentChangeDialog* dialog = QOXEquipmentChangeDialog::createFromCcbi();
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    // Both objects are made before the scene is touched, so a failure leaves the screen as it was.
    if (dialog == nullptr || modal == nullptr) {
        return;
    }
    dialog->setObserver(this);
    dialog->update(unit, equipment);
    modal->setBGColor(engine::Color3B::BLACK, kChangeDialogBackgroundOpacity);
    // The modal layer's own close button is off; the dialog's callbacks, changeEquipment and
    // selectedClose, dismiss the layer instead.
    modal->setCloseButtonEnable(false);
    modal->addContentsNode(dialog);
    scene->dismissAndDisplayModalLayer(modal);
}

// The equipment passed in is the worn one being given up, not the page's. For a unit with a weapon
// and an accessory that gives up the accessory for new armour, the emptied set is {3}: the weapon
// stays, the accessory goes as 0, and the armour is filled in from the data source.
void QOXUnitListEquipLayer::changeEquipment(QOXUnit* unit, QOXEquipment* equipment)
{
    if (unit == nullptr || equipment == nullptr) {
        return;
    }
    // The dialog holds the unit; it stays alive while the modal layer that holds the dialog goes.
    engine::RefPtr<QOXUnit> kept(unit);
    if (KWScene* scene = runningScene()) {
        scene->dismissModalLayer();
    }
    sendSetRequest(unit, {equipment->getMaster().category});
}

void QOXUnitListEquipLayer::selectedClose(QOXEquipmentChangeDialog* /*dialog*/)
{
    QOXPageLayer::playSECancel();
    if (KWScene* scene = runningScene()) {
        scene->dismissModalLayer();
    }
}

void QOXUnitListEquipLayer::showDialogWhenResult()
{
    KWScene* scene = runningScene();
    QOXUnitListEquipDataSource* dataSource = getEquipDataSource();
    // A modal layer already on screen is left alone rather than replaced by the result.
    if (scene == nullptr || scene->getDisplayedModalLayer() != nullptr || dataSource == nullptr) {
        return;
    }
    QOXUnitEquipResultDialog* dialog = QOXUnitEquipResultDialog::createFromCcbi();
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    if (dialog == nullptr || modal == nullptr) {
        return;
    }
    modal->setBGColor(engine::Color3B::BLACK, kResultBackgroundOpacity);
    modal->setCloseButtonEnable(false);
    dialog->update(dataSource->getBeforeUnit(), dataSource->getAfterUnit());
    dialog->setObserver(this);
    const engine::Size area = modal->getContentSize();
    const engine::Size size = dialog->getContentSize();
    // Half of the space left over on each axis: a dialog 600 wide in an area 640 wide gets x = 20.
    dialog->setPosition(engine::Vec2((area.width - size.width) / 2.0f, (area.height - size.height) / 2.0f));
    modal->addContentsNode(dialog);
    scene->dismissAndDisplayModalLayer(modal);
}

void QOXUnitListEquipLayer::onSelectedJumpToEquipmentList()
{
    jumpToEquipmentListPage();
}

void QOXUnitListEquipLayer::onSelectedJumpToEquipmentSet()
{
    QOXUnitListEquipDataSource* dataSource = getEquipDataSource();
    // The unit comes from the reply, not from the list; without one, jumpToEquipmentSetPage does
    // nothing.
    jumpToEquipmentSetPage(dataSource != nullptr ? dataSource->getAfterUnit() : nullptr);
}

void QOXUnitListEquipLayer::jumpToEquipmentListPage()
{
    Url* url = Url::create();
    QOXURLTransition* transition = QOXURLTransition::create();
    if (url == nullptr || transition == nullptr) {
        return;
    }
    url->setUrl(QOXURLTransition::getUrlToTransitionToNativePage(kEquipmentListPageId));
    QOXUnitListEquipDataSource* dataSource = getEquipDataSource();
    // The category is appended only when an equipment is held; otherwise the list page opens
    // without one.
    if (QOXEquipment* equipment = dataSource != nullptr ? dataSource->getEquipment() : nullptr) {
        url->appendGetParamater("category", equipment->getMaster().category);
    }
    transition->transition(url->makeUrl());
}

void QOXUnitListEquipLayer::jumpToEquipmentSetPage(QOXUnit* unit)
{
    // Neither object is created for a null unit, so the single test below covers that case too.
    Url* url = unit != nullptr ? Url::create() : nullptr;
    QOXURLTransition* transition = unit != nullptr ? QOXURLTransition::create() : nullptr;
    if (url == nullptr || transition == nullptr) {
        return;
    }
    url->setUrl(QOXURLTransition::getUrlToTransitionToNativePage(kEquipmentSetPageId));
    url->appendGetParamater("card_id", QOXDecimalId::toText(unit->getParameter().t_member_card_id));
    QOXUnitListEquipDataSource* dataSource = getEquipDataSource();
    if (QOXEquipment* equipment = dataSource != nullptr ? dataSource->getEquipment() : nullptr) {
        url->appendGetParamater("eq_id", QOXDecimalId::toText(equipment->getParameter().t_member_eq_id));
    }
    transition->transition(url->makeUrl());
}

// ---- replies -------------------------------------------------------------------------------

void QOXUnitListEquipLayer::refuseListWithoutEquipment()
{
    engine::Log::error(kTag, "the unit list came without its \"equipment\" object; it is not shown");
    // Clearing the equipment also disarms the page: exchangeEquipment and the set and unset
    // requests do nothing without one.
    if (QOXUnitListEquipDataSource* dataSource = getEquipDataSource()) {
        dataSource->setupEquipment(nullptr);
    }
    setVisible(false);
    displayAlertForRetry(StringTranslator::sharedInstance()->getString(kRetryTextKey));
}

bool QOXUnitListEquipLayer::handleSuccess(HttpConnector* connector)
{
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    // A missing subject gives an empty tag, which matches none of the cases below and ends as an
    // ordinary success.
    const std::string tag = subject != nullptr ? subject->getRequestParam().tag : std::string();
    KWJSON* json = subject != nullptr ? subject->getJson() : nullptr;
    // Tested before the unit list's own handler runs. A refused reply goes to QOXPageLayer's
    // handler directly, skipping the list base, so its units are not taken in.
    if (tag == kTagUnitList && !holdsEquipmentObject(json)) {
        QOXPageLayer::handleSuccess(connector);
        refuseListWithoutEquipment();
        return true;
    }
    QOXUnitListBaseLayer::handleSuccess(connector);
    if (tag != kTagEquipmentSet && tag != kTagEquipmentUnset) {
        return true;
    }
    QOXUnitListEquipDataSource* dataSource = getEquipDataSource();
    if (dataSource != nullptr) {
        dataSource->setupInResultData(json);
    }
    // The answer has three outcomes in this order: with show_result at 1 the dialog opens and the
    // page stays, even if a return URL came too; otherwise a return URL is followed; with neither,
    // the equipment list opens.
    if (dataSource != nullptr && dataSource->isNeedToShowResult()) {
        showDialogWhenResult();
        return true;
    }
    const std::string returnUrl = json != nullptr ? json->getStringByKey("return_url", "") : std::string();
    if (!returnUrl.empty()) {
        if (QOXURLTransition* transition = QOXURLTransition::create()) {
            transition->transition(returnUrl);
        }
    } else {
        jumpToEquipmentListPage();
    }
    return false;
}
