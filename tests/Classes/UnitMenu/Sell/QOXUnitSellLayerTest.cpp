/*
 * Drives the sell page through real page opens, finger taps and stepped frames against canned
 * server replies, then reads back labels, badges, selection numbers and recorded requests. A test
 * usually sets the list reply first, then opens the page, which fetches that list, then taps units
 * or picker buttons and checks the board or the confirmation dialog. The order matters because the
 * reply has to be in place before the page asks for it. Selection state lives in the units
 * themselves as a number from 1 upwards, and the helpers rebuild the choice from those numbers.
 * The last two tests follow a confirmed sale to the web scene or back to a reloaded list.
 */
#include "UnitMenu/Sell/QOXUnitSellLayer.h"

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Json/DataConverter.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Widget/KWAlertLayer.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "UnitMenu/Sell/QOXSellDialog.h"
#include "UnitMenu/Sell/QOXSellListDataSource.h"
#include "UnitMenu/Sell/QOXSellListSelectLayer.h"
#include "UnitMenu/Sell/QOXUnitIconSellInfo.h"
#include "UnitMenu/Sell/QOXUnitPickerBySellList.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "Web/WebScene.h"

#include "engine/text/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kSellListPath = "mycardj/getCardDataWithSell";
constexpr const char* kSellListFile = "mycardj_get_card_data_with_sell.json";
constexpr const char* kSellPath = "mycardj/sell";

// Member card ids of the test list; the masters are those of tests/data/UnitMenu/Sell.
constexpr long long kPebble = 11;       // rarity 1, 150 Silver, one ticket
constexpr long long kImp = 12;          // rarity 1, 250 Silver
constexpr long long kLockedPebble = 13; // rarity 1, locked
constexpr long long kLeaderImp = 14;    // rarity 1, the leader
constexpr long long kPebble2 = 15;      // rarity 1, 150 Silver
constexpr long long kArcher = 21;       // rarity 2, 400 Silver
constexpr long long kHound = 22;        // rarity 2, 600 Silver, two tickets
constexpr long long kSilverIdol = 31;   // rarity 3 sell material, 5000 Silver
constexpr long long kTinIdol = 32;      // rarity 2 sell material, 2000 Silver
constexpr long long kWarden = 41;       // rarity 4, 1200 Silver; 41 to 49 are all wardens
constexpr long long kBigWarden = 5000000041LL; // a warden whose id needs more than 32 bits

// Builds one unit as JSON with numbered keys, where even numeric values are written as strings.
// Lock, leader and tickets default to 0, so a plain unit needs just its id and master: card(12,
// 50102) is unlocked, no leader and earns no ticket.
std::string card(long long id, int master, int lock = 0, int leader = 0, int tickets = 0)
{
    return "{\"1\": \"" + std::to_string(id) + "\", \"2\": \"" + std::to_string(master) +
           "\", \"4\": \"5\", \"5\": \"40\", \"7\": \"500\", \"16\": \"1\", \"17\": \"" + std::to_string(lock) +
           "\", \"18\": \"" + std::to_string(leader) + "\", \"19\": \"" + std::to_string(tickets) + "\"}";
}

// Returns a JSON array of the nine fixed units followed by the wardens, whose ids count up from
// 41. With 9 wardens the last id is 49. With 0 the array still holds the nine fixed units.
std::string cards(int wardens)
{
    std::string text = "[" + card(kPebble, 50101, 0, 0, 1) + "," + card(kImp, 50102) + "," +
                       card(kLockedPebble, 50101, 1) + "," + card(kLeaderImp, 50102, 0, 1) + "," +
                       card(kPebble2, 50101) + "," + card(kArcher, 50201) + "," + card(kHound, 50202, 0, 0, 2) +
                       "," + card(kSilverIdol, 50301) + "," + card(kTinIdol, 50302);
    for (int i = 0; i < wardens; ++i) {
        text += "," + card(kWarden + i, 50401);
    }
    return text + "]";
}

} // namespace

// The sell page (menu page 6) on the loopback server: "mycardj/getCardDataWithSell" answers the
// fixture reply with the test list (nine units of rarity 1 and 2 and sell materials, and as many
// rarity-4 wardens as a case asks), the sale's limit and the tickets a case sets.
class QOXUnitSellLayerTest : public UnitListPageFixture {
protected:
    using Layer = QOXSellListSelectLayer;
    using Picker = QOXUnitPickerBySellList;

    void SetUp() override
    {
        // The base fixture has to be set up first, since the routes and masters below build on it.
        // The access URL is static and outlives a single test, so it is emptied here; otherwise a
        // URL left by an earlier sale could satisfy the redirect check.
        UnitListPageFixture::SetUp();
        WebScene::_accessUrl.clear();
        const std::string masters =
            engine::FileUtils::getInstance()->getStringFromFile(DH_TEST_DATA_DIR "/UnitMenu/Sell/sell_masters.json");
        // The masters must be loaded before a list is opened, because the cards refer to them by
        // id. A failed assertion here leaves SetUp at once, and GoogleTest then skips the test
        // body.
        ASSERT_TRUE(QOXStaticDataCollection::sharedInstance()->getUnitMaster()->updateIndividual(
            KWJSON::createWithJSONString(masters.c_str()), false));
        // The default list for tests that set none of their own: limit 10, one warden, tickets
        // closed.
        serveSellList(10, 1, 0);
    }

