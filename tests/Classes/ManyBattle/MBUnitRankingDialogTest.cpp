/*
 * Drives the ranking dialog inside a running scene against a loopback server. A test sets the
 * route's reply, opens the dialog for a floor, then starts the connection or picks a drop-down row
 * and steps frames until the reply has made the dialog visible. The route has to be set before the
 * request goes out, and visibility serves as the sign that a first ranking has arrived. Results
 * are read back from the node tree, from the requests the server received and from the ranking
 * event.
 */
#include "ManyBattle/MBUnitRankingDialog.h"

#include "Classes/ManyBattle/MBDialogsTestFixture.h"
#include "Collection/Unit/QOXUnitCollectionDetailLayer.h"
#include "Connection/MBUnitRankingConnectionLayer.h"
#include "Core/Widget/DropCellData.h"
#include "Core/Widget/DropDown.h"
#include "Core/Widget/DropMenu.h"
#include "ManyBattle/MBUnitRankingData.h"
#include "QOX/Unit/QOXRankingUnit.h"
#include "QOX/Unit/QOXRankingUnitData.h"
#include "QOX/Unit/QOXRankingUnitList.h"

#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Fault = server::LoopbackGameServer::Fault;

// Used both to set the reply and to count the requests, so the two cannot drift apart.
constexpr const char* kPath = "manybattlej/getCardRanking";

// A ranking reply with one entry per title, ranked from 1.
std::string rankingReply(const std::vector<std::string>& titles)
{
    std::string entries;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // The comma goes before every entry but the first, and the rank is the index plus one:
        // "Alpha" and "Beta" get ranks 1 and 2. All entries share one unit id, so only the titles
        // tell them apart. Titles go in unescaped and must hold no quotes or backslashes.
        entries += (i > 0 ? "," : "") + std::string("{\"rank\":") + std::to_string(i + 1) + ",\"title\":\"" +
                   titles[i] + "\",\"message\":\"m\",\"mCardId\":" + std::to_string(MBDialogsTestFixture::kUnitId) +
                   "}";
    }
    return "{\"error_cd\":0,\"ranking\":[" + entries + "]}";
}

// The titles of the list's rows, top first.
std::vector<std::string> rowTitles(MBUnitRankingDialog* dialog)
{
    // Rows are collected with their height on screen and then sorted, so the result is the order a
    // player sees and not the order of the children. World y grows upward; it is negated so that
    // the highest row sorts first.
    std::vector<std::pair<float, std::string>> rows;
    engine::ScrollView* view = dialog->getRankingScrollView();
    engine::Node* list = view != nullptr ? view->getContainer() : nullptr;
    if (list == nullptr) {
        // A missing view or container gives the same result as a list without rows.
        return {};
    }
    testsupport::findNode(list, [&](engine::Node* node) {
        if (auto* row = dynamic_cast<QOXRankingUnit*>(node)) {
            const float y = row->convertToWorldSpace(engine::Vec2::ZERO).y;
            rows.emplace_back(-y, row->getEntry() != nullptr ? row->getEntry()->getTitle() : "(no entry)");
        }
        // Returning false keeps the search going, so it passes every node and collects all rows
        // instead of stopping at the first.
        return false;
    });
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> titles;
    for (const auto& row : rows) {
        titles.push_back(row.second);
    }
    return titles;
}

// The texts of every label under the node.
std::set<std::string> labelTexts(engine::Node* root)
{
    // Being a set, it tells whether a text is present, not how many labels carry it.
    std::set<std::string> texts;
    testsupport::findNode(root, [&](engine::Node* node) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            texts.insert(label->getString());
        }
        return false;
    });
    return texts;
}

} // namespace

// Builds the tower and the dialog for each test and holds the dialog, so that it can still be
// asked about itself after the modal layer has let go of it. Requests are counted as the server
// received them, which says nothing yet about their replies.
class MBUnitRankingDialogTest : public MBDialogsTestFixture {
protected:
    // Floors 1 to 6, floor 2 cleared, floors 1 to 3 with a ranking; the dialog in a modal layer,
    // set up for the floor.
    MBUnitRankingDialog* open(int floorNumber, std::map<int, std::int64_t> rankingFloors = {})
    {
        // Watching starts before the tower and the dialog are made, so a later warned() covers
        // their creation too.
        watchWarnings();
        Tower tower = towerOf(6, {}, {2}, {1, 2, 3});
        // Gives the tower floors of a second difficulty as well; the drop-down test needs one of
        // them.
        tower.secondCount = 2;
        ManyBattleDataSource* source = makeTower(tower);
        MBUnitRankingDialog* dialog = source != nullptr ? MBUnitRankingDialog::createFromCcbi() : nullptr;
        if (dialog == nullptr) {
            return nullptr;
        }
        _dialog = dialog;
        if (showInModal(dialog) == nullptr) {
            return nullptr;
        }
        // An empty map stands for the tower's own ranking floors of difficulty 1, so a test cannot
        // use one to ask for a dialog without ranking floors.
        dialog->setup(source, rankingFloors.empty() ? source->getUnitRankingFloors(1) : rankingFloors, floorNumber);
        return dialog;
    }

