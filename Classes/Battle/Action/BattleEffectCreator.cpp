/*
 * Turns effect names and ids into effect objects and prepares the effects that go with drop items
 * and speech balloons. Names are resolved to ids through one table, and ids are then split by
 * range among the sprite, CCB and particle creators and a local switch. The helpers for collected
 * items and balloons return an effect that is already set up and only needs executing. The helpers
 * for drop-item values and heals return a DirectionData instead, whose effect dictionary carries a
 * "Name" from the same table.
 */
#include "Battle/Action/BattleEffectCreator.h"

#include "Battle/Action/BattleCCBEffectCreator.h"
#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Action/BattleParticleEffectCreator.h"
#include "Battle/Action/BattleSpriteEffectCreator.h"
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
#include "Battle/Action/PlaySEEffect.h"
#include "Battle/Action/RecoveryValueEffect.h"
#include "Battle/Action/RecoveryValueOfDropItemEffect.h"
#include "Battle/Action/StageCCBEffect.h"
#include "Battle/Action/TimeControlEffect.h"
#include "Battle/BattleCharacter.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "BattleEffectCreator";

// The caller adds its own keys to this new dictionary. Both times are stored as float objects, the
// form copyWithDelay in the direction builders also gives to "Delay".
engine::Dictionary* timedData(float delay, float duration)
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::Float::create(delay), "Delay");
    data->setObject(engine::Float::create(duration), "Duration");
    return data;
}

// Wraps one effect dictionary in a direction that is not waited for, so a drop item's display does
// not hold up the batches that follow. The dictionary must be complete in meaning, "Name"
// included, since nothing is added here.
DirectionData* directionOf(engine::Dictionary* effect)
{
    DirectionData* direction = DirectionData::create();
    if (direction == nullptr) {
        return nullptr;
    }
    direction->addEffect(effect);
    direction->setWaitFinish(false);
    return direction;
}

} // namespace

// The single source for lookups in both directions. A new effect needs its name here as well as a
// branch in createEffectByID, otherwise it can be made by id but not by name. The map is built
// anew on each call, so callers get their own copy.
std::map<EffectID, std::string> BattleEffectCreator::effectNames()
{
    return {
        {EFFECT_INVALID_ID, "invalid_id"},
        {EFFECT_CCACTION_EFFECTS_INDEX, "ccaction_effects_index"},
        {EFFECT_DAMAGE_ADD, "damage_add"},
        {EFFECT_DAMAGE_TOTAL, "damage_total"},
        {EFFECT_CRITICAL, "critical"},
        {EFFECT_RECOVERY_VALUE, "recovery_value"},
        {EFFECT_RECOVERY_VALUE_DROP_ITEM, "recovery_value_drop_item"},
        {EFFECT_MP_CHARGE_VALUE_DROP_ITEM, "mp_charge_value_drop_item"},
        {EFFECT_SERIF_CHARACTER, "serif_character"},
        {EFFECT_CUTIN_CHARACTER, "cutin_character"},
        {EFFECT_CUTIN_V2_CHARACTER, "cutin_v2_character"},
        {EFFECT_CUTIN_V3_CHARACTER, "cutin_v3_character"},
        {EFFECT_CHARACTER_TOP_PARTICLES, "character_top_particles"},
        {EFFECT_CHARACTER_BOTTOM_PARTICLES, "character_bottom_particles"},
        {EFFECT_CHARACTER_CCB, "character_ccb"},
        {EFFECT_CHARACTER_BOTTOM_CCB, "character_bottom_ccb"},
        {EFFECT_MOVE_TO_CHARACTER_CCB, "move_to_character_ccb"},
        {EFFECT_MOVE_TO_TARGET_CCB, "move_to_target_ccb"},
        {EFFECT_MOVE_TO_TARGET_FROM_EXECUTOR_CCB, "move_to_target_from_executor_ccb"},
        {EFFECT_MOVE_TO_EXECUTOR_CCB, "move_to_executor_ccb"},
        {EFFECT_MOVE_TO_EXECUTOR_FROM_TARGET_CCB, "move_to_executor_from_target_ccb"},
        {EFFECT_STAGE_CCB, "stage_ccb"},
        {EFFECT_MOVE_TO_POINT_FROM_TOP_RANDOM, "move_to_point_from_top_random"},
        {EFFECT_TIME_CONTROL, "time_control"},
        {EFFECT_PLAY_SE, "play_se"},
        {EFFECT_COMMAND_STRONG_ATTACK, "command_strong_attack"},
        {EFFECT_DELETE, "delete"},
        {EFFECT_FIRE, "fire"},
        {EFFECT_FILA, "fila"},
        {EFFECT_FIGA, "figa"},
        {EFFECT_DAMAGE_MAGIC_FLAME, "damage_magic_flame"},
        {EFFECT_PARTICLE_EFFECTS_INDEX, "particle_effects_index"},
        {EFFECT_ATTACK_NORMAL_SLASH, "attack_normal_slash"},
        {EFFECT_EXPLOSION_DOME, "explosion_dome"},
        {EFFECT_FLARE_WIDE, "flare_wide"},
        {EFFECT_POISON, "poison"},
        {EFFECT_CCB_EFFECTS_INDEX, "ccb_effects_index"},
        {EFFECT_CCB_TARNWICK, "ccb_tarnwick"},
        {EFFECT_CCB_SORD_ZAN, "ccb_sord_zan"},
        {EFFECT_CCB_ON_CHARACTER, "ccb_on_character"},
        {EFFECT_CCB_ON_STAGE, "ccb_on_stage"},
        {EFFECT_FX_DAMAGE, "fx_damage"},
        {EFFECT_FX_ATTRIBUTE_DAMAGE, "fx_attribute_damage"},
        {EFFECT_DELETE_CCB, "delete_ccb"},
        {EFFECT_SPRITE, "sprite"},
    };
}

