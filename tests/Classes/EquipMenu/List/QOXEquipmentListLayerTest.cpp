/*
 * Drives the equipment list page frame by frame, through taps, keys and direct calls to its
 * handlers, and checks the listed ids, labels, sounds, modals and the requests the server
 * received. A reply has to be in place before the page opens, and frames have to be stepped after
 * an action before its result can be read. Changing the tab works on the records already loaded,
 * while a confirmed sort is applied to the list and also sent to the server. Tests that open the
 * page more than once call openList() in between.
 */
#include "EquipMenu/List/QOXEquipmentListLayer.h"

#include "Classes/EquipMenu/List/EquipmentListPageFixture.h"

#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Widget/KWMenu.h"
#include "QOX/Equipment/QOXEquipmentDetailLayer.h"
#include "QOX/Equipment/QOXEquipmentSortPanel.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "UnitMenu/Equip/QOXUnitListEquipLayer.h"

#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using FieldList = std::vector<std::pair<std::string, std::string>>;

// Which of the three tabs (weapons, armour, accessories) can be tapped.
std::vector<bool> enabledTabs(QOXEquipmentListSelectLayer* view)
{
    // The tab of the category on show is the disabled one, so the single false marks it. Three
    // times true means that every category is listed.
    return {view->getWeapon()->isEnabled(), view->getArmor()->isEnabled(), view->getAccessory()->isEnabled()};
}

} // namespace

class QOXEquipmentListLayerTest : public EquipmentListPageFixture {
protected:
    // The page's own fields of the last sort request, in their order.
    FieldList lastSortFields() const
    {
        FieldList fields;
        const auto requests = requestsOn(kSortPath);
        if (requests.empty()) {
            return fields;
        }
        // Names outside this list are dropped, so the comparison does not depend on whatever else
        // a request carries.
        static const std::vector<std::string> own{"sort_priority",   "sort_order",       "filter_rare",
                                                  "filter_category", "filter_equipped", "filter_dedicated",
                                                  "share_number"};
        // Walks the request and not the list of names, so the result keeps the order of sending
        // and a comparison checks that order too. With no request so far the result is empty.
        for (const auto& field : requests.back().fields) {
            if (std::find(own.begin(), own.end(), field.first) != own.end()) {
                fields.push_back(field);
            }
        }
        return fields;
    }
    bool waitForPageId(int pageId)
    {
        // The null check covers frames on which no page is shown.
        return _driver.stepUntil([pageId] { return shownPage() != nullptr && shownPage()->getPageId() == pageId; });
    }
    static std::string parameterOf(int pageId, const char* key)
    {
        // The scene keeps the link parameters by page id. A missing scene, query or key all give
        // "(none)", so a failed comparison prints a readable value where a null pointer would
        // crash.
        engine::Dictionary* query = menuScene() != nullptr ? menuScene()->getUrlParametersById(pageId) : nullptr;
        const engine::String* value = query != nullptr ? query->valueForKey(key) : nullptr;
        return value != nullptr ? value->getString() : "(none)";
    }
    static QOXEquipmentSortPanel* shownSortPanel()
    {
        // The search starts at the scene and goes by type, since the panel is shown in a modal.
        // The result is null when no panel is open.
        return dynamic_cast<QOXEquipmentSortPanel*>(testsupport::findNode(
            shownScene(), [](engine::Node* node) { return dynamic_cast<QOXEquipmentSortPanel*>(node) != nullptr; }));
    }
    // The sort panel opened by the sort button, its appearing played.
    QOXEquipmentSortPanel* openSortPanel(QOXEquipmentListLayer* page)
    {
        page->sort();
        _driver.stepSeconds(0.5);
        return shownSortPanel();
    }
};

