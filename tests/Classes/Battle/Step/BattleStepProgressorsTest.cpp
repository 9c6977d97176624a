/*
 * Checks how a step progressor replaces its current step, how the step creator maps ids to step
 * objects, and which text an id yields. The progressor tests swap in a creator whose steps write
 * their calls to a shared log, so the order of initialize, first update, running update and
 * terminate can be compared as one list. The creator and name tests use the real classes and need
 * no fixture.
 */
#include "Battle/Step/BattleStepProgressors.h"

#include "Battle/Step/BStepEnd.h"
#include "Battle/Step/BStepInit.h"
#include "Battle/Step/BattleStep.h"
#include "Battle/Step/BattleStepCreator.h"
#include "Battle/System.h"
#include "support/TempAppDir.h"

#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A step that records its operations and names its successor in the operation the test chose.
class RecordingStep : public BattleStep {
public:
    // The log is held by reference and must outlive the step. With nextInFirst false the successor
    // is named in the second frame, by updateRunning().
    RecordingStep(std::vector<std::string>& log, BStepID id, BStepID next, bool nextInFirst)
        : _log(log), _id(id), _next(next), _nextInFirst(nextInFirst)
    {
    }
    void initialize() override { record("initialize"); }
    void updateFirst(float) override
    {
        record("first");
        if (_nextInFirst) {
            setNextStep(_next);
        }
    }
    void updateRunning(float) override
    {
        record("running");
        setNextStep(_next);
    }
    void terminate() override { record("terminate"); }

private:
    // Entries read as id and operation, so the first update of SETUP_STAGE is logged as 2:first.
    void record(const char* what) { _log.push_back(std::to_string(static_cast<int>(_id)) + ":" + what); }

    std::vector<std::string>& _log;
    BStepID _id;
    BStepID _next;
    bool _nextInFirst;
};

// Step 2 moves on to 3 in its first frame; step 3 moves on to 4 in its second; 4 stays.
class RecordingCreator : public BattleStepCreator {
public:
    explicit RecordingCreator(std::vector<std::string>& log) : _log(log) {}
    BattleStep* create(BStepID id) override
    {
        switch (id) {
        case BStepID::SETUP_STAGE:
            return new RecordingStep(_log, id, BStepID::ENTER_STAGE_UNITS, true);
        case BStepID::ENTER_STAGE_UNITS:
            return new RecordingStep(_log, id, BStepID::FIRST_CHANGE_UNIT, false);
        case BStepID::FIRST_CHANGE_UNIT:
            // INVALID as the successor means no change, so this step stays current even after
            // updateRunning().
            return new RecordingStep(_log, id, BStepID::INVALID, false);
        default:
            return nullptr;
        }
    }

private:
    std::vector<std::string>& _log;
};

class BattleStepProgressorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->resetForTests();
        engine::FileUtils::getInstance()->setWritablePath(_dir.path());
        _progressor = BattleStepProgressors::create();
        ASSERT_NE(_progressor.get(), nullptr);
        auto* creator = new RecordingCreator(_log);
        _progressor->setStepCreator(creator);
        // The progressor uses the creator after this release, so it has to hold its own reference;
        // this one only gives back the reference from new.
        creator->release();
    }
    void TearDown() override
    {
        _progressor.reset();
        Battle::System::Destroy();
        engine::FileUtils::getInstance()->resetForTests();
    }

    testsupport::TempAppDir _dir;
    // Declared before the progressor, so it is destroyed after it; the creator and its steps keep
    // references to this vector.
    std::vector<std::string> _log;
    engine::RefPtr<BattleStepProgressors> _progressor;
};

TEST_F(BattleStepProgressorsTest, ANewProgressorHoldsAnInitStepNotYetUpdated)
{
    engine::RefPtr<BattleStepProgressors> fresh = BattleStepProgressors::create();
    EXPECT_EQ(fresh->getCurrentStepID(), BStepID::INIT);
    ASSERT_NE(fresh->getCurrentStep(), nullptr);
    EXPECT_FALSE(fresh->getCurrentStep()->isFirstUpdated());
}

