/*
 * Drives the training base list end to end: a test opens the page against the loopback server,
 * taps tabs, icons or the back button, and checks which units are shown and which web page
 * follows. Tabs go from the picker through the select layer to an observer, normally the page,
 * which then swaps its default filter without another request. A tap on an icon leaves for the
 * server's page of that unit, a long press opens the detail, and going back carries the materials
 * the page was opened with. The URL is read from a static of the web scene, so it has to be
 * cleared between visits.
 */
#include "UnitMenu/Mix/QOXUnitListMixBaseLayer.h"

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Scene/SceneDef.h"
#include "Core/Widget/CCBLabelTTFShadow.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/Unit/QOXUnitPickerByMixBase.h"
#include "QOX/Unit/QOXUnitSortCondition.h"
#include "UnitMenu/List/QOXUnitListDetail.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"
#include "UnitMenu/Mix/QOXUnitListMixBaseSelectLayer.h"
#include "UnitMenu/Mix/QOXUnitListMixBaseSelectLayerObserver.h"
#include "UnitMenu/Mix/QOXUnitListMixDataSource.h"
#include "Web/WebScene.h"

#include "engine/input/EventKeyboard.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Written without a leading slash, the form in which the request log is searched.
constexpr const char* kBasePath = "mixj/base";
constexpr long long kLeader = 3000000042LL;
constexpr long long kMage = 5000000102LL;   // level 50 of 50, locked
constexpr long long kArcher = 5000000107LL; // level 30 of 30
constexpr long long kBlade = 5000000105LL;  // level 55 of 60, locked
const std::vector<long long> kAtCap{kMage, kArcher};
// Together with the two at the cap these six make up the eight units of the reply. The blade
// belongs here, as 55 is still short of its cap of 60.
const std::vector<long long> kBelowCap{kLeader, 5000000101LL, 5000000103LL, 5000000104LL, kBlade, 5000000111LL};

// Writes down what the select layer tells it.
class RecordingObserver : public QOXUnitListMixBaseSelectLayerObserver {
public:
    // Calls are stored as words in the order they arrive, so one comparison checks which calls
    // were made, how often and in what sequence.
    void changeFilterToEqualLevelMax() override { heard.push_back("equal"); }
    void changeFilterToOtherLevelMax() override { heard.push_back("other"); }
    void resetMixFilter() override { heard.push_back("reset"); }
    std::vector<std::string> heard;
};

// The training base list (menu page 7) on the loopback server's fixture set: "mixj/base" answers
// eight units, two at their level cap, with a stored material filter the page must ignore.
class QOXUnitListMixBaseLayerTest : public UnitListPageFixture {
protected:
    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        // The URL is static and outlives a test, so a leftover could pass for the result of this
        // one.
        WebScene::_accessUrl.clear();
    }

    // Returns null when the page that opened is of another type. The helper returns a value and so
    // cannot use ASSERT, which leaves it to the caller to stop on null.
    QOXUnitListMixBaseLayer* openBase(const std::optional<Fields>& parameters = std::nullopt)
    {
        auto* page = openPageAs<QOXUnitListMixBaseLayer>(QOXUnitListMixBaseLayer::kPageId, parameters);
        if (page == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the list never came";
        // The wait above ends once the page is visible; two more frames pass before a test looks
        // for icons or taps.
        _driver.stepFrames(2);
        return page;
    }
    static QOXUnitPickerByMixBase* basePicker(QOXUnitListMixBaseLayer* page)
    {
        return dynamic_cast<QOXUnitPickerByMixBase*>(pickerOf(page));
    }
    static QOXUnitListMixBaseSelectLayer* selectLayerOf(QOXUnitListMixBaseLayer* page)
    {
        return dynamic_cast<QOXUnitListMixBaseSelectLayer*>(page->getSelectLayer());
    }
    // Takes a copy, so the caller's list keeps its display order. Comparing sorted copies checks
    // which units are shown, not how they are ordered.
    static std::vector<long long> sorted(std::vector<long long> ids)
    {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // A bounding box is given in the parent's coordinates, so it is the parent that converts its
    // middle to world space. The node must have a parent.
    static engine::Vec2 middleOf(const engine::Node* node)
    {
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }
    // Frames until the web scene shows the page, bounded by wall time; its access URL then.
    std::string leftForWebPage()
    {
        // On a timeout this records a failure and goes on, and the URL returned is whatever the
        // static holds then.
        EXPECT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; })) << "no web scene";
        return WebScene::_accessUrl;
    }
};

