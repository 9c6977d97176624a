/*
 * Runs the pause menu as a stack of panels, where each panel is both an entry of _layerStack and a
 * child of this layer, so the two have to change together. init makes the empty stack and the
 * bottom button; setupWithRect must follow to put the battle menu at the root. Panels then call
 * changeLayer, back or giveup on this layer. changeLayer and back also refresh the bottom button's
 * text and tag, and that tag decides what a tap or the back key does. Choices that concern the
 * battle leave through sendAction.
 */
#include "Battle/Menu/BattlePausingLayer.h"

#include "Battle/Menu/BattleMenuLayer.h"
#include "Battle/System.h"
#include "Core/Scene/KWScene.h"
#include "Core/Text/StringTranslator.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Maintenance/KeyEventHandleSupport.h"

#include "engine/director/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

namespace {

// The bottom button looks the same in every state.
constexpr auto kEveryState = static_cast<engine::Control::State>(
    static_cast<int>(engine::Control::State::NORMAL) | static_cast<int>(engine::Control::State::HIGH_LIGHTED) |
    static_cast<int>(engine::Control::State::DISABLED) | static_cast<int>(engine::Control::State::SELECTED));

} // namespace

BattlePausingLayer::~BattlePausingLayer() = default;

bool BattlePausingLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    setupSubLayers();
    // Without the button init fails, since both the tap and the back key need it to resume.
    return _backButton != nullptr;
}

void BattlePausingLayer::setupSubLayers()
{
    _layerStack = engine::Array::create();
    engine::ControlButton* button = engine::ControlButton::create();
    if (button == nullptr) {
        return;
    }
    // A background of its own for each state: a sprite has one parent.
    for (int state = 1; state <= static_cast<int>(engine::Control::State::SELECTED); state <<= 1) {
        // Doubling the value visits one state bit per round, up to SELECTED. If the picture can't
        // be made, that state just gets no background.
        if (engine::Scale9Sprite* background = engine::Scale9Sprite::create(kButtonImage)) {
            button->setBackgroundSpriteForState(background, static_cast<engine::Control::State>(state));
        }
    }
    button->setTitleBMFontForState(kButtonFont, kEveryState);
    button->setTitleForState(StringTranslator::sharedInstance()->getString(kResumeTextKey), kEveryState);
    button->setLabelAnchorPoint(engine::Vec2(0.5f, 0.4f));
    button->setTag(PAUSING_ACTION_RESUME);
    button->setLocalZOrder(kBackButtonZOrder);
    // The picture's own size: the button neither grows with its text nor shrinks to it.
    if (engine::Sprite* picture = engine::Sprite::create(kButtonImage)) {
        button->setPreferredSize(picture->getContentSize());
    }
    button->addTargetWithActionForControlEvents(
        this, [this](engine::Ref* sender, engine::Control::EventType event) { actionOfButton(sender, event); },
        engine::Control::EventType::TOUCH_UP_INSIDE);
    if (engine::Node* title = button->getTitleLabel()) {
        title->setScale(title->getScale() * engine::Director::getInstance()->getContentScaleFactor());
    }
    // Panels are added without a z-order argument, so this high value is what keeps the button
    // above them.
    addChild(button, kBackButtonZOrder);
    _backButton = button;
}

void BattlePausingLayer::onEnter()
{
    KWLayer::onEnter();
    KeyEventHandleSupport::observeRunningScene(this);
}

void BattlePausingLayer::onExit()
{
    KWLayer::onExit();
    KeyEventHandleSupport::stopObserving(this, getParent());
}

void BattlePausingLayer::keyClick(int key)
{
    if (key != KEY_BACK || !_backButton) {
        return;
    }
    // Goes through the tap's own handler, so the current tag picks resume or back and the sound
    // plays too.
    actionOfButton(_backButton.get(), engine::Control::EventType::TOUCH_UP_INSIDE);
}

void BattlePausingLayer::setupWithRect(const engine::Rect& rect)
{
    setContentSize(rect.size);
    setPosition(rect.origin);
    if (_backButton) {
        // Places the button 5 units above the lower edge: a preferred height of 80 puts its centre
        // at 5 + 40 = 45.
        _backButton->setPosition(
            engine::Vec2(rect.size.width * 0.5f, 5.0f + _backButton->getPreferredSize().height * 0.5f));
    }
    // A repeated call drops whatever panels are open and starts again from a new battle menu.
    setupLayerStackWithRootLayer(createMenuLayer());
}

