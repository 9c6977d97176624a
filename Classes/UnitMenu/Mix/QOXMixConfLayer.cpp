/*
 * Runs the confirmation page of a training, from its request to the link that starts the training.
 * Entering builds the sub-layer, hides the page and sends the request; the reply with the matching
 * tag fills the data source, refreshes the sub-layer and shows the page. Taps then arrive through
 * the tappedOf methods and lead to a link or to a modal dialog, whose buttons come back through
 * selectedMenu(). The data source and the sub-layer may both be absent, so the methods test them
 * before use.
 */
#include "UnitMenu/Mix/QOXMixConfLayer.h"

#include "Connection/QOXHttpConnectionSubject.h"
#include "Connection/Url.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Core/Url/QOXURLTransition.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXPageBackKey.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/List/QOXUnitListLayer.h"
#include "UnitMenu/Mix/QOXSLvHelpDialog.h"

#include "engine/base/Array.h"
#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/ui/MenuItem.h"

#include <cstdio>

QOXMixConfLayer::~QOXMixConfLayer()
{
    if (_uiLayer) {
        // The layer may outlive the page in a scene being torn down.
        _uiLayer->setObserver(nullptr);
    }
}

bool QOXMixConfLayer::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    // The page still initializes when no data source could be made; its links and the decision
    // then do nothing.
    initDataSource();
    return true;
}

void QOXMixConfLayer::initDataSource()
{
    if (QOXMixConfDataSource* dataSource = QOXMixConfDataSource::create()) {
        _dataSource = dataSource;
    }
}

void QOXMixConfLayer::onEnter()
{
    QOXPageLayer::onEnter();
    initSubLayers();
    initHintDisplay();
    // Shown when the server's verdict arrives.
    setVisible(false);
    QOXHttpConnection::RequestParam param;
    setRequestParamOfMixConf(param);
    // Sent after the sub-layer exists and the page is hidden, because handleSuccess() fills the
    // one and reverses the other.
    startConnectionByBothDirection(param);
    observeKeyEvents(true);
}

void QOXMixConfLayer::onExit()
{
    QOXPageLayer::onExit();
    // Matches the call with true in onEnter().
    observeKeyEvents(false);
}

void QOXMixConfLayer::initSubLayers()
{
    // When the layout does not load, a sub-layer from an earlier entry stays in place with its
    // observer.
    QOXMixConfUILayer* layer = QOXMixConfUILayer::createFromCcbi();
    if (layer == nullptr) {
        return;
    }
    if (_uiLayer && _uiLayer != layer) {
        // Entering again builds a new one; the old one must not stay beneath it.
        _uiLayer->setObserver(nullptr);
        _uiLayer->removeFromParent();
    }
    addChild(layer);
    layer->setObserver(this);
    _uiLayer = layer;
}

void QOXMixConfLayer::initHintDisplay()
{
    _hintDisplay = QOXPageHintDisplay::showOnPage(this, getPageId(), kHint, _hintDisplay.get());
}

void QOXMixConfLayer::setRequestParamOfMixConf(QOXHttpConnection::RequestParam& param) const
{
    Url* url = Url::create();
    if (url == nullptr) {
        return;
    }
    url->setUrl(kPathMixConf);
    // The parameters kept for this page id in the base scene are added to the path. In a scene of
    // another class the path goes out without them.
    auto* scene = dynamic_cast<QOXBaseScene*>(pageScene());
    if (scene != nullptr) {
        url->appendGetParamaterFromDictionary(scene->getUrlParametersById(getPageId()));
    }
    param.path = url->makeUrl();
    // handleSuccess() knows this request by its tag; a reply with another tag gets the base
    // class's handling only.
    param.tag = kTagMixConf;
}

bool QOXMixConfLayer::handleSuccess(HttpConnector* connector)
{
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject != nullptr && subject->getRequestParam().tag == kTagMixConf) {
        setup(subject->getJson());
        setVisible(true);
    }
    return true;
}

void QOXMixConfLayer::setup(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    if (KWJSON* header = json->getArrayByKey("HEADER")) {
        setupHeader(KWJSON::convertStringDictionary(header, "", true));
    }
    if (KWJSON* footer = json->getArrayByKey("FOOTER")) {
        setupFooter(KWJSON::convertStringDictionary(footer, "", true));
    }
    // The data source has to be filled before the sub-layer is updated, since the update reads
    // from it.
    setupDataSource(json);
    if (_uiLayer && _dataSource) {
        _uiLayer->update(_dataSource.get());
    }
}

void QOXMixConfLayer::setupDataSource(KWJSON* json)
{
    if (json != nullptr && _dataSource) {
        _dataSource->setup(json);
    }
}

