/*
 * Builds one box row from its layout file, fills it from a Config and reports taps on its two
 * buttons. While the layout is read, onAssignMember() stores the named nodes and
 * onResolveControlSelector() supplies the button handlers; update() then writes into those nodes.
 * A button the layout did not supply is skipped. The row keeps no copy of the Config, so the
 * observer identifies the box by the node's tag.
 */
#include "QOX/Event/QOXEventBoxRewardNode.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "QOX/Event/QOXEventBoxRewardNodeLoader.h"
#include "QOX/Event/QOXEventBoxRewardNodeObserver.h"
#include "QOX/Event/QOXRewardRowText.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TextureCache.h"

namespace {

constexpr const char* kTag = "QOXEventBoxRewardNode";

// The states that get a box picture. updateIconButton() pairs this array by index with its three
// background sprites, so a state added here also needs the array size and the loop there changed.
constexpr engine::Control::State kButtonStates[] = {
    engine::Control::State::NORMAL,
    engine::Control::State::HIGH_LIGHTED,
    engine::Control::State::DISABLED,
};

} // namespace

QOXEventBoxRewardNode* QOXEventBoxRewardNode::createFromCcbi()
{
    return LayoutFileReader::readAs<QOXEventBoxRewardNode>(
        kLayoutFile, kLoaderName, QOXEventBoxRewardNodeLoader::create(), kTag, "no box reward row from ");
}

QOXEventBoxRewardNode::~QOXEventBoxRewardNode() = default;

bool QOXEventBoxRewardNode::init()
{
    return engine::Node::init();
}

bool QOXEventBoxRewardNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // The members are split by type, text holders in one map and buttons in the other, so that
    // each is bound as the kind of node it is declared to be.
    const std::map<std::string, engine::RefPtr<engine::Node>*> holders = {
        {"TopTextNode", &_topTextNode},
        {"MiddleTextNode", &_middleTextNode},
        {"BottomTextNode", &_bottomTextNode},
    };
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {
        {"IconButton", &_iconButton},
        {"OpenButton", &_openButton},
    };
    return MemberBinding::bindListed(memberName, node, kTag, holders, buttons);
}

engine::MenuItemHandler QOXEventBoxRewardNode::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXEventBoxRewardNode::onResolveControlSelector(engine::Ref* target,
                                                                       const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "actionOfIconButton") {
        // The handler captures the row by plain pointer and so must not be called after the row is
        // gone. The event arrives as an int and is cast back to the control's event type.
        return [this](engine::Ref* sender, int event) {
            actionOfIconButton(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    if (selectorName == "actionOfOpenButton") {
        return [this](engine::Ref* sender, int event) {
            actionOfOpenButton(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    return {};
}

void QOXEventBoxRewardNode::update(const Config& config)
{
    QOXRewardRowText::fill(_topTextNode.get(), config.topText);
    QOXRewardRowText::fill(_middleTextNode.get(), config.middleText);
    QOXRewardRowText::fill(_bottomTextNode.get(), config.bottomText);
    updateIconButton(config);
    updateOpenButton(config);
}

void QOXEventBoxRewardNode::updateIconButton(const Config& config)
{
    if (!_iconButton) {
        return;
    }
    // The enabled state is set before the early returns, so it takes effect even when the picture
    // is empty, refused or fails to load.
    _iconButton->setEnabled(config.iconEnabled);
    if (config.iconPath.empty()) {
        return;
    }
    // The path comes from the page document: one the check refuses, or that is found nowhere,
    // keeps the picture shown.
    if (ResourceNameCheck::resolve(config.iconPath).empty()) {
        engine::Log::warning(kTag, "no box picture \"" + config.iconPath + "\"; the picture shown stays");
        return;
    }
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(config.iconPath);
    if (texture == nullptr) {
        return;
    }
    // All three sprites are made before the button is touched. If one fails, the button keeps its
    // whole old picture and size, not a mix of old and new states.
    engine::Scale9Sprite* backgrounds[3] = {};
    for (engine::Scale9Sprite*& background : backgrounds) {
        background = engine::Scale9Sprite::create(config.iconPath);
        if (background == nullptr) {
            return;
        }
    }
    const engine::Size size = texture->getContentSize();
    // The size is a divisor below, so a texture with no width or height is turned away here.
    if (size.width <= 0.0f || size.height <= 0.0f) {
        return;
    }
    // The preferred size is the texture's own size, so that the scales below bring it to exactly
    // 110 by 110. A picture of 220 by 55 gets a horizontal scale of 0.5 and a vertical scale of 2.
    _iconButton->setPreferredSize(size);
    // Box pictures come in any proportions; each fills the same square so the rows line up.
    _iconButton->setScaleX(kIconSide / size.width);
    _iconButton->setScaleY(kIconSide / size.height);
    // The button's scale already carries the fit to the square, so the zoom on touch, which works
    // on scale as well, is switched off.
    _iconButton->setZoomOnTouchDown(false);
    for (int n = 0; n < 3; ++n) {
        _iconButton->setBackgroundSpriteForState(backgrounds[n], kButtonStates[n]);
    }
}

void QOXEventBoxRewardNode::updateOpenButton(const Config& config)
{
    if (!_openButton) {
        return;
    }
    _openButton->setEnabled(config.openEnabled);
    if (config.buttonText.empty()) {
        return;
    }
    for (engine::Control::State state : kButtonStates) {
        _openButton->setTitleForState(config.buttonText, state);
    }
    // SELECTED is not in kButtonStates, which serves the pictures too, so its title is set
    // separately.
    _openButton->setTitleForState(config.buttonText, engine::Control::State::SELECTED);
}

void QOXEventBoxRewardNode::actionOfIconButton(engine::Ref*, engine::Control::EventType)
{
    // The row passes itself, so that the observer can read the box number from its tag.
    if (_observer != nullptr) {
        _observer->selectedIconButton(this);
    }
}

void QOXEventBoxRewardNode::actionOfOpenButton(engine::Ref*, engine::Control::EventType)
{
    if (_observer != nullptr) {
        _observer->selectedOpenButton(this);
    }
}