TEST_F(QOXUnitListMixBaseLayerTest, TheListOfBasesComesWithItsCountHintAndRows)
{
    QOXUnitListMixBaseLayer* page = openBase(Fields{{"mates", "5000000101"}});
    ASSERT_NE(page, nullptr);
    // Exactly one request, on this page's own path; the check below makes sure the general unit
    // list is not asked for as well.
    EXPECT_EQ(requestsOn(kBasePath).size(), 1u);
    EXPECT_EQ(requestsOn(kListPath).size(), 0u) << "not the unit list's request";
    EXPECT_FALSE(logged("card_id")) << "a link without a unit to open is no bad id";
    ASSERT_NE(page->getDataSource<QOXUnitListMixDataSource>(), nullptr);

    QOXUnitListMixBaseSelectLayer* layer = selectLayerOf(page);
    ASSERT_NE(layer, nullptr);
    // The page is both the observer of the tabs and the list the select layer works on.
    EXPECT_EQ(layer->getObserver(), page);
    EXPECT_EQ(layer->getUnitListLayer(), page);
    ASSERT_NE(layer->getUnitCountLabel(), nullptr);
    EXPECT_EQ(layer->getUnitCountLabel()->getString(), "8 / 100");
    QOXUnitPickerByMixBase* picker = basePicker(page);
    ASSERT_NE(picker, nullptr);
    EXPECT_FLOAT_EQ(picker->getLineHeight(), 120.0f);
    EXPECT_FLOAT_EQ(picker->getTopExtraLineHeight(), 126.0f);
    EXPECT_FLOAT_EQ(picker->getBottomExtraLineHeight(), 120.0f);
    EXPECT_EQ(picker->getModeType(), QOXUnitPickerByMixBase::kTagAll);

    QOXPageHintDisplay* hint = page->getHintDisplay();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getParent(), page);
    EXPECT_EQ(hint->getTextList(), (std::vector<std::string>{"Select the Unit to Train."}));
    // The hint starts at the footer's height, which puts it directly on top of the footer, and
    // spans the page's width.
    EXPECT_FLOAT_EQ(hint->getPositionY(), QOXBaseScene::getFooterLayerRect().size.height);
    EXPECT_FLOAT_EQ(hint->getContentSize().width, page->getContentSize().width);

    // The stored material filter would show materials alone; this page ignores it and offers no
    // such choice.
    EXPECT_EQ(page->getFilterCondition()->getMaterialFilter(), 0);
    // Seeing all eight units proves that the stored filter has no effect on the list, beyond its
    // value reading 0 above.
    EXPECT_EQ(sorted(shownOrder(page)).size(), 8u);
    EXPECT_EQ(page->getExtraSortIds(), (std::vector<int>{QOXUnitListMixBaseLayer::kPartySortId}));
    EXPECT_EQ(page->getDisabledFilterMenus(), (std::vector<int>{QOXUnitListBaseLayer::kFilterMenuMaterial}));
}

