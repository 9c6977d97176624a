/*
 * Drives the gacha top page inside the running menu scene, against a test server, and checks what
 * it shows, where it leads and which sounds it plays. Reply builds the JSON the server sends for
 * the page, SetUp writes the pictures that JSON names, and openGachaTop() opens the page and steps
 * frames until the reply has made it visible. From there a test taps, flicks or presses keys
 * through _fingers, or calls the page's handlers directly, and steps the driver so that animations
 * and requests can finish before it looks. A reply has to be served before the page is opened,
 * because the page asks for it while opening.
 */
#include "QOX/Gacha/QOXGachaTopLayer.h"

#include "Classes/QOX/PageMenu/MenuPageTestFixture.h"

#include "Core/Json/KWJSON.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Widget/QOXBanner.h"
#include "Core/Widget/QOXBannerList.h"
#include "QOX/Common/QOXRichInfoDialog.h"
#include "QOX/Gacha/QOXGachaTopBannerNode.h"
#include "QOX/Gacha/QOXGachaTopDataSource.h"
#include "QOX/Gacha/QOXGachaTopUILayer.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "Web/WebScene.h"

#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "support/NodeSearch.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Relative to the pack directory. writePicture() stores files under this path and the replies name
// the same path, so both sides have to go through picture().
constexpr const char* kPictures = "phtml/img/qox/gacha/toptest/";

// A gacha's picture of that kind, as the server names it.
std::string picture(const std::string& name)
{
    // For example, "navi" becomes "phtml/img/qox/gacha/toptest/navi.png".
    return std::string(kPictures) + name + ".png";
}

// The reply of "gachaj/index/" the cases change: `gachas` gachas, gacha g with g exec buttons.
// Exec button 1's dialog has a button that follows `drawUrl` and one without URL; button 2's has
// none; button 3's one that opens the server page "/gacha/ten/g".
struct Reply {
    // Also decides how many exec buttons there are, since gacha g has g of them: 3 gachas bring 1,
    // 2 and 3 buttons, so the number of buttons on screen tells which gacha is shown.
    int gachas = 3;
    // The middle one of three, so a test can tell it from the fallback of 1 and can slide both
    // ways from it.
    int firstViewKey = 2;
    // A link to a native page, in contrast to the paths starting with "/", which open in the web
    // scene.
    std::string drawUrl = "native://page/gachadetail/";
    // False empties the detail, rate and exchange URLs. The URLs of dialog buttons are not
    // affected.
    bool withUrls = true;
    // When empty, the key is left out of the reply and the page uses its default back URL.
    std::string backUrl;
    std::string opening; // the reply's "dialog" object, "" for none
    std::string addedMedals; // "add_medal_text" and "header_add_medal_text", "" for none

    std::string dialogButton(const std::string& title, const std::string& url) const
    {
        // Title and URL are pasted in without escaping, so they must not contain quotes or
        // backslashes.
        return "{\"title\": \"" + title + "\", \"path\": \"" + picture("dialog_button") + "\", \"url\": \"" + url +
               "\"}";
    }
    std::string execButton(int gacha, int button) const
    {
        const std::string g = std::to_string(gacha);
        std::string buttons;
        // The buttons are named "a" and "b" so that the page cannot take their numbers from the
        // names. They should still come out as 1 and 2, by their order.
        if (button == 1) {
            buttons = "\"a\": " + dialogButton("Draw", drawUrl) + ", \"b\": " + dialogButton("Later", "");
        } else if (button == 3) {
            buttons = "\"1\": " + dialogButton("Ten", "/gacha/ten/" + g);
        }
        // For button 2 the "button" object stays empty, which makes a dialog with nothing but its
        // text. That text names both numbers, such as "Gacha 2 draw 1", so a test sees which
        // button opened it.
        return "{\"path\": \"" + picture("exec_" + std::to_string(button)) + "\", \"dialog\": {\"text\": \"Gacha " +
               g + " draw " + std::to_string(button) + "\", \"button\": {" + buttons + "}}}";
    }
    std::string gacha(int gacha) const
    {
        const std::string g = std::to_string(gacha);
        std::string buttons;
        // The running number is also the count, so gacha 3 gets the buttons 1, 2 and 3. A comma
        // goes before each button but the first, which keeps the JSON valid.
        for (int button = 1; button <= gacha; ++button) {
            buttons += (button > 1 ? ", \"" : "\"") + std::to_string(button) + "\": " + execButton(gacha, button);
        }
        // Without URLs the keys remain in the reply with an empty value; they are not dropped.
        const std::string detail = withUrls ? "/gacha/detail/" + g : "";
        const std::string rate = withUrls ? "/gacha/rate/" + g : "";
        return "{\"navi_text\": \"Gacha " + g + " news\", \"banner_path\": \"" + picture("banner_" + g) +
               "\", \"bg_path\": \"" + picture("bg_" + g) + "\", \"navi_path\": \"" + picture("navi") +
               "\", \"main_path\": \"" + picture("main_" + g) + "\", \"name_path\": \"" + picture("name") +
               "\", \"rate_path\": \"" + picture("rate") + "\", \"detail_path\": \"" + picture("detail") +
               "\", \"balloon_path\": \"" + picture("balloon") + "\", \"plate_path\": \"" + picture("plate") +
               "\", \"detail_url\": \"" + detail + "\", \"rate_url\": \"" + rate + "\", \"button\": {" + buttons +
               "}}";
    }
    std::string text() const
    {
        std::string gachaList;
        for (int g = 1; g <= gachas; ++g) {
            // The gachas are named "10", "20" and "30" while the page counts 1, 2 and 3. A page
            // that used the names as keys would fail the tests.
            gachaList += (g > 1 ? ", \"" : "\"") + std::to_string(g * 10) + "\": " + gacha(g);
        }
        std::string text = "{\"error_cd\": 100000, \"name_text\": \"Rowan\", \"coin_text\": \"1200\", "
                           "\"friend_text\": \"340\", \"header_medal_text\": \"12\", \"exchange_medal_text\": \"7\", "
                           "\"friend_path\": \"" +
                           picture("friend") + "\", \"friend_mate_path\": \"" + picture("friend_mate") +
                           "\", \"friend_badge_text\": \"3\", \"exchange_url\": \"" +
                           std::string(withUrls ? "/exchange/medal" : "") + "\", \"first_view_key\": " +
                           std::to_string(firstViewKey) + ", \"gacha\": {" + gachaList + "}, " +
                           "\"friend_dialog\": {\"text\": \"Friend draws\", \"button\": {\"1\": " +
                           dialogButton("Go", "/gacha/friend") + "}}, " +
                           "\"friend_mate_dialog\": {\"text\": \"Mate draws\", \"button\": {}}";
        // Optional keys are added at the end and only when set, so a default reply really lacks
        // them; an empty value would be a different case.
        if (!backUrl.empty()) {
            text += ", \"back_url\": \"" + backUrl + "\"";
        }
        if (!addedMedals.empty()) {
            text += ", \"add_medal_text\": \"" + addedMedals + "\", \"header_add_medal_text\": \"" + addedMedals +
                    "\"";
        }
        if (!opening.empty()) {
            // The value goes in as it is, without quotes around it, so it has to be a complete
            // JSON object already.
            text += ", \"dialog\": " + opening;
        }
        return text + "}";
    }
};

