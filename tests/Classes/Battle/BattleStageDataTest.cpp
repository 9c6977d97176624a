/*
 * Checks how a stage record is filled from a battle-start dictionary, how its counters and result
 * URL behave, and how it survives a full save and a quick save. Most cases build a record from
 * stageData() or from a smaller dictionary, and the save cases go through runningStage(), which
 * moves the stage into the middle of a battle. Setting up a stage also writes into the shared
 * battle system (AT clock, battle time, stopwatch, auto battle mode) and the user defaults, so
 * every case tears both down. The restore cases pass a saved dictionary through restoredLoadData,
 * optionally merge the quick save over it, and set up a second stage from the result.
 */
#include "Battle/BattleStageData.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattlePartyStatus.h"
#include "Battle/BattleQuestRetryData.h"
#include "Battle/BattleSpecialBoss.h"
#include "Battle/DeckInfo.h"
#include "Battle/Stage/BattleCombo.h"
#include "Battle/System.h"
#include "BattleRecordFixture.h"
#include "Connection/ServerSettings.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/PreparedRandomAccessor.h"
#include "Core/Save/SaveData.h"
#include "Core/Timer/StopWatch.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kServerRoot = "https://game.example:4430/";
// The server root plus the standard path: the answer expected whenever a stored result URL is not
// accepted.
constexpr const char* kFallback = "https://game.example:4430/battleend/start";

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

// Adds a known server root to the record fixture, since the fallback result URL is built from it,
// and clears the shared system and the user defaults after each case.
class BattleStageDataTest : public battletest::BattleRecordTest {
protected:
    void SetUp() override
    {
        BattleRecordTest::SetUp();
        ASSERT_TRUE(ServerSettings::setGameServerUrl(kServerRoot));
    }
    void TearDown() override
    {
        // Stage set-up leaves values in the system and in the user defaults, for example the auto
        // battle mode. Without these two calls they would leak into the next case.
        Battle::System::Destroy();
        engine::UserDefault::destroyInstance();
        BattleRecordTest::TearDown();
    }

    // A stage as the battle-start document's root gives it, every section filled.
    static engine::Dictionary* stageData()
    {
        // Numbers and flags are given as texts here, so the set-up has to convert them. Some
        // entries are there to be dropped or to differ from a default, and the cases below rely on
        // these exact values.
        engine::Dictionary* data = battletest::textDictionary({
            {"key", "3f9c2a7d"},
            {"stage_name", "Ember Gate"},
            {"leader_skill1", "atk+10"},
            {"leader_skill2", ""},
            {"result_url", "native://result?stage=3"},
            {"battle_id", "77"},
            {"battle_type", "0"},
            {"m_stage_id", "3012"},
            {"battle_count", "3"},
            {"background_id", "105"},
            {"my_num", "4"},
            {"point_sum", "1200"},
            {"mana_sum", "40"},
            {"amount", "300"},
            {"head_ui", "5"},
            {"is_auto_battle", "1"},
            {"battle_stage_index", "1"},
            {"get_silver_coin_num", "25"},
            {"get_mana_num", "6"},
            {"battle_after_effect_id", "2"},
            {"hit_count_max", "12"},
            {"battle_win_no", "3"},
            {"battle_lose_no", "4"},
            {"pt_status", "1#atk#20,NOT3#def#10"},
            {"pt_status_text", "Fire#attack up"},
            {"background_ef_back", "ef_rain"},
            {"background_ef_front", "ef_fog"},
            {"deck_no", "3"},
            {"start_type", "2"},
            {"random_ref_index", "17"},
            {"tutorial", "false"},
            {"use_stamina_complete", "true"},
        });
        // These four are typed value objects, not texts. For continue_limit the kind matters: the
        // text "3" counts as no limit and leaves -1, while the integer 5 is taken.
        data->setObject(engine::Integer::create(5), "continue_limit");
        data->setObject(engine::Double::create(1234.5), "total_wait");
        data->setObject(engine::Float::create(96.25f), "total_time");
        data->setObject(engine::Float::create(88.5f), "playing_time");
        engine::Array* bosses = engine::Array::create();
        bosses->addObject(battletest::textDictionary({{"no", "2"}, {"sboss_no", "1"}}));
        // An entry that is not a dictionary must be skipped, so three entries give two bosses.
        // Both numbers are 1-based in the record and 0-based when read: no 3 with sboss_no 4
        // becomes stage index 2 with enemies index 3.
        bosses->addObject(engine::String::create("not a boss"));
        bosses->addObject(battletest::textDictionary({{"no", "3"}, {"sboss_no", "4"}}));
        data->setObject(bosses, "sbosses");
        // Maps rarity to count. Rarity 1 keeps 2 boxes and rarity 3 keeps 1, while the entries for
        // rarity 0 and for count 0 must be left out.
        data->setObject(battletest::textDictionary({{"1", "2"}, {"3", "1"}, {"0", "5"}, {"2", "0"}}),
                        "get_tresure_box_num_by_rare");
        // Maps character number to formation index. Index 0 is a valid place for character 11, so
        // an empty text must read as absent (-1) and not as 0.
        data->setObject(battletest::textDictionary({{"11", "0"}, {"12", "2"}, {"13", ""}}), "formation_data");
        data->setObject(battletest::textDictionary(
                            {{"retry_can", "1"}, {"retry_on", "1"}, {"retry_recovery_on", "0"}, {"act_use", "10"}}),
                        "quest_retry_array");
        return data;
    }

