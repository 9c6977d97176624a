/*
 * Runs a party-building page against a loopback game server and checks the requests it sends, the
 * slots it shows and the ways of leaving it. openDeck() from the fixture gives a page whose reply
 * can be altered beforehand with serveDeckWith(); units are then chosen from the list or moved
 * between slots, and party() and shownSlots() read the result from the data and from the icons. A
 * changed party makes the page hold back a way out and ask first, and the answer discards, saves
 * or stays. The footer takes part through an action that the page installs and that points back to
 * the page. Further tests cover the overlays on the icons, which follow two stored flags, and the
 * link to the equipment page.
 */
#include "DeckAllPageFixture.h"

#include "Core/Scene/SceneDef.h"
#include "Core/Text/StringTranslator.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/HeaderFooter/QOXFooter.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "UnitMenu/DeckAll/QOXDeckAllFooterAction.h"
#include "UnitMenu/List/QOXUnitIconCommandInfo.h"
#include "UnitMenu/List/QOXUnitIconEquipInfo.h"

#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "engine/input/EventKeyboard.h"
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

class QOXUnitListDeckAllLayerTest : public DeckAllPageFixture {};

TEST_F(QOXUnitListDeckAllLayerTest, TheListRequestByPartyNumber)
{
    // The query is what the page was opened with; posted is the party number it sends in the
    // request body. The two may differ when the number is missing or damaged.
    struct Case {
        const char* name;
        std::optional<Fields> parameters;
        const char* path;
        std::vector<std::pair<std::string, std::string>> query;
        const char* posted;
    };
    // A written "0" is what selects the other path. A missing number and "2x" also post "0" but
    // stay on the normal path, and the query still carries "2x" as it was given.
    const std::vector<Case> cases = {
        {"no parameters", std::nullopt, kDeckListPath, {}, "0"},
        {"no party number", Fields{{"r", "5"}}, kDeckListPath, {{"r", "5"}}, "0"},
        {"the tower party", Fields{{"deck_no", "0"}}, "manybattlej/getDeck/", {{"deck_no", "0"}}, "0"},
        {"party 3", Fields{{"deck_no", "3"}}, kDeckListPath, {{"deck_no", "3"}}, "3"},
        {"a damaged number", Fields{{"deck_no", "2x"}}, kDeckListPath, {{"deck_no", "2x"}}, "0"},
        {"a value holding &", Fields{{"deck_no", "1"}, {"from", "a&b=c"}}, kDeckListPath,
         {{"deck_no", "1"}, {"from", "a&b=c"}}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a request left from the previous case could satisfy the wait below.
        _server.clearRequests();
        openDeckPage(c.parameters);
        ASSERT_TRUE(_driver.stepUntil([&] { return !requestsOn(c.path).empty(); })) << c.path;
        const server::LoopbackGameServer::Request request = requestsOn(c.path).back();
        EXPECT_EQ(request.field("deck_no"), std::optional<std::string>(c.posted));
        std::vector<std::pair<std::string, std::string>> query = request.queryFields;
        // Both sides are sorted, so this test does not depend on the order of the fields in the
        // query.
        std::sort(query.begin(), query.end());
        std::vector<std::pair<std::string, std::string>> expected = c.query;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(query, expected) << request.query;
        // Lets this page finish loading before the next case opens another one.
        settle();
    }
}

// A "?" stays one value of the query: the keys are sorted and every value is written in wire form.
TEST_F(QOXUnitListDeckAllLayerTest, TheListPathKeepsAValueHoldingAQuestionMarkWhole)
{
    QOXUnitListDeckAllLayer* page = openDeckPage(Fields{{"q", "x?y"}, {"deck_no", "4"}, {"a", "1&2"}});
    ASSERT_NE(page, nullptr);
    QOXHttpConnection::RequestParam param;
    page->setRequestParamOfUnitLists(param);
    // The keys come out as a, deck_no, q although they were given as q, deck_no, a. The "&" inside
    // "1&2" becomes %26, as it would otherwise start a new field, while "?" stays as it is.
    EXPECT_EQ(param.path, "mycardj/getCardDataWithDeckAll/?a=1%262&deck_no=4&q=x?y");
    EXPECT_EQ(param.postData, "&deck_no=4");
    EXPECT_EQ(param.tag, "unit-list");
}

TEST_F(QOXUnitListDeckAllLayerTest, TheReplyShowsTheStoredPartyInItsSlotsAndInstallsTheFooterAction)
{
    QOXUnitListDeckAllLayer* page = openDeck();
    ASSERT_NE(page, nullptr);
    QOXUnitListDeckAllDataSource* source = page->getDeckAllDataSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->getDeckNumber(), 1);
    EXPECT_EQ(source->getMaxCost(), 60);
    // party() reads the selection numbers in the data, and shownSlots() below reads the icons, so
    // the two are checked independently.
    EXPECT_EQ(party(page), (std::map<int, long long>{{1, kLancer}, {2, kArcher}}));
    EXPECT_FALSE(source->isChangedDeckSets());

    QOXUnitPickerByDeck* picker = deckPicker(page);
    ASSERT_NE(picker, nullptr);
    // The picker reports taps and drags of slots to its observer, which has to be this very page.
    EXPECT_EQ(picker->getDeckObserver(), page);
    // Five entries for five slots, with 0 standing for an empty one.
    EXPECT_EQ(shownSlots(page), (std::vector<long long>{kLancer, kArcher, 0, 0, 0}));
    // No party mark: membership shows through the slots.
    EXPECT_EQ(unitOf(page, kLancer)->getInDeckStatus(), 0);
    EXPECT_FALSE(page->isAlignSelectionNumber());
    EXPECT_TRUE(page->isCanSelectFilteredUnit());
    EXPECT_EQ(page->getDisabledFilterMenus(), (std::vector<int>{QOXUnitListBaseLayer::kFilterMenuMaterial}));

    // One row of slots keeps the hint strip above the footer.
    auto* hint = dynamic_cast<QOXPageHintDisplay*>(page->getChildByTag(QOXUnitListDeckAllLayer::kHintDisplayTag));
    ASSERT_NE(hint, nullptr);
    EXPECT_FLOAT_EQ(hint->getPositionY(), QOXBaseScene::getFooterLayerRect().size.height);
    EXPECT_FLOAT_EQ(hint->getContentSize().height, 30.0f);

    QOXFooter* footer = menuScene()->getFooterParts();
    ASSERT_NE(footer, nullptr);
    // The cast succeeds only if the page has put its own action into the footer; getPage() then
    // shows that it leads back to this page.
    auto* action = dynamic_cast<QOXDeckAllFooterAction*>(footer->getFooterAction());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getPage(), page);
    ASSERT_NE(menuScene()->getHeaderLayer(), nullptr);
    EXPECT_FALSE(menuScene()->getHeaderLayer()->isVisible());
}

