/*
 * Takes the unit collection page through its whole course: the request, the reply that fills the
 * shared master tables and the list, the card, paging, the motion player and the way out. The
 * page's selecting unit ties these together: opening a card sets it, paging in the card or the
 * player moves it, and the card that returns after the player shows it. Listed, owned and
 * currently shown units are different sets and are counted apart. The attribute to show comes from
 * a shared selection cache, so tests that depend on it store it before they open the page.
 */
#include "UnitCollectionPageFixture.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Scene/SceneDef.h"
#include "Web/WebScene.h"
#include "support/LogCapture.h"

#include "engine/input/EventKeyboard.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class QOXUnitCollectionLayerTest : public UnitCollectionPageFixture {};

// ---- request and reply ----------------------------------------------------------------------------

TEST_F(QOXUnitCollectionLayerTest, TheRequestPostsEachMasterStampOnlyWhenTheLocalTableHasOne)
{
    struct Case {
        const char* name;
        bool freshInstall;
    };
    // The order matters: the first turn empties both stamps, and its reply fills the tables whose
    // stamps the second turn must then post.
    for (const Case& c : {Case{"fresh install", true}, Case{"after the first reply", false}}) {
        SCOPED_TRACE(c.name);
        leaveMenu();
        if (c.freshInstall) {
            // Tables never filled by a reply carry no stamp.
            QOXStaticDataCollection::sharedInstance()->getUnitMaster()->updateLastModified("");
            QOXStaticDataCollection::sharedInstance()->getCommandMaster()->updateLastModified("");
        }
        // Earlier requests are dropped, so the count of one below belongs to this page alone.
        _server.clearRequests();
        QOXUnitCollectionLayer* page = openCollection();
        ASSERT_NE(page, nullptr);
        const auto requests = requestsOn(kPath);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "POST");
        if (c.freshInstall) {
            EXPECT_FALSE(requests[0].field("modified").has_value());
            EXPECT_FALSE(requests[0].field("modified_cmnd").has_value());
        } else {
            // The field is optional, and an empty optional is unequal to any string, so a field
            // that was left out fails here just like a wrong one.
            EXPECT_EQ(requests[0].field("modified"), "2026-12-20 09:00:00");
            EXPECT_EQ(requests[0].field("modified_cmnd"), "2026-12-20 09:00:00");
        }
        EXPECT_TRUE(requests[0].field("ldata").has_value());
        // Either way the reply's records are in the tables now, saved.
        EXPECT_EQ(QOXUnitCollectionLayer::getModifiedOfUnitMaster(), "2026-12-20 09:00:00");
        EXPECT_NE(QOXStaticDataCollection::sharedInstance()->getUnitMaster()->getRecordByMasterId("10013"), nullptr);
        EXPECT_NE(QOXStaticDataCollection::sharedInstance()->getCommandMaster()->getRecordByMasterId("201"), nullptr);
    }
}

TEST_F(QOXUnitCollectionLayerTest, TheReplyListsTheUnitsOfTheRememberedAttributeWithoutTheHeader)
{
    struct Case {
        std::optional<int> stored;
        std::vector<int> shown;
    };
    // The case with nothing stored comes first, before the loop has written the key. The page then
    // falls back to attribute 1, the one of kLancer and kStone.
    for (const Case& c : {Case{std::nullopt, {kLancer, kStone}}, Case{2, {kArcher}}, Case{4, {kGuard}}}) {
        SCOPED_TRACE(c.stored.value_or(0));
        leaveMenu();
        if (c.stored) {
            QOXUserSelectDataCache::sharedInstance()->setIntgerByKey(
                QOXUserSelectDataCache::KEY_UNIT_COLLECTION_ATTRIBUTE, *c.stored);
        }
        QOXUnitCollectionLayer* page = openCollection();
        ASSERT_NE(page, nullptr);
        // The attribute narrows only what is shown: two units, then one, then one, while the list
        // stays at six. Five of the six are owned, as kCleric is listed without being owned.
        EXPECT_EQ(shownIds(page), c.shown);
        EXPECT_EQ(listed(page), 6u) << "the withheld unit is not listed";
        EXPECT_EQ(unitOf(page, kBlade), nullptr);
        ASSERT_NE(menuScene()->getHeaderLayer(), nullptr);
        EXPECT_FALSE(menuScene()->getHeaderLayer()->isVisible());
        EXPECT_TRUE(footerShown());
        EXPECT_EQ(page->getDataSource()->getHasUnitIds().size(), 5u);
        // The motion player's skeletons are copied under the battle's temporary folders.
        EXPECT_TRUE(
            engine::FileUtils::getInstance()->isDirectoryExist(KWFileUtils::writablePathForApp() + "battle_tmp/spine"));
    }
}

