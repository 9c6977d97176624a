#pragma once

#include "Battle/Action/BattleEffectBaseLayer.h"
#include "Battle/Action/BattleEffectCreator.h"
#include "Battle/Action/BattleLayerEffect.h"
#include "Core/Layout/KWCCBCache.h"
#include "support/BattleStageFixture.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace effecttest {

// A value of an effect dictionary, from a number, a text or an engine object.
struct Value {
    Value(int v) : object(engine::Integer::create(v)) {}
    Value(float v) : object(engine::Float::create(v)) {}
    Value(double v) : object(engine::Float::create(static_cast<float>(v))) {}
    Value(const char* v) : object(engine::String::create(v)) {}
    Value(engine::Ref* v) : object(v) {}
    engine::Ref* object;
};

inline engine::Dictionary* data(std::initializer_list<std::pair<const char*, Value>> entries)
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    for (const auto& [key, value] : entries) {
        dictionary->setObject(value.object, key);
    }
    return dictionary;
}

inline engine::Array* xy(float x, float y)
{
    engine::Array* array = engine::Array::create();
    array->addObject(engine::Float::create(x));
    array->addObject(engine::Float::create(y));
    return array;
}

// A battle of two units and two enemies on the stage fixture, effects played on the stage's
// effect base layer, the layout cache emptied so every test reads the sample files afresh.
class EffectStageFixture : public testsupport::BattleStageFixture {
protected:
    void SetUp() override
    {
        BattleStageFixture::SetUp();
        engine::Random::srand48(7);
        KWCCBCache::getInstance()->removeAllCache();
    }

    void TearDown() override
    {
        KWCCBCache::getInstance()->removeAllCache();
        BattleStageFixture::TearDown();
    }

    void buildBattle(int units = 2, int enemies = 2)
    {
        setUpBattle(units, {enemies});
        buildStage();
    }

    BattleEffectBaseLayer* base() const { return _stage->getEffectBaseLayer(); }

    // The named effect set up with the data (autoreleased).
    template <typename T = BattleLayerEffect> static T* made(const char* name, engine::Dictionary* setup)
    {
        BattleLayerEffect* effect = BattleEffectCreator::createEffectByName(name);
        if (effect != nullptr) {
            effect->setup(setup);
        }
        return dynamic_cast<T*>(effect);
    }

    // Frames until the condition holds, at most `limit`; -1 when it never does.
    int framesUntil(const std::function<bool()>& condition, int limit = 600)
    {
        for (int frame = 0; frame <= limit; ++frame) {
            if (condition()) {
                return frame;
            }
            _driver.stepFrames(1);
        }
        return -1;
    }
};

} // namespace effecttest
