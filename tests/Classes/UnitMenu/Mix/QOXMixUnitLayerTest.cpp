/*
 * Checks the unit panel of the mix screen: the coloured text runs of its level line, the stats and
 * icon it fills in, the moving experience bar and the taps it reports. The run builders are static
 * and are tested as plain data, with runsOf() turning their result into comparable pieces. The
 * other tests hang a panel in the scene, call update() with a unit from unitAt(), and read the
 * layout's labels and sprites. The bar moves only as the test driver steps frames, so its position
 * can be checked after an exact number of them.
 */
#include "UnitMenu/Mix/QOXMixUnitLayer.h"

#include "Classes/UnitMenu/Mix/MixConfStage.h"

#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "UnitMenu/Mix/QOXMixUnitLayerObserver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A run cut down to text and colour, with the equality that EXPECT_EQ needs to compare whole
// vectors.
struct Piece {
    std::string text;
    engine::Color3B color;
    bool operator==(const Piece& other) const { return text == other.text && color == other.color; }
};

// gtest finds this operator because it sits in the same namespace as Piece, and then prints
// readable runs when a comparison fails. The casts make the colour parts print as numbers and not
// as characters.
std::ostream& operator<<(std::ostream& out, const Piece& run)
{
    return out << "\"" << run.text << "\"(" << int(run.color.r) << "," << int(run.color.g) << "," << int(run.color.b)
               << ")";
}

const engine::Color3B kWhite = engine::Color3B::WHITE;
const engine::Color3B kYellow = engine::Color3B::YELLOW;
const engine::Color3B kRed = engine::Color3B::RED;
const engine::Color3B kAfter = QOXMixUnitLayer::kAfterColor;

std::vector<Piece> runsOf(const QOXMixUnitLayer::Runs& runs)
{
    std::vector<Piece> out;
    for (const auto& run : runs) {
        out.push_back({run.text, run.color});
    }
    return out;
}

class RecordingPanelObserver : public QOXMixUnitLayerObserver {
public:
    void tappedOfUnit(QOXUnitIcon* icon) override { calls.push_back(icon != nullptr ? "unit" : "unit(null)"); }
    void tappedOfSLvButton() override { calls.push_back("slv"); }
    std::vector<std::string> calls;
};

class QOXMixUnitLayerTest : public MixConfStage {
protected:
    // A unit of "Water Archer" at the level, cap and skill given.
    static engine::RefPtr<QOXUnit> unitAt(int lv, int lvMax, int lvMaxThr = 0, long skill = 0)
    {
        // The cap goes into both the master data and the owned parameters, while lv_max_thr goes
        // into the master alone. A skill of 0 stands for a unit without a leader skill. The stat
        // values all differ, so a label filled from the wrong field is noticed.
        engine::RefPtr<QOXUnit> unit = QOXUnit::create(1);
        unit->getMaster().m_card_id = 102;
        unit->getMaster().name = "Water Archer";
        unit->getMaster().lv_max = lvMax;
        unit->getMaster().lv_max_thr = lvMaxThr;
        unit->getMaster().leader_skill_id = skill;
        QOXUnit::Parameter& owned = unit->getParameter();
        owned.lv = lv;
        owned.lv_max = lvMax;
        owned.restExp = "1,234";
        owned.hp = 1500;
        owned.atk = 420;
        owned.def = 380;
        owned.re = 95;
        owned.spd = 61;
        owned.skill_lv = 3;
        return unit;
    }
    QOXMixUnitLayer* panel()
    {
        QOXMixUnitLayer* layer = QOXMixUnitLayer::createFromCcbi();
        // Not fatal, as the function returns a value; tests assert the pointer again before using
        // it.
        EXPECT_NE(layer, nullptr);
        if (layer != nullptr) {
            scene->addChild(layer);
        }
        return layer;
    }
};

