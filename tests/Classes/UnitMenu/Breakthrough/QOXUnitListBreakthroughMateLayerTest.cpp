/*
 * These tests run the breakthrough material page against canned server replies and check what the
 * player would see and what address the page leaves for. A test may first replace the reply, then
 * opens the page with openMates, taps units or buttons, and reads back the labels, selection
 * numbers and greyed icons. The cap arithmetic runs through all of them: chosen materials add to
 * 52, the sum is held at 60, and the price follows the levels gained. The address of the last web
 * page is static state in WebScene, so it has to be cleared before a test can rely on it.
 */
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughMateLayer.h"

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Widget/CCBLabelTTFShadow.h"
#include "Core/Widget/KWAlertLayer.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughDataSource.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughMateSelectLayer.h"
#include "UnitMenu/Mix/QOXUnitIconMixInfo.h"
#include "Web/WebScene.h"

#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The same path serves to count the page's requests and to replace its reply, so both uses must
// name the route the page asks for.
constexpr const char* kMatesPath = "breakthroughj/mates";
constexpr const char* kMatesFile = "breakthroughj_mates.json";
// The base unit is a Dusk Blade at cap 52 of a ceiling of 60; 100 Silver a level of cap; the
// player holds 1200 Silver.
constexpr long long kCopy = 5000000112LL;   // a second Dusk Blade: +5, the base's skill
constexpr long long kLancer = 5000000106LL; // +2
constexpr long long kArcher = 5000000101LL; // +2
constexpr long long kCleric = 5000000104LL; // +2, the base's skill
constexpr long long kLocked = 5000000102LL;
// The target level is cyan while the choice raises the cap but stays under the ceiling; with
// nothing chosen it is white, and at the ceiling red.
const engine::Color3B kCyan{0, 255, 255};

using Layer = QOXUnitListBreakthroughMateSelectLayer;

class QOXUnitListBreakthroughMateLayerTest : public UnitListPageFixture {
protected:
    // The address is static and outlives a test. Left uncleared, one from an earlier test could
    // satisfy or break the checks that expect it to be empty.
    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        WebScene::_accessUrl.clear();
    }

    // The parameters stand for the fields of the link that opens the page, such as "mates" with
    // ids joined by underscores. The result is null when the page does not open, so callers assert
    // on it first. A list that never becomes visible is only recorded as a failure, and the page
    // is still returned.
    QOXUnitListBreakthroughMateLayer* openMates(const std::optional<Fields>& parameters = std::nullopt)
    {
        auto* page =
            openPageAs<QOXUnitListBreakthroughMateLayer>(QOXUnitListBreakthroughMateLayer::kPageId, parameters);
        if (page == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the list never came";
        _driver.stepFrames(2);
        return page;
    }
    static Layer* layerOf(QOXUnitListBreakthroughMateLayer* page) { return page->getBreakthroughSelectLayer(); }
    static std::string levelText(QOXUnitListBreakthroughMateLayer* page)
    {
        Layer* layer = layerOf(page);
        engine::Label* left = layer->getLevelLeftLabel();
        return (left != nullptr ? left->getString() : "(none)") + "|" + layer->getLevelLabel()->getString();
    }
    // Returns void because the ASSERT macros require it. A failed assertion ends only this helper,
    // and the calling test goes on. The two frames let the page react before the caller reads its
    // state.
    void tapUnit(QOXUnitListBreakthroughMateLayer* page, long long id)
    {
        QOXUnitIcon* icon = iconOf(page, unitOf(page, id));
        ASSERT_NE(icon, nullptr) << id;
        ASSERT_TRUE(_fingers.tap(icon)) << id;
        _driver.stepFrames(2);
    }
    // The wait for the web scene comes first because the address is read straight afterwards. On a
    // timeout the failure is recorded and whatever address is there is returned.
    std::string leftForWebPage()
    {
        EXPECT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; })) << "no web scene";
        return WebScene::_accessUrl;
    }
    // Null covers two cases, a unit without an icon and an icon whose custom info is of another
    // type.
    static QOXUnitIconMixInfo* infoOf(QOXUnitListBreakthroughMateLayer* page, long long id)
    {
        QOXUnitIcon* icon = iconOf(page, unitOf(page, id));
        return icon != nullptr ? dynamic_cast<QOXUnitIconMixInfo*>(icon->getCustomInfo()) : nullptr;
    }
};