TEST_F(QOXEquipmentListLayerTest, ThePageHidesUntilItsListArrivesAskedForWaiting)
{
    // Opened without openEquipmentList(), which returns only once the page is visible and so would
    // miss the hidden state checked next.
    auto* page = openPageAs<QOXEquipmentListLayer>(QOXEquipmentListLayer::kPageId);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); }));
    const auto requests = requestsOn(kListRoute);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_GE(indicatorShows(), 1);
    EXPECT_FALSE(menuScene()->getHeaderLayer()->isVisible()) << "the header bar stays hidden";
    ASSERT_NE(page->getHintDisplay(), nullptr);
    EXPECT_EQ(page->getHintDisplay()->getParent(), page);
    EXPECT_EQ(page->getHintDisplay()->getContentSize().height, 30.0f);
    ASSERT_NE(page->getSelectLayer(), nullptr);
    // The observers form a chain: the picker reports to the select layer, and the select layer
    // reports to the page.
    EXPECT_EQ(page->getSelectLayer()->getObserver(), page);
    EXPECT_EQ(page->getSelectLayer()->getPicker()->getObserver(), page->getSelectLayer());
}

TEST_F(QOXEquipmentListLayerTest, TheTabShownComesFromTheLinksCategory)
{
    struct Case {
        const char* name;
        std::optional<Fields> parameters;
        std::string replyCategory;
        std::vector<bool> tabs;
        // Left empty for the cases that show every category; those are checked by their eight rows
        // and not by order.
        std::vector<long long> listed;
    };
    const std::vector<long long> weapons{7000000001LL, 7000000003LL, 7000000011LL, 7000000010LL};
    // The reply's category differs from the expected one in each case, so a page that followed the
    // reply would fail. With no category in the link the weapons (1) are shown even though the
    // reply says 2; a text that is no number counts as 0, which is every category.
    const std::vector<Case> cases = {
        {"no parameters", std::nullopt, "\"2\"", {false, true, true}, weapons},
        {"no category", Fields{{"other", "5"}}, "\"2\"", {false, true, true}, weapons},
        {"all", Fields{{"category", "0"}}, "\"1\"", {true, true, true}, {}},
        {"accessories over the reply's armour", Fields{{"category", "3"}}, "\"2\"", {true, true, false},
         {7000000014LL, 7000000013LL}},
        {"unreadable", Fields{{"category", "spear"}}, "\"1\"", {true, true, true}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reply must be set before the page opens, because the page asks for its list on
        // opening.
        serveEquipmentListWith({{"filter_category", c.replyCategory}});
        QOXEquipmentListLayer* page = openEquipmentList(c.parameters);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(enabledTabs(page->getSelectLayer()), c.tabs);
        if (c.listed.empty()) {
            EXPECT_EQ(page->get_dataSource()->getCategory(), 0);
            EXPECT_EQ(listedIds(page).size(), 8u) << "every category";
        } else {
            EXPECT_EQ(listedIds(page), c.listed);
        }
        // The next case opens the page afresh.
        openList();
    }
}

TEST_F(QOXEquipmentListLayerTest, TheCountReadsOwnedOverRoomAndTheSortLabelTheSort)
{
    QOXEquipmentListLayer* page = openEquipmentList();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getSelectLayer()->getCount()->getString(), "8 / 100");
    EXPECT_EQ(page->getSelectLayer()->getSortType()->getString(), QOXEquipmentSortCondition::labelText(2, true));
    openList();

    // Only the room is taken out. The owned count stays at 8, which shows that a missing room
    // falls back to 0 on its own.
    serveEquipmentListWithout("eq_max");
    page = openEquipmentList();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getSelectLayer()->getCount()->getString(), "8 / 0");
}

TEST_F(QOXEquipmentListLayerTest, WithNoEquipmentThePickerStillGetsItsTwoSpacerRows)
{
    // The count is not taken from the records, so eq_num is set to 0 along with the emptied list.
    serveEquipmentListWith({{"equipments", "[]"}, {"eq_num", "\"0\""}});
    QOXEquipmentListLayer* page = openEquipmentList();
    ASSERT_NE(page, nullptr);
    // A spacer has the id -1, which is why listedIds() passes over negative ids.
    EXPECT_EQ(page->getSelectLayer()->getPicker()->getDataIds(), (std::vector<int>{-1, -1}));
    EXPECT_EQ(page->getSelectLayer()->getPicker()->getTopExtraLineCount(), 1);
    EXPECT_EQ(page->getSelectLayer()->getCount()->getString(), "0 / 100");
}

