#include "EquipMenu/SetList/QOXEquipmentSetListLayer.h"

#include "Classes/EquipMenu/SetList/EquipmentSetPageFixture.h"

#include "Core/Scene/ModalLayer.h"
#include "Core/Scene/SceneDef.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/Equipment/QOXEquipmentChangeDialog.h"
#include "QOX/Equipment/QOXEquipmentDetailLayer.h"
#include "QOX/Equipment/QOXEquipmentExtensionDialog.h"
#include "QOX/Equipment/QOXEquipmentFilterCondition.h"
#include "QOX/Equipment/QOXEquipmentHelpDialog.h"
#include "QOX/Equipment/QOXEquipmentSortCondition.h"
#include "QOX/Equipment/QOXEquipmentSortPanel.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/director/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Save = std::map<std::string, std::string>;
using Ids = std::vector<long long>;

template <typename T> T* shownIn(ModalLayer* modal)
{
    return modal != nullptr ? dynamic_cast<T*>(testsupport::findNode(
                                  modal, [](engine::Node* node) { return dynamic_cast<T*>(node) != nullptr; }))
                            : nullptr;
}

// The item of the dialog's menu with the tag, or null.
engine::MenuItem* itemOf(QOXInfoDialog* dialog, int tag)
{
    engine::Menu* menu = dialog != nullptr ? dialog->getMenu() : nullptr;
    return menu != nullptr ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
}

std::vector<int> itemTagsOf(QOXInfoDialog* dialog)
{
    std::vector<int> tags;
    engine::Menu* menu = dialog != nullptr ? dialog->getMenu() : nullptr;
    if (menu != nullptr) {
        for (engine::Node* child : menu->getChildren()) {
            tags.push_back(child->getTag());
        }
    }
    return tags;
}

} // namespace

class QOXEquipmentSetListLayerTest : public EquipmentSetPageFixture {
protected:
    // The page data's requests since the test began, by path and query.
    std::vector<std::pair<std::string, std::string>> pageDataRequests() const
    {
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto& request : _server.requests()) {
            if (request.path.rfind(kPageDataPath, 0) == 0) {
                found.emplace_back(request.path, request.query);
            }
        }
        return found;
    }
    bool waitForWebScene()
    {
        return _driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; });
    }
    // The web scene shows and has asked the server for the path once more than `before` times.
    bool leftFor(const std::string& path, int before)
    {
        return waitForWebScene() && _driver.stepUntil([&] {
            engine::HttpClient::getInstance()->drain();
            return requestsCount(path) > before;
        });
    }
    void closeModal()
    {
        if (QOXScene* scene = menuScene()) {
            scene->dismissModalLayer();
        }
        _driver.stepFrames(2);
    }
};

// The page data is asked for at "eqj/set/" with the link's parameters as the query, keys in order;
// a value holding "&" or "#" stays one parameter; a link without parameters asks without a query.
TEST_F(QOXEquipmentSetListLayerTest, ThePageDataPathCarriesTheLinksParametersSortedAndWhole)
{
    struct Case {
        const char* name;
        std::optional<Fields> parameters;
        std::string query;
        std::vector<std::pair<std::string, std::string>> fields;
    };
    const std::vector<Case> cases = {
        {"two keys", Fields{{"category", "2"}, {"card_id", kLancer}}, "card_id=3000000042&category=2",
         {{"card_id", kLancer}, {"category", "2"}}},
        {"a value with & and #", Fields{{"card_id", kLancer}, {"note", "a&b#c"}}, "",
         {{"card_id", kLancer}, {"note", "a&b#c"}}},
        {"no parameters", Fields{}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = pageDataRequests().size();
        QOXEquipmentSetListLayer* page = openSet(c.parameters);
        ASSERT_NE(page, nullptr);
        std::vector<server::LoopbackGameServer::Request> sent;
        for (const auto& request : _server.requests()) {
            if (request.path.rfind(kPageDataPath, 0) == 0) {
                sent.push_back(request);
            }
        }
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().path, kPageDataPath);
        if (!c.query.empty()) {
            EXPECT_EQ(sent.back().query, c.query);
        }
        EXPECT_EQ(sent.back().queryFields, c.fields);
        EXPECT_EQ(page->pageDataPath().rfind("eqj/set/", 0), 0u);
    }
}