    static BattleStageData* stage(engine::Dictionary* data)
    {
        // Takes the same route as the game's own set-up: create, then fill from one dictionary. An
        // empty dictionary is allowed and gives the defaults.
        BattleStageData* made = BattleStageData::create();
        made->setupWithData(data);
        return made;
    }

    // The stage of stageData() in the middle of its battle: a formation, more loot, a combo.
    static BattleStageData* runningStage()
    {
        BattleStageData* running = stage(stageData());
        // Three places, so the indexes 0 to 2 used below all exist. Characters 12 and 11 are then
        // kept at 0 and 2, the reverse of the record's formation_data, which lets a restore show
        // whether it read the live formation or the old one.
        running->initPartyFormation({{{225, 220}, 180}, {{80, 170}, 230}, {{200, 120}, 280}});
        running->getPartyFormation()->keep(12, 0);
        running->getPartyFormation()->keep(11, 2);
        // The count comes first, then the rarity: this is one box of rarity 2, a rarity the record
        // itself leaves empty.
        running->countupGotTresureBox(1, 2);
        // On top of the 25 coins of the record, which makes the 30 expected after a restore.
        running->countupGotSilverCoin(5);
        // The combo belongs to the system's data manager, not to the stage, yet the quick save has
        // to carry it. Each field gets a different value so that a swapped order in the saved text
        // shows up.
        BattleCombo* combo = Battle::System::sharedSystem()->getDataManager()->getComboData();
        combo->setAliveTime(1.5f);
        combo->setGaugeMax(10.0f);
        combo->setGauge(4.25f);
        combo->setCount(7);
        combo->setAddPer(3);
        combo->setBeforeAttackTarget(12);
        return running;
    }
};

// ---- result URL --------------------------------------------------------------------------------

struct ResultUrlCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    std::string name;
    std::string stored;
    std::string expected;
};

// Lets a failing case print its short name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ResultUrlCase& c)
{
    return out << c.name;
}

class BattleStageResultUrlTest : public BattleStageDataTest, public ::testing::WithParamInterface<ResultUrlCase> {};

TEST_P(BattleStageResultUrlTest, ChoosesWhereTheResultGoes)
{
    const ResultUrlCase& c = GetParam();
    BattleStageData* data = BattleStageData::create();
    // The same URL goes in by both routes, first through the set-up dictionary and then through
    // the setter, as both must apply the same choice.
    data->setupWithData(battletest::textDictionary({{"result_url", c.stored.c_str()}}));
    EXPECT_EQ(data->getResultURL(), c.expected);
    data->setResultURL(c.stored);
    EXPECT_EQ(data->getResultURL(), c.expected);
}

