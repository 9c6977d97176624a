/*
 * Checks how dictionaries from a direction file are turned into the lists and flags of one
 * direction, and how batches of directions are queued for playing. BattleDirections does the
 * converting: each setter takes the direction to fill and a piece of the file, and most tests then
 * read the result back from that direction. A recurring rule is that the file's dictionaries stay
 * unchanged, so entries are added as copies, with background actions as the exception. Null input
 * is passed to many setters to show that it adds nothing.
 */
#include "Battle/Action/BattleDirections.h"
#include "Battle/Action/DirectionData.h"
#include "Battle/Action/DirectionsQueue.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// A dictionary of text values, as a direction file read from a plist holds them.
engine::Dictionary* textsOf(const Texts& texts)
{
    // The dictionary belongs to the autorelease pool and stays valid until the fixture empties it.
    // The values are text on purpose, so that conversions to numbers or flags have to happen in
    // the code under test.
    engine::Dictionary* dictionary = engine::Dictionary::create();
    for (const auto& [key, value] : texts) {
        dictionary->setObject(engine::String::create(value), key);
    }
    return dictionary;
}

std::vector<std::string> keysOf(const engine::Dictionary* dictionary)
{
    // Returned by value, so a list taken before a call is a snapshot that can be compared with the
    // keys afterwards.
    return dictionary->keys();
}

std::string text(engine::Dictionary* dictionary, const char* key)
{
    return DataConverter::toString(dictionary->objectForKey(key), "<none>");
}

engine::Dictionary* at(engine::Array* list, std::size_t index)
{
    // An entry of another type comes back as null, not as a wrongly typed pointer.
    return dynamic_cast<engine::Dictionary*>(list->getObjectAtIndex(index));
}

// Gives each test a fresh builder and one empty direction to fill. The parameterised fixtures
// below extend it.
class BattleDirectionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _directions = BattleDirections::create();
        _direction = DirectionData::create();
    }
    void TearDown() override
    {
        _direction.reset();
        _directions.reset();
        // The pool is emptied after the two references are dropped, so what a test created does
        // not live on into the next one.
        engine::AutoreleasePool::getInstance().clear();
    }

    engine::RefPtr<BattleDirections> _directions;
    engine::RefPtr<DirectionData> _direction;
};

// ---- the queue --------------------------------------------------------------------------------

TEST_F(BattleDirectionsTest, TheQueueHandsOutBatchesInOrderAndKeepsTheTakenOnes)
{
    DirectionsQueue* queue = _directions->getDirectionsQueue();
    ASSERT_NE(queue, nullptr);
    EXPECT_FALSE(queue->isKeepingData());
    // Taking from an empty queue gives null and is not an error, both before the first batch and
    // after the last.
    EXPECT_EQ(queue->dequeue(), nullptr);

    engine::Array* first = engine::Array::create();
    engine::Array* second = engine::Array::create();
    queue->enqueue(first);
    // A null batch is dropped: the count below is 2, and the second batch follows directly on the
    // first.
    queue->enqueue(nullptr);
    queue->enqueue(second);
    EXPECT_EQ(queue->getItemCount(), 2u);
    EXPECT_TRUE(queue->isKeepingData());

    // Asking for the executable directions takes the next batch from the queue just as dequeue
    // does. Calling it twice therefore gives two different batches.
    EXPECT_EQ(_directions->getExecutableDirections(), first);
    EXPECT_TRUE(queue->isKeepingData());
    EXPECT_EQ(queue->dequeue(), second);
    // This flag speaks of batches still waiting, while the item count also includes those already
    // taken. Here nothing waits, yet two items are held.
    EXPECT_FALSE(queue->isKeepingData());
    EXPECT_EQ(_directions->getExecutableDirections(), nullptr);
    EXPECT_EQ(queue->dequeue(), nullptr);
    // Taken batches stay held: the directions of a command live while it plays.
    EXPECT_EQ(queue->getItemCount(), 2u);
    // One reference is the autorelease pool's and the other the queue's. After removeAllItems the
    // pool's is left, which brings the count down to 1.
    EXPECT_EQ(first->getReferenceCount(), 2u);

    queue->removeAllItems();
    EXPECT_EQ(queue->getItemCount(), 0u);
    EXPECT_EQ(first->getReferenceCount(), 1u);
}

