/*
 * Drives the profile card from JSON replies and checks what it shows, what it asks of its observer
 * and which pages it opens. setup() parses a reply, gives it to the card and steps a frame; a test
 * then reads the card's members or touches its buttons. Like and friend requests end up in the
 * recorder's lists, while page links switch to the web scene, whose static access URL is read
 * back. A reply is a partial update: an absent key keeps the former value and an empty one clears
 * it, a difference several tests depend on.
 */
#include "Profile/QOXProfileUILayer.h"

#include "Classes/Connection/LayerTestFixture.h"

#include "Core/Json/KWJSON.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "Profile/ProfileLikeEffect.h"
#include "Profile/QOXProfileCommentNode.h"
#include "Profile/QOXProfileStatusNode.h"
#include "Profile/QOXProfileUILayerObserver.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnit.h"
#include "Web/WebScene.h"

#include "engine/base/Dictionary.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "support/LogCapture.h"
#include "support/NodeSearch.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the card hands its page, in order.
class CardRecorder : public QOXProfileUILayerObserver {
public:
    // kind tells which observer call carried the request, so a request with the right path sent
    // through the wrong call still fails the comparison.
    struct Sent {
        std::string kind, path, tag;
    };
    void bothRequest(const QOXHttpConnection::RequestParam& param) override
    {
        sent.push_back({"both", param.path, param.tag});
    }
    void unidirectionalRequest(const QOXHttpConnection::RequestParam& param) override
    {
        sent.push_back({"one way", param.path, param.tag});
    }
    void back() override { heard.push_back("back"); }
    // A null argument is recorded under another word, so a lost unit or node shows up as a
    // difference in the list.
    void selectedUnit(QOXUnit* unit) override { heard.push_back(unit != nullptr ? "unit" : "no unit"); }
    void selectedUnitWithLongTouch(QOXUnit* unit) override
    {
        heard.push_back(unit != nullptr ? "long unit" : "long no unit");
    }
    void selectedHide(QOXProfileCommentNode* node) override { heard.push_back(node != nullptr ? "hide" : "hide?"); }
    void selectedAppear(QOXProfileCommentNode* node) override
    {
        heard.push_back(node != nullptr ? "appear" : "appear?");
    }
    // Requests and the other events go to separate lists: order is kept within each list but not
    // between the two.
    std::vector<Sent> sent;
    std::vector<std::string> heard;
};

bool operator==(const CardRecorder::Sent& a, const CardRecorder::Sent& b)
{
    return a.kind == b.kind && a.path == b.path && a.tag == b.tag;
}

// Lives in the namespace around CardRecorder so that GoogleTest finds it and can print the entries
// of two lists that differ.
std::ostream& operator<<(std::ostream& out, const CardRecorder::Sent& sent)
{
    return out << sent.kind << " " << sent.path << " [" << sent.tag << "]";
}

// A full reply with a like url, both neighbours and a unit. The urls start with a slash, while a
// request is expected to carry its path without it. The text must begin with the brace, because
// one test inserts more keys at index 1.
constexpr const char* kProfile = R"({
  "name": "Mira", "comment": "Tending the moon lilies.", "like_num": 5, "is_like": false,
  "like_url": "/profj/like/77", "prev_url": "/profile/index/76", "next_url": "/profile/index/78",
  "return_url": "/friend/list",
  "unit": {"1": "3000000042", "2": "10011", "4": "24", "5": "40"}
})";

// The card on an in-house scene (so dialogs may show), its layouts and pictures from the pack's
// downloaded half, the loopback server behind the pages it opens.
class QOXProfileUILayerTest : public LayerTestFixture {
protected:
    void SetUp() override
    {
        LayerTestFixture::SetUp();
        // The search path has to be set before the card is created, since createFromCcbi() loads
        // layouts and pictures that lie under it.
        engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
        // This URL is static and outlives a test. Without the reset, one left by an earlier test
        // could pass for a page opened in this one.
        WebScene::_accessUrl.clear();
        _card = QOXProfileUILayer::createFromCcbi();
        ASSERT_NE(_card, nullptr);
        _card->setObserver(&_recorder);
        _scene->addChild(_card);
        _driver.stepFrames(1);
    }
    void TearDown() override
    {
        // The dictionaries are released before the fixture takes its own environment down.
        _keep.clear();
        LayerTestFixture::TearDown();
    }

