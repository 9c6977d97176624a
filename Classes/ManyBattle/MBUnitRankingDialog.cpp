/*
 * Shows the unit ranking of one tower floor, with a drop-down to change the floor and a card for a
 * tapped unit. Setup stores the floors and fills the drop-down; the request is a separate call
 * that looks up the id of the selected floor number. The answer arrives as a custom event, is
 * checked against the floor selected by then, and fills the enemy part and the list. The dialog
 * stays invisible until the first accepted answer. A tap on an entry opens the card inside a dark
 * touch layer, and closing either of them removes both.
 */
#include "ManyBattle/MBUnitRankingDialog.h"

#include "Collection/Unit/QOXUnitCollectionDetailLayer.h"
#include "Connection/MBUnitRankingConnectionLayer.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilderLoader.h"
#include "Core/Widget/DropCellData.h"
#include "Core/Widget/DropDown.h"
#include "ManyBattle/MBFloorData.h"
#include "ManyBattle/MBFloorEnemiesData.h"
#include "ManyBattle/MBFloorEnemyData.h"
#include "ManyBattle/MBUnitRankingData.h"
#include "ManyBattle/MBUnitRankingDialogLoader.h"
#include "ManyBattle/ManyBattleDataSource.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXRankingUnitData.h"
#include "QOX/Unit/QOXRankingUnitList.h"
#include "QOX/Unit/QOXRankingUnitListLoader.h"
#include "QOX/Unit/QOXRankingUnitLoader.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Color.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/ui/ScrollView.h"

#include <vector>

MBUnitRankingDialog::~MBUnitRankingDialog()
{
    // Only this dialog's own listener goes: other open dialogs keep hearing their replies.
    if (_rankingListener != nullptr) {
        getEventDispatcher()->removeEventListener(_rankingListener);
        _rankingListener = nullptr;
    }
}

// Reads the layout with a loader for each custom class named in it: the dialog itself, the unit
// list, its rows and the touch layers.
MBUnitRankingDialog* MBUnitRankingDialog::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<MBUnitRankingDialog>(
        kLayoutFile, kLoaderName, MBUnitRankingDialogLoader::create(), true,
        {{QOXRankingUnitList::kLoaderName, QOXRankingUnitListLoader::create()},
         {"QOXRankingUnit", QOXRankingUnitLoader::create()},
         {"KWSwallowTouchLayerOfTesselBuilder", KWSwallowTouchLayerOfTesselBuilderLoader::create()}});
}

bool MBUnitRankingDialog::init()
{
    if (!QOXDialog::init()) {
        return false;
    }
    // The listener is kept because the destructor must remove it: the callback captures this and
    // must not be called once the dialog is gone.
    _rankingListener = getEventDispatcher()->addCustomEventListener(
        MBUnitRankingConnectionLayer::S_CUSTOM_EVENT_NAME, [this](engine::EventCustom* event) { handleEvent(event); });
    // Hidden until handleRanking has filled it, so an empty dialog is not seen while the request
    // is under way.
    setVisible(false);
    return true;
}

void MBUnitRankingDialog::onEnter()
{
    QOXDialog::onEnter();
    if (_touchTopLayer && _touchBottomLayer && _rankingScrollView) {
        // The list's view fills the gap between the two touch layers: with the top one at y 700
        // and the bottom one at 100 it is 600 high. The width from the layout is kept.
        const float height = _touchTopLayer->getPositionY() - _touchBottomLayer->getPositionY();
        _rankingScrollView->setViewSize(engine::Size(_rankingScrollView->getViewSize().width, height));
    }
}

