/*
 * Runs the gacha page between the server, the model and the screen. Entering the page sends a
 * request; its reply comes back through handleSuccess into setup, which fills the data source
 * first and then pushes the values into the UI layer. The screen, the carousel, the banner list
 * and the dialog report back through observer calls, which are answered from the data source.
 * _currentGachaKey ties these together: it selects the gacha that is drawn, whose exec buttons
 * open dialogs and whose URLs are followed. Buttons travel as numbers in node tags, so a press is
 * looked up again in the data source rather than carrying its own data.
 */
#include "QOX/Gacha/QOXGachaTopLayer.h"

#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Url/QOXURLTransition.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "Core/Widget/QOXBanner.h"
#include "Core/Widget/QOXBannerList.h"
#include "QOX/Common/QOXRichInfoDialog.h"
#include "QOX/Gacha/QOXGachaTopBannerNode.h"
#include "QOX/Gacha/QOXGachaTopUILayer.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXPageBackKey.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/base/Array.h"
#include "engine/base/Color.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItem.h"

namespace {

constexpr const char* kLogTag = "QOXGachaTopLayer";

// The banner list reads each picture path as a path under "phtml" and puts that folder in front;
// the server's banner paths already start with it.
std::string pathForBannerList(const std::string& path)
{
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The cut keeps the folder's slash: "phtml/img/a.png" becomes "/img/a.png", while "img/a.png"
    // is returned unchanged.
    static const std::string kFolder = "phtml/";
    return path.rfind(kFolder, 0) == 0 ? path.substr(kFolder.size() - 1) : path;
}

} // namespace

// Defaulted here, where the widget types that the header only forward-declares are complete.
QOXGachaTopLayer::QOXGachaTopLayer() = default;

// The screen and the list can outlive the page if something else still holds them, so their way
// back to it is cut. The RefPtr members are released after this body has run, so both pointers are
// still usable here.
QOXGachaTopLayer::~QOXGachaTopLayer()
{
    if (_uiLayer) {
        _uiLayer->setObserver(nullptr);
        _uiLayer->setBannerNodeObserver(nullptr);
    }
    if (_bannerList) {
        _bannerList->setObserver(nullptr);
    }
}

bool QOXGachaTopLayer::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    initDataSource();
    initUILayer();
    return true;
}

void QOXGachaTopLayer::initDataSource()
{
    _dataSource = QOXGachaTopDataSource::create();
}

void QOXGachaTopLayer::initUILayer()
{
    QOXGachaTopUILayer* layer = QOXGachaTopUILayer::createFromCcbi();
    if (layer == nullptr) {
        // The page still initialises without its screen. _uiLayer then stays null, which is why
        // later methods test it before use.
        return;
    }
    addChild(layer);
    layer->setObserver(this);
    // The UI layer passes this on to its banner node and drops it when there is none, so it has to
    // come after the layout has been read.
    layer->setBannerNodeObserver(this);
    _uiLayer = layer;
}

// The request goes out on each entry, not once per page object, so coming back to the page hides
// it again and reads the gachas anew.
void QOXGachaTopLayer::onEnter()
{
    QOXPageLayer::onEnter();
    // Shown when the gachas arrive.
    setVisible(false);
    QOXHttpConnection::RequestParam param;
    param.path = kRequestPath;
    // handleSuccess recognises the reply by this tag.
    param.tag = kRequestTag;
    startConnectionByBothDirection(param);
    observeKeyEvents(true);
}

void QOXGachaTopLayer::onExit()
{
    QOXPageLayer::onExit();
    observeKeyEvents(false);
}

bool QOXGachaTopLayer::handleSuccess(HttpConnector* connector)
{
    // The base sees each reply first, including the ones this page then passes over.
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject == nullptr || subject->getRequestParam().tag != kRequestTag) {
        return true;
    }
    setup(subject->getJson());
    setVisible(true);
    return true;
}

// ---- the page's data -----------------------------------------------------------------------

void QOXGachaTopLayer::setup(KWJSON* reply)
{
    if (reply == nullptr) {
        return;
    }
    // The data source has to be filled before setupUILayer, which takes its values from there and
    // not from the reply.
    setupHeaderAndFooter(reply);
    if (_dataSource) {
        _dataSource->setup(reply);
    }
    setupUILayer();
    if (!_dataSource) {
        return;
    }
    const std::string added = _dataSource->getAddMedalNumText();
    if (_uiLayer && !added.empty()) {
        _uiLayer->playAddMedalEffect(added);
    }
    const QOXGachaTopDataSource::DialogConfig opening = _dataSource->getDispDialogConfig();
    // Either a text or a button is enough to make a dialog; with neither, the reply is taken to
    // have no opening dialog.
    if (!opening.text.empty() || !opening.buttons.empty()) {
        showDialog(opening);
    }
}

