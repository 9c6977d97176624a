/*
 * Feeds the parsed box data into the scroll layer and turns taps on box rows into dialogs, pop-ups
 * or requests. setup() lets the base class take in the reply, then shows the message or picture
 * the data source names. An open tap travels by box number: the row's tag becomes the tag of the
 * confirmation's OK button, selectedMenu() reads it back, and requestRewardBoxOpen() looks the box
 * up again by that number. The dialogs, the clear picture and the unit card share the scene's
 * modal layer, so showing one takes the place of another.
 */
#include "QOX/Event/QOXEventBoxRewardLayer.h"

#include "Battle/Result/Base/BattleResultLinks.h"
#include "Collection/Unit/QOXUnitCollectionDetailLayer.h"
#include "Connection/QOXHttpConnection.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Url/QOXURLTransition.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentPageParts.h"
#include "QOX/Event/QOXEventBoxRewardDataSource.h"
#include "QOX/Event/QOXEventBoxRewardNode.h"
#include "QOX/Event/QOXEventBoxRewardScrollLayer.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/ResourceNameCheck.h"
#include "UnitMenu/List/QOXUnitListLayer.h"

#include "engine/base/Array.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"

#include <optional>

namespace {
constexpr const char* kTag = "QOXEventBoxRewardLayer";
} // namespace

QOXEventBoxRewardLayer::~QOXEventBoxRewardLayer() = default;

void QOXEventBoxRewardLayer::selectedBackButton(QOXEventRewardScrollLayer* /*layer*/)
{
    back();
}

void QOXEventBoxRewardLayer::selectedBackButton(QOXEventBoxRewardScrollLayer* /*layer*/)
{
    back();
}

// The source made here has to be the box type: the methods below fetch it with
// getDataSource<QOXEventBoxRewardDataSource>() and return early when they get null.
void QOXEventBoxRewardLayer::initDataSource()
{
    QOXEventBoxRewardDataSource* source = QOXEventBoxRewardDataSource::create();
    setDataSource(source);
}

void QOXEventBoxRewardLayer::initScrollLayer()
{
    QOXEventBoxRewardScrollLayer* layer = QOXEventBoxRewardScrollLayer::createFromCcbi();
    // A failed layout is stored as null too, and updateScrollLayer() then stops at its own null
    // check.
    setScrollLayer(layer);
    if (layer == nullptr) {
        return;
    }
    if (engine::Node* container = getScrollContainer()) {
        container->addChild(layer);
    }
    // The cast picks the setObserver() overload of the box screen, which registers the page both
    // for the box rows and for the events of the base scroll layer.
    layer->setObserver(static_cast<QOXEventBoxRewardScrollLayerObserver*>(this));
}

void QOXEventBoxRewardLayer::updateScrollLayer()
{
    QOXEventRewardLayer::updateScrollLayer();
    auto* source = getDataSource<QOXEventBoxRewardDataSource>();
    auto* layer = dynamic_cast<QOXEventBoxRewardScrollLayer*>(getScrollLayer());
    if (source == nullptr || layer == nullptr) {
        return;
    }
    // The advice has to come before the rows: updateAdvice() measures the advice block and
    // updateRewardList() places the row holder below it by that height. In the other order the
    // rows would be placed with the height of the previous document.
    layer->updateAdvice(source->getAdviceText());
    layer->updateRewardList(source->getRewardConfigList());
    layer->updatePointFrame(source->getPointFramePath());
    layer->updatePointTitle(source->getPointTitle());
    layer->updatePointNum(source->getPointNum());
}

void QOXEventBoxRewardLayer::setup(KWJSON* reply)
{
    QOXEventRewardLayer::setup(reply);
    auto* source = getDataSource<QOXEventBoxRewardDataSource>();
    if (source == nullptr) {
        return;
    }
    // The opened message wins. When a document carries both a message and a clear picture, the
    // picture is not shown, since both would want the same modal layer.
    if (!source->getOpenedText().empty()) {
        showRewardBoxOpenedConfDialog();
    } else if (!source->getClearImagePath().empty()) {
        showClearImage();
    }
}