TEST_F(QOXUnitCollectionLayerTest, ThePageWithoutItsListStillLoadsAndSaysSo)
{
    testsupport::LogCapture logs;
    QOXUnitCollectionLayer* page = openCollection();
    ASSERT_NE(page, nullptr);
    // Both outcomes pass. A list must be the page's child and know its page; without one, the page
    // must still exist and the log must mention the list.
    if (page->getSelectLayer() == nullptr) {
        EXPECT_TRUE(logs.contains("unit list")) << "a missing list is logged";
    } else {
        EXPECT_EQ(page->getSelectLayer()->getParent(), page);
        EXPECT_EQ(page->getSelectLayer()->getCollectionLayer(), page);
    }
    EXPECT_EQ(page->getDumpClassName(), "QOXUnitCollectionLayer");
}

// ---- opening a unit -------------------------------------------------------------------------------

TEST_F(QOXUnitCollectionLayerTest, OnlyAnOwnedShownUnitOpensItsCardWithItsOpeningTimeline)
{
    struct Case {
        const char* name;
        int unit;
        int shownAttribute;
        bool limitBreak;
        const char* timeline; // null: no card
    };
    // A card needs ownership as well as the matching attribute. kCleric fails the first although
    // its own attribute is shown, and kArcher fails the second although it is owned.
    const Case cases[] = {
        {"owned", kLancer, 1, false, "scaling"},
        {"owned, can be limit-broken", kLancer, 1, true, "scaling_thr"},
        {"owned, locked features", kGuard, 4, false, "scaling"},
        {"never owned", kCleric, 5, false, nullptr},
        {"owned but of another attribute", kArcher, 1, false, nullptr},
    };
    QOXUnitCollectionLayer* page = openCollection();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QOXCollectionUnit* unit = unitOf(page, c.unit);
        ASSERT_NE(unit, nullptr);
        // The value is kept and put back at the end of the turn, because the cases work on the
        // page's own unit objects and a raised cap would outlast its case.
        const int levelCap = unit->getMaster().lv_max_thr;
        if (c.limitBreak) {
            // A value above lv_max is what makes the unit count as one that can be limit-broken
            // and selects scaling_thr. With an lv_max of 50, for example, it would become 70.
            unit->getMaster().lv_max_thr = unit->getMaster().lv_max + 20;
        }
        // The attribute is chosen first, since selectedUnit judges the unit against the attribute
        // shown at that moment.
        page->selectedAttribute(c.shownAttribute);
        page->selectedUnit(unit);
        _driver.stepFrames(2);
        if (c.timeline == nullptr) {
            EXPECT_EQ(shownModal(), nullptr);
        } else {
            QOXUnitCollectionDetail* host = shownHost();
            ASSERT_NE(host, nullptr);
            EXPECT_EQ(host->getTarget(), unit);
            EXPECT_EQ(host->getSequenceName(), c.timeline);
            // The card's layout has each opening timeline, so the card plays the one asked for.
            ASSERT_NE(host->getDetailLayer(), nullptr);
            ASSERT_NE(host->getDetailLayer()->getCCBAnimationManager(), nullptr);
            EXPECT_EQ(host->getDetailLayer()->getCCBAnimationManager()->getRunningSequenceName(), c.timeline);
            EXPECT_EQ(host->getCollectionLayer(), page);
            EXPECT_EQ(page->getSelectingUnit(), unit);
            // The card is taken down so that a later case that expects no card finds no modal
            // layer left from this one.
            menuScene()->dismissModalLayer();
            _driver.stepFrames(2);
        }
        unit->getMaster().lv_max_thr = levelCap;
    }
    page->selectedUnit(nullptr);
    EXPECT_EQ(shownModal(), nullptr);
}