void QOXGachaTopLayer::setupUILayer()
{
    if (!_dataSource || !_uiLayer) {
        return;
    }
    QOXGachaTopDataSource* source = _dataSource.get();
    QOXGachaTopUILayer* layer = _uiLayer.get();
    // Set before the calls below, because the carousel is placed by this key and updateUILayer
    // draws the gacha it names.
    _currentGachaKey = source->getFirstViewKey();
    layer->updateNameLabel(source->getNameText());
    const std::vector<std::string> banners = source->createBannerPaths();
    layer->updateBannerNode(banners, _currentGachaKey);
    layer->updateCoinNumLabel(source->getCoinNumText());
    layer->updateFriendPointNumLabel(source->getFriendPointNumText());
    layer->updateHeaderMedalNumLabel(source->getHeaderMedalNumText(), source->getHeaderAddMedalNumText());
    layer->updateExchangeMedalNumLabel(source->getExchangeMedalNumText());
    layer->updateFriendButton(source->getFriendButtonPath(), source->getFriendBagdeText());
    layer->updateFriendMateButton(source->getFriendMateButtonPath(), source->getFriendMateBagdeText());
    layer->updateExchangeUnitSprite(source->getExchangeUnitPath());
    // With fewer than two banners there is no other gacha to slide to, so flicking and the arrows
    // are turned off.
    layer->updateSlideEnabled(banners.size() >= 2);
    updateUILayer();
}

void QOXGachaTopLayer::updateUILayer()
{
    if (!_dataSource || !_uiLayer) {
        return;
    }
    // Empty for a key without gacha (a reply without any): the screen then shows no gacha.
    const QOXGachaTopDataSource::GachaConfig gacha = _dataSource->getGachaConfig(_currentGachaKey);
    QOXGachaTopUILayer* layer = _uiLayer.get();
    layer->updateBgSprite(gacha.bgPath);
    layer->updateNaviSprite(gacha.naviPath);
    layer->updateMainSprite(gacha.mainPath);
    layer->updateNameSprite(gacha.namePath);
    layer->updateBalloonSprite(gacha.balloonPath);
    layer->updatePlateSprite(gacha.platePath);
    layer->updateNaviText(gacha.naviText);
    // The map's keys come back as button tags in selectedExecButton, so they have to stay the data
    // source's button numbers.
    layer->updateExecButtonNode(_dataSource->createButtonPaths(_currentGachaKey));
    layer->updateRateButton(gacha.ratePath);
    layer->updateDetailButton(gacha.detailPath);
}

// Relies on the gachas being numbered from 1 without gaps. With 3 gachas the positions 0, 1, 2, 3,
// 4 give the keys 3, 1, 2, 3, 1. With none, position 0 gives 0 and higher ones give 1, neither of
// which is in the data source, so a caller has to check that the key exists.
int QOXGachaTopLayer::convertToGachaKey(int position) const
{
    const int count = _dataSource ? static_cast<int>(_dataSource->getGachaConfigs().size()) : 0;
    if (position == 0) {
        return count;
    }
    if (position > count) {
        return 1;
    }
    return position;
}

// ---- the carousel and the banner list ------------------------------------------------------

void QOXGachaTopLayer::slideBanner(QOXGachaTopBannerNode* node)
{
    if (node == nullptr || !_dataSource) {
        return;
    }
    const int key = convertToGachaKey(node->getIndex());
    // Without gachas every position gives no gacha (key 0): there is nothing to show.
    if (key == _currentGachaKey || _dataSource->getGachaConfigs().count(key) == 0) {
        return;
    }
    // The key changes before the redraw, which reads it. Returning early above also keeps the
    // click sound for real changes of gacha.
    _currentGachaKey = key;
    updateUILayer();
    QOXPageLayer::playSEClick();
}

void QOXGachaTopLayer::selectedBanner(QOXGachaTopBannerNode* /*node*/)
{
    showBannerList();
    QOXPageLayer::playSEClick();
}