void QOXEventBoxRewardLayer::selectedOpenButton(QOXEventBoxRewardNode* node)
{
    if (node == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    // The tag is the box number that the scroll layer gave the row in updateRewardList().
    showRewardBoxOpenConfDialog(node->getTag());
}

void QOXEventBoxRewardLayer::selectedIconButton(QOXEventBoxRewardNode* node)
{
    auto* source = getDataSource<QOXEventBoxRewardDataSource>();
    if (node == nullptr || source == nullptr) {
        return;
    }
    // The copy holds its own reference on the contents, so the unit or equipment stays alive while
    // its pop-up is being built. An unknown number gives a default box with null contents; both
    // casts then fail and just the sound is played.
    const QOXEventBoxRewardDataSource::BoxConfig box = source->getBoxConfig(node->getTag());
    if (auto* unit = dynamic_cast<QOXUnit*>(box.contents.get())) {
        showUnitDetail(unit);
    } else if (auto* equipment = dynamic_cast<QOXEquipment*>(box.contents.get())) {
        showEquipmentDetail(equipment);
    }
    QOXPageLayer::playSEClick();
}

MenuItemImageWithTitle* QOXEventBoxRewardLayer::createMenuItem(const std::string& title, const char* image, int tag)
{
    return QOXUnitListLayer::createMenuItem(title, image, tag);
}

void QOXEventBoxRewardLayer::showDialog(const std::string& text, engine::Array* items)
{
    KWScene* scene = pageScene();
    if (scene == nullptr) {
        return;
    }
    // The dialog is built before anything shown is replaced, so a dialog that cannot be built
    // leaves the current modal layer in place.
    if (QOXInfoDialog* dialog = QOXDialogParts::makeInfoDialog(kDialogFile, this, text, items)) {
        QOXDialogParts::showInPlaceOfModal(scene, dialog, kDialogOpacity);
    }
}

void QOXEventBoxRewardLayer::showRewardBoxOpenConfDialog(int number)
{
    auto* source = getDataSource<QOXEventBoxRewardDataSource>();
    if (source == nullptr) {
        return;
    }
    const QOXEventBoxRewardDataSource::BoxConfig box = source->getBoxConfig(number);
    engine::Array* items = engine::Array::create();
    // The OK button carries the box number itself: for box 3 its tag is 3, and selectedMenu()
    // passes that 3 to requestRewardBoxOpen(). Cancel carries -1 and ends there. A button that
    // cannot be made is left out of the list.
    if (MenuItemImageWithTitle* ok = createMenuItem(box.openOkText, kOkImage, number)) {
        items->addObject(ok);
    }
    if (MenuItemImageWithTitle* cancel = createMenuItem(box.openCancelText, kCancelImage, kCloseOnlyItemTag)) {
        items->addObject(cancel);
    }
    showDialog(box.openText, items);
}

void QOXEventBoxRewardLayer::showRewardBoxOpenedConfDialog()
{
    auto* source = getDataSource<QOXEventBoxRewardDataSource>();
    if (source == nullptr || source->getOpenedText().empty()) {
        return;
    }
    engine::Array* items = engine::Array::create();
    // This OK has the close-only tag, because a box number here would make closing the message ask
    // to open a box.
    if (MenuItemImageWithTitle* ok = createMenuItem(kOpenedOkTitle, kOkImage, kCloseOnlyItemTag)) {
        items->addObject(ok);
    }
    showDialog(source->getOpenedText(), items);
}

void QOXEventBoxRewardLayer::showClearImage()
{
    auto* source = getDataSource<QOXEventBoxRewardDataSource>();
    KWScene* scene = pageScene();
    if (source == nullptr || scene == nullptr) {
        return;
    }
    const std::string path = source->getClearImagePath();
    if (path.empty()) {
        return;
    }
    // The path comes from the page document, so it goes through the name check before a sprite is
    // made from it.
    if (ResourceNameCheck::resolve(path).empty()) {
        engine::Log::warning(kTag, "the clear picture is refused or missing; nothing is shown");
        return;
    }
    engine::Sprite* picture = engine::Sprite::create(path);
    // The modal layer is made after the picture, so a picture that fails to load does not put up
    // an empty shade.
    ModalCloseInTapLayer* modal = picture != nullptr ? ModalCloseInTapLayer::create() : nullptr;
    if (modal == nullptr) {
        return;
    }
    modal->setCloseButtonEnable(false);
    modal->setBGColor(engine::Color3B::BLACK, kClearImageOpacity);
    // The picture is centred in the layer: an area of 640 by 960 puts it at (320, 480).
    const engine::Size& area = modal->getContentSize();
    picture->setPosition(engine::Vec2(area.width / 2.0f, area.height / 2.0f));
    picture->setScale(kClearImageScale);
    modal->addContentsNode(picture);
    scene->dismissAndDisplayModalLayer(modal);
}

void QOXEventBoxRewardLayer::selectedMenu(QOXInfoDialog* /*dialog*/, engine::MenuItem* item)
{
    if (KWScene* scene = pageScene()) {
        scene->dismissModalLayer();
    }
    if (item == nullptr) {
        return;
    }
    // A tag of -1 ends here with the click sound. Any other tag, 0 included, is taken as a box
    // number, and the sound is then left to requestRewardBoxOpen().
    if (item->getTag() == kCloseOnlyItemTag) {
        QOXPageLayer::playSEClick();
        return;
    }
    requestRewardBoxOpen(item->getTag());
}

void QOXEventBoxRewardLayer::requestRewardBoxOpen(int number)
{
    auto* source = getDataSource<QOXEventBoxRewardDataSource>();
    if (source == nullptr) {
        return;
    }
    // The box is read again from the data source because the dialog kept nothing but the number.
    const QOXEventBoxRewardDataSource::BoxConfig box = source->getBoxConfig(number);
    // A transition box is opened by following its link, and no request is started from here. An
    // empty link does nothing.
    if (box.transition) {
        if (box.openUrl.empty()) {
            return;
        }
        if (QOXURLTransition* transition = QOXURLTransition::create()) {
            transition->transition(box.openUrl);
        }
        return;
    }
    // The link has to give a path on the game server before anything is posted; without one the
    // method ends with neither a request nor a click sound.
    const std::optional<std::string> path = BattleResultLinks::serverPathOf(box.openUrl);
    if (!path) {
        // The link is outside input and is not logged.
        engine::Log::warning(kTag, "the box's open link is no path on the game server; nothing is sent");
        return;
    }
    QOXHttpConnection::RequestParam param;
    param.path = *path;
    // The request carries the page's own tag, as the reply to an opening is the page's next
    // document and runs through setup() like the first one.
    param.tag = getRequestTagOfEventReward();
    param.requestType = QOXHttpConnection::kRequestTypePost;
    startConnectionByBothDirection(param);
    QOXPageLayer::playSEClick();
}

void QOXEventBoxRewardLayer::showUnitDetail(QOXUnit* unit)
{
    KWScene* scene = pageScene();
    if (unit == nullptr || scene == nullptr) {
        return;
    }
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    if (modal == nullptr) {
        return;
    }
    modal->setCloseButtonEnable(false);
    modal->setBGColor(engine::Color3B::BLACK, kDetailOpacity);
    scene->dismissAndDisplayModalLayer(modal);
    QOXUnitCollectionDetailLayer* card =
        QOXUnitCollectionDetailLayer::createFromCcbi(QOXUnitCollectionDetailLayer::kNoneButtonsLayoutFile);
    if (card == nullptr) {
        return;
    }
    // The modal layer's close button is switched off above, so the card reports its wish to close
    // to the page, and close() dismisses the layer.
    card->setObserver(this);
    modal->addContentsNode(card);
    // The card is filled after it has been added to the modal layer, and its scaling timeline
    // starts last, so it already shows the unit when the animation begins.
    card->update(unit);
    card->playTimeline(QOXUnitCollectionDetailLayer::kScalingTimeline);
}

void QOXEventBoxRewardLayer::showEquipmentDetail(QOXEquipment* equipment)
{
    QOXEquipmentPageParts::showEquipmentDetail(pageScene(), equipment);
}

void QOXEventBoxRewardLayer::close(QOXUnitCollectionDetailLayer* /*card*/)
{
    if (KWScene* scene = pageScene()) {
        scene->dismissModalLayer();
    }
}