    std::vector<server::LoopbackGameServer::Request> rankingRequests() const { return requestsOn(kPath); }
    bool waitForRequests(std::size_t count)
    {
        // Ends when the requests have reached the server; a test that needs the entries on screen
        // waits for the dialog's visibility as well.
        return runUntil([&] { return rankingRequests().size() >= count; });
    }
    // Every reply out delivered, and a few frames more.
    void settleReplies()
    {
        ASSERT_TRUE(runUntil([&] { return !busy(); }));
        settle();
    }

    static DropDown* dropDownOf(MBUnitRankingDialog* dialog)
    {
        // Null comes back both when the holder node is missing and when it has no drop-down under
        // the tag.
        engine::Node* node = dialog->getDropDownNode();
        return node != nullptr ? dynamic_cast<DropDown*>(node->getChildByTag(MBUnitRankingDialog::kTagDropDown))
                               : nullptr;
    }
    static DropCellData rowOf(std::int64_t id)
    {
        // Only the id is filled in, since the tests expect the choice of a floor to depend on
        // nothing else in the row.
        DropCellData row;
        row.setDataID(id);
        return row;
    }

    engine::RefPtr<MBUnitRankingDialog> _dialog;
};

TEST_F(MBUnitRankingDialogTest, ItStaysHiddenUntilTheFirstRankingThenShowsTheFloorAndItsEntries)
{
    _server.setRoute(kPath, rankingReply({"Alpha", "Beta", "Gamma"}));
    MBUnitRankingDialog* dialog = open(2);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->getSelectedFloorID(), floorIdOf(2));
    dialog->startConnectionByRankingData();
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_FALSE(dialog->isVisible()) << "still hidden with the request out";

    ASSERT_TRUE(runUntil([&] { return _dialog->isVisible(); }));
    std::vector<server::LoopbackGameServer::Request> sent = rankingRequests();
    ASSERT_EQ(sent.size(), 1u);
    // The request names the floor by its id, not by its number, and the field is compared as text.
    EXPECT_EQ(sent[0].field("stage_id"), std::to_string(floorIdOf(2)));
    EXPECT_EQ(rowTitles(dialog), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_FALSE(dialog->getNoneRankingNode()->isVisible());

    // The header of floor 2: its name with the boss plate beside it, its boss, and cleared.
    engine::Label* floorLabel = dialog->getFloorNumberLabel();
    ASSERT_NE(floorLabel, nullptr);
    EXPECT_EQ(floorLabel->getString(), "Floor 2");
    // The plate follows the drawn width of the name, so the label's scale counts: a label at x 100
    // with width 60 and scale 0.5 puts the plate at 100 + 30 + 8 = 138.
    EXPECT_FLOAT_EQ(dialog->getBossTextSprite()->getPositionX(),
                    floorLabel->getPositionX() + floorLabel->getContentSize().width * floorLabel->getScaleX() + 8.0f);
    EXPECT_EQ(dialog->getBossNameLabel()->getString(), "Warden 2");
    ASSERT_NE(dialog->getBossAttrSprite()->getTexture(), nullptr);
    // Only the file name is looked for, because the folders in front of it depend on where the
    // textures are found.
    EXPECT_NE(dialog->getBossAttrSprite()->getTexture()->getPath().find("line_name_3.png"), std::string::npos);
    EXPECT_TRUE(dialog->getClearLayer()->isVisible());
    EXPECT_FALSE(warned()) << warnings();
}

struct ListCase {
    const char* name;
    std::vector<std::string> titles;
};

// GoogleTest picks this up by its name and argument type when it prints a parameter; without it a
// failing case would be shown as raw bytes.
void PrintTo(const ListCase& c, std::ostream* out)
{
    *out << c.name;
}

