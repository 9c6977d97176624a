/*
 * Turns taps and menu presses into a paused or running movie by setting the time scale of the
 * engine's scheduler. Playing or paused is read back from that scale, while _playSpeed remembers
 * the speed to return to. Entering the stage prepares sound, panel, buttons and listener around a
 * reset to one starting state; leaving restores the time scale and any sound suspended here. Menu
 * items go through onOperatedMenuItem to actionByUITag. Replay and exit take a round trip: the
 * observer is asked, gets a dialog from here, and hears a yes after selectedMenu has taken that
 * dialog down.
 */
#include "MoviePlayer/QOXMoviePlayerController.h"

#include "Core/Audio/KWAudioEngine.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSONConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Touch/TouchUtils.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "MoviePlayer/QOXMoviePlayerControlEventObserver.h"
#include "MoviePlayer/QOXMoviePlayerControllerLoader.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "UnitMenu/List/QOXUnitListLayer.h"

#include "engine/actions/EaseBackIn.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemFont.h"
#include "engine/ui/MenuItemToggle.h"

namespace {

constexpr float kDesignWidth = 640.0f;
// The music path that stands for no music.
constexpr const char* kSilentMusic = "-";

engine::Scheduler* scheduler()
{
    return engine::Director::getInstance()->getScheduler();
}

// Factor for sizes given for a design 640 wide: a design width of 960 gives 1.5, a width of 320
// gives 0.5.
float designScale()
{
    return engine::Director::getInstance()->getDesignResolutionSize().width / kDesignWidth;
}

} // namespace

QOXMoviePlayerController::~QOXMoviePlayerController()
{
    _observer = nullptr;
}

QOXMoviePlayerController* QOXMoviePlayerController::createFromCcbi()
{
    CCBCustomLayer* root =
        CCBCustomLayer::createFromCcbi(kLayoutFile, kLoaderName, QOXMoviePlayerControllerLoader::create());
    auto* controller = dynamic_cast<QOXMoviePlayerController*>(root);
    // Only a root of another class is reported here; a null root is passed on as null without a
    // log line.
    if (root != nullptr && controller == nullptr) {
        engine::Log::error(kLoaderName, std::string("the root of ") + kLayoutFile + " is not a " + kLoaderName);
    }
    return controller;
}

bool QOXMoviePlayerController::init()
{
    if (!CCBCustomLayer::init()) {
        return false;
    }
    initTouchUtils();
    return true;
}

void QOXMoviePlayerController::initTouchUtils()
{
    _touchUtils = TouchUtils::create();
}

bool QOXMoviePlayerController::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // False leaves a member unclaimed, be it another target's or an unknown name. The two known
    // names answer true whatever node came with them.
    if (target != this) {
        return false;
    }
    if (memberName == kPanelMemberName) {
        MemberBinding::bindOrClear(_panel, node, kLoaderName, memberName);
        return true;
    }
    if (memberName == kMenuMemberName) {
        MemberBinding::bindOrClear(_menu, node, kLoaderName, memberName);
        return true;
    }
    return false;
}

// ---- stage --------------------------------------------------------------------------------------

void QOXMoviePlayerController::onEnter()
{
    CCBCustomLayer::onEnter();
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    audio->stopBgm();
    // The path is set before playSetBgm, which is not given one itself.
    audio->setBgmChangeFilePath(kSilentMusic);
    audio->playSetBgm(false);
    if (_panel) {
        // Hidden outright, because the hide in reset is a slide and would otherwise be seen on
        // entry.
        _panel->setVisible(false);
        // Taken before reset starts the slide, since both showing and hiding place the panel from
        // this position.
        _homePosition = _panel->getPosition();
    }
    SetupControlButton();
    reset();

    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchCancelled(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void QOXMoviePlayerController::onExit()
{
    CCBCustomLayer::onExit();
    // The time scale is the whole engine's: a page left paused must not freeze the next one.
    scheduler()->setTimeScale(kNormalSpeed);
    if (_soundSuspended) {
        KWAudioEngine::sharedInstance()->resume();
        _soundSuspended = false;
    }
    // Each entry adds a new listener; one left over from an earlier stay would make a single tap
    // toggle twice, which cancels out.
    QOXDialogParts::stopListening(this);
}

// ---- touches ------------------------------------------------------------------------------------

bool QOXMoviePlayerController::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (touch == nullptr || !_touchUtils) {
        return false;
    }
    // The test is made in the layer's own coordinates, so the rectangle starts at 0, 0 wherever
    // the layer stands. A touch refused here brings no moved or ended call.
    const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local)) {
        return false;
    }
    _touchUtils->beganSingleTouch(touch, event);
    return true;
}

void QOXMoviePlayerController::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (_touchUtils) {
        _touchUtils->movedSingleTouch(touch, event);
    }
}

