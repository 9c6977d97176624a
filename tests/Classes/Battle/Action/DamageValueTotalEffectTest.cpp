#include "Battle/Action/DamageValueTotalEffect.h"

#include "Battle/Action/BattleDamageLayer.h"
#include "Battle/Action/BattleEffectCreator.h"
#include "Battle/Action/CountUpDamageLabel.h"
#include "Battle/Action/CriticalEffect.h"
#include "Battle/Action/DamageValueAddEffect.h"
#include "Battle/Action/MPChargeValueOfDropItemEffect.h"
#include "Battle/Action/RecoveryValueEffect.h"
#include "Battle/Action/RecoveryValueOfDropItemEffect.h"
#include "Core/Json/DataConverter.h"
#include "support/BattleStageFixture.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testsupport::BattleStageFixture;

constexpr int kPlainCommand = 101;
constexpr int kFixedCommand = 102;

int fontSizeOf(const engine::Label* label)
{
    return static_cast<int>(label->getBMFontSize() + 0.5f);
}

class DamageNumbersTest : public BattleStageFixture {
protected:
    // Sizes are given for a frame 640 wide.
    void SetUp() override
    {
        BattleStageFixture::SetUp();
        engine::Director::getInstance()->setFrameSize(engine::Size(640.0f, 960.0f));
    }

    // One unit of the attribute against one enemy of the attribute, with a plain command and a
    // fixed-damage command without attribute, on a built stage.
    void setUpDuel(const char* unitAttribute, const char* enemyAttribute)
    {
        engine::Dictionary* stageData = engine::Dictionary::create();
        stageData->setObject(engine::String::create("k"), "key");
        stageData->setObject(engine::String::create("1"), "battle_count");
        _data->setupStageWithData(stageData);
        _data->setupUnitsWithData(characters(2, {{"attribute", unitAttribute}}));
        engine::Dictionary* wave = engine::Dictionary::create();
        wave->setObject(characters(2, {{"attribute", enemyAttribute}}), "vss");
        engine::Array* waves = engine::Array::create();
        waves->addObject(wave);
        _data->setupBattleAndEnemiesWithData(waves);
        _data->setupDropItemConfigs();
        engine::Array* commands = engine::Array::create();
        commands->addObject(texts({{"id", "101"}}));
        commands->addObject(texts({{"id", "102"}, {"damage", "40"}}));
        _data->setupCommandsMasterWithData(commands);
        buildStage();
    }

    static engine::Dictionary* texts(const Texts& entries)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        for (const auto& [key, value] : entries) {
            data->setObject(engine::String::create(value), key);
        }
        return data;
    }

    // The damage dictionary of a hit by unit 1 on `target`, as the character view hands it over.
    static engine::Dictionary* hit(int target, int value, int total, int type, int command = kPlainCommand)
    {
        engine::Dictionary* data = texts({{"executor_number", "1"}});
        data->setObject(engine::Integer::create(target), "damage_target_no");
        data->setObject(engine::Integer::create(value), "damage_value");
        data->setObject(engine::Integer::create(total), "damage_value_total");
        data->setObject(engine::Integer::create(type), "DamageType");
        data->setObject(engine::Integer::create(command), "command_id");
        return data;
    }

    template <typename T> T* number(int id, engine::Dictionary* data, int target)
    {
        auto* effect = dynamic_cast<T*>(BattleEffectCreator::createEffectByID(id));
        EXPECT_NE(effect, nullptr);
        if (effect != nullptr) {
            effect->setup(data, view(static_cast<unsigned int>(target))->getPosition());
        }
        return effect;
    }

    engine::Node* effects() const { return _stage->getEffectBaseLayer(); }

    std::vector<engine::Node*> numbersOn(int tag) const
    {
        std::vector<engine::Node*> found;
        for (engine::Node* child : effects()->getChildren()) {
            if (child->getTag() == tag) {
                found.push_back(child);
            }
        }
        return found;
    }

    std::string hpText(int target) const { return view(static_cast<unsigned int>(target))->getHPLabel()->getString(); }
};