// Every text the labels below the node show, in tree order.
std::string textBelow(engine::Node* root)
{
    std::string text;
    // The callback returns false for each node so that the search does not stop and walks the
    // whole tree; the texts are gathered on the way. They are joined without a separator, so two
    // labels "1" and "2" read "12".
    testsupport::findNode(root, [&text](engine::Node* node) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            text += label->getString();
        }
        return false;
    });
    return text;
}

std::string textureOf(engine::Sprite* sprite)
{
    // The words "(none)" stand for both no sprite and no texture, which keeps failure messages
    // readable and matches no picture name.
    return sprite != nullptr && sprite->getTexture() != nullptr ? sprite->getTexture()->getPath() : "(none)";
}

bool showsPicture(engine::Sprite* sprite, const std::string& name)
{
    // Looks for the name inside the texture's path instead of comparing the two, since that path
    // may carry the pack directory in front.
    return sprite != nullptr && sprite->isVisible() && textureOf(sprite).find(picture(name)) != std::string::npos;
}

// The exec buttons the screen shows, by tag.
std::vector<int> execButtonTags(QOXGachaTopUILayer* layer)
{
    std::vector<int> tags;
    // Looks at direct children alone and skips those that are no control buttons. The tags come in
    // child order, which the expected lists rely on.
    for (engine::Node* child : layer->getExecButtonNode()->getChildren()) {
        if (dynamic_cast<engine::ControlButton*>(child) != nullptr) {
            tags.push_back(child->getTag());
        }
    }
    return tags;
}

} // namespace

// Runs the page in the menu scene of the base fixture, with the page's pictures on disk and its
// route served. The helpers find what is on screen anew at each call instead of keeping pointers,
// because dialogs and pages come and go during a test.
class QOXGachaTopLayerTest : public MenuPageTestFixture {
protected:
    // Written without a leading slash, the form in which the server's routes are set and its
    // requests are looked up.
    static constexpr const char* kRoute = "gachaj/index/";

    void SetUp() override
    {
        MenuPageTestFixture::SetUp();
        // A static member, so a URL from an earlier test in the same process would otherwise still
        // be set.
        WebScene::_accessUrl.clear();
        std::string error;
        // The fixture file provides the routes for the other pages the tests move on to. It is
        // loaded before serve() sets this page's reply at the end, so that the reply made here is
        // the one in force.
        ASSERT_TRUE(_server.loadFixtures(DH_SOURCE_DIR "/server/fixtures/routes.txt", error)) << error;
        // The server's pictures, as small as will do: banners of the carousel's width.
        writePicture("banner_1", 640, 200);
        // Each banner is a file of its own, which lets the banner list test tell them apart by
        // path. The pixels are the same in all pictures, so nothing can be told from the look.
        writePicture("banner_2", 640, 200);
        writePicture("banner_3", 640, 200);
        for (const char* name : {"bg_1", "bg_2", "bg_3"}) {
            writePicture(name, 640, 760);
        }
        for (const char* name : {"main_1", "main_2", "main_3"}) {
            writePicture(name, 600, 300);
        }
        for (const char* name : {"navi", "name", "balloon", "plate"}) {
            writePicture(name, 200, 60);
        }
        for (const char* name : {"rate", "detail", "friend", "friend_mate", "dialog_button", "exec_1", "exec_2",
                                 "exec_3"}) {
            writePicture(name, 160, 64);
        }
        // The default reply, for the tests that need nothing special. Others call serve() again
        // before they open the page.
        serve(Reply{});
    }

