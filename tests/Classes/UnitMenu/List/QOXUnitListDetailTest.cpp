/*
 * Presses the detail panel's buttons and checks where each press ends up. A press goes from the
 * panel to the controller, which is the panel's observer, and from there either changes the unit,
 * reaches the page that observes the controller, or opens a web page. The fixture's page records
 * what it hears, and WebScene::_accessUrl holds the opened address. That address is static and
 * shared by all tests, so it is cleared before and after each one. Later tests cover the presses
 * the controller refuses, how long the panel and controller live, and stepping through a container
 * of units.
 */
#include "Classes/UnitMenu/List/UnitDetailPanelFixture.h"

#include "Core/Scene/SceneDef.h"
#include "Core/Widget/Container.h"
#include "Core/Widget/ContentsCreationAssigner.h"
#include "QOX/PageMenu/QOXPageCreator.h"
#include "Web/WebScene.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Adds the web address and scene checks to the panel fixture.
class QOXUnitListDetailTest : public UnitDetailPanelFixture {
protected:
    void SetUp() override
    {
        UnitDetailPanelFixture::SetUp();
        // The tests read an empty address as "no web page was opened", so a value left by an
        // earlier test would make them fail.
        WebScene::_accessUrl.clear();
    }
    void TearDown() override
    {
        WebScene::_accessUrl.clear();
        UnitDetailPanelFixture::TearDown();
    }

    // The jump id of the page shown, as it goes into the equipment page's path.
    static std::string jumpId() { return std::to_string(QOXPageCreator::getJumpIdOfCurrentPage()); }
    // A web page replaces the menu scene, so the scene id shows whether the press led away.
    bool stillOnTheMenu() const { return shownSceneId() == scene_def::SCENE_MENU_PAGE; }
};

// ---- each button ------------------------------------------------------------------------------

struct ButtonCase {
    const char* name;
    std::function<void(QOXUnit*)> shape;
    // Picks the button only once the panel is filled, since the table itself is built before any
    // panel exists.
    std::function<engine::ControlButton*(QOXUnitListDetailLayer*)> button;
    // Each entry is the call's name and its argument, such as "equipment 1" for slot 1.
    std::vector<std::string> calls; // what the page hears
    const char* url;                // the web page opened (with "JUMP" for the jump id), or null
};

// Runs the button rows on the fixture that also resets the web address.
class DetailButtonTest : public QOXUnitListDetailTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(DetailButtonTest, AButtonReachesThePageOrOpensItsWebPage)
{
    QOXUnit* unit = plainUnit();
    // Set for every row so that the Evolution row finds its button touchable. It comes before
    // shape, so a row could still undo it.
    unit->getMaster().evo_flg = 1;
    GetParam().shape(unit);
    showDetail(unit);
    // Read before the tap, because the tap may replace the page that the id belongs to.
    const std::string jump = jumpId();
    ASSERT_TRUE(_fingers.tap(GetParam().button(panel())));
    EXPECT_EQ(_page->calls, GetParam().calls);
    // Whatever the page hears must carry the unit on show. Rows that report nothing leave this
    // loop empty.
    for (QOXUnit* heard : _page->units) {
        EXPECT_EQ(heard, unit);
    }
    if (GetParam().url == nullptr) {
        EXPECT_TRUE(WebScene::_accessUrl.empty()) << WebScene::_accessUrl;
        EXPECT_TRUE(stillOnTheMenu());
        EXPECT_TRUE(panelShown());
        // The rest applies only to rows that open a web page.
        return;
    }
    std::string url = GetParam().url;
    // The jump id is known only at run time, so the table holds a four-letter marker that is
    // replaced here; addresses without it stay as they are.
    if (const std::size_t at = url.find("JUMP"); at != std::string::npos) {
        url.replace(at, 4, jump);
    }
    EXPECT_EQ(WebScene::_accessUrl, url);
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_WEB);
}