    // The values are pasted into the reply as raw JSON, which is why numbers carry their own
    // escaped quotes and ticketNum must bring its quotes along. card_num has to agree with the
    // array that cards() builds: 9 fixed units plus 1 warden gives "10".
    void serveSellList(int limit, int wardens, int ticketOpen, const std::string& ticketNum = "\"7\"")
    {
        serveReplyWith(kSellListPath, kSellListFile,
                       {{"cards", cards(wardens)},
                        {"card_num", "\"" + std::to_string(9 + wardens) + "\""},
                        {"multi_selection", "\"" + std::to_string(limit) + "\""},
                        {"ticket_num", ticketNum},
                        {"ticket_open", "\"" + std::to_string(ticketOpen) + "\""}});
    }

    // A fresh page each time: one already shown leaves for the unit list first, as a player would.
    QOXUnitSellLayer* openSell()
    {
        if (shownPage() != nullptr && shownPage()->getPageId() == QOXUnitSellLayer::kPageId) {
            openList();
        }
        // Null means the page did not open, and callers must assert on it before use. The list
        // arrives later than the page, so the helper waits for the page to turn visible and then
        // steps two more frames before anyone reads or taps icons. A timeout is recorded as a
        // failure, but the page is still returned.
        auto* page = openPageAs<QOXUnitSellLayer>(QOXUnitSellLayer::kPageId);
        if (page == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the list never came";
        _driver.stepFrames(2);
        return page;
    }

    static Layer* layerOf(QOXUnitSellLayer* page) { return page->getSellSelectLayer(); }
    static Picker* sellPickerOf(QOXUnitSellLayer* page) { return page->getSellPicker(); }
    // Gives -1 when the list has no such unit, 0 when the unit is there but not chosen, and its
    // 1-based place in the choice otherwise. Comparing with 0 therefore also proves that the unit
    // was found.
    static int numberOf(QOXUnitSellLayer* page, long long id)
    {
        QOXUnit* unit = unitOf(page, id);
        return unit != nullptr ? unit->getSelectionNumber() : -1;
    }
    // The selected member card ids by selection number.
    static std::vector<long long> chosen(QOXUnitSellLayer* page)
    {
        // The number comes first in the pair so that sorting puts the units in the order of their
        // selection, whatever order the container has. Pebble chosen first and hound second become
        // (1, 11) and (2, 22), which yields 11, 22.
        std::vector<std::pair<int, long long>> numbered;
        for (engine::Ref* object : *page->getDataSource()->getUnitContainer()->getUnits()) {
            auto* unit = static_cast<QOXUnit*>(object);
            if (unit->getSelectionNumber() > 0) {
                numbered.emplace_back(unit->getSelectionNumber(), unit->getParameter().t_member_card_id);
            }
        }
        std::sort(numbered.begin(), numbered.end());
        std::vector<long long> ids;
        for (const auto& entry : numbered) {
            ids.push_back(entry.second);
        }
        return ids;
    }
    // The shown units of the ids, in list order.
    static std::vector<long long> inListOrder(QOXUnitSellLayer* page, const std::set<long long>& ids)
    {
        std::vector<long long> out;
        for (long long id : shownOrder(page)) {
            if (ids.count(id) > 0) {
                out.push_back(id);
            }
        }
        return out;
    }
    // The helper returns void because the ASSERT macros need that. A failed assertion leaves the
    // helper but not the calling test, which goes on to its next line. The two frames let the tap
    // take effect before the caller reads the state.
    void tapUnit(QOXUnitSellLayer* page, long long id)
    {
        QOXUnitIcon* icon = iconOf(page, unitOf(page, id));
        ASSERT_NE(icon, nullptr) << id;
        ASSERT_TRUE(_fingers.tap(icon)) << id;
        _driver.stepFrames(2);
    }
    // The choice of a unit that may be scrolled off the grid, as a tap on it would make it.
    static void chooseUnit(QOXUnitSellLayer* page, long long id)
    {
        QOXUnit* unit = unitOf(page, id);
        ASSERT_NE(unit, nullptr) << id;
        // Calls the page's selection handler directly in multi-selection mode, so no icon has to
        // be under the finger. The unit is asserted beforehand; the icon is handed over as found.
        page->manageSelectionOfUnit(unit, iconOf(page, unit), QOXUnitListBaseLayer::kModeMultiSelection);
    }
    void tapItem(engine::MenuItemImage* item)
    {
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(_fingers.tap(item));
        _driver.stepFrames(2);
    }
    // The price label of the unit's badge; null without an icon or a badge.
    static engine::Label* badgeLabelOf(QOXUnitSellLayer* page, long long id)
    {
        QOXUnitIcon* icon = iconOf(page, unitOf(page, id));
        // Each step yields null instead of failing: no icon gives no badge, and dynamic_cast turns
        // a null or a custom info of another type into null as well.
        auto* badge = icon != nullptr ? dynamic_cast<QOXUnitIconSellInfo*>(icon->getCustomInfo()) : nullptr;
        return badge != nullptr ? dynamic_cast<engine::Label*>(
                                      badge->getChildByTag(QOXUnitIconSellInfo::kTagSellPointLabel))
                                : nullptr;
    }
    static std::string badgeOf(QOXUnitSellLayer* page, long long id)
    {
        engine::Label* label = badgeLabelOf(page, id);
        // The placeholder text makes a missing badge show up in the failure message instead of
        // crashing the test.
        return label != nullptr ? label->getString() : "(no badge)";
    }
    static engine::Color4B badgeColourOf(QOXUnitSellLayer* page, long long id)
    {
        engine::Label* label = badgeLabelOf(page, id);
        return label != nullptr ? label->getTextColor() : engine::Color4B();
    }
    // "count|/limit" of the board, and whether the count is red.
    static std::string selectionText(QOXUnitSellLayer* page)
    {
        Layer* layer = layerOf(page);
        engine::Label* count = layer->getSelectedCountLabel();
        // The two parts come from separate labels, and the slash belongs to the limit label: two
        // chosen of three reads "2|/3". A missing count label shows as "?".
        return (count != nullptr ? count->getString() : "?") + "|" + layer->getSelectionLabel()->getString();
    }
    static bool countIsRed(QOXUnitSellLayer* page)
    {
        engine::Label* count = layerOf(page)->getSelectedCountLabel();
        // Compares the node colour, while the badges are compared by text colour. A missing label
        // also reads as not red; selectionText is the helper that tells the two apart.
        return count != nullptr && count->getColor() == engine::Color3B::RED;
    }
    // Null covers two cases: no modal is open, or the open modal holds something other than a sell
    // dialog, such as the alert. Tests that must tell these apart also look at shownModal() or
    // shownAlert().
    static QOXSellDialog* shownDialog()
    {
        ModalLayer* modal = shownModal();
        if (modal == nullptr) {
            return nullptr;
        }
        for (engine::Node* node : modal->getContentsNode()) {
            if (auto* dialog = dynamic_cast<QOXSellDialog*>(node)) {
                return dialog;
            }
        }
        return nullptr;
    }
    static KWAlertLayer* shownAlert()
    {
        ModalLayer* modal = shownModal();
        if (modal == nullptr) {
            return nullptr;
        }
        for (engine::Node* node : modal->getContentsNode()) {
            if (auto* alert = dynamic_cast<KWAlertLayer*>(node)) {
                return alert;
            }
        }
        return nullptr;
    }
    // Collects the icons among the message node's children and skips labels and other nodes. The
    // order is the child order, which the row test relies on when it takes the first and last icon
    // as the ends of the layout.
    static std::vector<QOXUnitIcon*> rowIconsOf(QOXSellDialog* dialog)
    {
        std::vector<QOXUnitIcon*> icons;
        for (engine::Node* child : dialog->getMessageNode()->getChildren()) {
            if (auto* icon = dynamic_cast<QOXUnitIcon*>(child)) {
                icons.push_back(icon);
            }
        }
        return icons;
    }
    // Presses the decision button and returns the sell dialog, or null when the alert came up
    // instead. It uses EXPECT because a function with a return value cannot use ASSERT.
    QOXSellDialog* decide(QOXUnitSellLayer* page)
    {
        EXPECT_TRUE(_fingers.tap(layerOf(page)->getDecisionButton()));
        _driver.stepFrames(2);
        return shownDialog();
    }
    // Finds the "mate" field of the sale request at the given index, and returns null when there
    // are too few requests or no such field. The value is copied into a member because the request
    // list is local and a pointer into it would dangle. The next successful call overwrites the
    // text behind an earlier pointer.
    const std::string* mateOf(std::size_t at) const
    {
        const auto requests = requestsOn(kSellPath);
        if (at >= requests.size()) {
            return nullptr;
        }
        for (const auto& [key, value] : requests[at].fields) {
            if (key == "mate") {
                _mate = value;
                return &_mate;
            }
        }
        return nullptr;
    }
    // Mutable so that the const mateOf can store its result here.
    mutable std::string _mate;
};

TEST_F(QOXUnitSellLayerTest, TheListComesWithBadgesGreysAndTheBoard)
{
    // Replaces the default reply from SetUp with one where tickets are open; this must happen
    // before the page opens and sends its request.
    serveSellList(10, 1, 1);
    QOXUnitSellLayer* page = openSell();
    ASSERT_NE(page, nullptr);
    Layer* layer = layerOf(page);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(requestsOn(kSellListPath).size(), 1u);
    EXPECT_EQ(requestsOn(kSellListPath)[0].method, "POST");
    EXPECT_EQ(layer->getObserver(), page);
    EXPECT_EQ(layer->getUnitListLayer(), page);
    ASSERT_NE(sellPickerOf(page), nullptr);
    EXPECT_EQ(sellPickerOf(page)->getSellListObserver(), page);
    EXPECT_EQ(sellPickerOf(page)->getModeType(), Picker::kModeManual);
    EXPECT_FALSE(sellPickerOf(page)->getItemRare1()->isSelected());
    EXPECT_EQ(sellPickerOf(page)->getItemSellMaterial()->getTag(), Picker::kModeSellMaterial);
    EXPECT_EQ(sellPickerOf(page)->getItemRare1()->getTag(), Picker::kModeRare1);
    EXPECT_EQ(sellPickerOf(page)->getItemRare2()->getTag(), Picker::kModeRare2);
    EXPECT_NE(std::find(page->getDisabledFilterMenus().begin(), page->getDisabledFilterMenus().end(),
                        QOXUnitListBaseLayer::kFilterMenuLocked),
              page->getDisabledFilterMenus().end());
    EXPECT_FLOAT_EQ(pickerOf(page)->getLineHeight(), 134.0f);
    EXPECT_FLOAT_EQ(pickerOf(page)->getTopExtraLineHeight(), 114.0f);
    EXPECT_FLOAT_EQ(pickerOf(page)->getBottomExtraLineHeight(), 180.0f);
    ASSERT_NE(page->getHintDisplay(), nullptr);
    // The sort panel's choice is stored under the sell page's share number.
    QOXHttpConnection::RequestParam sort;
    page->setRequestParamOfUnitSort(sort, sortOf(4, true), filterOf(0, 0, 0, 0));
    EXPECT_NE(sort.postData.find("share_number=3"), std::string::npos) << sort.postData;

    ASSERT_NE(page->getSellDataSource(), nullptr);
    EXPECT_EQ(page->getSellDataSource()->getTicketCount(), 7);
    EXPECT_TRUE(page->getSellDataSource()->isOpendTicket());
    // Ten is the nine fixed units plus one warden.
    EXPECT_EQ(layer->getUnitCountLabel()->getString(), "10/100");
    EXPECT_EQ(layer->getHasCoinLabel()->getString(), "300");
    EXPECT_TRUE(layer->getTicketCountNode()->isVisible());
    EXPECT_EQ(layer->getTicketCountLabel()->getString(), "7");
    EXPECT_EQ(layer->getCoinLabel()->getString(), "0");
    EXPECT_EQ(selectionText(page), "0|/10");
    EXPECT_FALSE(countIsRed(page));

    // Each icon shows its price; the locked unit and the leader are greyed with their price.
    EXPECT_EQ(badgeOf(page, kPebble), "150");
    EXPECT_EQ(badgeOf(page, kHound), "600");
    EXPECT_EQ(badgeOf(page, kSilverIdol), "5000");
    const engine::Color4B grey(188, 188, 188, 255);
    for (long long id : {kLockedPebble, kLeaderImp}) {
        EXPECT_TRUE(iconOf(page, unitOf(page, id))->isGrayout()) << id;
        EXPECT_EQ(badgeColourOf(page, id), grey) << id;
    }
    EXPECT_FALSE(iconOf(page, unitOf(page, kPebble))->isGrayout());
    EXPECT_EQ(badgeColourOf(page, kPebble), engine::Color4B::WHITE);
}

TEST_F(QOXUnitSellLayerTest, TicketsStayHiddenWhileSellingEarnsNone)
{
    // The value "2" shows that the flag is not read as plain zero or non-zero: neither of these
    // values opens the tickets, while "1" does in the test above.
    for (const char* open : {"0", "2"}) {
        serveReplyWith(kSellListPath, kSellListFile, {{"ticket_open", std::string("\"") + open + "\""}});
        QOXUnitSellLayer* page = openSell();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->getSellDataSource()->isOpendTicket()) << open;
        EXPECT_FALSE(layerOf(page)->getTicketCountNode()->isVisible()) << open;
    }
}

