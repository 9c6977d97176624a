/*
 * Drives the box reward page from its first request to leaving it, with a scripted server
 * supplying the documents. A document fills the data source, the scroll layer builds one row per
 * box, and a press on a row travels through the row's observer up to the page, which shows a
 * dialog or a detail pop-up. Confirming the dialog sends a request whose reply becomes the page's
 * next document, or follows a link when the box has the transition flag. Tests serve the document
 * before opening the page, and step frames before they look at what a press has brought up.
 */
#include "QOX/Event/QOXEventBoxRewardLayer.h"

#include "Classes/QOX/Common/ScrollPageFixture.h"

#include "Collection/Unit/QOXUnitCollectionDetailLayer.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/Equipment/QOXEquipmentDetailLayer.h"
#include "QOX/Event/QOXEventBoxRewardDataSource.h"
#include "QOX/Event/QOXEventBoxRewardNode.h"
#include "QOX/Event/QOXEventBoxRewardScrollLayer.h"
#include "Web/WebScene.h"

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "support/LogCapture.h"
#include "support/NodeSearch.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The last part is the event id, the same 7 that openBoxes passes as "event_id". The two have to
// change together, or the page asks for a path that no document is served on.
constexpr const char* kBoxesPath = "eventj/boxReward/7";
constexpr const char* kClearPicture = "phtml/img/qox/event/clear_image.png";

// Page 25 opened by its link (event 7) in the menu scene, against the loopback server.
class QOXEventBoxRewardLayerTest : public ScrollPageFixture {
protected:
    // Adds the equipment records of ver_cdv_eq.json after the base set-up. Box 1 of kTwoBoxes
    // holds a piece of equipment, and the picture button test opens its details.
    void SetUp() override
    {
        ScrollPageFixture::SetUp();
        ASSERT_TRUE(QOXStaticDataCollection::sharedInstance()->getEquipmentMaster()->updateIndividual(
            fixtureJson("ver_cdv_eq.json"), false));
    }