// Entering: hidden until the data comes, the header hidden, the view observed by the page, the
// server's weapon slot shown with its hint, and the page's keys heard.
TEST_F(QOXEquipmentSetListLayerTest, EnteringShowsTheServersSlotWithItsHint)
{
    QOXEquipmentSetListLayer* page = openSet();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getSelectLayer(), nullptr);
    EXPECT_EQ(page->getSelectLayer()->getParent(), page);
    EXPECT_EQ(page->getSelectLayer()->getObserver(), page);
    EXPECT_EQ(page->get_dataSource()->getCategory(), 1);
    ASSERT_NE(page->getSelectLayer()->getPicker(), nullptr);
    EXPECT_TRUE(page->getSelectLayer()->getPicker()->isVisible());
    QOXPageHintDisplay* hint = page->getHintDisplay();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getTag(), QOXEquipmentSetListLayer::kHintDisplayTag);
    EXPECT_EQ(hint->getTextList(), std::vector<std::string>{QOXEquipmentSetListLayer::kHintSlotText});
    EXPECT_EQ(hint->getContentSize().height, 30.0f);
    EXPECT_FALSE(busy());

    // The overview and back: the prompt changes only between overview and slot.
    page->selectedCategory(0);
    EXPECT_EQ(hint->getTextList(), std::vector<std::string>{QOXEquipmentSetListLayer::kHintCategoryText});
    EXPECT_FALSE(page->getSelectLayer()->getPicker()->isVisible());
    page->selectedCategory(2);
    EXPECT_EQ(hint->getTextList(), std::vector<std::string>{QOXEquipmentSetListLayer::kHintSlotText});
    hint->setTextList({"kept"});
    page->selectedCategory(3);
    EXPECT_EQ(hint->getTextList(), std::vector<std::string>{"kept"});

    // A reply without filter_category opens the weapon slot; one with 0 the overview.
    servePageDataWith({{"filter_category", "\"0\""}});
    page = openSet();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->get_dataSource()->getCategory(), 0);
}

