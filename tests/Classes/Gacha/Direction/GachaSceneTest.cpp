/*
 * Feeds draw replies to the gacha scene and checks the stack of contents layers from the doors to
 * the result page. The usual path is doors, cut-in, opening, cards and list, and steps without a
 * layout or without units are passed over. The helper stack() gives the class names from the
 * bottom up, so its last entry is the layer on top. Sequence operations change the stack at once
 * and are checked without a frame, while effects that have to play out are awaited by stepping
 * frames. Leaving the draw goes through handOver, which acts on its first call only.
 */
#include "Classes/Gacha/Direction/GachaSceneTestFixture.h"

#include "Core/Scene/FooterLayer.h"
#include "Gacha/Direction/GachaDirectionLayer.h"
#include "Gacha/Direction/GachaOpenLayer.h"

#include "engine/layout/AnimationManager.h"
#include "support/AudioRecording.h"
#include "support/NodeSearch.h"

#include "engine/ui/ControlButton.h"

#include <functional>

namespace {

// ---- building the draw --------------------------------------------------------------------------

class GachaSceneTest : public GachaSceneTestFixture {};

// The plain case that the other tests vary: one unit and no further members in the reply.
TEST_F(GachaSceneTest, AGoodReplyBuildsTheBottomLayerTheDoorsTheMaskAndTheMusic)
{
    ASSERT_NE(enterWith(draw(1)), nullptr);
    EXPECT_EQ(alertText(), "(no alert)");
    EXPECT_FALSE(busy());
    ASSERT_NE(gachaScene()->getGachaData(), nullptr);
    EXPECT_EQ(gachaScene()->getGachaData()->getUnitCnt(), 1);
    EXPECT_EQ(stack(), doorStack());
    // The mask goes into the footer and not onto the contents stack, so doorStack() does not
    // change with it.
    EXPECT_EQ(gachaScene()->getFooterLayer()->getChildrenCount(), 1u);
    // Searches for the name inside the dump name, so text around it does not matter.
    EXPECT_NE(gachaScene()->getFooterLayer()->getChildren().front()->getDumpClassName().find("GachaMaskLayer"),
              std::string::npos);
    // The music of mapping number 3.
    EXPECT_EQ(testsupport::audioCallCount(_audio, "playBackgroundMusic", "bgm_battle"), 1);
    EXPECT_FALSE(gachaScene()->isOpenedLayer());
    // The door effect the document names is one of the door layout's.
    EXPECT_EQ(gachaScene()->getGachaData()->getEffectName(), "effect_normal");
}

TEST_F(GachaSceneTest, AnEffectNameTheDoorsDoNotKnowBecomesEnd)
{
    ASSERT_NE(enterWith(draw(1, R"("EFFECT_NAME": "effect_unknown")")), nullptr);
    // The name is replaced in the record itself, before any press, so the doors can run it like a
    // known effect.
    EXPECT_EQ(gachaScene()->getGachaData()->getEffectName(), "end");
    doors()->onPressToNext(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(doors()->getAnimationManager()->getRunningSequenceName(), "end");
    // The doors leave the stack only when "end" has played out. The bound of 600 turns doors that
    // never finish into a failed test instead of an endless one.
    ASSERT_TRUE(_driver.stepUntil([] { return stack().back() != "GachaLayer"; }, 600));
    EXPECT_EQ(stack(), (std::vector<std::string>{"KWLayer", "GachaResultLayer"}));
}

// Builds the scene by hand instead of using enterWith, because the record has to be in place
// before the scene goes on stage.
TEST_F(GachaSceneTest, ASceneHoldingARecordSendsNoRequest)
{
    GachaScene::_accessUrl = kPath;
    // The URL and the route are both valid, so a request would succeed. The count of zero
    // therefore comes from the record and not from a missing address.
    _server.setRoute(kPath, draw(1));
    auto* scene = dynamic_cast<GachaScene*>(SceneManager::sharedManager()->create(scene_def::SCENE_GACHA));
    ASSERT_NE(scene, nullptr);
    GachaData* record = GachaData::create();
    // Sets the record up without a document, so the scene has to accept it for being there and not
    // for its content.
    record->setup(nullptr);
    scene->setGachaData(record);
    EXPECT_EQ(scene->getGachaData(), record);
    director()->runWithScene(scene);
    answersArrive();
    EXPECT_EQ(_server.requestCount(), 0u);
    EXPECT_FALSE(busy());
    // The same pointer as before: the scene must not put a record of its own in its place.
    EXPECT_EQ(scene->getGachaData(), record);
}

TEST_F(GachaSceneTest, TheRecordGoesWhenTheSceneLeavesTheStage)
{
    GachaScene* scene = enterWith(draw(1));
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getGachaData(), nullptr);
    // Replacing the scene would otherwise be free to destroy it, and the check below reads a
    // member of it. The release at the end balances this call.
    scene->retain();
    SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE);
    _driver.stepFrames(3);
    EXPECT_EQ(scene->getGachaData(), nullptr);
    scene->release();
}