TEST_F(QOXMixUnitLayerTest, TheLevelLineIsColouredRunsOfLevelChangeCapAndName)
{
    struct Case {
        const char* what;
        int lv, lvMax, after;
        std::vector<Piece> runs;
    };
    const Case cases[] = {
        {"a rise below the cap",
         10,
         20,
         15,
         {{"Lv.", kWhite}, {"10", kYellow}, {"→", kWhite}, {"15", kAfter}, {"/20", kWhite}, {" Water Archer", kWhite}}},
        {"a rise to the cap",
         10,
         20,
         20,
         {{"Lv.", kWhite},
          {"10", kYellow},
          {"→", kWhite},
          {"MAX", kAfter},
          {"/20", kWhite},
          {" Water Archer", kWhite}}},
        {"no rise", 10, 20, 10, {{"Lv.", kWhite}, {"10", kYellow}, {"/20", kWhite}, {" Water Archer", kWhite}}},
        {"at the cap", 20, 20, 20, {{"Lv.MAX", kRed}, {"/20", kWhite}, {" Water Archer", kWhite}}},
    };
    // The arrow and the new level appear only when the level rises: 10 to 15 of 20 gives six runs,
    // 10 to 10 gives four. A rise that reaches the cap reads MAX in place of 20. A unit already at
    // the cap gets one red "Lv.MAX" run instead of separate label and number.
    for (const Case& c : cases) {
        EXPECT_EQ(runsOf(QOXMixUnitLayer::makeTopInfoRuns(*unitAt(c.lv, c.lvMax), c.after)), c.runs) << c.what;
    }
}

TEST_F(QOXMixUnitLayerTest, WithLimitBreakTheLineShowsTheCapRisingAndNoName)
{
    struct Case {
        const char* what;
        int lv, lvMax, lvMaxThr, after, afterMax;
        std::vector<Piece> runs;
    };
    const Case cases[] = {
        {"the cap reaches the limit",
         45,
         50,
         55,
         52,
         55,
         {{"Lv.", kWhite},
          {"45", kYellow},
          {"→", kWhite},
          {"MAX", kAfter},
          {"/LvMax.", kWhite},
          {"50", kYellow},
          {"→", kWhite},
          {"MAX", kAfter}}},
        {"the cap rises part way",
         45,
         50,
         60,
         48,
         55,
         {{"Lv.", kWhite},
          {"45", kYellow},
          {"→", kWhite},
          {"48", kAfter},
          {"/LvMax.", kWhite},
          {"50", kYellow},
          {"→", kWhite},
          {"55", kAfter}}},
        {"the level stays",
         45,
         50,
         60,
         45,
         52,
         {{"Lv.", kWhite}, {"45", kYellow}, {"/LvMax.", kWhite}, {"50", kYellow}, {"→", kWhite}, {"52", kAfter}}},
        {"no cap rise: the plain line",
         45,
         50,
         60,
         47,
         50,
         {{"Lv.", kWhite}, {"45", kYellow}, {"→", kWhite}, {"47", kAfter}, {"/50", kWhite}, {" Water Archer", kWhite}}},
    };
    // The cap half appears when afterMax is above the present cap, and it then replaces the name.
    // A new cap equal to lvMaxThr reads MAX, as with 55 of 55, while 55 of 60 is written out. The
    // level half still drops its arrow when the level stays at 45. With afterMax at 50, equal to
    // the present cap, the result has the form makeTopInfoRuns() gives, name included.
    for (const Case& c : cases) {
        EXPECT_EQ(runsOf(QOXMixUnitLayer::makeTopInfoNameRuns(*unitAt(c.lv, c.lvMax, c.lvMaxThr), c.after, c.afterMax)),
                  c.runs)
            << c.what;
    }
}