TEST_F(QOXUnitSellLayerTest, ManualTogglesRefuseLockedAndLeaderUnitsAndTheBoardFollows)
{
    // A limit of 3 lets three taps reach the full state.
    serveSellList(3, 1, 0);
    QOXUnitSellLayer* page = openSell();
    ASSERT_NE(page, nullptr);
    Layer* layer = layerOf(page);

    tapUnit(page, kPebble);
    tapUnit(page, kLockedPebble);
    tapUnit(page, kLeaderImp);
    tapUnit(page, kHound);
    // The refused taps in between use up no number: pebble is 1 and hound is 2. Their prices add
    // up to 150 + 600 = 750, so the locked unit and the leader add nothing.
    EXPECT_EQ(chosen(page), (std::vector<long long>{kPebble, kHound}));
    EXPECT_EQ(layer->getCoinLabel()->getString(), "750");
    EXPECT_EQ(selectionText(page), "2|/3");
    EXPECT_FALSE(countIsRed(page));

    // At the limit the count turns red and the unchosen units grey.
    tapUnit(page, kSilverIdol);
    // 750 + 5000 = 5750, which the board writes with a digit separator; the price badges write
    // theirs without one.
    EXPECT_EQ(layer->getCoinLabel()->getString(), "5,750");
    EXPECT_EQ(selectionText(page), "3|/3");
    EXPECT_TRUE(countIsRed(page));
    EXPECT_TRUE(iconOf(page, unitOf(page, kImp))->isGrayout());
    EXPECT_EQ(badgeColourOf(page, kImp), engine::Color4B(188, 188, 188, 255));

    // A second tap gives the unit back and the numbers close up.
    tapUnit(page, kPebble);
    EXPECT_EQ(chosen(page), (std::vector<long long>{kHound, kSilverIdol}));
    // Hound had number 2 and moves up to 1 once pebble leaves. The count is back at two of three,
    // so it loses its red.
    EXPECT_EQ(numberOf(page, kHound), 1);
    EXPECT_FALSE(countIsRed(page));

    // The clear button empties the choice.
    ASSERT_TRUE(_fingers.tap(layer->getClearButton()));
    _driver.stepFrames(2);
    EXPECT_TRUE(chosen(page).empty());
    EXPECT_EQ(layer->getCoinLabel()->getString(), "0");

    // A unit locked from the detail panel while chosen leaves the choice at once.
    tapUnit(page, kImp);
    tapUnit(page, kPebble);
    page->selectedUnitWithLocked(unitOf(page, kImp), iconOf(page, unitOf(page, kImp)), QOXUnitListBaseLayer::kModeLock);
    _driver.stepFrames(2);
    EXPECT_EQ(chosen(page), (std::vector<long long>{kPebble}));
    EXPECT_EQ(numberOf(page, kPebble), 1);
    // So does a new leader.
    page->updateLeader(unitOf(page, kPebble));
    EXPECT_TRUE(chosen(page).empty());
}

