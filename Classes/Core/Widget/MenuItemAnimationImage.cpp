/*
 * Adds a press animation to an image menu item and collects its custom layout properties. Entering
 * the scene stores the current scale, and both directions of the animation are worked out from
 * that stored value.
 */
#include "Core/Widget/MenuItemAnimationImage.h"

#include "engine/actions/ScaleTo.h"

MenuItemAnimationImage::~MenuItemAnimationImage() = default;

bool MenuItemAnimationImage::init()
{
    return engine::MenuItemImage::init();
}

void MenuItemAnimationImage::onEnter()
{
    engine::MenuItemImage::onEnter();
    setOriginalScale(getScaleX(), getScaleY());
}

void MenuItemAnimationImage::selected()
{
    engine::MenuItemImage::selected();
    if (_selectedAnimationEnabled) {
        runScale(kSelectedScale);
    }
}

void MenuItemAnimationImage::unselected()
{
    engine::MenuItemImage::unselected();
    // A swell still running would go on writing the scale at the same time as the shrink.
    stopActionByTag(kTagSelectedAction);
    // Also when the animation is off: it may have been switched off while the item was swollen.
    runScale(1.0f);
}

void MenuItemAnimationImage::runScale(float factor)
{
    // The factor applies to the stored scale, not the current one, so repeated presses do not add
    // up: a scale of 2 goes to 2.2 each time.
    engine::Action* scale =
        engine::ScaleTo::create(kScaleDuration, _originalScale.x * factor, _originalScale.y * factor);
    scale->setTag(kTagSelectedAction);
    runAction(scale);
}

bool MenuItemAnimationImage::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    (void)target;
    (void)memberName;
    (void)node;
    return false;
}

bool MenuItemAnimationImage::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                                    const engine::Value& value)
{
    (void)target;
    addProperty(name, value);
    return true;
}
