/*
 * Checks which icons a unit's row of effects shows, in which order, and how they slide to their
 * places. Tests give effects to a unit with hold, pass the unit to the row with
 * updateWithCharacter and then step frames, because an icon starts at 0 and moves a little per
 * frame. Slots follow a fixed order of kinds, not the order in which effects were added. They
 * begin at x 14, lie 30 apart, and share y 18. Icons are looked up by category, type and sign, so
 * the up and down effects of one type are separate icons.
 */
#include "Battle/PartyStatus/BattleAddedEffectsLayer.h"

#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/BattleUnit.h"
#include "Battle/PartyStatus/BattleAddedEffectIcon.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"

#include "engine/base/Array.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using Category = int;
constexpr Category kBuff = BattleAddedEffectIcon::CATEGORY_BUFF;
constexpr Category kAbnormal = BattleAddedEffectIcon::CATEGORY_ABNORMAL;

// One buff (value with its sign) or abnormal state a character holds.
struct Held {
    Category category;
    int type;
    int value;
};

// What the row shows of one icon once it has slid into place: its kind, its picture and its x
// (-1: no slot, so it stays where it was made, at 0).
struct Shown {
    Category category;
    int type;
    int value;
    const char* picture;
    float x;
};

struct RowCase {
    const char* name;
    std::vector<Held> held;
    std::vector<Shown> shown;
};

// Slot n, counted from 0, is at 14 + 30 * n, so three icons stand at 14, 44 and 74. In the first
// case poison is held before the healing state yet shown after it. In the last case the
// resist-down buff comes first but takes no slot, so the other buff still gets x 14.
const RowCase kRowCases[] = {
    {"AttackUpRegenePoison",
     {{kBuff, 1, 20}, {kAbnormal, 1, 0}, {kAbnormal, 5, 0}},
     {{kBuff, 1, 20, "icon_a_up.png", 14.0f},
      {kAbnormal, 5, 0, "icon_heal.png", 44.0f},
      {kAbnormal, 1, 0, "icon_poison.png", 74.0f}}},
    {"UpAndDownOfOneKindSideBySide",
     {{kBuff, 2, -30}, {kBuff, 2, 40}},
     {{kBuff, 2, 40, "icon_d_up.png", 14.0f}, {kBuff, 2, -30, "icon_d_down.png", 44.0f}}},
    {"AbnormalsInTheirOwnOrder",
     {{kAbnormal, 6, 0}, {kAbnormal, 4, 0}, {kAbnormal, 2, 0}, {kAbnormal, 3, 0}},
     {{kAbnormal, 3, 0, "icon_sleep.png", 14.0f},
      {kAbnormal, 2, 0, "icon_paralyze.png", 44.0f},
      {kAbnormal, 4, 0, "icon_petrify.png", 74.0f},
      {kAbnormal, 6, 0, "icon_lock.png", 104.0f}}},
    {"ResistDownHasNoSlot",
     {{kBuff, 5, -10}, {kBuff, 4, 10}},
     {{kBuff, 4, 10, "icon_s_up.png", 14.0f}, {kBuff, 5, -10, "icon_armor.png", -1.0f}}},
};

// A row on a running scene for one unit, with the pack's icon pictures.
class BattleAddedEffectsLayerTest : public testsupport::EngineTestFixture {
protected:
    std::vector<std::string> searchPaths() const override { return {testsupport::serverResourcesPath()}; }
    void SetUp() override
    {
        // The base set-up runs before any node is made, and TearDown mirrors it: the references
        // held here are dropped before the base tears down.
        EngineTestFixture::SetUp();
        _scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(_scene.get());
        _row = BattleAddedEffectsLayer::create();
        _scene->addChild(_row.get());
        _unit = BattleUnit::createDummyWithCharacterNumber(1);
        _unit->setHP(100);
    }
    void TearDown() override
    {
        _row.reset();
        _unit.reset();
        _scene.reset();
        EngineTestFixture::TearDown();
    }

