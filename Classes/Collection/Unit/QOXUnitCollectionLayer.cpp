/*
 * Runs the unit collection page: it requests the collection, fills a data source from the reply,
 * and shows the units as a list, as a detail card in a modal layer, or in a motion player.
 * Entering the page builds the list before the request starts, and the reply then applies an
 * attribute filter and opens the unit named by a link, if there is one. The selected unit is
 * shared by the card and the player, so paging in either moves the same selection. The list, the
 * card's host and the player call back into the page, so those ties are cut when one is replaced
 * or the page is destroyed.
 */
#include "Collection/Unit/QOXUnitCollectionLayer.h"

#include "Collection/MotionPlayer/QOXMotionPlayerPreview.h"
#include "Collection/Unit/QOXUnitCollectionDataSource.h"
#include "Collection/Unit/QOXUnitCollectionDetail.h"
#include "Collection/Unit/QOXUnitCollectionSelectLayer.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/CommandMasterData.h"
#include "Core/MasterData/UnitMasterData.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Common/QOXUserSelectDataCache.h"
#include "QOX/PageMenu/QOXPageBackKey.h"
#include "QOX/PageMenu/QOXScene.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitPickerByAttribute.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Color.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"

#include <climits>
#include <cstdio>

namespace {

constexpr const char* kTag = "QOXUnitCollectionLayer";

} // namespace

QOXUnitCollectionLayer::~QOXUnitCollectionLayer()
{
    // The list, the card's host (in a modal layer of the scene) and the motion player may each
    // outlive the page; none may call back into it then.
    if (_selectLayer) {
        _selectLayer->setCollectionLayer(nullptr);
    }
    if (_detail) {
        _detail->setCollectionLayer(nullptr);
    }
    // The player is found by its tag because no member holds it. The lookup still works here,
    // since the base node's destructor, which gives up the children, runs after this body.
    if (auto* preview = dynamic_cast<QOXMotionPlayerPreview*>(getChildByTag(kTagPreview))) {
        preview->setObserver(nullptr);
    }
    _selectingUnit = nullptr;
}

bool QOXUnitCollectionLayer::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    // Without a data source init fails, so a page that was initialised has one for setup() to
    // fill.
    _dataSource = QOXUnitCollectionDataSource::create();
    return _dataSource != nullptr;
}

void QOXUnitCollectionLayer::onEnter()
{
    QOXPageLayer::onEnter();
    // Hidden after the base class has entered, so that whatever it does with the header does not
    // have the last word.
    if (KWScene* scene = pageScene()) {
        scene->hideHeader();
    }
    ResourcesManager::sharedManager()->createDirectoryOfBattleTemp();
    // The link's id is only stored at this point. It can be looked up once the reply has filled
    // the container, which showUnitDetailsIfMasterIdSpecified() does from handleSuccess(). The
    // list is built before the request for a similar reason: the reply writes into it.
    setupWithUrlParameter();
    initSubLayers();
    QOXHttpConnection::RequestParam param;
    setRequestParamOfUnitCollections(param);
    startConnectionByBothDirection(param);
    observeKeyEvents(true);
}

void QOXUnitCollectionLayer::onExit()
{
    QOXPageLayer::onExit();
    // Pairs with the call at the end of onEnter(), so the page hears keys only between entering
    // and leaving.
    observeKeyEvents(false);
}

void QOXUnitCollectionLayer::setupWithUrlParameter()
{
    engine::Dictionary* parameters = urlParameters();
    const auto* text = parameters != nullptr
                           ? dynamic_cast<const engine::String*>(parameters->objectForKey(kCardIdParameter))
                           : nullptr;
    // A missing or empty parameter leaves the cache as it is, so an id stored there earlier still
    // opens its unit.
    if (text == nullptr || text->getString().empty()) {
        return;
    }
    long long masterCardId = 0;
    // The id is parsed as a long long but looked up as an int. A text of 3000000000 is above
    // 2147483647 and is refused here, where narrowing it would have given another number.
    if (!QOXDecimalId::fromText(text->getCString(), masterCardId, false) || masterCardId > INT_MAX) {
        engine::Log::warning(kTag, "the link's m_card_id is not a master card id; no unit is opened");
        return;
    }
    QOXUserSelectDataCache::sharedInstance()->setLongLongByKey(QOXUserSelectDataCache::KEY_UNIT_COLLECTION_SELECT_ID,
                                                               masterCardId);
}