// Picking as a table of state transitions: the open slot count and what the unit wears, the slot
// shown, the taps; then the statuses, both maps, the change dialog and the save sent.
TEST_F(QOXEquipmentSetListLayerTest, PickingFollowsTheSlotRules)
{
    struct Case {
        const char* name;
        int openSlots;
        std::map<int, long long> worn;
        int slot;
        Ids taps;
        std::map<long long, int> statuses;
        Ids before;
        Ids after;
        bool changeDialog;
        std::optional<Save> save;
        int categoryAfter;
    };
    const std::map<int, long long> lancer = {{1, kSpear}, {2, kVest}};
    const std::vector<Case> cases = {
        {"one tap picks", 2, lancer, 1, {kSword}, {{kSword, 3}, {kSpear, 1}}, {kSpear, kVest, 0},
         {kSword, kVest, 0}, false, std::nullopt, 1},
        {"a second tap confirms", 2, lancer, 1, {kSword, kSword}, {{kSword, 1}, {kSpear, 0}}, {kSword, kVest, 0},
         {kSword, kVest, 0}, false, saveOf(kSword, kVest, 0), 0},
        {"another pick replaces the first", 2, lancer, 1, {kSword, kBow}, {{kSword, 0}, {kBow, 3}, {kSpear, 1}},
         {kSpear, kVest, 0}, {kBow, kVest, 0}, false, std::nullopt, 1},
        {"the worn piece drops the pick", 2, lancer, 1, {kSword, kSpear}, {{kSword, 0}, {kSpear, 2}},
         {kSpear, kVest, 0}, {kSpear, kVest, 0}, false, std::nullopt, 1},
        {"the worn piece twice keeps it", 2, lancer, 1, {kSpear, kSpear}, {{kSpear, 1}}, {kSpear, kVest, 0},
         {kSpear, kVest, 0}, false, std::nullopt, 0},
        {"one open slot keeps the new piece alone", 1, {{1, kSpear}}, 2, {kMail, kMail},
         {{kMail, 1}, {kSpear, 0}}, {0, kMail, 0}, {0, kMail, 0}, false, saveOf(0, kMail, 0), 0},
        {"two open, both full, an empty slot asks", 2, lancer, 3, {kRing, kRing}, {{kRing, 3}, {kSpear, 1}},
         {kSpear, kVest, 0}, {kSpear, kVest, kRing}, true, std::nullopt, 3},
        {"two open, the slot filled, replaces", 2, lancer, 2, {kMail, kMail}, {{kMail, 1}, {kVest, 0}},
         {kSpear, kMail, 0}, {kSpear, kMail, 0}, false, saveOf(kSpear, kMail, 0), 0},
        {"three open fills the third", 3, lancer, 3, {kRing, kRing}, {{kRing, 1}}, {kSpear, kVest, kRing},
         {kSpear, kVest, kRing}, false, saveOf(kSpear, kVest, kRing), 0},
    };
    int saves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        servePageDataWith({{"card", cardWith(c.openSlots, c.worn)}});
        QOXEquipmentSetListLayer* page = openSet();
        ASSERT_NE(page, nullptr);
        if (c.slot != page->get_dataSource()->getCategory()) {
            page->selectedCategory(c.slot);
        }
        for (long long id : c.taps) {
            tap(page, id);
        }
        for (const auto& [id, status] : c.statuses) {
            EXPECT_EQ(statusOf(page, id), status) << id;
        }
        EXPECT_EQ(beforeOf(page), c.before);
        EXPECT_EQ(afterOf(page), c.after);
        EXPECT_EQ(shownIn<QOXEquipmentChangeDialog>(shownModal()) != nullptr, c.changeDialog);
        EXPECT_EQ(page->get_dataSource()->getCategory(), c.categoryAfter);
        if (c.save) {
            ASSERT_TRUE(waitForRequests(kSavePath, ++saves));
            EXPECT_EQ(lastSaveFields(), *c.save);
        } else {
            settle();
            EXPECT_EQ(requestsCount(kSavePath), saves);
        }
        // Confirmed changes go without the busy indicator.
        EXPECT_FALSE(busy());
        closeModal();
    }
}

// The change dialog: the worn piece given up makes room for the pick, saved at once; closing it
// keeps the pick pending and saves nothing.
TEST_F(QOXEquipmentSetListLayerTest, TheChangeDialogSavesInPlaceOfTheChosenPieceOrKeepsThePick)
{
    QOXEquipmentSetListLayer* page = openSet();
    ASSERT_NE(page, nullptr);
    page->selectedCategory(3);
    tap(page, kRing);
    tap(page, kRing);
    auto* dialog = shownIn<QOXEquipmentChangeDialog>(shownModal());
    ASSERT_NE(dialog, nullptr);
    page->selectedClose(dialog);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_TRUE(page->get_dataSource()->isChangedEquipment());
    EXPECT_EQ(afterOf(page), (Ids{kSpear, kVest, kRing}));
    settle();
    EXPECT_EQ(requestsCount(kSavePath), 0);

    tap(page, kRing);
    dialog = shownIn<QOXEquipmentChangeDialog>(shownModal());
    ASSERT_NE(dialog, nullptr);
    page->changeEquipment(page->get_dataSource()->getUnit(), equipmentOf(page, kSpear));
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    ASSERT_TRUE(waitForRequests(kSavePath, 1));
    EXPECT_EQ(lastSaveFields(), saveOf(0, kVest, kRing));
    EXPECT_EQ(beforeOf(page), (Ids{0, kVest, kRing}));
    EXPECT_EQ(statusOf(page, kRing), 1);
    EXPECT_EQ(statusOf(page, kSpear), 0);
    EXPECT_EQ(page->get_dataSource()->getCategory(), 0);
}