bool MBUnitRankingDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Names are matched only when the layout's target is this dialog; other targets, and names not
    // in these tables, go on to the base class.
    if (target == this) {
        const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {{"DropDownNode", &_dropDownNode},
                                                                            {"NoneRankingNode", &_noneRankingNode}};
        const std::map<std::string, engine::RefPtr<engine::ScrollView>*> views = {
            {"RankingScrollView", &_rankingScrollView}};
        const std::map<std::string, engine::RefPtr<engine::Layer>*> layers = {{"EnemyLayer", &_enemyLayer},
                                                                              {"ClearLayer", &_clearLayer}};
        const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {
            {"BossSprite", &_bossSprite}, {"BossAttrSprite", &_bossAttrSprite}, {"BossTextSprite", &_bossTextSprite}};
        const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {{"BossNameLabel", &_bossNameLabel},
                                                                              {"FloorNumberLabel", &_floorNumberLabel}};
        const std::map<std::string, engine::RefPtr<KWSwallowTouchLayerOfTesselBuilder>*> swallows = {
            {"TouchTopLayer", &_touchTopLayer}, {"TouchBottomLayer", &_touchBottomLayer}};
        // A key must match the name in the layout file exactly, and the table it stands in decides
        // the type the node is bound as.
        if (MemberBinding::bindListed(memberName, node, kLoaderName, nodes, views, layers, sprites, labels, swallows)) {
            return true;
        }
    }
    return QOXDialog::onAssignMember(target, memberName, node);
}

engine::MenuItemHandler MBUnitRankingDialog::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                       const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler MBUnitRankingDialog::onResolveControlSelector(engine::Ref* target,
                                                                     const std::string& selectorName)
{
    // Only the close button is known here; any other selector gets an empty handler.
    if (target != this || selectorName != "actionOfCloseButton") {
        return {};
    }
    return [this](engine::Ref* sender, int) { actionOfCloseButton(sender); };
}

void MBUnitRankingDialog::setup(ManyBattleDataSource* dataSource, const std::map<int, std::int64_t>& rankingFloors,
                                int floorNumber)
{
    _dataSource = dataSource;
    _rankingFloors = rankingFloors;
    _selectedFloorNumber = floorNumber;
    // Comes last because filling the drop-down reads all three members set above. No request is
    // sent from here, so the ranking stays unfilled until startConnectionByRankingData is called.
    setupDropDown();
}

void MBUnitRankingDialog::startConnectionByRankingData()
{
    const std::int64_t floorId = getSelectedFloorID();
    // 0 means that the selected number is not among the ranking floors; no request goes out then.
    if (floorId == 0) {
        return;
    }
    if (MBUnitRankingConnectionLayer* connection = MBUnitRankingConnectionLayer::create()) {
        connection->startConnection(floorId);
    }
}

std::int64_t MBUnitRankingDialog::getSelectedFloorID() const
{
    auto found = _rankingFloors.find(_selectedFloorNumber);
    return found != _rankingFloors.end() ? found->second : 0;
}

void MBUnitRankingDialog::handleEvent(engine::EventCustom* event)
{
    // The user data is cast without a type check, so whoever sends this event must pass an
    // MBUnitRankingData or null.
    handleRanking(event != nullptr ? static_cast<MBUnitRankingData*>(event->getUserData()) : nullptr);
}

void MBUnitRankingDialog::handleRanking(MBUnitRankingData* data)
{
    if (data == nullptr) {
        return;
    }
    // Every open dialog hears every reply, and an answer to an earlier choice may come after the
    // request for the floor chosen since: only the selected floor's ranking is shown.
    if (data->getFloorId() != 0 && data->getFloorId() != getSelectedFloorID()) {
        return;
    }
    // Both parts are filled before the dialog is made visible, so the player does not see old or
    // empty contents first.
    updateEnemy();
    updateRankingUnitList(data);
    setVisible(true);
}

void MBUnitRankingDialog::updateEnemy()
{
    MBFloorData* floor = findFloor(getSelectedFloorID());
    // When the floor is unknown the enemy part keeps what it showed; the ranking list is still
    // updated by the caller.
    if (floor == nullptr) {
        return;
    }
    updateFloorNumber(floor);
    MBFloorEnemiesData* enemies = floor->getEnemiesData();
    // The boss may be null, and updateBoss then leaves the earlier picture and name in place.
    updateBoss(enemies != nullptr ? enemies->getBoss() : nullptr);
    updateClearMark(floor);
}