TEST_F(BattleStepProgressorsTest, AStepThatMovesOnInItsFirstFrameIsReplacedInThatFrame)
{
    _progressor->toStep(BStepID::SETUP_STAGE);
    _progressor->update(1.0f / 60.0f);
    EXPECT_EQ(_progressor->getCurrentStepID(), BStepID::ENTER_STAGE_UNITS);
    // Four updates in all: the first runs 2:first, the second 3:first, the third 3:running and the
    // fourth 4:first.
    _progressor->update(1.0f / 60.0f);
    _progressor->update(1.0f / 60.0f);
    _progressor->update(1.0f / 60.0f);
    EXPECT_EQ(_progressor->getCurrentStepID(), BStepID::FIRST_CHANGE_UNIT);
    const std::vector<std::string> expected = {
        "2:initialize", "2:first",     "2:terminate",  "3:initialize", "3:first",
        "3:running",    "3:terminate", "4:initialize", "4:first",
    };
    EXPECT_EQ(_log, expected) << "step 2 never runs updateRunning; each successor starts a frame later";
}

TEST_F(BattleStepProgressorsTest, AnIdWithoutAStepKeepsThePreviousStepObject)
{
    _progressor->toStep(BStepID::FIRST_CHANGE_UNIT);
    BattleStep* kept = _progressor->getCurrentStep();
    // RecordingCreator gives null for TALK: the progressor takes the new id but goes on holding
    // the old object, so the two are checked separately.
    _progressor->toStep(BStepID::TALK);
    EXPECT_EQ(_progressor->getCurrentStepID(), BStepID::TALK);
    EXPECT_EQ(_progressor->getCurrentStep(), kept);
}

TEST(BattleStepCreatorTest, EveryStepIdHasItsStepAndNoOtherIdHasOne)
{
    engine::RefPtr<BattleStepCreator> creator = BattleStepCreator::create();
    // The range runs one past each end: 0 and 43 must give null, 1 to 42 a step with no successor
    // chosen yet. The caller owns what create() returns, hence the release.
    for (int id = 0; id <= 43; ++id) {
        SCOPED_TRACE(id);
        BattleStep* step = creator->create(static_cast<BStepID>(id));
        EXPECT_EQ(step != nullptr, id >= 1 && id <= 42);
        if (step) {
            EXPECT_EQ(step->nextLogic(), BStepID::INVALID);
            step->release();
        }
    }
    BattleStep* init = creator->create(BStepID::INIT);
    EXPECT_NE(dynamic_cast<BStepInit*>(init), nullptr);
    init->release();
    BattleStep* end = creator->create(BStepID::END);
    EXPECT_NE(dynamic_cast<BStepEnd*>(end), nullptr);
    end->release();
    EXPECT_FALSE(creator->isValidID(BStepID::INVALID));
    EXPECT_TRUE(creator->isValidID(BStepID::PVP_STAGE_INFO));
}

TEST(BattleStepStringTest, NamesFollowTheIdTable)
{
    struct Case {
        int id;
        const char* text;
    };
    // 0 has a name although no step belongs to it; ids outside the table, here 43 and -1, give
    // UNKNOWN.
    for (const Case& entry :
         {Case{0, "BStepID::INVALID"}, Case{1, "BStepID::INIT"}, Case{5, "BStepID::SETUP_PARTY_STATUS"},
          Case{10, "BStepID::BATTLE_PROGRESS_AT"}, Case{39, "BStepID::GO_TO_WEB"}, Case{42, "BStepID::PVP_STAGE_INFO"},
          Case{43, "UNKNOWN"}, Case{-1, "UNKNOWN"}}) {
        EXPECT_EQ(BattleStepProgressors::getStepString(entry.id), entry.text);
    }
}

} // namespace