// ---- affinity -------------------------------------------------------------------------------------

struct AffinityCase {
    const char* name;
    const char* unitAttribute;
    const char* enemyAttribute;
    int command;
    float frameWidth;
    engine::Color3B color;
    int size;
    int affinity;
};

class DamageNumbersAffinityTest : public DamageNumbersTest, public ::testing::WithParamInterface<AffinityCase> {};

TEST_P(DamageNumbersAffinityTest, ColourAndSizeOfTheAddAndTotalNumbers)
{
    const AffinityCase& row = GetParam();
    engine::Director::getInstance()->setFrameSize(engine::Size(row.frameWidth, row.frameWidth * 1.5f));
    setUpDuel(row.unitAttribute, row.enemyAttribute);
    for (int id : {EFFECT_DAMAGE_TOTAL, EFFECT_DAMAGE_ADD}) {
        auto* effect = number<DamageValueTotalEffect>(id, hit(11, 10, 10, 1, row.command), 11);
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(effect->getLabel(), nullptr);
        EXPECT_EQ(effect->getLabel()->getColor(), row.color) << id;
        EXPECT_EQ(fontSizeOf(effect->getLabel()), row.size) << id;
        EXPECT_EQ(effect->getAttrAffinity(), row.affinity) << id;
    }
}

const engine::Color3B kYellow(255, 255, 0);

INSTANTIATE_TEST_SUITE_P(
    Pairs, DamageNumbersAffinityTest,
    ::testing::Values(AffinityCase{"StrongIsRedAndLarger", "1", "3", kPlainCommand, 640.0f, {255, 0, 0}, 51, 1},
                      AffinityCase{"WeakIsWhiteAndSmaller", "1", "2", kPlainCommand, 640.0f, {255, 255, 255}, 30, -1},
                      AffinityCase{"NeutralIsYellow", "1", "1", kPlainCommand, 640.0f, kYellow, 37, 0},
                      AffinityCase{"FixedDamageWithoutAttributeIsYellow", "1", "3", kFixedCommand, 640.0f, kYellow, 37,
                                   0},
                      AffinityCase{"NoCommandIsYellow", "1", "3", 0, 640.0f, kYellow, 37, 0},
                      AffinityCase{"UnknownCommandIsYellow", "1", "3", 999, 640.0f, kYellow, 37, 0},
                      AffinityCase{"WideFrameDoubles", "1", "1", kPlainCommand, 1280.0f, kYellow, 74, 0},
                      AffinityCase{"WideFrameStrong", "1", "3", kPlainCommand, 1280.0f, {255, 0, 0}, 102, 1}),
    [](const ::testing::TestParamInfo<AffinityCase>& info) { return std::string(info.param.name); });

// ---- one total per target -------------------------------------------------------------------------

TEST_F(DamageNumbersTest, ASecondHitOnOneTargetReplacesItsNumbersAtOnce)
{
    setUpDuel("1", "1");
    auto* firstTotal = number<DamageValueTotalEffect>(EFFECT_DAMAGE_TOTAL, hit(11, 10, 10, 1), 11);
    auto* firstAdd = number<DamageValueAddEffect>(EFFECT_DAMAGE_ADD, hit(11, 10, 10, 1), 11);
    engine::RefPtr<BattleLayerEffect> keptTotal(firstTotal), keptAdd(firstAdd);
    firstTotal->execute(effects());
    firstAdd->execute(effects());
    _driver.stepSeconds(0.5);
    EXPECT_FALSE(firstTotal->isFinished());

    number<DamageValueTotalEffect>(EFFECT_DAMAGE_TOTAL, hit(11, 15, 25, 1), 11)->execute(effects());
    number<DamageValueAddEffect>(EFFECT_DAMAGE_ADD, hit(11, 15, 25, 1), 11)->execute(effects());
    EXPECT_TRUE(firstTotal->isFinished());
    EXPECT_TRUE(firstAdd->isFinished());
    EXPECT_EQ(numbersOn(9911).size(), 1u);
    EXPECT_EQ(numbersOn(9811).size(), 1u);
    EXPECT_EQ(numbersOn(9911).front()->getTag(), 9911);
}