TEST_F(QOXUnitCollectionLayerTest, TheCardComesInATapToCloseModalOnBlack200WithoutItsCloseButton)
{
    QOXUnitCollectionLayer* page = openCollection();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(openCard(page, kLancer), nullptr);
    auto* modal = dynamic_cast<ModalCloseInTapLayer*>(shownModal());
    ASSERT_NE(modal, nullptr);
    ASSERT_NE(modal->getBackground(), nullptr);
    EXPECT_EQ(modal->getBackground()->getOpacity(), 200);
    EXPECT_EQ(modal->getBackground()->getColor(), engine::Color3B::BLACK);
    ASSERT_NE(modal->getCloseButton(), nullptr);
    EXPECT_FALSE(modal->getCloseButton()->isVisible());
    ASSERT_NE(shownHost()->getDetailLayer(), nullptr);
    EXPECT_EQ(shownHost()->getDetailLayer()->getParent(), shownHost());
    EXPECT_EQ(shownHost()->getDumpClassName(), "QOXUnitCollectionDetail");

    // A second unit's card replaces the first.
    engine::RefPtr<QOXUnitCollectionDetail> first = shownHost();
    ASSERT_NE(openCard(page, kArcher), nullptr);
    EXPECT_EQ(shownCardUnit(), kArcher);
    // The RefPtr keeps the first host alive after its replacement. Without it, the calls below
    // could reach an object that has already been freed.
    EXPECT_NE(shownHost(), first.get());
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(first->getCollectionLayer(), nullptr) << "a card no longer shown asks the page nothing";
}

