/*
 * Connects a menu page with the scene around it: reply data goes out to the bars, link parameters
 * come back from the scene, and modals, key events and card requests pass through here. A reply
 * enters at setupHeaderAndFooter, is split into dictionaries, wrapped in an info object and given
 * to the scene's bar. Two lookups find the scene: menuScene accepts only a managing scene that is
 * a QOXBaseScene, while pageScene also falls back to the scene the layer sits in.
 */
#include "QOX/PageMenu/QOXPageLayer.h"

#include "Connection/Url.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Json/KWJSON.h"
#include "Core/Url/QOXURLTransition.h"
#include "Core/Scene/KWScene.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/HeaderFooter/QOXFooter.h"
#include "QOX/HeaderFooter/QOXFooterInfo.h"
#include "QOX/HeaderFooter/QOXHeader.h"
#include "QOX/HeaderFooter/QOXHeaderInfo.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Dictionary.h"

namespace {

// A bar's data read from the reply's dictionary; null when it cannot be made.
template <typename Info> Info* filledInfo(engine::Dictionary* data)
{
    Info* info = Info::create();
    if (info != nullptr) {
        info->setParameter(data);
    }
    return info;
}

} // namespace

QOXPageLayer::~QOXPageLayer() = default;

void QOXPageLayer::setupHeader(engine::Dictionary* header)
{
    QOXBaseScene* scene = menuScene();
    if (header == nullptr || scene == nullptr) {
        return;
    }
    QOXHeader* bar = scene->getHeaderParts();
    if (QOXHeaderInfo* info = filledInfo<QOXHeaderInfo>(header); bar != nullptr && info != nullptr) {
        bar->setup(info);
    }
}

void QOXPageLayer::setupFooter(engine::Dictionary* footer)
{
    QOXBaseScene* scene = menuScene();
    if (footer == nullptr || scene == nullptr) {
        return;
    }
    QOXFooter* bar = scene->getFooterParts();
    if (QOXFooterInfo* info = filledInfo<QOXFooterInfo>(footer); bar != nullptr && info != nullptr) {
        bar->setup(info);
    }
    // The bar is filled before it is shown, so it does not appear with the previous page's data;
    // the call also makes it swallow touches again.
    scene->displayFooter();
}

KWScene* QOXPageLayer::pageScene() const
{
    if (KWScene* scene = managedScene()) {
        return scene;
    }
    return sceneOfLayer();
}

void QOXPageLayer::dismissModalLayer() const
{
    if (KWScene* scene = pageScene()) {
        scene->dismissModalLayer();
    }
}

void QOXPageLayer::observeKeyEvents(bool observe)
{
    KWScene* scene = pageScene();
    // Removal uses the same lookup as adding, so it has to be called while the page can still
    // reach its scene; later it returns early and the observer stays registered. onExit in this
    // class does not make that call.
    KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr;
    if (keys == nullptr) {
        return;
    }
    if (observe) {
        keys->addObserver(this);
    } else {
        keys->removeObserver(this);
    }
}

bool QOXPageLayer::sendUnitCardRequest(const QOXUnit* unit, const char* path, const char* tag, bool bothWays)
{
    if (unit == nullptr || unit->getParameter().t_member_card_id == 0) {
        return false;
    }
    QOXHttpConnection::RequestParam param;
    param.path = path;
    param.tag = tag;
    param.appendPostData("cardId", QOXDecimalId::toText(unit->getParameter().t_member_card_id));
    if (bothWays) {
        startConnectionByBothDirection(param);
    } else {
        startConnectionByUniDirection(param);
    }
    // True says only that the request was handed to the connection, not that the server accepted
    // it.
    return true;
}

QOXBaseScene* QOXPageLayer::menuScene() const
{
    return dynamic_cast<QOXBaseScene*>(managedScene());
}

engine::Dictionary* QOXPageLayer::urlParameters() const
{
    auto* scene = dynamic_cast<QOXBaseScene*>(pageScene());
    // The page's own id is the key, so this works only after the creator has set it: inside init()
    // the id is still 0, and a query kept for page 20 is not found.
    return scene != nullptr ? scene->getUrlParametersById(getPageId()) : nullptr;
}

void QOXPageLayer::setupHeaderAndFooter(KWJSON* reply)
{
    if (reply == nullptr) {
        return;
    }
    if (KWJSON* header = reply->getArrayByKey("HEADER")) {
        setupHeader(header->convertStringDictionary("", true));
    }
    if (KWJSON* footer = reply->getArrayByKey("FOOTER")) {
        setupFooter(KWJSON::convertStringDictionary(footer, "", true));
    }
}

Url* QOXPageLayer::makeEquipmentSetUrl(QOXUnit* unit, int category)
{
    // The id has to match "equipmentset" in QOXPageCreator. A call with category 2 gives a link to
    // page 20 carrying category 2 and the unit's owned id.
    constexpr int kEquipmentSetPageId = 20;
    Url* url = unit != nullptr && unit->getMaster().mate_type == 0 ? Url::create() : nullptr;
    if (url == nullptr) {
        return nullptr;
    }
    url->setUrl(QOXURLTransition::getUrlToTransitionToNativePage(kEquipmentSetPageId));
    url->appendGetParamater("category", category);
    url->appendGetParamater("card_id", QOXDecimalId::toText(unit->getParameter().t_member_card_id));
    return url;
}

Url* QOXPageLayer::makeCollectionUrl(QOXUnit* unit)
{
    constexpr int kCollectionPageId = 4;
    // Only a hide_flg of exactly 1 hides the unit; 0 or 2 still yields a link.
    Url* url = unit != nullptr && unit->getMaster().hide_flg != 1 ? Url::create() : nullptr;
    if (url == nullptr) {
        return nullptr;
    }
    url->setUrl(QOXURLTransition::getUrlToTransitionToNativePage(kCollectionPageId));
    url->appendGetParamater("card_id", QOXDecimalId::toText(unit->getParameter().t_member_card_id));
    url->appendGetParamater("m_card_id", unit->getMaster().m_card_id);
    return url;
}

void QOXPageLayer::onExit()
{
    ConnectableLayer::onExit();
    // The base class leaves first, so that what the page lets go of there can already count as
    // unused.
    ResourcesManager::sharedManager()->clearResourcesCacheUnused();
}

void QOXPageLayer::playSEClick()
{
    KWAudioEngine::sharedInstance()->playEffect(kClickSound);
}

void QOXPageLayer::playSECancel()
{
    KWAudioEngine::sharedInstance()->playEffect(kCancelSound);
}

int QOXPageLayer::getSortShareNumber(int pageId)
{
    // The numbers do not follow the page ids and are easy to cross: page 19 has 20 and page 20 has
    // 19. Each page listed has a number of its own; a repeated one would make two pages share a
    // setting. Page 16 is not listed and gets 0.
    switch (pageId) {
    case 5:
        return 1;
    case 6:
        return 3;
    case 7:
        return 11;
    case 8:
        return 12;
    case 10:
        return 13;
    case 11:
        return 15;
    case 12:
        return 16;
    case 13:
        return 17;
    case 14:
        return 18;
    case 15:
        return 2;
    case 19:
        return 20;
    case 20:
        return 19;
    default:
        return 0;
    }
}