    // The JSON text as the reply's profile dictionary; the test keeps it.
    engine::Dictionary* profile(const std::string& json)
    {
        auto* dictionary = dynamic_cast<engine::Dictionary*>(KWJSON::JSONObjectWithString(json));
        EXPECT_NE(dictionary, nullptr) << json;
        // JSON that is not an object fails the cast and gives null along with a test failure.
        // Otherwise the list holds a reference until TearDown, so the plain pointer returned stays
        // valid for the whole test.
        if (dictionary != nullptr) {
            _keep.emplace_back(dictionary);
        }
        return dictionary;
    }
    void setup(const std::string& json)
    {
        _card->setup(profile(json));
        _driver.stepFrames(1);
    }

    // Null means either that no child has this tag or that the child is not a control button.
    engine::ControlButton* serverButton(int tag) const
    {
        return dynamic_cast<engine::ControlButton*>(_card->getButtonNode()->getChildByTag(tag));
    }
    std::string timeline() const
    {
        engine::AnimationManager* manager = _card->getCCBAnimationManager();
        if (manager == nullptr) {
            return "(no manager)";
        }
        // A finished timeline has no running name, so the last completed one is read instead and
        // callers need not know how many frames it lasts.
        const std::string running = manager->getRunningSequenceName();
        return running.empty() ? manager->getLastCompletedSequenceName() : running;
    }
    // Compares texture identity: the cache hands back the same texture for a file it has already
    // loaded, so equal pointers mean the same picture. The null checks come first, which keeps a
    // background without a texture from matching a file that failed to load.
    static bool shows(const engine::Scale9Sprite* background, const std::string& file)
    {
        return background != nullptr && background->getSpriteFrame() != nullptr &&
               background->getSpriteFrame()->getTexture() != nullptr &&
               background->getSpriteFrame()->getTexture() == engine::TextureCache::getInstance()->addImage(file);
    }
    int clickSounds() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }
    // The dialog's menu items by tag, in order.
    std::vector<int> dialogItemTags() const
    {
        // An empty result can mean no dialog, no menu or a menu without items, so the tests assert
        // the dialog before they compare tags.
        std::vector<int> tags;
        QOXInfoDialog* dialog = _card->getDisplayedDialog();
        engine::Menu* menu = dialog != nullptr ? dialog->getMenu() : nullptr;
        if (menu != nullptr) {
            for (engine::Node* child : menu->getChildren()) {
                tags.push_back(child->getTag());
            }
        }
        return tags;
    }
    engine::MenuItem* dialogItem(int tag) const
    {
        QOXInfoDialog* dialog = _card->getDisplayedDialog();
        engine::Menu* menu = dialog != nullptr ? dialog->getMenu() : nullptr;
        return menu != nullptr ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
    }
    // Frames until the web scene shows, bounded by wall time; its access URL then.
    std::string leftForWebPage()
    {
        // If the wait runs out, the test is marked as failed but goes on, and the URL returned may
        // be empty.
        EXPECT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; })) << "no web scene";
        return WebScene::_accessUrl;
    }

    // The scene keeps the card alive. Once the card leaves it, this pointer is good only if a test
    // holds a reference of its own.
    QOXProfileUILayer* _card = nullptr;
    CardRecorder _recorder;
    std::vector<engine::RefPtr<engine::Dictionary>> _keep;
    // Built from the fixture's driver, which exists by then because base class members are
    // constructed first.
    testsupport::TouchInjector _touch{_driver};
};