// One automatic choice under one limit. The button is held as a pointer to its getter, not as a
// button, because each case opens a fresh page with its own picker. listed is what the filter
// leaves on screen; eligible is the part of it that may be chosen.
struct AutomaticCase {
    const char* name;
    int limit;
    engine::MenuItemImage* (QOXUnitPickerBySellList::*item)() const;
    int mode;
    std::set<long long> listed;
    std::set<long long> eligible;
};

TEST_F(QOXUnitSellLayerTest, EachAutomaticChoiceTakesItsUnitsInListOrderUpToTheLimitAndCancels)
{
    // The locked unit and the leader are listed but never taken.
    const std::set<long long> kRare1{kPebble, kImp, kLockedPebble, kLeaderImp, kPebble2};
    // The tin idol has rarity 2 but appears under sell materials and not in the rarity 2 cases:
    // the rarity choices leave sell materials out.
    const std::set<long long> kIdols{kSilverIdol, kTinIdol};
    // Each kind runs once with room for all its eligible units and once with a limit below their
    // number, so that both the full and the cut choice are covered.
    const std::vector<AutomaticCase> cases = {
        {"rarity 1", 10, &Picker::getItemRare1, Picker::kModeRare1, kRare1, {kPebble, kImp, kPebble2}},
        {"rarity 1 cut", 2, &Picker::getItemRare1, Picker::kModeRare1, kRare1, {kPebble, kImp, kPebble2}},
        {"rarity 2", 10, &Picker::getItemRare2, Picker::kModeRare2, {kArcher, kHound}, {kArcher, kHound}},
        {"rarity 2 cut", 1, &Picker::getItemRare2, Picker::kModeRare2, {kArcher, kHound}, {kArcher, kHound}},
        {"sell materials", 10, &Picker::getItemSellMaterial, Picker::kModeSellMaterial, kIdols, kIdols},
        {"sell materials cut", 1, &Picker::getItemSellMaterial, Picker::kModeSellMaterial, kIdols, kIdols},
    };
    for (const AutomaticCase& c : cases) {
        SCOPED_TRACE(c.name);
        serveSellList(c.limit, 1, 0);
        QOXUnitSellLayer* page = openSell();
        ASSERT_NE(page, nullptr);
        Picker* picker = sellPickerOf(page);
        // The parentheses are needed because a call binds more tightly than the member pointer
        // operator.
        tapItem((picker->*c.item)());
        EXPECT_EQ(picker->getModeType(), c.mode);
        EXPECT_TRUE((picker->*c.item)()->isSelected());
        // Only the units of the choice are listed, and the first of them in list order are taken.
        const std::vector<long long> shown = shownOrder(page);
        EXPECT_EQ(std::set<long long>(shown.begin(), shown.end()), c.listed);
        std::vector<long long> expected = inListOrder(page, c.eligible);
        // With limit 2 and three eligible units of rarity 1, the expected choice is the first two
        // in shown order and the board reads "2|/2". When the limit is larger, the list stays as
        // it is.
        if (static_cast<int>(expected.size()) > c.limit) {
            expected.resize(static_cast<std::size_t>(c.limit));
        }
        EXPECT_EQ(chosen(page), expected);
        EXPECT_EQ(selectionText(page), std::to_string(expected.size()) + "|/" + std::to_string(c.limit));

        // The lit button again: manual choice, nothing chosen, every unit listed.
        tapItem((picker->*c.item)());
        EXPECT_EQ(picker->getModeType(), Picker::kModeManual);
        EXPECT_FALSE((picker->*c.item)()->isSelected());
        EXPECT_TRUE(chosen(page).empty());
        EXPECT_EQ(page->getDefaultFilters()->count(), 0u);
        // The nine fixed units and the warden are back, so the filter has gone along with the
        // mode.
        EXPECT_EQ(shownOrder(page).size(), 10u);
    }
}