TEST_F(QOXUnitListBreakthroughMateLayerTest, TheListOpensInMultiSelectionWithAnEmptyBoard)
{
    QOXUnitListBreakthroughMateLayer* page = openMates();
    ASSERT_NE(page, nullptr);
    // Opening the page must ask for the list once, not again for each thing built from it.
    EXPECT_EQ(requestsOn(kMatesPath).size(), 1u);
    Layer* layer = layerOf(page);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getObserver(), page);
    EXPECT_EQ(layer->getUnitListLayer(), page);
    QOXUnitPicker* picker = pickerOf(page);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getDumpClassName(), "QOXUnitPicker");
    EXPECT_EQ(picker->getModeType(), QOXUnitPicker::kModeMultipleSelection);
    EXPECT_FLOAT_EQ(picker->getLineHeight(), 120.0f);
    EXPECT_FLOAT_EQ(picker->getTopExtraLineHeight(), 70.0f);
    EXPECT_FLOAT_EQ(picker->getBottomExtraLineHeight(), 280.0f);
    EXPECT_EQ(page->getHintDisplay()->getTextList(), (std::vector<std::string>{"Select Materials."}));
    // The vectors are compared element by element, so the order of the disabled menus counts as
    // well as their presence.
    EXPECT_EQ(page->getDisabledFilterMenus(),
              (std::vector<int>{QOXUnitListBaseLayer::kFilterMenuRare, QOXUnitListBaseLayer::kFilterMenuLocked}));
    for (engine::Node* member :
         std::vector<engine::Node*>{layer->getBottomTouchLayer(), layer->getBottomBoard(), layer->getClearButton(),
                                    layer->getDecisionButton(), layer->getCoinLabel(), layer->getHasCoinLabel()}) {
        EXPECT_NE(member, nullptr);
    }

    // With nothing chosen the target equals the current cap, and the price below is therefore 0.
    EXPECT_EQ(levelText(page), "52 \u21D2| 52");
    EXPECT_EQ(layer->getLevelLabel()->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(layer->getCoinLabel()->getString(), "0");
    EXPECT_EQ(layer->getCoinLabel()->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(layer->getHasCoinLabel()->getString(), "1,200");

    // The units of the base's skill carry the mark, the others its badge without it.
    for (long long id : {kCopy, kCleric, kArcher}) {
        QOXUnitIconMixInfo* info = infoOf(page, id);
        ASSERT_NE(info, nullptr) << id;
        EXPECT_EQ(info->getLocalZOrder(), QOXUnitListBreakthroughMateLayer::kMixInfoZOrder);
        engine::Node* mark = info->getChildByTag(QOXUnitIconMixInfo::kTagSkillMark);
        ASSERT_NE(mark, nullptr) << id;
        // The mark node exists on all three icons and only its visibility differs, so the Archer
        // is checked for a hidden mark, not for a missing one.
        EXPECT_EQ(mark->isVisible(), id != kArcher) << id;
    }
}

// One link and its outcome: mates is the raw link value, order the units expected to be selected,
// first to last, level the text as levelText builds it, and price the text of the price label.
struct PreSelectionCase {
    const char* name;
    const char* mates;
    std::vector<long long> order;
    const char* level;
    const char* price;
};

class QOXUnitListBreakthroughMatePreSelectionTest : public QOXUnitListBreakthroughMateLayerTest,
                                                    public ::testing::WithParamInterface<PreSelectionCase> {};

TEST_P(QOXUnitListBreakthroughMatePreSelectionTest, TheLinksMaterialsStartSelectedInTheLinksOrder)
{
    const PreSelectionCase& c = GetParam();
    QOXUnitListBreakthroughMateLayer* page = openMates(Fields{{"mates", c.mates}});
    ASSERT_NE(page, nullptr);
    // The count is checked besides the numbers so that an id the list does not hold cannot pass
    // unnoticed: "77_5000000106" must give 1, not 2.
    EXPECT_EQ(page->getDataSource()->getUnitSelector()->countSelected(), static_cast<int>(c.order.size()));
    for (std::size_t i = 0; i < c.order.size(); ++i) {
        // Selection numbers start at 1, since 0 means not selected.
        EXPECT_EQ(unitOf(page, c.order[i])->getSelectionNumber(), static_cast<int>(i) + 1) << c.order[i];
    }
    EXPECT_EQ(levelText(page), c.level);
    EXPECT_EQ(layerOf(page)->getLevelLabel()->getColor(), kCyan);
    EXPECT_EQ(layerOf(page)->getCoinLabel()->getString(), c.price);
}

// The lambda turns each case's name into the suffix of its test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, QOXUnitListBreakthroughMatePreSelectionTest,
    ::testing::Values(
        // 52 + 5 + 2: 59, seven levels at 100 Silver.
        PreSelectionCase{"CopyFirst", "5000000112_5000000106", {kCopy, kLancer}, "52 \u21D2| 59", "700"},
        PreSelectionCase{"CopyLast", "5000000106_5000000112", {kLancer, kCopy}, "52 \u21D2| 59", "700"},
        // Ids the list does not hold are passed over.
        PreSelectionCase{"UnknownId", "77_5000000106", {kLancer}, "52 \u21D2| 54", "200"}),
    [](const ::testing::TestParamInfo<PreSelectionCase>& info) { return std::string(info.param.name); });