TEST_F(QOXProfileUILayerTest, TheLayoutBindsEveryMemberAndTheCardObservesItsNodes)
{
    EXPECT_NE(_card->getTitle(), nullptr);
    EXPECT_NE(_card->getLikeNumLabel(), nullptr);
    EXPECT_NE(_card->getButtonNode(), nullptr);
    EXPECT_NE(_card->getLikeButton(), nullptr);
    EXPECT_NE(_card->getPrevButton(), nullptr);
    EXPECT_NE(_card->getNextButton(), nullptr);
    ASSERT_NE(_card->getStatusNode(), nullptr);
    ASSERT_NE(_card->getCommentNode(), nullptr);
    EXPECT_EQ(_card->getStatusNode()->getObserver(), _card);
    EXPECT_EQ(_card->getCommentNode()->getObserver(), _card);
    // The four server buttons come with the layout under the tags 1 to 4, before any reply has
    // named them.
    for (int tag = 1; tag <= 4; ++tag) {
        EXPECT_NE(serverButton(tag), nullptr) << tag;
    }
    // With no reply yet, the card already has a place to return to but no unit.
    EXPECT_EQ(_card->getReturnUrl(), "/mypage/index");
    EXPECT_EQ(_card->getUnit(), nullptr);

    // Every picture the layouts name is in the pack.
    testsupport::LogCapture log(testsupport::LogCapture::Format::Message, engine::LogLevel::Warning);
    // A second card is made because the capture has to be in place while the layouts load, and the
    // fixture's card was loaded before it.
    engine::RefPtr<QOXProfileUILayer> another(QOXProfileUILayer::createFromCcbi());
    ASSERT_NE(another, nullptr);
    EXPECT_EQ(log.count(), 0u) << (log.count() > 0 ? log.lines().front() : "");
}

TEST_F(QOXProfileUILayerTest, AFieldChangesOnlyWhenItsKeyComes)
{
    setup(kProfile);
    EXPECT_EQ(_card->getTitle()->getString(), "Mira");
    EXPECT_EQ(_card->getCommentNode()->getText()->getString(), "Tending the moon lilies.");
    ASSERT_NE(_card->getUnit(), nullptr);
    EXPECT_TRUE(_card->getUnit()->isHas());
    EXPECT_EQ(_card->getUnit()->getMaster().m_card_id, 10011);
    // Holding the first unit keeps its memory in use. If it were freed, a later unit could get the
    // same address and the pointer comparisons below would mean nothing.
    engine::RefPtr<QOXUnit> first(_card->getUnit());

    setup(R"({"name": "Mira Dusk", "is_like": true})");
    EXPECT_EQ(_card->getName(), "Mira Dusk");
    EXPECT_EQ(_card->getTitle()->getString(), "Mira Dusk");
    EXPECT_TRUE(_card->isLike());
    EXPECT_EQ(_card->getLikeNum(), 5);
    EXPECT_EQ(_card->getComment(), "Tending the moon lilies.");
    EXPECT_EQ(_card->getReturnUrl(), "/friend/list");
    EXPECT_EQ(_card->getLikeUrl(), "/profj/like/77");
    EXPECT_EQ(_card->getPrevUrl(), "/profile/index/76");
    EXPECT_EQ(_card->getNextUrl(), "/profile/index/78");
    EXPECT_EQ(_card->getUnit(), first.get()) << "no unit in the reply keeps the shown one";

    // Here the like url is present but empty, which clears it and hides the button; in the reply
    // before, the key was absent and the url stayed.
    setup(R"({"unit": {"1": "5000000101", "2": "10011", "4": "3"}, "like_url": ""})");
    EXPECT_NE(_card->getUnit(), first.get());
    EXPECT_EQ(_card->getLikeUrl(), "");
    EXPECT_FALSE(_card->getLikeButton()->isVisible());
}

