#include "Battle/Action/CountUpDamageLabel.h"

#include <cstdio>

namespace {

constexpr const char* kCountKey = "CountUpDamageLabel.countUp";

} // namespace

CountUpDamageLabel* CountUpDamageLabel::create(int value, int updateCount, float startingPercentage, float duration,
                                               const char* font, int size)
{
    CountUpDamageLabel* label = create("0", font, size);
    if (label == nullptr) {
        return nullptr;
    }
    label->_stopValue = static_cast<float>(value);
    label->_updateCount = updateCount;
    label->_startingPercentage = startingPercentage;
    label->_duration = duration;
    return label;
}

CountUpDamageLabel* CountUpDamageLabel::create(const char* text, const char* font, int size)
{
    return engine::finishCreate(new (std::nothrow) CountUpDamageLabel(), [&](CountUpDamageLabel* label) {
        return label->initWithBMFont(text, font, size) != nullptr;
    });
}

void CountUpDamageLabel::start()
{
    _countValue = _stopValue * _startingPercentage;
    if (_countValue <= 0.0f || _countValue >= _stopValue) {
        complete();
        return;
    }
    if (_duration <= 0.0f || _updateCount < 1) {
        _countValue = _stopValue;
    }
    if (isCompleted()) {
        complete();
        return;
    }
    showCount();
    schedule([this](float dt) { countUp(dt); }, _duration / static_cast<float>(_updateCount), kCountKey);
}

void CountUpDamageLabel::complete()
{
    unschedule(kCountKey);
    _countValue = _stopValue;
    showCount();
}

void CountUpDamageLabel::countUp(float /*dt*/)
{
    const bool nothingToAdd = _stopValue <= 0.0f || _startingPercentage >= 1.0f;
    _countValue += nothingToAdd ? 0.0f : _stopValue * (1.0f - _startingPercentage) / static_cast<float>(_updateCount);
    if (isCompleted()) {
        complete();
        return;
    }
    showCount();
}

bool CountUpDamageLabel::isCompleted() const
{
    return _countValue >= _stopValue || _countValue <= 0.0f;
}

void CountUpDamageLabel::showCount()
{
    char text[32];
    std::snprintf(text, sizeof(text), "%d", static_cast<int>(_countValue));
    setString(text);
}