// Walks the cap up to the ceiling and back: 52 + 5 is 57, the Lancer makes it 59, and the Archer
// would make it 61. Units are refused once the ceiling is reached, and become available again as
// soon as one choice is taken back.
TEST_F(QOXUnitListBreakthroughMateLayerTest, AtTheCeilingEveryOtherUnitIsGreyedAndRefused)
{
    QOXUnitListBreakthroughMateLayer* page = openMates();
    ASSERT_NE(page, nullptr);
    tapUnit(page, kCopy);
    EXPECT_EQ(levelText(page), "52 \u21D2| 57");
    tapUnit(page, kLancer);
    // At 59 the Archer is still allowed although its 2 levels overshoot 60. What closes the list
    // is having reached the ceiling, not the prospect of passing it.
    EXPECT_FALSE(iconOf(page, unitOf(page, kArcher))->isGrayout());
    EXPECT_TRUE(page->canSelect(unitOf(page, kArcher))) << "below the ceiling";
    tapUnit(page, kArcher);
    // 61, held at the ceiling: eight levels paid.
    EXPECT_EQ(levelText(page), "52 \u21D2| Max");
    EXPECT_EQ(layerOf(page)->getLevelLabel()->getColor(), engine::Color3B::RED);
    // Only the levels gained are paid: 60 - 52 is 8, at 100 Silver each 800, not the 900 that 61
    // would cost.
    EXPECT_EQ(layerOf(page)->getCoinLabel()->getString(), "800");

    EXPECT_FALSE(page->canSelect(unitOf(page, kCleric)));
    EXPECT_TRUE(page->canSelect(unitOf(page, kArcher))) << "a selected unit can always be unselected";
    EXPECT_TRUE(iconOf(page, unitOf(page, kCleric))->isGrayout());
    EXPECT_FALSE(iconOf(page, unitOf(page, kArcher))->isGrayout());
    tapUnit(page, kCleric);
    EXPECT_EQ(unitOf(page, kCleric)->getSelectionNumber(), 0) << "refused at the ceiling";

    tapUnit(page, kArcher);
    EXPECT_EQ(unitOf(page, kArcher)->getSelectionNumber(), 0);
    EXPECT_EQ(levelText(page), "52 \u21D2| 59");
    EXPECT_FALSE(iconOf(page, unitOf(page, kCleric))->isGrayout());
    tapUnit(page, kCleric);
    // The Cleric gets 3, the number the Archer gave up, behind the copy and the Lancer.
    EXPECT_EQ(unitOf(page, kCleric)->getSelectionNumber(), 3);

    // The clear button takes the whole choice back.
    ASSERT_TRUE(_fingers.tap(layerOf(page)->getClearButton()));
    _driver.stepFrames(2);
    EXPECT_EQ(page->getDataSource()->getUnitSelector()->countSelected(), 0);
    EXPECT_EQ(levelText(page), "52 \u21D2| 52");
}