    // The page with its first document in, or null.
    QOXEventBoxRewardLayer* openBoxes()
    {
        return shownOnceFilled(
            openPageAs<QOXEventBoxRewardLayer>(QOXEventBoxRewardLayer::kPageId, Fields{{"event_id", "7"}}));
    }
    static QOXEventBoxRewardScrollLayer* screenOf(QOXEventBoxRewardLayer* page)
    {
        return dynamic_cast<QOXEventBoxRewardScrollLayer*>(page->getScrollLayer());
    }
    // The rows in the order they stand, top first.
    static std::vector<QOXEventBoxRewardNode*> rowsOf(QOXEventBoxRewardLayer* page)
    {
        std::vector<QOXEventBoxRewardNode*> rows;
        QOXEventBoxRewardScrollLayer* screen = screenOf(page);
        // A page without its scroll layer or list gives no rows, so a test fails on a comparison
        // instead of crashing.
        if (screen == nullptr || screen->getRewardListNode() == nullptr) {
            return rows;
        }
        for (engine::Node* child : screen->getRewardListNode()->getChildren()) {
            if (auto* row = dynamic_cast<QOXEventBoxRewardNode*>(child)) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    // A row's tag is the number of its box, so this list shows both which boxes have rows and in
    // what order.
    static std::vector<int> tagsOf(QOXEventBoxRewardLayer* page)
    {
        std::vector<int> tags;
        for (QOXEventBoxRewardNode* row : rowsOf(page)) {
            tags.push_back(row->getTag());
        }
        return tags;
    }
    // Gives null when no row has the tag. pressOpen and pressIcon use the row without a check, so
    // ask only for numbers the served document contains.
    static QOXEventBoxRewardNode* rowTagged(QOXEventBoxRewardLayer* page, int tag)
    {
        for (QOXEventBoxRewardNode* row : rowsOf(page)) {
            if (row->getTag() == tag) {
                return row;
            }
        }
        return nullptr;
    }
    // Calls the row's handler directly with the event a released button sends. No touch is
    // involved, so it makes no difference where the row is scrolled to or whether its button is
    // enabled; several documents below send no "open_enabled" at all.
    static void pressOpen(QOXEventBoxRewardNode* row)
    {
        row->actionOfOpenButton(row->getOpenButton(), engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    static void pressIcon(QOXEventBoxRewardNode* row)
    {
        row->actionOfIconButton(row->getIconButton(), engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    static QOXInfoDialog* shownDialog() { return shownModalContent<QOXInfoDialog>(); }
    static std::string dialogText()
    {
        QOXInfoDialog* dialog = shownDialog();
        // "?" stands for a missing dialog or label, so the comparison fails with a readable value.
        return dialog != nullptr && dialog->getTextLabel() != nullptr ? dialog->getTextLabel()->getString() : "?";
    }
    // "tag:title:picture" of each of the shown dialog's items, in order.
    static std::vector<std::string> dialogItems()
    {
        std::vector<std::string> items;
        QOXInfoDialog* dialog = shownDialog();
        engine::Menu* menu = dialog != nullptr ? dialog->getMenu() : nullptr;
        if (menu == nullptr) {
            return items;
        }
        for (engine::Node* child : menu->getChildren()) {
            auto* item = dynamic_cast<MenuItemImageWithTitle*>(child);
            // Children that are not titled items are left out here, while dialogItem below counts
            // every child of the menu.
            if (item == nullptr) {
                continue;
            }
            auto* picture = dynamic_cast<engine::Sprite*>(item->getNormalImage());
            const std::string path = picture != nullptr && picture->getTexture() != nullptr ? picture->getTexture()->getPath() : "";
            // Keeps the file name only. Without a slash, rfind gives npos, and npos + 1 wraps to
            // 0, so the whole path is kept.
            items.push_back(std::to_string(item->getTag()) + ":" +
                            (item->getLabel() != nullptr ? item->getLabel()->getString() : "") + ":" +
                            path.substr(path.rfind('/') + 1));
        }
        return items;
    }
    // Index 0 is the confirming item and 1 the cancelling one. Null comes back when there is no
    // dialog or too few items, and tapAndSettle turns that null into false.
    static engine::MenuItem* dialogItem(int index)
    {
        QOXInfoDialog* dialog = shownDialog();
        engine::Menu* menu = dialog != nullptr ? dialog->getMenu() : nullptr;
        if (menu == nullptr || static_cast<int>(menu->getChildren().size()) <= index) {
            return nullptr;
        }
        return dynamic_cast<engine::MenuItem*>(menu->getChildren().at(static_cast<std::size_t>(index)));
    }
    // A tap on the item, then the dialog's closing played.
    bool tapAndSettle(engine::Node* node)
    {
        // A null node is not tapped, but the time below still passes. Callers assert on the
        // result, so a missing item is reported at the tap.
        const bool tapped = node != nullptr && _fingers.tap(node);
        _driver.stepSeconds(0.6);
        return tapped;
    }
    void tapOutside()
    {
        // The point has to lie outside both the dialog's frame and the pop-ups, since a tap on
        // them would not count as outside.
        _fingers.tap(engine::Vec2(20.0f, 900.0f));
        _driver.stepFrames(3);
    }
    // Counts every click played so far. Tests take the number before an action and compare the
    // difference.
    int clickSounds() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }
    int boxRequests(const std::string& path) const { return static_cast<int>(requestsOn(path).size()); }
};

// Holds members without the outer braces, so a test can append more of them, as with "advice_text"
// below. The keys run 3, 1, 2, which tells document order apart from sorted order. Box 3 holds a
// unit, box 1 a piece of equipment and box 2 nothing, one for each outcome of the picture button.
constexpr const char* kTwoBoxes = R"("reward": {
    "3": {"top_text": "Bronze box", "button_text": "Open", "open_enabled": "1", "icon_enabled": "1",
          "open_url": "eventj/openBox/3", "open_text": "Open the bronze box?", "open_ok_text": "Open",
          "open_cancel_text": "Later", "master_id": "10011", "type": "1"},
    "1": {"top_text": "Iron box", "open_enabled": "1", "icon_enabled": "1", "open_url": "eventj/openBox/1",
          "open_text": "Open the iron box?", "open_ok_text": "Yes", "open_cancel_text": "No",
          "master_id": "4001", "type": "2"},
    "2": {"top_text": "Empty box", "icon_enabled": "1"}})";

TEST_F(QOXEventBoxRewardLayerTest, TheRequestAndTheRowsInDocumentOrderWithThePointFrame)
{
    serveDocument(kBoxesPath, std::string(kTwoBoxes) + R"(, "point_title": "Points", "point_num": "1234567")");
    QOXEventBoxRewardLayer* page = openBoxes();
    ASSERT_NE(page, nullptr);
    const auto requests = requestsOn(kBoxesPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().method, "POST");
    QOXHttpConnection::RequestParam param;
    // Asks the page to fill a fresh parameter object, because the tag is not something the server
    // gets to see in the recorded request.
    page->setRequestParamOfEventReward(param);
    EXPECT_EQ(param.tag, "event-box-reward");
    ASSERT_NE(screenOf(page), nullptr);
    EXPECT_NE(page->getDataSource<QOXEventBoxRewardDataSource>(), nullptr);
    EXPECT_EQ(screenOf(page)->getObserver(), page);
    EXPECT_EQ(tagsOf(page), (std::vector<int>{3, 1, 2}));
    const std::vector<QOXEventBoxRewardNode*> rows = rowsOf(page);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows are anchored at their top edge and placed 140 apart downwards: 0, -140 and -280.
        // Three rows therefore make the list height of 420 checked below.
        EXPECT_EQ(rows[i]->getPositionY(), -140.0f * static_cast<float>(i));
        EXPECT_EQ(rows[i]->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
        EXPECT_EQ(rows[i]->getObserver(), screenOf(page));
    }
    EXPECT_EQ(screenOf(page)->getRewardListHeight(), 420.0f);
    ASSERT_NE(screenOf(page)->getPointTitle(), nullptr);
    EXPECT_EQ(screenOf(page)->getPointTitle()->getString(), "Points");
    EXPECT_EQ(screenOf(page)->getPointNum()->getString(), "1234567") << "shown as the document writes it";
    EXPECT_EQ(shownModal(), nullptr) << "no opened text, no clear picture: nothing over the page";
}

TEST_F(QOXEventBoxRewardLayerTest, AnAdviceMovesTheRowsDownAndLengthensTheContentsByItsBlock)
{
    serveDocument(kBoxesPath, kTwoBoxes);
    QOXEventBoxRewardLayer* page = openBoxes();
    ASSERT_NE(page, nullptr);
    QOXEventBoxRewardScrollLayer* screen = screenOf(page);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getAdviceNode(), nullptr);
    EXPECT_FALSE(screen->getAdviceNode()->isVisible());
    EXPECT_EQ(screen->getAdviceHeight(), 0.0f);
    // These three values from a page without advice are the baseline for the second half.
    const float plainHeight = screen->getContainerSize().height;
    const float plainList = screen->getRewardListNode()->getPositionY();
    const float scrolled = page->getScrollView()->getContentSize().height;

    serveDocument(kBoxesPath, std::string(kTwoBoxes) + R"(, "advice_text": "Open boxes with points")");
    // The page is left and opened again so that it loads the new document. page and screen must be
    // fetched anew, as the old pointers belong to the first page.
    openList();
    page = openBoxes();
    ASSERT_NE(page, nullptr);
    screen = screenOf(page);
    const float block = screen->getAdviceNode()->getContentSize().height;
    ASSERT_GT(block, 0.0f);
    EXPECT_TRUE(screen->getAdviceNode()->isVisible());
    EXPECT_EQ(screen->getAdvice()->getString(), "Open boxes with points");
    EXPECT_EQ(screen->getAdviceHeight(), block);
    // The y axis points up, so moving down means subtracting. With a block of 60, the list would
    // stand 60 lower and both the container and the scrolled contents would be 60 taller.
    EXPECT_EQ(screen->getRewardListNode()->getPositionY(), plainList - block);
    EXPECT_EQ(screen->getContainerSize().height, plainHeight + block);
    EXPECT_EQ(page->getScrollView()->getContentSize().height, scrolled + block);
}

TEST_F(QOXEventBoxRewardLayerTest, AnOpenedTextShowsItsDialogOnTheFirstLoadAndWinsOverTheClearPicture)
{
    struct Case {
        const char* name;
        std::string members;
        bool dialog;
        bool picture;
    };
    // dialog and picture say what must appear. In the first case both are sent and only the dialog
    // may show; in the last two the picture cannot be shown, so nothing appears.
    const Case cases[] = {
        {"both", std::string(R"("opened_text": "You opened the box!", "clear_image_path": ")") + kClearPicture + "\"",
         true, false},
        {"opened text", R"("opened_text": "You opened the box!")", true, false},
        {"clear picture", std::string(R"("clear_image_path": ")") + kClearPicture + "\"", false, true},
        {"a picture found nowhere", R"("clear_image_path": "phtml/img/qox/event/none.png")", false, false},
        {"a refused picture", R"("clear_image_path": "../secret.png")", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture starts before the page opens, because the warning about a picture is logged
        // while the document is being handled.
        const testsupport::LogCapture warnings(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
        serveDocument(kBoxesPath, c.members);
        QOXEventBoxRewardLayer* page = openBoxes();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(shownDialog() != nullptr, c.dialog);
        if (c.dialog) {
            EXPECT_EQ(dialogText(), "You opened the box!");
            EXPECT_EQ(dialogItems(), (std::vector<std::string>{"-1:OK:blue-s-btn.png"}));
            EXPECT_EQ(shownDialog()->getObserver(), page);
            EXPECT_TRUE(shownDialog()->isHandleTouchOnlyOnFrame());
            // Its OK only closes it.
            const int clicks = clickSounds();
            const std::size_t asked = _server.requests().size();
            ASSERT_TRUE(tapAndSettle(dialogItem(0)));
            EXPECT_EQ(shownModal(), nullptr);
            EXPECT_EQ(clickSounds(), clicks + 1);
            // A request could leave a little later than the tap, so the count is compared only
            // after things have settled.
            settle();
            EXPECT_EQ(_server.requests().size(), asked);
        }
        // In the dialog cases this runs after the dialog was closed, so it also shows that the
        // clear picture does not follow it.
        auto* picture = shownModalContent<engine::Sprite>();
        EXPECT_EQ(picture != nullptr, c.picture);
        if (c.picture) {
            EXPECT_FLOAT_EQ(picture->getScale(), 0.85f);
            const engine::Size area = shownModal()->getContentSize();
            EXPECT_EQ(picture->getPosition(), engine::Vec2(area.width / 2.0f, area.height / 2.0f));
            tapOutside();
            EXPECT_EQ(shownModal(), nullptr) << "a tap closes the picture";
        }
        if (!c.dialog && !c.picture) {
            EXPECT_EQ(shownModal(), nullptr);
            EXPECT_FALSE(warnings.lines().empty()) << "a picture that does not load is said";
        }
        // Leaves the page, so the next case starts with a first load again.
        openList();
    }
}

TEST_F(QOXEventBoxRewardLayerTest, TheConfirmationOffersOkAndCancelAndCancellingSendsNothing)
{
    serveDocument(kBoxesPath, kTwoBoxes);
    QOXEventBoxRewardLayer* page = openBoxes();
    ASSERT_NE(page, nullptr);
    int clicks = clickSounds();
    pressOpen(rowTagged(page, 3));
    _driver.stepFrames(2);
    EXPECT_EQ(clickSounds(), clicks + 1);
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(dialogText(), "Open the bronze box?");
    // The confirming item carries the number of the box as its tag and the cancelling one carries
    // -1. The titles come from the box configuration, as the "Yes" and "No" of box 1 show further
    // down.
    EXPECT_EQ(dialogItems(), (std::vector<std::string>{"3:Open:blue-s-btn.png", "-1:Later:red-s-btn.png"}));
    EXPECT_EQ(shownDialog()->getObserver(), page);
    EXPECT_TRUE(shownDialog()->isHandleTouchOnlyOnFrame());

    clicks = clickSounds();
    ASSERT_TRUE(tapAndSettle(dialogItem(1)));
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(clickSounds(), clicks + 1);
    // Time must pass before counting, or a request sent late would be missed and the zero would
    // prove nothing.
    settle();
    EXPECT_EQ(boxRequests("eventj/openBox/3"), 0);

    // A tap outside the dialog closes it without a sound or a request.
    pressOpen(rowTagged(page, 1));
    _driver.stepFrames(2);
    EXPECT_EQ(dialogItems(), (std::vector<std::string>{"1:Yes:blue-s-btn.png", "-1:No:red-s-btn.png"}));
    clicks = clickSounds();
    tapOutside();
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(clickSounds(), clicks);
    settle();
    EXPECT_EQ(boxRequests("eventj/openBox/1"), 0);
    EXPECT_EQ(shownPage(), page);
}

TEST_F(QOXEventBoxRewardLayerTest, OpeningByRequestRebuildsThePageFromTheReplyAndShowsItsOpenedDialog)
{
    serveDocument(kBoxesPath, kTwoBoxes);
    // This reply has the same form as a page document. It drops boxes 1 and 2, gives box 3 new
    // texts and adds box 4, so a rebuilt page can be told from the old one by its tags alone.
    serveDocument("eventj/openBox/3", R"("opened_text": "Bronze box opened", "reward": {
        "3": {"top_text": "Bronze box, opened", "open_url": "eventj/openBox/3b", "open_text": "Again?",
              "open_ok_text": "Again", "open_cancel_text": "Stop"},
        "4": {"top_text": "Silver box"}})");
    QOXEventBoxRewardLayer* page = openBoxes();
    ASSERT_NE(page, nullptr);
    pressOpen(rowTagged(page, 3));
    _driver.stepFrames(2);
    const int indicators = indicatorShows();
    ASSERT_TRUE(tapAndSettle(dialogItem(0)));
    // The reply arrives some frames after the tap. The tags are read from the page on each step,
    // because the rebuild replaces the rows and a row pointer taken earlier must not be used.
    ASSERT_TRUE(_driver.stepUntil([page] { return tagsOf(page) == std::vector<int>{3, 4}; })) << "never rebuilt";
    const auto requests = requestsOn("eventj/openBox/3");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().method, "POST");
    EXPECT_GE(indicatorShows(), indicators + 1) << "waits with the busy indicator";
    // Still one request on the page's own path: the page was rebuilt from the reply without being
    // loaded again.
    EXPECT_EQ(requestsOn(kBoxesPath).size(), 1u) << "the reply is the page's next document";
    _driver.stepFrames(2);
    EXPECT_EQ(dialogText(), "Bronze box opened");
    EXPECT_EQ(dialogItems(), (std::vector<std::string>{"-1:OK:blue-s-btn.png"}));
    ASSERT_TRUE(tapAndSettle(dialogItem(0)));
    EXPECT_EQ(shownModal(), nullptr);

    // The new document's box configuration is the one used.
    pressOpen(rowTagged(page, 3));
    _driver.stepFrames(2);
    EXPECT_EQ(dialogText(), "Again?");
    EXPECT_EQ(dialogItems(), (std::vector<std::string>{"3:Again:blue-s-btn.png", "-1:Stop:red-s-btn.png"}));
}

TEST_F(QOXEventBoxRewardLayerTest, BoxNineHundredNinetyNineOpensToo)
{
    serveDocument(kBoxesPath, R"("reward": {"999": {"open_url": "eventj/openBox/999", "open_text": "Last box?",
        "open_ok_text": "Open", "open_cancel_text": "Later"}})");
    serveDocument("eventj/openBox/999", R"("reward": {"999": {"top_text": "opened"}})");
    QOXEventBoxRewardLayer* page = openBoxes();
    ASSERT_NE(page, nullptr);
    pressOpen(rowTagged(page, 999));
    _driver.stepFrames(2);
    // The number travels as the item's tag, so a large one has to come through intact and still
    // lead to the request of its own box.
    EXPECT_EQ(dialogItems(), (std::vector<std::string>{"999:Open:blue-s-btn.png", "-1:Later:red-s-btn.png"}));
    ASSERT_TRUE(tapAndSettle(dialogItem(0)));
    EXPECT_TRUE(_driver.stepUntil([this] { return boxRequests("eventj/openBox/999") == 1; }));
}