// Joins the dialog helpers with a parameter, so the one test body runs once for each list of
// titles.
class MBUnitRankingListTest : public MBUnitRankingDialogTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(MBUnitRankingListTest, TheListFitsItsEntriesFromTheTopAndTheNoteShowsOnlyWithoutEntries)
{
    const ListCase& c = GetParam();
    _server.setRoute(kPath, rankingReply(c.titles));
    MBUnitRankingDialog* dialog = open(4 - 1);
    ASSERT_NE(dialog, nullptr);
    dialog->startConnectionByRankingData();
    ASSERT_TRUE(runUntil([&] { return _dialog->isVisible(); }));

    engine::ScrollView* view = dialog->getRankingScrollView();
    ASSERT_NE(view, nullptr);
    auto* list = dynamic_cast<QOXRankingUnitList*>(view->getContainer());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getObserver(), static_cast<QOXRankingUnitListObserver*>(dialog));
    // Two margins and one row height per title: "Six" gives two margins and six rows, "Empty" the
    // margins alone. The view's content size has to follow the list's, or scrolling would stop at
    // the wrong place.
    const float height =
        2.0f * MBUnitRankingDialog::kListMargin + QOXRankingUnitList::kRowHeight * static_cast<float>(c.titles.size());
    EXPECT_FLOAT_EQ(list->getContentSize().height, height);
    EXPECT_FLOAT_EQ(view->getContentSize().height, height);
    // Checked for the empty and the one-row list as well, so a short list also hangs from the top.
    EXPECT_EQ(view->getContentOffset(), view->minContainerOffset()) << "the top of the list shows";
    EXPECT_EQ(rowTitles(dialog), c.titles);
    EXPECT_EQ(dialog->getNoneRankingNode()->isVisible(), c.titles.empty());
    // The height of the view comes from the dialog's layout and not from the entries, so it is the
    // same for all three cases.
    EXPECT_FLOAT_EQ(view->getViewSize().height,
                    dialog->getTouchTopLayer()->getPositionY() - dialog->getTouchBottomLayer()->getPositionY())
        << "the view fills the room between the two touch layers";
}

// The last argument names each case after its label, which must be unique and made of letters and
// digits to form a valid test name, as in "Six".
INSTANTIATE_TEST_SUITE_P(Replies, MBUnitRankingListTest,
                         ::testing::Values(ListCase{"Empty", {}}, ListCase{"One", {"Solo"}},
                                           ListCase{"Six", {"a", "b", "c", "d", "e", "f"}}),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST_F(MBUnitRankingDialogTest, TheDropDownListsTheRankingFloorsStillInTheTowerAndOnlyAnotherFloorIsAskedFor)
{
    _server.setRoute(kPath, rankingReply({"x"}));
    // Floor number 5's id is no floor of the tower any more; number 7's is a floor of difficulty 2.
    MBUnitRankingDialog* dialog = open(1, {{1, floorIdOf(1)}, {3, floorIdOf(3)}, {5, 999999}, {7, floorIdOf(2, 2)}});
    ASSERT_NE(dialog, nullptr);
    DropDown* dropDown = dropDownOf(dialog);
    ASSERT_NE(dropDown, nullptr);
    EXPECT_EQ(dropDown->getObserver(), static_cast<DropDownObserver*>(dialog));
    auto* menu = dynamic_cast<DropMenu*>(
        testsupport::findNode(dropDown, [](engine::Node* node) { return dynamic_cast<DropMenu*>(node) != nullptr; }));
    ASSERT_NE(menu, nullptr);
    // Four floors went in and the one with the unknown id fell out. The entry under key 7 stays,
    // because its id is looked up in both difficulties.
    EXPECT_EQ(menu->numberOfCellsInTableView(nullptr), 3) << "floor 5 is left out";
    _driver.stepFrames(1);
    const std::set<std::string> texts = labelTexts(menu);
    // A row shows the name of the floor behind its id, not its key in the map: the entry under key
    // 7 reads "Floor 2".
    EXPECT_TRUE(texts.count("Floor 1") == 1 && texts.count("Floor 2") == 1 && texts.count("Floor 3") == 1)
        << "the rows show the floor names, from every difficulty";

    // The floor already selected: nothing is sent.
    dropDown->tappedDropMenuCell(rowOf(floorIdOf(1)));
    // Frames have to pass before the check, or a request sent too much would not have had time to
    // reach the server.
    settle();
    EXPECT_TRUE(rankingRequests().empty());
    EXPECT_EQ(dialog->getSelectedFloorNumber(), 1);

    // Another floor: its ranking is asked for.
    dropDown->tappedDropMenuCell(rowOf(floorIdOf(3)));
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(dialog->getSelectedFloorNumber(), 3);
    EXPECT_EQ(rankingRequests()[0].field("stage_id"), std::to_string(floorIdOf(3)));
    // Nothing called startConnectionByRankingData in this test, so the dialog has been hidden
    // until now; the reply to the chosen row is enough to show it.
    ASSERT_TRUE(runUntil([&] { return _dialog->isVisible(); }));
    EXPECT_EQ(dialog->getFloorNumberLabel()->getString(), "Floor 3");
    EXPECT_FALSE(dialog->getClearLayer()->isVisible()) << "floor 3 is not cleared";

    // A row id that is no ranking floor changes nothing.
    dropDown->tappedDropMenuCell(rowOf(777));
    settle();
    EXPECT_EQ(rankingRequests().size(), 1u);
    EXPECT_EQ(dialog->getSelectedFloorNumber(), 3);
}

TEST_F(MBUnitRankingDialogTest, AFloorNumberWithoutAnIdSendsNothing)
{
    // Floor 6 is in the tower but not among the ranking floors 1 to 3, so the dialog finds no id
    // for it and keeps 0. With no request there is no reply, and the dialog stays hidden.
    MBUnitRankingDialog* dialog = open(6);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getSelectedFloorID(), 0);
    dialog->startConnectionByRankingData();
    settle();
    EXPECT_TRUE(rankingRequests().empty());
    EXPECT_FALSE(dialog->isVisible());
}