TEST_F(QOXUnitSellLayerTest, SwitchingRarityReplacesTheChoiceAndATapInAnAutomaticModeToggles)
{
    QOXUnitSellLayer* page = openSell();
    ASSERT_NE(page, nullptr);
    Picker* picker = sellPickerOf(page);
    tapItem(picker->getItemRare1());
    EXPECT_EQ(chosen(page), inListOrder(page, {kPebble, kImp, kPebble2}));
    tapItem(picker->getItemRare2());
    EXPECT_EQ(picker->getModeType(), Picker::kModeRare2);
    EXPECT_FALSE(picker->getItemRare1()->isSelected());
    EXPECT_TRUE(picker->getItemRare2()->isSelected());
    EXPECT_EQ(chosen(page), inListOrder(page, {kArcher, kHound}));
    // Zero and not -1: the rarity 2 filter hides pebble, but the unit is still found and has lost
    // its number.
    EXPECT_EQ(numberOf(page, kPebble), 0);

    // A tap on a unit in the automatic mode toggles it as by hand.
    tapUnit(page, kHound);
    EXPECT_EQ(numberOf(page, kHound), 0);
    tapUnit(page, kHound);
    // Which number hound gets back is left open; the check is that it is chosen again.
    EXPECT_GT(numberOf(page, kHound), 0);

    // The clear button leaves the automatic mode with its filters.
    ASSERT_TRUE(_fingers.tap(layerOf(page)->getClearButton()));
    _driver.stepFrames(2);
    EXPECT_EQ(picker->getModeType(), Picker::kModeManual);
    EXPECT_FALSE(picker->getItemRare2()->isSelected());
    EXPECT_TRUE(chosen(page).empty());
    EXPECT_EQ(page->getDefaultFilters()->count(), 0u);
}