void MBUnitRankingDialog::updateFloorNumber(MBFloorData* floor)
{
    if (floor == nullptr || !_floorNumberLabel) {
        return;
    }
    _floorNumberLabel->setString(floor->getFloorName());
    if (_bossTextSprite) {
        // Placed after setString because the label's width depends on the new name. With the label
        // at x 100, 80 wide and scaled by 0.5, the boss text goes to 100 + 40 plus the gap.
        _bossTextSprite->setPositionX(_floorNumberLabel->getPositionX() +
                                      _floorNumberLabel->getContentSize().width * _floorNumberLabel->getScaleX() +
                                      kBossTextGap);
    }
}

void MBUnitRankingDialog::updateBoss(MBFloorEnemyData* boss)
{
    if (boss == nullptr) {
        return;
    }
    if (_bossSprite) {
        _bossSprite->setTexture(ResourcesManager::sharedManager()->getUnitStandFileNameByID(boss->getMCardId()));
    }
    if (_bossAttrSprite) {
        // The attribute number is put into the picture's path, so there must be a picture for each
        // attribute a boss can have.
        _bossAttrSprite->setTexture(StringTranslator::withNumbers(kBossAttrFormat, {boss->getAttr()}));
    }
    if (_bossNameLabel) {
        _bossNameLabel->setString(boss->getNickname());
    }
}

void MBUnitRankingDialog::updateClearMark(MBFloorData* floor)
{
    if (floor != nullptr && _clearLayer) {
        _clearLayer->setVisible(floor->isCleared());
    }
}

void MBUnitRankingDialog::updateRankingUnitList(MBUnitRankingData* data)
{
    // Null data is treated like a ranking without entries: the list is emptied and the "none" node
    // appears.
    const std::vector<QOXRankingUnitData*> entries =
        data != nullptr ? data->getAllRankingRecords() : std::vector<QOXRankingUnitData*>();
    // The list is the scroll view's container from the layout; with a container of another type
    // only the "none" node is updated.
    auto* list = _rankingScrollView ? dynamic_cast<QOXRankingUnitList*>(_rankingScrollView->getContainer()) : nullptr;
    if (list != nullptr) {
        list->setObserver(this);
        // The order matters here: the update gives the list its new size, the scroll view takes
        // that size over, and only then is the minimum offset worked out from it.
        list->update(entries, kListMargin);
        _rankingScrollView->setContentSize(list->getContentSize());
        _rankingScrollView->setContentOffset(_rankingScrollView->minContainerOffset());
    }
    if (_noneRankingNode) {
        _noneRankingNode->setVisible(entries.empty());
    }
}

void MBUnitRankingDialog::setupDropDown()
{
    std::vector<DropCellData> rows;
    // The map is sorted by floor number, so the rows come in ascending order. Floors the data
    // source does not know are left out.
    for (const auto& [number, floorId] : _rankingFloors) {
        MBFloorData* floor = findFloor(floorId);
        if (floor == nullptr) {
            continue;
        }
        DropCellData row;
        // The row carries the floor id, which selectedDropMenuItem later uses to find the floor
        // number again.
        row.setDataID(floorId);
        row.setText(floor->getFloorName());
        rows.push_back(row);
    }
    DropDown* dropDown = getOrCreateDropDown();
    if (dropDown == nullptr) {
        return;
    }
    dropDown->setObserver(this);
    dropDown->setDropMenuSize(engine::Size(kDropMenuWidth, kDropMenuHeight));
    // The selected id is passed along with the rows, so it must be a floor id like those in the
    // rows, not a floor number.
    dropDown->setCellsData(rows, getSelectedFloorID());
    dropDown->update();
}

DropDown* MBUnitRankingDialog::getOrCreateDropDown()
{
    if (!_dropDownNode) {
        return nullptr;
    }
    // Reused when setup runs again, so there are never two drop-downs on top of each other.
    if (auto* existing = dynamic_cast<DropDown*>(_dropDownNode->getChildByTag(kTagDropDown))) {
        return existing;
    }
    DropDown* dropDown = DropDown::create();
    if (dropDown == nullptr) {
        return nullptr;
    }
    dropDown->setTag(kTagDropDown);
    _dropDownNode->addChild(dropDown);
    return dropDown;
}