void QOXUnitCollectionLayer::initSubLayers()
{
    QOXUnitCollectionSelectLayer* layer = QOXUnitCollectionSelectLayer::createFromCcbi();
    if (layer == nullptr) {
        engine::Log::warning(kTag, "the unit list's layout could not be read; the page shows no list");
        return;
    }
    if (_selectLayer && _selectLayer != layer) {
        // Entering again builds a new list; the old one must not stay beneath it.
        _selectLayer->setCollectionLayer(nullptr);
        _selectLayer->removeFromParent();
    }
    // The page is set before the list is added, so the list can already reach it when it enters
    // the stage.
    layer->setCollectionLayer(this);
    addChild(layer);
    _selectLayer = layer;
}

// ---- request and reply ------------------------------------------------------------------------

std::string QOXUnitCollectionLayer::getModifiedOfUnitMaster()
{
    return QOXStaticDataCollection::sharedInstance()->getUnitMaster()->getLastModified();
}

std::string QOXUnitCollectionLayer::getModifiedOfCommandMaster()
{
    return QOXStaticDataCollection::sharedInstance()->getCommandMaster()->getLastModified();
}

void QOXUnitCollectionLayer::setRequestParamOfUnitCollections(QOXHttpConnection::RequestParam& param)
{
    param.path = kRequestPath;
    // handleSuccess() recognises the collection's reply by this tag, so the two must stay the
    // same.
    param.tag = kRequestTag;
    param.requestType = QOXHttpConnection::kRequestTypePost;
    // Each stamp only when the table has one: an empty stamp would tell the server the table is empty.
    if (const std::string stamp = getModifiedOfUnitMaster(); !stamp.empty()) {
        QOXHttpConnection::addUnitModifiedToPostData(stamp, param);
    }
    if (const std::string stamp = getModifiedOfCommandMaster(); !stamp.empty()) {
        QOXHttpConnection::addCommandModifiedToPostData(stamp, param);
    }
}

bool QOXUnitCollectionLayer::handleSuccess(HttpConnector* connector)
{
    // The base class sees every successful reply first; one with another tag, or without a
    // subject, gets nothing more and leaves the list and the selection alone.
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject == nullptr || subject->getRequestParam().tag != kRequestTag) {
        return true;
    }
    // The reply replaces every unit of the container: the remembered one would point at what goes.
    _selectingUnit = nullptr;
    // The order matters: setup() fills the container that the link's unit is then searched in, and
    // a link can replace the attribute that setup() has just applied.
    setup(subject->getJson());
    showUnitDetailsIfMasterIdSpecified();
    return true;
}

void QOXUnitCollectionLayer::setupHeader(engine::Dictionary* header)
{
    QOXPageLayer::setupHeader(header);
    // The base class has just worked on the header, so it is hidden again to keep this page
    // without one.
    if (KWScene* scene = pageScene()) {
        scene->hideHeader();
    }
}

void QOXUnitCollectionLayer::setup(KWJSON* reply)
{
    if (reply == nullptr) {
        engine::Log::warning(kTag, "the collection reply could not be read; the page stays empty");
        return;
    }
    setupHeaderAndFooter(reply);
    _dataSource->setup(reply);
    // The cached attribute is used so the filter survives a new reply; kDefaultAttribute applies
    // when none is stored.
    showAttribute(QOXUserSelectDataCache::sharedInstance()->getIntgerByKey(
        QOXUserSelectDataCache::KEY_UNIT_COLLECTION_ATTRIBUTE, kDefaultAttribute));
}

QOXUnitContainer* QOXUnitCollectionLayer::unitContainer() const
{
    return _dataSource ? _dataSource->getUnitContainer() : nullptr;
}

// ---- the list -----------------------------------------------------------------------------------

void QOXUnitCollectionLayer::selectedAttribute(int attribute)
{
    // The filter is set on the units before the list is refreshed, because the list draws from the
    // same data source.
    if (_dataSource) {
        _dataSource->setValidForUnitsByAttribute(attribute, true, true);
    }
    if (_selectLayer) {
        _selectLayer->updateUnitList(_dataSource.get());
    }
}

void QOXUnitCollectionLayer::showAttribute(int attribute)
{
    // Unlike selectedAttribute(), which leaves the picker alone, this also moves the picker, for a
    // change that did not come from it.
    selectedAttribute(attribute);
    if (QOXUnitPickerByAttribute* picker = _selectLayer ? _selectLayer->getPicker() : nullptr) {
        picker->setSelectedAttribute(attribute);
    }
}

