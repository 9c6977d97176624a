/*
 * Checks that attack-type dictionaries become the right configuration objects, first from the
 * built-in defaults and then from the packaged files. One table of expected rows feeds both:
 * expectRow compares a configuration with a row, so an edit to a row changes what defaults and
 * files alike must hold. The plain tests clear the autorelease pool as their last step, so no
 * object obtained from a create call may be used after that. The fixture tests go through the
 * shared resources manager and the motion-file copier, and recognise a copied skeleton by the hash
 * stored in it.
 */
#include "Battle/Action/BattleAttackTypeConfig.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/BattleUnit.h"
#include "Core/File/KWFileUtils.h"
#include "MotionFilesFixture.h"
#include "Resource/MotionResourcesCreator.h"
#include "Resource/ResourcesManager.h"
#include "Resource/SpineData.h"
#include "support/ResourcePack.h"
#include "support/TempAppDir.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Wraps the texts in engine string objects, in order; an empty list gives an empty array. Numbers
// go in as text too: {"-1"} becomes one string object, which the set-up turns into the integer -1.
engine::Array* textsOf(const Strings& texts)
{
    engine::Array* array = engine::Array::create();
    for (const std::string& text : texts) {
        array->addObject(engine::String::create(text));
    }
    return array;
}

// Runs one set-up on a new configuration. The caller gets a plain pointer it does not release, so
// it has to finish with the object before the pool is cleared.
BattleAttackTypeConfig* configOf(engine::Dictionary* data)
{
    BattleAttackTypeConfig* config = BattleAttackTypeConfig::create();
    config->setupWithData(data);
    return config;
}

// One expected configuration. The name is both the key in the defaults dictionary and the label of
// a failure; the type is the number the packaged file is loaded by. The face icon position has no
// field here, because expectRow derives it from the type.
struct DefaultRow {
    const char* name;
    int type;
    const char* attack;
    const char* base;
    const char* damage;
    const char* icon;
    const char* atlas;
    Strings effects;
    // Has as many entries as the effects of the same row; the Rod row pairs the effect "None" with
    // -1.
    std::vector<int> sounds;
    Strings subTextures;
};

// The table is built at the first call and lives until the program ends, so the returned reference
// stays valid in all tests.
const std::vector<DefaultRow>& defaultRows()
{
    // Types run from 1 to 16 without a gap. A sound cannot be worked out from its effect name:
    // "Tackle" goes with 1233 for Monster and Book, but with 1230 for Beast, Material, Golem and
    // Guns.
    static const std::vector<DefaultRow> kRows = {
        {"Sword", 1, "sword.json", "base.json", "damage.json", "icon.json", "character.atlas", {"Sword"}, {1226}, {}},
        {"Spear", 2, "spear.json", "base.json", "damage.json", "icon.json", "character.atlas", {"Spear"}, {1227}, {}},
        {"Ax", 3, "ax.json", "base.json", "damage.json", "icon.json", "character.atlas", {"Axe"}, {1228}, {}},
        {"Arrow", 4, "arrow.json", "base.json", "damage.json", "icon.json", "character.atlas", {"Arrow"}, {1229}, {}},
        {"Rod", 5, "rod.json", "base.json", "damage.json", "icon.json", "character.atlas", {"None"}, {-1}, {}},
        {"Monster",
         6,
         "monster.json",
         "monster-base.json",
         "monster-damage.json",
         "monster-icon.json",
         "monster.atlas",
         {"Tackle", "Fang", "Claw"},
         {1233, 1234, 1235},
         {}},
        {"Beast",
         7,
         "beast.json",
         "base.json",
         "damage.json",
         "icon.json",
         "character.atlas",
         {"Tackle", "Fang", "Claw"},
         {1230, 1231, 1232},
         {}},
        {"Material",
         8,
         "material.json",
         "material-base.json",
         "material-damage.json",
         "material-icon.json",
         "material.atlas",
         {"Tackle"},
         {1230},
         {}},
        {"Golem",
         9,
         "golem1.json",
         "golem1-base.json",
         "golem1-damage.json",
         "golem1-icon.json",
         "golem1.atlas",
         {"Tackle"},
         {1230},
         {}},
        {"Katana",
         10,
         "katana.json",
         "base.json",
         "damage.json",
         "icon.json",
         "character.atlas",
         {"Sword"},
         {1226},
         {}},
        {"Blade", 11, "blade.json", "base.json", "damage.json", "icon.json", "blade.atlas", {"Sword"}, {1226}, {}},
        {"Book", 12, "book.json", "base.json", "damage.json", "icon.json", "book.atlas", {"Tackle"}, {1233}, {}},
        {"DualSword",
         13,
         "dualsword.json",
         "base.json",
         "damage.json",
         "icon.json",
         "character.atlas",
         {"Sword"},
         {1226},
         {}},
        {"Rapier",
         14,
         "rapier.json",
         "base.json",
         "damage.json",
         "icon.json",
         "character.atlas",
         {"Spear"},
         {1227},
         {}},
        {"Guns", 15, "guns.json", "base.json", "damage.json", "icon.json", "guns.atlas", {"Tackle"}, {1230}, {}},
        {"HorseSpear",
         16,
         "horse-spear.json",
         "horse-base.json",
         "horse-damage.json",
         "horse-icon.json",
         "horse-spear.atlas",
         {"Spear"},
         {1227},
         {"horse"}},
    };
    return kRows;
}

