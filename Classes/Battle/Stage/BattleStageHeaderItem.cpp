/*
 * Keeps the text of one header counter and can replace it later through a single keyed timer, so
 * at most one replacement is waiting at a time.
 */
#include "Battle/Stage/BattleStageHeaderItem.h"

namespace {

constexpr const char* kUpdateKey = "upbycurrent";

} // namespace

BattleStageHeaderItem* BattleStageHeaderItem::create(int tag)
{
    return engine::finishCreate(new (std::nothrow) BattleStageHeaderItem(),
                                [tag](BattleStageHeaderItem* item) { return item->initWithTag(tag); });
}

bool BattleStageHeaderItem::initWithTag(int tag)
{
    if (!engine::Node::init()) {
        return false;
    }
    setTag(tag);
    return true;
}

void BattleStageHeaderItem::updateStringAfterDelay(const std::string& text, float delay)
{
    // Drops the timer still waiting, so the delay counts from the newest call.
    unschedule(kUpdateKey);
    _pendingText = text;
    scheduleOnce([this](float) { _text = _pendingText; }, delay, kUpdateKey);
}