// ---- the sequence operations --------------------------------------------------------------------

struct Operation {
    // Shown by SCOPED_TRACE, so a wrong stack is reported with the step that led to it.
    const char* name;
    std::function<void(GachaScene*)> run;
    // The whole stack expected right after this step, bottom layer first.
    std::vector<std::string> stack;
};

// The operations run one after the other on the same scene, so each expected stack builds on the
// one before it.
struct SequenceCase {
    const char* name;
    int units;
    std::vector<Operation> operations;
};

// In these rows the card takes the place of the top two layers once an opening was made, and of
// the top one otherwise. Doors, cut-in and opening thus become doors and card, while doors alone
// become just the card. Selecting a second card replaces the first instead of piling up, and index
// 3 of three units opens nothing, since 0 to 2 are valid.
const SequenceCase kSequences[] = {
    {"CutInOpeningAndCard",
     1,
     {{"nextDirectionLayer", [](GachaScene* s) { s->nextDirectionLayer(); },
       {"KWLayer", "GachaLayer", "GachaDirectionLayer"}},
      {"nextOpenLayer", [](GachaScene* s) { s->nextOpenLayer(); },
       {"KWLayer", "GachaLayer", "GachaDirectionLayer", "GachaOpenLayer"}},
      {"nextResultLayer", [](GachaScene* s) { s->nextResultLayer(); }, {"KWLayer", "GachaLayer", "GachaResultLayer"}}}},
    {"CardsThenTheListAndCardsFromIt",
     3,
     {{"nextResultLayer", [](GachaScene* s) { s->nextResultLayer(); }, {"KWLayer", "GachaResultLayer"}},
      {"nextUnitListLayer", [](GachaScene* s) { s->nextUnitListLayer(); }, {"KWLayer", "GachaUnitListLayer"}},
      {"selectResultLayer(2)", [](GachaScene* s) { s->selectResultLayer(2); },
       {"KWLayer", "GachaUnitListLayer", "GachaResultLayer"}},
      {"selectResultLayer(0) again", [](GachaScene* s) { s->selectResultLayer(0); },
       {"KWLayer", "GachaUnitListLayer", "GachaResultLayer"}},
      {"againUnitListLayer", [](GachaScene* s) { s->againUnitListLayer(); }, {"KWLayer", "GachaUnitListLayer"}},
      {"selectResultLayer(1)", [](GachaScene* s) { s->selectResultLayer(1); },
       {"KWLayer", "GachaUnitListLayer", "GachaResultLayer"}},
      {"againUnitListLayer", [](GachaScene* s) { s->againUnitListLayer(); }, {"KWLayer", "GachaUnitListLayer"}},
      {"selectResultLayer past the units", [](GachaScene* s) { s->selectResultLayer(3); },
       {"KWLayer", "GachaUnitListLayer"}}}},
    {"SkipToTheListWithTheDoorsBelow",
     2,
     {{"nextDirectionLayer", [](GachaScene* s) { s->nextDirectionLayer(); },
       {"KWLayer", "GachaLayer", "GachaDirectionLayer"}},
      {"nextOpenLayer", [](GachaScene* s) { s->nextOpenLayer(); },
       {"KWLayer", "GachaLayer", "GachaDirectionLayer", "GachaOpenLayer"}},
      {"nextResultLayer", [](GachaScene* s) { s->nextResultLayer(); }, {"KWLayer", "GachaLayer", "GachaResultLayer"}},
      {"nextUnitListLayer", [](GachaScene* s) { s->nextUnitListLayer(); },
       {"KWLayer", "GachaLayer", "GachaUnitListLayer"}}}},
};