void QOXMixConfLayer::setupHeader(engine::Dictionary* header)
{
    QOXPageLayer::setupHeader(header);
    if (KWScene* scene = pageScene()) {
        scene->displayHeader();
    }
}

// ---- keys and ways out ---------------------------------------------------------------------

void QOXMixConfLayer::keyClick(int key)
{
    if (key != KEY_BACK) {
        return;
    }
    // Closing a shown modal uses up the key press, so with a dialog open it takes a second press
    // to leave the page.
    if (QOXPageBackKey::dismissShownModal(pageScene())) {
        return;
    }
    jumpToBack();
}

void QOXMixConfLayer::tappedOfBack()
{
    jumpToBack();
}

void QOXMixConfLayer::tappedOfBaseUnit()
{
    jumpToBaseSet();
}

void QOXMixConfLayer::tappedOfMateUnit()
{
    jumpToMateSet();
}

void QOXMixConfLayer::tappedOfEvo()
{
    jumpToEvo();
}

void QOXMixConfLayer::jumpToBack()
{
    if (_dataSource) {
        transition(_dataSource->getBackUrl());
    }
}

void QOXMixConfLayer::jumpToBaseSet()
{
    if (_dataSource) {
        transition(_dataSource->getBaseSetUrl());
    }
}

void QOXMixConfLayer::jumpToMateSet()
{
    if (_dataSource) {
        transition(_dataSource->getMateSetUrl());
    }
}

void QOXMixConfLayer::jumpToEvo()
{
    QOXUnit* base = _dataSource ? _dataSource->getBaseUnit() : nullptr;
    if (base == nullptr) {
        return;
    }
    char url[64];
    // The size argument keeps the text within the 64 bytes, final zero included, and a longer link
    // would be cut. The conversion in kEvoUrlFormat must fit the type of t_member_card_id, which
    // snprintf cannot check at run time.
    std::snprintf(url, sizeof url, kEvoUrlFormat, base->getParameter().t_member_card_id);
    transition(url);
}

void QOXMixConfLayer::jumpToBreakthroughNone()
{
    transition(kBreakthroughNoneUrl);
}

void QOXMixConfLayer::doMix()
{
    transitionWithMates(kMixUrl);
}

void QOXMixConfLayer::jumpToBreakthrough()
{
    transitionWithMates(kBreakthroughUrl);
}

// Shared by training and limit break, which differ only in the base link. The materials are
// appended to that link before the text is made, so both carry the same mate and mix_mate
// parameters.
void QOXMixConfLayer::transitionWithMates(const char* base) const
{
    Url* url = Url::create();
    if (url == nullptr || !_dataSource) {
        return;
    }
    url->setUrl(base);
    _dataSource->setMateIdsInUrlParameter(url);
    transition(url->makeUrl());
}

void QOXMixConfLayer::transition(const std::string& url)
{
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url);
    }
}

// ---- the decision --------------------------------------------------------------------------

void QOXMixConfLayer::tappedOfDecision()
{
    if (!_dataSource) {
        return;
    }
    // The first test that holds decides, so the order matters. A base unit with isMax() set gets
    // its notice even when no material is chosen, and the limit-break question takes the place of
    // the rarity question. For example, one unit of rarity 3 opens the limit-break dialog if that
    // flag is set and the confirmation if not; at rarity 2 without the flag the training starts at
    // once.
    if (_dataSource->isMax()) {
        QOXPageLayer::playSEClick();
        showDialogWhenBaseMax();
    } else if (_dataSource->getMateSelectionCount() < 1) {
        QOXPageLayer::playSEClick();
        showDialogWhenNotSelected();
    } else if (_dataSource->containsBreakthroughableMates()) {
        QOXPageLayer::playSEClick();
        showDialogWhenContainsBreakthroughableMates();
    } else if (_dataSource->isSelectedAlertNecessaryMate()) {
        QOXPageLayer::playSEClick();
        showDialogOfConfirmation();
    } else {
        // No click sound is played on this path, just as in the kTagTrain case of
        // handleActionOfMenu().
        doMix();
    }
}

void QOXMixConfLayer::tappedOfSLvButton()
{
    QOXPageLayer::playSEClick();
    showDialogOfSLvHelp();
}

void QOXMixConfLayer::selectedMenu(QOXInfoDialog* /*dialog*/, engine::MenuItem* item)
{
    if (item != nullptr) {
        handleActionOfMenu(item->getTag());
    }
}

// The skill-level help is a different dialog class from the info dialogs, hence two overloads.
// Both ignore the sender and pass on the item's tag alone, so a tag must mean the same in every
// dialog of this page.
void QOXMixConfLayer::selectedMenu(QOXDialog* /*dialog*/, engine::MenuItem* item)
{
    if (item != nullptr) {
        handleActionOfMenu(item->getTag());
    }
}