// Uses EXPECT throughout, so one wrong member does not hide the others, and adds the row name
// because the callers loop over sixteen rows.
void expectRow(const BattleAttackTypeConfig& config, const DefaultRow& row)
{
    EXPECT_EQ(config.getAttackType(), row.type) << row.name;
    EXPECT_EQ(config.getMotionFileNameAttack(), row.attack) << row.name;
    EXPECT_EQ(config.getMotionFileNameBase(), row.base) << row.name;
    EXPECT_EQ(config.getMotionFileNameDamage(), row.damage) << row.name;
    EXPECT_EQ(config.getMotionFileNameIcon(), row.icon) << row.name;
    EXPECT_EQ(config.getAtlasFileName(), row.atlas) << row.name;
    // The lists are compared whole: a changed order or an extra entry fails just as a missing one
    // does.
    EXPECT_EQ(config.getDamageEffectNames(), row.effects) << row.name;
    EXPECT_EQ(config.getDamageEffectSEMapNumbers(), row.sounds) << row.name;
    EXPECT_EQ(config.getSubTextureKeys(), row.subTextures) << row.name;
    // Type 6 alone moves the face icon, to (-25, -15). Another type with an offset of its own
    // needs a change here as well as in the table.
    const engine::Vec2 face = row.type == 6 ? engine::Vec2(-25.0f, -15.0f) : engine::Vec2(0.0f, 0.0f);
    EXPECT_EQ(config.getFaceIconPosition(), face) << row.name;
    EXPECT_EQ(config.getFaceIconScale(), engine::Vec2(1.0f, 1.0f)) << row.name;
}

TEST(BattleAttackTypeConfigTest, EveryDefaultRowSetsUpItsConfiguration)
{
    engine::Dictionary* defaults = BattleAttackTypeConfig::createDefaultConfigData();
    ASSERT_NE(defaults, nullptr);
    // Equal counts, together with the lookup of every row name below, prove that the defaults hold
    // exactly the keys of the table; an additional default would fail here.
    EXPECT_EQ(defaults->count(), defaultRows().size());
    for (const DefaultRow& row : defaultRows()) {
        // The cast gives null for an entry that is not a dictionary, so the assertion below covers
        // the kind of the entry as well.
        auto* data = dynamic_cast<engine::Dictionary*>(defaults->objectForKey(row.name));
        ASSERT_NE(data, nullptr) << row.name;
        expectRow(*configOf(data), row);
    }
    engine::AutoreleasePool::getInstance().clear();
}