// ---- direction fields -------------------------------------------------------------------------

TEST_F(BattleDirectionsTest, ADirectionStartsWithItsDefaults)
{
    // Number 0 and the invalid command type stand for "not set", while waiting for the finish is
    // on from the start.
    EXPECT_EQ(_direction->getExecutorNumber(), 0u);
    EXPECT_EQ(_direction->getTargetNumber(), 0u);
    EXPECT_EQ(_direction->getAllTargetCount(), 0);
    EXPECT_TRUE(_direction->getWaitFinish());
    EXPECT_EQ(_direction->getCommandId(), 0);
    EXPECT_EQ(_direction->getCommandType(), COMMAND_TYPE_INVALID);
    EXPECT_EQ(_direction->getTargetType(), COMMAND_TARGET_ALONE);
    // Null here means that the file said nothing, which differs from a flag that is present and
    // false.
    EXPECT_EQ(_direction->getSpectrumFlag(), nullptr);
    EXPECT_EQ(_direction->getTransformationData(), nullptr);
    // The lists exist from the beginning and are merely empty, so they can be read without a null
    // check.
    for (engine::Array* list :
         {_direction->getMotions(), _direction->getDirectionDamages(), _direction->getDirectionHpDropItems(),
          _direction->getDirectionMpDropItems(), _direction->getEffects(), _direction->getBGActions()}) {
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 0u);
    }
}

// ---- motions ----------------------------------------------------------------------------------

struct MotionCase {
    // Used as the test's name, so it must be unique among the cases.
    const char* name;
    const char* key;
    // The motion name expected on each side; an empty text means that this side must stay
    // untouched.
    const char* executorMotion;
    const char* targetMotion;
};

// The base is a plain test fixture, so the parameter interface is mixed in beside it. That way the
// direction set-up is reused unchanged.
class BattleDirectionsMotionTest : public BattleDirectionsTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(BattleDirectionsMotionTest, AMotionIsACopyUnderItsKeyAndNamesTheMotionOfItsSide)
{
    const MotionCase& c = GetParam();
    // Delay is given as text and Duration is left out, which covers both a conversion and a
    // filled-in default in the same call.
    engine::Dictionary* file =
        textsOf({{"Name", "dash"}, {"Delay", "0.25"}, {"JumpHeight", "40"}, {"WaitFinish", "no"}});
    const std::vector<std::string> before = keysOf(file);
    _directions->setCharacterMotion(_direction.get(), file, c.key);

    ASSERT_EQ(_direction->getMotions()->count(), 1u);
    engine::Dictionary* motion = at(_direction->getMotions(), 0);
    EXPECT_NE(motion, file);
    EXPECT_EQ(text(motion, "KeyName"), c.key);
    EXPECT_EQ(text(motion, "Name"), "dash");
    // The cast shows that the copy holds a real number object where the file had the text "0.25".
    EXPECT_NE(dynamic_cast<engine::Float*>(motion->objectForKey("Delay")), nullptr);
    EXPECT_FLOAT_EQ(DataConverter::toFloat(motion->objectForKey("Delay"), -1.0f), 0.25f);
    // The fallback of -1 would appear if the key were missing, so 0 proves that a Duration was
    // added to the copy.
    EXPECT_FLOAT_EQ(DataConverter::toFloat(motion->objectForKey("Duration"), -1.0f), 0.0f);
    // JumpHeight and WaitFinish are carried over as the text they were; the conversion does not
    // touch them.
    EXPECT_EQ(text(motion, "JumpHeight"), "40");
    EXPECT_EQ(text(motion, "WaitFinish"), "no");
    EXPECT_EQ(_direction->getExecutorMotionID(), c.executorMotion);
    EXPECT_EQ(_direction->getTargetMotionID(), c.targetMotion);
    EXPECT_EQ(keysOf(file), before) << "the file's dictionary gains no keys";
}

