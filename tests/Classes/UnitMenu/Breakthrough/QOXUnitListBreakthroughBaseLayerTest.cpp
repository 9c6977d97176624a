/*
 * Opens the limit-break base list as a page on the loopback server and checks what it shows and
 * where touches lead. Each test opens the page through one helper that waits for the list, finds a
 * unit's icon or the back button, and touches it. Leaving for a web page is read from the web
 * scene's static access URL, which therefore has to be empty before each visit.
 */
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughBaseLayer.h"

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Scene/SceneDef.h"
#include "Core/Widget/CCBLabelTTFShadow.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/Unit/QOXUnitFilterCondition.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughBaseSelectLayer.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughDataSource.h"
#include "UnitMenu/List/QOXUnitListDetail.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"
#include "Web/WebScene.h"

#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kBasePath = "breakthroughj/base";
// The id of one of the listed units. Its digits come back in the address that a tap on the unit
// opens.
constexpr long long kBlade = 5000000105LL;

// The limit-break base list (menu page 11) on the loopback server's fixture set: "breakthroughj/base"
// answers eight units, with a stored rarity and locked filter the page must ignore.
class QOXUnitListBreakthroughBaseLayerTest : public UnitListPageFixture {
protected:
    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        // Static, so it outlives a test. A value left over would break the long-tap test, which
        // expects it to stay empty.
        WebScene::_accessUrl.clear();
    }

    // `parameters` are the fields of the link that leads to the page. Returns null if the page did
    // not open, so callers assert first.
    QOXUnitListBreakthroughBaseLayer* openBase(const std::optional<Fields>& parameters = std::nullopt)
    {
        auto* page =
            openPageAs<QOXUnitListBreakthroughBaseLayer>(QOXUnitListBreakthroughBaseLayer::kPageId, parameters);
        if (page == nullptr) {
            return nullptr;
        }
        // An EXPECT, because a fatal assertion cannot be used in a function that returns a value.
        // After a timeout the page is still returned.
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the list never came";
        _driver.stepFrames(2);
        return page;
    }
    // Null when the page's select layer is missing or of another class.
    static QOXUnitListBreakthroughBaseSelectLayer* selectLayerOf(QOXUnitListBreakthroughBaseLayer* page)
    {
        return dynamic_cast<QOXUnitListBreakthroughBaseSelectLayer*>(page->getSelectLayer());
    }
    static engine::Vec2 middleOf(const engine::Node* node)
    {
        // A bounding box is given in the parent's coordinates, so the parent and not the node
        // itself converts the point to the world space that touches use.
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }
    // Frames until the web scene shows the page, bounded by wall time; its access URL then.
    std::string leftForWebPage()
    {
        // On a timeout the failure is recorded and whatever the URL holds at that moment is
        // returned.
        EXPECT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; })) << "no web scene";
        return WebScene::_accessUrl;
    }
};

TEST_F(QOXUnitListBreakthroughBaseLayerTest, TheListComesWithItsCountHintAndNoRarityOrLockedFilter)
{
    QOXUnitListBreakthroughBaseLayer* page = openBase();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(requestsOn(kBasePath).size(), 1u);
    EXPECT_EQ(requestsOn(kListPath).size(), 0u) << "not the unit list's request";
    ASSERT_NE(page->getDataSource<QOXUnitListBreakthroughDataSource>(), nullptr);
    EXPECT_EQ(page->getDataSource<QOXUnitListBreakthroughDataSource>()->getPointOne(), 100);

    QOXUnitListBreakthroughBaseSelectLayer* layer = selectLayerOf(page);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getUnitListLayer(), page);
    ASSERT_NE(layer->getUnitCountLabel(), nullptr);
    // The eight units listed, then the most that can be held.
    EXPECT_EQ(layer->getUnitCountLabel()->getString(), "8 / 100");
    QOXUnitPicker* picker = pickerOf(page);
    ASSERT_NE(picker, nullptr);
    // The class name is compared because a derived picker would pass the typed lookup above.
    EXPECT_EQ(picker->getDumpClassName(), "QOXUnitPicker") << "the plain picker";
    EXPECT_EQ(picker->getModeType(), QOXUnitPicker::kModeNone);

    QOXPageHintDisplay* hint = page->getHintDisplay();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getTextList(), (std::vector<std::string>{"Select the Unit to Limit Break."}));

    // The two filters that the page ignores are also switched off in the filter menu, so the
    // player cannot set them here.
    EXPECT_EQ(page->getDisabledFilterMenus(),
              (std::vector<int>{QOXUnitListBaseLayer::kFilterMenuRare, QOXUnitListBaseLayer::kFilterMenuLocked}));
    // The stored filters would hide all but rarity 3 and the locked units; this page ignores them.
    EXPECT_EQ(page->getFilterCondition()->getRareFilter(), 0);
    EXPECT_EQ(page->getFilterCondition()->getLockedFilter(), 0);
    EXPECT_EQ(shownOrder(page).size(), 8u);
}

