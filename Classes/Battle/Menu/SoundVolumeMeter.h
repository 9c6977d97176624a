#pragma once

#include "engine/base/Array.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

namespace Battle {

// A volume meter: a row of bars rising from a fifth to the full height, the lower ones lit.
class SoundVolumeMeter : public engine::Layer {
public:
    // A meter of count bars; null when it cannot be made.
    static SoundVolumeMeter* create(int count);

    bool init() override;
    bool initBars(int count);
    // Lays the bars out over the new size.
    void setContentSize(const engine::Size& size) override;

    using engine::Layer::update;
    // Lights the bars below index lit, greys the others.
    void update(int lit);
    int getBarCount() const;
    virtual engine::Array* getBars() const { return _bars.get(); }
    // The number of bars lit by the last update.
    int getLitCount() const { return _lit; }

    static engine::Color3B getColorHighLight() { return engine::Color3B(0, 250, 146); }
    static engine::Color3B getColorDisable() { return engine::Color3B(146, 146, 146); }

    std::string getDumpClassName() const override { return "Battle::SoundVolumeMeter"; }

private:
    void setup();

    engine::RefPtr<engine::Array> _bars;
    int _lit = 0;
};

} // namespace Battle