// The unset button: the first tap previews the slot without its piece, the second saves 0 for it.
// Remove all asks first and then saves three empty slots.
TEST_F(QOXEquipmentSetListLayerTest, UnsetPreviewsThenSavesAndRemoveAllAsksFirst)
{
    QOXEquipmentSetListLayer* page = openSet();
    ASSERT_NE(page, nullptr);
    QOXEquipmentSetListSelectLayer* view = page->getSelectLayer();
    page->selectedUnset();
    EXPECT_TRUE(view->isSelectingUnsetButton());
    EXPECT_EQ(afterOf(page), (Ids{0, kVest, 0}));
    EXPECT_EQ(beforeOf(page), (Ids{kSpear, kVest, 0}));
    EXPECT_EQ(statusOf(page, kSpear), 1);
    settle();
    EXPECT_EQ(requestsCount(kSavePath), 0);
    page->selectedUnset();
    EXPECT_FALSE(view->isSelectingUnsetButton());
    ASSERT_TRUE(waitForRequests(kSavePath, 1));
    EXPECT_EQ(lastSaveFields(), saveOf(0, kVest, 0));
    EXPECT_EQ(beforeOf(page), (Ids{0, kVest, 0}));
    EXPECT_EQ(page->get_dataSource()->getCategory(), 0);

    page->selectedAllUnset();
    _driver.stepFrames(2);
    auto* confirm = shownIn<QOXInfoDialog>(shownModal());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getTag(), QOXEquipmentSetListLayer::kInfoDialogTag);
    ASSERT_NE(confirm->getTextLabel(), nullptr);
    EXPECT_EQ(confirm->getTextLabel()->getString(), QOXEquipmentSetListLayer::kRemoveAllText);
    EXPECT_EQ(itemTagsOf(confirm), std::vector<int>{QOXEquipmentSetListLayer::kItemRemoveAllTag});
    settle();
    EXPECT_EQ(requestsCount(kSavePath), 1);
    engine::MenuItem* ok = itemOf(confirm, QOXEquipmentSetListLayer::kItemRemoveAllTag);
    ASSERT_NE(ok, nullptr);
    ok->activate();
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    ASSERT_TRUE(waitForRequests(kSavePath, 2));
    EXPECT_EQ(lastSaveFields(), saveOf(0, 0, 0));
    EXPECT_EQ(beforeOf(page), (Ids{0, 0, 0}));
    EXPECT_EQ(afterOf(page), (Ids{0, 0, 0}));
}

