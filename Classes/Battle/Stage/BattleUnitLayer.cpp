/*
 * Adapts the base character view for a player's unit and turns a dictionary of named times into
 * one action sequence run on the view itself.
 */
#include "Battle/Stage/BattleUnitLayer.h"

#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Core/Json/DataConverter.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"

#include <vector>

void BattleUnitLayer::setupDataWithCharacter(BattleCharacter* character)
{
    BattleCharacterLayer::setupDataWithCharacter(character);
    if (engine::Node* skeleton = getSkeletonLayer()) {
        // Runs after the base setup, so that a skeleton made there is found. The scale is set, not
        // multiplied, so a second setup does not turn the unit back.
        skeleton->setScaleX(-1.0f);
    }
}

void BattleUnitLayer::actionWithDic(engine::Dictionary* data)
{
    auto* actions =
        data && isEnable() && isAlive() ? dynamic_cast<engine::Dictionary*>(data->objectForKey("actions")) : nullptr;
    if (actions == nullptr) {
        return;
    }
    std::vector<engine::FiniteTimeAction*> steps;
    float elapsed = 0.0f;
    // The entries give times from the start of the sequence, while a delay counts from the step
    // before it: times 2 and 5 become delays of 2 and 3. Entries therefore need to be inserted in
    // rising order of time.
    const auto waitUntil = [&](float time) {
        steps.push_back(engine::DelayTime::create(time - elapsed));
        elapsed = time;
    };
    for (const std::string& name : actions->keys()) {
        const float time = DataConverter::toFloat(actions->objectForKey(name), 0.0f);
        if (name == "start") {
            steps.push_back(engine::CallFunc::create([this] {
                BattleCharacterMotion* dash =
                    BattleCharacterMotionCreator::createByID(BattleCharacterMotionCreator::kDash);
                if (dash != nullptr) {
                    dash->setWaitFinish(false);
                    dash->setup(this, nullptr, nullptr);
                    playMotion(dash);
                }
            }));
        } else if (name == "enemy_view_start") {
            waitUntil(time);
            steps.push_back(engine::CallFunc::create([this] { playIdlingMotion(); }));
        } else if (name == "end") {
            waitUntil(time);
            // This also stops the sequence it belongs to, so entries inserted after "end" do not
            // run.
            steps.push_back(engine::CallFunc::create([this] { stopAllActions(); }));
        }
    }
    if (!steps.empty()) {
        runAction(engine::Sequence::create(steps));
    }
}