TEST_F(QOXUnitListDeckAllLayerTest, TwoRowsOfSlotsTakeTheHintStripsRoom)
{
    // Values are pasted into the reply as JSON text, so a number sent as a string needs its own
    // quotes.
    serveDeckWith({{"multi_selection", "\"10\""}});
    QOXUnitListDeckAllLayer* page = openDeck();
    ASSERT_NE(page, nullptr);
    QOXUnitPickerByDeck* picker = deckPicker(page);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getDeckIconCol(), 2);
    EXPECT_EQ(page->getChildByTag(QOXUnitListDeckAllLayer::kHintDisplayTag), nullptr);
    // The picker gives up 30 units, the height that the hint strip has with one row of slots.
    EXPECT_FLOAT_EQ(picker->getBottomExtraLineHeight(), QOXUnitListDeckAllSelectLayer::kBottomExtraLineHeight - 30.0f);
}

TEST_F(QOXUnitListDeckAllLayerTest, ASlotCountWithoutLayoutAlertsAndThePageStaysUsable)
{
    // Neither count has a slot layout: 10 still gets two rows, 11 is one too many, and 0 leaves
    // nothing to lay out.
    for (const char* count : {"\"11\"", "\"0\""}) {
        SCOPED_TRACE(count);
        serveDeckWith({{"multi_selection", count}});
        QOXUnitListDeckAllLayer* page = openDeck();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(deckPicker(page), nullptr);
        KWAlertLayer* alert = alertOnScreen();
        ASSERT_NE(alert, nullptr);
        EXPECT_NE(alert->getMessage().find(StringTranslator::sharedInstance()->getString("ConnectionError_Retry_Contact")),
                  std::string::npos);
        // Choosing, slot calls and the overlay switch reach nothing missing.
        choose(page, kKnight);
        page->tappedDeckSelectionNumber(1);
        page->replaceDeckSelectionOrder(1, 2);
        // Switched twice, so the overlay flag ends where it began and the next pass starts alike.
        page->onSwitchVisibleOfCommand();
        page->onSwitchVisibleOfCommand();
        settle();
        // Back still leads out of the page (after the question a changed party asks).
        page->back();
        settle();
        // The question appears only if the choice above changed the party, so both outcomes are
        // accepted, and the page must be left either way.
        if (QOXInfoDialog* dialog = shownDialog()) {
            press(dialog, QOXUnitListDeckAllLayer::kDiscardButtonTag);
        }
        settle();
        EXPECT_EQ(shownSceneId(), scene_def::SCENE_WEB);
    }
}

