/*
 * Turns a press on a motion button into a report to the observer and marks that button with a
 * blinking highlight. The layout read binds the highlight sprite and the button handler by name;
 * initAtLoaded then hides the sprite and outlines the titles. One sprite serves all the buttons:
 * each press moves it to the pressed button as a child, and the blink is started only if it is not
 * already running.
 */
#include "Collection/MotionPlayer/QOXMotionPlayerMotionChanger.h"

#include "Collection/MotionPlayer/QOXMotionPlayerMotionChangerLoader.h"
#include "Collection/MotionPlayer/QOXMotionPlayerMotionChangerObserver.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Layout/SelectorTable.h"
#include "QOX/Common/QOXDialogParts.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/text/Label.h"

#include <map>

QOXMotionPlayerMotionChanger::~QOXMotionPlayerMotionChanger()
{
    _observer = nullptr;
}

QOXMotionPlayerMotionChanger* QOXMotionPlayerMotionChanger::createFromCcbi()
{
    auto* layer = QOXDialogParts::readLayoutAs<QOXMotionPlayerMotionChanger>(
        kLayoutFile, kLoaderName, QOXMotionPlayerMotionChangerLoader::create(), false);
    if (layer != nullptr) {
        layer->initAtLoaded();
    }
    return layer;
}

bool QOXMotionPlayerMotionChanger::init()
{
    return CCBCustomLayer::init();
}

void QOXMotionPlayerMotionChanger::onExit()
{
    // Stopping the actions also takes away the tagged blink. startHighLightAnimation therefore
    // finds none at the next press after the panel is entered again, and starts a new one.
    if (_highLight) {
        _highLight->stopAllActions();
    }
    CCBCustomLayer::onExit();
}

bool QOXMotionPlayerMotionChanger::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // The map pairs a layout name with the address of the field to fill, so another sprite member
    // needs an entry here besides its field.
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {{"HighLight", &_highLight}};
    return MemberBinding::bindListed(memberName, node, kLoaderName, sprites);
}

engine::MenuItemHandler QOXMotionPlayerMotionChanger::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXMotionPlayerMotionChanger::onResolveControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    return SelectorTable::controlWithEvent(this, {{"actionOfButton", &QOXMotionPlayerMotionChanger::actionOfButton}},
                                           selectorName);
}

void QOXMotionPlayerMotionChanger::actionOfButton(engine::Ref* sender, engine::Control::EventType)
{
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (button == nullptr) {
        return;
    }
    // The highlight moves before the observer hears, so an observer that looks at the panel
    // already finds the new button marked.
    updateHighLight(button);
    if (_observer != nullptr) {
        _observer->selectedMotionAtChanger(this, button->getTag());
    }
}

void QOXMotionPlayerMotionChanger::initAtLoaded()
{
    reset();
    setupButtons();
}

void QOXMotionPlayerMotionChanger::reset()
{
    if (_highLight) {
        _highLight->setVisible(false);
    }
}

void QOXMotionPlayerMotionChanger::setupButtons()
{
    for (engine::ControlButton* button : getButtons()) {
        if (auto* title = dynamic_cast<engine::Label*>(button->getTitleLabel())) {
            title->enableOutline(engine::Color4B::BLACK, kTitleOutlineWidth);
        }
    }
}

std::vector<engine::ControlButton*> QOXMotionPlayerMotionChanger::getButtons() const
{
    std::vector<engine::ControlButton*> buttons;
    engine::Node* container = getChildByTag(kButtonContainerTag);
    if (container == nullptr) {
        return buttons;
    }
    // Exactly two levels are searched: a container with two groups of three buttons gives six,
    // while a button placed directly in the container is left out.
    for (engine::Node* group : container->getChildren()) {
        for (engine::Node* child : group->getChildren()) {
            if (auto* button = dynamic_cast<engine::ControlButton*>(child)) {
                buttons.push_back(button);
            }
        }
    }
    return buttons;
}

void QOXMotionPlayerMotionChanger::updateHighLight(engine::ControlButton* button)
{
    moveHighLightOnto(_highLight.get(), button);
}

void QOXMotionPlayerMotionChanger::moveHighLightOnto(engine::Sprite* sprite, engine::ControlButton* button)
{
    if (button == nullptr || sprite == nullptr) {
        return;
    }
    // The owner keeps the sprite alive between parents; without cleanup its blink goes along.
    sprite->removeFromParentAndCleanup(false);
    button->addChild(sprite);
    const engine::Size& size = button->getPreferredSize();
    // The middle comes from the preferred size: a button of 120 by 60 puts the sprite at (60, 30).
    sprite->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    startHighLightAnimation(sprite);
}

void QOXMotionPlayerMotionChanger::startHighLightAnimation(engine::Sprite* sprite)
{
    // A running blink is left alone, so a second choice does not jump back to opacity 0.
    if (sprite == nullptr || sprite->getActionByTag(kHighLightActionTag) != nullptr) {
        return;
    }
    sprite->setVisible(true);
    sprite->setOpacity(0);
    // The first second rises from 0 to 255 and the next falls to 50; from then on the blink swings
    // between 50 and 255 and does not reach 0 again.
    auto* blink = engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(kBlinkSeconds, kBlinkHighOpacity),
                                 engine::FadeTo::create(kBlinkSeconds, kBlinkLowOpacity)));
    // The guard above finds the blink by this tag; without it each press would add another blink
    // to the same sprite.
    blink->setTag(kHighLightActionTag);
    sprite->runAction(blink);
}