// Just the first case keeps its URL, because the text starts with the native scheme. Finding
// "native:" further on, or behind a leading space, is not enough, and web addresses fall back even
// when they name the game server itself. A check that searched the whole text would let the second
// to fifth cases through.
INSTANTIATE_TEST_SUITE_P(
    Urls, BattleStageResultUrlTest,
    ::testing::Values(
        ResultUrlCase{"NativeLinkAsGiven", "native://battle/result?x=1", "native://battle/result?x=1"},
        ResultUrlCase{"NativeInTheQueryFallsBack", "https://game.example:4430/r?via=native:", kFallback},
        ResultUrlCase{"NativeInAForeignHttpUrlFallsBack", "http://other-host/x?native:", kFallback},
        ResultUrlCase{"NativeAfterASpaceFallsBack", " native://battle/result", kFallback},
        ResultUrlCase{"ScriptMentioningNativeFallsBack", "javascript:alert(1)//native:", kFallback},
        ResultUrlCase{"EmptyFallsBack", "", kFallback},
        ResultUrlCase{"HttpsOnTheServerFallsBack", "https://game.example:4430/battleend/other", kFallback},
        ResultUrlCase{"HttpsElsewhereFallsBack", "https://elsewhere.example/result", kFallback},
        ResultUrlCase{"NeitherSchemeFallsBack", "battleend/custom", kFallback},
        ResultUrlCase{"HttpOnTheServerHostFallsBack", "http://game.example:4430/battleend/start", kFallback},
        ResultUrlCase{"HttpOnTheServerHostWithoutPortFallsBack", "http://game.example/battleend/delbtsv", kFallback},
        ResultUrlCase{"HttpElsewhereFallsBack", "http://elsewhere.example/result", kFallback},
        ResultUrlCase{"HttpInsideAnHttpsUrlFallsBack", "https://game.example:4430/r?next=http://elsewhere.example/",
                      kFallback},
        ResultUrlCase{"UpperCaseHttpFallsBack", "HTTP://elsewhere.example/result", kFallback}),
    [](const ::testing::TestParamInfo<ResultUrlCase>& info) { return info.param.name; });

TEST_F(BattleStageDataTest, TheSavedResultUrlIsTheOneInUse)
{
    engine::Dictionary* data = stageData();
    // Replaces the accepted native link with a web address before the set-up, so the stored text
    // and the URL in use differ. The save must hold the second, or a restore would bring the
    // unaccepted address back.
    data->setObject(engine::String::create("http://elsewhere.example/result"), "result_url");
    SaveData* save = stage(data)->saveData();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(DataConverter::toString(save->getDataDictionary()->objectForKey("result_url"), ""), kFallback);
}

// ---- set-up, flags and counters ----------------------------------------------------------------