void QOXUnitCollectionLayer::selectedUnit(engine::Ref* sender)
{
    auto* unit = dynamic_cast<QOXUnit*>(sender);
    // A unit must be both owned and valid to open. This holds for a unit from a link too, as it
    // comes through here.
    if (unit == nullptr || !unit->isHas() || !unit->isValid()) {
        return;
    }
    setSelectingUnit(unit);
    showUnitDetails(unit, getDetailTimelineName(unit));
}

std::string QOXUnitCollectionLayer::getDetailTimelineName(const QOXUnit* unit)
{
    return unit != nullptr && unit->isLimitBreak() ? kDetailLimitBreakTimeline : kDetailTimeline;
}

void QOXUnitCollectionLayer::showUnitDetailsIfMasterIdSpecified()
{
    QOXUserSelectDataCache* cache = QOXUserSelectDataCache::sharedInstance();
    const long long masterCardId = cache->getLongLongByKey(QOXUserSelectDataCache::KEY_UNIT_COLLECTION_SELECT_ID, -1);
    // The link's unit opens once, found or not.
    cache->setLongLongByKey(QOXUserSelectDataCache::KEY_UNIT_COLLECTION_SELECT_ID, -1);
    QOXUnitContainer* container = unitContainer();
    // -1 means that no unit is asked for. The range is checked before the cast to int below, since
    // the cache holds a wider type.
    if (masterCardId == -1 || masterCardId < INT_MIN || masterCardId > INT_MAX || container == nullptr) {
        return;
    }
    engine::Array* units = container->getUnitsByCardId(static_cast<int>(masterCardId));
    auto* unit = units != nullptr && units->count() > 0 ? dynamic_cast<QOXUnit*>(units->getObjectAtIndex(0)) : nullptr;
    if (unit == nullptr) {
        return;
    }
    const int attribute = unit->getMaster().attribute;
    // The filter changes before selectedUnit() runs, because that call tests isValid() on the
    // unit. If the unit is then refused, the list still stays on its attribute.
    showAttribute(attribute);
    // Stored as well, so the next setup() comes back to this attribute and not to the earlier one.
    cache->setIntgerByKey(QOXUserSelectDataCache::KEY_UNIT_COLLECTION_ATTRIBUTE, attribute);
    selectedUnit(unit);
}

// ---- the card -----------------------------------------------------------------------------------

void QOXUnitCollectionLayer::showUnitDetails(QOXUnit* unit, const std::string& sequenceName)
{
    KWScene* scene = pageScene();
    if (unit == nullptr || scene == nullptr) {
        return;
    }
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    QOXUnitCollectionDetail* host = QOXUnitCollectionDetail::create();
    if (modal == nullptr || host == nullptr) {
        return;
    }
    modal->setCloseButtonEnable(false);
    modal->setBGColor(engine::Color3B::BLACK, kDetailBackgroundOpacity);
    // The host gets its unit, page and timeline before the modal layer is displayed, so it is
    // complete when it comes on show.
    host->setTarget(unit);
    host->setCollectionLayer(this);
    host->setSequenceName(sequenceName);
    modal->addContentsNode(host);
    // A host that is being replaced may live on for a while; without its page it can no longer
    // page or select here.
    if (_detail && _detail != host) {
        _detail->setCollectionLayer(nullptr);
    }
    _detail = host;
    scene->dismissAndDisplayModalLayer(modal);
}

void QOXUnitCollectionLayer::updateUnitDetails(QOXUnitCollectionDetail* host, QOXUnit* unit)
{
    if (host == nullptr || unit == nullptr) {
        return;
    }
    // Paging keeps the same host and modal layer and only swaps the unit, where showUnitDetails()
    // builds both anew.
    host->setTarget(unit);
    host->setSequenceName("");
    host->updateDetailLayer();
}

QOXUnit* QOXUnitCollectionLayer::getUnitOfShiftedIndex(int step, ContainerUser* matcher) const
{
    QOXUnitContainer* container = unitContainer();
    if (_selectingUnit == nullptr || container == nullptr) {
        return _selectingUnit;
    }
    // The search starts from the container's own entry for the selected id. When that entry or a
    // neighbour is not found, the current unit is returned, so callers get null only if nothing is
    // selected.
    QOXUnit* from = container->getUnitById(_selectingUnit->getId());
    if (from == nullptr) {
        return _selectingUnit;
    }
    auto* found = dynamic_cast<QOXUnit*>(container->getContentsByShiftIndex(from->getId(), step, true, matcher));
    return found != nullptr ? found : _selectingUnit;
}