// The comparison is exact, including case. The map runs in ascending id order, so a name that is
// not in the table ends with the highest id listed, not with EFFECT_INVALID_ID; comparing the
// result with that id does not reveal an unknown name. Adding an entry with a higher id changes
// this fallback.
EffectID BattleEffectCreator::effectIDByName(const std::string& name)
{
    EffectID last = EFFECT_INVALID_ID;
    for (const auto& [id, entry] : effectNames()) {
        last = id;
        if (entry == name) {
            return id;
        }
    }
    return last;
}

// An id without an entry gives an empty string. The drop-item helpers write the result into
// "Name", so ids passed to them should be in the table.
std::string BattleEffectCreator::getEffectName(EffectID id)
{
    const std::map<EffectID, std::string> names = effectNames();
    const auto found = names.find(id);
    return found != names.end() ? found->second : std::string();
}

// An unknown name is not rejected at this point: it goes on with the table's highest id, and what
// comes back depends on the branch for that id.
BattleLayerEffect* BattleEffectCreator::createEffectByName(const std::string& name)
{
    return createEffectByID(effectIDByName(name));
}

// The effect comes back initialised but not configured: call setup with its dictionary before
// execute, as the helpers below do. The result can be null, so it needs a check before use.
BattleLayerEffect* BattleEffectCreator::createEffectByID(int id)
{
    // Each range test has only a lower bound, so they must run from the highest range to the
    // lowest. With the particle test first, CCB and sprite ids would end there too. The bounds are
    // exclusive: EFFECT_DELETE_CCB itself still goes to the CCB creator, and
    // EFFECT_DAMAGE_MAGIC_FLAME is still handled by the switch.
    if (id > EFFECT_DELETE_CCB) {
        return BattleSpriteEffectCreator::createByID(id);
    }
    if (id > EFFECT_UNNAMED_38) {
        return BattleCCBEffectCreator::createByID(id);
    }
    if (id > EFFECT_DAMAGE_MAGIC_FLAME) {
        return BattleParticleEffectCreator::createByID(id);
    }
    switch (id) {
    case EFFECT_DAMAGE_ADD:
        return engine::createWithInit<DamageValueAddEffect>();
    case EFFECT_DAMAGE_TOTAL:
        return engine::createWithInit<DamageValueTotalEffect>();
    case EFFECT_CRITICAL:
        return engine::createWithInit<CriticalEffect>();
    case EFFECT_RECOVERY_VALUE:
        return engine::createWithInit<RecoveryValueEffect>();
    case EFFECT_RECOVERY_VALUE_DROP_ITEM:
        return engine::createWithInit<RecoveryValueOfDropItemEffect>();
    case EFFECT_MP_CHARGE_VALUE_DROP_ITEM:
        return engine::createWithInit<MPChargeValueOfDropItemEffect>();
    case EFFECT_SERIF_CHARACTER:
        return engine::createWithInit<CharacterSerifEffect>();
    case EFFECT_CUTIN_CHARACTER:
        return engine::createWithInit<CharacterCutinEffect>();
    case EFFECT_CUTIN_V2_CHARACTER:
        return engine::createWithInit<CharacterCutinV2Effect>();
    case EFFECT_CUTIN_V3_CHARACTER:
        return engine::createWithInit<CharacterCutinV3Effect>();
    case EFFECT_CHARACTER_TOP_PARTICLES:
        return engine::createWithInit<CharacterTopParticlesEffect>();
    case EFFECT_CHARACTER_BOTTOM_PARTICLES:
        return engine::createWithInit<CharacterBottomParticlesEffect>();
    case EFFECT_CHARACTER_CCB:
        return engine::createWithInit<CharacterCCBEffect>();
    case EFFECT_CHARACTER_BOTTOM_CCB:
        return engine::createWithInit<CharacterBottomCCBEffect>();
    case EFFECT_MOVE_TO_CHARACTER_CCB:
        return engine::createWithInit<MoveToCharacterCCBEffect>();
    case EFFECT_MOVE_TO_TARGET_CCB:
        return engine::createWithInit<MoveToTargetCCBEffect>();
    case EFFECT_MOVE_TO_TARGET_FROM_EXECUTOR_CCB:
        return engine::createWithInit<MoveToTargetFromExecutorCCBEffect>();
    case EFFECT_MOVE_TO_EXECUTOR_CCB:
        return engine::createWithInit<MoveToExecutorCCBEffect>();
    case EFFECT_MOVE_TO_EXECUTOR_FROM_TARGET_CCB:
        return engine::createWithInit<MoveToExecutorFromTargetCCBEffect>();
    case EFFECT_STAGE_CCB:
        return engine::createWithInit<StageCCBEffect>();
    case EFFECT_MOVE_TO_POINT_FROM_TOP_RANDOM:
        return engine::createWithInit<MoveToPointFromTopAtRandomCCBEffect>();
    case EFFECT_TIME_CONTROL:
        return engine::createWithInit<TimeControlEffect>();
    case EFFECT_PLAY_SE:
        return engine::createWithInit<PlaySEEffect>();
    case EFFECT_COMMAND_STRONG_ATTACK:
        return engine::createWithInit<CommandStrongAttackEffect>();
    case EFFECT_DELETE:
        return engine::createWithInit<DeleteEffect>();
    case EFFECT_FIRE:
        return engine::createWithInit<FireEffect>();
    case EFFECT_FILA:
        return engine::createWithInit<FilaEffect>();
    case EFFECT_FIGA:
        return engine::createWithInit<FigaEffect>();
    case EFFECT_DAMAGE_MAGIC_FLAME:
        return engine::createWithInit<DamageMagicFlameEffect>();
    // Ids that reach the switch without a case of their own, such as group markers, make no
    // effect.
    default:
        return nullptr;
    }
}