TEST_F(QOXProfileUILayerTest, TheLikeCounterAndButtonShowOnlyWithALikeUrl)
{
    struct Case {
        const char* json;
        bool shown;
        const char* count;
        const char* picture;
        bool enabled;
    };
    // The first case expects nothing to show, so its last three values are not compared. The other
    // two differ in is_like, which picks the picture and decides whether the button can still be
    // pressed.
    const std::vector<Case> cases = {
        {R"({"like_num": 9})", false, "", "", true},
        {R"({"like_num": 9, "like_url": "profj/like/3", "is_like": false})", true, "9",
         QOXProfileUILayer::kLikePicture, true},
        {R"({"like_num": 10, "like_url": "profj/like/3", "is_like": true})", true, "10",
         QOXProfileUILayer::kLikedPicture, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Each case needs a new card: absent keys keep old values, so the like url of one case
        // would leak into the next. Removal may destroy the old card, hence the pointer is
        // replaced at once.
        _card->removeFromParent();
        _card = QOXProfileUILayer::createFromCcbi();
        ASSERT_NE(_card, nullptr);
        _scene->addChild(_card);
        setup(c.json);
        EXPECT_EQ(_card->getLikeNumLabel()->isVisible(), c.shown);
        EXPECT_EQ(_card->getLikeButton()->isVisible(), c.shown);
        if (!c.shown) {
            continue;
        }
        EXPECT_EQ(_card->getLikeNumLabel()->getString(), c.count);
        engine::ControlButton* like = _card->getLikeButton();
        EXPECT_TRUE(shows(like->getBackgroundSpriteForState(engine::Control::State::NORMAL), c.picture));
        EXPECT_TRUE(shows(like->getBackgroundSpriteForState(engine::Control::State::HIGH_LIGHTED), c.picture));
        EXPECT_EQ(like->isEnabled(), c.enabled);
    }
}

TEST_F(QOXProfileUILayerTest, ALikeCountsAtOnceRisesAHeartAndGoesOneWayWithTheCheckedPath)
{
    setup(kProfile);
    ASSERT_TRUE(_touch.tap(_card->getLikeButton()));
    // The card itself counts from 5 to 6. The recorder only logs the request and gives no answer,
    // so nothing else could have changed the number.
    EXPECT_EQ(_card->getLikeNumLabel()->getString(), "6") << "before any reply";
    EXPECT_TRUE(_card->isLike());
    EXPECT_FALSE(_card->getLikeButton()->isEnabled());
    EXPECT_TRUE(shows(_card->getLikeButton()->getBackgroundSpriteForState(engine::Control::State::NORMAL),
                      QOXProfileUILayer::kLikedPicture));
    // The url "/profj/like/77" from the reply goes out without its leading slash.
    EXPECT_EQ(_recorder.sent, (std::vector<CardRecorder::Sent>{{"one way", "profj/like/77", "like"}}));
    EXPECT_EQ(clickSounds(), 1);
    auto* effect = dynamic_cast<ProfileLikeEffect*>(
        testsupport::findNode(_card, [](engine::Node* node) { return dynamic_cast<ProfileLikeEffect*>(node); }));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), _card);
    // Half the content size in each direction is the middle of the card in its own coordinates,
    // which are the ones that count for a direct child.
    EXPECT_EQ(effect->getPosition(),
              engine::Vec2(_card->getContentSize().width / 2, _card->getContentSize().height / 2));

    // A disabled button takes no second like.
    _touch.tap(_card->getLikeButton());
    EXPECT_EQ(_recorder.sent.size(), 1u);
    EXPECT_EQ(_card->getLikeNum(), 6);
}

TEST_F(QOXProfileUILayerTest, ALikeUrlThatIsNoServerPathSendsNothing)
{
    // Three ways to leave the server's paths: a full url, a host after two slashes, and a path
    // that climbs with "..". The second one also starts with a slash, so looking for a leading
    // slash alone would let it through.
    for (const char* url : {"https://elsewhere.invalid/like", "//elsewhere.invalid/like", "profj/../../like"}) {
        SCOPED_TRACE(url);
        _recorder.sent.clear();
        testsupport::LogCapture log;
        // Every round sets is_like back to false, so a like made in the round before cannot be the
        // reason that nothing is sent.
        setup(std::string(R"({"is_like": false, "like_num": 1, "like_url": ")") + url + "\"}");
        _card->getLikeButton()->setEnabled(true);
        // Called directly, so the outcome depends on the url check and not on how the touch is
        // handled.
        _card->like();
        EXPECT_TRUE(_recorder.sent.empty());
        EXPECT_TRUE(log.contains("like request")) << "a warning says why";
    }
}