// The reply to an earlier choice that comes after the reply for the floor chosen since is not
// shown: the dialog keeps the chosen floor's ranking.
TEST_F(MBUnitRankingDialogTest, ALateReplyForAnotherFloorIsDropped)
{
    // Floor ids in the order in which their rankings are announced; an event without data is noted
    // as -1.
    std::vector<std::int64_t> heard;
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    engine::EventListenerCustom* listener =
        events->addCustomEventListener(MBUnitRankingConnectionLayer::S_CUSTOM_EVENT_NAME, [&](engine::EventCustom* e) {
            auto* data = static_cast<MBUnitRankingData*>(e->getUserData());
            heard.push_back(data != nullptr ? data->getFloorId() : -1);
        });

    _server.setRoute(kPath, rankingReply({"late-1", "late-2"}));
    // Holds back the answer to the next request only, which is the one for floor 1, so the answer
    // for floor 2 can overtake it.
    _server.failNext(Fault::stallFor(600ms));
    MBUnitRankingDialog* dialog = open(1);
    ASSERT_NE(dialog, nullptr);
    dialog->startConnectionByRankingData();
    ASSERT_TRUE(waitForRequests(1));

    _server.setRoute(kPath, rankingReply({"chosen"}));
    dropDownOf(dialog)->tappedDropMenuCell(rowOf(floorIdOf(2)));
    ASSERT_TRUE(waitForRequests(2));
    // Visibility would not do here: the dialog shows as soon as floor 2's reply is in, while the
    // late one is still on its way. Both events have to be heard before the result means anything.
    ASSERT_TRUE(runUntil([&] { return heard.size() >= 2; }));
    settle();
    events->removeEventListener(listener);

    // Makes sure that the overtaking took place. Had the replies come in the order of the
    // requests, the checks below would pass without any reply being dropped.
    ASSERT_EQ(heard, (std::vector<std::int64_t>{floorIdOf(2), floorIdOf(1)})) << "the first reply came last";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(rowTitles(dialog), std::vector<std::string>{"chosen"});
    EXPECT_EQ(dialog->getFloorNumberLabel()->getString(), "Floor 2");
}