engine::Node* BattlePausingLayer::createMenuLayer()
{
    BattleMenuLayer* menu = BattleMenuLayer::createFromCcbi();
    if (menu != nullptr) {
        menu->setButtonActionDelegate(this);
    }
    return menu;
}

void BattlePausingLayer::setupLayerStackWithRootLayer(engine::Node* root)
{
    while (_layerStack && _layerStack->count() > 0) {
        if (auto* panel = dynamic_cast<engine::Node*>(_layerStack->getLastObject())) {
            panel->removeFromParent();
        }
        // Stands outside the cast's check so that the loop ends even if an entry is not a node.
        _layerStack->removeLastObject();
    }
    if (root != nullptr) {
        pushLayer(root);
    }
    updateBackButton();
}

void BattlePausingLayer::sendAction(int actionId)
{
    // A copy: the action may close the menu and with it this layer.
    SelectedAction action = _selectedAction;
    // Calling an empty std::function would throw, hence the test.
    if (action) {
        action(actionId);
    }
}

void BattlePausingLayer::pushLayer(engine::Node* layer)
{
    if (layer == nullptr || !_layerStack) {
        return;
    }
    _layerStack->addObject(layer);
    addChild(layer);
}

void BattlePausingLayer::popLayer()
{
    // With fewer than two entries nothing happens, which keeps the root panel in place. Visibility
    // is left to the callers: changeLayer hides the menu afterwards, back shows it.
    if (!_layerStack || _layerStack->count() < 2) {
        return;
    }
    if (auto* top = dynamic_cast<engine::Node*>(_layerStack->getLastObject())) {
        top->removeFromParent();
    }
    _layerStack->removeLastObject();
}

void BattlePausingLayer::changeLayer(engine::Node* layer)
{
    // Null is refused before the pop, so a panel that failed to load does not cost the player the
    // one on screen.
    if (layer == nullptr || !_layerStack) {
        return;
    }
    // From the menu alone the pop does nothing, the menu is hidden and the stack becomes menu,
    // settings. Going on to help pops settings first and gives menu, help, so switching panels
    // this way never deepens the stack past two.
    popLayer();
    if (_layerStack->count() == 1) {
        if (auto* menu = dynamic_cast<engine::Node*>(_layerStack->getLastObject())) {
            menu->setVisible(false);
        }
    }
    pushLayer(layer);
    updateBackButton();
}

void BattlePausingLayer::back()
{
    popLayer();
    updateBackButton();
    if (_layerStack && _layerStack->count() == 1) {
        if (auto* menu = dynamic_cast<engine::Node*>(_layerStack->getLastObject())) {
            menu->setVisible(true);
        }
    }
}

void BattlePausingLayer::updateBackButton()
{
    // An empty or missing stack counts as the menu's depth, so the button still offers to resume.
    if (!_layerStack || _layerStack->count() < 2) {
        setBackButtonText(kResumeTextKey, PAUSING_ACTION_RESUME);
        return;
    }
    setBackButtonText(kBackTextKey, PAUSING_ACTION_BACK);
}

void BattlePausingLayer::setBackButtonText(const char* key, int tag)
{
    if (!_backButton) {
        return;
    }
    _backButton->setTitleForState(StringTranslator::sharedInstance()->getString(key), kEveryState);
    // Changed together with the text, so the button does what it says.
    _backButton->setTag(tag);
}

void BattlePausingLayer::actionOfButton(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (button == nullptr) {
        return;
    }
    // Held: resuming closes the modal layer and with it this layer.
    engine::RefPtr<BattlePausingLayer> keep(this);
    // Read once before acting, because back() rewrites the tag through updateBackButton.
    const int tag = button->getTag();
    if (tag == PAUSING_ACTION_RESUME || tag == PAUSING_ACTION_BACK_TO_TOP) {
        sendAction(tag);
    } else if (tag == PAUSING_ACTION_BACK) {
        back();
    }
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->soundEffectPlayWithDelayAndFilepath(0.0f, kDecideSound);
    }
}

void BattlePausingLayer::giveup()
{
    // Leaves the stack as it is; what happens to the menu is up to the selected action.
    sendAction(PAUSING_ACTION_GIVE_UP);
}