TEST_F(QOXEventBoxRewardLayerTest, AnOpenLinkOffTheServerSendsNothingAndSaysSoOnce)
{
    // Box 5 points to another host and box 6 has no link at all. Both must end the same way: no
    // request, one warning, and the page still shown.
    serveDocument(kBoxesPath, R"("reward": {"5": {"open_url": "https://elsewhere.example/open", "open_ok_text": "Open"},
        "6": {"open_ok_text": "Open"}})");
    QOXEventBoxRewardLayer* page = openBoxes();
    ASSERT_NE(page, nullptr);
    for (int number : {5, 6}) {
        SCOPED_TRACE(number);
        // A new capture for each box keeps the warning of the first out of the count for the
        // second.
        const testsupport::LogCapture warnings(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
        const std::size_t before = _server.requests().size();
        pressOpen(rowTagged(page, number));
        _driver.stepFrames(2);
        ASSERT_TRUE(tapAndSettle(dialogItem(0)));
        settle();
        EXPECT_EQ(_server.requests().size(), before);
        EXPECT_EQ(warnings.lines().size(), 1u);
        EXPECT_EQ(shownPage(), page);
    }
}

TEST_F(QOXEventBoxRewardLayerTest, WithTheTransitionFlagOkFollowsTheLinkAndSendsNoRequest)
{
    serveDocument(kBoxesPath, R"("reward": {"2": {"transition": "1", "open_url": "/event/box/2", "open_ok_text": "Go"}})");
    // The route is registered without the leading slash that "open_url" has.
    _server.setRawRoute("event/box/2", "<html><body>box</body></html>");
    QOXEventBoxRewardLayer* page = openBoxes();
    ASSERT_NE(page, nullptr);
    pressOpen(rowTagged(page, 2));
    _driver.stepFrames(2);
    ASSERT_TRUE(tapAndSettle(dialogItem(0)));
    // Waits for the scene and for the request together, since the web scene can be up before its
    // page has been asked for.
    EXPECT_TRUE(_driver.stepUntil(
        [this] { return shownSceneId() == scene_def::SCENE_WEB && !requestsOn("event/box/2").empty(); }))
        << "the link is followed into the web scene";
    EXPECT_EQ(requestsOn(kBoxesPath).size(), 1u);
}