// Covers item types 3 to 5, the ones that show a pickup on the stage; types 1 and 2 heal and
// belong to createDropItemRecoveryEffect. For type 4, for example, the mana file is put in
// "Filepath" and a stage CCB effect is set up with it. Any other type gives null before anything
// is created.
BattleLayerEffect* BattleEffectCreator::createCollectedEffectOfDropItem(int type, float delay, float duration)
{
    const char* file = nullptr;
    switch (type) {
    case 3:
        file = "ccbi/drop_fx/Fx_coin_get.ccbi";
        break;
    case 4:
        file = "ccbi/drop_fx/Fx_mana_get.ccbi";
        break;
    case 5:
        file = "ccbi/drop_fx/Fx_box_get.ccbi";
        break;
    default:
        return nullptr;
    }
    engine::Dictionary* data = timedData(delay, duration);
    data->setObject(engine::String::create(file), "Filepath");
    BattleLayerEffect* effect = createEffectByID(EFFECT_CCB_ON_STAGE);
    if (effect != nullptr) {
        effect->setup(data);
    }
    return effect;
}

// Makes the balloon directly, without a direction or a queue. The speaker is passed by character
// number and not by pointer, so the dictionary does not keep the character alive.
BattleLayerEffect* BattleEffectCreator::createCharacterSerifEffect(BattleCharacter* character, float delay,
                                                                   float duration, const std::string& text)
{
    if (character == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no speech balloon without a character");
        return nullptr;
    }
    engine::Dictionary* data = timedData(delay, duration);
    data->setObject(engine::Integer::create(static_cast<int>(character->getCharacterNumber())), "executor_number");
    // The text sits under the effect's own name, the same key setEffectData fills for balloons
    // that come from a direction file.
    data->setObject(engine::String::create(text), "serif_character");
    BattleLayerEffect* effect = createEffectByID(EFFECT_SERIF_CHARACTER);
    if (effect == nullptr) {
        return nullptr;
    }
    effect->setup(data);
    // Set after setup, so the flag holds whatever setup makes of the dictionary.
    effect->setWaitFinish(false);
    return effect;
}