void QOXMoviePlayerController::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    if (!_touchUtils) {
        return;
    }
    // The release is handed over before the question, so that isTapped judges the complete touch.
    _touchUtils->endedSingleTouch(touch, event);
    if (_touchUtils->isTapped(touch)) {
        QOXPageLayer::playSEClick();
        onTapped();
    }
}

void QOXMoviePlayerController::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    if (_touchUtils) {
        _touchUtils->canceledSingleTouch(touch, event);
    }
}

void QOXMoviePlayerController::onTapped()
{
    // A tap that resumes starts the slide while the time scale is still 0; the panel begins to
    // move once playback has raised the scale.
    if (isPlaying()) {
        changeVisible(true);
        pausePlaying();
    } else {
        changeVisible(false);
        playback();
    }
}

// ---- playing ------------------------------------------------------------------------------------

bool QOXMoviePlayerController::isPlaying() const
{
    // The comparison is exact because pausePlaying sets exactly 0.0f; both play speeds, 1.0 and
    // 2.0, count as playing.
    return scheduler()->getTimeScale() != 0.0f;
}

// Reaches everything the scheduler drives, the panel's own slide included: at 2.0 its 0.3 seconds
// pass in 0.15.
void QOXMoviePlayerController::changePlaySpeed(float speed)
{
    scheduler()->setTimeScale(speed);
}

void QOXMoviePlayerController::pausePlaying()
{
    // Only the scale changes. _playSpeed keeps its value, so a movie paused at 2.0 goes on at 2.0.
    changePlaySpeed(0.0f);
    KWAudioEngine::sharedInstance()->suspend();
    // Tells onExit that there is sound to resume if the page is left while paused.
    _soundSuspended = true;
    // A tap on the movie pauses too; the toggle must not offer pausing again then.
    setSelectedIndexByTag(kIndexPaused, kTagTogglePlay);
}

void QOXMoviePlayerController::playback()
{
    changePlaySpeed(_playSpeed);
    KWAudioEngine::sharedInstance()->resume();
    _soundSuspended = false;
    setSelectedIndexByTag(kIndexPlaying, kTagTogglePlay);
}

void QOXMoviePlayerController::playFast()
{
    _playSpeed = kFastSpeed;
    // While paused only the remembered speed changes, as a scale other than 0 would set the movie
    // going; playback applies the speed later.
    if (isPlaying()) {
        changePlaySpeed(_playSpeed);
    }
    setSelectedIndexByTag(kIndexFast, kTagToggleSpeed);
}

void QOXMoviePlayerController::playNormal()
{
    _playSpeed = kNormalSpeed;
    if (isPlaying()) {
        changePlaySpeed(_playSpeed);
    }
    // A reset returns here too, so the speed toggle cannot go on showing fast.
    setSelectedIndexByTag(kIndexNormal, kTagToggleSpeed);
}

bool QOXMoviePlayerController::isFastPlaying() const
{
    const int fallback = _playSpeed == kFastSpeed ? kIndexFast : kIndexNormal;
    return getSelectedItemIndexInToggle(getToggleByTag(kTagToggleSpeed), fallback) == kIndexFast;
}

// ---- the panel ----------------------------------------------------------------------------------

void QOXMoviePlayerController::changeVisible(bool visible)
{
    if (visible) {
        runActionOfShow(_panel.get());
    } else {
        runActionOfHide(_panel.get());
    }
}

void QOXMoviePlayerController::changeVisible()
{
    // A panel that is still sliding away counts as visible until the closing Hide has run, so a
    // call in that time starts the hide again.
    changeVisible(!(_panel && _panel->isVisible()));
}

void QOXMoviePlayerController::runActionOfShow(engine::Node* panel)
{
    if (panel == nullptr) {
        return;
    }
    // A hide still sliding would otherwise hide the panel just shown.
    panel->stopActionByTag(kTagHideAction);
    // Placed directly and not by an action: a tap that shows the panel also pauses, and an action
    // would stand still at time scale 0. This also takes back the rise of the last hide.
    panel->setPosition(_homePosition);
    panel->setVisible(true);
}

void QOXMoviePlayerController::runActionOfHide(engine::Node* panel)
{
    if (panel == nullptr) {
        return;
    }
    panel->stopActionByTag(kTagHideAction);
    // The target is counted from the home position, not from where the panel is now, so repeated
    // hides do not climb: with a home y of 100 the panel ends at 300 each time. Hide follows the
    // move, and the tag lets a later show or hide stop the whole sequence.
    engine::Action* hide =
        engine::Sequence::create(engine::EaseBackIn::create(engine::MoveTo::create(
                                     kHideSeconds, engine::Vec2(_homePosition.x, _homePosition.y + kHideRise))),
                                 engine::Hide::create());
    hide->setTag(kTagHideAction);
    panel->runAction(hide);
}