    void writePicture(const std::string& name, int width, int height)
    {
        // Four bytes a pixel, so a 640 by 200 banner takes 512,000 bytes, all set to the same
        // value.
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 0x80);
        const std::vector<unsigned char> png = engine::Image::encodePng(pixels.data(), width, height, true);
        // A failed ASSERT leaves just this helper. The test is marked as failed, but SetUp goes on
        // with the next picture.
        ASSERT_FALSE(png.empty());
        engine::FileUtils* files = engine::FileUtils::getInstance();
        ASSERT_TRUE(files->createDirectory(_dir.file(std::string("pack/") + kPictures)));
        // Built from the iterator range and not from a C string, because PNG data contains zero
        // bytes that would cut it short.
        const std::string text(png.begin(), png.end());
        ASSERT_TRUE(files->writeStringToFile(text, _dir.file("pack/" + picture(name))));
    }

    // Changes what the next request gets. A page that already has its reply keeps showing the old
    // one.
    void serve(const Reply& reply) { _server.setRoute(kRoute, reply.text()); }

    // Page 28 opened as a link opens it (a new page when it shows already), once its reply has
    // come; null when it never does.
    QOXGachaTopLayer* openGachaTop()
    {
        // Kept so that the new page cannot take its place in memory and pass for it.
        const engine::RefPtr<QOXPageLayer> before = shownPage();
        // ADD_FAILURE and a null result, since ASSERT cannot be used in a function that returns a
        // value. Callers have to check for null before they go on.
        if (QOXScene::changePageById(QOXGachaTopLayer::kPageId) == nullptr) {
            ADD_FAILURE() << "no menu scene";
            return nullptr;
        }
        // All three conditions are needed: the old gacha page may still be the shown one for some
        // frames, and the new page exists before its reply does but stays hidden until then.
        const bool shown = _driver.stepUntil([&before] {
            auto* page = dynamic_cast<QOXGachaTopLayer*>(shownPage());
            return page != nullptr && page != before.get() && page->isVisible();
        });
        EXPECT_TRUE(shown) << "the gachas never came";
        // Two more frames give the page time to lay out what the reply brought before a test reads
        // it or taps on it.
        _driver.stepFrames(2);
        return shown ? dynamic_cast<QOXGachaTopLayer*>(shownPage()) : nullptr;
    }

    static ModalLayer* shownModal()
    {
        QOXScene* scene = menuScene();
        // Null when no modal is up, and also when the menu scene itself is not there, as after a
        // move to the web scene.
        return scene != nullptr ? scene->getDisplayedModalLayer() : nullptr;
    }
    static QOXRichInfoDialog* shownDialog()
    {
        ModalLayer* modal = shownModal();
        if (modal == nullptr) {
            return nullptr;
        }
        // A modal may hold something other than the rich info dialog, so the content is searched
        // by type. Null then means that no such dialog is shown, even if a modal is.
        for (engine::Node* node : modal->getContentsNode()) {
            if (auto* dialog = dynamic_cast<QOXRichInfoDialog*>(node)) {
                return dialog;
            }
        }
        return nullptr;
    }
    static std::string dialogText()
    {
        QOXRichInfoDialog* dialog = shownDialog();
        // "(no dialog)" keeps a missing dialog apart from one with an empty text.
        return dialog != nullptr ? textBelow(dialog->getTextNode()) : "(no dialog)";
    }
    // The dialog's buttons as "tag:title".
    static std::vector<std::string> dialogButtons()
    {
        // An empty list can mean a dialog without buttons or no dialog at all. Tests that expect
        // none therefore check dialogText() first.
        std::vector<std::string> buttons;
        QOXRichInfoDialog* dialog = shownDialog();
        if (dialog == nullptr || dialog->getMenuNode() == nullptr) {
            return buttons;
        }
        testsupport::findNode(dialog->getMenuNode(), [&buttons](engine::Node* node) {
            if (dynamic_cast<engine::MenuItem*>(node) != nullptr) {
                // The tag is the number the page uses for the button, so "2:Later" checks
                // numbering and title together. The title is read from the labels below the item.
                buttons.push_back(std::to_string(node->getTag()) + ":" + textBelow(node));
            }
            return false;
        });
        return buttons;
    }
    static engine::MenuItem* dialogButton(int tag)
    {
        QOXRichInfoDialog* dialog = shownDialog();
        if (dialog == nullptr || dialog->getMenuNode() == nullptr) {
            return nullptr;
        }
        // The type is tested along with the tag, because other nodes below the menu may carry the
        // same tag. Null when there is no such button.
        return dynamic_cast<engine::MenuItem*>(testsupport::findNode(dialog->getMenuNode(), [tag](engine::Node* node) {
            return dynamic_cast<engine::MenuItem*>(node) != nullptr && node->getTag() == tag;
        }));
    }
    static engine::ControlButton* execButton(QOXGachaTopLayer* page, int tag)
    {
        // Null when the shown gacha has no such button: with gacha 2 on screen, tag 3 finds
        // nothing.
        return dynamic_cast<engine::ControlButton*>(page->getUILayer()->getExecButtonNode()->getChildByTag(tag));
    }
    // A tap on the node, then the dialog's appearing played.
    bool tapAndSettle(engine::Node* node)
    {
        const bool tapped = _fingers.tap(node);
        // Time passes whether or not the tap hit something. The returned value tells that, so
        // callers assert on it.
        _driver.stepSeconds(0.6);
        return tapped;
    }
    // A quick drag across the middle of the flick area, leftwards or rightwards.
    void flick(QOXGachaTopLayer* page, bool toTheLeft)
    {
        engine::Node* area = page->getUILayer()->getFlickNode();
        const engine::Size size = area->getContentSize();
        const engine::Vec2 middle = area->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
        // The drag is 200 wide and centred on the area. To the left it runs from 100 right of the
        // middle to 100 left of it, and to the right the other way round.
        const engine::Vec2 side(toTheLeft ? -200.0f : 200.0f, 0.0f);
        _fingers.flick(middle - side * 0.5f, middle + side * 0.5f);
        // Lets the slide come to rest. Keys and pictures are read after the carousel has stopped,
        // not while it still moves.
        _driver.stepSeconds(0.6);
    }
    // Counts all calls so far, including those made while opening the page. Tests note the count
    // first and compare the difference.
    int clickSounds() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }
    int cancelSounds() const { return audioCalls("playEffect", QOXPageLayer::kCancelSound); }
    // Frames until the web scene shows and has asked the server for the page (the URL starts with
    // "/"), bounded by wall time.
    bool waitForWebPage(const std::string& url)
    {
        // Requests are looked up without the leading slash, so "/mypage/index" becomes
        // "mypage/index".
        const std::string path = url.substr(1);
        // The scene alone would not tell which page it loads, and the request alone would not tell
        // that the scene has changed, so both are waited for.
        return _driver.stepUntil(
            [this, &path] { return shownSceneId() == scene_def::SCENE_WEB && !requestsOn(path).empty(); });
    }

    // Tied to the base fixture's driver, which is constructed before this member and destroyed
    // after it.
    testsupport::TouchInjector _fingers{_driver};
};