TEST_F(QOXUnitListDeckAllLayerTest, ChoosingUnitsWithinTheCostLimit)
{
    // The costs of the fixture units, read from the list itself.
    QOXUnitListDeckAllLayer* page = openDeck();
    ASSERT_NE(page, nullptr);
    // The costs are copied into plain integers, since each case below opens a new page and
    // replaces this one.
    const int lancer = unitOf(page, kLancer)->getParameter().cost;
    const int archer = unitOf(page, kArcher)->getParameter().cost;
    const int knight = unitOf(page, kKnight)->getParameter().cost;
    ASSERT_GT(knight, 0);
    struct Case {
        const char* name;
        int maxCost;
        bool taken;
    };
    // The limit counts the whole party and is inclusive. If the three cost 10, 8 and 12, a limit
    // of 29 refuses the Knight and 30 takes it. A limit of 0 refuses too, so it does not mean
    // unlimited.
    const std::vector<Case> cases = {
        {"a limit of 0", 0, false},
        {"one short", lancer + archer + knight - 1, false},
        {"exactly the limit", lancer + archer + knight, true},
        {"room to spare", 999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serveDeckWith({{"max_cost", "\"" + std::to_string(c.maxCost) + "\""}});
        page = openDeck();
        ASSERT_NE(page, nullptr);
        // The count before the tap, so that only the click of this choice is measured.
        const int clicks = clickSounds();
        choose(page, kKnight);
        // Slots 1 and 2 are filled by the stored party, so an accepted Knight lands in slot 3 and
        // a refused one keeps number 0.
        EXPECT_EQ(unitOf(page, kKnight)->getSelectionNumber(), c.taken ? 3 : 0);
        EXPECT_EQ(clickSounds(), clicks + (c.taken ? 1 : 0)) << "a refusal is silent";
        if (!c.taken && c.maxCost > 0) {
            // A member of the party leaving makes room.
            choose(page, kArcher);
            EXPECT_EQ(unitOf(page, kArcher)->getSelectionNumber(), 0);
            choose(page, kKnight);
            // The Archer's slot is the lowest free one, so the Knight now gets 2 instead of 3.
            EXPECT_EQ(unitOf(page, kKnight)->getSelectionNumber(), 2);
        }
    }
}

TEST_F(QOXUnitListDeckAllLayerTest, AFreedSlotIsTakenFirstAndOneUnitPerMaster)
{
    // The limit is set high, so that a refusal in this test cannot come from the cost.
    serveDeckWith({{"max_cost", "\"999\""}});
    QOXUnitListDeckAllLayer* page = openDeck();
    ASSERT_NE(page, nullptr);
    choose(page, kMage);
    choose(page, kGuard);
    EXPECT_EQ(shownSlots(page), (std::vector<long long>{kLancer, kArcher, kMage, kGuard, 0}));

    // A tap on slot 2 empties it; the others keep their numbers; the next unit takes slot 2.
    page->tappedDeckSelectionNumber(2);
    EXPECT_EQ(shownSlots(page), (std::vector<long long>{kLancer, 0, kMage, kGuard, 0}));
    choose(page, kKnight);
    EXPECT_EQ(shownSlots(page), (std::vector<long long>{kLancer, kKnight, kMage, kGuard, 0}));

    // A second Ember Lancer is refused while one is in the party.
    choose(page, kLancer2);
    // Slot 5 is still empty and the limit is far away, so the shared master card is what keeps
    // this unit out.
    EXPECT_EQ(unitOf(page, kLancer2)->getSelectionNumber(), 0);
    // The label has to follow the taps, the refusal included, and agree with a fresh sum over the
    // selected units.
    EXPECT_EQ(page->getDeckAllSelectLayer()->getCostLabel()->getString(),
              std::to_string(page->getDataSource()->getUnitCalculator()->calcCostInSelected()));
}

TEST_F(QOXUnitListDeckAllLayerTest, DragsOfSlotIcons)
{
    const auto onList = [](QOXUnitPickerByDeck*) { return engine::Vec2(320.0f, 400.0f); };
    const auto outside = [](QOXUnitPickerByDeck*) { return engine::Vec2(320.0f, 60.0f); };
    // Builds a function that finds the middle of slot n in world space. It runs later, once the
    // picker of the case exists.
    const auto slot = [](int n) {
        return [n](QOXUnitPickerByDeck* picker) {
            const engine::Node* item = picker->getMenuItem(n);
            const engine::Size size = item->getContentSize();
            return item->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
        };
    };
    // A drag from a slot to a point, with the slot contents expected afterwards. The starting
    // point is Lancer, Archer, Mage in slots 1 to 3.
    struct Case {
        const char* name;
        int from;
        std::function<engine::Vec2(QOXUnitPickerByDeck*)> to;
        std::vector<long long> after;
        const char* leaderSkill; // of the unit then in slot 1 ("" for the Lancer's)
    };
    // A drop on a filled slot swaps the two units, on an empty slot moves the unit and leaves a
    // gap, and in the list area removes it. A drop elsewhere changes nothing. Gaps are not closed:
    // moving slot 1 to slot 4 leaves slot 1 empty.
    const std::vector<Case> cases = {
        {"filled onto filled, out of slot 1", 1, slot(2), {kArcher, kLancer, kMage, 0, 0}, "archer"},
        {"filled onto filled, into slot 1", 2, slot(1), {kArcher, kLancer, kMage, 0, 0}, "archer"},
        {"filled onto empty", 3, slot(5), {kLancer, kArcher, 0, 0, kMage}, "lancer"},
        {"slot 1 onto empty", 1, slot(4), {0, kArcher, kMage, kLancer, 0}, "none"},
        {"outside every slot", 2, outside, {kLancer, kArcher, kMage, 0, 0}, "lancer"},
        {"into the deselect area", 2, onList, {kLancer, 0, kMage, 0, 0}, "lancer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serveDeckWith({{"max_cost", "\"999\""}});
        QOXUnitListDeckAllLayer* page = openDeck();
        ASSERT_NE(page, nullptr);
        choose(page, kMage);
        QOXUnitPickerByDeck* picker = deckPicker(page);
        ASSERT_NE(picker, nullptr);
        const std::string lancerSkill = page->getDeckAllSelectLayer()->getLSkillNameLabel()->getString();
        // Puts the Archer in slot 1 for a moment to read the skill text that goes with it; the
        // second call swaps back, so the drag starts from the expected order.
        page->replaceDeckSelectionOrder(1, 2);
        const std::string archerSkill = page->getDeckAllSelectLayer()->getLSkillNameLabel()->getString();
        page->replaceDeckSelectionOrder(1, 2);
        // Time for the picker to settle before the drag begins.
        _driver.stepSeconds(1.0);

        const engine::Vec2 from = slot(c.from)(picker);
        const engine::Vec2 to = c.to(picker);
        _fingers.began(from);
        _driver.stepSeconds(0.3);
        // Ten equal steps, the last one exactly on the target: going from y = 60 to y = 400 would
        // move 34 units at a time.
        for (int step = 1; step <= 10; ++step) {
            _fingers.moved(from + (to - from) * (static_cast<float>(step) / 10.0f));
        }
        _fingers.ended(to);
        _driver.stepSeconds(1.0);
        EXPECT_EQ(shownSlots(page), c.after);
        std::map<int, long long> expected;
        // Index i stands for slot i + 1, and zeros are left out because party() lists filled slots
        // only. {0, Archer, Mage, Lancer, 0} becomes 2, 3 and 4.
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            if (c.after[i] != 0) {
                expected[static_cast<int>(i) + 1] = c.after[i];
            }
        }
        EXPECT_EQ(party(page), expected);
        const std::string skill = page->getDeckAllSelectLayer()->getLSkillNameLabel()->getString();
        // "none" expects the label to read "None", which is what an empty slot 1 shows.
        const std::string wanted = std::string(c.leaderSkill) == "lancer"   ? lancerSkill
                                   : std::string(c.leaderSkill) == "archer" ? archerSkill
                                                                            : std::string("None");
        EXPECT_EQ(skill, wanted);
    }
}