// Just the exact key "ExecutorMotion" names the executor's side. "ExecutorMotion2" already counts
// as the target's, so a comparison by prefix would break the second case.
INSTANTIATE_TEST_SUITE_P(Keys, BattleDirectionsMotionTest,
                         ::testing::Values(MotionCase{"Executor", "ExecutorMotion", "dash", ""},
                                           MotionCase{"LongerExecutorKey", "ExecutorMotion2", "", "dash"},
                                           MotionCase{"Target", "TargetMotion", "", "dash"}),
                         [](const ::testing::TestParamInfo<MotionCase>& info) { return info.param.name; });

TEST_F(BattleDirectionsTest, MotionIdsFallBackToNoMotionAndNullMotionsAddNothing)
{
    // An empty and a null name both become "no_motion", so readers of the id get a name in either
    // case. A real name given later replaces it.
    _directions->setExecutorMotion(_direction.get(), "");
    _directions->setTargetMotion(_direction.get(), nullptr);
    EXPECT_EQ(_direction->getExecutorMotionID(), "no_motion");
    EXPECT_EQ(_direction->getTargetMotionID(), "no_motion");
    _directions->setExecutorMotion(_direction.get(), "attack");
    EXPECT_EQ(_direction->getExecutorMotionID(), "attack");
    _directions->setCharacterMotion(_direction.get(), nullptr, "ExecutorMotion");
    EXPECT_EQ(_direction->getMotions()->count(), 0u);
}

// ---- numbers and drops ------------------------------------------------------------------------

TEST_F(BattleDirectionsTest, DamagesAndDropsAreCopiesWithTheirValues)
{
    // The same dictionary feeds a damage and two drops. If one of the calls wrote into it, extra
    // keys would show up in the comparison after them.
    engine::Dictionary* file = textsOf({{"Delay", "0.5"}, {"Effect", "hit"}});
    _directions->setDamageData(_direction.get(), file, 1, 120, true);
    _directions->setHpDropItemData(_direction.get(), file, 3);
    _directions->setMpDropItemData(_direction.get(), file, 2);
    EXPECT_EQ(keysOf(file), (std::vector<std::string>{"Delay", "Effect"}));

    // The numbers come from the arguments and are added to the copy, next to the Delay and Effect
    // taken from the file.
    engine::Dictionary* damage = at(_direction->getDirectionDamages(), 0);
    EXPECT_EQ(DataConverter::toInt(damage->objectForKey("DamageValue"), 0), 120);
    EXPECT_EQ(DataConverter::toInt(damage->objectForKey("DamageIndex"), 0), 1);
    EXPECT_TRUE(DataConverter::toBool(damage->objectForKey("IsCritical"), false));
    EXPECT_FLOAT_EQ(DataConverter::toFloat(damage->objectForKey("Delay"), 0.0f), 0.5f);
    EXPECT_EQ(text(damage, "Effect"), "hit");
    EXPECT_EQ(DataConverter::toInt(at(_direction->getDirectionHpDropItems(), 0)->objectForKey("HpHealValue"), 0), 3);
    EXPECT_EQ(DataConverter::toInt(at(_direction->getDirectionMpDropItems(), 0)->objectForKey("MpHealValue"), 0), 2);
    // Each drop has a copy of its own, so the MP value never turns up in the HP entry although
    // both started from the same file.
    EXPECT_FALSE(at(_direction->getDirectionHpDropItems(), 0)->hasKey("MpHealValue"));

    // The cut goes into the dictionary handed in: the builder's own copy.
    engine::Dictionary* copy = file->shallowCopy();
    _directions->setDamageCutData(copy, 40, 2);
    // A null dictionary is accepted and ignored.
    _directions->setDamageCutData(nullptr, 1, 1);
    EXPECT_EQ(DataConverter::toInt(copy->objectForKey("DamageCutValue"), 0), 40);
    EXPECT_EQ(DataConverter::toInt(copy->objectForKey("DamageCutStatus"), 0), 2);
    // A shallow copy has its own set of keys, so adding the cut to it leaves the file's dictionary
    // as it was.
    EXPECT_FALSE(file->hasKey("DamageCutValue"));
}