void QOXMoviePlayerController::reset()
{
    changeVisible(false);
    // Works from a paused state too: coming from a pause at 2.0, playNormal only sets _playSpeed
    // to 1.0 because the scale is 0, and playback then applies that 1.0.
    playNormal();
    playback();
}

// ---- buttons ------------------------------------------------------------------------------------

void QOXMoviePlayerController::SetupControlButton()
{
    if (!_menu) {
        return;
    }
    // The layout's toggles come without a handler of their own.
    for (int tag : {kTagTogglePlay, kTagToggleSpeed}) {
        if (engine::MenuItemToggle* toggle = getToggleByTag(tag)) {
            toggle->setCallback([this](engine::Ref* sender) { onOperatedMenuItem(sender); });
        }
    }
    // On a later entry the buttons of the first one are still in the menu; without this return a
    // second pair would be laid over them.
    if (_menu->getChildByTag(kTagReplay) != nullptr) {
        return;
    }
    engine::MenuItemFont::setFontName(kButtonFont);
    // Font name and size are set on the class and not on an item, so both come before create. A
    // design width of 320 gives 0.5 * 40 = 20.
    engine::MenuItemFont::setFontSize(static_cast<int>(designScale() * kButtonFontSize));
    const engine::Size& size = _menu->getContentSize();
    const std::pair<const char*, int> buttons[] = {{"REPLAY", kTagReplay}, {"EXIT", kTagExit}};
    // Shares of the menu's width: in a menu 500 wide "REPLAY" stands at 100 and "EXIT" at 400,
    // both at half height.
    const float across[] = {0.2f, 0.8f};
    for (std::size_t index = 0; index < 2; ++index) {
        engine::MenuItemFont* item = engine::MenuItemFont::create(
            buttons[index].first, [this](engine::Ref* sender) { onOperatedMenuItem(sender); });
        if (item == nullptr) {
            continue;
        }
        item->setTag(buttons[index].second);
        item->setPosition(engine::Vec2(size.width * across[index], size.height * 0.5f));
        _menu->addChild(item);
    }
}

void QOXMoviePlayerController::onOperatedMenuItem(engine::Ref* sender)
{
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (item == nullptr) {
        return;
    }
    // The tag of a plain item is already its action: "REPLAY" has tag 7, equal to
    // kActionConfirmReplay, and "EXIT" has tag 8, equal to kActionConfirmExit.
    int action = item->getTag();
    if (action == kTagTogglePlay) {
        const int index = getSelectedItemIndexInToggle(item, -1);
        // The index is taken as the state asked for: 1 (kIndexPaused) becomes kActionPause and 0
        // (kIndexPlaying) becomes kActionPlay. Any other index keeps tag 1, for which
        // actionByUITag has no case, so nothing but the click happens.
        action = index == 1 ? kActionPause : index == 0 ? kActionPlay : kTagTogglePlay;
    } else if (action == kTagToggleSpeed) {
        const int index = getSelectedItemIndexInToggle(item, -1);
        action = index == 1 ? kActionNormal : index == 0 ? kActionFast : kTagToggleSpeed;
    }
    QOXPageLayer::playSEClick();
    actionByUITag(action);
}

void QOXMoviePlayerController::actionByUITag(int action)
{
    switch (action) {
    case kActionPlay:
        // playback and pausePlaying put the play/pause toggle on their own state.
        playback();
        break;
    case kActionPause:
        pausePlaying();
        break;
    case kActionFast:
        playFast();
        break;
    case kActionNormal:
        playNormal();
        // This toggle's tag, 6, equals kActionNormal, so its own press arrives here as well;
        // whichever sub-item it was on, it ends on index 1.
        setSelectedIndexByTag(kIndexNormal, kTagToggleNormalSpeed);
        break;
    case kActionConfirmReplay:
        confirmReplay();
        break;
    case kActionConfirmExit:
        confirmExit();
        break;
    default:
        break;
    }
}

engine::MenuItemToggle* QOXMoviePlayerController::getToggleByTag(int tag) const
{
    if (!_menu) {
        return nullptr;
    }
    // Looks at direct children only, and passes over an item that has the tag but is no toggle.
    for (engine::Node* child : _menu->getChildren()) {
        auto* toggle = dynamic_cast<engine::MenuItemToggle*>(child);
        if (toggle != nullptr && toggle->getTag() == tag) {
            return toggle;
        }
    }
    return nullptr;
}

void QOXMoviePlayerController::setSelectedIndexByTag(int index, int tag)
{
    if (engine::MenuItemToggle* toggle = getToggleByTag(tag)) {
        toggle->setSelectedIndex(index);
    }
}