TEST_F(QOXEquipmentListLayerTest, ATabShowsItsCategoryAndATabOfTagZeroDoesNothing)
{
    QOXEquipmentListLayer* page = openEquipmentList();
    ASSERT_NE(page, nullptr);
    QOXEquipmentListSelectLayer* view = page->getSelectLayer();
    // Opening the page may have made sounds already, so only the difference from this number
    // counts.
    const int clicks = clickSounds();
    ASSERT_TRUE(_fingers.tap(view->getArmor()));
    _driver.stepFrames(2);
    EXPECT_EQ(page->get_dataSource()->getCategory(), 2);
    EXPECT_EQ(enabledTabs(view), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(listedIds(page), (std::vector<long long>{7000000012LL, 7000000002LL}));
    EXPECT_EQ(clickSounds(), clicks + 1);
    EXPECT_EQ(sortRequests(), 0) << "the tab is the page's own";

    engine::RefPtr<engine::MenuItemImage> untagged(engine::MenuItemImage::create());
    // The handler is called directly with a made-up item, as none of the three tabs has the tag 0.
    // Category 0 would list everything, so the unchanged 2 below shows that the tag was not taken
    // as a category.
    untagged->setTag(0);
    view->actionOfCategoryMenu(untagged.get());
    EXPECT_EQ(page->get_dataSource()->getCategory(), 2);
    EXPECT_EQ(clickSounds(), clicks + 1);
}

TEST_F(QOXEquipmentListLayerTest, TheSortPanelsChoiceIsSentOneWayAndSortsTheList)
{
    QOXEquipmentListLayer* page = openEquipmentList();
    ASSERT_NE(page, nullptr);
    const int indicators = indicatorShows();
    QOXEquipmentSortPanel* panel = openSortPanel(page);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(dynamic_cast<ModalCloseInTapLayer*>(shownModal()), nullptr);
    EXPECT_EQ(shownModal()->getContentSize().width, page->getContentSize().width);
    EXPECT_EQ(panel->getObserver(), page);

    // Level, largest first, among rarity 3 only.
    ASSERT_TRUE(_fingers.tap(panel->getSortMenu()->getChildByTag(4)));
    ASSERT_TRUE(_fingers.tap(panel->getFilterMenuRare()->getChildByTag(3)));
    // Read while the panel is still open, since the tap on the button closes it. No direction is
    // tapped here, so the expectations follow the panel's own: descending means "1" is sent and
    // 7000000003 comes first, ascending means "0" and 7000000011 first.
    const bool descending = panel->getSortCondition()->isDescOrder();
    ASSERT_TRUE(_fingers.tap(panel->getExecButton()));
    ASSERT_TRUE(_driver.stepUntil([this] { return sortRequests() >= 1; }));
    // The category 1 was not tapped in the panel; it is the weapons tab the page has on show.
    // Filters left alone go out as "0".
    EXPECT_EQ(lastSortFields(), (FieldList{{"sort_priority", "4"},
                                           {"sort_order", descending ? "1" : "0"},
                                           {"filter_rare", "3"},
                                           {"filter_category", "1"},
                                           {"filter_equipped", "0"},
                                           {"filter_dedicated", "0"},
                                           {"share_number", "20"}}));
    EXPECT_EQ(indicatorShows(), indicators) << "no busy indicator for the sort";
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(page->getSelectLayer()->getSortType()->getString(), QOXEquipmentSortCondition::labelText(4, descending));
    EXPECT_EQ(listedIds(page), descending ? (std::vector<long long>{7000000003LL, 7000000011LL})
                                          : (std::vector<long long>{7000000011LL, 7000000003LL}));
    // The list was already right above. It is looked at again after this wait, so that a reply
    // which reloaded or refilled it would be noticed.
    settle();
    EXPECT_EQ(requestsOn(kListRoute).size(), 1u) << "the sort's reply changes nothing";
    EXPECT_EQ(listedIds(page).size(), 2u);

    // Cancel: the cancel sound, nothing sent, the list as it was.
    const int cancels = cancelSounds();
    panel = openSortPanel(page);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(_fingers.tap(panel->getCancelButton()));
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(cancelSounds(), cancels + 1);
    // Still the one request of the confirmed choice; the cancelled panel added none.
    EXPECT_EQ(sortRequests(), 1);
}

TEST_F(QOXEquipmentListLayerTest, TheFilterRowMovesTheTabsAndTheListWhenItShowsOrHides)
{
    QOXEquipmentListLayer* page = openEquipmentList();
    ASSERT_NE(page, nullptr);
    QOXEquipmentListSelectLayer* view = page->getSelectLayer();
    const float row = view->getFilterRootNode()->getContentSize().height;
    ASSERT_GT(row, 0.0f);
    // These three values are taken while the filter row is hidden, and all steps below are
    // compared with them, not with the step before.
    const float pickerY = view->getPickerNode()->getPosition().y;
    const float tabsY = view->getCategoryNode()->getPosition().y;
    const float bottom = view->getPicker()->getBottomExtraLineHeight();
    EXPECT_FALSE(view->getFilterRootNode()->isVisible());

    QOXEquipmentSortCondition sort;
    QOXEquipmentFilterCondition rare;
    rare.setCategoryFilter(1);
    rare.setRareFilter(3);
    struct Step {
        const QOXEquipmentFilterCondition* filter;
        bool shown;
        // Offset from the starting position, negative for downwards. If the row were 40 high, the
        // first step would move picker and tabs by -40; the second must leave them at -40, and a
        // repeated move would give -80.
        float shift;
    };
    QOXEquipmentFilterCondition none;
    // The category alone does not count as a filter: this condition still names the weapons, and
    // yet the row is hidden.
    none.setCategoryFilter(1);
    QOXEquipmentFilterCondition rareAndWorn;
    rareAndWorn.setCategoryFilter(1);
    rareAndWorn.setRareFilter(3);
    rareAndWorn.setEquippedFilter(1);
    // Shown, still shown (no second move), hidden again.
    for (const Step& step : std::vector<Step>{{&rare, true, -row}, {&rareAndWorn, true, -row}, {&none, false, 0.0f}}) {
        ASSERT_NE(openSortPanel(page), nullptr);
        // Calls the handler the panel reports to, so that exact conditions can be passed without
        // tapping them together. A new panel is opened for each step, because a confirmed choice
        // closes the one on show.
        page->sortTypeChosen(shownSortPanel(), sort, *step.filter);
        _driver.stepFrames(2);
        EXPECT_EQ(view->getFilterRootNode()->isVisible(), step.shown);
        EXPECT_EQ(view->getFilterIconNode()->getChildrenCount() > 0, step.shown);
        EXPECT_EQ(view->getPickerNode()->getPosition().y, pickerY + step.shift);
        EXPECT_EQ(view->getCategoryNode()->getPosition().y, tabsY + step.shift);
        // The shift is negative while the row shows, so subtracting it makes the space at the
        // bottom larger by the same height the picker moved down.
        EXPECT_EQ(view->getPicker()->getBottomExtraLineHeight(), bottom - step.shift);
    }
}

TEST_F(QOXEquipmentListLayerTest, TheEquipmentPictureOpensItsDetailPopUp)
{
    QOXEquipmentListLayer* page = openEquipmentList();
    ASSERT_NE(page, nullptr);
    // The null case comes first, while no modal is open; after the real pop-up, shownModal() could
    // not tell the two apart.
    page->pickupEquipmentIcon(nullptr);
    EXPECT_EQ(shownModal(), nullptr);

    page->pickupEquipmentIcon(equipmentOf(page, kWornSword));
    _driver.stepFrames(2);
    ModalLayer* modal = shownModal();
    ASSERT_NE(dynamic_cast<ModalCloseInTapLayer*>(modal), nullptr);
    EXPECT_NE(shownModalContent<QOXEquipmentDetailLayer>(), nullptr);
    ASSERT_NE(modal->getBackground(), nullptr);
    EXPECT_EQ(modal->getBackground()->getOpacity(), 200);
    // A modal without a close button passes as well as one whose button is hidden.
    EXPECT_TRUE(modal->getCloseButton() == nullptr || !modal->getCloseButton()->isVisible());
}

TEST_F(QOXEquipmentListLayerTest, TheEquipButtonAndTheWearersIconBothOpenTheUnitChoiceForTheEquipment)
{
    // The owned id is above 2^31: it must reach the link whole.
    const std::string expected = std::to_string(kWornSword);
    for (const char* which : {"equip button", "wearer's icon"}) {
        SCOPED_TRACE(which);
        QOXEquipmentListLayer* page = openEquipmentList();
        ASSERT_NE(page, nullptr);
        // Cut to 32 signed bits, 7000000010 would turn into -1589934582, and the link would name
        // no piece of the list.
        EXPECT_EQ(QOXEquipmentListLayer::makeUnitChoiceUrl(equipmentOf(page, kWornSword)),
                  "native://page/listselectequip/?eq_id=" + expected);
        // The row is looked up among the nodes the picker holds at this moment, so it is null if
        // the picker has no panel for the sword.
        QOXEquipmentParamNode* row = rowOf(page, kWornSword);
        ASSERT_NE(row, nullptr);
        // One branch is cast to Node* so that both branches of the conditional have a common type.
        engine::Node* target = std::string(which) == "equip button" ? static_cast<engine::Node*>(row->getEqButton())
                                                                     : row->getUnitIcon();
        ASSERT_TRUE(_fingers.tap(target));
        ASSERT_TRUE(waitForPageId(QOXUnitListEquipLayer::kPageId));
        EXPECT_EQ(parameterOf(QOXUnitListEquipLayer::kPageId, "eq_id"), expected);
        settle();
        // The id is part of the request path, so this proves that the unit page used the parameter
        // and did not merely receive it.
        EXPECT_FALSE(requestsOn("mycardj/getCardDataWithEquip/" + expected).empty());
        openList();
    }
    QOXEquipmentListLayer* page = openEquipmentList();
    ASSERT_NE(page, nullptr);
    // Both handlers must ignore a null piece. The frames stepped afterwards give a page change
    // started by mistake the time to show.
    page->pickupEquipment(nullptr);
    page->pickupEquippedUnit(nullptr);
    _driver.stepFrames(3);
    EXPECT_EQ(shownPage(), page);
}

TEST_F(QOXEquipmentListLayerTest, BackFollowsTheReplysBackUrl)
{
    QOXEquipmentListLayer* page = openEquipmentList();
    ASSERT_NE(page, nullptr);
    page->back();
    ASSERT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    // SetUp clears this static address, so a value left by an earlier test cannot satisfy the
    // check.
    EXPECT_EQ(WebScene::_accessUrl, "/mypage/index");
}

TEST_F(QOXEquipmentListLayerTest, TheBackKeyClosesTheSortPanelFirstAndStaysOnThePage)
{
    QOXEquipmentListLayer* page = openEquipmentList();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(openSortPanel(page), nullptr);
    const int cancels = cancelSounds();
    // With the panel open the key goes to the modal and acts like its cancel button: the cancel
    // sound plays, no sort is sent and the page stays.
    _fingers.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(cancelSounds(), cancels + 1);
    EXPECT_EQ(shownPage(), page);
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_MENU_PAGE);
    EXPECT_EQ(sortRequests(), 0);

    // No modal is left now, so the same key reaches the page and does what back() does.
    _fingers.pressKey(engine::KeyCode::Back);
    ASSERT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    EXPECT_EQ(WebScene::_accessUrl, "/mypage/index");
}