TEST_F(QOXUnitListDeckAllLayerTest, ADropOntoAReturningSlotChangesNothing)
{
    QOXUnitListDeckAllLayer* page = openDeck();
    ASSERT_NE(page, nullptr);
    QOXUnitPickerByDeck* picker = deckPicker(page);
    ASSERT_NE(picker, nullptr);
    page->replaceDeckSelectionOrder(1, 2);
    // Started by hand and followed by no frame, so the icons are still on their way when the drop
    // below arrives.
    picker->runReplacementAnimationFromDrag(1, 2);
    ASSERT_TRUE(picker->isReturningSlot(2) || picker->isReturningSlot(1));
    const std::map<int, long long> swapped = party(page);
    // While slot 1's icon flies home, a drop of slot 2's icon onto it is sent back.
    QOXUnitIcon* second = picker->getIconFromMenuItem(2);
    ASSERT_NE(second, nullptr);
    const engine::Node* target = picker->getMenuItem(1);
    // Places the icon over the middle of slot 1, going through world space because the icon and
    // the slot have different parents.
    second->setPosition(second->getParent()->convertToNodeSpace(target->convertToWorldSpace(
        engine::Vec2(target->getContentSize().width / 2.0f, target->getContentSize().height / 2.0f))));
    // Calls the drop handler directly instead of moving a finger, which would need frames and let
    // the animation run on.
    picker->onDragFinishedOfDeck(second);
    _driver.stepSeconds(1.0);
    EXPECT_EQ(party(page), swapped);
    // The order from the first swap. Had the drop been taken, the two units would have changed
    // places again, and the Lancer would be back in slot 1.
    EXPECT_EQ(swapped, (std::map<int, long long>{{1, kArcher}, {2, kLancer}}));
}

TEST_F(QOXUnitListDeckAllLayerTest, ALongTapOpensTheDetailThatPagesOverThePartyInSlotOrder)
{
    serveDeckWith({{"max_cost", "\"999\""}});
    QOXUnitListDeckAllLayer* page = openDeck();
    ASSERT_NE(page, nullptr);
    choose(page, kMage);
    // Frees slot 2 so that the Knight fills it and the Guard takes 4. The slot order is now
    // Lancer, Knight, Mage, Guard, which differs from the order of choosing.
    page->tappedDeckSelectionNumber(2);
    choose(page, kKnight); // slot 2
    choose(page, kGuard);  // slot 4
    page->longTappedDeckSelectionNumber(5);
    EXPECT_EQ(shownModal(), nullptr) << "an empty slot opens nothing";
    page->longTappedDeckSelectionNumber(3);
    ASSERT_NE(shownModal(), nullptr);
    EXPECT_TRUE(page->isDetailOpenedFromDeck());
    std::vector<long long> seen;
    for (int i = 0; i < 4; ++i) {
        // Steps forward from the Mage in slot 3: the Guard in 4, then around to the Lancer in 1,
        // the Knight in 2 and back to the Mage. The empty slot 5 is skipped.
        page->changeDetailUnit(page->getSelectingUnit(), 1);
        seen.push_back(page->getSelectingMemberCardId());
    }
    EXPECT_EQ(seen, (std::vector<long long>{kGuard, kLancer, kKnight, kMage}));
    // Opened from the list, the detail pages over the list.
    page->showUnitDetails(unitOf(page, kBlade), nullptr);
    EXPECT_FALSE(page->isDetailOpenedFromDeck());
}

} // namespace