TEST_F(QOXUnitCollectionLayerTest, TheLinkedUnitOpensOnceOwnedOrNot)
{
    struct Case {
        const char* name;
        std::string link;
        int card;      // 0: none
        int attribute; // the attribute shown and stored after the reply
    };
    // For a unit never owned the page still turns to its attribute, 5, though no card opens. A
    // withheld id, or text that is no number, leaves the attribute at the 1 stored below.
    const Case cases[] = {
        {"owned", std::to_string(kMage), kMage, 3},
        {"never owned", std::to_string(kCleric), 0, 5},
        {"withheld", std::to_string(kBlade), 0, 1},
        {"not a number", "abc", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leaveMenu();
        // Attribute 1 is stored again on each turn. Otherwise the 3 left by the first case or the
        // 5 left by the second could become the starting point of the next.
        QOXUserSelectDataCache::sharedInstance()->setIntgerByKey(QOXUserSelectDataCache::KEY_UNIT_COLLECTION_ATTRIBUTE,
                                                                 1);
        QOXUnitCollectionLayer* page = openCollection(Fields{{"m_card_id", c.link}});
        ASSERT_NE(page, nullptr);
        // shownCardUnit gives 0 when no card is up, which is the value of c.card in the three
        // cases without one.
        EXPECT_EQ(shownCardUnit(), c.card);
        EXPECT_EQ(storedSelectId(), -1) << "the stored id is cleared either way";
        EXPECT_EQ(storedAttribute(), c.attribute);
        for (int id : shownIds(page)) {
            EXPECT_EQ(unitOf(page, id)->getMaster().attribute, c.attribute);
        }
        if (c.card != 0) {
            EXPECT_EQ(page->getSelectingUnit(), unitOf(page, c.card));
        }
        menuScene()->dismissModalLayer();
        _driver.stepFrames(2);

        // The page made again without the link opens nothing.
        leaveMenu();
        // The link works once: its stored id went back to -1, so a page opened afterwards has
        // nothing to look for.
        ASSERT_NE(openCollection(), nullptr);
        EXPECT_EQ(shownModal(), nullptr);
    }
}

// ---- paging ---------------------------------------------------------------------------------------

TEST_F(QOXUnitCollectionLayerTest, PagingRunsOverTheOwnedUnitsOfEveryAttributeAndWraps)
{
    QOXUnitCollectionLayer* page = openCollection();
    ASSERT_NE(page, nullptr);
    QOXUnitCollectionDetail* host = openCard(page, kLancer);
    ASSERT_NE(host, nullptr);
    std::vector<int> forwards;
    // Five steps over five owned units lead back to the start. The walk crosses attributes and
    // passes over kCleric, which is listed but not owned.
    for (int i = 0; i < 5; ++i) {
        page->changeUnitDetail(1, host);
        forwards.push_back(host->getTarget()->getMaster().m_card_id);
        EXPECT_EQ(page->getSelectingUnit(), host->getTarget());
        EXPECT_TRUE(host->getSequenceName().empty());
    }
    EXPECT_EQ(forwards, (std::vector<int>{kArcher, kMage, kGuard, kStone, kLancer}));
    page->changeUnitDetail(-1, host);
    EXPECT_EQ(shownCardUnit(), kStone) << "back from the first wraps to the last owned unit";
    // Two steps back from kStone pass kGuard and land on kMage, so a step counts owned units and
    // may be larger than one.
    page->changeUnitDetail(-2, host);
    EXPECT_EQ(shownCardUnit(), kMage);
}

TEST_F(QOXUnitCollectionLayerTest, WithOneOwnedUnitPagingStaysOnIt)
{
    // A single entry in CARDS leaves kArcher as the only owned unit.
    serveCollectionWith({{"CARDS", R"([{"ID": 10012, "MO": 0}])"}});
    QOXUnitCollectionLayer* page = openCollection();
    ASSERT_NE(page, nullptr);
    QOXUnitCollectionDetail* host = openCard(page, kArcher);
    ASSERT_NE(host, nullptr);
    // One step forwards, one back and a step longer than the set of owned units all wrap round to
    // the same unit, which stays selected.
    for (int step : {1, -1, 3}) {
        page->changeUnitDetail(step, host);
        EXPECT_EQ(shownCardUnit(), kArcher) << step;
        EXPECT_EQ(page->getSelectingUnit(), unitOf(page, kArcher));
    }
}

TEST_F(QOXUnitCollectionLayerTest, TheIndexTextCountsEveryListedUnit)
{
    QOXUnitCollectionLayer* page = openCollection();
    ASSERT_NE(page, nullptr);
    // No unit has been selected on this page yet, which gives the text of zeros.
    EXPECT_EQ(page->getUnitIndexString(nullptr), "0000 / 0000");
    struct Case {
        int unit;
        const char* text;
    };
    // Position and total count listed units, not owned ones: kStone is the fifth owned unit and
    // still reads 6 / 6. The argument is null here, so the position follows the page's selecting
    // unit, which opening the card has set.
    for (const Case& c : {Case{kMage, "3 / 6"}, Case{kLancer, "1 / 6"}, Case{kStone, "6 / 6"}}) {
        ASSERT_NE(openCard(page, c.unit), nullptr);
        EXPECT_EQ(page->getUnitIndexString(nullptr), c.text);
    }
}

// ---- the motion player ----------------------------------------------------------------------------

TEST_F(QOXUnitCollectionLayerTest, TheMotionPlayerCoversThePageAndItsClosingBringsTheCardBack)
{
    QOXUnitCollectionLayer* page = openCollection();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(openCard(page, kArcher), nullptr);
    QOXUnit* archer = unitOf(page, kArcher);

    page->showMotionPlayer(archer);
    // The test dismisses the card itself, because it calls showMotionPlayer directly instead of
    // tapping the card's motion button.
    menuScene()->dismissModalLayer();
    _driver.stepFrames(2);
    QOXMotionPlayerPreview* preview = previewOf(page);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->getObserver(), page);
    EXPECT_EQ(preview->getUnitData().m_card_id, kArcher);
    EXPECT_EQ(preview->getContentSize(), engine::Director::getInstance()->getVisibleSize());
    EXPECT_FALSE(footerShown());
    if (page->getSelectLayer() != nullptr) {
        EXPECT_FALSE(page->getSelectLayer()->isVisible());
        EXPECT_FLOAT_EQ(page->getSelectLayer()->getScale(), 0.0f);
    }

    // Paging in the player keeps the page's unit in step with what it shows.
    const QOXUnit::Master next = page->getUnitOfShiftedIndex(preview, 1);
    // The call returns the next unit's data and also moves the page's selection, so the two ids
    // have to agree. The pointer is asserted first because the next line reads through it.
    ASSERT_NE(page->getSelectingUnit(), nullptr);
    EXPECT_EQ(next.m_card_id, page->getSelectingUnit()->getMaster().m_card_id);
    EXPECT_TRUE(page->getSelectingUnit()->isHas());
    // Kept for the end of the test: the card that returns must be of this unit and not of kArcher,
    // on which the player was opened.
    const int last = next.m_card_id;

    const int cancels = cancelSounds();
    preview->close();
    _driver.stepFrames(2);
    EXPECT_EQ(previewOf(page), nullptr);
    EXPECT_GE(cancelSounds(), cancels + 1);
    EXPECT_TRUE(footerShown());
    if (page->getSelectLayer() != nullptr) {
        EXPECT_TRUE(page->getSelectLayer()->isVisible());
    }
    EXPECT_EQ(shownCardUnit(), last) << "the card of the unit the player showed last";
    // A card brought back by the player has no opening timeline name, unlike one opened from the
    // list.
    EXPECT_TRUE(shownHost()->getSequenceName().empty());
}