void MBUnitRankingDialog::pickupRankingUnit(QOXRankingUnitData* entry)
{
    QOXPageLayer::playSEClick();
    // An entry without a unit, or a null one, still makes the click sound but opens nothing.
    openUnitDetail(entry != nullptr ? entry->getUnit() : nullptr);
}

void MBUnitRankingDialog::openUnitDetail(QOXUnit* unit)
{
    if (unit == nullptr) {
        return;
    }
    // Removes a card that is still open, since closeUnitDetail finds the shade by its tag and
    // expects a single one.
    closeUnitDetail();
    KWSwallowTouchLayerOfTesselBuilder* shade = KWSwallowTouchLayerOfTesselBuilder::create();
    if (shade == nullptr) {
        return;
    }
    shade->setTag(kTagUnitDetail);
    // As the shade's observer the dialog is told of taps on it and closes the card in
    // tappedSwallowTouchLayer.
    shade->setObserver(this);
    shade->setBackgroundColor(engine::Color4B(0, 0, 0, kDetailShade));
    addChild(shade);
    QOXUnitCollectionDetailLayer* card =
        QOXUnitCollectionDetailLayer::createFromCcbi(QOXUnitCollectionDetailLayer::kNoneButtonsLayoutFile);
    if (card == nullptr) {
        return;
    }
    card->setObserver(this);
    // The card hangs under the shade, not under the dialog, so removing the shade takes the card
    // with it.
    shade->addChild(card);
    card->update(unit);
    card->playTimeline(QOXUnitCollectionDetailLayer::kScalingTimeline);
}

void MBUnitRankingDialog::closeUnitDetail()
{
    engine::Node* detail = getChildByTag(kTagUnitDetail);
    if (detail == nullptr) {
        return;
    }
    // The card may be closed from inside a touch handler of the shade: the shade lives to the end
    // of the frame.
    detail->retain();
    detail->autorelease();
    detail->removeFromParentAndCleanup(true);
}

void MBUnitRankingDialog::close(QOXUnitCollectionDetailLayer* /*card*/)
{
    closeUnitDetail();
}

// The card's observer interface asks for this and the two methods below; in this dialog they do
// nothing.
void MBUnitRankingDialog::showPicture(QOXUnitCollectionDetailLayer* /*card*/)
{
}

void MBUnitRankingDialog::playMotion(QOXUnitCollectionDetailLayer* /*card*/)
{
}

void MBUnitRankingDialog::changeUnit(QOXUnitCollectionDetailLayer* /*card*/, int /*step*/)
{
}

void MBUnitRankingDialog::tappedSwallowTouchLayer(KWSwallowTouchLayerOfTesselBuilder* /*layer*/)
{
    closeUnitDetail();
}

void MBUnitRankingDialog::selectedDropMenuItem(const DropCellData& row)
{
    for (const auto& [number, floorId] : _rankingFloors) {
        // Goes from the id back to the number, since the selection is kept as a number. An id that
        // is not among the ranking floors changes nothing.
        if (floorId != row.getDataID()) {
            continue;
        }
        // Choosing the floor already selected sends no new request. For another floor the number
        // is changed first, because both the request and the check of its answer read it.
        if (number != _selectedFloorNumber) {
            _selectedFloorNumber = number;
            startConnectionByRankingData();
        }
        return;
    }
}

void MBUnitRankingDialog::actionOfCloseButton(engine::Ref* /*sender*/)
{
    QOXDialogParts::dismissRunningModal();
    QOXPageLayer::playSEClick();
}

MBFloorData* MBUnitRankingDialog::findFloor(std::int64_t floorId) const
{
    // Without a data source every floor is unknown, which leaves the drop-down empty and the enemy
    // part unchanged.
    return _dataSource != nullptr ? _dataSource->getFloorById(floorId) : nullptr;
}