TEST_F(QOXGachaTopLayerTest, ThePageHidesUntilItsReplyAskedForWaiting)
{
    // Does not use openGachaTop(), which returns after the page has become visible. Here the state
    // before the reply is what matters.
    auto* page = openPageAs<QOXGachaTopLayer>(QOXGachaTopLayer::kPageId);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    ASSERT_NE(page->getUILayer(), nullptr);
    EXPECT_EQ(page->getUILayer()->getParent(), page);
    // The page is the observer of both the screen and the carousel; taps and slides reach its
    // handlers that way.
    EXPECT_EQ(page->getUILayer()->getObserver(), page);
    EXPECT_EQ(page->getUILayer()->getBannerNode()->getObserver(), page);
    ASSERT_TRUE(_driver.stepUntil([page] { return page->isVisible(); }));
    const auto requests = requestsOn(kRoute);
    // Exactly one request: opening the page must not ask for the reply twice.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().method, "POST");
    EXPECT_GE(indicatorShows(), 1);
    EXPECT_EQ(shownModal(), nullptr) << "a reply without dialog opens none";
}

TEST_F(QOXGachaTopLayerTest, TheFirstViewKeyOpensItsGachaWithItsPicturesAndExecButtons)
{
    QOXGachaTopLayer* page = openGachaTop();
    ASSERT_NE(page, nullptr);
    QOXGachaTopUILayer* ui = page->getUILayer();
    // The served key is 2 and there are three gachas, so it is kept. The carousel's index and the
    // pictures below have to agree with it.
    EXPECT_EQ(page->getCurrentGachaKey(), 2);
    EXPECT_EQ(ui->getBannerNode()->getIndex(), 2);
    EXPECT_TRUE(showsPicture(ui->getBgSprite(), "bg_2")) << textureOf(ui->getBgSprite());
    EXPECT_TRUE(showsPicture(ui->getMainSprite(), "main_2")) << textureOf(ui->getMainSprite());
    // Gacha 2 has two exec buttons, so this also shows that the buttons belong to the right gacha.
    EXPECT_EQ(execButtonTags(ui), (std::vector<int>{1, 2}));
    EXPECT_EQ(textBelow(ui->getNaviTextNode()), "Gacha 2 news");
    EXPECT_EQ(ui->getNameLabel()->getString(), "Rowan");
    EXPECT_EQ(ui->getCoinNumLabel()->getString(), "1200");
    EXPECT_EQ(ui->getFriendPointNumLabel()->getString(), "340");
    EXPECT_EQ(ui->getExchangeMedalNumLabel()->getString(), "7");
    EXPECT_TRUE(ui->isSlideEnabled());
    EXPECT_TRUE(ui->getDetailButton()->isVisible());
    EXPECT_TRUE(ui->getRateButton()->isVisible());
}