TEST_F(QOXUnitListBreakthroughMateLayerTest, LockedUnitsAndTheLeaderAreNeverMaterial)
{
    QOXUnitListBreakthroughMateLayer* page = openMates(Fields{{"mates", "5000000106_5000000101"}});
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->canSelect(unitOf(page, kLocked)));
    EXPECT_TRUE(iconOf(page, unitOf(page, kLocked))->isGrayout());
    tapUnit(page, kLocked);
    EXPECT_EQ(unitOf(page, kLocked)->getSelectionNumber(), 0);
    EXPECT_FALSE(page->canSelect(nullptr));

    // A new leader leaves the choice, and the numbers close up.
    QOXUnit* lancer = unitOf(page, kLancer);
    // The Lancer must hold number 1 here, or the Archer moving from 2 to 1 below would prove
    // nothing.
    ASSERT_EQ(lancer->getSelectionNumber(), 1);
    page->updateLeader(lancer);
    _driver.stepFrames(2);
    EXPECT_EQ(lancer->getSelectionNumber(), 0);
    EXPECT_FALSE(page->canSelect(lancer));
    EXPECT_EQ(unitOf(page, kArcher)->getSelectionNumber(), 1);
    // Only the Archer's 2 levels are left: 52 + 2 is 54.
    EXPECT_EQ(levelText(page), "52 \u21D2| 54");

    // Locking a chosen unit takes it out of the choice too.
    QOXUnit* archer = unitOf(page, kArcher);
    // The lock is set on the unit before the page is told, so that the page finds the new status
    // when it goes over its choice.
    archer->setLockStatus(true);
    page->onSetUnitToLock(archer);
    _driver.stepFrames(2);
    EXPECT_EQ(archer->getSelectionNumber(), 0);
    EXPECT_FALSE(page->canSelect(archer));
    EXPECT_EQ(levelText(page), "52 \u21D2| 52");
}

// point_one is the price of one level and goes into the reply, while mates goes into the link;
// together they decide the price compared with the 1200 Silver held.
struct CoinCase {
    const char* name;
    const char* pointOne;
    const char* mates;
    engine::Color3B colour;
    // The confirmation page the decision opens; empty for the alert.
    const char* url;
};

class QOXUnitListBreakthroughMateCoinTest : public QOXUnitListBreakthroughMateLayerTest,
                                            public ::testing::WithParamInterface<CoinCase> {};

TEST_P(QOXUnitListBreakthroughMateCoinTest, ThePriceIsRedAboveTheHeldSilverAndTheDecisionAlerts)
{
    const CoinCase& c = GetParam();
    // The reply has to be replaced before the page opens, because opening it is what requests the
    // list.
    serveReplyWith(kMatesPath, kMatesFile, {{"point_one", c.pointOne}});
    QOXUnitListBreakthroughMateLayer* page = openMates(Fields{{"mates", c.mates}});
    ASSERT_NE(page, nullptr);
    Layer* layer = layerOf(page);
    EXPECT_EQ(layer->getCoinLabel()->getColor(), c.colour);

    ASSERT_TRUE(_fingers.tap(layer->getDecisionButton()));
    // An empty url marks the case that must stay on the page, so everything after this branch
    // concerns the alert.
    if (*c.url != '\0') {
        EXPECT_EQ(leftForWebPage(), c.url);
        EXPECT_TRUE(_driver.stepUntil([this] { return !requestsOn("breakthrough/conf/").empty(); }));
        return;
    }
    _driver.stepFrames(3);
    auto* modal = dynamic_cast<ModalCloseInTapLayer*>(shownModal());
    ASSERT_NE(modal, nullptr);
    // The alert sits somewhere inside the modal layer, so it is searched for by type rather than
    // taken as a direct child.
    auto* alert = dynamic_cast<KWAlertLayer*>(
        testsupport::findNode(modal, [](engine::Node* node) { return dynamic_cast<KWAlertLayer*>(node) != nullptr; }));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getMessage(), "Not enough Silver.");
    EXPECT_TRUE(alert->isHandleTouchOnlyOnFrame());
    EXPECT_FLOAT_EQ(alert->getFrameSize().height, 400.0f);
    // A second decision shows no second alert.
    page->decisionSelection();
    EXPECT_EQ(shownModal(), modal);
    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    EXPECT_TRUE(_driver.stepUntil([] { return shownModal() == nullptr; }));
    EXPECT_EQ(shownPage(), page) << "the page stays";
    EXPECT_TRUE(WebScene::_accessUrl.empty());
}