TEST_F(QOXUnitSellLayerTest, DecidingWithNothingChosenShowsTheAlertAndOneModalAtATime)
{
    QOXUnitSellLayer* page = openSell();
    ASSERT_NE(page, nullptr);
    // Null here means that no sell dialog opened; the next lines show that the alert took its
    // place.
    EXPECT_EQ(decide(page), nullptr);
    KWAlertLayer* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_FLOAT_EQ(alert->getFrameSize().height, 400.0f);
    ModalLayer* modal = shownModal();

    // A second decision while the alert shows opens nothing more.
    page->decisionSelection();
    page->showDialogOfSellConfirmation();
    EXPECT_EQ(shownModal(), modal);

    page->onPressCancel(alert);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);

    // With a choice the dialog opens, and a second one is refused.
    tapUnit(page, kPebble);
    QOXSellDialog* dialog = decide(page);
    ASSERT_NE(dialog, nullptr);
    modal = shownModal();
    page->showDialogOfSellConfirmation();
    page->showDialogWhenNotSelected();
    EXPECT_EQ(shownModal(), modal);
    EXPECT_EQ(shownDialog(), dialog);

    // No closes it without a sale; so does the back key.
    dialog->closeWithNo();
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    // Opening the dialog again also shows that closing it with No lets the page open another one.
    dialog = decide(page);
    ASSERT_NE(dialog, nullptr);
    dialog->keyClick(KeyEventHandleLayerObserver::KEY_BACK);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_TRUE(requestsOn(kSellPath).empty());
    // Neither way of closing touches the choice, so the player can decide again without choosing
    // anew.
    EXPECT_EQ(chosen(page), (std::vector<long long>{kPebble}));
}

// Layout expected for a number of wardens. The window is 360 high plus 70 per icon row, and each
// row is centred on x = 0 with a step of 70: eight icons run from -245 to 245, and a ninth sits
// alone at 0, one step lower at -168 - 70 = -238.
struct RowCase {
    int wardens;
    float height;
    std::vector<std::pair<float, float>> positions; // of the first icon of each row and the last icon
};