TEST_F(MBUnitRankingDialogTest, AnEntrysCardOpensOnADarkLayerWhoseTapClosesOnlyTheCard)
{
    _server.setRoute(kPath, rankingReply({"Alpha"}));
    MBUnitRankingDialog* dialog = open(1);
    ASSERT_NE(dialog, nullptr);
    dialog->startConnectionByRankingData();
    ASSERT_TRUE(runUntil([&] { return _dialog->isVisible(); }));
    // Kept to compare with after the tap, which must leave this same layer in place.
    ModalLayer* modal = shownModal();
    ASSERT_NE(modal, nullptr);

    engine::ScrollView* view = dialog->getRankingScrollView();
    auto* row = dynamic_cast<QOXRankingUnit*>(testsupport::findNode(
        view->getContainer(), [](engine::Node* node) { return dynamic_cast<QOXRankingUnit*>(node) != nullptr; }));
    ASSERT_NE(row, nullptr);
    // Counted beforehand, so that only the sound of this pickup is measured.
    const int clicks = audioCalls("playEffect", "sounds/web/se/dec.mp3");
    // Called directly as the list's observer method, so no touch on the row is involved.
    dialog->pickupRankingUnit(row->getEntry());
    EXPECT_EQ(audioCalls("playEffect", "sounds/web/se/dec.mp3"), clicks + 1);

    // The shade hangs on the dialog itself, not on the modal layer, and is found by its tag.
    engine::RefPtr<engine::Node> shade(dialog->getChildByTag(MBUnitRankingDialog::kTagUnitDetail));
    ASSERT_TRUE(shade);
    auto* layer = dynamic_cast<KWSwallowTouchLayerOfTesselBuilder*>(shade.get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getObserver(), static_cast<KWSwallowTouchLayerOfTesselBuilderObserver*>(dialog));
    auto* background =
        dynamic_cast<engine::LayerColor*>(layer->getChildByTag(KWSwallowTouchLayerOfTesselBuilder::kBackgroundTag));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getOpacity(), 140);
    auto* card = dynamic_cast<QOXUnitCollectionDetailLayer*>(testsupport::findNode(
        layer, [](engine::Node* node) { return dynamic_cast<QOXUnitCollectionDetailLayer*>(node) != nullptr; }));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getObserver(), static_cast<QOXUnitCollectionDetailLayerObserver*>(dialog));
    EXPECT_EQ(timelineOf(card), QOXUnitCollectionDetailLayer::kScalingTimeline);
    EXPECT_EQ(labelTexts(card).count("Ember Lancer"), 1u) << "the card shows the entry's unit";

    // A second entry's card replaces the first.
    dialog->pickupRankingUnit(row->getEntry());
    int shades = 0;
    for (engine::Node* child : dialog->getChildren()) {
        // The comparison adds 1 for each child with the tag, so two cards lying on top of each
        // other would give 2.
        shades += child->getTag() == MBUnitRankingDialog::kTagUnitDetail;
    }
    EXPECT_EQ(shades, 1);

    // A touch near the screen's corner lands on the shade. It must be swallowed there: if it went
    // on to the modal layer behind, the dialog could close along with the card.
    _touch.tap(engine::Vec2(8.0f, 8.0f));
    _driver.stepFrames(2);
    EXPECT_EQ(dialog->getChildByTag(MBUnitRankingDialog::kTagUnitDetail), nullptr) << "the card is closed";
    EXPECT_EQ(shownModal(), modal) << "the dialog stays";
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_FALSE(warned()) << warnings();
}

TEST_F(MBUnitRankingDialogTest, TheCloseButtonDismissesTheModalLayer)
{
    _server.setRoute(kPath, rankingReply({"Alpha"}));
    MBUnitRankingDialog* dialog = open(1);
    ASSERT_NE(dialog, nullptr);
    dialog->startConnectionByRankingData();
    ASSERT_TRUE(runUntil([&] { return _dialog->isVisible(); }));
    auto* close = dynamic_cast<engine::ControlButton*>(testsupport::findNode(dialog, [](engine::Node* node) {
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        // The button is told by its title, because the search may meet other buttons in the
        // dialog.
        return button != nullptr && button->getTitleForState(engine::Control::State::NORMAL) == "Close";
    }));
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(_touch.tap(close));
    _driver.stepFrames(1);
    EXPECT_EQ(shownModal(), nullptr);
    // Asked through the test's own reference, since the closed modal layer no longer keeps the
    // dialog alive.
    EXPECT_FALSE(_dialog->isRunning());
}

TEST_F(MBUnitRankingDialogTest, AClosedDialogStillLetsOthersHearTheRanking)
{
    int heard = 0;
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    engine::EventListenerCustom* listener = events->addCustomEventListener(
        MBUnitRankingConnectionLayer::S_CUSTOM_EVENT_NAME, [&](engine::EventCustom*) { ++heard; });
    {
        // Made and let go without being shown or set up, so whatever it registered on creation has
        // to be undone by its destruction alone.
        engine::RefPtr<MBUnitRankingDialog> gone(MBUnitRankingDialog::createFromCcbi());
        ASSERT_TRUE(gone);
    }
    // Objects from a create function still have a reference in the autorelease pool. Emptying it
    // here destroys the dialog before the request starts; otherwise a live dialog might hear the
    // event and the test would show nothing.
    engine::AutoreleasePool::getInstance().clear();
    _server.setRoute(kPath, rankingReply({"a"}));
    // The connection is started without a dialog, so the listener above is the one expected to
    // hear the event.
    MBUnitRankingConnectionLayer::create()->startConnection(floorIdOf(1));
    ASSERT_TRUE(runUntil([&] { return heard > 0; }));
    events->removeEventListener(listener);
}