TEST_F(QOXUnitCollectionLayerTest, NoMotionPlayerForNoUnit)
{
    QOXUnitCollectionLayer* page = openCollection();
    ASSERT_NE(page, nullptr);
    page->showMotionPlayer(nullptr);
    EXPECT_EQ(previewOf(page), nullptr);
    EXPECT_TRUE(footerShown());
    // Closing with no player must not bring up a card either, as no unit has been selected.
    page->closePreview(nullptr);
    EXPECT_EQ(shownModal(), nullptr);
}

TEST_F(QOXUnitCollectionLayerTest, TheBackKeyClosesThePlayerThenTheCardThenLeavesThroughTheList)
{
    QOXUnitCollectionLayer* page = openCollection();
    ASSERT_NE(page, nullptr);
    QOXUnitCollectionDetail* host = openCard(page, kLancer);
    ASSERT_NE(host, nullptr);
    page->showMotionPlayer(host->getTarget());
    menuScene()->dismissModalLayer();
    _driver.stepFrames(2);
    ASSERT_NE(previewOf(page), nullptr);

    // The player first: gone, and the card of its unit back.
    _fingers.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    EXPECT_EQ(previewOf(page), nullptr);
    EXPECT_EQ(shownCardUnit(), kLancer);
    EXPECT_TRUE(footerShown());

    // Then the card (its host takes the key while it is shown).
    const int cancels = cancelSounds();
    _fingers.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(cancelSounds(), cancels + 1);

    // A modal layer of the scene that is not the card goes the same way.
    ModalCloseInTapLayer* other = ModalCloseInTapLayer::create();
    menuScene()->displayModalLayer(other);
    _driver.stepFrames(2);
    // keyClick is called on the page itself, so its own handling is tested whichever observer the
    // scene's key layer has at this point.
    page->keyClick(KeyEventHandleLayerObserver::KEY_BACK);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);

    // The menu key does nothing.
    page->keyClick(KeyEventHandleLayerObserver::KEY_MENU);
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_MENU_PAGE);

    // Then the list's way back, which leaves the page.
    ASSERT_NE(page->getSelectLayer(), nullptr);
    _fingers.pressKey(engine::KeyCode::Back);
    // The change of scene may take several frames, so the driver steps until the web scene is
    // shown, and a false result fails the test.
    EXPECT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    // The page was opened without a link, so the list has no page to return to and uses its
    // default address.
    EXPECT_EQ(WebScene::_accessUrl, QOXUnitCollectionSelectLayer::kDefaultBackUrl);
}

} // namespace