// Describes a number at a fixed point, with the id choosing its kind. A value of 120 at (50, 80)
// with EFFECT_RECOVERY_VALUE_DROP_ITEM gives "damage_value_total" = 120, "PositionXY" = [50, 80]
// and "Name" = "recovery_value_drop_item".
DirectionData* BattleEffectCreator::createDropItemEffectValue(int value, const engine::Vec2& position, float delay,
                                                              float duration, EffectID id)
{
    engine::Dictionary* data = timedData(delay, duration);
    // The key is the one BattleDamageLayer uses for its running total; here it holds just this
    // item's value.
    data->setObject(engine::Integer::create(value), "damage_value_total");
    // The order matters, since the array has no keys: x first, then y.
    engine::Array* xy = engine::Array::create();
    xy->addObject(engine::Float::create(position.x));
    xy->addObject(engine::Float::create(position.y));
    data->setObject(xy, "PositionXY");
    data->setObject(engine::String::create(getEffectName(id)), "Name");
    return directionOf(data);
}

// Covers item types 1 and 2, each with its own heal animation played on a character. The layer
// only supplies the number of that character; the effect is found again later by its "Name".
DirectionData* BattleEffectCreator::createDropItemRecoveryEffect(BattleCharacterLayer* layer, int type, float delay,
                                                                 float duration)
{
    const char* file = nullptr;
    switch (type) {
    case 1:
        file = "ccbi/drop_fx/Fx_heal_heart.ccbi";
        break;
    case 2:
        file = "ccbi/drop_fx/Fx_heal_crystal.ccbi";
        break;
    default:
        return nullptr;
    }
    // The type is checked first, so an item that does not heal returns null quietly, and the
    // warning appears only when a heal has no character view to play on.
    if (layer == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no drop-item heal effect without a character view");
        return nullptr;
    }
    engine::Dictionary* data = timedData(delay, duration);
    data->setObject(engine::String::create(file), "Filepath");
    data->setObject(engine::Integer::create(static_cast<int>(layer->getTargetCharacterNumber())), "target_number");
    // Stored as text, not as a boolean object, so whatever reads this key has to interpret the
    // word.
    data->setObject(engine::String::create("false"), "AutoReverse");
    data->setObject(engine::String::create(getEffectName(EFFECT_CCB_ON_CHARACTER)), "Name");
    return directionOf(data);
}