TEST_F(QOXGachaTopLayerTest, FlicksSlideToTheNextGachaAndWrapWithTheClickSound)
{
    QOXGachaTopLayer* page = openGachaTop();
    ASSERT_NE(page, nullptr);
    QOXGachaTopUILayer* ui = page->getUILayer();
    const int clicks = clickSounds();
    // The page opens on 2. The three flicks lead to 3, on to 1 past the end, and back to 3, so
    // wrapping is tried in both directions.
    flick(page, true);
    EXPECT_EQ(page->getCurrentGachaKey(), 3);
    // The buttons are rebuilt for the new gacha: three now, and a single one after the next flick.
    // Left-over buttons would show up as extra tags.
    EXPECT_EQ(execButtonTags(ui), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(showsPicture(ui->getBgSprite(), "bg_3")) << textureOf(ui->getBgSprite());
    EXPECT_EQ(clickSounds(), clicks + 1);
    flick(page, true);
    EXPECT_EQ(page->getCurrentGachaKey(), 1) << "past the last gacha comes the first";
    EXPECT_EQ(ui->getBannerNode()->getIndex(), 1);
    EXPECT_EQ(execButtonTags(ui), (std::vector<int>{1}));
    EXPECT_EQ(textBelow(ui->getNaviTextNode()), "Gacha 1 news");
    EXPECT_EQ(clickSounds(), clicks + 2);
    flick(page, false);
    EXPECT_EQ(page->getCurrentGachaKey(), 3) << "before the first gacha comes the last";
    EXPECT_EQ(clickSounds(), clicks + 3);

    // A slide that ends on the gacha shown changes nothing and plays nothing.
    page->slideBanner(ui->getBannerNode());
    // The handler is called directly with the carousel already resting on 3. It compares with the
    // current key, so no second click sound may come.
    EXPECT_EQ(page->getCurrentGachaKey(), 3);
    EXPECT_EQ(clickSounds(), clicks + 3);
}

TEST_F(QOXGachaTopLayerTest, AddedMedalsPlayTheEffectAndStandBesideTheHeaderCount)
{
    const auto labelsReading = [](engine::Node* root, const std::string& text) {
        int count = 0;
        testsupport::findNode(root, [&](engine::Node* node) {
            auto* label = dynamic_cast<engine::Label*>(node);
            // Adds 1 when the node is a label with exactly this text. The && binds tighter than
            // the ?:, so the whole condition selects between 1 and 0.
            count += label != nullptr && label->getString() == text ? 1 : 0;
            return false;
        });
        return count;
    };
    QOXGachaTopLayer* page = openGachaTop();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(labelsReading(page->getUILayer(), "+5"), 0) << "no added medals, no effect";
    // Leaves the page first, so that the one opened later starts anew with the changed reply.
    page->back();
    ASSERT_TRUE(waitForWebPage("/mypage/index"));

    Reply reply;
    reply.addedMedals = "+5";
    serve(reply);
    page = openGachaTop();
    ASSERT_NE(page, nullptr);
    // The header's added count and the rising notice.
    EXPECT_EQ(labelsReading(page->getUILayer(), "+5"), 2);
    // The added medals stand beside the count and are not summed into it: "12" stays "12" and does
    // not become "17".
    EXPECT_EQ(page->getUILayer()->getHeaderMedalNumLabel()->getString(), "12");
}

TEST_F(QOXGachaTopLayerTest, CarouselPositionsTurnIntoGachaKeys)
{
    struct Case {
        int gachas;
        int position;
        int key;
    };
    // Positions 1 to n are keys already, 0 means the last gacha and anything above n the first. So
    // with three gachas 9 gives 1, where counting round would give 3. A negative position is
    // returned unchanged, and so is 0 when there are no gachas.
    const std::vector<Case> cases = {
        {3, 0, 3}, {3, 1, 1}, {3, 2, 2}, {3, 3, 3}, {3, 4, 1}, {3, 9, 1}, {3, -1, -1},
        {1, 0, 1}, {1, 2, 1}, {0, 0, 0}, {0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gachas) + " gachas, position " + std::to_string(c.position));
        Reply reply;
        reply.gachas = c.gachas;
        reply.firstViewKey = 1;
        // The page is created but not put into a scene. Its data source is filled by hand on the
        // line after the check, so no request and no frames are needed.
        auto* page = QOXGachaTopLayer::create();
        ASSERT_NE(page, nullptr);
        page->getDataSource()->setup(KWJSON::createWithJSONString(reply.text().c_str()));
        // Makes sure the count the conversion works with is the one of the case, before its result
        // is judged.
        ASSERT_EQ(page->getDataSource()->getGachaConfigs().size(), static_cast<std::size_t>(c.gachas));
        EXPECT_EQ(page->convertToGachaKey(c.position), c.key);
    }
}