// HorseSpear goes first because it is the one row with a sub-texture key, which makes a leftover
// visible after the second set-up.
TEST(BattleAttackTypeConfigTest, ASecondSetUpKeepsNothingOfTheFirst)
{
    engine::Dictionary* defaults = BattleAttackTypeConfig::createDefaultConfigData();
    BattleAttackTypeConfig* config = configOf(dynamic_cast<engine::Dictionary*>(defaults->objectForKey("HorseSpear")));
    // Without this guard the later check for an empty list would also pass if the first set-up had
    // read no key at all.
    ASSERT_EQ(config->getSubTextureKeys().size(), 1u);

    // Leaves out the base motion, the atlas, the sub-textures and the scale on purpose: a missing
    // key has to reset its member, not keep the HorseSpear value.
    engine::Dictionary* other = engine::Dictionary::create();
    other->setObject(engine::String::create("5"), "AttackType");
    other->setObject(engine::Integer::create(7), "AttackMotion"); // not a string object: ignored
    other->setObject(textsOf({"Fang"}), "DamageEffects");
    other->setObject(textsOf({"-1"}), "DamageEffectSEs");
    other->setObject(textsOf({"3"}), "FaceIconPositionXY"); // one element: keeps (0, 0)
    config->setupWithData(other);
    EXPECT_EQ(config->getAttackType(), 5);
    // The key is present but holds an integer object, so the result is neither "7" nor the earlier
    // "horse-spear.json".
    EXPECT_EQ(config->getMotionFileNameAttack(), "");
    EXPECT_EQ(config->getMotionFileNameBase(), "");
    EXPECT_EQ(config->getAtlasFileName(), "");
    EXPECT_TRUE(config->getSubTextureKeys().empty());
    EXPECT_EQ(config->getDamageEffectNames(), Strings{"Fang"});
    EXPECT_EQ(config->getDamageEffectSEMapNumbers(), std::vector<int>{-1});
    EXPECT_EQ(config->getFaceIconPosition(), engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(config->getFaceIconScale(), engine::Vec2(1.0f, 1.0f)) << "no scale key gives (1, 1)";
    engine::AutoreleasePool::getInstance().clear();
}

// The Monster row has three effects, three sounds and a face offset, so the separators and the
// sign of the coordinates show in the text.
TEST(BattleAttackTypeConfigTest, TheDescriptionListsEveryMember)
{
    engine::Dictionary* defaults = BattleAttackTypeConfig::createDefaultConfigData();
    const std::string text =
        configOf(dynamic_cast<engine::Dictionary*>(defaults->objectForKey("Monster")))->description();
    // Each part is searched for separately, so their order is left open. The line break after
    // "SubTextures: " proves that an empty list prints nothing.
    for (const char* part :
         {"AttackType: 6", "AttackMotion: monster.json", "BaseMotion: monster-base.json",
          "DamageMotion: monster-damage.json", "IconMotion: monster-icon.json", "Atlas: monster.atlas",
          "SubTextures: \n", "DamageEffects: Tackle, Fang, Claw", "DamageEffectSEs: 1233, 1234, 1235",
          "FaceIconPosition: (-25.000000, -15.000000)", "FaceIconScale: (1.000000, 1.000000)"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    }
    engine::AutoreleasePool::getInstance().clear();
}

// ---- the shipped files -------------------------------------------------------------------------

// The packaged attack-type files as the app reads them, and the sample skeletons of the server
// half of the resource pack, gathered by the motion-file copier as a display-only unit has them.
class ShippedAttackTypesTest : public motiontest::MotionFilesFixture {};

TEST_F(ShippedAttackTypesTest, EveryPackagedFileEqualsItsDefaultRow)
{
    for (const DefaultRow& row : defaultRows()) {
        // Asserted apart from the lookup, so a file that cannot be loaded stops the test here,
        // whatever the lookup would return.
        ASSERT_NE(ResourcesManager::sharedManager()->loadAttackTypeConfigFile(row.type), nullptr) << row.name;
        BattleAttackTypeConfig* config = ResourcesManager::sharedManager()->getAttackTypeConfigByType(row.type);
        ASSERT_NE(config, nullptr) << row.name;
        expectRow(*config, row);
    }
}

// Copies the motion files of one unit per attack type, then opens each copy as a skeleton. The
// hash tells which sample was copied, and the animation lookup tells whether it is complete.
TEST_F(ShippedAttackTypesTest, EverySampleSetIsReadAndHoldsEveryAnimationOfTheMotionTable)
{
    for (const DefaultRow& row : defaultRows()) {
        MotionResourcesCreator* creator = MotionResourcesCreator::create();
        // The paths below read folder 999, so this constant has to name that same folder. All rows
        // share it, hence a copy left over from the previous row would show as a wrong hash.
        creator->setForcingUseCharacterDirNumber(MotionResourcesCreator::TEMP_DIR_NUMBER_MOTION_RESOURCE);
        engine::Array* characters = engine::Array::create();
        characters->addObject(unitOfType(row.type));
        creator->copyCharacterMotionFiles(characters);
        // Copies carry fixed names: even a row whose own atlas is "horse-spear.atlas" is read back
        // through "character.atlas".
        const std::string atlas = SpineData::relativePathInFolder(999, "character.atlas");
        for (const char* file : SpineData::kMotionFiles) {
            engine::SkeletonAnimation* skeleton =
                engine::SkeletonAnimation::createWithFile(SpineData::relativePathInFolder(999, file), atlas);
            ASSERT_NE(skeleton, nullptr) << row.name << " " << file;
            // For the Monster row the copied "base.json" must carry the hash "monster-base.json".
            // A file name that is none of the first three is taken as the icon motion.
            EXPECT_EQ(skeleton->getSkeletonData()->getHash(), file == std::string("attack.json")   ? row.attack
                                                              : file == std::string("base.json")   ? row.base
                                                              : file == std::string("damage.json") ? row.damage
                                                                                                   : row.icon)
                << row.name << " " << file;
            // Ids 1 to 60 are the whole motion table. Every file must hold all of them, including
            // motions that the table plays from another file.
            for (int id = 1; id <= 60; ++id) {
                const std::string name = BattleCharacterMotionCreator::getMotionName(id);
                EXPECT_NE(skeleton->getSkeletonData()->findAnimation(name), nullptr)
                    << row.name << " " << file << " " << name;
            }
        }
        // Frees the objects of this row before the next one; the creator, array and skeletons are
        // made anew in each pass.
        engine::AutoreleasePool::getInstance().clear();
    }
}

} // namespace