class GachaSequenceTest : public GachaSceneTestFixture, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(GachaSequenceTest, TheContentsStackAfterEachOperation)
{
    const SequenceCase& c = GetParam();
    // The two ids choose the cut-in and the opening layout, so nextDirectionLayer and
    // nextOpenLayer both have something to show.
    ASSERT_NE(enterWith(draw(c.units, R"("EFFECT_ID2": 2, "EFFECT_ID3": 4)")), nullptr);
    ASSERT_EQ(stack(), doorStack());
    for (const Operation& operation : c.operations) {
        SCOPED_TRACE(operation.name);
        // The scene is asked for anew each time, and no frame is played before the check, so the
        // operation has to change the stack before it returns.
        operation.run(gachaScene());
        EXPECT_EQ(stack(), operation.stack);
    }
    // None of the operations may end the draw, not even the selection past the last unit.
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_GACHA);
}

INSTANTIATE_TEST_SUITE_P(Table, GachaSequenceTest, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

// The cut-in alone does not count as opened. Making the opening sets the state and also starts
// "end" on the doors, which are still lying below.
TEST_F(GachaSceneTest, TheOpeningIsKnownOnceMadeAndTheDoorsRunEnd)
{
    ASSERT_NE(enterWith(draw(1, R"("EFFECT_ID2": 3, "EFFECT_ID3": 5)")), nullptr);
    gachaScene()->nextDirectionLayer();
    EXPECT_FALSE(gachaScene()->isOpenedLayer());
    gachaScene()->nextOpenLayer();
    EXPECT_TRUE(gachaScene()->isOpenedLayer());
    EXPECT_EQ(doors()->getAnimationManager()->getRunningSequenceName(), "end");
}

// The list shows the drawn units' cards one at a time, and its "start" plays again when a card
// closes.
TEST_F(GachaSceneTest, ACardFromTheListHidesTheListAndClosingItReplaysTheListsStart)
{
    ASSERT_NE(enterWith(draw(3)), nullptr);
    gachaScene()->nextUnitListLayer();
    // The last object of the stack is the layer on top. The cast is unchecked, and the class name
    // on the next line confirms that this is the list.
    KWLayer* listLayer = static_cast<KWLayer*>(gachaScene()->getContentsLayerStack()->getLastObject());
    ASSERT_EQ(listLayer->getDumpClassName(), "GachaUnitListLayer");
    gachaScene()->selectResultLayer(1);
    // Hidden but still on the stack, so the pointer remains usable and the same list can come back
    // later.
    EXPECT_FALSE(listLayer->isVisible());
    _driver.stepFrames(10);
    gachaScene()->againUnitListLayer();
    EXPECT_TRUE(listLayer->isVisible());
    engine::AnimationManager* manager = engine::AnimationManager::getFromNode(listLayer);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getRunningSequenceName(), "start");
}

// ---- the hand-over ------------------------------------------------------------------------------

TEST_F(GachaSceneTest, AHandOverOpensTheUrlInTheWebSceneOnce)
{
    ASSERT_NE(enterWith(draw(1)), nullptr);
    gachaScene()->handOver("/gacha/result");
    // The second call has a valid path too, so only the rule of one hand-over per draw can stop
    // it. The URL stays that of the first call, and no request for the second may reach the
    // server.
    gachaScene()->handOver("/gacha/retry");
    EXPECT_EQ(WebScene::_accessUrl, "/gacha/result");
    EXPECT_TRUE(leftFor(kResultPath));
    EXPECT_EQ(requestsTo("gacha/retry"), 0);
}