TEST_F(QOXUnitListMixBaseLayerTest, TabsAreDefaultFiltersThatKeepThePlayersConditions)
{
    QOXUnitListMixBaseLayer* page = openBase();
    ASSERT_NE(page, nullptr);
    QOXUnitPickerByMixBase* picker = basePicker(page);
    ASSERT_NE(picker, nullptr);
    // The player's sort: rarity, lowest first.
    page->setSortCondition(sortOf(2, false));
    // Taken before a tab is tapped, so it holds the unfiltered list that the tab for all units
    // must bring back.
    std::vector<long long> all = shownOrder(page);

    // The order of the cases matters: the second tab must replace the filter of the first, the
    // third must remove it, and the last must set it again after it was removed.
    const struct {
        engine::MenuItemImage* tab;
        int mode;
        std::vector<long long> shown;
    } cases[] = {
        {picker->getItemEqualLvMax(), QOXUnitPickerByMixBase::kTagEqualLvMax, kAtCap},
        {picker->getItemOtherLvMax(), QOXUnitPickerByMixBase::kTagOtherLvMax, kBelowCap},
        {picker->getItemAll(), QOXUnitPickerByMixBase::kTagAll, sorted(all)},
        {picker->getItemEqualLvMax(), QOXUnitPickerByMixBase::kTagEqualLvMax, kAtCap},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(_fingers.tap(c.tab)) << c.mode;
        EXPECT_EQ(picker->getModeType(), c.mode);
        EXPECT_EQ(sorted(shownOrder(page)), sorted(c.shown)) << c.mode;
        // A count of 1 after moving from one filtered tab to another shows that filters are
        // swapped, not stacked. Two together would leave no unit, as none is both at its cap and
        // below it.
        EXPECT_EQ(page->getDefaultFilters()->count(), c.mode == QOXUnitPickerByMixBase::kTagAll ? 0u : 1u) << c.mode;
        // Changing tabs must leave the player's own sort alone: still priority 2, still ascending.
        EXPECT_EQ(page->getSortCondition()->getSortPriority(), 2) << c.mode;
        EXPECT_FALSE(page->getSortCondition()->isDescOrder()) << c.mode;
    }
    EXPECT_EQ(requestsOn(kBasePath).size(), 1u) << "tabs filter on the device";
}

TEST_F(QOXUnitListMixBaseLayerTest, TheSelectLayerTellsItsObserverTheThreeTabsAlone)
{
    QOXUnitListMixBaseLayer* page = openBase();
    ASSERT_NE(page, nullptr);
    QOXUnitListMixBaseSelectLayer* layer = selectLayerOf(page);
    ASSERT_NE(layer, nullptr);
    RecordingObserver observer;
    // Takes the page's place as observer, so from here on the page hears nothing of the modes
    // sent.
    layer->setObserver(&observer);
    // Of these seven modes three are passed on: 100 as a reset, 200 as level equal to the cap, 201
    // as the rest. The other four must stay silent.
    for (int mode : {100, 200, 201, 101, 104, 0, 202}) {
        layer->updateModeType(mode);
    }
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"reset", "equal", "other"}));
    // Checks the case without an observer, and also detaches the recorder, a local that is
    // destroyed before the layer is.
    layer->setObserver(nullptr);
    layer->updateModeType(200);
    EXPECT_EQ(observer.heard.size(), 3u) << "no observer, no call";
    EXPECT_TRUE(page->getDefaultFilters()->count() == 0u) << "the page was not told";
}

