/*
 * Plays the party status banner as separate timed actions that play starts together: one for the
 * text, one for each attribute mark and one that moves the whole layer away. The leaving move
 * carries kLeaveActionTag, and isFinished only looks for an action with that tag. The text and
 * marks therefore have no say in when the banner counts as finished, and their timings must fit
 * within the move's.
 */
#include "Battle/Stage/BattlePartyStatusEffectLayer.h"

#include "Battle/BattlePartyStatus.h"
#include "Core/Widget/KWLabel.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float kFontSize = 38.0f;
constexpr float kTextOffsetY = 60.0f;
constexpr float kMarkOffsetY = -60.0f;
constexpr std::uint8_t kMarkOpacity = 220;
constexpr float kMarkScale = 0.8f;
// Delay and move together last 5.5 seconds, the same as the label's 1.0 + 4.0 + 0.5. The label's
// times are written out in addLabel, so a change here needs one there too.
constexpr float kLeaveDelay = 5.0f;
constexpr float kLeaveDuration = 0.5f;
constexpr float kLeaveDistance = 100.0f;

// The font size for this design's width, drawn for a 640-point-wide one.
int designFontSize(float size)
{
    const float width = engine::Director::getInstance()->getDesignResolutionSize().width;
    // The result is cut to a whole number: size 38 on a 720-wide design gives 42.75 and so 42. A
    // width of 0 or less leaves the size unscaled.
    return static_cast<int>(size * (width > 0.0f ? width / 640.0f : 1.0f));
}

} // namespace

BattlePartyStatusEffectLayer::~BattlePartyStatusEffectLayer() = default;

float BattlePartyStatusEffectLayer::markPositionX(float width, int index, int count)
{
    // For width 640 and three marks the margin is 64 and the step 128, giving x 192, 320 and 448.
    // A single mark lands in the centre at 320.
    return 0.1f * width + (0.8f * width) / static_cast<float>(count + 1) * static_cast<float>(index + 1);
}

float BattlePartyStatusEffectLayer::markDelay(int index)
{
    // Index 0 starts at 0.5 seconds and index 5 at 1.0, the longest delay that the padding in
    // addMark evens out. From index 6 on the padding is 0, so each further mark greys 0.1 seconds
    // later.
    return 0.5f + 0.1f * static_cast<float>(index);
}

void BattlePartyStatusEffectLayer::play(BattlePartyStatus* status)
{
    if (status == nullptr) {
        return;
    }
    // Text and marks are placed by the layer's size, and the leaving move starts from its
    // position, so both must be set before this call.
    const engine::Size& size = getContentSize();
    const engine::Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    addLabel(status->getDisplayTextReplacedLineBreak(), centre);
    const std::vector<int> attributes = status->getTargetAttributes();
    const int count = static_cast<int>(attributes.size());
    for (int i = 0; i < count; ++i) {
        addMark(attributes[static_cast<std::size_t>(i)],
                engine::Vec2(markPositionX(size.width, i, count), centre.y + kMarkOffsetY), markDelay(i));
    }
    engine::Action* leave = runAction(engine::Sequence::create(
        engine::DelayTime::create(kLeaveDelay),
        engine::MoveTo::create(kLeaveDuration, getPosition() + engine::Vec2(0.0f, -kLeaveDistance))));
    if (leave != nullptr) {
        leave->setTag(kLeaveActionTag);
    }
}

void BattlePartyStatusEffectLayer::addLabel(const std::string& text, const engine::Vec2& centre)
{
    KWLabel* label = KWLabel::createWithBMFont(text.c_str(), kFont, designFontSize(kFontSize));
    if (label == nullptr) {
        return;
    }
    label->setAlignment(engine::TextHAlignment::CENTER);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(centre + engine::Vec2(0.0f, kTextOffsetY));
    label->setOpacity(0);
    addChild(label, 0, kLabelTag);
    label->runAction(engine::Sequence::create(engine::FadeTo::create(1.0f, 255), engine::DelayTime::create(4.0f),
                                              engine::FadeTo::create(0.5f, 0)));
}

void BattlePartyStatusEffectLayer::addMark(int attribute, const engine::Vec2& position, float delay)
{
    engine::String* path =
        ResourcesManager::makeFileUrl("images/common", ResourcesManager::getMarkFileNameByAttribute(attribute).c_str());
    engine::Sprite* mark = engine::Sprite::create(path->getString());
    if (mark == nullptr) {
        return;
    }
    mark->setOpacity(kMarkOpacity);
    // Scale 0 hides the mark during its delay. The mark with delay 0.7 pops up until 1.7, waits
    // 0.3, greys from 2.0 to 3.0, holds until 4.0 and has faded out at 4.5, before the banner
    // moves at 5.0.
    mark->setScale(0.0f);
    mark->setPosition(position);
    addChild(mark);
    // Every mark has greyed out by the same moment, however late it appeared.
    mark->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::EaseElasticOut::create(engine::ScaleTo::create(1.0f, kMarkScale), 0.5f),
        engine::DelayTime::create(std::max(0.0f, 1.0f - delay)), engine::TintTo::create(1.0f, 128, 128, 128),
        engine::DelayTime::create(1.0f), engine::FadeTo::create(0.5f, 0)));
}

bool BattlePartyStatusEffectLayer::isFinished() const
{
    // Also true before play has been called, since there is no tagged action yet.
    return getActionByTag(kLeaveActionTag) == nullptr;
}
