#pragma once

#include "Battle/Step/BStepID.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "Battle/Tutorial/BattleTutoLayer.h"
#include "support/BattleDataSetUp.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

class BattleCharacter;
class BattleDataManager;
class BattleTutoDataManager;
class BattleTutoInfoLayer;
class BattleTutoLayerManager;

namespace Battle {
class System;
}

namespace tutotest {

// The tutorial's start reply: four units against three waves (two slimes, three slimes, the boss).
std::string tutorialStartText();

// The tutorial battle as the tutorial scene sets it up: the stored tutorial flag, the tutorial's
// managers and steps, the start reply set up to its end, and (once shown) the tutorial layer from
// the server pack's layouts on a running scene, driven at 1/60 s a frame.
class TutorialBattleTest : public testsupport::EngineTestFixture {
protected:
    std::vector<std::string> searchPaths() const override;
    void SetUp() override;
    void TearDown() override;
    void resetMore() override;

    Battle::System* system() const { return _system; }
    BattleTutoDataManager* data() const;
    BattleTutoLayerManager* layers() const;
    BattleCharacter* character(int number) const;

    // Keeps the reply as the battle-start document and runs the data set-up to its end; false when
    // it did not finish.
    bool setUpBattle(const std::string& text);
    // The tutorial layer on a running scene, set up for the battle start; driving the battle once a
    // frame unless `drive` is false (the steps are then called one by one).
    BattleTutoLayer* showTutoLayer(bool drive = true);
    // The name of the overlay's running timeline ("" for none).
    std::string overlayTimeline() const;
    BattleTutoInfoLayer* overlay() const;
    // The running wave becomes the one of that index.
    void goToWave(int index);

    void frames(int count);
    // Runs frames until the condition holds (at most `limit`); whether it held.
    template <typename Condition> bool framesUntil(Condition condition, int limit = 600)
    {
        for (int i = 0; i < limit; ++i) {
            if (condition()) {
                return true;
            }
            frames(1);
        }
        return condition();
    }
    // Reserves the step and runs one frame, in which the battle enters it.
    void enterStep(BStepID step);

    Battle::System* _system = nullptr;
    engine::RefPtr<engine::Scene> _scene;
    engine::RefPtr<BattleTutoLayer> _layer;
    std::optional<testsupport::FrameDriver> _driver;
};

// The tutorial battle set up from its start reply with its layer and overlay shown; the steps are
// called one by one.
class ShownTutorialTest : public TutorialBattleTest {
protected:
    void SetUp() override
    {
        TutorialBattleTest::SetUp();
        ASSERT_TRUE(setUpBattle(tutorialStartText()));
        ASSERT_NE(showTutoLayer(false), nullptr);
        ASSERT_NE(overlay(), nullptr);
    }
};

} // namespace tutotest