TEST_F(QOXUnitListMixBaseLayerTest, ATapInEveryTabLeavesForTheServersBasePageOfThatUnit)
{
    using Tab = engine::MenuItemImage* (QOXUnitPickerByMixBase::*)() const;
    // The cases hold getters, not menu items, because a new page with its own picker is opened for
    // each of them and an item of an earlier page would be stale.
    const struct {
        Tab tab;
        int mode;
        long long unit;
    } cases[] = {
        {&QOXUnitPickerByMixBase::getItemAll, QOXUnitPickerByMixBase::kTagAll, kLeader},
        {&QOXUnitPickerByMixBase::getItemEqualLvMax, QOXUnitPickerByMixBase::kTagEqualLvMax, kArcher},
        {&QOXUnitPickerByMixBase::getItemOtherLvMax, QOXUnitPickerByMixBase::kTagOtherLvMax, kBlade},
    };
    for (const auto& c : cases) {
        WebScene::_accessUrl.clear();
        QOXUnitListMixBaseLayer* page = openBase();
        ASSERT_NE(page, nullptr);
        QOXUnitPickerByMixBase* picker = basePicker(page);
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(_fingers.tap((picker->*c.tab)()));
        ASSERT_EQ(picker->getModeType(), c.mode);
        // Gives the list time to settle after the tab's filter, so the icon is looked up where it
        // now stands.
        _driver.stepFrames(2);
        QOXUnitIcon* icon = iconOf(page, unitOf(page, c.unit));
        ASSERT_NE(icon, nullptr) << c.mode;
        _fingers.tap(middleOf(icon));
        const std::string path = "/mix/set_base/" + std::to_string(c.unit) + "/";
        EXPECT_EQ(leftForWebPage(), path) << c.mode;
        // The log holds paths without the leading slash, so it is cut off here:
        // "mix/set_base/3000000042/". The request may come after the scene has changed, hence the
        // wait.
        EXPECT_TRUE(_driver.stepUntil([&] { return !requestsOn(path.substr(1)).empty(); }))
            << "the base page was never asked for";
    }
}

TEST_F(QOXUnitListMixBaseLayerTest, ALongTapOpensTheDetailInsteadOfLeaving)
{
    QOXUnitListMixBaseLayer* page = openBase();
    ASSERT_NE(page, nullptr);
    QOXUnitIcon* icon = iconOf(page, unitOf(page, kBlade));
    ASSERT_NE(icon, nullptr);
    // Held long enough to count as a long press, whose release must not be taken for a tap as
    // well; the scene and URL checks below would show that.
    _fingers.longPress(middleOf(icon), 0.6);
    _driver.stepFrames(2);
    ASSERT_NE(shownModal(), nullptr);
    ASSERT_NE(page->getDetail()->getTarget(), nullptr);
    // Compares the unit's own id, so opening the detail of a neighbouring icon would fail.
    EXPECT_EQ(page->getDetail()->getTarget()->getParameter().t_member_card_id, kBlade);
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_MENU_PAGE);
    EXPECT_TRUE(WebScene::_accessUrl.empty());
}

TEST_F(QOXUnitListMixBaseLayerTest, BackTakesTheMaterialsThePageArrivedWith)
{
    // Ids in a link are parted by underscores and come back as numbered parameters, counted from 1
    // for either kind. A repeated id is kept: 20312 twice gives mix_mate1 and mix_mate2.
    const struct {
        Fields link;
        std::string url;
    } cases[] = {
        {Fields{}, "/mypage/index"},
        {{{"mates", "5000000101_5000000104"}, {"mix_mates", "20312_20312"}},
         "/mypage/index?mate1=5000000101&mate2=5000000104&mix_mate1=20312&mix_mate2=20312"},
        {{{"mix_mates", "20312"}}, "/mypage/index?mix_mate1=20312"},
        // Ids are read as numbers, so nothing of a hostile text reaches the URL.
        {{{"mates", "77&x=1#y%26"}}, "/mypage/index?mate1=77"},
    };
    for (const auto& c : cases) {
        WebScene::_accessUrl.clear();
        // The previous round ended in the web scene, so the page is opened anew with the link of
        // this case.
        QOXUnitListMixBaseLayer* page = openBase(c.link);
        ASSERT_NE(page, nullptr);
        // The materials are the page's arrival, whatever the player taps here.
        ASSERT_NE(selectLayerOf(page)->getBackButton(), nullptr);
        ASSERT_TRUE(_fingers.tap(selectLayerOf(page)->getBackButton()));
        EXPECT_EQ(leftForWebPage(), c.url) << c.url;
    }

    // The back key leaves the same way.
    QOXUnitListMixBaseLayer* page = openBase(Fields{{"mates", "5000000111"}});
    ASSERT_NE(page, nullptr);
    _fingers.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(leftForWebPage(), "/mypage/index?mate1=5000000111");
}

} // namespace
