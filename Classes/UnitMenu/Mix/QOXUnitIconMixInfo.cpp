/*
 * Hangs a text label, a corner mark and a shine on an icon-sized node. Each child is looked up by
 * its tag and made only when that finds nothing, so icons can be set up again for other units
 * without piling up sprites. Showing a hidden shine starts a tint pulse, which runs on the sprite
 * itself or, when a synchronizer is held, through that shared object. The synchronizer therefore
 * has to be set before the shine is first shown, and the destructor takes this node's pulses back
 * out of it.
 */
#include "UnitMenu/Mix/QOXUnitIconMixInfo.h"

#include "UnitMenu/List/ActionSynchronizer.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/director/Director.h"
#include "engine/scene/BlendFunc.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <vector>

namespace {

// Font sizes are given for a design 640 wide and scaled to the real one: at a width of 1280 the
// factor is 2, so 24 becomes 48.
constexpr float kDesignWidth = 640.0f;
constexpr float kExpFontSize = 24.0f;
constexpr float kExpLabelY = -4.0f;
constexpr float kOutlineRatio = 0.2f;
constexpr std::uint8_t kShineOpacity = 100;
constexpr std::uint8_t kShineDim = 65;
constexpr std::uint8_t kShineBright = 125;
constexpr float kShineHalfPeriod = 1.5f;

// The synchronizer's actions that drive the node under the tag.
std::vector<engine::ActionInterval*> actionsOn(ActionSynchronizer* synchronizer, engine::Node* target, int tag)
{
    // The matches are copied into a list of their own, so callers can remove actions from the
    // synchronizer while looping over the result.
    std::vector<engine::ActionInterval*> out;
    if (synchronizer == nullptr || target == nullptr || synchronizer->getActions() == nullptr) {
        return out;
    }
    for (engine::Ref* item : *synchronizer->getActions()) {
        // The cast is unchecked: the synchronizer's array must hold nothing but ActionIntervals.
        auto* action = static_cast<engine::ActionInterval*>(item);
        // A negative tag matches any action on the target, which is how the destructor asks for
        // all of them.
        if (action->getTarget() == target && (tag < 0 || action->getTag() == tag)) {
            out.push_back(action);
        }
    }
    return out;
}

} // namespace

QOXUnitIconMixInfo::~QOXUnitIconMixInfo()
{
    // The synchronizer outlives the icons that scroll away and would keep stepping a pulse on the
    // freed shine: every pulse of this node leaves it first.
    for (engine::ActionInterval* action : actionsOn(_synchronizer.get(), getChildByTag(kTagShine), -1)) {
        _synchronizer->removeAction(action);
    }
}

void QOXUnitIconMixInfo::setActionSynchronizer(ActionSynchronizer* synchronizer)
{
    // Pulses already running stay with the synchronizer they were started on, and the destructor
    // clears only the one held at the end, so set this before any pulse starts.
    _synchronizer = synchronizer;
}

void QOXUnitIconMixInfo::setup(const engine::Size& iconSize, const std::string& text, bool skillMark)
{
    setContentSize(iconSize);
    setupExpLabel(iconSize, text);
    setupSkillMark(iconSize, skillMark);
}

void QOXUnitIconMixInfo::setupExpLabel(const engine::Size& size, const std::string& text)
{
    auto* label = dynamic_cast<engine::Label*>(getChildByTag(kTagExpLabel));
    if (label == nullptr) {
        const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / kDesignWidth;
        label = engine::Label::createWithTTF("", kFontFile, kExpFontSize * scale, engine::Size::ZERO,
                                             engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        if (label == nullptr) {
            return;
        }
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The outline is a fifth of the font size cut to a whole number: size 24 gives 4.8, hence
        // 4.
        label->enableOutline(engine::Color4B::BLACK, static_cast<int>(label->getSystemFontSize() * kOutlineRatio));
        label->setTag(kTagExpLabel);
        addChild(label);
    }
    label->setString(text);
    // The label's centre lies 4 below the node's bottom edge; this offset is not scaled with the
    // font.
    label->setPosition(size.width * 0.5f, kExpLabelY);
}

void QOXUnitIconMixInfo::setupSkillMark(const engine::Size& size, bool visible)
{
    auto* mark = dynamic_cast<engine::Sprite*>(getChildByTag(kTagSkillMark));
    if (mark == nullptr) {
        mark = engine::Sprite::create(kSkillMarkFile);
        if (mark == nullptr) {
            return;
        }
        // Anchored at its own top-right corner, so placing it at (width, height) makes the two
        // corners meet.
        mark->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
        mark->setTag(kTagSkillMark);
        addChild(mark);
    }
    mark->setVisible(visible);
    mark->setPosition(size.width, size.height);
}

void QOXUnitIconMixInfo::setExpColor(const engine::Color3B& colour)
{
    if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kTagExpLabel))) {
        label->setTextColor(engine::Color4B(colour, 255));
    }
}

void QOXUnitIconMixInfo::setupSkillShineAnimation(const engine::Size& size, bool visible)
{
    auto* shine = dynamic_cast<engine::Sprite*>(getChildByTag(kTagShine));
    if (shine == nullptr) {
        shine = engine::Sprite::create(kShineFile);
        if (shine == nullptr) {
            return;
        }
        // A new sprite is visible by default; hidden here, its first showing counts as a change
        // below and starts the pulse.
        shine->setVisible(false);
        shine->setTag(kTagShine);
        addChild(shine);
    }
    shine->setPosition(size.width * 0.5f, size.height * 0.5f);
    // Read before the new state is written, as the pulse depends on the change from hidden to
    // shown. Repeated calls with true leave a running pulse undisturbed.
    const bool wasVisible = shine->isVisible();
    shine->setVisible(visible);
    if (!wasVisible && visible) {
        playSkillUpAnimation();
    }
}

void QOXUnitIconMixInfo::playSkillUpAnimation()
{
    auto* shine = dynamic_cast<engine::Sprite*>(getChildByTag(kTagShine));
    if (shine == nullptr) {
        return;
    }
    // Source and destination are both added in full, so the grey tint decides how much light the
    // shine adds to the icon.
    shine->setBlendFunc(engine::BlendFunc{engine::BlendFunc::ONE, engine::BlendFunc::ONE});
    shine->setOpacity(kShineOpacity);
    // Starting at the dim grey lets the loop close without a jump: 65 to 125 in 1.5 seconds and
    // back in another 1.5.
    shine->setColor(engine::Color3B(kShineDim, kShineDim, kShineDim));
    engine::RepeatForever* pulse = engine::RepeatForever::create(
        engine::Sequence::create(engine::TintTo::create(kShineHalfPeriod, kShineBright, kShineBright, kShineBright),
                                 engine::TintTo::create(kShineHalfPeriod, kShineDim, kShineDim, kShineDim)));
    if (pulse == nullptr) {
        return;
    }
    pulse->setTag(kTagShineAction);
    if (!_synchronizer) {
        shine->stopAllActions();
        shine->runAction(pulse);
        return;
    }
    // Hiding the shine does not stop its pulse, so one from an earlier showing may still be
    // listed; it goes first, or two would tint the same sprite.
    for (engine::ActionInterval* old : actionsOn(_synchronizer.get(), shine, kTagShineAction)) {
        _synchronizer->removeAction(old);
    }
    _synchronizer->startAndAddAction(pulse, shine);
}