// Two addresses refused for different reasons, one absolute and one with a script scheme. Both
// calls together may raise a single alert, and the draw stays in its scene.
TEST_F(GachaSceneTest, ARefusedUrlEndsInOneContactAlert)
{
    ASSERT_NE(enterWith(draw(1)), nullptr);
    gachaScene()->handOver("https://evil.example/x");
    gachaScene()->handOver("javascript:alert(1)");
    _driver.stepFrames(2);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_GACHA);
    EXPECT_EQ(alertText(), "[contact]");
    int alerts = 0;
    for (engine::Node* child : gachaScene()->getChildren()) {
        // The comparison yields 0 or 1 per child, so the sum is the number of alert layers
        // directly under the scene.
        alerts += dynamic_cast<KWAlertLayer*>(child) != nullptr;
    }
    EXPECT_EQ(alerts, 1);
}

// A finger on the visible button of that title in the layer.
bool tapButton(testsupport::TouchInjector& touches, engine::Node* layer, const std::string& title)
{
    // Type, visibility and title must all match. Without the visibility test, a hidden button of
    // the same title could be picked and the tap would miss.
    return touches.tap(testsupport::findNode(layer, [&title](engine::Node* node) {
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        return button != nullptr && button->isVisible() && button->getCurrentTitle() == title;
    }));
}

// Uses only touches, from the doors to the result page, so the buttons and the layers are tested
// together. With one unit there is no list in between.
TEST_F(GachaSceneTest, ADrawOfOneUnitPlayedByTapsEndsOnItsResultPage)
{
    ASSERT_NE(enterWith(draw(1)), nullptr);
    ASSERT_TRUE(tapButton(_touches, doors(), "Next"));
    ASSERT_TRUE(_driver.stepUntil([] { return gachaScene()->getResultLayer() != nullptr; }, 300));
    EXPECT_EQ(stack(), (std::vector<std::string>{"KWLayer", "GachaResultLayer"}));
    // Gives the card time to finish "start", since a Next during that timeline is ignored and the
    // tap would have no effect.
    _driver.stepSeconds(1.5);
    // Searches the layer on top of the stack, which by now is the card.
    ASSERT_TRUE(tapButton(_touches, static_cast<KWLayer*>(gachaScene()->getContentsLayerStack()->getLastObject()),
                          "Next"));
    EXPECT_TRUE(leftFor(kResultPath));
}

// ---- documents the draw must survive ------------------------------------------------------------

struct HostileCase {
    // Becomes the name of the generated test, so it has to be unique in the table and made of
    // letters and digits.
    const char* name;
    std::string body;
    bool next; // Next and the effect's end, else Skip
};

// Zero and negative counts, each with Next and with Skip. The row with EFFECT_ID2 has a cut-in
// that could be shown, yet the draw still has to leave, as there is no unit to present.
const HostileCase kHostile[] = {
    {"NoUnitNext", GachaSceneTestFixture::draw(0), true},
    {"NoUnitSkip", GachaSceneTestFixture::draw(0), false},
    {"NoUnitSkipWithACutIn", GachaSceneTestFixture::draw(0, R"("EFFECT_ID2": 2)"), false},
    {"NegativeNext", GachaSceneTestFixture::draw(-4), true},
    {"NegativeSkip", GachaSceneTestFixture::draw(-4), false},
};

class GachaHostileTest : public GachaSceneTestFixture, public ::testing::WithParamInterface<HostileCase> {};