void QOXMixConfLayer::handleActionOfMenu(int tag)
{
    // Dismissing comes first whatever the tag, so the close case has only its sound to add and an
    // unknown tag merely closes the dialog. The tag was copied beforehand, so the pressed item is
    // no longer needed.
    QOXDialogParts::dismissRunningModal();
    switch (tag) {
    case kTagTrain:
        doMix();
        break;
    case kTagClose:
        QOXPageLayer::playSEClick();
        break;
    case kTagBreakthrough:
        jumpToBreakthrough();
        break;
    default:
        break;
    }
}

// ---- dialogs -------------------------------------------------------------------------------

MenuItemImageWithTitle* QOXMixConfLayer::createMenuItem(const std::string& title, const std::string& image, int tag)
{
    return QOXUnitListLayer::createMenuItem(title, image, tag);
}

void QOXMixConfLayer::showDialog(engine::Array* items, const std::string& text, float menuHeight)
{
    // The dialog goes onto the scene the director is running, and without a suitable one it is not
    // even built.
    KWScene* scene = runningScene();
    if (scene == nullptr) {
        return;
    }
    if (QOXInfoDialog* dialog = QOXDialogParts::makeInfoDialog(kDialogFile, this, text, items, menuHeight)) {
        showInModal(scene, dialog);
    }
}

void QOXMixConfLayer::showInModal(KWScene* scene, engine::Node* content)
{
    QOXDialogParts::showInPlaceOfModal(scene, content, kDialogBackgroundOpacity);
}

namespace {

// The dialog's buttons in order; those whose picture is missing are left out.
engine::Array* itemsOf(std::initializer_list<MenuItemImageWithTitle*> made)
{
    engine::Array* items = engine::Array::create();
    for (MenuItemImageWithTitle* item : made) {
        // Leaving a button out does not disturb the others, because a press is told apart by tag
        // and not by position: of three buttons with the second null, the first and third remain
        // and work as before.
        if (item != nullptr) {
            items->addObject(item);
        }
    }
    return items;
}

} // namespace

void QOXMixConfLayer::showDialogWhenBaseMax()
{
    showDialog(itemsOf({createMenuItem("OK", kBlueButton, kTagClose)}), kTextBaseMax, 0.0f);
}

void QOXMixConfLayer::showDialogWhenNotSelected()
{
    showDialog(itemsOf({createMenuItem("OK", kBlueButton, kTagClose)}), kTextNotSelected, 0.0f);
}

// Choosing to train here leads straight to doMix(), so a rare material among the chosen ones
// raises no second question.
void QOXMixConfLayer::showDialogWhenContainsBreakthroughableMates()
{
    showDialog(
        itemsOf({createMenuItem("Train", kBlueButton, kTagTrain), createMenuItem("Cancel", kRedButton, kTagClose),
                 createMenuItem("Limit Break", kOrangeButton, kTagBreakthrough)}),
        kTextBreakthroughable, kBreakthroughMenuHeight);
}

void QOXMixConfLayer::showDialogOfConfirmation()
{
    // The tags are those of the limit-break dialog, so the answer takes the same route through
    // handleActionOfMenu().
    showDialog(
        itemsOf({createMenuItem("Train", kBlueButton, kTagTrain), createMenuItem("Cancel", kRedButton, kTagClose)}),
        kTextConfirmation, 0.0f);
}

void QOXMixConfLayer::showDialogOfSLvHelp()
{
    engine::Array* items = itemsOf({createMenuItem("OK", kBlueButton, kTagClose)});
    KWScene* scene = runningScene();
    if (scene == nullptr) {
        return;
    }
    QOXSLvHelpDialog* dialog = QOXSLvHelpDialog::createFromCcbi();
    if (dialog == nullptr) {
        return;
    }
    // The OK button reports to this page, whose kTagClose case ends the dialog, as with the info
    // dialogs.
    dialog->setObserver(this);
    dialog->setToHandleTouchOnlyOnFrame(true);
    dialog->setupMenuItems(items);
    // Without a data source the dialog still opens, with a null unit and an empty list of levels.
    dialog->setupSLvLayers(_dataSource ? _dataSource->getBaseUnit() : nullptr,
                           _dataSource ? _dataSource->getSlvDatas() : QOXMixConfDataSource::SLvDatas{});
    showInModal(scene, dialog);
}

// ---- helpers -------------------------------------------------------------------------------

KWScene* QOXMixConfLayer::runningScene()
{
    // Null both when no scene is running and when the running one is not a KWScene; the callers
    // then show nothing.
    return dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
}