TEST_F(QOXUnitSellLayerTest, TheDialogRowsTheRareUnitsEightARowAndGrowsTheWindow)
{
    const std::vector<RowCase> cases = {
        {1, 360.0f + 70.0f, {{0.0f, -168.0f}, {0.0f, -168.0f}}},
        {8, 360.0f + 70.0f, {{-245.0f, -168.0f}, {245.0f, -168.0f}}},
        {9, 360.0f + 140.0f, {{-245.0f, -168.0f}, {0.0f, -238.0f}}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.wardens);
        // The limit is 20 because the largest case chooses 9 wardens plus two more units, which
        // the default limit of 10 would cut.
        serveSellList(20, c.wardens, 0);
        QOXUnitSellLayer* page = openSell();
        ASSERT_NE(page, nullptr);
        // The wardens, a rare sell material (no icon) and a plain unit (no warning of its own).
        for (int i = 0; i < c.wardens; ++i) {
            // Up to nine wardens may not all fit on the grid, so they are chosen through the
            // handler instead of by tapping.
            chooseUnit(page, kWarden + i);
        }
        tapUnit(page, kSilverIdol);
        tapUnit(page, kPebble);
        QOXSellDialog* dialog = decide(page);
        ASSERT_NE(dialog, nullptr);
        // 5150 is the idol's 5000 plus pebble's 150. With 9 wardens the sum is 9 * 1200 + 5150 =
        // 15950.
        EXPECT_EQ(dialog->getCoinLabel()->getString(),
                  "Sell for " + DataConverter::separateByDigit(c.wardens * 1200 + 5150, 3) + " Silver Coins.");
        EXPECT_TRUE(dialog->getAlertLabel()->isVisible());
        const std::vector<QOXUnitIcon*> icons = rowIconsOf(dialog);
        ASSERT_EQ(static_cast<int>(icons.size()), c.wardens);
        EXPECT_FLOAT_EQ(dialog->getWindowScaleSprite()->getPreferredSize().height, c.height);
        // The window grows around its centre, so half of the extra height moves the message up and
        // half moves the buttons down. For two rows extra is 140: the message sits at 70 + 130 =
        // 200 and the buttons at -86 - 70 = -156.
        const float extra = c.height - 360.0f;
        EXPECT_FLOAT_EQ(dialog->getMessageNode()->getPositionY(), extra * 0.5f + 130.0f);
        EXPECT_FLOAT_EQ(dialog->getButtonNode()->getPositionY(), -86.0f - extra * 0.5f);
        // Index of the first icon in the second row, or 0 when there is one row. The scale check
        // then covers the last row: each icon is drawn 70 wide, the same as the step between
        // icons.
        const std::size_t secondRow = icons.size() > 8 ? 8 : 0;
        EXPECT_FLOAT_EQ(icons.front()->getPositionX(), c.positions[0].first);
        EXPECT_FLOAT_EQ(icons.front()->getPositionY(), c.positions[0].second);
        EXPECT_FLOAT_EQ(icons.back()->getPositionX(), c.positions[1].first);
        EXPECT_FLOAT_EQ(icons.back()->getPositionY(), c.positions[1].second);
        EXPECT_FLOAT_EQ(icons[secondRow]->getScale(), 70.0f / icons[secondRow]->getContentSize().width);
        // The icons show no selection mark, and the units keep their numbers.
        EXPECT_EQ(numberOf(page, kWarden), 1);
        EXPECT_FALSE(dialog->getTicketNode()->isVisible());
        dialog->closeWithNo();
        _driver.stepFrames(2);
    }
}