// Both buttons have to lead to the result page without a card in between. Skip could leave at
// once, while Next first plays the effect of the doors, hence the wait.
TEST_P(GachaHostileTest, ADrawWithoutUnitsLeavesWithTheResultUrl)
{
    const HostileCase& c = GetParam();
    ASSERT_NE(enterWith(c.body), nullptr);
    ASSERT_NE(doors(), nullptr);
    if (c.next) {
        doors()->onPressToNext(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    } else {
        doors()->onPressToSkip(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    ASSERT_TRUE(_driver.stepUntil([this] { return shownScene()->getSceneId() != scene_def::SCENE_GACHA; }, 600));
    EXPECT_TRUE(leftFor(kResultPath));
    // Vibration belongs to a rare unit on a card, so any entry here would mean that a card was
    // shown.
    EXPECT_TRUE(vibrations().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, GachaHostileTest, ::testing::ValuesIn(kHostile),
                         [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// The count is the largest 32-bit int. The record cuts it to kMaxUnitCount, so the list never has
// to deal with the number from the reply.
TEST_F(GachaSceneTest, AHugeUnitCountIsCutAndTheListStillEndsTheDraw)
{
    ASSERT_NE(enterWith(draw(2147483647)), nullptr);
    GachaData* data = gachaScene()->getGachaData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getUnitCnt(), GachaData::kMaxUnitCount);
    doors()->onPressToSkip(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    // Without a cut-in, Skip on a draw of several units goes straight to the list and shows no
    // card.
    EXPECT_EQ(stack(), (std::vector<std::string>{"KWLayer", "GachaUnitListLayer"}));
    // One past the last valid index, which is kMaxUnitCount - 1, so the list must stay on top.
    gachaScene()->selectResultLayer(GachaData::kMaxUnitCount);
    EXPECT_EQ(stack(), (std::vector<std::string>{"KWLayer", "GachaUnitListLayer"}));
}

// Skip on a one-unit draw whose cut-in or opening has no readable layout: the stack at once, and
// once the first card shows.
struct LayoutCase {
    // The name of the generated test, telling which of the two layers is passed over.
    const char* name;
    std::string body;
    const char* brokenFile; // written unreadable into the pack; null for none
    // Checked directly after the press, before any frame.
    std::vector<std::string> afterSkip;
    std::vector<std::string> withTheCard;
};

// A layer can be absent in two ways: its id has no layout, as with cut-in 9, or its file cannot be
// parsed. Both give the same stacks. If only the opening exists, the card replaces opening and
// doors; if only the cut-in exists, it replaces the cut-in and the doors stay below. If neither
// exists, the card takes the place of the doors at once, so both lists are equal.
const LayoutCase kLayouts[] = {
    {"CutInWithoutLayoutGoesToTheOpening", GachaSceneTestFixture::draw(1, R"("EFFECT_ID2": 9, "EFFECT_ID3": 2)"),
     nullptr, {"KWLayer", "GachaLayer", "GachaOpenLayer"}, {"KWLayer", "GachaResultLayer"}},
    {"OpeningWithoutLayoutGoesToTheCard", GachaSceneTestFixture::draw(1, R"("EFFECT_ID2": 1, "EFFECT_ID3": 0)"),
     nullptr, {"KWLayer", "GachaLayer", "GachaDirectionLayer"}, {"KWLayer", "GachaLayer", "GachaResultLayer"}},
    {"NeitherHasALayout", GachaSceneTestFixture::draw(1, R"("EFFECT_ID2": 4, "EFFECT_ID3": 6)"), nullptr,
     {"KWLayer", "GachaResultLayer"}, {"KWLayer", "GachaResultLayer"}},
    {"UnreadableCutIn", GachaSceneTestFixture::draw(1, R"("EFFECT_ID2": 2, "EFFECT_ID3": 1)"),
     "ccbi/gacha/GachaDirectionLayer_2.ccbi", {"KWLayer", "GachaLayer", "GachaOpenLayer"},
     {"KWLayer", "GachaResultLayer"}},
    {"UnreadableOpening", GachaSceneTestFixture::draw(1, R"("EFFECT_ID2": 1, "EFFECT_ID3": 3)"),
     "ccbi/gacha/GachaOpenLayer_3.ccbi", {"KWLayer", "GachaLayer", "GachaDirectionLayer"},
     {"KWLayer", "GachaLayer", "GachaResultLayer"}},
};

class GachaLayoutTest : public GachaSceneTestFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(GachaLayoutTest, ALayerWithoutLayoutIsPassedOver)
{
    const LayoutCase& c = GetParam();
    // The broken file has to be in the pack before the scene is entered. The folder comes first,
    // because the file is written into it.
    if (c.brokenFile != nullptr) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(_dir.file("pack/ccbi/gacha")));
        // The JSON stops after a key, so it cannot be parsed at all.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("{\"root\": ", _dir.file("pack/") + c.brokenFile));
    }
    ASSERT_NE(enterWith(c.body), nullptr);
    doors()->onPressToSkip(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(stack(), c.afterSkip);
    // Waits for the remaining layer to play out and hand on to the card by itself, with no further
    // press.
    ASSERT_TRUE(_driver.stepUntil([] { return stack().back() == "GachaResultLayer"; }, 300));
    EXPECT_EQ(stack(), c.withTheCard);
}

INSTANTIATE_TEST_SUITE_P(Table, GachaLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// Next on the doors (their effect played out) or Skip, with a card or list layout that cannot be
// read: the list, or the result URL.
struct MissingCase {
    // The name of the generated test.
    const char* name;
    const char* brokenFile;
    int units;
    bool next;
    std::vector<std::string> stack; // empty: the draw has left for the result page
};

// Without a card layout, one unit leaves for the result page, while three units still have the
// list to show. Without a list layout, Skip has nothing left to show and leaves as well, whatever
// the number of units.
const MissingCase kMissing[] = {
    {"NoCardOneUnit", "ccbi/gacha/GachaNewResultLayer.ccbi", 1, true, {}},
    {"NoCardThreeUnits", "ccbi/gacha/GachaNewResultLayer.ccbi", 3, true, {"KWLayer", "GachaUnitListLayer"}},
    {"NoListAfterTheCards", "ccbi/gacha/GachaUnitListLayer.ccbi", 3, false, {}},
    {"NoListOnSkip", "ccbi/gacha/GachaUnitListLayer.ccbi", 2, false, {}},
};

class GachaMissingLayoutTest : public GachaSceneTestFixture, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(GachaMissingLayoutTest, TheDrawGoesOnToTheNextStep)
{
    const MissingCase& c = GetParam();
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(_dir.file("pack/ccbi/gacha")));
    // Valid JSON this time, but an object with nothing in it, which must be treated like a layout
    // that cannot be read.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("{}", _dir.file("pack/") + c.brokenFile));
    ASSERT_NE(enterWith(draw(c.units)), nullptr);
    if (c.next) {
        doors()->onPressToNext(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
        // The draw may leave its scene while frames are played, and gachaScene() is then null.
        // That test has to come first, so that stack() is not asked for the layers of a scene that
        // is gone.
        ASSERT_TRUE(_driver.stepUntil([] { return gachaScene() == nullptr || stack().back() != "GachaLayer"; }, 300));
    } else {
        doors()->onPressToSkip(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    // An empty list stands for a draw that has left, as no draw still running has an empty stack.
    if (c.stack.empty()) {
        EXPECT_TRUE(leftFor(kResultPath));
    } else {
        EXPECT_EQ(stack(), c.stack);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GachaMissingLayoutTest, ::testing::ValuesIn(kMissing),
                         [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

// With no doors there is no button to press, so the scene itself has to move on to the first card
// while it is being built.
TEST_F(GachaSceneTest, WithoutReadableDoorsTheFirstCardShowsAtOnce)
{
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(_dir.file("pack/ccbi/gacha")));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("not a layout",
                                                                     _dir.file("pack/ccbi/gacha/GachaNewLayer.ccbi")));
    ASSERT_NE(enterWith(draw(1)), nullptr);
    EXPECT_EQ(doors(), nullptr);
    EXPECT_EQ(stack(), (std::vector<std::string>{"KWLayer", "GachaResultLayer"}));
}

// The same start with no unit either: neither doors nor a card can be shown, so the draw has to
// leave without any press.
TEST_F(GachaSceneTest, WithoutReadableDoorsADrawWithoutUnitsLeaves)
{
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(_dir.file("pack/ccbi/gacha")));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("not a layout",
                                                                     _dir.file("pack/ccbi/gacha/GachaNewLayer.ccbi")));
    ASSERT_NE(enterWith(draw(0)), nullptr);
    EXPECT_TRUE(leftFor(kResultPath));
}

// The mask is the one layer here whose absence changes nothing else: the doors come up as usual,
// and only the footer has no child.
TEST_F(GachaSceneTest, WithoutAMaskLayoutTheFooterStaysEmpty)
{
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(_dir.file("pack/ccbi/gacha")));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("[]", _dir.file("pack/ccbi/gacha/GachaMaskLayer.ccbi")));
    ASSERT_NE(enterWith(draw(1)), nullptr);
    EXPECT_EQ(gachaScene()->getFooterLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(stack(), doorStack());
}

} // namespace