// The entries follow gacha-number order, so the first belongs to gacha 1. tappedBanner depends on
// this order when it turns a banner's tag into a position.
engine::Dictionary* QOXGachaTopLayer::createBannerListDictionary() const
{
    auto* list = engine::Array::create();
    if (_dataSource) {
        for (const std::string& path : _dataSource->createBannerPaths()) {
            auto* banner = engine::Dictionary::create();
            banner->setObject(engine::String::create(pathForBannerList(path)), "path");
            banner->setObject(engine::String::create(""), "url");
            banner->setObject(engine::String::create(""), "text");
            list->addObject(banner);
        }
    }
    auto* definitions = engine::Dictionary::create();
    definitions->setObject(list, "list");
    definitions->setObject(engine::String::create("1.0"), "scale_img");
    return definitions;
}

void QOXGachaTopLayer::showBannerList()
{
    // A list that left without telling (the back key closes it silently) no longer counts as shown.
    if (_bannerList && _bannerList->getParent() == nullptr) {
        forgetBannerList();
    }
    if (_bannerList || menuScene() == nullptr) {
        return;
    }
    engine::Rect space = QOXBaseScene::getSpaceExceptForFooter();
    engine::Node* header = _uiLayer ? _uiLayer->getHeaderNode() : nullptr;
    if (header != nullptr) {
        // Only the height shrinks. The origin stays at the footer's side, so the room is taken off
        // at the header's end: a space 860 high under a header of 100 leaves 760.
        space.size.height -= header->getContentSize().height;
    }
    auto* list = engine::createWithInit<QOXBannerList>();
    if (list == nullptr) {
        return;
    }
    list->setup(space.size, createBannerListDictionary());
    list->setPosition(space.origin);
    list->setObserver(this);
    addChild(list);
    // Held here as well as by the node tree, so the pointer stays valid after the list has left
    // the tree and its missing parent can be noticed on the next call.
    _bannerList = list;
    _bannerTapped = false;
}

void QOXGachaTopLayer::tappedBanner(QOXBanner* banner)
{
    if (banner == nullptr) {
        return;
    }
    if (_uiLayer) {
        // Turns the tag into a carousel position counted from 1: a tag of kBannerTagBase gives 1,
        // kBannerTagBase + 2 gives 3. This moves the carousel only; the current gacha changes in
        // slideBanner.
        _uiLayer->slideBanner(banner->getTag() - (QOXBannerList::kBannerTagBase - 1));
    }
    _bannerTapped = true;
}

void QOXGachaTopLayer::touchEndedBanner(QOXBanner* /*banner*/)
{
    // A touch that ends without a tap before it leaves the list open.
    if (!_bannerList || !_bannerTapped) {
        return;
    }
    // Kept alive until the list has finished with this touch.
    engine::RefPtr<QOXBannerList> list = _bannerList;
    // Forgetting comes before closing: it removes the observer, so close() cannot report back to
    // this page, and it clears the member, which is why the local reference is needed.
    forgetBannerList();
    list->close();
}

void QOXGachaTopLayer::selectedCloseButton(QOXBannerList* /*list*/)
{
    // The list is already closing itself, so only the page's hold on it is dropped.
    forgetBannerList();
}

void QOXGachaTopLayer::forgetBannerList()
{
    if (_bannerList) {
        _bannerList->setObserver(nullptr);
    }
    _bannerList.reset();
    _bannerTapped = false;
}

// ---- the buttons ---------------------------------------------------------------------------

void QOXGachaTopLayer::selectedExecButton(engine::ControlButton* button)
{
    if (button == nullptr || !_dataSource) {
        return;
    }
    // The tag is the button number that the UI layer gave the button, and the key of that button
    // in the current gacha.
    showDialog(_dataSource->getDialogConfig(_currentGachaKey, button->getTag()));
    QOXPageLayer::playSEClick();
}

void QOXGachaTopLayer::selectedFriendButton(QOXGachaTopUILayer* /*layer*/)
{
    if (_dataSource) {
        showDialog(_dataSource->getFriendDialogConfig());
    }
    QOXPageLayer::playSEClick();
}

void QOXGachaTopLayer::selectedFriendMateButton(QOXGachaTopUILayer* /*layer*/)
{
    if (_dataSource) {
        showDialog(_dataSource->getFriendMateDialogConfig());
    }
    QOXPageLayer::playSEClick();
}

