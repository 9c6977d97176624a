/*
 * Lets a battle unit or enemy run on values set by a test screen while the battle's own rules
 * still do the work. Set-up fills the test agility and AT speed, the getters feed them into the AT
 * calculation, and each wait update records its progress for display.
 */
#include "Debug/BattleExt/TestBattleCharacter.h"

#include "Battle/AT/ATManager.h"
#include "Battle/BattleEnemy.h"
#include "Battle/BattleUnit.h"
#include "Battle/Character.h"
#include "Battle/StatusEffect.h"

#include "engine/base/Array.h"

#include <algorithm>

template <typename Base> void TestBattleCharacter<Base>::setupWithData(engine::Dictionary* data)
{
    Base::setupWithData(data);
    Character* record = Base::getCharacterData();
    if (record == nullptr) {
        return;
    }
    // The record is changed first because the HP and agility read below come from it. Without a
    // record, the test AT speed keeps its negative start value, which getProgressSpeed() treats as
    // the default.
    record->setupForTest();
    Base::setHPMax(record->getOrgHPMax());
    Base::setHP(record->getOrgHPMax());
    _testATSpeed = kDefaultATSpeed;
    _testAgility = Base::getAgility();
}

template <typename Base> CharacterCommand* TestBattleCharacter<Base>::getSelectedCommand()
{
    if (CharacterCommand* chosen = _selectedCommand.get()) {
        return chosen;
    }
    return Base::getSelectedCommand();
}

template <typename Base> float TestBattleCharacter<Base>::getProgressSpeed() const
{
    // The battle's own rule gives the distance times the default factor.
    const float speed = ATManager::calculateATProgressSpeed(getAgilityWithApplyBuffEffect());
    // Dividing by the default factor leaves the bare distance, so a distance of 40 gives 0.02 by
    // default and 0.04 at a test speed of 0.001. A factor of 0 gives no progress.
    return _testATSpeed < 0.0f ? speed : speed / kDefaultATSpeed * _testATSpeed;
}

template <typename Base> float TestBattleCharacter<Base>::getAgilityWithApplyBuffEffect() const
{
    // The cast drops the fraction before buffs apply: 99.9 counts as 99.
    const int buffed = Base::applyBuffEffect(StatusEffect::Buff::SPEED, static_cast<int>(_testAgility));
    return std::clamp(static_cast<float>(buffed), kMinAgility, kMaxAgility);
}

template <typename Base> void TestBattleCharacter<Base>::receiveDamage(int /*damage*/)
{
    Base::receiveDamage(0);
}

template <typename Base> int TestBattleCharacter<Base>::updateWait(float dt)
{
    const int progress = Base::updateWait(dt);
    _testProgressWait = static_cast<float>(progress);
    return progress;
}

template <typename Base> void TestBattleCharacter<Base>::setSelectedCommand(CharacterCommand* command)
{
    // Passing null brings back the fallback in getSelectedCommand(), but a command list already
    // replaced stays replaced.
    _selectedCommand = command;
    Character* record = Base::getCharacterData();
    if (command == nullptr || record == nullptr) {
        return;
    }
    engine::Array* only = engine::Array::create();
    only->addObject(command);
    record->setCommands(only);
}

// The template bodies are in this source file, so another base class needs its own instantiation
// here.
template class TestBattleCharacter<BattleUnit>;
template class TestBattleCharacter<BattleEnemy>;