// The prices are 7 x 100 = 700, 5 x 240 = 1200 and 7 x 1000 = 7000. The middle case fixes the
// boundary: a price equal to the Silver held is still affordable.
INSTANTIATE_TEST_SUITE_P(Cases, QOXUnitListBreakthroughMateCoinTest,
                         ::testing::Values(
                             // 1200 Silver held; the copy raises the cap by 5, the Lancer by 2.
                             CoinCase{"Enough", "100", "5000000112_5000000106", engine::Color3B::WHITE,
                                      "/breakthrough/conf/?mate1=5000000112&mate2=5000000106"},
                             CoinCase{"Exactly", "240", "5000000112", engine::Color3B::WHITE,
                                      "/breakthrough/conf/?mate1=5000000112"},
                             CoinCase{"TooLittle", "1000", "5000000112_5000000106", engine::Color3B::RED, ""}),
                         [](const ::testing::TestParamInfo<CoinCase>& info) { return std::string(info.param.name); });

TEST_F(QOXUnitListBreakthroughMateLayerTest, WithoutTheMenuSceneTheSilverCheckFails)
{
    // The page is never put on a scene here, so the RefPtr is what keeps it alive through the
    // test.
    engine::RefPtr<QOXUnitListBreakthroughMateLayer> page = QOXUnitListBreakthroughMateLayer::create();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getBreakthroughDataSource(), nullptr);
    EXPECT_EQ(page->getBreakthroughDataSource()->calcCoinOfMatesInSelection(), 0);
    // The price is 0, yet the check fails, so the answer comes from the missing menu scene and not
    // from comparing amounts.
    EXPECT_FALSE(page->hasCoinRequiredForSelection()) << "no menu scene counts as not enough";
    page->decisionSelection();
    EXPECT_TRUE(WebScene::_accessUrl.empty());
}

TEST_F(QOXUnitListBreakthroughMateLayerTest, BackTakesTheMaterialsThePageArrivedWithNotTheChoice)
{
    // The materials are appended as mate1, mate2 and so on in the link's order. They follow "&"
    // when the back URL already has a query and "?" otherwise, and that "?" stays even when there
    // is nothing to append.
    const struct {
        const char* backUrl;
        Fields link;
        std::string url;
    } cases[] = {
        {"/mypage/index", {{"mates", "5000000112_5000000106"}}, "/mypage/index?mate1=5000000112&mate2=5000000106"},
        {"/breakthrough/set_base/5000000105/?from=mates", {{"mates", "5000000112"}},
         "/breakthrough/set_base/5000000105/?from=mates&mate1=5000000112"},
        {"/mypage/index", Fields{}, "/mypage/index?"},
    };
    for (const auto& c : cases) {
        WebScene::_accessUrl.clear();
        // Replaced values are given as JSON text, so a string has to bring its own quotes, unlike
        // the bare number used for point_one.
        serveReplyWith(kMatesPath, kMatesFile, {{"back_url", std::string("\"") + c.backUrl + "\""}});
        QOXUnitListBreakthroughMateLayer* page = openMates(c.link);
        ASSERT_NE(page, nullptr);
        // Choosing the Cleric makes the current choice differ from the link's materials; its id
        // must not turn up in the address.
        tapUnit(page, kCleric);
        ASSERT_TRUE(_fingers.tap(layerOf(page)->getBackButton()));
        EXPECT_EQ(leftForWebPage(), c.url) << c.url;
    }
}

} // namespace
