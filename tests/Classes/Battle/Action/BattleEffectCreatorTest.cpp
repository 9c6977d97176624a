/*
 * Checks how effects are made from an id or a name, and how the ready-made set-ups fill in the
 * data that effects work from. One table ties each id to its name and exact class, and a
 * parameterised test sends its rows through both look-ups, so the two routes have to agree. The
 * remaining tests cover ids and names outside the table and the helper functions: some hand back
 * an effect that already holds its set-up data, others a direction whose dictionary still has to
 * be passed to an effect. Cases about characters need the battle set up first, and the stage built
 * before a view is used.
 */
#include "Battle/Action/BattleEffectCreator.h"

#include "Battle/Action/BattleCCBDelete.h"
#include "Battle/Action/BattleCCBEffectCharacter.h"
#include "Battle/Action/BattleCCBEffectCutin.h"
#include "Battle/Action/BattleCCBEffectStage.h"
#include "Battle/Action/BattleCCBFxAttributeDamage.h"
#include "Battle/Action/BattleCCBFxDamage.h"
#include "Battle/Action/BattleCCBTest.h"
#include "Battle/Action/BattleSpriteEffect.h"
#include "Battle/Action/CharacterBottomCCBEffect.h"
#include "Battle/Action/CharacterBottomParticlesEffect.h"
#include "Battle/Action/CharacterCCBEffect.h"
#include "Battle/Action/CharacterCutinEffect.h"
#include "Battle/Action/CharacterCutinV2Effect.h"
#include "Battle/Action/CharacterCutinV3Effect.h"
#include "Battle/Action/CharacterSerifEffect.h"
#include "Battle/Action/CharacterTopParticlesEffect.h"
#include "Battle/Action/CommandStrongAttackEffect.h"
#include "Battle/Action/CriticalEffect.h"
#include "Battle/Action/DamageMagicFlameEffect.h"
#include "Battle/Action/DamageValueAddEffect.h"
#include "Battle/Action/DamageValueTotalEffect.h"
#include "Battle/Action/DeleteEffect.h"
#include "Battle/Action/DirectionData.h"
#include "Battle/Action/FigaEffect.h"
#include "Battle/Action/FilaEffect.h"
#include "Battle/Action/FireEffect.h"
#include "Battle/Action/MPChargeValueOfDropItemEffect.h"
#include "Battle/Action/MoveToCharacterCCBEffect.h"
#include "Battle/Action/MoveToExecutorCCBEffect.h"
#include "Battle/Action/MoveToExecutorFromTargetCCBEffect.h"
#include "Battle/Action/MoveToPointFromTopAtRandomCCBEffect.h"
#include "Battle/Action/MoveToTargetCCBEffect.h"
#include "Battle/Action/MoveToTargetFromExecutorCCBEffect.h"
#include "Battle/Action/ParticleEffectExplosion.h"
#include "Battle/Action/ParticleEffectFlareWide.h"
#include "Battle/Action/ParticleEffectSlash.h"
#include "Battle/Action/ParticlePoison.h"
#include "Battle/Action/PlaySEEffect.h"
#include "Battle/Action/RecoveryValueEffect.h"
#include "Battle/Action/RecoveryValueOfDropItemEffect.h"
#include "Battle/Action/StageCCBEffect.h"
#include "Battle/Action/TimeControlEffect.h"
#include "Core/Json/DataConverter.h"
#include "support/BattleStageFixture.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <typeinfo>