TEST_F(DamageNumbersTest, NumbersOfTwoTargetsStaySideBySide)
{
    setUpDuel("1", "1");
    number<DamageValueTotalEffect>(EFFECT_DAMAGE_TOTAL, hit(11, 10, 10, 1), 11)->execute(effects());
    number<DamageValueTotalEffect>(EFFECT_DAMAGE_TOTAL, hit(12, 10, 10, 1), 12)->execute(effects());
    _driver.stepSeconds(0.5);
    ASSERT_EQ(numbersOn(9911).size(), 1u);
    ASSERT_EQ(numbersOn(9912).size(), 1u);
    EXPECT_EQ(numbersOn(9911).front()->getPosition(), view(11)->getPosition());
    EXPECT_EQ(numbersOn(9912).front()->getPosition(), view(12)->getPosition());
}

TEST_F(DamageNumbersTest, TheExecutorHitByItsOwnCommandCarriesTheNumber)
{
    setUpDuel("1", "1");
    engine::Dictionary* data = hit(11, 10, 10, 1);
    data->setObject(engine::Integer::create(2), "DamageTargetType");
    auto* total = number<DamageValueTotalEffect>(EFFECT_DAMAGE_TOTAL, data, 1);
    EXPECT_EQ(total->getTargetNo(), 1);
    EXPECT_EQ(total->getTag(), 9901);
}

// ---- HP bars --------------------------------------------------------------------------------------

struct BarCase {
    const char* name;
    int id;
    int type;
    const char* hpAfter;
};

class DamageNumbersBarTest : public DamageNumbersTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(DamageNumbersBarTest, OnlyHPTypesMoveTheBars)
{
    const BarCase& row = GetParam();
    setUpDuel("1", "1");
    // Some HP lost first, so a recovery has room to show.
    view(11)->updateHP(-50.0f);
    ASSERT_EQ(hpText(11), "50");
    auto* effect = number<DamageValueTotalEffect>(row.id, hit(11, 20, 20, row.type), 11);
    effect->execute(effects());
    EXPECT_EQ(hpText(11), row.hpAfter);
}