TEST_F(QOXEventBoxRewardLayerTest, ThePictureButtonShowsWhatTheBoxHoldsAndATapClosesIt)
{
    serveDocument(kBoxesPath, kTwoBoxes);
    QOXEventBoxRewardLayer* page = openBoxes();
    ASSERT_NE(page, nullptr);

    // A unit: its card, popping up with "scaling".
    int clicks = clickSounds();
    pressIcon(rowTagged(page, 3));
    _driver.stepFrames(3);
    EXPECT_EQ(clickSounds(), clicks + 1);
    auto* card = shownModalContent<QOXUnitCollectionDetailLayer>();
    ASSERT_NE(card, nullptr);
    // The page observes the card, which is how the card's own close request, tried below, reaches
    // it.
    EXPECT_EQ(card->getObserver(), page);
    ASSERT_NE(card->getCCBAnimationManager(), nullptr);
    EXPECT_EQ(card->getCCBAnimationManager()->getRunningSequenceName(), "scaling");
    tapOutside();
    EXPECT_EQ(shownModal(), nullptr);
    // The card's own close request closes it too.
    pressIcon(rowTagged(page, 3));
    _driver.stepFrames(2);
    card = shownModalContent<QOXUnitCollectionDetailLayer>();
    ASSERT_NE(card, nullptr);
    card->close();
    EXPECT_EQ(shownModal(), nullptr);

    // Equipment: its detail pop-up.
    clicks = clickSounds();
    pressIcon(rowTagged(page, 1));
    _driver.stepFrames(3);
    EXPECT_EQ(clickSounds(), clicks + 1);
    EXPECT_NE(shownModalContent<QOXEquipmentDetailLayer>(), nullptr);
    tapOutside();
    EXPECT_EQ(shownModal(), nullptr);

    // Nothing held: the click alone.
    clicks = clickSounds();
    // Box 2 has neither "master_id" nor "type", so there is nothing to show, yet the press is
    // still answered with a sound.
    pressIcon(rowTagged(page, 2));
    _driver.stepFrames(3);
    EXPECT_EQ(clickSounds(), clicks + 1);
    EXPECT_EQ(shownModal(), nullptr);
}