TEST_F(QOXProfileUILayerTest, ServerButtonsTakeTheirPicturesTitlesAndTheTimelineOfTheirNumber)
{
    EXPECT_EQ(timeline(), "Default Timeline");
    // The keys match the buttons' tags, and three entries select the timeline "button3". The first
    // path shows how a picture is found: the query "?v=2" is dropped and "phtml" is put in front,
    // giving "phtml/img/qox/profile/btn_like.png".
    setup(R"({"buttons": {
        "1": {"text": "Add Friend", "path": "/img/qox/profile/btn_like.png?v=2", "url": "/friend/apply/9"},
        "2": {"text": "", "path": "../../etc/passwd", "url": "/friend/apply/9"},
        "3": {"text": "Gift", "url": "/gift/9"}}})");
    EXPECT_EQ(timeline(), "button3");
    EXPECT_TRUE(serverButton(1)->isVisible());
    EXPECT_TRUE(serverButton(3)->isVisible());
    EXPECT_FALSE(serverButton(4)->isVisible());
    EXPECT_EQ(serverButton(1)->getTitleForState(engine::Control::State::NORMAL), "Add Friend");
    EXPECT_EQ(serverButton(1)->getTitleForState(engine::Control::State::HIGH_LIGHTED), "Add Friend");
    EXPECT_TRUE(shows(serverButton(1)->getBackgroundSpriteForState(engine::Control::State::NORMAL),
                      "phtml/img/qox/profile/btn_like.png"));
    EXPECT_TRUE(shows(serverButton(1)->getBackgroundSpriteForState(engine::Control::State::HIGH_LIGHTED),
                      "phtml/img/qox/profile/btn_like.png"));
    // A refused picture and an empty title leave the layout's.
    EXPECT_TRUE(shows(serverButton(2)->getBackgroundSpriteForState(engine::Control::State::NORMAL),
                      "phtml/sp/image/com/orange-s-btn.png"));
    EXPECT_EQ(serverButton(2)->getTitleForState(engine::Control::State::NORMAL), "");
    EXPECT_EQ(serverButton(3)->getTitleForState(engine::Control::State::NORMAL), "Gift");

    // An empty dictionary is a value and not a missing key, so it takes the buttons away instead
    // of keeping the former ones.
    setup(R"({"buttons": {}})");
    EXPECT_EQ(timeline(), "Default Timeline");
    EXPECT_FALSE(serverButton(1)->isVisible());
}

TEST_F(QOXProfileUILayerTest, AButtonWithoutDialogSendsTheFriendRequestOrOpensItsPage)
{
    // The replace value picks the route: with 0 the observer gets a request, with 1 the url opens
    // as a page. Where the key is absent, as in the dialog test, a press acts as it does with 0.
    setup(R"({"buttons": {
        "1": {"text": "Add Friend", "url": "/friend/apply/9", "replace": 0},
        "2": {"text": "Nowhere", "url": ""},
        "3": {"text": "Elsewhere", "url": "https://elsewhere.invalid/x"},
        "4": {"text": "Garden", "url": "/garden/visit/9", "replace": 1}}})");
    ASSERT_TRUE(_touch.tap(serverButton(1)));
    EXPECT_EQ(_recorder.sent, (std::vector<CardRecorder::Sent>{{"both", "friend/apply/9", "friend"}}));
    EXPECT_EQ(clickSounds(), 1);
    // Compared by pointer: the selected data is the reply's own entry and not a copy of it.
    EXPECT_EQ(_card->getSelectedData(), _card->getButtons()->objectForKey("1"));

    ASSERT_TRUE(_touch.tap(serverButton(2)));
    ASSERT_TRUE(_touch.tap(serverButton(3)));
    EXPECT_EQ(_recorder.sent.size(), 1u) << "an empty url does nothing, a foreign one is refused";
    // Still the one sound from the first button, so a press that leads nowhere makes no click.
    EXPECT_EQ(clickSounds(), 1);

    // The route has to exist before the tap, since the web scene loads the page from the loopback
    // server. It is named without the leading slash, whereas the access URL keeps it.
    _server.setRawRoute("garden/visit/9", "<html><body>Garden</body></html>");
    ASSERT_TRUE(_touch.tap(serverButton(4)));
    EXPECT_EQ(leftForWebPage(), "/garden/visit/9");
    EXPECT_EQ(_recorder.sent.size(), 1u);
}