TEST_F(QOXGachaTopLayerTest, TheReplysDialogShowsAsSoonAsThePageDoes)
{
    Reply reply;
    // The button's URL is empty, so tapping it can lead nowhere and must just close the dialog.
    reply.opening = "{\"text\": \"Welcome back\", \"button\": {\"1\": {\"title\": \"OK\", \"path\": \"" +
                    picture("dialog_button") + "\", \"url\": \"\"}}}";
    serve(reply);
    QOXGachaTopLayer* page = openGachaTop();
    ASSERT_NE(page, nullptr);
    // No extra frames are stepped after the page has come, so the dialog has to open together with
    // it.
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(dialogText(), "Welcome back");
    EXPECT_EQ(dialogButtons(), (std::vector<std::string>{"1:OK"}));
    // The page has to observe the dialog, or the tap on its button further down would not reach
    // the page.
    EXPECT_EQ(shownDialog()->getObserver(), page);
    EXPECT_TRUE(shownDialog()->isHandleTouchOnlyOnFrame());

    // Its button without URL only closes it, with the click sound.
    const int clicks = clickSounds();
    ASSERT_TRUE(tapAndSettle(dialogButton(1)));
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(clickSounds(), clicks + 1);
    // Closing must not replace the page: it is the same object as before, not a new one for the
    // same id.
    EXPECT_EQ(shownPage(), page);
}

TEST_F(QOXGachaTopLayerTest, AnExecButtonOpensItsDialogWhoseButtonsFollowTheirUrls)
{
    QOXGachaTopLayer* page = openGachaTop();
    ASSERT_NE(page, nullptr);
    // Not const, because the count is taken again before each step; the taps in between add to it.
    int clicks = clickSounds();
    ASSERT_TRUE(tapAndSettle(execButton(page, 1)));
    EXPECT_EQ(dialogText(), "Gacha 2 draw 1");
    // The reply names them "a" and "b", so the tags 1 and 2 come from their order.
    EXPECT_EQ(dialogButtons(), (std::vector<std::string>{"1:Draw", "2:Later"}));
    EXPECT_EQ(clickSounds(), clicks + 1);

    // Without URL: the dialog closes, the page stays.
    clicks = clickSounds();
    ASSERT_TRUE(tapAndSettle(dialogButton(2)));
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(clickSounds(), clicks + 1);
    EXPECT_EQ(shownPage(), page);

    // An exec button whose dialog has no buttons shows its text alone.
    ASSERT_TRUE(tapAndSettle(execButton(page, 2)));
    // Checked before the empty button list, since that list alone would also fit a dialog that
    // never opened.
    EXPECT_EQ(dialogText(), "Gacha 2 draw 2");
    EXPECT_TRUE(dialogButtons().empty());
    // A tap anywhere closes it.
    _fingers.tap(engine::Vec2(20.0f, 900.0f));
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);

    // With URL: the link is followed (here a native page) and the dialog goes.
    ASSERT_TRUE(tapAndSettle(execButton(page, 1)));
    // The first button carries the reply's draw URL, a native link. It leads to page 22 within the
    // menu scene, not to the web scene.
    ASSERT_TRUE(tapAndSettle(dialogButton(1)));
    EXPECT_EQ(shownModal(), nullptr);
    waitForPage(22);
}

TEST_F(QOXGachaTopLayerTest, ADialogButtonToAServerPageOpensTheWebScene)
{
    QOXGachaTopLayer* page = openGachaTop();
    ASSERT_NE(page, nullptr);
    // The page opens on gacha 2, which has two exec buttons. One flick brings up gacha 3, the one
    // with a third.
    flick(page, true);
    ASSERT_EQ(page->getCurrentGachaKey(), 3);
    ASSERT_TRUE(tapAndSettle(execButton(page, 3)));
    EXPECT_EQ(dialogButtons(), (std::vector<std::string>{"1:Ten"}));
    ASSERT_TRUE(tapAndSettle(dialogButton(1)));
    // The 3 at the end of the URL is the gacha's own number, so this also shows that the dialog
    // was taken from the right gacha.
    EXPECT_TRUE(waitForWebPage("/gacha/ten/3"));
}

TEST_F(QOXGachaTopLayerTest, TheFriendButtonsOpenTheirDialogs)
{
    QOXGachaTopLayer* page = openGachaTop();
    ASSERT_NE(page, nullptr);
    QOXGachaTopUILayer* ui = page->getUILayer();
    const int clicks = clickSounds();
    ASSERT_TRUE(tapAndSettle(ui->getFriendButton()));
    EXPECT_EQ(dialogText(), "Friend draws");
    EXPECT_EQ(dialogButtons(), (std::vector<std::string>{"1:Go"}));
    EXPECT_EQ(clickSounds(), clicks + 1);

    // The close button closes it with the cancel sound.
    const int cancels = cancelSounds();
    // The handler is called directly with the dialog as its sender, in place of a tap on a close
    // button.
    page->selectedCloseButton(shownDialog());
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(cancelSounds(), cancels + 1);

    ASSERT_TRUE(tapAndSettle(ui->getFriendMateButton()));
    EXPECT_EQ(dialogText(), "Mate draws");
    // This dialog comes with an empty "button" object: it shows its text and no buttons.
    EXPECT_TRUE(dialogButtons().empty());
    EXPECT_EQ(clickSounds(), clicks + 2);

    // The friend dialog's button follows its URL.
    page->selectedFriendButton(ui);
    // The same wait as in tapAndSettle(), needed here because no tap was made through it.
    _driver.stepSeconds(0.6);
    EXPECT_EQ(dialogText(), "Friend draws") << "a new dialog takes the shown one's place";
    ASSERT_TRUE(tapAndSettle(dialogButton(1)));
    EXPECT_TRUE(waitForWebPage("/gacha/friend"));
}