TEST_F(QOXEventBoxRewardLayerTest, KeysThatAreNotNumbersGiveRowsNumberedZero)
{
    serveDocument(kBoxesPath, R"("reward": {"b": {"top_text": "b"}, "2": {"top_text": "two"}, "x": "skipped"})");
    QOXEventBoxRewardLayer* page = openBoxes();
    ASSERT_NE(page, nullptr);
    // "b" becomes row 0 and keeps its place before 2. "x" gets no row because its value is a
    // string, not an object.
    EXPECT_EQ(tagsOf(page), (std::vector<int>{0, 2}));
}

} // namespace

namespace {

TEST_F(QOXEventBoxRewardLayerTest, TheBackControlLeavesByTheBackUrlAndTheBackKeyFirstClosesAModal)
{
    serveDocument(kBoxesPath, std::string(kTwoBoxes) + R"(, "back_url": "/event/top/7")");
    QOXEventBoxRewardLayer* page = openBoxes();
    ASSERT_NE(page, nullptr);
    // A real tap this time, so the control must be visible and reachable on the page, not just
    // wired to its handler.
    ASSERT_TRUE(_fingers.tap(scrollpage::backControl(page)));
    ASSERT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    EXPECT_EQ(WebScene::_accessUrl, "/event/top/7");

    // The first half ended in the web scene, so the page has to be opened again before the back
    // key can be tried on it.
    openList();
    page = openBoxes();
    ASSERT_NE(page, nullptr);
    expectBackKeyClosesAModalFirst(page, "/event/top/7");
}

} // namespace