// Leaving with a pick pending asks; "No" keeps the page and the pick, "Yes" leaves by the back URL
// without saving. Without a pick, and by the unit icon, the page leaves at once.
TEST_F(QOXEquipmentSetListLayerTest, LeavingWithAPendingPickAsksFirst)
{
    struct Case {
        const char* name;
        bool pick;
        const char* press; // "No", "Yes", "icon" (the unit icon button) or "" (nothing asked)
        bool leaves;
    };
    const std::vector<Case> cases = {
        {"no pick", false, "", true},
        {"a pick, No", true, "No", false},
        {"a pick, Yes", true, "Yes", true},
        {"a pick, the unit icon", true, "icon", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QOXEquipmentSetListLayer* page = openSet();
        ASSERT_NE(page, nullptr);
        const int homeRequests = requestsCount(kBackPath);
        if (c.pick) {
            tap(page, kSword);
        }
        if (std::string(c.press) == "icon") {
            page->selectedUnitIcon();
        } else {
            page->selectedBack();
        }
        _driver.stepFrames(2);
        if (c.pick && std::string(c.press) != "icon") {
            auto* confirm = shownIn<QOXInfoDialog>(shownModal());
            ASSERT_NE(confirm, nullptr);
            EXPECT_EQ(confirm->getTextLabel()->getString(), QOXEquipmentSetListLayer::kLeaveText);
            EXPECT_EQ(itemTagsOf(confirm), (std::vector<int>{QOXEquipmentSetListLayer::kItemNoTag,
                                                             QOXEquipmentSetListLayer::kItemYesTag}));
            engine::MenuItem* item = itemOf(confirm, std::string(c.press) == "No" ? QOXEquipmentSetListLayer::kItemNoTag
                                                                                 : QOXEquipmentSetListLayer::kItemYesTag);
            ASSERT_NE(item, nullptr);
            item->activate();
            _driver.stepFrames(2);
            EXPECT_EQ(shownModal(), nullptr);
        }
        if (c.leaves) {
            EXPECT_TRUE(leftFor(kBackPath, homeRequests)) << "the page did not leave";
        } else {
            settle();
            EXPECT_EQ(shownPage(), page);
            EXPECT_TRUE(page->get_dataSource()->isChangedEquipment());
        }
        EXPECT_EQ(requestsCount(kSavePath), 0);
    }
}

// The slot extension: its reply's dictionaries are stored either way; only a greater open slot
// count is taken, redrawn and celebrated.
TEST_F(QOXEquipmentSetListLayerTest, TheExtensionReplyRaisesTheSlotCountOnlyWhenGreater)
{
    struct Case {
        const char* openSlots;
        int expected;
        bool effect;
    };
    for (const Case& c : {Case{"3", 3, true}, Case{"2", 2, false}, Case{"1", 2, false}}) {
        SCOPED_TRACE(c.openSlots);
        serveReplyWith(kExtensionPath, kExtensionFile, {{"eq_open_num", std::string("\"") + c.openSlots + "\""}});
        QOXEquipmentSetListLayer* page = openSet();
        ASSERT_NE(page, nullptr);
        QOXEquipmentSetListDataSource* model = page->get_dataSource();
        ASSERT_NE(model->getExtensions(), nullptr);
        EXPECT_EQ(model->getExtensions()->count(), 2u);
        engine::Node* params = page->getSelectLayer()->getUnitParamNode();
        ASSERT_NE(params, nullptr);
        const std::size_t childrenBefore = params->getChildrenCount();
        const int sent = requestsCount(kExtensionPath);

        page->selectedExtension();
        _driver.stepFrames(2);
        auto* dialog = shownIn<QOXEquipmentExtensionDialog>(shownModal());
        ASSERT_NE(dialog, nullptr);
        page->selectedExtension(dialog);
        _driver.stepFrames(1);
        EXPECT_EQ(shownModal(), nullptr);
        ASSERT_TRUE(waitForRequests(kExtensionPath, sent + 1));
        const auto request = requestsOn(kExtensionPath).back();
        EXPECT_EQ(request.field("card_id"), std::optional<std::string>(kLancer));
        ASSERT_TRUE(_driver.stepUntil([model] { return model->getMaterialNums().at(1) == 1; }));
        EXPECT_EQ(model->getExtensions()->count(), 0u);
        EXPECT_EQ(model->getUnit()->getParameter().eq_open_num, c.expected);
        EXPECT_EQ(params->getChildrenCount(), childrenBefore + (c.effect ? 1u : 0u));
        EXPECT_FALSE(busy());
    }
}

// A link's eq_id of a piece the unit does not wear opens that piece's slot with it picked, also
// beyond 32 bits; the first tap confirms it. An eq_id that is no id picks nothing.
TEST_F(QOXEquipmentSetListLayerTest, TheLinksEquipmentIsPreselectedInItsSlot)
{
    struct Case {
        const char* equipId;
        int category;
        Ids after;
        std::map<long long, int> statuses;
    };
    const std::vector<Case> cases = {
        {"7000000012", 2, {kSpear, kMail, 0}, {{kMail, 3}, {kVest, 1}}},
        {"7000000013", 3, {kSpear, kVest, kRing}, {{kRing, 3}}},
        {"7000000001", 1, {kSpear, kVest, 0}, {{kSpear, 1}}},
        {"7000000012x", 1, {kSpear, kVest, 0}, {{kMail, 0}}},
        {"-7000000012", 1, {kSpear, kVest, 0}, {{kMail, 0}}},
        {"99999999999999999999", 1, {kSpear, kVest, 0}, {}},
        {"12", 1, {kSpear, kVest, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equipId);
        QOXEquipmentSetListLayer* page = openSet(Fields{{"card_id", kLancer}, {"eq_id", c.equipId}});
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->get_dataSource()->getCategory(), c.category);
        EXPECT_EQ(afterOf(page), c.after);
        for (const auto& [id, status] : c.statuses) {
            EXPECT_EQ(statusOf(page, id), status) << id;
        }
    }
    QOXEquipmentSetListLayer* page = openSet(Fields{{"card_id", kLancer}, {"eq_id", "7000000012"}});
    ASSERT_NE(page, nullptr);
    tap(page, kMail);
    ASSERT_TRUE(waitForRequests(kSavePath, 1));
    EXPECT_EQ(lastSaveFields(), saveOf(kSpear, kMail, 0));
}

// The decision's save waits and leaves by the reply's return URL: for the server's page the busy
// indicator stays for the scene to come; for a native page in the same scene (or the default
// "eq/menu/") it goes as the reply is handled.
TEST_F(QOXEquipmentSetListLayerTest, TheDecisionLeavesByTheReturnUrlWithTheIndicatorOnlyForASceneChange)
{
    // A server page: a web scene comes, the indicator stays for it.
    QOXEquipmentSetListLayer* page = openSet();
    ASSERT_NE(page, nullptr);
    tap(page, kSword);
    page->selectedDecision();
    EXPECT_TRUE(busy());
    ASSERT_TRUE(waitForRequests(kSavePath, 1));
    EXPECT_EQ(lastSaveFields(), saveOf(kSword, kVest, 0));
    ASSERT_TRUE(waitForWebScene());
    EXPECT_TRUE(busy());
    EXPECT_TRUE(leftFor(kBackPath, 0));

    // No return URL: the equipment menu of the server.
    serveReplyWith(kSavePath, kSaveFile, {{"return_url", "\"\""}});
    page = openSet();
    ASSERT_NE(page, nullptr);
    page->selectedDecision();
    EXPECT_TRUE(leftFor("eq/menu/", 0));

    // A native page in the menu scene: nothing left to wait for.
    serveReplyWith(kSavePath, kSaveFile, {{"return_url", "\"native://page/listequipment\""}});
    QOXPageLayer* shown = openMadePage(
        [](int pageId) -> QOXPageLayer* {
            return pageId == 19 ? QOXPageLayer::create() : nullptr;
        },
        QOXEquipmentSetListLayer::kPageId);
    page = dynamic_cast<QOXEquipmentSetListLayer*>(shown);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitUntilShown(page));
    page->selectedDecision();
    ASSERT_TRUE(waitForRequests(kSavePath, 3));
    ASSERT_NE(waitForPage(19), nullptr);
    settle();
    EXPECT_FALSE(busy());
}