INSTANTIATE_TEST_SUITE_P(Types, DamageNumbersBarTest,
                         ::testing::Values(BarCase{"TotalOfDamage", EFFECT_DAMAGE_TOTAL, 1, "30"},
                                           BarCase{"TotalOfMPDamage", EFFECT_DAMAGE_TOTAL, 3, "50"},
                                           BarCase{"TotalOfMPRecovery", EFFECT_DAMAGE_TOTAL, 4, "50"},
                                           BarCase{"AddNumberNever", EFFECT_DAMAGE_ADD, 1, "50"},
                                           BarCase{"Recovery", EFFECT_RECOVERY_VALUE, 2, "70"},
                                           BarCase{"MPRecovery", EFFECT_RECOVERY_VALUE, 4, "50"}),
                         [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

// ---- movements ------------------------------------------------------------------------------------

TEST_F(DamageNumbersTest, TheDefaultMovementsEndWithTheLabelAndTheDataCanReplaceThem)
{
    setUpDuel("1", "1");
    engine::RefPtr<DamageValueTotalEffect> total(
        number<DamageValueTotalEffect>(EFFECT_DAMAGE_TOTAL, hit(11, 10, 10, 1), 11));
    engine::RefPtr<KWLabel> label(total->getLabel());
    total->execute(effects());
    // The shake starts 20 to the right of the label's place.
    EXPECT_FLOAT_EQ(label->getPositionX(), 20.0f);
    _driver.stepSeconds(1.3);
    EXPECT_EQ(label->getParent(), nullptr);
    EXPECT_FALSE(total->isFinished());
    _driver.stepSeconds(0.25);
    EXPECT_TRUE(total->isFinished());

    engine::Dictionary* data = hit(12, 10, 10, 1);
    engine::Array* steps = engine::Array::create();
    engine::Dictionary* wait = texts({{"Type", "Delay"}, {"Duration", "0.2"}});
    steps->addObject(wait);
    data->setObject(steps, "CCAction");
    auto* own = number<DamageValueTotalEffect>(EFFECT_DAMAGE_TOTAL, data, 12);
    own->execute(effects());
    EXPECT_EQ(own->getLabel()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(own->getLabel()->getPosition(), engine::Vec2(0.0f, 100.0f));
}

TEST_F(DamageNumbersTest, ARecoveryIsGreenOrCyanAndFloatsUpAndAway)
{
    setUpDuel("1", "1");
    engine::RefPtr<RecoveryValueEffect> hp(number<RecoveryValueEffect>(EFFECT_RECOVERY_VALUE, hit(1, 30, 30, 2), 1));
    auto* mp = number<RecoveryValueEffect>(EFFECT_RECOVERY_VALUE, hit(1, 30, 30, 4), 1);
    EXPECT_EQ(hp->getLabel()->getColor(), engine::Color3B(189, 255, 76));
    EXPECT_EQ(mp->getLabel()->getColor(), engine::Color3B(15, 255, 255));
    EXPECT_EQ(hp->getLabel()->getString(), "30");
    engine::RefPtr<KWLabel> label(hp->getLabel());
    hp->execute(effects());
    EXPECT_FLOAT_EQ(label->getScaleX(), 0.1f);
    _driver.stepSeconds(1.0);
    EXPECT_GT(label->getPositionY(), 20.0f);
    _driver.stepSeconds(1.05);
    EXPECT_EQ(label->getParent(), nullptr);
    EXPECT_TRUE(hp->isFinished());
}

TEST_F(DamageNumbersTest, DropItemNumbersAreSmallLastTheirDataAndMoveNoBars)
{
    setUpDuel("1", "1");
    view(1)->updateHP(-50.0f);
    engine::Dictionary* data = hit(1, 20, 20, 2);
    data->setObject(engine::String::create("0.6"), "Duration");
    auto* hp = number<RecoveryValueOfDropItemEffect>(EFFECT_RECOVERY_VALUE_DROP_ITEM, data, 1);
    auto* mp = number<MPChargeValueOfDropItemEffect>(EFFECT_MP_CHARGE_VALUE_DROP_ITEM, data, 1);
    EXPECT_EQ(fontSizeOf(hp->getLabel()), 26);
    EXPECT_EQ(hp->getLabel()->getColor(), engine::Color3B(189, 255, 76));
    EXPECT_EQ(mp->getLabel()->getColor(), engine::Color3B(15, 255, 255));
    EXPECT_FALSE(hp->getWaitFinish());
    engine::RefPtr<BattleLayerEffect> kept(hp);
    hp->execute(effects());
    EXPECT_EQ(hpText(1), "50");
    _driver.stepSeconds(0.65);
    EXPECT_TRUE(hp->isFinished());
}

TEST_F(DamageNumbersTest, ACriticalPopsItsPictureOverTheTargetAndWithoutItEndsAtOnce)
{
    setUpDuel("1", "1");
    // Without the picture among the files (it is looked up before anything else loads it).
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    files->setSearchPaths({});
    engine::RefPtr<CriticalEffect> blind(number<CriticalEffect>(EFFECT_CRITICAL, hit(11, 10, 10, 1), 11));
    files->setSearchPaths(paths);
    EXPECT_EQ(blind->getImage(), nullptr);
    blind->execute(effects());
    EXPECT_TRUE(blind->isFinished());

    engine::RefPtr<CriticalEffect> critical(number<CriticalEffect>(EFFECT_CRITICAL, hit(11, 10, 10, 1), 11));
    ASSERT_NE(critical->getImage(), nullptr);
    EXPECT_EQ(critical->getImage()->getPosition(), engine::Vec2(0.0f, 150.0f));
    EXPECT_EQ(critical->getPosition(), view(11)->getPosition());
    critical->execute(effects());
    EXPECT_FLOAT_EQ(critical->getImage()->getScaleY(), 0.0f);
    _driver.stepSeconds(0.1);
    EXPECT_NEAR(critical->getImage()->getScaleX(), 1.5f, 0.05f);
    EXPECT_FALSE(critical->isFinished());
    _driver.stepSeconds(1.45);
    EXPECT_TRUE(critical->isFinished());
}

// ---- the damage layer -----------------------------------------------------------------------------

TEST_F(DamageNumbersTest, TheDamageLayerKeepsTheTotalAndShowsRecoveriesAlone)
{
    setUpDuel("1", "1");
    BattleDamageLayer* layer = BattleDamageLayer::create();
    effects()->addChild(layer);
    EXPECT_EQ(layer->getContentSize(), engine::Size(120.0f, 40.0f));
    ASSERT_NE(layer->getLabel(), nullptr);
    EXPECT_EQ(layer->getLabel()->getParent(), nullptr);

    engine::Dictionary* first = texts({{"damage_value", "12"}, {"type", "1"}});
    layer->displayDamage(engine::Vec2(100.0f, 200.0f), first);
    engine::Dictionary* second = texts({{"damage_value", "8"}, {"type", "1"}});
    layer->displayDamage(engine::Vec2(100.0f, 200.0f), second);
    EXPECT_EQ(layer->getTotalDamage(), 20);
    EXPECT_EQ(layer->getLastDamage(), 8);
    EXPECT_EQ(DataConverter::toInt(second->objectForKey("damage_value_total"), 0), 20);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(100.0f, 200.0f));

    engine::Dictionary* heal = texts({{"damage_value", "5"}, {"type", "12"}});
    layer->displayDamage(engine::Vec2(100.0f, 200.0f), heal);
    std::vector<std::string> kinds;
    for (engine::Node* child : layer->getChildren()) {
        kinds.push_back(child->getDumpClassName());
    }
    EXPECT_EQ(kinds.back(), "RecoveryValueEffect");
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "DamageValueAddEffect"), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "DamageValueTotalEffect"), 1);

    layer->resetParameters();
    EXPECT_EQ(layer->getTotalDamage(), 0);
}

