#pragma once

#include "Battle/BattleCharacter.h"
#include "Battle/Character.h"
#include "CommandTestData.h"
#include "Core/Audio/AudioManager.h"
#include "support/BattleStageFixture.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Array.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SpriteFrameCache.h"

#include <string>

namespace partystatustest {

// The battle of the stage fixture with the sheets of the command buttons and the MP bar, every
// unit holding four commands (a normal attack and three skills) and the sounds recorded.
class PartyStatusFixture : public testsupport::BattleStageFixture {
protected:
    void SetUp() override
    {
        BattleStageFixture::SetUp();
        engine::UserDefault::destroyInstance();
        _audio = recordAudio();
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        ASSERT_TRUE(frames->addSpriteFramesWithFile("images/battle/command_button.plist"));
        ASSERT_TRUE(frames->addSpriteFramesWithFile("images/battle/mp_gauge.plist"));
    }
    // `units` units (the first five on the field) with commands 11 to 14 and MP `mp` (at least 100) of
    // `mpMax`, one wave of two enemies, on a built stage.
    void setUpParty(int units, float mpMax = 400.0f, float mp = 100.0f)
    {
        setUpBattle(units, {2});
        for (int number = 1; number <= units; ++number) {
            BattleCharacter* unit = character(number);
            engine::Array* commands = unit->getCharacterData()->getCommands();
            commands->removeAllObjects();
            const char* names[] = {"Slash", "Fire", "Heal", "Storm"};
            for (int i = 0; i < 4; ++i) {
                commands->addObject(
                    commandtest::command(
                        {{"id", std::to_string(11 + i)}, {"type", "1"}, {"target", "1"}, {"name", names[i]}})
                        .get());
            }
        }
        buildStage();
        // After the stage's battle start, which fills the MP.
        for (int number = 1; number <= units; ++number) {
            BattleCharacter* unit = character(number);
            unit->setMPMAX(mpMax);
            // MP never drops below 100, so the normal attack is always usable.
            unit->useMP(unit->getMP());
            unit->chargeMP(mp - unit->getMP());
        }
    }

    static void setSetting(const char* key, int value)
    {
        engine::UserDefault::getInstance()->setIntegerForKey(key, value);
        engine::UserDefault::getInstance()->flush();
    }

    // The battle's sound queue advances with the battle system's frame, which does not run here.
    int soundsOf(const std::string& file) const
    {
        AudioManager::sharedManager()->update(0.0f);
        return testsupport::audioCallCount(_audio, "playEffect", file);
    }

    engine::NullAudioBackend* _audio = nullptr;
};

} // namespace partystatustest