// The neighbour buttons send only the paths the model has checked: a refused one sends nothing;
// the next unit's page replaces the shown one and drops the pick.
TEST_F(QOXEquipmentSetListLayerTest, NeighbourButtonsSendOnlyCheckedPaths)
{
    servePageDataWith({{"prev_url", "\"https://elsewhere.example/eqj/set/1\""}});
    QOXEquipmentSetListLayer* page = openSet();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->get_dataSource()->getPrevUrl(), "");
    const std::size_t sent = pageDataRequests().size();
    const std::size_t all = _server.requests().size();
    page->selectedPrev();
    settle();
    EXPECT_EQ(_server.requests().size(), all) << "a refused neighbour sent a request";
    EXPECT_FALSE(busy());

    tap(page, kSword);
    page->selectedNext();
    ASSERT_TRUE(_driver.stepUntil([page] {
        QOXUnit* unit = page->get_dataSource()->getUnit();
        return unit != nullptr && unit->getParameter().t_member_card_id == 5000000101LL;
    }));
    ASSERT_EQ(pageDataRequests().size(), sent + 1);
    EXPECT_EQ(pageDataRequests().back(), (std::pair<std::string, std::string>{"eqj/set/5000000101", "category=1"}));
    EXPECT_FALSE(page->get_dataSource()->isChangedEquipment());
    EXPECT_EQ(shownPage(), page);
}