// ---- the counting label ---------------------------------------------------------------------------

TEST_F(DamageNumbersTest, TheCountingLabelCountsUpInEvenSteps)
{
    setUpDuel("1", "1");
    CountUpDamageLabel* label = CountUpDamageLabel::create(100, 4, 0.2f, 1.0f, "fonts/gsan-serif-number.fnt", 37);
    ASSERT_NE(label, nullptr);
    effects()->addChild(label);
    EXPECT_EQ(label->getString(), "0");
    label->start();
    EXPECT_EQ(label->getString(), "20");
    _driver.stepSeconds(0.26);
    EXPECT_EQ(label->getString(), "40");
    _driver.stepSeconds(1.0);
    EXPECT_EQ(label->getString(), "100");

    CountUpDamageLabel* atOnce = CountUpDamageLabel::create(80, 0, 0.5f, 1.0f, "fonts/gsan-serif-number.fnt", 37);
    atOnce->start();
    EXPECT_EQ(atOnce->getString(), "80");
    CountUpDamageLabel* fromNothing = CountUpDamageLabel::create(80, 4, 0.0f, 1.0f, "fonts/gsan-serif-number.fnt", 37);
    fromNothing->start();
    EXPECT_EQ(fromNothing->getString(), "80");
}

} // namespace