TEST_F(QOXUnitListBreakthroughBaseLayerTest, ATapLeavesForTheServersPageOfThatUnit)
{
    // The page arrives with a material, yet the address after the tap names only the tapped unit.
    QOXUnitListBreakthroughBaseLayer* page = openBase(Fields{{"mates", "5000000101"}});
    ASSERT_NE(page, nullptr);
    QOXUnitIcon* icon = iconOf(page, unitOf(page, kBlade));
    ASSERT_NE(icon, nullptr);
    _fingers.tap(middleOf(icon));
    EXPECT_EQ(leftForWebPage(), "/breakthrough/set_base/5000000105/");
    // The access URL starts with a slash; the path the server records does not.
    EXPECT_TRUE(_driver.stepUntil([this] { return !requestsOn("breakthrough/set_base/5000000105/").empty(); }))
        << "the server's page was never asked for";
}

TEST_F(QOXUnitListBreakthroughBaseLayerTest, ALongTapOpensTheDetailInsteadOfLeaving)
{
    QOXUnitListBreakthroughBaseLayer* page = openBase();
    ASSERT_NE(page, nullptr);
    QOXUnitIcon* icon = iconOf(page, unitOf(page, kBlade));
    ASSERT_NE(icon, nullptr);
    _fingers.longPress(middleOf(icon), 0.6);
    _driver.stepFrames(2);
    ASSERT_NE(shownModal(), nullptr);
    ASSERT_NE(page->getDetail()->getTarget(), nullptr);
    EXPECT_EQ(page->getDetail()->getTarget()->getParameter().t_member_card_id, kBlade);
    // Still empty after the finger is lifted, so the long press was not also taken as a tap.
    EXPECT_TRUE(WebScene::_accessUrl.empty());
}

// The link's materials, joined by underscores, come back as numbered parameters: "5_6" gives
// mate1=5 and mate2=6. They follow "?" or, when the address already has a query, "&". Without
// materials a plain address still gets its "?".
TEST_F(QOXUnitListBreakthroughBaseLayerTest, BackTakesTheMaterialsThePageArrivedWith)
{
    const struct {
        const char* backUrl;
        Fields link;
        std::string url;
    } cases[] = {
        {"/mycard/menu", {{"mates", "5_6"}}, "/mycard/menu?mate1=5&mate2=6"},
        {"/mycard/menu", Fields{}, "/mycard/menu?"},
        {"/mycard/menu?tab=2", {{"mates", "5_6"}}, "/mycard/menu?tab=2&mate1=5&mate2=6"},
        {"/mycard/menu?tab=2", Fields{}, "/mycard/menu?tab=2"},
    };
    for (const auto& c : cases) {
        // The round before ended on a web page, and its URL must not pass for this round's.
        WebScene::_accessUrl.clear();
        // Has to be served before the page opens, as the back address comes with the list's reply.
        // The value goes in as raw JSON, hence the added quotes.
        serveReplyWith(kBasePath, "breakthroughj_base.json", {{"back_url", std::string("\"") + c.backUrl + "\""}});
        QOXUnitListBreakthroughBaseLayer* page = openBase(c.link);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(selectLayerOf(page)->getBackButton(), nullptr);
        ASSERT_TRUE(_fingers.tap(selectLayerOf(page)->getBackButton()));
        EXPECT_EQ(leftForWebPage(), c.url) << c.url;
    }
}

} // namespace