namespace {

class QOXUnitListDeckAllSaveTest : public DeckAllPageFixture {
protected:
    // The page's save, answered; true once the web scene has asked the server for the page.
    bool saveAndFollow(QOXUnitListDeckAllLayer* page, const std::string& serverPage)
    {
        // Counted first, so that the wait is for one more save than before, even if earlier ones
        // were recorded.
        const std::size_t before = requestsOn(kSavePath).size();
        page->decisionSelection();
        settleRequestOn(kSavePath, before + 1);
        // Both conditions are needed: the scene can change before its page request has reached the
        // server.
        return _driver.stepUntil([&] {
            return shownSceneId() == scene_def::SCENE_WEB && !requestsOn(serverPage).empty();
        });
    }
};

TEST_F(QOXUnitListDeckAllSaveTest, TheWholePartyGoesInOneRequestInSlotNumbers)
{
    serveDeckWith({{"max_cost", "\"999\""}});
    QOXUnitListDeckAllLayer* page = openDeck();
    ASSERT_NE(page, nullptr);
    choose(page, kMage);
    page->replaceDeckSelectionOrder(1, 2);
    page->tappedDeckSelectionNumber(3);
    choose(page, kBlade);
    choose(page, kGuard);
    // How the order comes about: the swap gives Archer, Lancer, Mage; emptying slot 3 drops the
    // Mage; the Blade takes the freed slot 3 and the Guard slot 4.
    ASSERT_EQ(party(page), (std::map<int, long long>{{1, kArcher}, {2, kLancer}, {3, kBlade}, {4, kGuard}}));
    EXPECT_TRUE(saveAndFollow(page, "mycard/deck/1"));
    const server::LoopbackGameServer::Request saved = requestsOn(kSavePath).back();
    EXPECT_EQ(saved.field("deck_no"), std::optional<std::string>("1"));
    const std::vector<std::pair<std::string, long long>> expected = {
        {"deck1", kArcher}, {"deck2", kLancer}, {"deck3", kBlade}, {"deck4", kGuard}};
    for (const auto& [name, id] : expected) {
        EXPECT_EQ(saved.field(name), std::optional<std::string>(std::to_string(id))) << name;
    }
    // An empty slot is left out of the request altogether instead of being sent as 0.
    EXPECT_EQ(saved.field("deck5"), std::nullopt);
}

TEST_F(QOXUnitListDeckAllSaveTest, TheReplyLeadsToItsReturnUrlOrTheStoredPartysPage)
{
    // The deck number is JSON text for the served page. Without a return address, that number
    // decides the page that follows, so party 4 leads to mycard/deck/4; an empty address counts as
    // none.
    const struct {
        const char* name;
        const char* deckNumber;
        const char* reply;
        const char* followed;
    } cases[] = {
        {"no return URL, party 4", "\"4\"", R"({"error_cd": 0})", "mycard/deck/4"},
        {"an empty return URL", "\"2\"", R"({"error_cd": 0, "return_url": ""})", "mycard/deck/2"},
        {"a return URL", "\"1\"", R"({"error_cd": 0, "return_url": "/quest/index"})", "quest/index"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        serveDeckWith({{"deck_no", c.deckNumber}});
        _server.setRoute(kSavePath, c.reply);
        QOXUnitListDeckAllLayer* page = openDeck();
        ASSERT_NE(page, nullptr);
        // Cleared after opening, so that a request for the followed page can come only from the
        // save.
        _server.clearRequests();
        EXPECT_TRUE(saveAndFollow(page, c.followed));
    }
}

TEST_F(QOXUnitListDeckAllSaveTest, AnEmptyPartyOrOneWithoutLeaderIsNotSent)
{
    // Slot 1 is the leader. Emptying it alone leaves the Archer in slot 2, so the party is not
    // empty, yet it still cannot be saved, and the warning is a different one.
    const struct {
        const char* name;
        std::vector<int> emptied;
        const char* warning;
    } cases[] = {
        {"no unit", {1, 2}, QOXUnitListDeckAllLayer::kNoUnitsText},
        {"no leader", {1}, QOXUnitListDeckAllLayer::kNoLeaderText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QOXUnitListDeckAllLayer* page = openDeck();
        ASSERT_NE(page, nullptr);
        for (int slot : c.emptied) {
            page->tappedDeckSelectionNumber(slot);
        }
        page->decisionSelection();
        settle();
        // Checked after settling, so that a request sent late would also be caught.
        EXPECT_TRUE(requestsOn(kSavePath).empty());
        QOXInfoDialog* dialog = shownDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialogText(dialog), c.warning);
        EXPECT_EQ(dialog->getTag(), QOXUnitListBaseLayer::kInfoDialogTag);
        MenuItemImageWithTitle* ok = dialogButton(dialog, QOXUnitListDeckAllLayer::kOkButtonTag);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->getLabel()->getString(), "OK");
        press(dialog, QOXUnitListDeckAllLayer::kOkButtonTag);
        EXPECT_EQ(shownModal(), nullptr);
    }
}

TEST_F(QOXUnitListDeckAllSaveTest, TheRecommendationFieldsAndItsIdsInSlotOrder)
{
    serveDeckWith({{"max_cost", "\"999\""}});
    // Unknown ids and entries that are no text are skipped; the rest take slots 1, 2, 3.
    _server.setRoute(kRecommendPath, R"({"error_cd": 0, "ids": ["5000000104", 42, {"x": 1}, "5000000105", null,
                                         "9999999999", 5000000102, "5000000102"]})");
    QOXUnitListDeckAllLayer* page = openDeck();
    ASSERT_NE(page, nullptr);
    // Asks with healer and leader switched on. The leader id is the unit in slot 1 at this moment,
    // the Lancer, not one of the units recommended by the reply.
    page->decisionRecommend(3, 2, true, true);
    settleRequestOn(kRecommendPath, 1);
    const server::LoopbackGameServer::Request asked = requestsOn(kRecommendPath).back();
    EXPECT_EQ(asked.field("rec_attr"), std::optional<std::string>("3"));
    EXPECT_EQ(asked.field("rec_type"), std::optional<std::string>("2"));
    EXPECT_EQ(asked.field("rec_healer"), std::optional<std::string>("1"));
    EXPECT_EQ(asked.field("rec_leader_id"), std::optional<std::string>(std::to_string(kLancer)));
    // The reply replaces the whole party: the Lancer and the Archer are gone. Skipped entries use
    // up no slot, so the fourth entry lands in slot 2.
    EXPECT_EQ(party(page), (std::map<int, long long>{{1, kKnight}, {2, kBlade}, {3, kMage}}));
    EXPECT_EQ(shownSlots(page), (std::vector<long long>{kKnight, kBlade, kMage, 0, 0}));

    // Without the leader choice, or with slot 1 empty, no leader goes.
    page->decisionRecommend(0, 0, false, false);
    // The count runs over the whole test, so the second request is awaited as 2 and the third as
    // 3.
    settleRequestOn(kRecommendPath, 2);
    EXPECT_EQ(requestsOn(kRecommendPath).back().field("rec_leader_id"), std::optional<std::string>("0"));
    EXPECT_EQ(requestsOn(kRecommendPath).back().field("rec_healer"), std::optional<std::string>("0"));
    // The Knight from the first recommendation is in slot 1 and has to be taken out to reach the
    // case without a leader.
    page->tappedDeckSelectionNumber(1);
    page->decisionRecommend(0, 0, false, true);
    settleRequestOn(kRecommendPath, 3);
    EXPECT_EQ(requestsOn(kRecommendPath).back().field("rec_leader_id"), std::optional<std::string>("0"));
}

} // namespace