TEST_F(QOXMixUnitLayerTest, AnUpdateDrawsTheRunsStatsSkillAndRestIntoTheLayout)
{
    QOXMixUnitLayer* layer = panel();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getTopInfoLabel(), nullptr);
    engine::RefPtr<QOXUnit> unit = unitAt(10, 20, 0, 3001);
    unit->setLeaderStatus(true);
    // The first update has no level rise and gives four runs. The second gives six, so a count of
    // ten would mean that the old runs were not removed.
    layer->update(unit.get(), 10, 20, 40, 40, false);
    layer->update(unit.get(), 15, 20, 40, 90, false);
    // The label's own string stays empty because the runs are drawn as child labels. They stand in
    // run order, so child 3 is the new level, after "Lv.", "10" and the arrow.
    EXPECT_EQ(layer->getTopInfoLabel()->getString(), "");
    ASSERT_EQ(layer->getTopInfoLabel()->getChildren().size(), 6u) << "the second reply's runs only";
    auto* first = dynamic_cast<engine::Label*>(layer->getTopInfoLabel()->getChildren()[3]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getString(), "15");
    EXPECT_EQ(first->getColor(), kAfter);
    EXPECT_EQ(layer->getHpLabel()->getString(), "1500");
    EXPECT_EQ(layer->getAtkLabel()->getString(), "420");
    EXPECT_EQ(layer->getDefLabel()->getString(), "380");
    EXPECT_EQ(layer->getHealLabel()->getString(), "95");
    EXPECT_EQ(layer->getSpdLabel()->getString(), "61");
    EXPECT_EQ(layer->getSLvLabel()->getString(), "3");
    EXPECT_TRUE(layer->getSLvNode()->isVisible());
    EXPECT_EQ(layer->getRestExpLabel()->getString(), "") << "the training raises the level";
    // One icon after two updates: the earlier icon is replaced, not stacked.
    ASSERT_EQ(layer->getUnitNode()->getChildren().size(), 1u);
    auto* icon = dynamic_cast<QOXUnitIcon*>(layer->getUnitNode()->getChildren()[0]);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getObserver(), layer);
    EXPECT_TRUE(unit->isLeader()) << "the unit keeps its leader flag";

    // The same panel is used again, so these updates also show that the skill block is hidden
    // again and the remaining experience comes back once there is no level rise.
    engine::RefPtr<QOXUnit> plain = unitAt(12, 20);
    layer->update(plain.get(), 12, 20, 40, 40, false);
    EXPECT_FALSE(layer->getSLvNode()->isVisible()) << "no skill, no skill block";
    EXPECT_EQ(layer->getRestExpLabel()->getString(), "1,234");
    engine::RefPtr<QOXUnit> top = unitAt(20, 20);
    layer->update(top.get(), 20, 20, 100, 100, false);
    EXPECT_EQ(layer->getRestExpLabel()->getString(), "Lv.MAX");
    EXPECT_EQ(layer->getRestExpLabel()->getColor(), kRed);
    // The text from the unit at the cap must survive, which shows that a null unit leaves the
    // panel as it was.
    layer->update(nullptr, 1, 1, 0, 0, false);
    EXPECT_EQ(layer->getRestExpLabel()->getString(), "Lv.MAX") << "no unit changes nothing";
}

TEST_F(QOXMixUnitLayerTest, TheAfterBarGrowsFrameByFrameFromTheFillToTheTargetAndStops)
{
    QOXMixUnitLayer* layer = panel();
    ASSERT_NE(layer, nullptr);
    // The bars' full length is this width less 8, that is 200, so one percent is 2 units of scale.
    // The fill of 40 becomes 80 and the target of 90 becomes 180. The later numbers in this test
    // depend on it.
    ASSERT_EQ(layer->getGaugeFrameSprite()->getContentSize().width, 208.0f);
    engine::RefPtr<QOXUnit> unit = unitAt(10, 20);
    layer->update(unit.get(), 11, 20, 40, 90, false);
    engine::Sprite* before = layer->getGaugeBarBeforeSprite();
    engine::Sprite* after = layer->getGaugeBarAfterSprite();
    EXPECT_FLOAT_EQ(before->getScaleX(), 80.0f);
    EXPECT_FLOAT_EQ(after->getScaleX(), 80.0f);
    EXPECT_FLOAT_EQ(layer->getExpGaugeTarget(), 180.0f);
    ASSERT_TRUE(layer->isExpGaugeAnimating());
    // The first frame: 1/60 s at 60 plus 250 per full gauge to go (100 of 200).
    driver.stepFrames(1);
    // Half the gauge is still to go, so the speed is 60 + 125 = 185 a second, or about 3.08 in one
    // frame, which takes the bar from 80 to about 83.08.
    EXPECT_NEAR(after->getScaleX(), 80.0f + (60.0f + 0.5f * 250.0f) / 60.0f, 1e-3);
    float last = after->getScaleX();
    float firstStep = last - 80.0f;
    int frames = 1;
    // The limit of 600 frames ends the loop if the bar never arrives; the check after it then
    // fails instead of the test hanging.
    while (layer->isExpGaugeAnimating() && frames < 600) {
        driver.stepFrames(1);
        ++frames;
        const float now = after->getScaleX();
        ASSERT_GT(now, last) << "frame " << frames;
        ASSERT_LE(now, 180.0f) << "frame " << frames;
        if (layer->isExpGaugeAnimating()) {
            EXPECT_LT(now - last, firstStep + 1e-3f) << "it slows towards the target";
        }
        last = now;
    }
    EXPECT_FALSE(layer->isExpGaugeAnimating());
    EXPECT_FLOAT_EQ(after->getScaleX(), 180.0f);
    EXPECT_FLOAT_EQ(before->getScaleX(), 80.0f) << "the before bar keeps the fill";
    // At the first frame's speed the 100 units would take about 33 frames. Since the speed falls
    // with the distance left, it takes about 54, inside these bounds.
    EXPECT_GT(frames, 20);
    EXPECT_LT(frames, 60);
    // Further frames must not push the bar past the target once it has stopped.
    driver.stepFrames(3);
    EXPECT_FLOAT_EQ(after->getScaleX(), 180.0f);
}