TEST_F(QOXGachaTopLayerTest, DetailRateAndExchangeFollowTheirUrlsAndAreInertWithout)
{
    Reply without;
    without.withUrls = false;
    serve(without);
    QOXGachaTopLayer* page = openGachaTop();
    ASSERT_NE(page, nullptr);
    const int clicks = clickSounds();
    // The three handlers are called directly, so the result does not depend on whether their
    // buttons can be tapped without a URL.
    page->selectedDetailButton(page->getUILayer());
    page->selectedRateButton(page->getUILayer());
    page->selectedExchangeButton(page->getUILayer());
    // Leaves time for a page change to show up, if one had been started by mistake.
    _driver.stepSeconds(0.5);
    EXPECT_EQ(shownPage(), page) << "an empty URL does nothing";
    EXPECT_EQ(shownModal(), nullptr);
    // Without a URL not even the click sound is played.
    EXPECT_EQ(clickSounds(), clicks);
    // Leaves the page that has no URLs, so that the cases below start from a new page with the
    // full reply.
    page->back();
    ASSERT_TRUE(waitForWebPage("/mypage/index"));

    struct Case {
        const char* name;
        std::function<void(QOXGachaTopLayer*)> press;
        std::string url;
    };
    // The expected URLs end in 2 because the page opens on gacha 2. The medal exchange belongs to
    // the whole page and has no gacha number.
    const std::vector<Case> cases = {
        {"detail", [this](QOXGachaTopLayer* page) { _fingers.tap(page->getUILayer()->getDetailButton()); },
         "/gacha/detail/2"},
        {"rate", [this](QOXGachaTopLayer* page) { _fingers.tap(page->getUILayer()->getRateButton()); },
         "/gacha/rate/2"},
        {"exchange", [](QOXGachaTopLayer* page) { page->selectedExchangeButton(page->getUILayer()); },
         "/exchange/medal"},
    };
    serve(Reply{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case leaves for the web scene, so the next opens the page afresh.
        page = openGachaTop();
        ASSERT_NE(page, nullptr);
        c.press(page);
        EXPECT_TRUE(waitForWebPage(c.url));
    }
}

TEST_F(QOXGachaTopLayerTest, TheBannerListSlidesToTheTappedGachaAndClosesWhenTheTouchEnds)
{
    QOXGachaTopLayer* page = openGachaTop();
    ASSERT_NE(page, nullptr);
    QOXGachaTopUILayer* ui = page->getUILayer();
    // Moves away from gacha 2 first. The tap on the second banner further down would otherwise ask
    // for the gacha already shown, and no slide could be seen.
    flick(page, true);
    ASSERT_EQ(page->getCurrentGachaKey(), 3);
    const int clicks = clickSounds();
    ASSERT_TRUE(_fingers.tap(ui->getBannerNode()->getScrollView()));
    _driver.stepFrames(2);
    QOXBannerList* list = page->getBannerList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getParent(), page);
    EXPECT_EQ(list->getObserver(), page);
    EXPECT_EQ(clickSounds(), clicks + 1);
    const engine::Rect space = QOXBaseScene::getSpaceExceptForFooter();
    EXPECT_EQ(list->getPosition(), space.origin);
    // The list fills the space above the footer, less the height of the header, which stays
    // uncovered.
    EXPECT_FLOAT_EQ(list->getContentSize().height,
                    space.size.height - ui->getHeaderNode()->getContentSize().height);
    // One banner per gacha, with the server's picture (not the no-image one).
    for (int gacha = 1; gacha <= 3; ++gacha) {
        // Banner tags count from 0 above the base while gachas count from 1, hence the minus one:
        // gacha 1 has the base tag itself.
        QOXBanner* banner = list->getBannerByTag(QOXBannerList::kBannerTagBase + gacha - 1);
        ASSERT_NE(banner, nullptr) << gacha;
        EXPECT_TRUE(showsPicture(banner, "banner_" + std::to_string(gacha))) << textureOf(banner);
    }
    // A second tap on the carousel opens no second list.
    page->showBannerList();
    // The same pointer as before, so the second call neither replaced the list nor forgot it.
    EXPECT_EQ(page->getBannerList(), list);

    // The second banner: the carousel slides to gacha 2, and the list goes when the touch ends.
    QOXBanner* second = list->getBannerByTag(QOXBannerList::kBannerTagBase + 1);
    ASSERT_NE(second, nullptr);
    const engine::Size size = second->getContentSize();
    // Taken in world coordinates, because the touch is given to the screen and not to the banner
    // node.
    const engine::Vec2 middle = second->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    // Sent as separate touches, since two things hang on them: the banner is chosen by the touch,
    // and the list closes when the touch ends.
    _fingers.began(middle);
    _fingers.ended(middle);
    _driver.stepSeconds(0.6);
    EXPECT_EQ(page->getCurrentGachaKey(), 2);
    EXPECT_EQ(ui->getBannerNode()->getIndex(), 2);
    // The page has let go of the list. The search that follows checks that it has left the node
    // tree as well and is not just forgotten.
    EXPECT_EQ(page->getBannerList(), nullptr);
    EXPECT_EQ(testsupport::findNode(page, [](engine::Node* node) {
                  return dynamic_cast<QOXBannerList*>(node) != nullptr;
              }),
              nullptr);
    EXPECT_EQ(shownPage(), page);
}

