#include "Battle/Stage/BattleClearTimeRecord.h"

#include "Battle/System.h"

namespace {

constexpr int kStepClearDirection = 31;

} // namespace

BattleClearTimeRecord* BattleClearTimeRecord::create(const engine::Size& size)
{
    return engine::finishCreate(new (std::nothrow) BattleClearTimeRecord(),
                                [&](BattleClearTimeRecord* record) { return record->initWithSize(size); });
}

bool BattleClearTimeRecord::initWithSize(const engine::Size& size)
{
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(size);
    // There is no record to read, so the check is over as soon as it is asked for.
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->changeStep(kStepClearDirection);
    }
    return true;
}

void BattleClearTimeRecord::startDisplay(const engine::Vec2& position)
{
    _displayStarted = true;
    _displayPosition = position;
}