namespace {

class QOXUnitListDeckAllLeavingTest : public DeckAllPageFixture {
protected:
    // One way of leaving the page, as a function, so that the same checks can run over them all.
    struct Way {
        const char* name;
        std::function<void(DeckAllPageFixture&, QOXUnitListDeckAllLayer*)> take;
    };
    static std::vector<Way> ways()
    {
        return {
            {"back", [](auto&, QOXUnitListDeckAllLayer* page) { page->back(); }},
            {"the back key", [](auto&, QOXUnitListDeckAllLayer* page) { page->keyClick(KeyEventHandleLayerObserver::KEY_BACK); }},
            {"the footer's home button", [](auto&, QOXUnitListDeckAllLayer*) { pressHome(); }},
            {"equipment", [](auto&, QOXUnitListDeckAllLayer* page) { page->onSetEquipment(unitOf(page, kKnight), 1); }},
            {"collection", [](auto&, QOXUnitListDeckAllLayer* page) { page->onJummpToCollection(unitOf(page, kKnight)); }},
            {"training", [](auto&, QOXUnitListDeckAllLayer* page) { page->onJummpToMix(unitOf(page, kKnight)); }},
            {"evolution",
             [](auto&, QOXUnitListDeckAllLayer* page) {
                 // Sets the flag on the unit's master before asking for evolution; the other ways
                 // need no such preparation.
                 unitOf(page, kKnight)->getMaster().evo_flg = 1;
                 page->onJummpToEvo(unitOf(page, kKnight));
             }},
        };
    }
    // Hands a button description straight to whatever action the footer holds, without a finger. A
    // failed assertion here ends only this function, and the calling test goes on.
    static void pressHome()
    {
        QOXFooter* footer = menuScene() != nullptr ? menuScene()->getFooterParts() : nullptr;
        ASSERT_NE(footer, nullptr);
        QOXFooterInfo::ButtonConf home;
        home.id = 1;
        home.path = "/mypage/index";
        footer->getFooterAction()->actionOfButton(footer, home);
    }
    // Frames until the page is no longer the one shown.
    bool leaves(QOXUnitListDeckAllLayer* page)
    {
        // Gives up after 600 frames, and false then means that the page stayed. The page is
        // compared by address, so callers hold a reference to keep that address from being reused.
        return _driver.stepUntil([page] { return shownPage() != page; }, 600);
    }
};

TEST_F(QOXUnitListDeckAllLeavingTest, EachWayOutAsksOnlyWhenThePartyChanged)
{
    for (const Way& way : ways()) {
        // Seven ways, each with an unchanged and a changed party, give fourteen fresh pages.
        for (bool changed : {false, true}) {
            SCOPED_TRACE(std::string(way.name) + (changed ? ", changed" : ", unchanged"));
            // A counted reference, since the page is still questioned after it has left the
            // screen.
            engine::RefPtr<QOXUnitListDeckAllLayer> page = openDeck();
            ASSERT_TRUE(page);
            if (changed) {
                page->replaceDeckSelectionOrder(1, 2);
            }
            const int clicks = clickSounds();
            way.take(*this, page.get());
            _driver.stepFrames(2);
            if (!changed) {
                // An unchanged party stores no pending way out and leaves without a dialog.
                EXPECT_FALSE(page->hasActionOfAfterChangedConfirm());
                EXPECT_TRUE(leaves(page.get()));
                continue;
            }
            QOXInfoDialog* dialog = shownDialog();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialogText(dialog), QOXUnitListDeckAllLayer::kChangedConfirmText);
            EXPECT_TRUE(page->hasActionOfAfterChangedConfirm());
            EXPECT_GE(clickSounds(), clicks + 1);
            // Runs through the full 600 frames, which is what it takes to show that the page does
            // not leave while the question is open.
            EXPECT_FALSE(leaves(page.get()));
            // Back: the page and its changes stay; the next way out asks again.
            press(dialog, QOXUnitListDeckAllLayer::kBackButtonTag);
            EXPECT_EQ(shownModal(), nullptr);
            EXPECT_FALSE(page->hasActionOfAfterChangedConfirm());
            // Going back drops the pending way out but keeps the edit, so the same way out must
            // bring up the question a second time.
            EXPECT_TRUE(page->getDeckAllDataSource()->isChangedDeckSets());
            way.take(*this, page.get());
            _driver.stepFrames(2);
            ASSERT_NE(shownDialog(), nullptr);
            // Discard: the stored party comes back and the way out goes on.
            press(shownDialog(), QOXUnitListDeckAllLayer::kDiscardButtonTag);
            // The swap made above is undone, so the Lancer leads again. This comes from the stored
            // party, and the last check shows that nothing was saved.
            EXPECT_EQ(party(page.get()), (std::map<int, long long>{{1, kLancer}, {2, kArcher}}));
            EXPECT_TRUE(leaves(page.get()));
            EXPECT_TRUE(requestsOn(kSavePath).empty());
        }
    }
}