TEST_F(QOXGachaTopLayerTest, TheBackKeyClosesTheBannerListAndTheCarouselOpensANewOne)
{
    QOXGachaTopLayer* page = openGachaTop();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(_fingers.tap(page->getUILayer()->getBannerNode()->getScrollView()));
    _driver.stepFrames(2);
    ASSERT_NE(page->getBannerList(), nullptr);
    _fingers.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    // Searches the tree, so a list that is still attached would be found whatever the page itself
    // reports.
    EXPECT_EQ(testsupport::findNode(page, [](engine::Node* node) {
                  return dynamic_cast<QOXBannerList*>(node) != nullptr;
              }),
              nullptr);
    EXPECT_EQ(shownPage(), page) << "the key closed the list only";
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_MENU_PAGE);

    ASSERT_TRUE(_fingers.tap(page->getUILayer()->getBannerNode()->getScrollView()));
    _driver.stepFrames(2);
    // Opening works again after the list was closed by the key and not by a choice, so the page
    // must not go on believing that the old one is open.
    ASSERT_NE(page->getBannerList(), nullptr);
    EXPECT_EQ(page->getBannerList()->getParent(), page);
    // The new list starts without a chosen banner; nothing of that kind is carried over.
    EXPECT_FALSE(page->isBannerTapped());
}

TEST_F(QOXGachaTopLayerTest, TheBackKeyClosesADialogFirstThenLeavesForTheBackUrl)
{
    struct Case {
        std::string backUrl;
        std::string expected;
    };
    // The empty back URL leaves the key out of the reply, which brings up the default
    // "/mypage/index". The second case shows that a URL in the reply takes precedence.
    for (const Case& c : {Case{"", "/mypage/index"}, Case{"/quest/index", "/quest/index"}}) {
        SCOPED_TRACE(c.expected);
        Reply reply;
        reply.backUrl = c.backUrl;
        serve(reply);
        QOXGachaTopLayer* page = openGachaTop();
        ASSERT_NE(page, nullptr);
        // Any dialog would do here. It has to be open so that the first press of the key has
        // something to close.
        ASSERT_TRUE(tapAndSettle(execButton(page, 1)));
        ASSERT_NE(shownModal(), nullptr);
        const int cancels = cancelSounds();
        _fingers.pressKey(engine::KeyCode::Back);
        _driver.stepFrames(2);
        EXPECT_EQ(shownModal(), nullptr);
        EXPECT_EQ(cancelSounds(), cancels + 1);
        // The first press is used up by the dialog. If it also reached the page, the page would
        // leave already here.
        EXPECT_EQ(shownPage(), page);

        // With no dialog left, the same key now makes the page leave.
        _fingers.pressKey(engine::KeyCode::Back);
        EXPECT_TRUE(waitForWebPage(c.expected));
    }
}

TEST_F(QOXGachaTopLayerTest, AReplyWithoutGachasShowsThePageWithoutThem)
{
    Reply reply;
    reply.gachas = 0;
    serve(reply);
    QOXGachaTopLayer* page = openGachaTop();
    ASSERT_NE(page, nullptr);
    QOXGachaTopUILayer* ui = page->getUILayer();
    // The reply asks for 2, but without gachas the data source gives 1. The page then stands on a
    // key that has no gacha, and the checks below show that it copes.
    EXPECT_EQ(page->getCurrentGachaKey(), 1);
    EXPECT_TRUE(execButtonTags(ui).empty());
    // There is nothing to slide to.
    EXPECT_FALSE(ui->isSlideEnabled());
    EXPECT_FALSE(ui->getDetailButton()->isVisible());
    EXPECT_FALSE(ui->getRateButton()->isVisible());
    EXPECT_EQ(ui->getNameLabel()->getString(), "Rowan") << "the counters still show";

    // The screen's buttons reach nothing.
    const int clicks = clickSounds();
    // Gacha 1 does not exist, so its URLs are empty and the handlers take the same way as for a
    // gacha without URLs.
    page->selectedDetailButton(ui);
    page->selectedRateButton(ui);
    // Nor may a slide reported by the empty carousel change anything or play a sound.
    page->slideBanner(ui->getBannerNode());
    _driver.stepSeconds(0.5);
    EXPECT_EQ(shownPage(), page);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(clickSounds(), clicks);
    // The banner list opens, empty.
    page->showBannerList();
    ASSERT_NE(page->getBannerList(), nullptr);
    // The base tag would belong to the first gacha's banner. Its absence shows that no banner was
    // made for a gacha that is not there.
    EXPECT_EQ(page->getBannerList()->getBannerByTag(QOXBannerList::kBannerTagBase), nullptr);
}