namespace {

using testsupport::BattleStageFixture;

// One expected row of the id table. A new effect id needs a row here, and the size checked in the
// table test has to follow when that id has a name.
struct EffectRow {
    int id;
    // Empty for an id without a name, never null, because the test reads the first character
    // without a null check.
    const char* name;
    // The exact class the id makes; none for the ids that make nothing.
    const std::type_info* made;
};

// The std::type_info behind the pointer lives until the program ends, so its address can sit in a
// static table.
template <typename T> const std::type_info* classOf()
{
    return &typeid(T);
}

// Ids 35, 36, 38 and 44 have no name, yet 44 still makes an effect. Row 0 and the three rows
// ending in "_index" are the reverse: they have a name but make nothing. Ids 41 and 42 share a
// class, so the class alone does not tell which id was used.
const EffectRow kTable[] = {
    {0, "invalid_id", nullptr},
    {1, "ccaction_effects_index", nullptr},
    {2, "damage_add", classOf<DamageValueAddEffect>()},
    {3, "damage_total", classOf<DamageValueTotalEffect>()},
    {4, "critical", classOf<CriticalEffect>()},
    {5, "recovery_value", classOf<RecoveryValueEffect>()},
    {6, "recovery_value_drop_item", classOf<RecoveryValueOfDropItemEffect>()},
    {7, "mp_charge_value_drop_item", classOf<MPChargeValueOfDropItemEffect>()},
    {8, "serif_character", classOf<CharacterSerifEffect>()},
    {9, "cutin_character", classOf<CharacterCutinEffect>()},
    {10, "cutin_v2_character", classOf<CharacterCutinV2Effect>()},
    {11, "cutin_v3_character", classOf<CharacterCutinV3Effect>()},
    {12, "character_top_particles", classOf<CharacterTopParticlesEffect>()},
    {13, "character_bottom_particles", classOf<CharacterBottomParticlesEffect>()},
    {14, "character_ccb", classOf<CharacterCCBEffect>()},
    {15, "character_bottom_ccb", classOf<CharacterBottomCCBEffect>()},
    {16, "move_to_character_ccb", classOf<MoveToCharacterCCBEffect>()},
    {17, "move_to_target_ccb", classOf<MoveToTargetCCBEffect>()},
    {18, "move_to_target_from_executor_ccb", classOf<MoveToTargetFromExecutorCCBEffect>()},
    {19, "move_to_executor_ccb", classOf<MoveToExecutorCCBEffect>()},
    {20, "move_to_executor_from_target_ccb", classOf<MoveToExecutorFromTargetCCBEffect>()},
    {21, "stage_ccb", classOf<StageCCBEffect>()},
    {22, "move_to_point_from_top_random", classOf<MoveToPointFromTopAtRandomCCBEffect>()},
    {23, "time_control", classOf<TimeControlEffect>()},
    {24, "play_se", classOf<PlaySEEffect>()},
    {25, "command_strong_attack", classOf<CommandStrongAttackEffect>()},
    {26, "delete", classOf<DeleteEffect>()},
    {27, "fire", classOf<FireEffect>()},
    {28, "fila", classOf<FilaEffect>()},
    {29, "figa", classOf<FigaEffect>()},
    {30, "damage_magic_flame", classOf<DamageMagicFlameEffect>()},
    {31, "particle_effects_index", nullptr},
    {32, "attack_normal_slash", classOf<ParticleEffectSlash>()},
    {33, "explosion_dome", classOf<ParticleEffectExplosion>()},
    {34, "flare_wide", classOf<ParticleEffectFlareWide>()},
    {35, "", nullptr},
    {36, "", nullptr},
    {37, "poison", classOf<ParticlePoison>()},
    {38, "", nullptr},
    {39, "ccb_effects_index", nullptr},
    {40, "ccb_tarnwick", classOf<BattleCCBTest>()},
    {41, "ccb_sord_zan", classOf<BattleCCBEffectCharacter>()},
    {42, "ccb_on_character", classOf<BattleCCBEffectCharacter>()},
    {43, "ccb_on_stage", classOf<BattleCCBEffectStage>()},
    {44, "", classOf<BattleCCBEffectCutin>()},
    {45, "fx_damage", classOf<BattleCCBFxDamage>()},
    {46, "fx_attribute_damage", classOf<BattleCCBFxAttributeDamage>()},
    {47, "delete_ccb", classOf<BattleCCBDelete>()},
    {48, "sprite", classOf<BattleSpriteEffect>()},
};

// Runs once for each row with a freshly built fixture, so nothing kept in the fixture carries over
// from one id to the next.
class BattleEffectCreatorIdTest : public BattleStageFixture, public ::testing::WithParamInterface<EffectRow> {};

TEST_P(BattleEffectCreatorIdTest, NameAndClassOfTheId)
{
    const EffectRow& row = GetParam();
    const EffectID id = static_cast<EffectID>(row.id);
    EXPECT_EQ(BattleEffectCreator::getEffectName(id), row.name);
    // An empty name cannot be looked up backwards: it falls back to the sprite effect's id, so row
    // 35 would get 48 instead of 35.
    if (*row.name != '\0') {
        EXPECT_EQ(BattleEffectCreator::effectIDByName(row.name), row.id);
    }
    BattleLayerEffect* byId = BattleEffectCreator::createEffectByID(row.id);
    // Rows that make nothing end here, before the pointer is dereferenced below.
    if (row.made == nullptr) {
        EXPECT_EQ(byId, nullptr);
        if (*row.name != '\0') {
            // "ccaction_effects_index" is a known name that leads to id 1 and so to null. That
            // differs from an unknown name, which gives a sprite effect.
            EXPECT_EQ(BattleEffectCreator::createEffectByName(row.name), nullptr);
        }
        return;
    }
    // Has to stop the test on failure, since typeid on a dereferenced null pointer throws.
    ASSERT_NE(byId, nullptr);
    // typeid looks at the object's real class, so a subclass of the expected one fails here, where
    // a dynamic_cast would let it through.
    EXPECT_EQ(std::type_index(typeid(*byId)), std::type_index(*row.made));
    // Made, not yet set up and on no node.
    EXPECT_EQ(byId->getParent(), nullptr);
    // Creating and setting up are separate steps: the caller still has to call setup with the
    // effect's dictionary.
    EXPECT_EQ(byId->getSetupData(), nullptr);
    EXPECT_FALSE(byId->isFinished());
    // The name route must reach the same class as the id route. Id 44 is left out because it can
    // be made by id only.
    if (*row.name != '\0') {
        BattleLayerEffect* byName = BattleEffectCreator::createEffectByName(row.name);
        ASSERT_NE(byName, nullptr);
        EXPECT_EQ(std::type_index(typeid(*byName)), std::type_index(*row.made));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryId, BattleEffectCreatorIdTest, ::testing::ValuesIn(kTable),
                         [](const ::testing::TestParamInfo<EffectRow>& info) {
                             // Test names must be unique, so the id comes first: rows 35 and 36
                             // become "Id35_unnamed" and "Id36_unnamed".
                             const std::string name = *info.param.name ? info.param.name : "unnamed";
                             return "Id" + std::to_string(info.param.id) + "_" + name;
                         });

class BattleEffectCreatorTest : public BattleStageFixture {};

TEST_F(BattleEffectCreatorTest, TheTableHoldsExactlyTheNamedIdsInOrder)
{
    const std::map<EffectID, std::string> names = BattleEffectCreator::effectNames();
    // Ids 0 to 48 are 49 rows; without the four unnamed ones 45 remain.
    EXPECT_EQ(names.size(), 45u);
    // The map is sorted by id, so its first and last entries are the lowest and highest named ids.
    EXPECT_EQ(names.begin()->first, EFFECT_INVALID_ID);
    EXPECT_EQ(names.rbegin()->first, EFFECT_SPRITE);
    // An id without a name has no entry at all, rather than an entry holding an empty string.
    EXPECT_EQ(names.count(EFFECT_CCB_CUTIN), 0u);
}

TEST_F(BattleEffectCreatorTest, UnknownAndEmptyNamesGiveTheSpriteEffect)
{
    // Names match by exact text. "damage_total" belongs to id 3, but another case or a trailing
    // space makes it unknown, as nothing is trimmed or folded first.
    for (const char* name : {"no_such_effect", "", "Damage_Total", "damage_total "}) {
        EXPECT_EQ(BattleEffectCreator::effectIDByName(name), EFFECT_SPRITE) << '"' << name << '"';
        BattleLayerEffect* effect = BattleEffectCreator::createEffectByName(name);
        // A null effect also fails here, because dynamic_cast of null gives null.
        EXPECT_NE(dynamic_cast<BattleSpriteEffect*>(effect), nullptr) << '"' << name << '"';
    }
}

TEST_F(BattleEffectCreatorTest, IdsOutsideTheTableMakeNothing)
{
    // -1 and 49 lie just outside the table's ends, 0 and 48. Unlike an unknown name, an unknown id
    // has no fallback effect.
    for (int id : {-1, 49, 1000}) {
        EXPECT_EQ(BattleEffectCreator::createEffectByID(id), nullptr) << id;
        EXPECT_EQ(BattleEffectCreator::getEffectName(static_cast<EffectID>(id)), "") << id;
    }
}

// ---- ready-made set-ups ---------------------------------------------------------------------------

struct CollectedCase {
    int type;
    // Null when the type has no pick-up layout and no effect may be made for it.
    const char* file;
};

class BattleEffectCreatorCollectedTest : public BattleStageFixture,
                                         public ::testing::WithParamInterface<CollectedCase> {};

TEST_P(BattleEffectCreatorCollectedTest, ThePickUpLayoutOfTheDropType)
{
    const CollectedCase& row = GetParam();
    // The delay and the duration differ, so mixing up the two arguments would show in the checks
    // below.
    BattleLayerEffect* effect = BattleEffectCreator::createCollectedEffectOfDropItem(row.type, 0.25f, 1.5f);
    if (row.file == nullptr) {
        EXPECT_EQ(effect, nullptr);
        return;
    }
    ASSERT_NE(dynamic_cast<BattleCCBEffectStage*>(effect), nullptr);
    engine::Dictionary* data = effect->getSetupData();
    ASSERT_NE(data, nullptr);
    // The defaults passed to the converter differ from the expected values, so a missing key fails
    // instead of passing unnoticed.
    EXPECT_EQ(DataConverter::toString(data->objectForKey("Filepath"), ""), row.file);
    EXPECT_FLOAT_EQ(DataConverter::toFloat(data->objectForKey("Delay"), 0.0f), 0.25f);
    EXPECT_FLOAT_EQ(DataConverter::toFloat(data->objectForKey("Duration"), 0.0f), 1.5f);
    EXPECT_EQ(effect->getParent(), nullptr);
}

// Only types 3 to 5 have a pick-up layout. Types 1 and 2 give null here but are the ones
// createDropItemRecoveryEffect accepts, and 6 is the first type past the range.
INSTANTIATE_TEST_SUITE_P(DropTypes, BattleEffectCreatorCollectedTest,
                         ::testing::Values(CollectedCase{1, nullptr}, CollectedCase{2, nullptr},
                                           CollectedCase{3, "ccbi/drop_fx/Fx_coin_get.ccbi"},
                                           CollectedCase{4, "ccbi/drop_fx/Fx_mana_get.ccbi"},
                                           CollectedCase{5, "ccbi/drop_fx/Fx_box_get.ccbi"}, CollectedCase{6, nullptr}),
                         [](const ::testing::TestParamInfo<CollectedCase>& info) {
                             return "Type" + std::to_string(info.param.type);
                         });

TEST_F(BattleEffectCreatorTest, TheSerifOfACharacterIsNotWaitedFor)
{
    // The battle has to be set up before character 11 can be asked for.
    setUpBattle(1, {1});
    BattleLayerEffect* effect = BattleEffectCreator::createCharacterSerifEffect(character(11), 0.5f, 2.0f, "2 turns");
    ASSERT_NE(dynamic_cast<CharacterSerifEffect*>(effect), nullptr);
    // A plain effect is waited for unless told otherwise, so this set-up has to switch the flag
    // off itself.
    EXPECT_FALSE(effect->getWaitFinish());
    engine::Dictionary* data = effect->getSetupData();
    // The dictionary refers to the character by number; the default 0 cannot be mistaken for 11.
    EXPECT_EQ(DataConverter::toInt(data->objectForKey("executor_number"), 0), 11);
    EXPECT_EQ(DataConverter::toString(data->objectForKey("serif_character"), ""), "2 turns");
    EXPECT_FLOAT_EQ(effect->getDelay(), 0.5f);

    // Without a character the result is null, so a caller has to check before using it.
    EXPECT_EQ(BattleEffectCreator::createCharacterSerifEffect(nullptr, 0.0f, 1.0f, "x"), nullptr);
}

TEST_F(BattleEffectCreatorTest, ADropItemValueIsOneUnwaitedDirectionOfTheIdsName)
{
    // The id passed last only chooses the effect's name in the dictionary; no effect is made until
    // the name is looked up further down.
    DirectionData* direction = BattleEffectCreator::createDropItemEffectValue(120, engine::Vec2(30.0f, 70.0f), 0.1f,
                                                                              1.2f, EFFECT_MP_CHARGE_VALUE_DROP_ITEM);
    ASSERT_NE(direction, nullptr);
    EXPECT_FALSE(direction->getWaitFinish());
    // Guards the read of index 0 that follows.
    ASSERT_EQ(direction->getEffects()->count(), 1u);
    auto* data = dynamic_cast<engine::Dictionary*>(direction->getEffects()->getObjectAtIndex(0));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(DataConverter::toInt(data->objectForKey("damage_value_total"), 0), 120);
    EXPECT_EQ(DataConverter::toString(data->objectForKey("Name"), ""), "mp_charge_value_drop_item");
    auto* xy = DataConverter::toArrayObject(data->objectForKey("PositionXY"));
    ASSERT_NE(xy, nullptr);
    // Index 1 is y. The x value, 30, is covered by the position check after the set-up.
    EXPECT_FLOAT_EQ(DataConverter::toFloat(xy->getObjectAtIndex(1), 0.0f), 70.0f);

    // The named effect reads its place from the direction's dictionary.
    BattleLayerEffect* effect = BattleEffectCreator::createEffectByName("mp_charge_value_drop_item");
    effect->setup(data);
    EXPECT_EQ(effect->getPosition(), engine::Vec2(30.0f, 70.0f));
    // The 1.2 s given to the direction reaches the effect through the same dictionary.
    EXPECT_FLOAT_EQ(effect->getDuration(), 1.2f);
}

TEST_F(BattleEffectCreatorTest, ADropItemRecoveryPlaysTheHealLayoutOnTheViewsTarget)
{
    setUpBattle(1, {1});
    // The views used below need the stage, and the stage needs the battle from the line before.
    buildStage();
    // Type 3 fails with a good view, and a null view fails with a good type, so either one alone
    // is enough to give null.
    EXPECT_EQ(BattleEffectCreator::createDropItemRecoveryEffect(view(1), 3, 0.0f, 1.0f), nullptr);
    EXPECT_EQ(BattleEffectCreator::createDropItemRecoveryEffect(nullptr, 1, 0.0f, 1.0f), nullptr);
    for (const auto& [type, file] :
         {std::pair{1, "ccbi/drop_fx/Fx_heal_heart.ccbi"}, std::pair{2, "ccbi/drop_fx/Fx_heal_crystal.ccbi"}}) {
        DirectionData* direction = BattleEffectCreator::createDropItemRecoveryEffect(view(1), type, 0.0f, 1.0f);
        ASSERT_NE(direction, nullptr) << type;
        EXPECT_FALSE(direction->getWaitFinish());
        auto* data = dynamic_cast<engine::Dictionary*>(direction->getEffects()->getObjectAtIndex(0));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(DataConverter::toString(data->objectForKey("Filepath"), ""), file);
        // The layout is aimed at whoever the view currently targets, not at the view's own
        // character 1.
        EXPECT_EQ(DataConverter::toInt(data->objectForKey("target_number"), -1),
                  static_cast<int>(view(1)->getTargetCharacterNumber()));
        // The default is true, so false proves that the key was really written.
        EXPECT_FALSE(DataConverter::toBool(data->objectForKey("AutoReverse"), true));
        // This is the name of id 42, so looking it up makes a BattleCCBEffectCharacter.
        EXPECT_EQ(DataConverter::toString(data->objectForKey("Name"), ""), "ccb_on_character");
    }
}

} // namespace