TEST_F(BattleStageDataTest, TheSetUpFillsTheRecordAndTheBattlesTotals)
{
    BattleStageData* data = stage(stageData());
    EXPECT_EQ(data->getEncryptionKey(), "3f9c2a7d");
    EXPECT_EQ(data->getStageName(), "Ember Gate");
    EXPECT_EQ(data->getBattleID(), 77);
    EXPECT_EQ(data->getBattleType(), BattleStageData::BATTLE_TYPE_NORMAL);
    EXPECT_EQ(data->getStageID(), 3012);
    EXPECT_EQ(data->getBattleCount(), 3);
    EXPECT_EQ(data->getStageIndex(), 1);
    EXPECT_EQ(data->getHeadUI(), 5);
    EXPECT_EQ(data->getContinueCountLimit(), 5);
    EXPECT_FALSE(data->isSetup()) << "a battle-start document has no \"setup\"";
    EXPECT_TRUE(data->isUseStaminaComplete());
    EXPECT_EQ(data->getWaveStartEffectType(), 2);
    EXPECT_EQ(data->getBackgroundEffectIDBack(), "ef_rain");

    ASSERT_TRUE(data->isSpecialBoss());
    EXPECT_EQ(data->getSpecialBosses()->count(), 2u);
    // Looked up by the 0-based stage index; a stage without a boss gives null, as index 0 does
    // here.
    EXPECT_EQ(data->getSpecialBossByStageIndex(2)->getEnemiesIndex(), 3);
    EXPECT_EQ(data->getSpecialBossByStageIndex(0), nullptr);

    EXPECT_EQ(data->getTresureBoxCountByRare(1), 2);
    EXPECT_EQ(data->getTresureBoxCountByRare(3), 1);
    EXPECT_EQ(data->getTresureBoxCountByRare(0), 0) << "rarity 0 is not kept";
    EXPECT_EQ(data->getTresureBoxCountByRare(2), 0) << "count 0 is not kept";
    EXPECT_EQ(data->getFormationIndex(12), 2);
    EXPECT_EQ(data->getFormationIndex(11), 0);
    EXPECT_EQ(data->getFormationIndex(13), -1) << "an empty index is not kept";

    ASSERT_NE(data->getPartyStatus(), nullptr);
    // "1" adds attribute 1 and "NOT3" adds every attribute from 1 to 6 but 3. The merged list is
    // sorted and holds 1 once, although both parts name it.
    EXPECT_EQ(data->getPartyStatus()->getTargetAttributes(), (std::vector<int>{1, 2, 4, 5, 6}));
    EXPECT_EQ(data->getPartyStatus()->getDisplayText(), "Fire#attack up");
    ASSERT_NE(data->getDeckInfo(), nullptr);
    EXPECT_EQ(data->getDeckInfo()->getDeckNumber(), 3);
    ASSERT_NE(data->getRandomAccessor(), nullptr);
    EXPECT_EQ(data->getRandomAccessor()->getIndex(), 17);
    ASSERT_NE(data->getBattleQuestRetryData(), nullptr);
    EXPECT_EQ(data->getBattleQuestRetryData()->getUseAct(), 10);

    Battle::System* system = Battle::System::sharedSystem();
    // These three times do not stay on the stage record: the set-up passes them on to the AT
    // manager, the end monitor and the stopwatch of the shared system.
    EXPECT_DOUBLE_EQ(system->getATManager()->getTotalProgressWait(), 1234.5);
    EXPECT_FLOAT_EQ(system->getEndMonitor()->getElapsedTimeTotal(), 96.25f);
    EXPECT_FLOAT_EQ(system->getATManager()->getStopWatch()->getTime(), 88.5f);
}

TEST_F(BattleStageDataTest, AnEmptySetUpGivesTheDefaults)
{
    // Switched on beforehand, so that the 0 expected below proves the set-up turned it off.
    // Reading it back with a default of 1 also makes a merely missing key fail.
    settings()->setIntegerForKey("autoBattleMode", 1);
    BattleStageData* data = stage(engine::Dictionary::create());
    EXPECT_EQ(data->getContinueCountLimit(), -1);
    EXPECT_EQ(data->getWaveStartEffectType(), 1);
    EXPECT_EQ(data->getStageIndex(), 0);
    EXPECT_FALSE(data->isSpecialBoss());
    EXPECT_EQ(data->getSpecialBossByStageIndex(0), nullptr);
    EXPECT_EQ(data->getPartyStatus(), nullptr);
    // Deck info and random accessor exist even without any data, starting at 0, whereas the party
    // status stays null. Callers need a null check for the latter.
    EXPECT_EQ(data->getDeckInfo()->getDeckNumber(), 0);
    EXPECT_EQ(data->getRandomAccessor()->getIndex(), 0);
    EXPECT_EQ(data->getFormationIndex(0), -1);
    EXPECT_EQ(data->getResultURL(), kFallback);
    EXPECT_EQ(data->saveData(), nullptr) << "no key, no file";
    EXPECT_EQ(data->saveDataFast(), nullptr);
    EXPECT_EQ(settings()->getIntegerForKey("autoBattleMode", 1), 0) << "auto battle not allowed";
    EXPECT_EQ(Battle::System::sharedSystem()->getAutoBattleMode(), Battle::System::AUTO_BATTLE_MODE_OFF);

    engine::Dictionary* textLimit = battletest::textDictionary({{"continue_limit", "3"}});
    EXPECT_EQ(stage(textLimit)->getContinueCountLimit(), -1) << "only an integer is a limit";
}