// Opened from the party page (r=103) the unit select button returns by the back URL; else it
// opens the unit list of page 14.
TEST_F(QOXEquipmentSetListLayerTest, FromThePartyPageTheUnitSelectButtonReturns)
{
    QOXEquipmentSetListLayer* page = openSet(Fields{{"card_id", kLancer}, {"r", "103"}});
    ASSERT_NE(page, nullptr);
    engine::ControlButton* button = page->getSelectLayer()->getUnitSelectButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(engine::Control::State::NORMAL), "Return to Party Set");
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(leftFor(kBackPath, 0));

    page = openSet(Fields{{"card_id", kLancer}, {"r", "112"}});
    ASSERT_NE(page, nullptr);
    button = page->getSelectLayer()->getUnitSelectButton();
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->getTitleForState(engine::Control::State::NORMAL), "Return to Party Set");
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_NE(waitForPage(14), nullptr);
}

// The back key closes a shown modal layer first (cancel sound); only then does the page go back,
// asking when a pick is pending.
TEST_F(QOXEquipmentSetListLayerTest, TheBackKeyClosesAModalFirst)
{
    QOXEquipmentSetListLayer* page = openSet();
    ASSERT_NE(page, nullptr);
    page->selectedSort();
    _driver.stepFrames(2);
    ASSERT_NE(shownIn<QOXEquipmentSortPanel>(shownModal()), nullptr);
    const int cancels = cancelSounds();
    page->keyClick(KeyEventHandleLayerObserver::KEY_BACK);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(cancelSounds(), cancels + 1);
    EXPECT_EQ(shownPage(), page);

    page->keyClick(KeyEventHandleLayerObserver::KEY_MENU);
    tap(page, kSword);
    page->keyClick(KeyEventHandleLayerObserver::KEY_BACK);
    _driver.stepFrames(2);
    ASSERT_NE(shownIn<QOXInfoDialog>(shownModal()), nullptr);
    page->keyClick(KeyEventHandleLayerObserver::KEY_BACK);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    page->selectedMenu(nullptr, nullptr);
    page->selectedCategory(0);
    page->keyClick(KeyEventHandleLayerObserver::KEY_BACK);
    ASSERT_TRUE(waitForWebScene());
}

// The sort panel's choice goes out one way with the page's share number and re-sorts the picker;
// the long tap opens the detail, the count button the help.
TEST_F(QOXEquipmentSetListLayerTest, TheSortChoiceIsSentAndTheDialogsOpen)
{
    QOXEquipmentSetListLayer* page = openSet();
    ASSERT_NE(page, nullptr);
    page->selectedSort();
    _driver.stepFrames(2);
    auto* panel = shownIn<QOXEquipmentSortPanel>(shownModal());
    ASSERT_NE(panel, nullptr);
    QOXEquipmentSortCondition sort;
    sort.setSortPriority(5);
    sort.setDescOrder(false);
    QOXEquipmentFilterCondition filter;
    filter.setCategoryFilter(1);
    filter.setRareFilter(3);
    filter.setDedicatedFilter(2);
    page->sortTypeChosen(panel, sort, filter);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    ASSERT_TRUE(waitForRequests(kSortPath, 1));
    const auto request = requestsOn(kSortPath).back();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"sort_priority", "5"},    {"sort_order", "0"},       {"filter_rare", "3"},  {"filter_category", "1"},
        {"filter_equipped", "0"},  {"filter_dedicated", "2"}, {"share_number", "19"}};
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(request.field(key), std::optional<std::string>(value)) << key;
    }
    EXPECT_EQ(page->get_dataSource()->getSortCondition().getSortPriority(), 5);
    EXPECT_EQ(page->get_dataSource()->getFilterCondition().getRareFilter(), 3);
    EXPECT_FALSE(busy());

    filter.setRareFilter(0);
    filter.setDedicatedFilter(0);
    page->execSortAndFilter(sort, filter);
    page->pickupEquipmentWithLongTap(iconOf(page, kSword));
    _driver.stepFrames(2);
    EXPECT_NE(shownIn<QOXEquipmentDetailLayer>(shownModal()), nullptr);
    page->selectedEqNum();
    _driver.stepFrames(2);
    EXPECT_NE(shownIn<QOXEquipmentHelpDialog>(shownModal()), nullptr);
}