int QOXMoviePlayerController::getSelectedItemIndexInToggle(engine::MenuItem* item, int defaultIndex) const
{
    auto* toggle = dynamic_cast<engine::MenuItemToggle*>(item);
    // The cast gives null for a null item too, so the result of a failed getToggleByTag can be
    // passed straight in, as isFastPlaying does.
    if (toggle == nullptr || toggle->getSelectedIndex() == engine::MenuItemToggle::NO_SELECTION) {
        return defaultIndex;
    }
    return toggle->getSelectedIndex();
}

// ---- the observer -------------------------------------------------------------------------------

void QOXMoviePlayerController::confirmReplay()
{
    // The texts are not kept here: the page, as observer, looks them up and calls
    // createReplayConfirmationDialog on the controller it is given.
    if (_observer != nullptr) {
        _observer->onConfirmReplay(this);
    }
}

void QOXMoviePlayerController::confirmExit()
{
    if (_observer != nullptr) {
        _observer->onConfirmExit(this);
    }
}

void QOXMoviePlayerController::replay()
{
    if (_observer != nullptr) {
        _observer->onReplay(this);
    }
}

void QOXMoviePlayerController::exit()
{
    if (_observer != nullptr) {
        _observer->onExit(this);
    }
}

// ---- dialogs ------------------------------------------------------------------------------------

QOXInfoDialog* QOXMoviePlayerController::createReplayConfirmationDialog(engine::Dictionary* item)
{
    return item != nullptr ? createConfirmationDialog(kTagReplayDialog, item) : nullptr;
}

QOXInfoDialog* QOXMoviePlayerController::createExitConfirmationDialog(engine::Dictionary* item)
{
    return item != nullptr ? createConfirmationDialog(kTagExitDialog, item) : nullptr;
}

QOXInfoDialog* QOXMoviePlayerController::createConfirmationDialog(int tag, engine::Dictionary* item)
{
    KWJSONConverter* converter = KWJSONConverter::create();
    if (item == nullptr || converter == nullptr) {
        return nullptr;
    }
    engine::Ref* text = item->objectForKey("text");
    engine::Ref* yes = item->objectForKey("btn_yes");
    engine::Ref* no = item->objectForKey("btn_no");
    // A dialog the reply only half describes would ask a question without its answers.
    if (converter->isDefault(text) || converter->isDefault(yes) || converter->isDefault(no)) {
        return nullptr;
    }
    QOXInfoDialog* dialog = QOXInfoDialog::createFromCcbi(QOXInfoDialog::kLayoutFile);
    if (dialog == nullptr) {
        return nullptr;
    }
    dialog->setObserver(this);
    dialog->setupText(DataConverter::toString(text, ""));
    dialog->setupMenuItems(createDialogItems(DataConverter::toString(yes, ""), DataConverter::toString(no, "")));
    // onChosenDialogItem tells the two questions apart by this tag, 9 for replay and 10 for exit.
    dialog->setTag(tag);
    return dialog;
}

engine::Array* QOXMoviePlayerController::createDialogItems(const std::string& yes, const std::string& no) const
{
    engine::Array* items = engine::Array::create();
    if (items == nullptr) {
        return nullptr;
    }
    // A button that could not be made is left out, and the other one still goes in.
    if (MenuItemImageWithTitle* item = QOXUnitListLayer::createMenuItem(yes, kDialogYesPicture, kTagDialogYes)) {
        items->addObject(item);
    }
    if (MenuItemImageWithTitle* item = QOXUnitListLayer::createMenuItem(no, kDialogNoPicture, kTagDialogNo)) {
        items->addObject(item);
    }
    return items;
}

void QOXMoviePlayerController::selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item)
{
    if (dialog == nullptr || item == nullptr) {
        return;
    }
    // Both tags are read while the dialog is still in place. It is then removed before the choice
    // is acted on, since a chosen exit can replace the whole scene.
    const int dialogTag = dialog->getTag();
    const int itemTag = item->getTag();
    // The dialog is still running the press that reaches here.
    engine::RefPtr<QOXInfoDialog> keep(dialog);
    dialog->removeFromParent();
    onChosenDialogItem(dialogTag, itemTag);
}

void QOXMoviePlayerController::onChosenDialogItem(int dialogTag, int itemTag)
{
    // A no changes neither time scale nor panel, so a paused movie stays paused with its controls
    // showing. Any other item counts as yes: item 11 replays in dialog 9 and exits in dialog 10.
    if (itemTag == kTagDialogNo) {
        QOXPageLayer::playSECancel();
        return;
    }
    if (dialogTag == kTagReplayDialog) {
        QOXPageLayer::playSEClick();
        replay();
    } else if (dialogTag == kTagExitDialog) {
        exit();
    }
}
