/*
 * Connects a balloon's layout file to its code: the loader hands over the text label and asks for
 * the button handlers by name. A press goes to the observer only, and the balloon moves when
 * hide(), appear() or hiding() is called from outside. These three start timelines through the
 * animation manager attached to the node, and without a manager they do nothing.
 */
#include "Profile/QOXProfileCommentNode.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "Profile/QOXProfileCommentNodeLoader.h"
#include "Profile/QOXProfileCommentNodeObserver.h"

#include "engine/layout/AnimationManager.h"

namespace {

constexpr const char* kTag = "QOXProfileCommentNode";

} // namespace

QOXProfileCommentNode* QOXProfileCommentNode::createFromCcbi()
{
    return LayoutFileReader::readAs<QOXProfileCommentNode>(kLayoutFile, kLoaderName,
                                                           QOXProfileCommentNodeLoader::create(), kTag,
                                                           "no profile comment from ");
}

QOXProfileCommentNode::~QOXProfileCommentNode()
{
    _observer = nullptr;
}

bool QOXProfileCommentNode::init()
{
    return engine::Node::init();
}

bool QOXProfileCommentNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // The name counts only when this node is the target, so a "Text" meant for another object is
    // left unclaimed.
    if (target != this || memberName != "Text") {
        return false;
    }
    MemberBinding::bindOrClear(_text, node, kTag, memberName);
    return true;
}

engine::MenuItemHandler QOXProfileCommentNode::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXProfileCommentNode::onResolveControlSelector(engine::Ref* target,
                                                                       const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "actionOfHideButton") {
        // The handler holds a plain pointer to this node, so it must not be called once the node
        // is gone. The event type is passed on but not looked at: whichever control event triggers
        // it has the same effect.
        return [this](engine::Ref* sender, int event) {
            actionOfHideButton(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    if (selectorName == "actionOfAppearButton") {
        return [this](engine::Ref* sender, int event) {
            actionOfAppearButton(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    return {};
}

void QOXProfileCommentNode::actionOfHideButton(engine::Ref*, engine::Control::EventType)
{
    if (_observer != nullptr) {
        // No timeline starts here; without an observer the press has no effect.
        _observer->selectedHide(this);
    }
}

void QOXProfileCommentNode::actionOfAppearButton(engine::Ref*, engine::Control::EventType)
{
    if (_observer != nullptr) {
        _observer->selectedAppear(this);
    }
}

void QOXProfileCommentNode::update(const std::string& text)
{
    // Text that arrives before the label is bound is dropped, not kept for later.
    if (_text) {
        _text->setString(text);
    }
}

void QOXProfileCommentNode::hide()
{
    // A refused request is neither queued nor reported, so a caller that must know has to ask
    // isRunningAnimation() first. appear() works the same way.
    if (!isRunningAnimation()) {
        run(kHideTimeline);
    }
}

void QOXProfileCommentNode::appear()
{
    if (!isRunningAnimation()) {
        run(kAppearTimeline);
    }
}

void QOXProfileCommentNode::hiding()
{
    run(kHidingTimeline);
}

bool QOXProfileCommentNode::isRunningAnimation() const
{
    engine::AnimationManager* manager = getCCBAnimationManager();
    // An empty sequence name means nothing is playing. A node without a manager also counts as
    // idle, so hide() and appear() pass their check and then run() does nothing.
    return manager != nullptr && !manager->getRunningSequenceName().empty();
}

engine::AnimationManager* QOXProfileCommentNode::getCCBAnimationManager() const
{
    return engine::AnimationManager::getFromNode(this);
}

void QOXProfileCommentNode::run(const char* timeline)
{
    if (engine::AnimationManager* manager = getCCBAnimationManager()) {
        manager->runAnimationsForSequenceNamed(timeline);
    }
}
