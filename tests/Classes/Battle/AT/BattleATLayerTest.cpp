#include "Battle/AT/BattleATLayer.h"

#include "Battle/BattleEnemy.h"
#include "Battle/BattleUnit.h"
#include "support/FakeBattle.h"

#include <gtest/gtest.h>

namespace {

// After an action has been shown, its push-back reaches the waits of the characters on the field.
TEST(BattleATLayerTest, PendingWaitBackIsAddedToTheWaitsOfCharactersOnTheField)
{
    testsupport::FakeBattle battle;
    struct Case {
        BattleCharacter* character;
        int wave;
        float waitBack;
        bool onField;
        float wait;
    };
    const Case cases[] = {
        {BattleUnit::createWithCharacterNumber(1), -1, 30.0f, true, 130.0f},
        {BattleUnit::createWithCharacterNumber(2), -1, 0.0f, true, 100.0f},
        {BattleUnit::createWithCharacterNumber(3), -1, 30.0f, false, 100.0f},
        {BattleEnemy::createWithCharacterNumber(11), 0, 12.5f, true, 112.5f},
        {BattleEnemy::createWithCharacterNumber(12), 1, 12.5f, true, 100.0f},
    };
    for (const Case& c : cases) {
        c.character->setHP(c.onField ? 10 : 0);
        c.character->setWait(100.0f);
        c.character->setWaitBack(c.waitBack);
        if (c.wave < 0) {
            battle.addUnit(c.character);
        } else {
            battle.addEnemy(c.wave, c.character);
        }
    }
    engine::RefPtr<BattleATLayer> layer = BattleATLayer::create();
    layer->setupForAfterPlay();
    for (const Case& c : cases) {
        EXPECT_EQ(c.character->getWait(), c.wait) << c.character->getCharacterNumber();
        const bool applied = c.onField && c.wave <= 0;
        EXPECT_EQ(c.character->getWaitBack(), applied ? 0.0f : c.waitBack) << c.character->getCharacterNumber();
    }
}

} // namespace