using Panel = QOXUnitListDetailLayer;
// For the rows that press a button on the unit as it is.
const auto kNoShape = [](QOXUnit*) {};

// The equipment address ends with the worn item's rarity: item 7001 gives 4. Without an item, or
// with one such as 7999 that has no master record, the last part stays empty, but the slash before
// it remains.
INSTANTIATE_TEST_SUITE_P(
    Buttons, DetailButtonTest,
    ::testing::Values(
        ButtonCase{"Weapon", kNoShape, [](Panel* p) { return p->getWeaponButton(); }, {"equipment 1"}, nullptr},
        ButtonCase{"Armor", kNoShape, [](Panel* p) { return p->getArmorButton(); }, {"equipment 2"}, nullptr},
        ButtonCase{"Accessory", kNoShape, [](Panel* p) { return p->getAccessoryButton(); }, {"equipment 3"}, nullptr},
        ButtonCase{"Leader", kNoShape, [](Panel* p) { return p->getLeaderButton(); }, {"leader 0"}, nullptr},
        ButtonCase{"Collection", kNoShape, [](Panel* p) { return p->getCollectionButton(); }, {"collection 0"},
                   nullptr},
        ButtonCase{"Previous", kNoShape, [](Panel* p) { return p->getPrevButton(); }, {"change -1"}, nullptr},
        ButtonCase{"Next", kNoShape, [](Panel* p) { return p->getNextButton(); }, {"change 1"}, nullptr},
        ButtonCase{"Training", kNoShape, [](Panel* p) { return p->getMixButton(); }, {},
                   "/mix/set_base/3000000001/"},
        ButtonCase{"Evolution", kNoShape, [](Panel* p) { return p->getEvoButton(); }, {}, "/evo/conf/3000000001"},
        ButtonCase{"EquipmentWithoutAny", kNoShape, [](Panel* p) { return p->getEquipmentButton(); }, {},
                   "/mycard/eq_set/4000000002/3000000001/JUMP/"},
        ButtonCase{"EquipmentWithItsRarity", [](QOXUnit* u) { u->getParameter().m_eq_id = 7001; },
                   [](Panel* p) { return p->getEquipmentButton(); }, {}, "/mycard/eq_set/4000000002/3000000001/JUMP/4"},
        ButtonCase{"EquipmentWithoutAMasterRecord", [](QOXUnit* u) { u->getParameter().m_eq_id = 7999; },
                   [](Panel* p) { return p->getEquipmentButton(); }, {}, "/mycard/eq_set/4000000002/3000000001/JUMP/"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(QOXUnitListDetailTest, CloseDismissesTheModalLayerWithTheCancelSound)
{
    showDetail(plainUnit());
    // Counted before the tap, so sounds from opening the panel do not matter.
    const int cancels = audioCalls("playEffect", QOXPageLayer::kCancelSound);
    ASSERT_TRUE(_fingers.tap(panel()->getCloseButton()));
    EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kCancelSound), cancels + 1);
    EXPECT_EQ(menuScene()->getDisplayedModalLayer(), nullptr);
    EXPECT_FALSE(panelShown());
    // Closing is handled without telling the page.
    EXPECT_TRUE(_page->calls.empty());
    EXPECT_NE(_detail->getDetailLayer(), nullptr) << "the page keeps the controller and its panel";
}

TEST_F(QOXUnitListDetailTest, LockFlipsTheFlagAtOnceAndASecondPressFlipsItBack)
{
    QOXUnit* unit = plainUnit();
    showDetail(unit);
    ASSERT_TRUE(_fingers.tap(panel()->getLockButton()));
    // The flag on the unit has changed by the time the tap returns; nothing waits for an answer
    // from the page.
    EXPECT_TRUE(unit->isLocked());
    EXPECT_EQ(pictureOf(panel()->getLockButton()), "phtml/img/qox/unit/lock_.png");
    // The highlighted picture has to change as well, or the old lock would show during the next
    // press.
    EXPECT_EQ(pictureOf(panel()->getLockButton(), engine::Control::State::HIGH_LIGHTED),
              "phtml/img/qox/unit/lock_.png");
    ASSERT_TRUE(_fingers.tap(panel()->getLockButton()));
    EXPECT_FALSE(unit->isLocked());
    EXPECT_EQ(pictureOf(panel()->getLockButton()), "phtml/img/qox/unit/lock.png");
    // Both presses are reported, each with the flag it set.
    EXPECT_EQ(_page->calls, (std::vector<std::string>{"lock 1", "lock 0"}));
    EXPECT_TRUE(panelShown());
}

// ---- what the controller refuses ----------------------------------------------------------------

struct GuardCase {
    const char* name;
    std::function<void(QOXUnit*)> shape;
    // Calls the controller's handler directly, so its own check is tested even where the panel
    // would hide the button or take no touch on it.
    std::function<void(QOXUnitListDetail*)> press;
};

// Runs the refused presses as one test body, since they all expect the same nothing.
class DetailGuardTest : public QOXUnitListDetailTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(DetailGuardTest, TheButtonDoesNothing)
{
    QOXUnit* unit = plainUnit();
    GetParam().shape(unit);
    showDetail(unit);
    GetParam().press(_detail.get());
    // Gives a scene change time to show up, so that the checks below do not pass just because they
    // came too early.
    _driver.stepFrames(2);
    EXPECT_TRUE(_page->calls.empty());
    EXPECT_TRUE(WebScene::_accessUrl.empty()) << WebScene::_accessUrl;
    EXPECT_TRUE(stillOnTheMenu());
    EXPECT_TRUE(panelShown());
}

// Shared by the three rows in which being a material is the reason for the refusal.
const auto kMaterial = [](QOXUnit* u) { u->getMaster().mate_type = 1; };

// Each row sets the one property that the handler must check itself: mate_type for equipment,
// leader and training, evo_flg for evolution and hide_flg for the collection.
INSTANTIATE_TEST_SUITE_P(
    Guards, DetailGuardTest,
    ::testing::Values(
        GuardCase{"EquipmentOfAMaterial", kMaterial, [](QOXUnitListDetail* d) { d->equipment(d->getDetailLayer()); }},
        GuardCase{"LeaderOfAMaterial", kMaterial, [](QOXUnitListDetail* d) { d->leader(d->getDetailLayer()); }},
        GuardCase{"TrainingOfAMaterial", kMaterial, [](QOXUnitListDetail* d) { d->mix(d->getDetailLayer()); }},
        GuardCase{"EvolutionOfAUnitThatCannot", [](QOXUnit* u) { u->getMaster().evo_flg = 0; },
                  [](QOXUnitListDetail* d) { d->evo(d->getDetailLayer()); }},
        GuardCase{"CollectionOfAHiddenUnit", [](QOXUnit* u) { u->getMaster().hide_flg = 1; },
                  [](QOXUnitListDetail* d) { d->collection(d->getDetailLayer()); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(QOXUnitListDetailTest, TheDefaultObserverOpensNothingForANullUnit)
{
    // The base observer is used as it is, so these are its own default handlers, and they must
    // cope with null.
    QOXUnitListDetailObserver defaults;
    defaults.onJummpToMix(nullptr);
    defaults.onJummpToEvo(nullptr);
    defaults.onSetUnitToLock(nullptr);
    defaults.changeDetailUnit(nullptr, 1);
    EXPECT_TRUE(WebScene::_accessUrl.empty());
    EXPECT_TRUE(stillOnTheMenu());
}

TEST_F(QOXUnitListDetailTest, WithoutAnObserverTheButtonsReachNobodyButLockStillFlips)
{
    QOXUnit* unit = plainUnit();
    // Without this the evolution button would take no touch, and its press would prove nothing.
    unit->getMaster().evo_flg = 1;
    showDetail(unit);
    // Removed after the showing, so the panel is filled as usual and only the reports have nowhere
    // to go.
    _detail->setObserver(nullptr);
    // Training and evolution open no web page here, so that step belongs to the observer and not
    // to the controller.
    for (engine::ControlButton* button :
         {panel()->getLeaderButton(), panel()->getMixButton(), panel()->getEvoButton(), panel()->getPrevButton(),
          panel()->getWeaponButton(), panel()->getCollectionButton(), panel()->getLockButton()}) {
        ASSERT_TRUE(_fingers.tap(button));
    }
    // The lock is flipped by the controller itself, so it works with nobody listening.
    EXPECT_TRUE(unit->isLocked());
    EXPECT_TRUE(_page->calls.empty());
    EXPECT_TRUE(WebScene::_accessUrl.empty());
    EXPECT_TRUE(stillOnTheMenu());
}

// ---- the panel's life -----------------------------------------------------------------------------

TEST_F(QOXUnitListDetailTest, ThePanelIsMadeOnceAndEveryEntryRefillsItOnTheStatusTab)
{
    QOXUnitListDetailLayer* made = panel();
    // The controller holds the panel as its child and is also its observer, which is why the link
    // has to be cut when the controller goes away.
    EXPECT_EQ(made->getParent(), _detail.get());
    EXPECT_EQ(made->getObserver(), _detail.get());
    EXPECT_EQ(made->getShownUnit(), nullptr) << "made before any unit is chosen";

    QOXUnit* first = plainUnit(1);
    showDetail(first);
    EXPECT_EQ(panel(), made);
    EXPECT_EQ(made->getShownUnit(), first);
    // Leaves the status tab, so the reset on the next entry can be seen.
    ASSERT_TRUE(_fingers.tap(made->getDescButton()));
    EXPECT_EQ(made->getTabType(), QOXUnitListDetailLayer::kTabDesc);

    // The target changes nothing on its own; the next entry shows it.
    QOXUnit* second = plainUnit(2);
    second->getMaster().name = "Frost Archer";
    // Only the controller's target changes; the panel is refilled on entry or by update.
    _detail->setTarget(second);
    EXPECT_EQ(made->getShownUnit(), first);
    showDetail(second);
    EXPECT_EQ(panel(), made);
    // Still one child after two entries, so the second made no further panel.
    EXPECT_EQ(_detail->getChildrenCount(), 1u);
    EXPECT_EQ(made->getShownUnit(), second);
    EXPECT_EQ(made->getUnitName()->getString(), "Frost Archer");
    // The description tab was open before this entry, so the status tab here comes from the reset.
    EXPECT_EQ(made->getTabType(), QOXUnitListDetailLayer::kTabStatus);
    EXPECT_TRUE(made->getStatusNode()->isVisible());
    EXPECT_FALSE(made->getDescNode()->isVisible());
}

TEST_F(QOXUnitListDetailTest, TheLeaderButtonFollowsTheTargetWhenThePageAsks)
{
    QOXUnit* unit = plainUnit();
    showDetail(unit);
    EXPECT_EQ(pictureOf(panel()->getLeaderButton()), "phtml/img/qox/unit/icon_leader_.png");
    // The flag alone does not redraw the button; the call below reads it from the target.
    unit->setLeaderStatus(true);
    _detail->updateLeaderButton();
    EXPECT_EQ(pictureOf(panel()->getLeaderButton()), "phtml/img/qox/unit/icon_leader.png");
    // The leader cannot be made leader again, so the button stops taking touches.
    EXPECT_FALSE(panel()->getLeaderButton()->isTouchEnabled());

    // Without a target nothing changes.
    _detail->setTarget(nullptr);
    // The flag is cleared but the picture stays, because the controller no longer has a target to
    // read it from.
    unit->setLeaderStatus(false);
    _detail->updateLeaderButton();
    EXPECT_EQ(pictureOf(panel()->getLeaderButton()), "phtml/img/qox/unit/icon_leader.png");
}

TEST_F(QOXUnitListDetailTest, TheControllerKeepsTheMaterialCountsAndTheRecordsOfItsTarget)
{
    auto* counts = engine::Dictionary::create();
    _detail->setEvoMateNum(counts);
    EXPECT_EQ(_detail->getEvoMateNum(), counts);
    // One reference comes from create, whose release is still pending in the autorelease pool, and
    // one from the controller.
    EXPECT_EQ(counts->getReferenceCount(), 2u) << "kept beyond the frame that made it";
    // Both records are looked up through the target, so there are none until one is set.
    EXPECT_EQ(_detail->getDetailCommads(), nullptr);
    EXPECT_EQ(_detail->getDetailSkill(), nullptr);
    _detail->setTarget(plainUnit());
    ASSERT_NE(_detail->getDetailCommads(), nullptr);
    EXPECT_EQ(_detail->getDetailCommads()->count(), 1u);
    EXPECT_NE(_detail->getDetailSkill(), nullptr);
}

// ---- stepping -------------------------------------------------------------------------------------

class UnitMaker : public ContentsCreationAssigner {
public:
    // The container asks this for each id. It must make units, because the search filter passes
    // over other contents.
    Contents* contentsToCreation(int id) override { return QOXUnit::create(id); }
};

TEST_F(QOXUnitListDetailTest, SteppingThroughTheContainerSkipsFilteredUnits)
{
    UnitMaker maker;
    auto* container = Container::create();
    // Makes the units 0 to 4, so an id is also its place in the list.
    container->initContentsList(5, &maker);
    // With 1 and 2 filtered out, only 0, 3 and 4 can be found.
    container->getContentsById(1)->setValid(false);
    container->getContentsById(2)->setValid(false);
    struct Row {
        int from;
        int shift;
        bool wrap;
        int to; // -1: none
    };
    // A shift counts only units that pass the filter: from 0 by 2 goes to 3 and then to 4, not to
    // 2. At the end of the list the search goes round only when wrap is set, so from 4 by 1 gives
    // 0 with it and nothing without it.
    for (const Row& row : std::vector<Row>{{0, 1, false, 3}, {3, -1, false, 0}, {4, 1, true, 0}, {0, -1, true, 4},
                                           {4, 1, false, -1}, {0, 2, false, 4}}) {
        // The controller is passed in as the filter that decides which contents count as a step.
        Contents* found = container->getContentsByShiftIndex(row.from, row.shift, row.wrap, _detail.get());
        EXPECT_EQ(found != nullptr ? found->getId() : -1, row.to) << row.from << " by " << row.shift;
    }
    // Only units count.
    auto* plain = Contents::create(9);
    EXPECT_FALSE(_detail->isMatchedIndexSearch(plain, 1, 0));
    EXPECT_FALSE(_detail->isMatchedIndexSearch(nullptr, 1, 0));
    EXPECT_TRUE(_detail->isMatchedIndexSearch(container->getContentsById(0), 1, 0));
}

TEST_F(QOXUnitListDetailTest, APanelThatOutlivesItsControllerReportsToNobody)
{
    showDetail(plainUnit());
    // Holds a reference of its own, so the panel is still alive after the controller has gone.
    engine::RefPtr<QOXUnitListDetailLayer> kept(panel());
    // The scene has to let go of the controller first, so that the reset below can end its life.
    menuScene()->dismissModalLayer();
    _driver.stepFrames(1);
    _detail.reset();
    _driver.stepFrames(1);
    // The controller clears the link as it goes. Otherwise the panel would keep a pointer to a
    // destroyed object, and the next press would use it.
    EXPECT_EQ(kept->getObserver(), nullptr);
    // Called directly because the panel is no longer on stage and cannot be tapped.
    kept->actionOfButton(kept->getLockButton(), 0);
    EXPECT_TRUE(_page->calls.empty());
}

} // namespace