// ---- effects, serifs, background --------------------------------------------------------------

struct EffectCase {
    const char* name;
    // The entries as the file would give them. The last case has no Name at all and must still be
    // accepted.
    Texts effect;
    const char* copiedKey; // the key that holds "CommandName", or null
};

class BattleDirectionsEffectTest : public BattleDirectionsTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(BattleDirectionsEffectTest, AnEffectKeepsItsNameAndTheCharacterTextsCopyTheCommandName)
{
    const EffectCase& c = GetParam();
    engine::Dictionary* file = textsOf(c.effect);
    const std::vector<std::string> before = keysOf(file);
    _directions->setEffectData(_direction.get(), file);
    // The null call adds no entry, which is why one effect is expected after two calls.
    _directions->setEffectData(_direction.get(), nullptr);
    ASSERT_EQ(_direction->getEffects()->count(), 1u);
    engine::Dictionary* effect = at(_direction->getEffects(), 0);
    if (c.copiedKey != nullptr) {
        // For these two effects the name doubles as the key: an effect named "cutin_character"
        // gets a key "cutin_character" holding the command name "Fire".
        EXPECT_EQ(text(effect, c.copiedKey), "Fire");
    }
    // Checks the opposite as well: the key of the other character text must be absent, and for
    // other effects both must be.
    for (const char* key : {"serif_character", "cutin_character"}) {
        if (c.copiedKey == nullptr || std::string(key) != c.copiedKey) {
            EXPECT_FALSE(effect->hasKey(key)) << key;
        }
    }
    EXPECT_EQ(keysOf(file), before) << "the file's dictionary gains no keys";
}

INSTANTIATE_TEST_SUITE_P(
    Names, BattleDirectionsEffectTest,
    ::testing::Values(EffectCase{"Serif", {{"Name", "serif_character"}, {"CommandName", "Fire"}}, "serif_character"},
                      EffectCase{"Cutin", {{"Name", "cutin_character"}, {"CommandName", "Fire"}}, "cutin_character"},
                      EffectCase{"OtherEffect", {{"Name", "fire"}, {"CommandName", "Fire"}}, nullptr},
                      EffectCase{"NoName", {{"CommandName", "Fire"}}, nullptr}),
    [](const ::testing::TestParamInfo<EffectCase>& info) { return info.param.name; });

TEST_F(BattleDirectionsTest, ASerifBecomesASerifEffectEvenWithAnEmptyOrMissingText)
{
    // Three kinds of input: a text, an empty text and no text at all. The last two must give the
    // same result, an effect with an empty command name.
    engine::Dictionary* spoken = textsOf({{"Text", "Take this!"}});
    engine::Dictionary* empty = textsOf({{"Text", ""}});
    engine::Dictionary* silent = textsOf({{"Delay", "0.1"}});
    for (engine::Dictionary* serif : {spoken, empty, silent}) {
        _directions->setSerifData(_direction.get(), serif);
    }
    _directions->setSerifData(_direction.get(), nullptr);
    // The missing text still makes an entry and the null dictionary does not, so four calls leave
    // three effects.
    ASSERT_EQ(_direction->getEffects()->count(), 3u);
    const std::vector<std::string> texts = {"Take this!", "", ""};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        engine::Dictionary* effect = at(_direction->getEffects(), i);
        EXPECT_EQ(text(effect, "Name"), "serif_character");
        EXPECT_EQ(text(effect, "CommandName"), texts[i]);
        // The text arrives under both keys, so a serif ends up in the same form as a serif effect
        // that was written in the file directly.
        EXPECT_EQ(text(effect, "serif_character"), texts[i]);
    }
    // Name and CommandName are added to the effect's copy; the serif handed in must not gain them.
    EXPECT_FALSE(spoken->hasKey("Name"));
    EXPECT_FALSE(silent->hasKey("CommandName"));
}