TEST_F(QOXUnitSellLayerTest, TheTicketLineShowsOnlyWhileTicketsAreOpenAndAChosenUnitEarnsOne)
{
    // line needs three things at once: the open flag, a rare unit and a chosen unit that earns
    // tickets. warning depends on the rare unit alone.
    struct TicketCase {
        int open;
        std::vector<long long> units;
        bool line;
        bool warning;
    };
    const std::vector<TicketCase> cases = {
        {1, {kWarden, kHound, kPebble}, true, true},
        {0, {kWarden, kHound, kPebble}, false, true},
        {1, {kWarden, kImp}, false, true},
        // Without rare units there is neither warning nor ticket line, whatever the flag.
        {1, {kHound, kPebble}, false, false},
    };
    for (const TicketCase& c : cases) {
        // The trace number is the unit count followed by the flag: 31 is three units with tickets
        // open.
        SCOPED_TRACE(c.units.size() * 10 + static_cast<std::size_t>(c.open));
        serveSellList(10, 1, c.open);
        QOXUnitSellLayer* page = openSell();
        ASSERT_NE(page, nullptr);
        for (long long id : c.units) {
            tapUnit(page, id);
        }
        QOXSellDialog* dialog = decide(page);
        ASSERT_NE(dialog, nullptr);
        // This getter follows the server flag alone, while the ticket node also depends on the
        // chosen units. With warden and imp the flag is on but the line stays hidden, since imp
        // earns no ticket.
        EXPECT_EQ(dialog->isVisibleOfTicket(), c.open == 1);
        EXPECT_EQ(dialog->getTicketNode()->isVisible(), c.line);
        EXPECT_EQ(dialog->getAlertLabel()->isVisible(), c.warning);
        // Row and ticket line add their heights separately. The first case has both: 360 + 70 + 40
        // = 470. Half of the ticket line's 40 is the 20 by which the message moves up and the
        // buttons move down.
        const float rows = c.warning ? 70.0f : 0.0f;
        const float ticket = c.line ? 40.0f : 0.0f;
        EXPECT_FLOAT_EQ(dialog->getWindowScaleSprite()->getPreferredSize().height, 360.0f + rows + ticket);
        if (c.line) {
            // Hound earns two tickets and pebble one.
            EXPECT_EQ(dialog->getTicketLabel()->getString(), "3 Summon Ticket(s) earned.");
            EXPECT_FLOAT_EQ(dialog->getTicketNode()->getPositionY(), 20.0f - rows * 0.5f);
            EXPECT_FLOAT_EQ(dialog->getButtonNode()->getPositionY(), -86.0f - rows * 0.5f - 20.0f);
            EXPECT_FLOAT_EQ(dialog->getMessageNode()->getPositionY(), rows * 0.5f + 130.0f + 20.0f);
        }
        dialog->closeWithNo();
        _driver.stepFrames(2);
    }
}

TEST_F(QOXUnitSellLayerTest, YesSendsTheChosenIdsAndTheRedirectLeavesForTheWebPage)
{
    serveSellList(10, 0, 0);
    serveReplyWith(kSellListPath, kSellListFile,
                   {{"cards", "[" + card(kPebble, 50101) + "," + card(kImp, 50102) + "," + card(kBigWarden, 50401) +
                                  "]"}});
    QOXUnitSellLayer* page = openSell();
    ASSERT_NE(page, nullptr);
    tapUnit(page, kPebble);
    tapUnit(page, kImp);
    tapUnit(page, kBigWarden);
    QOXSellDialog* dialog = decide(page);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(_fingers.tap(dialog->getYesButton()));
    ASSERT_TRUE(_driver.stepUntil([this] { return !requestsOn(kSellPath).empty(); }));
    EXPECT_EQ(requestsOn(kSellPath)[0].method, "POST");
    ASSERT_NE(mateOf(0), nullptr);
    // Listed in the list's order.
    std::string expected;
    // All three units were chosen, so the expected text is the whole shown list joined by commas.
    // It is read here, before further frames lead to the web scene.
    for (long long id : shownOrder(page)) {
        expected += (expected.empty() ? "" : ",") + std::to_string(id);
    }
    EXPECT_EQ(*mateOf(0), expected);
    // The id is above the 32-bit range of 4294967296; cut to 32 bits it would arrive as 705032745.
    EXPECT_NE(expected.find("5000000041"), std::string::npos);
    EXPECT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; })) << "no web scene";
    EXPECT_NE(WebScene::_accessUrl.find("mycard/sold"), std::string::npos) << WebScene::_accessUrl;
}

TEST_F(QOXUnitSellLayerTest, ASaleWithoutRedirectReloadsTheListAndClearsTheChoice)
{
    // A bare success reply that names no page to go to, which keeps the player on the sell page.
    _server.setRoute(kSellPath, "{\"error_cd\": 0}");
    QOXUnitSellLayer* page = openSell();
    ASSERT_NE(page, nullptr);
    // An automatic choice is used so that the reload has a mode and filters to reset as well as
    // selection numbers. The assertion after it makes sure that the later wait for an empty choice
    // is not met from the start.
    tapItem(sellPickerOf(page)->getItemRare1());
    ASSERT_FALSE(chosen(page).empty());
    QOXSellDialog* dialog = decide(page);
    ASSERT_NE(dialog, nullptr);
    dialog->closeWithYes();
    // The first list request came from opening the page, so the second is the reload. Its reply
    // arrives later still, hence the separate wait for the choice to empty.
    ASSERT_TRUE(_driver.stepUntil([this] { return requestsOn(kSellListPath).size() == 2; }));
    ASSERT_TRUE(_driver.stepUntil([page] { return chosen(page).empty(); }));
    _driver.stepFrames(2);
    // The same page object is still shown, so the list was reloaded in place. It has ten units
    // again because the server repeats its canned reply and does not take the sold ones out.
    EXPECT_EQ(shownPage(), page);
    EXPECT_TRUE(chosen(page).empty());
    EXPECT_EQ(sellPickerOf(page)->getModeType(), Picker::kModeManual);
    EXPECT_EQ(page->getDefaultFilters()->count(), 0u);
    EXPECT_EQ(shownOrder(page).size(), 10u);
    EXPECT_EQ(selectionText(page), "0|/10");
}