TEST_F(BattleStageDataTest, CountersKeepTheirBounds)
{
    BattleStageData* data = stage(battletest::textDictionary({{"amount", "300"}}));
    // 300 - 500 would be -200; the amount stops at 0, and the 70 added afterwards counts from
    // there.
    data->subAmount(500);
    EXPECT_EQ(data->getAmount(), 0);
    data->addAmount(70);
    EXPECT_EQ(data->getAmount(), 70);

    // The setter keeps the larger value, so 4 after 7 changes nothing.
    data->setHitCountMax(7);
    data->setHitCountMax(4);
    EXPECT_EQ(data->getHitCountMax(), 7);

    // Arguments are count, then rarity. Two boxes of rarity 0 are counted as rarity 1, the counts
    // 0 and -4 add nothing, one box goes to rarity 3, and the nine of rarity 4 stay out of the
    // total: 2 + 0 + 1 = 3.
    data->countupGotTresureBox(2, 0);
    data->countupGotTresureBox(0, 3);
    data->countupGotTresureBox(-4, 2);
    data->countupGotTresureBox(1, 3);
    data->countupGotTresureBox(9, 4);
    EXPECT_EQ(data->getTresureBoxCountByRare(1), 2);
    EXPECT_EQ(data->getTresureBoxCountByRare(2), 0);
    EXPECT_EQ(data->getTresureBoxCountByRare(3), 1);
    EXPECT_EQ(data->getTresureBoxNumAll(), 3) << "rarity 4 is not among the three";

    // One more coin on top of INT_MAX must stay there; a plain signed addition would overflow,
    // which is undefined behaviour.
    data->countupGotSilverCoin(INT_MAX);
    data->countupGotSilverCoin(1);
    EXPECT_EQ(data->getSilverCoinNum(), INT_MAX);
    data->addNextStageIndex();
    EXPECT_EQ(data->getStageIndex(), 1);
    EXPECT_EQ(data->getStageIndexDebug(4), 4);
}

TEST_F(BattleStageDataTest, RemainingContinuesCountTheStoredContinues)
{
    struct Case {
        int limit;
        int used;
        int remaining;
    };
    // Limit 3 with 5 used stops at 0 instead of -2, and with 1 used leaves 2. A limit of 0 is a
    // set limit with nothing left, while -1 means no limit and is returned as -1 whatever has been
    // used.
    for (const Case& c : {Case{3, 5, 0}, Case{3, 1, 2}, Case{0, 0, 0}, Case{-1, 2, -1}}) {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::Integer::create(c.limit), "continue_limit");
        // The number of used continues is read from the user defaults, not from the stage's
        // dictionary.
        settings()->setIntegerForKey("battleContinueCount", c.used);
        BattleStageData* stageData = stage(data);
        EXPECT_EQ(stageData->isSetContinueLimit(), c.limit >= 0);
        EXPECT_EQ(stageData->getRemainingContinueCount(), c.remaining) << c.limit << " " << c.used;
    }
}

// ---- save and restore --------------------------------------------------------------------------

TEST_F(BattleStageDataTest, TheSavesHoldTheStageAsTexts)
{
    BattleStageData* running = runningStage();
    // The fixture's name doubles as the expected file name of the save. Since the canonical text
    // includes each leaf's kind, a number saved as an integer instead of a text fails the
    // comparison.
    for (const auto& [save, fixture] : {std::pair{running->saveData(), "sv_battle_stage.plist"},
                                        std::pair{running->saveDataFast(), "sv_battle_stage_fast.plist"}}) {
        ASSERT_NE(save, nullptr) << fixture;
        EXPECT_EQ(save->getFileName(), fixture);
        engine::Dictionary* expected = battletest::plistFixture(fixture);
        ASSERT_NE(expected, nullptr) << fixture;
        EXPECT_EQ(battletest::canonical(save->getDataDictionary()), battletest::canonical(expected)) << fixture;
    }
}