void QOXGachaTopLayer::selectedDetailButton(QOXGachaTopUILayer* /*layer*/)
{
    if (_dataSource) {
        followUrl(_dataSource->getGachaConfig(_currentGachaKey).detailUrl);
    }
}

void QOXGachaTopLayer::selectedRateButton(QOXGachaTopUILayer* /*layer*/)
{
    if (_dataSource) {
        followUrl(_dataSource->getGachaConfig(_currentGachaKey).rateUrl);
    }
}

void QOXGachaTopLayer::selectedExchangeButton(QOXGachaTopUILayer* /*layer*/)
{
    if (_dataSource) {
        followUrl(_dataSource->getExchangeUrl());
    }
}

void QOXGachaTopLayer::followUrl(const std::string& url)
{
    if (url.empty()) {
        return;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url);
    }
}

void QOXGachaTopLayer::back()
{
    if (_dataSource) {
        followUrl(_dataSource->getBackUrl());
    }
}

// ---- the dialog ----------------------------------------------------------------------------

void QOXGachaTopLayer::showDialog(const QOXGachaTopDataSource::DialogConfig& dialog)
{
    KWScene* scene = pageScene();
    if (scene == nullptr) {
        return;
    }
    scene->dismissModalLayer();
    if (_dataSource) {
        _dataSource->setDispDialogConfig(dialog);
    }
    QOXRichInfoDialog* view = QOXRichInfoDialog::createFromCcbi();
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    // By now the earlier modal is dismissed and the display dialog replaced, so a failure here
    // leaves the page with no dialog shown.
    if (view == nullptr || modal == nullptr) {
        return;
    }
    view->setObserver(this);
    view->setToHandleTouchOnlyOnFrame(true);
    auto* items = engine::Array::create();
    // Font sizes are given for a width of 640: a design 768 wide gives 1.2, and a size of 24
    // becomes 28.8.
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    for (const auto& [number, button] : dialog.buttons) {
        // A picture the server names that cannot be found (or may not be looked up) gives no button.
        if (ResourceNameCheck::resolve(button.path).empty()) {
            if (!button.path.empty()) {
                engine::Log::warning(kLogTag, "left out a dialog button whose picture is missing: " + button.path);
            }
            continue;
        }
        MenuItemImageWithTitle* item = MenuItemImageWithTitle::create(button.path, button.path);
        if (item == nullptr) {
            continue;
        }
        item->setupLabel(button.title, kDialogButtonFont, kDialogButtonFontSize * scale);
        // The number from the reply, not the place in the row: when button 1 is left out, button 2
        // keeps tag 2 and still finds its own URL.
        item->setTag(number);
        items->addObject(item);
    }
    view->setup(dialog.text, items, kDialogButtonPadding);
    modal->setBGColor(engine::Color3B::BLACK, kDialogBackgroundOpacity);
    modal->setCloseButtonEnable(false);
    modal->addContentsNode(view);
    scene->displayModalLayer(modal);
    // Started once the modal layer holding the dialog has been handed to the scene.
    view->playAnimationScale();
}

void QOXGachaTopLayer::selectedMenu(QOXRichInfoDialog* /*dialog*/, engine::MenuItem* item)
{
    if (item == nullptr || !_dataSource) {
        return;
    }
    // Following the URL may change the page; this one stays alive to the end of the press.
    engine::RefPtr<QOXGachaTopLayer> self(this);
    // A copy, so the URL does not depend on what the data source holds later. A tag that is not
    // among the buttons gives an empty URL, and the press then just clicks and closes.
    const QOXGachaTopDataSource::DialogConfig dialog = _dataSource->getDispDialogConfig();
    const auto found = dialog.buttons.find(item->getTag());
    const std::string url = found != dialog.buttons.end() ? found->second.url : std::string();
    if (!url.empty()) {
        followUrl(url);
    } else {
        QOXPageLayer::playSEClick();
    }
    dismissModalLayer();
}

void QOXGachaTopLayer::selectedCloseButton(QOXRichInfoDialog* /*dialog*/)
{
    dismissModalLayer();
    QOXPageLayer::playSECancel();
}

// ---- the keys ------------------------------------------------------------------------------

void QOXGachaTopLayer::keyClick(int key)
{
    if (key != KEY_BACK) {
        return;
    }
    // A press that closes a modal is used up by it; leaving the page takes another press.
    if (QOXPageBackKey::dismissShownModal(pageScene())) {
        return;
    }
    back();
}