    // The value matters for buffs only. Buffs get 3 turns and abnormal states 2, and a test below
    // relies on the 3.
    void hold(const Held& held)
    {
        if (held.category == kBuff) {
            BattleBuffEffect* buff = BattleBuffEffect::create(held.type);
            buff->setEffectValue(held.value);
            buff->setEffectiveTurn(3);
            _unit->addBuffEffect(buff);
            return;
        }
        BattleAbnormalEffect* abnormal = BattleAbnormalEffect::create(held.type);
        abnormal->setEffectiveTurn(2);
        _unit->addAbnormalEffect(abnormal);
    }
    // The row follows the unit, then slides for two seconds.
    void refresh()
    {
        _row->updateWithCharacter(_unit.get());
        // Tests compare positions exactly after this, so the time has to cover the whole slide,
        // including the final stop on the slot.
        _driver.stepSeconds(2.0);
    }
    static bool shows(BattleAddedEffectIcon* icon, const char* picture)
    {
        if (std::string(picture).empty()) {
            return icon->getTexture() == nullptr;
        }
        // Compares texture pointers. This works because the cache hands out one texture per path,
        // so the same pointer means the same picture.
        return icon->getTexture() ==
               engine::TextureCache::getInstance()->addImage(std::string("images/battle/") + picture);
    }

    testsupport::FrameDriver _driver;
    // These references keep the scene, the row and the unit alive while a test steps through
    // frames.
    engine::RefPtr<engine::Scene> _scene;
    engine::RefPtr<BattleAddedEffectsLayer> _row;
    engine::RefPtr<BattleUnit> _unit;
};

class BattleAddedEffectsRowTest : public BattleAddedEffectsLayerTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(BattleAddedEffectsRowTest, EachKindTakesTheNextSlotOfTheFixedOrder)
{
    const RowCase& c = GetParam();
    for (const Held& held : c.held) {
        hold(held);
    }
    refresh();
    // The count includes icons without a slot: the resist-down case expects two icons although one
    // has a place.
    ASSERT_EQ(_row->getIcons()->count(), c.shown.size());
    for (const Shown& shown : c.shown) {
        // Abnormal states are looked up with sign 0, buffs with the sign of their value, so 40
        // gives 1 and -30 gives -1.
        const int sign = shown.category == kAbnormal ? 0 : (shown.value > 0 ? 1 : -1);
        BattleAddedEffectIcon* icon = _row->getIcon(shown.category, shown.type, sign);
        ASSERT_NE(icon, nullptr) << shown.picture;
        EXPECT_EQ(icon->getEffectValue(), shown.value);
        EXPECT_TRUE(shows(icon, shown.picture)) << shown.picture;
        const engine::Vec2 expected = shown.x < 0.0f ? engine::Vec2::ZERO : engine::Vec2(shown.x, 18.0f);
        EXPECT_EQ(icon->getPosition(), expected) << shown.picture;
        if (shown.x >= 0.0f) {
            // The drawing order is the slot number counted from 1: x 44 gives (44 - 14) / 30 + 1 =
            // 2.
            EXPECT_EQ(icon->getLocalZOrder(), static_cast<int>((shown.x - 14.0f) / 30.0f) + 1);
        }
    }
}

// GoogleTest builds the test names from these strings, so each must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(EffectSets, BattleAddedEffectsRowTest, ::testing::ValuesIn(kRowCases),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST_F(BattleAddedEffectsLayerTest, WhenOnlyTheDownEffectEndsOnlyTheDownIconGoesAndTheRowCloses)
{
    hold({kBuff, 1, 20});
    hold({kBuff, 1, -20});
    hold({kBuff, 3, 10});
    refresh();
    ASSERT_EQ(_row->getIcons()->count(), 3u);
    // Up and down of type 1 fill the first two slots, which puts type 3 in the third: 14 + 2 * 30
    // = 74.
    EXPECT_EQ(_row->getIcon(kBuff, 3, 1)->getPosition(), engine::Vec2(74.0f, 18.0f));

    BattleBuffEffect* down = BattleBuffEffect::create(1);
    // The template matches by type and sign, not by amount: -1 is enough to end the held -20 and
    // leaves the +20 alone.
    down->setEffectValue(-1);
    engine::Array* templates = engine::Array::create();
    templates->addObject(down);
    // Marks the matching buffs as ended; the next call takes them off the unit. Only the refresh
    // after both lets the row notice.
    _unit->setInvalidToBuffEffects(templates);
    _unit->removeInvalidBuffEffects();
    refresh();

    EXPECT_EQ(_row->getIcons()->count(), 2u);
    EXPECT_EQ(_row->getIcon(kBuff, 1, -1), nullptr);
    ASSERT_NE(_row->getIcon(kBuff, 1, 1), nullptr);
    EXPECT_EQ(_row->getIcon(kBuff, 1, 1)->getPosition(), engine::Vec2(14.0f, 18.0f));
    // The recovery icon slides back into the freed slot, slower and slower.
    EXPECT_EQ(_row->getIcon(kBuff, 3, 1)->getPosition(), engine::Vec2(44.0f, 18.0f));
}