TEST_F(QOXUnitListDeckAllLeavingTest, SetSavesThenGoesOnAndAFailedSaveKeepsTheQuestion)
{
    const struct {
        const char* name;
        const char* reply;
        bool saved;
    } cases[] = {
        {"a successful save", R"({"error_cd": 0, "return_url": "/quest/index"})", true},
        {"a failed save", R"({"error_cd": 100})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _server.setRoute(kSavePath, c.reply);
        _server.clearRequests();
        engine::RefPtr<QOXUnitListDeckAllLayer> page = openDeck();
        ASSERT_TRUE(page);
        // The Archer becomes the leader, which is why deck1 in the saved request carries its id.
        page->replaceDeckSelectionOrder(1, 2);
        pressHome();
        _driver.stepFrames(2);
        ASSERT_NE(shownDialog(), nullptr);
        press(shownDialog(), QOXUnitListDeckAllLayer::kSetButtonTag);
        settleRequestOn(kSavePath, 1);
        EXPECT_EQ(requestsOn(kSavePath).back().field("deck1"), std::optional<std::string>(std::to_string(kArcher)));
        if (c.saved) {
            // The pending way out (home), not the reply's return URL.
            EXPECT_TRUE(_driver.stepUntil([&] { return !requestsOn("mypage/index").empty(); }));
            EXPECT_TRUE(requestsOn("quest/index").empty());
            // A successful save makes the current party the new reference and clears the pending
            // way out.
            EXPECT_FALSE(page->getDeckAllDataSource()->isChangedDeckSets());
            EXPECT_FALSE(page->hasActionOfAfterChangedConfirm());
        } else {
            // After a failure the page, the question, the pending way out and the change are all
            // kept, so the player can try again or discard.
            EXPECT_FALSE(leaves(page.get()));
            EXPECT_TRUE(page->hasActionOfAfterChangedConfirm());
            EXPECT_NE(shownDialog(), nullptr);
            EXPECT_TRUE(page->getDeckAllDataSource()->isChangedDeckSets());
            // If the failure put up an alert, it is removed so that it does not stay on the screen
            // after this case.
            if (KWAlertLayer* alert = alertOnScreen()) {
                alert->removeFromParent();
            }
        }
    }
}

TEST_F(QOXUnitListDeckAllLeavingTest, TheBackKeyClosesTheQuestionAndDropsTheWayOut)
{
    engine::RefPtr<QOXUnitListDeckAllLayer> page = openDeck();
    ASSERT_TRUE(page);
    // Emptying slot 2 is the change that makes the page ask.
    page->tappedDeckSelectionNumber(2);
    // Sent as a key event, unlike the direct keyClick() call in the table of ways, so this also
    // covers which layer receives the key.
    _fingers.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    ASSERT_NE(shownDialog(), nullptr);
    // The second press goes to the open question and closes it. It must not count as another
    // request to leave the page.
    _fingers.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_FALSE(page->hasActionOfAfterChangedConfirm());
    EXPECT_EQ(shownPage(), page.get());
    _fingers.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    EXPECT_NE(shownDialog(), nullptr) << "the next back asks again";
}

TEST_F(QOXUnitListDeckAllLeavingTest, AFooterPressAfterThePageWasReplacedReachesNoPage)
{
    engine::RefPtr<QOXUnitListDeckAllLayer> page = openDeck();
    ASSERT_TRUE(page);
    QOXFooter* footer = menuScene()->getFooterParts();
    ASSERT_NE(footer, nullptr);
    // The test keeps its own reference, so that the action can still be examined once the footer
    // has let it go.
    engine::RefPtr<QOXDeckAllFooterAction> action = dynamic_cast<QOXDeckAllFooterAction*>(footer->getFooterAction());
    ASSERT_TRUE(action);
    // With a changed party, the action would bring up the question if it could still reach the
    // page.
    page->replaceDeckSelectionOrder(1, 2);

    // The party page (16) sends no footer data: the footer keeps whatever action it holds.
    openPage(16);
    settle();
    // Drops the test's reference to the page. The null getPage() below shows that the action
    // neither owns the page nor keeps a stale pointer to it.
    page.reset();
    settle();
    EXPECT_EQ(action->getPage(), nullptr);
    footer = menuScene()->getFooterParts();
    ASSERT_NE(footer, nullptr);
    // The new page's footer holds some other action, so pressing home goes to the web scene
    // without a question.
    EXPECT_EQ(dynamic_cast<QOXDeckAllFooterAction*>(footer->getFooterAction()), nullptr);
    pressHome();
    EXPECT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    // The old action pressed itself acts as the default one.
    action->actionOfButton(nullptr, QOXFooterInfo::ButtonConf{});
}

class QOXUnitListDeckAllOverlayTest : public DeckAllPageFixture {};

TEST_F(QOXUnitListDeckAllOverlayTest, TheSwitchesStoreTheirFlagsAndPutTheOverlayOnEveryIcon)
{
    // The two flags stored before the page opens, the switch that is pressed, and the flags
    // expected afterwards.
    struct Case {
        const char* name;
        bool storedCommand;
        bool storedEquip;
        bool switchCommand; // else the equipment switch
        bool command;
        bool equip;
    };
    // At most one overlay is on at a time. Turning equipment on while command is on clears the
    // command flag, whereas pressing the switch of the overlay already shown turns it off.
    const std::vector<Case> cases = {
        {"command on", false, false, true, true, false},
        {"command off", true, false, true, false, false},
        {"equipment on", false, false, false, false, true},
        {"equipment over command", true, false, false, false, true},
        {"command over equipment", false, true, true, true, false},
        {"equipment off", false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::UserDefault* store = engine::UserDefault::getInstance();
        // Written before openDeck(), because the page takes its initial state from the store.
        store->setBoolForKey(QOXUnitListDeckAllLayer::kCommandVisibleKey, c.storedCommand);
        store->setBoolForKey(QOXUnitListDeckAllLayer::kEquipVisibleKey, c.storedEquip);
        QOXUnitListDeckAllLayer* page = openDeck();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->isCommandInfoVisible(), c.storedCommand);
        EXPECT_EQ(page->isEquipInfoVisible(), c.storedEquip);
        const bool wasOn = c.storedCommand || c.storedEquip;
        EXPECT_FLOAT_EQ(deckPicker(page)->getLineHeight(), wasOn ? 150.0f : 120.0f);

        if (c.switchCommand) {
            page->onSwitchVisibleOfCommand();
        } else {
            page->onSwitchVisibleOfEquip();
        }
        _driver.stepFrames(2);
        // The flag has to reach the store as well as the page, so that the next opening starts
        // with it.
        EXPECT_EQ(store->getBoolForKey(QOXUnitListDeckAllLayer::kCommandVisibleKey, false), c.command);
        EXPECT_EQ(store->getBoolForKey(QOXUnitListDeckAllLayer::kEquipVisibleKey, false), c.equip);
        EXPECT_EQ(page->isCommandInfoVisible(), c.command);
        EXPECT_EQ(page->isEquipInfoVisible(), c.equip);
        const bool on = c.command || c.equip;
        EXPECT_FLOAT_EQ(deckPicker(page)->getLineHeight(), on ? 150.0f : 120.0f);
        QOXUnitIcon* icon = iconOf(page, unitOf(page, kKnight));
        ASSERT_NE(icon, nullptr);
        engine::Node* info = icon->getCustomInfo();
        // The class of the node tells the overlays apart. A cast from null gives null, so with
        // both off these two checks pass on an empty icon.
        EXPECT_EQ(dynamic_cast<QOXUnitIconCommandInfo*>(info) != nullptr, c.command);
        EXPECT_EQ(dynamic_cast<QOXUnitIconEquipInfo*>(info) != nullptr, c.equip);
        // Rules out a node of some third class, which the two casts above would not notice.
        if (!on) {
            EXPECT_EQ(info, nullptr);
        }
    }
}

TEST_F(QOXUnitListDeckAllOverlayTest, AnOverlayGreysWithAnIconOverTheCostLimit)
{
    engine::UserDefault::getInstance()->setBoolForKey(QOXUnitListDeckAllLayer::kCommandVisibleKey, true);
    // This first page serves only to read the costs from which the limit is worked out.
    QOXUnitListDeckAllLayer* page = openDeck();
    ASSERT_NE(page, nullptr);
    const int party = unitOf(page, kLancer)->getParameter().cost + unitOf(page, kArcher)->getParameter().cost;
    const int guard = unitOf(page, kGuard)->getParameter().cost;
    // If the Blade were no dearer than the Guard, no limit could separate the two, and the checks
    // below would mean nothing.
    ASSERT_GT(unitOf(page, kBlade)->getParameter().cost, guard);
    // The limit leaves room for the Guard exactly: the Blade is over it.
    serveDeckWith({{"max_cost", "\"" + std::to_string(party + guard) + "\""}});
    page = openDeck();
    ASSERT_NE(page, nullptr);
    // With a party of 18, a Guard of 7 and a Blade of 9, the limit is 25: the Guard just fits,
    // while the Blade would make 27 and is greyed.
    QOXUnitIcon* over = iconOf(page, unitOf(page, kBlade));
    QOXUnitIcon* within = iconOf(page, unitOf(page, kGuard));
    ASSERT_NE(over, nullptr);
    ASSERT_NE(within, nullptr);
    EXPECT_TRUE(over->isGrayout());
    EXPECT_FALSE(within->isGrayout());
    ASSERT_NE(over->getCustomInfo(), nullptr);
    ASSERT_NE(within->getCustomInfo(), nullptr);
    // The overlay is a node of its own, so its colour is checked apart from the icon's: darkened
    // to 100 per channel when over the limit, plain white otherwise.
    EXPECT_EQ(over->getCustomInfo()->getColor(), engine::Color3B(100, 100, 100));
    EXPECT_EQ(within->getCustomInfo()->getColor(), engine::Color3B::WHITE);
}

} // namespace