void QOXUnitCollectionLayer::changeUnitDetail(int step, QOXUnitCollectionDetail* host)
{
    // The host passes itself as the matcher of the search, as the motion player does in its own
    // paging.
    QOXUnit* unit = host != nullptr ? getUnitOfShiftedIndex(step, host) : nullptr;
    if (unit == nullptr) {
        return;
    }
    setSelectingUnit(unit);
    updateUnitDetails(host, unit);
}

// ---- the motion player --------------------------------------------------------------------------

void QOXUnitCollectionLayer::showMotionPlayer(QOXUnit* unit)
{
    auto* scene = dynamic_cast<QOXScene*>(pageScene());
    if (scene == nullptr || unit == nullptr) {
        return;
    }
    // Made before anything on the page changes, so a failure leaves the list, the footer and a
    // player already shown as they were.
    QOXMotionPlayerPreview* preview = QOXMotionPlayerPreview::create();
    if (preview == nullptr) {
        engine::Log::error(kTag, "the motion player could not be made");
        return;
    }
    if (auto* shown = dynamic_cast<QOXMotionPlayerPreview*>(getChildByTag(kTagPreview))) {
        // One player at a time; the one shown goes without reopening a card.
        shown->setObserver(nullptr);
        shown->removeFromParent();
    }
    // The player's paging and its index text both start from the selected unit, so it is set
    // before the player is set up.
    setSelectingUnit(unit);
    scene->hideFooter();
    if (_selectLayer) {
        // Both the visibility and the scale are changed here, and closePreviewAfter() has to
        // restore both.
        _selectLayer->setVisible(false);
        _selectLayer->setScale(0.0f);
    }
    preview->setContentSize(engine::Director::getInstance()->getVisibleSize());
    preview->setPosition(engine::Vec2(0.0f, 0.0f));
    preview->setTag(kTagPreview);
    addChild(preview);
    preview->setObserver(this);
    preview->setupWithUnit(unit->getMaster());
    preview->reset();
}

void QOXUnitCollectionLayer::closePreview(QOXMotionPlayerPreview* preview)
{
    if (preview != nullptr) {
        closePreviewAfter();
    }
}

void QOXUnitCollectionLayer::closePreviewAfter()
{
    QOXPageLayer::playSECancel();
    if (KWScene* scene = pageScene()) {
        scene->displayFooter();
    }
    if (_selectLayer) {
        _selectLayer->setVisible(true);
        _selectLayer->setScale(1.0f);
    }
    QOXUnitContainer* container = unitContainer();
    QOXUnit* unit =
        _selectingUnit != nullptr && container != nullptr ? container->getUnitById(_selectingUnit->getId()) : nullptr;
    // The card reopens on the unit last paged to in the player. If a new reply has cleared the
    // selection meanwhile, there is none and only the list returns.
    if (unit != nullptr) {
        showUnitDetails(unit);
    }
}

QOXUnit::Master QOXUnitCollectionLayer::getUnitOfShiftedIndex(QOXMotionPlayerPreview* preview, int step)
{
    QOXUnit* unit = getUnitOfShiftedIndex(step, preview);
    if (unit == nullptr) {
        return {};
    }
    // Moving the selection with each step keeps getUnitIndexString() right and decides which card
    // opens when the player closes.
    setSelectingUnit(unit);
    return unit->getMaster();
}

std::string QOXUnitCollectionLayer::getUnitIndexString(QOXMotionPlayerPreview*)
{
    QOXUnitContainer* container = unitContainer();
    engine::Array* units = container != nullptr ? container->getUnits() : nullptr;
    if (units == nullptr || _selectingUnit == nullptr) {
        return kNoIndexText;
    }
    char text[32];
    // The index counts from zero, so index 0 among 120 units reads "1 / 120". The total is the
    // number of units in the array from getUnits().
    std::snprintf(text, sizeof(text), "%d / %d", _selectingUnit->getIndex() + 1, static_cast<int>(units->count()));
    return text;
}

// ---- keys ---------------------------------------------------------------------------------------

void QOXUnitCollectionLayer::keyClick(int key)
{
    // One press of the back key undoes one thing: the player first, then a modal layer such as the
    // card, and the list only when neither is shown.
    if (key != KEY_BACK) {
        return;
    }
    if (auto* preview = dynamic_cast<QOXMotionPlayerPreview*>(getChildByTag(kTagPreview))) {
        // The player goes without telling this page, which reopens the card itself.
        preview->setObserver(nullptr);
        preview->removeFromParent();
        closePreviewAfter();
        return;
    }
    if (QOXPageBackKey::dismissShownModal(pageScene())) {
        return;
    }
    if (!_selectLayer) {
        engine::Log::warning(kTag, "no unit list to go back from");
        return;
    }
    _selectLayer->back();
}