TEST_F(QOXProfileUILayerTest, AButtonsDialogAsksFirstAndOnlyItsConfirmingItemSends)
{
    // A dialog depends on its closing title, while the confirming one is optional. Entry "1" has
    // both and gets two items, "2" has no "close" and gets no dialog, and "3" has an empty "ok"
    // and gets the closing item alone.
    setup(R"({"buttons": {
        "1": {"text": "Add Friend", "url": "/friend/apply/9",
              "dialog": {"text": "Send a friend request?", "ok": "Send", "close": "Cancel"}},
        "2": {"text": "Remove", "url": "/friend/remove/9",
              "dialog": {"text": "Remove this friend?", "ok": "Remove"}},
        "3": {"text": "Info", "url": "/friend/apply/9",
              "dialog": {"text": "Requests are full.", "ok": "", "close": "Close",
                         "path_close": "/img/qox/profile/btn_like.png"}}}})");
    ASSERT_TRUE(_touch.tap(serverButton(1)));
    ASSERT_NE(_card->getDisplayedDialog(), nullptr);
    EXPECT_EQ(_card->getDisplayedDialog()->getTextLabel()->getString(), "Send a friend request?");
    // The order of the tags is checked too: the confirming item comes before the closing one.
    EXPECT_EQ(dialogItemTags(), (std::vector<int>{QOXProfileUILayer::kOkItemTag, QOXProfileUILayer::kCloseItemTag}));
    EXPECT_TRUE(_recorder.sent.empty()) << "the request waits for the dialog";
    EXPECT_EQ(clickSounds(), 1);
    auto* ok = dynamic_cast<MenuItemImageWithTitle*>(dialogItem(QOXProfileUILayer::kOkItemTag));
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(_touch.tap(ok));
    // The dialog gets a frame to leave before the card is asked whether it still shows one.
    _driver.stepFrames(1);
    EXPECT_EQ(_card->getDisplayedDialog(), nullptr);
    EXPECT_EQ(_recorder.sent, (std::vector<CardRecorder::Sent>{{"both", "friend/apply/9", "friend"}}));

    // No closing title: no dialog, the request at once.
    _recorder.sent.clear();
    ASSERT_TRUE(_touch.tap(serverButton(2)));
    EXPECT_EQ(_card->getDisplayedDialog(), nullptr);
    EXPECT_EQ(_recorder.sent, (std::vector<CardRecorder::Sent>{{"both", "friend/remove/9", "friend"}}));

    // An empty confirming title: the closing item alone, which sends nothing.
    _recorder.sent.clear();
    // Earlier presses in this test have already made sounds, so only the increase from here on is
    // compared.
    const int clicks = clickSounds();
    ASSERT_TRUE(_touch.tap(serverButton(3)));
    ASSERT_NE(_card->getDisplayedDialog(), nullptr);
    EXPECT_EQ(dialogItemTags(), (std::vector<int>{QOXProfileUILayer::kCloseItemTag}));
    engine::MenuItem* close = dialogItem(QOXProfileUILayer::kCloseItemTag);
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(_touch.tap(close));
    _driver.stepFrames(1);
    EXPECT_EQ(_card->getDisplayedDialog(), nullptr);
    EXPECT_TRUE(_recorder.sent.empty());
    EXPECT_EQ(clickSounds(), clicks + 2) << "the press that opened it and the closing item";
}

TEST_F(QOXProfileUILayerTest, DialogItemsTakeTheirPicturesOrTheDefaultOnes)
{
    struct Case {
        const char* picture;
        const char* expected;
    };
    // A path that is refused and a well-formed path without a file end the same way, on the
    // default picture. Only the second case replaces it, again with "phtml" put in front.
    const std::vector<Case> cases = {
        {"", QOXProfileUILayer::kOkPicture},
        {"/img/qox/profile/like.png", "phtml/img/qox/profile/like.png"},
        {"../secret.png", QOXProfileUILayer::kOkPicture},
        {"/img/qox/profile/missing.png", QOXProfileUILayer::kOkPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        engine::RefPtr<MenuItemImageWithTitle> item(
            QOXProfileUILayer::generateMenuItemImage("Send", 111, c.picture, QOXProfileUILayer::kOkPicture));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getTag(), 111);
        auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        ASSERT_NE(normal, nullptr);
        EXPECT_EQ(normal->getTexture(), engine::TextureCache::getInstance()->addImage(c.expected));
    }
    // An empty title yields no item at all, in line with the dialog above whose empty confirming
    // title leaves the closing item alone.
    EXPECT_EQ(QOXProfileUILayer::generateMenuItemImage("", 111, "", QOXProfileUILayer::kOkPicture), nullptr);
}