namespace {

class QOXDeckAllFooterActionTest : public DeckAllPageFixture {};

// With nothing to ask, the buttons that open another page take the busy indicator away first.
TEST_F(QOXDeckAllFooterActionTest, ThePageOpeningButtonsDismissTheBusyIndicator)
{
    QOXUnitListDeckAllLayer* page = openDeck();
    ASSERT_NE(page, nullptr);
    QOXFooter* footer = menuScene()->getFooterParts();
    ASSERT_NE(footer, nullptr);
    // Held by the test, so that all six presses go to the same action whatever a press does to the
    // footer.
    engine::RefPtr<QOXFooterAction> action = footer->getFooterAction();
    ASSERT_NE(dynamic_cast<QOXDeckAllFooterAction*>(action.get()), nullptr);
    for (int id = 1; id <= 6; ++id) {
        SCOPED_TRACE(id);
        // Read anew on each pass, since the count grows over the loop.
        const int before = indicatorDismissals();
        QOXFooterInfo::ButtonConf conf;
        conf.id = id;
        action->actionOfButton(footer, conf);
        // Ids 2, 3 and 4 and the menu button must dismiss the indicator exactly once. The
        // remaining ids in the loop must leave the count as it was.
        const bool dismisses = id == 2 || id == 3 || id == 4 || id == QOXFooterInfo::kMenuButtonId;
        EXPECT_EQ(indicatorDismissals(), before + (dismisses ? 1 : 0));
        EXPECT_EQ(shownDialog(), nullptr) << "an unchanged party asks nothing";
    }
}

} // namespace

namespace {

class QOXUnitListDeckAllEquipmentTest : public DeckAllPageFixture {};

// The equipment set page comes back to the party being built: its link carries the party number.
TEST_F(QOXUnitListDeckAllEquipmentTest, TheEquipmentLinkCarriesThePartyNumber)
{
    // The number is given both in the reply and in the page's own parameters, so the two agree as
    // they would for a real party 3.
    serveDeckWith({{"deck_no", "\"3\""}});
    QOXUnitListDeckAllLayer* page = openDeck(Fields{{"deck_no", "3"}});
    ASSERT_NE(page, nullptr);
    // The second argument is the equipment category, which appears as "2" in the link below.
    page->onSetEquipment(unitOf(page, kKnight), 2);
    ASSERT_NE(waitForPage(20), nullptr);
    // Read from the scene once page 20 is shown, so these are the values that arrived there with
    // the link.
    engine::Dictionary* parameters = menuScene()->getUrlParametersById(20);
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->valueForKey("deck_no")->getString(), "3");
    EXPECT_EQ(parameters->valueForKey("category")->getString(), "2");
    EXPECT_EQ(parameters->valueForKey("card_id")->getString(), std::to_string(kKnight));
}

} // namespace