TEST_F(BattleAddedEffectsLayerTest, AnIconSlidesATenthOfTheWayEachFrame)
{
    hold({kAbnormal, 1, 0});
    // Calls the row directly because refresh would run the slide to its end.
    _row->updateWithCharacter(_unit.get());
    BattleAddedEffectIcon* icon = _row->getIcon(kAbnormal, 1, 0);
    ASSERT_NE(icon, nullptr);
    // Waits for the first frame that moves the icon, at most 5, so the numbers below do not depend
    // on when the slide begins.
    ASSERT_TRUE(_driver.stepUntil([&] { return icon->getPositionX() > 0.0f; }, 5));
    // A tenth of the 14 to go is 1.4. The height does not slide; it is 18 from the first move on.
    EXPECT_FLOAT_EQ(icon->getPositionX(), 1.4f);
    EXPECT_FLOAT_EQ(icon->getPositionY(), 18.0f);
    _driver.stepFrames(1);
    // The next step is a tenth of what is left: (14 - 1.4) / 10 = 1.26.
    EXPECT_FLOAT_EQ(icon->getPositionX(), 1.4f + 1.26f);
    // It arrives and stops in the end: the slot is exact, not just close.
    _driver.stepSeconds(3.0);
    EXPECT_EQ(icon->getPosition(), engine::Vec2(14.0f, 18.0f));
}

TEST_F(BattleAddedEffectsLayerTest, ARowRefreshedAgainKeepsOneIconPerKindWithTheNewTurns)
{
    hold({kBuff, 4, -10});
    refresh();
    // Same type and sign as the -10, so no second icon appears; the existing one takes over the
    // new value.
    hold({kBuff, 4, -15});
    refresh();
    ASSERT_EQ(_row->getIcons()->count(), 1u);
    EXPECT_EQ(_row->getIcon(kBuff, 4, -1)->getEffectValue(), -15);
    EXPECT_EQ(_row->getIcon(kBuff, 4, -1)->getTurn(), 3);
    // Without a character nothing changes.
    _row->updateWithCharacter(nullptr);
    EXPECT_EQ(_row->getIcons()->count(), 1u);
}

TEST_F(BattleAddedEffectsLayerTest, KindsBeyondTheTwelfthSlotWaitHidden)
{
    // Four up and four down buffs, resist up, and all six abnormal states: fifteen slotted kinds.
    for (int id = 1; id <= 4; ++id) {
        hold({kBuff, id, 10});
        hold({kBuff, id, -10});
    }
    hold({kBuff, 5, 10});
    for (int id = 1; id <= 6; ++id) {
        hold({kAbnormal, id, 0});
    }
    refresh();
    // Kinds without room still get an icon: 4 * 2 + 1 + 6 = 15 exist while 12 can be seen.
    ASSERT_EQ(_row->getIcons()->count(), 15u);
    int visible = 0;
    for (engine::Ref* entry : *_row->getIcons()) {
        auto* icon = static_cast<BattleAddedEffectIcon*>(entry);
        visible += icon->isVisible() ? 1 : 0;
        // The twelfth slot is at 14 + 30 * 11 = 344. Hidden icons must not lie beyond it either.
        EXPECT_LE(icon->getPositionX(), 14.0f + 30.0f * 11.0f);
    }
    EXPECT_EQ(visible, 12);
    // The last three of the order (paralysis, petrify, silence) wait.
    for (int id : {2, 4, 6}) {
        EXPECT_FALSE(_row->getIcon(kAbnormal, id, 0)->isVisible()) << id;
    }
}

} // namespace