TEST_F(QOXProfileUILayerTest, TheProfilesOwnDialogShowsAtSetupAndTheStoredFoldFoldsTheComment)
{
    // This dialog sits at the top level of the reply and not inside a button entry, so it comes up
    // without a press.
    setup(R"({"comment": "Hi", "comment_hide_flg": true,
              "dialog": {"text": "Welcome back!", "close": "OK"}})");
    ASSERT_NE(_card->getDisplayedDialog(), nullptr);
    EXPECT_EQ(_card->getDisplayedDialog()->getTag(), QOXProfileUILayer::kDialogTag);
    EXPECT_EQ(dialogItemTags(), (std::vector<int>{QOXProfileUILayer::kCloseItemTag}));
    // setup() steps a single frame, so the folding timeline has to be over by then to count as
    // completed.
    EXPECT_EQ(_card->getCommentNode()->getCCBAnimationManager()->getLastCompletedSequenceName(), "hiding");

    // Without an in-house scene nothing shows. The card goes with its scene, so it is held here.
    _card->getDisplayedDialog()->removeFromParent();
    engine::RefPtr<QOXProfileUILayer> card(_card);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // A replaced scene is swapped in by the main loop and not by the call itself, so frames must
    // pass before the new scene is the shown one.
    _driver.stepFrames(2);
    EXPECT_FALSE(card->showDialog(profile(R"({"text": "Hello", "close": "OK"})")));
}

TEST_F(QOXProfileUILayerTest, PrevAndNextShowWithTheirUrlsAndOpenThemAsPages)
{
    setup(R"({"prev_url": "/profile/index/76"})");
    EXPECT_TRUE(_card->getPrevButton()->isVisible());
    EXPECT_FALSE(_card->getNextButton()->isVisible());
    // prev_url is sent empty on purpose: leaving it out would keep the url, and with it the
    // button, from the reply before.
    setup(R"({"prev_url": "", "next_url": "/profile/index/78"})");
    EXPECT_FALSE(_card->getPrevButton()->isVisible());
    EXPECT_TRUE(_card->getNextButton()->isVisible());

    _server.setRawRoute("profile/index/78", "<html><body>Next</body></html>");
    ASSERT_TRUE(_touch.tap(_card->getNextButton()));
    EXPECT_EQ(leftForWebPage(), "/profile/index/78");
}

TEST_F(QOXProfileUILayerTest, EveryButtonIsRefusedWhileTheCardIsHidden)
{
    // Index 1 is just behind the opening brace, so the buttons become the first key. The inserted
    // text brings the comma that parts it from "name".
    setup(std::string(kProfile).replace(1, 0, R"("buttons": {"1": {"url": "/friend/apply/9"}},)"));
    _card->setVisible(false);
    engine::ControlButton* first = serverButton(1);
    // The handlers are called directly, because a touch might not get to the buttons of a hidden
    // card and the handlers' own check would then go untested. The profile has urls for the like,
    // the previous and the next page, so each of those calls has something to do if it is let
    // through.
    _card->actionOfButton(first, engine::Control::EventType::TOUCH_UP_INSIDE);
    _card->actionOfLikeButton(_card->getLikeButton(), engine::Control::EventType::TOUCH_UP_INSIDE);
    _card->actionOfBackButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    _card->actionOfPrevButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    _card->actionOfNextButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    _driver.stepFrames(2);
    EXPECT_TRUE(_recorder.sent.empty());
    EXPECT_TRUE(_recorder.heard.empty());
    EXPECT_EQ(_card->getLikeNum(), 5);
    EXPECT_TRUE(WebScene::_accessUrl.empty());

    // Two of the same calls now take effect, which shows that being hidden was what held them
    // back.
    _card->setVisible(true);
    _card->actionOfBackButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    _card->actionOfButton(first, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"back"}));
    EXPECT_EQ(_recorder.sent, (std::vector<CardRecorder::Sent>{{"both", "friend/apply/9", "friend"}}));
}

TEST_F(QOXProfileUILayerTest, TheUnitsAndTheCommentsEventsGoToThePage)
{
    setup(kProfile);
    // Null senders are enough here, because the unit handed on is the card's own and does not come
    // from the icon. An event passes from the node to the card, its observer, and from there to
    // the page; "unit" instead of "no unit" shows that the unit was added on the way.
    _card->getStatusNode()->tappedIcon(nullptr);
    _card->getStatusNode()->longTappedIcon(nullptr);
    _card->getCommentNode()->actionOfHideButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    _card->getCommentNode()->actionOfAppearButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"unit", "long unit", "hide", "appear"}));
}

} // namespace
