/*
 * Shows a task's state through the colour and scale of one sprite. The constructor gives the
 * picture its resting scale and grey tint, and setStatus then starts the effect that belongs to a
 * new status. Both effects first or finally clear the sprite's running actions, so no other action
 * should be put on this picture.
 */
#include "Resource/Update/UpdateTaskProgressItem.h"

#include "engine/actions/EaseBackOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/platform/Log.h"

namespace Resource {

namespace {

const engine::Color3B kWaitingColor(55, 55, 55);
const engine::Color3B kPulseColor(200, 200, 200);
constexpr float kPulseHalf = 0.5f;
constexpr float kDoneGrowth = 1.1f;
constexpr float kDoneSettle = 0.3f;

} // namespace

UpdateTaskProgressItem::UpdateTaskProgressItem(const UpdateTaskProgressItemSource::Config& config, engine::Node* row)
    : _config(config)
{
    engine::Sprite* picture = engine::Sprite::create(config.imagePath);
    if (picture == nullptr) {
        engine::Log::warning("UpdateTaskProgressItem", "no picture " + config.imagePath);
        picture = engine::Sprite::create();
    }
    _picture = picture;
    _picture->setScale(kBaseScale * config.scaleX, kBaseScale * config.scaleY);
    // Anchored at the middle of its lower edge, the picture stands on its y position and grows
    // upwards.
    _picture->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    _picture->setColor(kWaitingColor);
    if (row != nullptr) {
        row->addChild(_picture.get());
    }
}

void UpdateTaskProgressItem::setStatus(int status)
{
    // The row sets the same status repeatedly; restarting showDone while it settles would take the
    // enlarged scale as the resting one.
    if (status == _status) {
        return;
    }
    _status = status;
    if (status == STATUS_IN_PROGRESS) {
        startPulse();
    } else if (status == STATUS_DONE) {
        showDone();
    }
}

void UpdateTaskProgressItem::startPulse()
{
    _picture->stopAllActions();
    // The pulse returns to the colour found here: from 55 it holds for the first half second,
    // rises to 200 in the next, then falls back and repeats.
    const engine::Color3B from = _picture->getColor();
    _picture->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::TintTo::create(kPulseHalf, from.r, from.g, from.b),
                                 engine::TintTo::create(kPulseHalf, kPulseColor.r, kPulseColor.g, kPulseColor.b))));
}

void UpdateTaskProgressItem::showDone()
{
    _picture->setColor(engine::Color3B::WHITE);
    // A pulse left running would tint the white picture again.
    _picture->stopAllActions();
    // Read before the growth, so the picture settles at its own scale: 0.4 jumps to 0.44 and eases
    // back to 0.4.
    const float scaleX = _picture->getScaleX();
    const float scaleY = _picture->getScaleY();
    _picture->setScale(scaleX * kDoneGrowth, scaleY * kDoneGrowth);
    _picture->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kDoneSettle, scaleX, scaleY)));
}

} // namespace Resource