TEST_F(BattleDirectionsTest, BackgroundActionsAreKeptAsTheyAre)
{
    engine::Dictionary* shake = textsOf({{"Name", "shake"}});
    _directions->setBGActionData(_direction.get(), shake);
    _directions->setBGActionData(_direction.get(), nullptr);
    ASSERT_EQ(_direction->getBGActions()->count(), 1u);
    // The very same object is stored, not a copy, unlike motions and effects. A change made
    // through the direction would therefore reach the file's dictionary.
    EXPECT_EQ(_direction->getBGActions()->getObjectAtIndex(0), shake);
}

// ---- flags ------------------------------------------------------------------------------------

struct FlagCase {
    // One text from the file and what both flags must make of it.
    const char* name;
    const char* text; // null: no value in the file
    bool waitFinish;
    int spectrum; // -1: no flag
};

// Adds the parameter to the common fixture, as for the motions and effects above.
class BattleDirectionsFlagTest : public BattleDirectionsTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(BattleDirectionsFlagTest, WaitFinishIsOffOnlyForNoAndTheSpectrumFlagReadsAsABoolean)
{
    const FlagCase& c = GetParam();
    engine::String* value = c.text != nullptr ? engine::String::create(c.text) : nullptr;
    // Set to true first, so that a false afterwards can only come from the text.
    _direction->setWaitFinish(true);
    _directions->setWaitFinishFlag(_direction.get(), value);
    // Both setters get the same value, which shows where their reading of it differs.
    _directions->setSpectrumFlag(_direction.get(), value);
    EXPECT_EQ(_direction->getWaitFinish(), c.waitFinish);
    if (c.spectrum < 0) {
        EXPECT_EQ(_direction->getSpectrumFlag(), nullptr);
    } else {
        // The pointer must be checked before its value is read, since a flag that was never given
        // is null.
        ASSERT_NE(_direction->getSpectrumFlag(), nullptr);
        EXPECT_EQ(_direction->getSpectrumFlag()->getValue(), c.spectrum == 1);
    }
}

// Waiting is switched off by the exact text "no" alone: "NO" and an empty text leave it on. The
// spectrum flag is true for "yes", "1" and "true" and false for the other texts, while an absent
// value creates no flag at all.
INSTANTIATE_TEST_SUITE_P(FlagTexts, BattleDirectionsFlagTest,
                         ::testing::Values(FlagCase{"No", "no", false, 0}, FlagCase{"UpperNo", "NO", true, 0},
                                           FlagCase{"Yes", "yes", true, 1}, FlagCase{"One", "1", true, 1},
                                           FlagCase{"True", "true", true, 1}, FlagCase{"Empty", "", true, 0},
                                           FlagCase{"Absent", nullptr, true, -1}),
                         [](const ::testing::TestParamInfo<FlagCase>& info) { return info.param.name; });

TEST_F(BattleDirectionsTest, TransformationDataIsAnEmptyDictionaryWhosePresenceCounts)
{
    // The dictionary carries no data; that it exists is the whole message, so readers should test
    // for null and not for a count.
    _directions->setTransformationData(_direction.get());
    ASSERT_NE(_direction->getTransformationData(), nullptr);
    EXPECT_EQ(_direction->getTransformationData()->count(), 0u);
}

} // namespace