TEST_F(QOXMixUnitLayerTest, ATargetAtOrBelowTheFillStopsOnTheFirstFrame)
{
    QOXMixUnitLayer* layer = panel();
    ASSERT_NE(layer, nullptr);
    engine::RefPtr<QOXUnit> unit = unitAt(10, 20);
    // The bar does not shrink gradually. With 30 the target is 60, below the fill of 80: the after
    // bar first stands at 80, then goes straight to 60 on the next frame, while the before bar
    // stays at 80.
    for (int afterPer : {40, 30}) {
        layer->update(unit.get(), 10, 20, 40, afterPer, false);
        EXPECT_FLOAT_EQ(layer->getGaugeBarAfterSprite()->getScaleX(), 80.0f);
        driver.stepFrames(1);
        EXPECT_FALSE(layer->isExpGaugeAnimating()) << afterPer;
        EXPECT_FLOAT_EQ(layer->getGaugeBarAfterSprite()->getScaleX(), 2.0f * afterPer) << afterPer;
        EXPECT_FLOAT_EQ(layer->getGaugeBarBeforeSprite()->getScaleX(), 80.0f) << afterPer;
    }
}

TEST_F(QOXMixUnitLayerTest, AGaugeWithoutLengthPutsBothBarsAtTheTargetAndSchedulesNothing)
{
    // A width of 8 leaves a length of 0 and a width of 4 would leave -4. Both must end at scale 0,
    // so a negative length never reaches the bars.
    for (float frameWidth : {8.0f, 4.0f}) {
        QOXMixUnitLayer* layer = panel();
        ASSERT_NE(layer, nullptr);
        // Set before update(), which works out the bar length from the frame's width.
        layer->getGaugeFrameSprite()->setContentSize(engine::Size(frameWidth, 20.0f));
        engine::RefPtr<QOXUnit> unit = unitAt(10, 20);
        layer->update(unit.get(), 11, 20, 40, 90, false);
        EXPECT_FALSE(layer->isExpGaugeAnimating()) << frameWidth;
        // Checked on the scheduler itself as well as through the flag, since a callback left
        // running would still be called on later frames.
        EXPECT_FALSE(layer->isScheduled(ENGINE_SCHEDULE_SELECTOR(QOXMixUnitLayer::updateExpGaugeAnimation)));
        EXPECT_FLOAT_EQ(layer->getGaugeBarBeforeSprite()->getScaleX(), 0.0f) << frameWidth;
        EXPECT_FLOAT_EQ(layer->getGaugeBarAfterSprite()->getScaleX(), 0.0f) << frameWidth;
        driver.stepFrames(2);
        EXPECT_FLOAT_EQ(layer->getGaugeBarAfterSprite()->getScaleX(), 0.0f) << frameWidth;
        layer->removeFromParent();
    }
}

TEST_F(QOXMixUnitLayerTest, TheIconAndTheSkillButtonTellTheObserver)
{
    QOXMixUnitLayer* layer = panel();
    ASSERT_NE(layer, nullptr);
    RecordingPanelObserver observer;
    // These two calls come before an observer is set and must do nothing. They also leave no trace
    // in the list compared below.
    layer->tappedIcon(nullptr);
    layer->onResolveControlSelector(layer, "actionOfSLvButton")(nullptr, 0);
    layer->setObserver(&observer);
    engine::RefPtr<QOXUnit> unit = unitAt(10, 20, 0, 3001);
    layer->update(unit.get(), 10, 20, 0, 0, false);
    // The real icon is passed on, so the recorder writes "unit"; "unit(null)" would mean that the
    // panel lost the pointer on the way.
    layer->tappedIcon(dynamic_cast<QOXUnitIcon*>(layer->getUnitNode()->getChildren()[0]));
    layer->onResolveControlSelector(layer, "actionOfSLvButton")(nullptr, 0);
    EXPECT_EQ(observer.calls, (std::vector<std::string>{"unit", "slv"}));
    // An unknown name gives an empty handler, and the known name is bound as a control and not as
    // a menu item.
    EXPECT_FALSE(layer->onResolveControlSelector(layer, "actionOfOther"));
    EXPECT_FALSE(layer->onResolveMenuItemSelector(layer, "actionOfSLvButton"));
}

} // namespace