TEST_F(BattleStageDataTest, ARestoredStageSetsUpTheSameStage)
{
    BattleStageData* running = runningStage();
    // Goes through the scrambled file and not just the dictionary in memory, so a value the file
    // format cannot hold would be noticed.
    engine::Dictionary* full = battletest::throughSaveFile(running->saveData());
    ASSERT_NE(full, nullptr);
    BattleStageData* restored = stage(running->restoredLoadData(full));

    // Tells a restored stage from a new one: the same flag is false after a set-up from a
    // battle-start document.
    EXPECT_TRUE(restored->isSetup());
    EXPECT_EQ(restored->getEncryptionKey(), "3f9c2a7d");
    EXPECT_EQ(restored->getBattleID(), 77);
    EXPECT_EQ(restored->getStageID(), 3012);
    EXPECT_EQ(restored->getSilverCoinNum(), 30);
    EXPECT_EQ(restored->getTresureBoxCountByRare(2), 1);
    EXPECT_EQ(restored->getContinueCountLimit(), 5);
    EXPECT_TRUE(restored->isUseStaminaComplete());
    // The places kept during the battle, not the 2 and 0 of the original record for these two
    // characters.
    EXPECT_EQ(restored->getFormationIndex(12), 0);
    EXPECT_EQ(restored->getFormationIndex(11), 2);
    EXPECT_EQ(restored->getDeckInfo()->getDeckNumber(), 3);
    EXPECT_EQ(restored->getResultURL(), "native://result?stage=3");
    EXPECT_EQ(restored->getSpecialBossByStageIndex(1)->getEnemiesIndex(), 0);
    EXPECT_EQ(restored->getPartyStatus()->createSaveStringOfSetup(), "1#atk#20,NOT3#def#10");
    EXPECT_EQ(restored->getBattleQuestRetryData()->getUseAct(), 10);

    // Saved again, the stage gives the same file but for the formation, which the battle screens
    // rebuild from the restored index map.
    engine::Dictionary* again = restored->saveData()->getDataDictionary()->shallowCopy();
    // Copied because the next line removes a key; the save's own dictionary must stay as it is.
    engine::Dictionary* first = running->saveData()->getDataDictionary()->shallowCopy();
    first->removeObjectForKey("formation_data");
    EXPECT_EQ(battletest::canonical(again), battletest::canonical(first));
}

TEST_F(BattleStageDataTest, AQuickSaveBringsBackTheRunningValues)
{
    BattleStageData* running = runningStage();
    // Taken before the changes below, so each changed value found in the resumed stage can come
    // only from the quick save.
    engine::Dictionary* full = battletest::throughSaveFile(running->saveData());
    // 6 mana of the record plus 4 gives the 10 expected below, and the stage index goes from 1 to
    // 2.
    running->countupGotMana(4);
    running->addNextStageIndex();
    // The argument is not the step: the index moves by one, from 17 to 18.
    running->getRandomAccessor()->incrementIndex(100);
    running->setBattleEnded(true);
    engine::Dictionary* fast = battletest::throughSaveFile(running->saveDataFast());
    ASSERT_NE(fast, nullptr);

    engine::Dictionary* setup = running->restoredLoadData(full);
    // The quick save is merged into the dictionary passed in and that same object comes back, so
    // its earlier contents do not survive the call.
    ASSERT_EQ(running->restoredLoadDataFast(fast, setup), setup);
    // Order of the fields: alive time, gauge maximum, gauge, count, added percentage, last target.
    // The three floats are written with six decimals.
    EXPECT_EQ(DataConverter::toString(setup->objectForKey("combo_data"), ""), "1.500000,10.000000,4.250000,7,3,12");
    BattleStageData* resumed = stage(setup);
    EXPECT_EQ(resumed->getManaNum(), 10);
    EXPECT_EQ(resumed->getStageIndex(), 2);
    EXPECT_EQ(resumed->getRandomAccessor()->getIndex(), 18);
    EXPECT_TRUE(resumed->isBattleEnded());
    EXPECT_EQ(resumed->getStageName(), "Ember Gate") << "from the full file";

    // A missing quick save is allowed: the full record comes back usable, with random_ref_index at
    // 0. The default of -1 shows that the key is really there.
    engine::Dictionary* none = running->restoredLoadDataFast(nullptr, running->restoredLoadData(full));
    EXPECT_EQ(DataConverter::toInt(none->objectForKey("random_ref_index"), -1), 0);
}

// The AT clock and turn order go on from the quick save: the carry short of a whole unit, the
// stand-by list in its order (an enemy ahead of a unit, which a fresh count would put behind),
// the battle time in double; and the retry choice and stamina figures of the quick save win over
// the full save's. A stage without the list (a new battle) starts its wave with an empty one.
TEST_F(BattleStageDataTest, AQuickSaveBringsBackTheATClockTheStandByOrderAndTheRetryChoice)
{
    Battle::System* system = Battle::System::sharedSystem();
    ATManager* at = system->getATManager();
    BattleStageData* running = runningStage();
    engine::Dictionary* full = battletest::throughSaveFile(running->saveData());
    // 12 is put ahead of 1 and 3 on purpose, an order that sorting by number would not give.
    for (int number : {12, 1, 3}) {
        at->addStandByCharacterNumber(number);
    }
    at->updateAT(0.0123456f);
    // Read back instead of written out as a number, since the comparison below is exact and a
    // carry rounded on its way through the file would fail it.
    const float carry = at->getCarryOverAT();
    // The nearest float to this value is 1800, so a step through float, or a text with six
    // decimals, would lose the last part.
    system->getEndMonitor()->setElapsedTimeTotal(1800.0000001);
    BattleQuestRetryData* retry = running->getBattleQuestRetryData();
    // Each of these differs from the retry values in the full save, where for instance retry_on
    // was 1, so the check shows which of the two saves won.
    retry->setUseRetryFlg(0);
    retry->setAct(40);
    retry->setMaxAct(120);
    retry->setRecoveryItemNum(3);
    engine::Dictionary* fast = battletest::throughSaveFile(running->saveDataFast());
    engine::Dictionary* setup = running->restoredLoadDataFast(fast, running->restoredLoadData(full));

    // The running and the resumed stage share one system. Unless its clock, stand-by list and
    // battle time are cleared here, the old values would still be there and the checks below would
    // pass without any restore.
    at->setupForStart();
    at->resetStandByCharacterNumber();
    system->getEndMonitor()->setElapsedTimeTotal(0.0);
    BattleStageData* resumed = stage(setup);
    EXPECT_EQ(at->getCarryOverAT(), carry);
    EXPECT_EQ(system->getEndMonitor()->getElapsedTimeTotal(), 1800.0000001);
    // The set-up only hands the list over; it becomes the stand-by order when the wave starts.
    // That uses it up, so the second call ends with an empty list.
    at->setupStageStart();
    EXPECT_EQ(at->getStandByCharacterNumbers(), (std::vector<int>{12, 1, 3}));
    at->setupStageStart();
    EXPECT_TRUE(at->getStandByCharacterNumbers().empty()) << "the list read back serves one wave set-up";
    BattleQuestRetryData* resumedRetry = resumed->getBattleQuestRetryData();
    EXPECT_EQ(resumedRetry->getUseRetryFlg(), 0);
    EXPECT_EQ(resumedRetry->getAct(), 40);
    EXPECT_EQ(resumedRetry->getMaxAct(), 120);
    EXPECT_EQ(resumedRetry->getRecoveryItemNum(), 3);

    // A leftover number from an earlier wave. Setting up a stage whose data has no stand-by list
    // and starting its wave must clear it.
    at->addStandByCharacterNumber(5);
    stage(stageData());
    at->setupStageStart();
    EXPECT_TRUE(at->getStandByCharacterNumbers().empty());
}

} // namespace
