/*
 * Checks how the layer laid over the home page turns a server reply into what is shown and what a
 * touch does. The cases feed small JSON replies through a shared fixture, which hands one model to
 * both page and layer, then read buttons, captions, icons, badges, banner board and news band back
 * from the node tree. Parameterised rows cover positions, badge counts, news, URLs and refused
 * slides. The later cases step simulated time across the sixty second delay, so their results
 * depend on the sum of the steps since the timer was last armed.
 */
#include "MyPage/QOXMyPageUILayer.h"

#include "Classes/QOX/PageMenu/MenuPageTestFixture.h"

#include "Core/Json/KWJSON.h"
#include "Core/Layout/KWCCBAnimationManagerDelegate.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Widget/MarqueeLayer.h"
#include "Core/Widget/MenuItemAnimationImage.h"
#include "Core/Widget/QOXBannerBoard.h"
#include "Core/Widget/QOXBannerList.h"
#include "MyPage/QOXMyPageDataSource.h"
#include "MyPage/QOXMyPageLayer.h"
#include "QOX/Common/QOXBadge.h"
#include "QOX/Common/QOXBadgeCircle.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "Web/WebScene.h"

#include "support/TouchInjector.h"

#include "engine/base/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Corner positions are worked out from these two numbers, so they must equal the layer's content
// size; the layout case compares the two directly.
constexpr float kWidth = 640.0f;
constexpr float kHeight = 960.0f;
// A picture of the sample pack, as a server names it.
constexpr const char* kServerPicture = "/sp/image/mypage/slider_btn_l.png";
constexpr const char* kBannerPicture = "/sp/image/mypage/slider_btn_r.png";
// The fixture gives this path a route and the URL cases count the requests made on it, so both
// must use the same string.
constexpr const char* kEditPath = "gardeneditj/getData";

// The home page in the menu scene as a link opens it, with its UI layer read from the pack and
// laid over it; each case sets the layer up from a reply of its own.
class QOXMyPageUILayerTest : public MenuPageTestFixture {
public:
    // The order matters: routes exist before the page asks for its document, and the page is
    // visible before the layer is created and hung on it. A failed ASSERT here leaves SetUp early,
    // with the later members still null.
    void SetUp() override
    {
        MenuPageTestFixture::SetUp();
        _server.setRoute(kEditPath, R"({"error_cd":0})");
        // An empty home document: the page shows itself, and the layer under test is the only one
        // set up from a model.
        _server.setRoute(QOXMyPageLayer::kPathMyPage, R"({"error_cd":0})");
        _page = openPageAs<QOXMyPageLayer>(QOXMyPageLayer::kPageId);
        ASSERT_NE(_page, nullptr);
        QOXMyPageLayer* page = _page;
        ASSERT_TRUE(_driver.stepUntil([page] { return page->isVisible(); }));
        _ui = QOXMyPageUILayer::createFromCcbi();
        ASSERT_NE(_ui, nullptr);
        // The layer is linked to the page twice, by this pointer and as a child node. The listener
        // case later changes only the parent and leaves this pointer as it is.
        _ui->setMyPageLayer(_page);
        _page->addChild(_ui.get());
    }

    void TearDown() override
    {
        // Lets go of the fixture's own hold on the layer and forgets the page pointer before the
        // base fixture takes its scene down, so neither member outlives what the base tears down.
        _ui.reset();
        _page = nullptr;
        MenuPageTestFixture::TearDown();
    }

    // The page's model and the layer set up from a reply of these top-level members.
    void setUpWith(const std::string& members)
    {
        // Callers pass members without the outer braces, so "BANNERS":{} becomes {"BANNERS":{}}.
        // The ASSERTs return from this helper only; the calling case carries on after a failure,
        // with the layer not set up.
        KWJSON* json = KWJSON::createWithJSONString(("{" + members + "}").c_str());
        ASSERT_NE(json, nullptr) << members;
        QOXMyPageDataSource* model = QOXMyPageDataSource::create();
        ASSERT_NE(model, nullptr);
        model->setup(json);
        // Page and layer receive the same model object. Calling the helper again builds a fresh
        // model for the same layer, which is how the replacement cases send a second reply.
        _page->setDataSource(model);
        _ui->setup(model);
    }

    // Buttons live inside the menu, while captions and icons are direct children of the layer. One
    // tag therefore names both a button and its caption, depending on which parent is searched. A
    // missing tag or another node type gives null.
    MenuItemAnimationImage* button(int tag) const
    {
        return dynamic_cast<MenuItemAnimationImage*>(_ui->getMenu()->getChildByTag(tag));
    }
    engine::Node* caption(int tag) const { return _ui->getChildByTag(tag); }
    engine::Sprite* icon(int tag) const { return dynamic_cast<engine::Sprite*>(_ui->getChildByTag(tag)); }

    // Returns the first badge among the direct children, or null when there is none. It cannot
    // tell one badge from two, so the replacement case counts them itself.
    static QOXBadge* badgeOn(engine::Node* node)
    {
        for (engine::Node* child : node->getChildren()) {
            if (auto* badge = dynamic_cast<QOXBadge*>(child)) {
                return badge;
            }
        }
        return nullptr;
    }

    // Looks for the list by type, among direct children only, because it is added to the layer
    // while the case runs.
    bool hasBannerList() const
    {
        for (engine::Node* child : _ui->getChildren()) {
            if (dynamic_cast<QOXBannerList*>(child) != nullptr) {
                return true;
            }
        }
        return false;
    }

    // Names a timeline only once it has completed, so cases must step past its end before reading
    // this.
    std::string lastTimeline() const { return _ui->getCCBAnimationManager()->getLastCompletedSequenceName(); }

    // A plain pointer that keeps nothing alive; it is valid from SetUp until TearDown clears it.
    QOXMyPageLayer* _page = nullptr;
    // A counted reference, so the layer survives being taken off its parent in the listener case.
    engine::RefPtr<QOXMyPageUILayer> _ui;
    // Built from the driver of the base fixture, which is constructed before this member.
    testsupport::TouchInjector _fingers{_driver};
};

TEST_F(QOXMyPageUILayerTest, ReadsItsLayoutWithMenuMarqueeAndTimelines)
{
    ASSERT_NE(_ui->getMenu(), nullptr);
    ASSERT_NE(_ui->getMarqueeNode(), nullptr);
    ASSERT_NE(_ui->getMarquee(), nullptr);
    EXPECT_EQ(_ui->getMarquee()->getParent(), _ui->getMarqueeNode());
    EXPECT_FALSE(_ui->getMarqueeNode()->isVisible());
    EXPECT_EQ(_ui->getContentSize(), engine::Size(kWidth, kHeight));
    for (int tag = 1; tag <= 6; ++tag) {
        EXPECT_NE(button(tag), nullptr) << tag;
        // The caption is asserted rather than expected because the next check calls through it; a
        // missing button only needs reporting, and the loop goes on to the other tags.
        ASSERT_NE(caption(tag), nullptr) << tag;
        EXPECT_NE(dynamic_cast<engine::Label*>(caption(tag)->getChildByTag(QOXMyPageUILayer::kCaptionLabelTag)),
                  nullptr);
    }
    // Comparing whole vectors fixes the order of the timelines as well as their names, and fails
    // on an extra one.
    std::vector<std::string> names;
    _ui->extractTimeLineName(names);
    EXPECT_EQ(names, (std::vector<std::string>{"marquee", "hide", "appear"}));
}

struct PositionRow {
    const char* name;
    // Held as text and sent in quotes, so a row can also carry something that is not a number.
    const char* posType;
    engine::Vec2 expected;
};

class QOXMyPageUILayerPositionTest : public QOXMyPageUILayerTest, public ::testing::WithParamInterface<PositionRow> {};

// The point is cut to whole numbers before it is measured from its corner; the caption follows.
TEST_P(QOXMyPageUILayerPositionTest, MeasuresFromTheCornerOfItsType)
{
    // The x is sent as a quoted fraction and the y as a bare number, so both forms must be read.
    // For type 3, "30.8" is cut to 30 and gives x = 640 - 30 = 610, while y = 960 - 40 = 920.
    // Rounding would give 609 instead.
    const PositionRow& row = GetParam();
    setUpWith(std::string(R"("BUTTONS":{"2":{"pos_x":"30.8","pos_y":40,"pos_type":")") + row.posType +
              R"(","text":"Gifts"}})");
    EXPECT_EQ(button(2)->getPosition(), row.expected);
    EXPECT_EQ(caption(2)->getPosition(), row.expected);
    EXPECT_TRUE(caption(2)->isVisible());
    EXPECT_EQ(caption(2)->getChildByTag<engine::Label>(QOXMyPageUILayer::kCaptionLabelTag)->getString(), "Gifts");
}

// Types 1 to 4 go round the four corners. An unknown number and a word both fall back to the
// bottom left, giving the same point as type 1.
INSTANTIATE_TEST_SUITE_P(Types, QOXMyPageUILayerPositionTest,
                         ::testing::Values(PositionRow{"BottomLeft", "1", {30.0f, 40.0f}},
                                           PositionRow{"TopLeft", "2", {30.0f, kHeight - 40.0f}},
                                           PositionRow{"TopRight", "3", {kWidth - 30.0f, kHeight - 40.0f}},
                                           PositionRow{"BottomRight", "4", {kWidth - 30.0f, 40.0f}},
                                           PositionRow{"Unknown", "9", {30.0f, 40.0f}},
                                           PositionRow{"NotANumber", "left", {30.0f, 40.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QOXMyPageUILayerTest, AButtonWithoutPositionTypeStaysWhereTheLayoutPutIt)
{
    // Position and scale are read before the reply is applied, since they come from the layout and
    // are what must survive it. The pos_x and pos_y of 300 are sent to show that they have no
    // effect without a type.
    const engine::Vec2 laidOut = button(1)->getPosition();
    const engine::Vec2 scale(button(1)->getScaleX(), button(1)->getScaleY());
    setUpWith(R"("BUTTONS":{"1":{"pos_x":"300","pos_y":"300"}})");
    EXPECT_EQ(button(1)->getPosition(), laidOut);
    // Left-out keys carry the reply's marker, which must not read as a scale of 0 either.
    EXPECT_EQ(engine::Vec2(button(1)->getScaleX(), button(1)->getScaleY()), scale);
    EXPECT_TRUE(button(1)->isVisible());
    EXPECT_EQ(caption(1)->getPosition(), laidOut);
}

struct BadgeRow {
    const char* name;
    const char* badge;
    bool shown;
    // Tells the round badge from the other kind; this and the text are looked at only when the row
    // expects a badge.
    bool circle;
    const char* text;
};

class QOXMyPageUILayerBadgeTest : public QOXMyPageUILayerTest, public ::testing::WithParamInterface<BadgeRow> {};

TEST_P(QOXMyPageUILayerBadgeTest, CountsUpTo99AndThenSaysFull)
{
    // The count goes in as a string. The badge sits 25 in from the right edge and 20 down from the
    // top edge of its button, so on a button of 100 by 80 it would be at (75, 60).
    const BadgeRow& row = GetParam();
    setUpWith(std::string(R"("BUTTONS":{"3":{"badge":")") + row.badge + R"("}})");
    QOXBadge* badge = badgeOn(button(3));
    ASSERT_EQ(badge != nullptr, row.shown);
    // Rows without a badge stop here, because the checks below would call through a null pointer.
    if (!row.shown) {
        return;
    }
    EXPECT_EQ(dynamic_cast<QOXBadgeCircle*>(badge) != nullptr, row.circle);
    EXPECT_EQ(badge->getLabel()->getString(), row.text);
    const engine::Size size = button(3)->getContentSize();
    EXPECT_EQ(badge->getPosition(), engine::Vec2(size.width - 25.0f, size.height - 20.0f));
}

// The rows stand on both sides of each limit: 0 and below show nothing, 1 to 99 show the number in
// a circle, and 100 changes both the badge type and its text.
INSTANTIATE_TEST_SUITE_P(Counts, QOXMyPageUILayerBadgeTest,
                         ::testing::Values(BadgeRow{"Zero", "0", false, false, ""},
                                           BadgeRow{"Negative", "-3", false, false, ""},
                                           BadgeRow{"One", "1", true, true, "1"},
                                           BadgeRow{"NinetyNine", "99", true, true, "99"},
                                           BadgeRow{"Hundred", "100", true, false, "Full"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QOXMyPageUILayerTest, ALaterCountReplacesTheBadge)
{
    setUpWith(R"("BUTTONS":{"3":{"badge":"5"}})");
    setUpWith(R"("BUTTONS":{"3":{"badge":"7"}})");
    // Counts over the children instead of using badgeOn, which would stop at the first badge and
    // miss an old one left beside the new.
    int badges = 0;
    for (engine::Node* child : button(3)->getChildren()) {
        badges += dynamic_cast<QOXBadge*>(child) != nullptr;
    }
    EXPECT_EQ(badges, 1);
    EXPECT_EQ(badgeOn(button(3))->getLabel()->getString(), "7");
}

TEST_F(QOXMyPageUILayerTest, HiddenButtonHidesItsCaptionAndKeepsTheRest)
{
    // Button 4 is hidden yet also sent a position and a badge, and neither may be applied. Button
    // 5 shows that "false" hides just as "0" does, and button 6 that "yes" counts as visible and
    // that its scale reaches the caption too.
    const engine::Vec2 laidOut = button(4)->getPosition();
    setUpWith(R"("BUTTONS":{"4":{"visible":"0","pos_x":"1","pos_y":"1","pos_type":"1","badge":"3"},)"
              R"("5":{"visible":"false"},"6":{"visible":"yes","scale":"2"}})");
    EXPECT_FALSE(button(4)->isVisible());
    EXPECT_FALSE(caption(4)->isVisible());
    EXPECT_EQ(button(4)->getPosition(), laidOut);
    EXPECT_EQ(badgeOn(button(4)), nullptr);
    EXPECT_FALSE(button(5)->isVisible());
    EXPECT_TRUE(button(6)->isVisible());
    EXPECT_FLOAT_EQ(button(6)->getScaleX(), 2.0f);
    // The item keeps a separate original scale, which must follow the reply along with the current
    // one.
    EXPECT_EQ(button(6)->getOriginalScale(), engine::Vec2(2.0f, 2.0f));
    EXPECT_FLOAT_EQ(caption(6)->getScaleX(), 2.0f);
}

TEST_F(QOXMyPageUILayerTest, PicturesComeOnlyFromSafeNamesInThePack)
{
    // Remembers the picture from the layout, so that the case can tell a newly set image from the
    // old one.
    engine::Node* laidOut = button(1)->getNormalImage();
    setUpWith(std::string(R"("BUTTONS":{"1":{"path":")") + kServerPicture +
              R"("},"2":{"path":"/../../etc/passwd"}},"ICONS":{"11":{"visible":"1","path":")" +
              std::string(kServerPicture) + R"("}})");
    auto* normal = dynamic_cast<engine::Sprite*>(button(1)->getNormalImage());
    ASSERT_NE(normal, nullptr);
    EXPECT_NE(normal, laidOut);
    EXPECT_NE(normal->getTexture(), nullptr);
    EXPECT_NE(button(1)->getSelectedImage(), nullptr);
    EXPECT_NE(button(1)->getDisabledImage(), nullptr);
    // The path with ".." steps must leave button 2 with its layout picture. Button 3 got no path,
    // so its texture serves as the reference, which relies on the two buttons sharing a picture in
    // the layout.
    auto* refused = dynamic_cast<engine::Sprite*>(button(2)->getNormalImage());
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->getTexture(), dynamic_cast<engine::Sprite*>(button(3)->getNormalImage())->getTexture());
    EXPECT_EQ(icon(11)->getTexture(), normal->getTexture());
}

TEST_F(QOXMyPageUILayerTest, ListedIconsShowOnlyWhenAskedAndUnlistedOnesKeepTheirState)
{
    // The three icons must start out visible; otherwise the hidden icon 11 below would prove
    // nothing about the reply.
    ASSERT_TRUE(icon(11)->isVisible());
    ASSERT_TRUE(icon(12)->isVisible());
    ASSERT_TRUE(icon(13)->isVisible());
    // Icon 11 is listed without "visible", so it is hidden and its scale of 2 is skipped, leaving
    // 1. This differs from buttons, which stay shown when that key is left out. Icon 13 is not
    // listed and keeps its state.
    setUpWith(R"("ICONS":{"11":{"scale":"2"},"12":{"visible":"true","scale":"1.5"}})");
    EXPECT_FALSE(icon(11)->isVisible());
    EXPECT_FLOAT_EQ(icon(11)->getScaleX(), 1.0f);
    EXPECT_TRUE(icon(12)->isVisible());
    EXPECT_FLOAT_EQ(icon(12)->getScaleX(), 1.5f);
    EXPECT_TRUE(icon(13)->isVisible());
}

struct MarqueeRow {
    const char* name;
    const char* marquee;
    // Serves as the expected height of the board and also tells the test whether the row has news:
    // anything above 200 means it has.
    float y;
};

class QOXMyPageUILayerMarqueeTest : public QOXMyPageUILayerTest, public ::testing::WithParamInterface<MarqueeRow> {};

TEST_P(QOXMyPageUILayerMarqueeTest, TheNewsBandRaisesTheBannerBoard)
{
    // The board is asked for at y = 200. Two news texts lift it by 20 to 220 and show the band
    // with two text nodes; an empty object leaves it at 200 with the band hidden and no text
    // nodes.
    const MarqueeRow& row = GetParam();
    setUpWith(std::string(R"("MARQUEE":)") + row.marquee +
              R"(,"BANNERS":{"pos_x":"320","pos_y":"200","pos_type":"1","width":"400","height":"100","list":[)"
              R"({"path":")" +
              kBannerPicture + R"(","url":"/event/top","text":"Event"}]})");
    ASSERT_NE(_ui->getBannerBoard(), nullptr);
    EXPECT_EQ(_ui->getBannerBoard()->getParent(), _ui.get());
    EXPECT_EQ(_ui->getBannerBoard()->getPosition(), engine::Vec2(320.0f, row.y));
    // The position the layer stores must include the lift as well, not only that of the board
    // node.
    EXPECT_EQ(_ui->getBannerBoardPosition(), engine::Vec2(320.0f, row.y));
    const bool news = row.y > 200.0f;
    EXPECT_EQ(_ui->getMarqueeNode()->isVisible(), news);
    EXPECT_EQ(_ui->getMarquee()->getTextNodes().size(), news ? 2u : 0u);
    if (news) {
        EXPECT_EQ(_ui->getMarquee()->getContentSize(), _ui->getMarqueeNode()->getContentSize());
    }
}

INSTANTIATE_TEST_SUITE_P(News, QOXMyPageUILayerMarqueeTest,
                         ::testing::Values(MarqueeRow{"WithTexts", R"({"a":"Sale","b":"Event"})", 220.0f},
                                           MarqueeRow{"WithoutTexts", R"({})", 200.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QOXMyPageUILayerTest, ANewBoardTakesThePlaceOfTheOld)
{
    setUpWith(R"("BANNERS":{"pos_x":"10","pos_y":"20"})");
    // Holding a reference keeps the old board alive after it is replaced. Without it, reading its
    // parent below could touch a freed object, and a new board might even get the same address.
    engine::RefPtr<QOXBannerBoard> first(_ui->getBannerBoard());
    ASSERT_NE(first.get(), nullptr);
    // Without a type the board is measured from the bottom left, unlike a button, which then
    // ignores its point. Type 2 below turns y = 20 into 960 - 20 = 940.
    EXPECT_EQ(first->getPosition(), engine::Vec2(10.0f, 20.0f));
    setUpWith(R"("BANNERS":{"pos_x":"10","pos_y":"20","pos_type":"2"})");
    EXPECT_EQ(first->getParent(), nullptr);
    ASSERT_NE(_ui->getBannerBoard(), first.get());
    EXPECT_EQ(_ui->getBannerBoard()->getPosition(), engine::Vec2(10.0f, kHeight - 20.0f));
}

// ---- what a button does ---------------------------------------------------------------------

struct UrlRow {
    const char* name;
    // The button's member, without braces.
    const char* member;
    // The web scene's access URL afterwards ("" when it does not open).
    const char* webUrl;
    // The page the menu scene asks for afterwards.
    int pageId;
    // Also chooses what the test waits for after the tap: the request itself or a plain settling
    // of the scene.
    bool editRequest;
    // Number of click sounds the page layer's effect must have played after the tap.
    int clicks;
};

class QOXMyPageUILayerUrlTest : public QOXMyPageUILayerTest, public ::testing::WithParamInterface<UrlRow> {};

TEST_P(QOXMyPageUILayerUrlTest, TheUrlDecidesWhatHappens)
{
    const UrlRow& row = GetParam();
    setUpWith(std::string(R"("BUTTONS":{"2":{)") + row.member + "}}");
    QOXScene* scene = menuScene();
    ASSERT_NE(scene, nullptr);
    // Clears earlier sounds so that only those caused by the tap are counted.
    _audio->clearCalls();
    ASSERT_TRUE(_fingers.tap(button(2)));
    const bool web = std::string(row.webUrl).empty() == false;
    // The wait depends on the expected result, since the web scene and the request arrive some
    // steps after the tap. Where neither is expected, the scene is left to settle so that an
    // unwanted change has time to show.
    if (web) {
        EXPECT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    } else if (row.editRequest) {
        EXPECT_TRUE(_driver.stepUntil([this] { return !requestsOn(kEditPath).empty(); }));
    } else {
        settle();
    }
    // This is a static member, so the empty value expected by most rows also needs it to be empty
    // when the case starts.
    EXPECT_EQ(WebScene::_accessUrl, row.webUrl);
    EXPECT_EQ(shownSceneId() == scene_def::SCENE_WEB, web);
    // The page id is compared only while the menu scene is still the one shown.
    if (!web) {
        EXPECT_EQ(scene->getPageId(), row.pageId);
    }
    EXPECT_EQ(requestsOn(kEditPath).size(), row.editRequest ? 1u : 0u);
    EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kClickSound), row.clicks);
}

// A server path opens the web scene, a native URL changes the page, and the edit path sends one
// request and plays the one click. In the last row the native text stands inside the query of a
// server path, so the whole string goes to the web scene unchanged.
INSTANTIATE_TEST_SUITE_P(
    Kinds, QOXMyPageUILayerUrlTest,
    ::testing::Values(UrlRow{"ServerPath", R"("url":"/shop/index")", "/shop/index", 1, false, 0},
                      UrlRow{"NativeScheme", R"("url":"native://page/gardening/")", "", 2, false, 0},
                      UrlRow{"EditMode", R"("url":"/mypage/edit_mode")", "", 1, true, 1},
                      UrlRow{"NoUrl", R"("text":"Quiet")", "", 1, false, 0},
                      UrlRow{"NativeInsideAServerPath", R"("url":"/shop/index?back=native://page/gardening/")",
                             "/shop/index?back=native://page/gardening/", 1, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QOXMyPageUILayerTest, ShowBannerOpensTheListBetweenHeaderAndFooter)
{
    setUpWith(R"("BUTTONS":{"5":{"url":"show_banner"}},"BANNERS":{"list":[{"path":")" + std::string(kBannerPicture) +
              R"(","url":"/event/top","text":"Event"}]})");
    _audio->clearCalls();
    // Calls the handler directly with the button's tag, without a touch; the click sound must
    // still be played once.
    _ui->changePageByTag(5);
    ASSERT_TRUE(hasBannerList());
    EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kClickSound), 1);
    // The list must start at the origin of the free space between header and footer, not at the
    // layer's own corner.
    const engine::Rect space = QOXBaseScene::getSpaceOfBetweenHeaderAndFooter();
    for (engine::Node* child : _ui->getChildren()) {
        if (dynamic_cast<QOXBannerList*>(child) != nullptr) {
            EXPECT_EQ(child->getPosition(), space.origin);
        }
    }
}

// ---- sliding away and back ------------------------------------------------------------------

// The board's shown position from a reply with news off and the automatic slide on or off.
std::string slidingReply(bool uiAction)
{
    // No type and no news are sent, so the board's shown position is exactly (320, 200), the point
    // the slide must bring it back to.
    return std::string(R"("ui_action":)") + (uiAction ? "1" : "0") +
           R"(,"BANNERS":{"pos_x":"320","pos_y":"200","width":"400","height":"100","list":[{"path":")" +
           kBannerPicture + R"(","url":"/event/top"}]})";
}

TEST_F(QOXMyPageUILayerTest, SlidesAwayAfterAMinuteAndComesBackOnAsking)
{
    setUpWith(slidingReply(true));
    QOXBannerBoard* board = _ui->getBannerBoard();
    ASSERT_NE(board, nullptr);
    // 59.9 seconds is just short of the minute, and the next 0.2 takes the total to 60.1. While
    // the layer is still shown, appear() has nothing to do and returns false.
    _driver.stepSeconds(59.9);
    EXPECT_FALSE(_ui->isHidden());
    EXPECT_FALSE(_ui->appear());
    _driver.stepSeconds(0.2);
    // The hidden flag changes when the slide starts, not when it ends. The menu and the final
    // board position are therefore checked only after another 0.6 seconds, when the timeline has
    // completed. Being hidden does not make the layer inactive.
    EXPECT_TRUE(_ui->isHidden());
    EXPECT_TRUE(_ui->isActive());
    _driver.stepSeconds(0.6);
    EXPECT_EQ(lastTimeline(), "hide");
    EXPECT_FALSE(_ui->getMenu()->isVisible());
    // The board goes above the top edge by twice its own height: one that is 100 high ends at y =
    // 960 + 200 = 1160.
    EXPECT_EQ(board->getPosition(), engine::Vec2(320.0f, kHeight + 2.0f * board->getContentSize().height));

    // The first call starts the way back and clears the flag at once, so a second call while the
    // timeline still runs is refused.
    EXPECT_TRUE(_ui->appear());
    EXPECT_FALSE(_ui->isHidden());
    EXPECT_FALSE(_ui->appear());
    _driver.stepSeconds(0.6);
    EXPECT_EQ(lastTimeline(), "appear");
    EXPECT_TRUE(_ui->getMenu()->isVisible());
    EXPECT_EQ(board->getPosition(), engine::Vec2(320.0f, 200.0f));
}

TEST_F(QOXMyPageUILayerTest, ATouchCancelsTheTimerAndItsEndArmsItAnew)
{
    setUpWith(slidingReply(true));
    // By the end of the two steps 70 seconds have passed, beyond the original minute, so staying
    // shown proves that the timer was cancelled. Arming at 70 then counts a full new minute:
    // nothing at 129.9, hidden by 130.1.
    _driver.stepSeconds(30.0);
    _ui->removeActionOfHide();
    _driver.stepSeconds(40.0);
    EXPECT_FALSE(_ui->isHidden());
    _ui->registerActionOfHide();
    _driver.stepSeconds(59.9);
    EXPECT_FALSE(_ui->isHidden());
    _driver.stepSeconds(0.2);
    EXPECT_TRUE(_ui->isHidden());
}

TEST_F(QOXMyPageUILayerTest, ArmingAgainCountsTheMinuteFromThen)
{
    setUpWith(slidingReply(true));
    _driver.stepSeconds(30.0);
    // Arming again must replace the first timer, not add a second. The old one would have fired at
    // 60 seconds, yet the layer must still be shown at 89.9 and hide only by 90.1.
    _ui->registerActionOfHide();
    _driver.stepSeconds(59.9);
    EXPECT_FALSE(_ui->isHidden());
    _driver.stepSeconds(0.2);
    EXPECT_TRUE(_ui->isHidden());
}

TEST_F(QOXMyPageUILayerTest, AnInactiveLayerNeitherHidesNorAppears)
{
    setUpWith(slidingReply(true));
    // The active state is passed on to the board. Being inactive does not stop the timer; the
    // attempt at 60 seconds is refused and a new one is planned for 120.5.
    _ui->setActive(false);
    EXPECT_FALSE(_ui->getBannerBoard()->isActive());
    _driver.stepSeconds(60.1);
    EXPECT_FALSE(_ui->isHidden());
    _ui->setActive(true);
    EXPECT_TRUE(_ui->getBannerBoard()->isActive());
    // The refused attempt at 60 s tried again half a second after the next minute.
    _driver.stepSeconds(60.3);
    EXPECT_FALSE(_ui->isHidden());
    _driver.stepSeconds(0.2);
    EXPECT_TRUE(_ui->isHidden());
}

// Stands between the page and the layer and hears what the layer hands up.
class TimelineListener : public engine::Node, public KWCCBAnimationManagerDelegate {
public:
    ENGINE_CREATE_FUNC(TimelineListener)

    void completedAnimationSequenceNamed(const char* name) override { completedAnimationSequenceNamed(name, this); }
    // Records the name together with the node. The overload with only a name ends up here with the
    // listener itself as the node, so a call that leaves out the layer would show as a wrong pair.
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override
    {
        heard.emplace_back(name, node);
    }

    std::vector<std::pair<std::string, engine::Node*>> heard;
};

TEST_F(QOXMyPageUILayerTest, HandsTheEndOfEachTimelineToTheNearestListenerAbove)
{
    engine::RefPtr<TimelineListener> listener(TimelineListener::create());
    // The layer is moved from the page to the listener, making the listener its nearest ancestor
    // that takes these calls. The fixture's reference keeps the layer alive between the two
    // parents.
    _ui->removeFromParent();
    listener->addChild(_ui.get());
    _page->addChild(listener.get());
    setUpWith(slidingReply(true) + R"(,"MARQUEE":{"a":"Sale"})");
    // Long enough for the slide to start at 60 seconds and its timeline to end, so "hide" is heard
    // before appear() is called. The news text in the reply is what makes "marquee" come first.
    _driver.stepSeconds(60.7);
    ASSERT_TRUE(_ui->appear());
    _driver.stepSeconds(0.6);
    using Heard = std::vector<std::pair<std::string, engine::Node*>>;
    EXPECT_EQ(listener->heard, (Heard{{"marquee", _ui.get()}, {"hide", _ui.get()}, {"appear", _ui.get()}}));
}

enum class Obstacle { ModalLayer, BannerList, NoUiAction };

struct RefusalRow {
    const char* name;
    Obstacle obstacle;
};

class QOXMyPageUILayerRefusalTest : public QOXMyPageUILayerTest, public ::testing::WithParamInterface<RefusalRow> {
public:
    // Nothing is done for NoUiAction, since that obstacle lies in the reply itself and is set when
    // the test builds it.
    void raise(Obstacle obstacle)
    {
        if (obstacle == Obstacle::ModalLayer) {
            menuScene()->displayModalLayer(ModalLayer::create());
        } else if (obstacle == Obstacle::BannerList) {
            _ui->showBannerList();
        }
    }
    void clear(Obstacle obstacle)
    {
        if (obstacle == Obstacle::ModalLayer) {
            menuScene()->dismissModalLayer();
            return;
        }
        for (engine::Node* child : _ui->getChildren()) {
            if (auto* list = dynamic_cast<QOXBannerList*>(child)) {
                list->close();
                // Leaves at once after closing, so the loop does not go on over a child list that
                // close() may have changed.
                return;
            }
        }
    }
};

// Refused at 60 s, the next attempt comes 60.5 s later and succeeds once nothing is in the way;
// without the reply's consent it never does.
TEST_P(QOXMyPageUILayerRefusalTest, NeverSlidesWhileSomethingIsInTheWay)
{
    const RefusalRow& row = GetParam();
    setUpWith(slidingReply(row.obstacle != Obstacle::NoUiAction));
    raise(row.obstacle);
    if (row.obstacle == Obstacle::BannerList) {
        ASSERT_TRUE(hasBannerList());
    }
    // The attempt at 60 seconds has just been refused. The obstacle stays for one more second, to
    // 61.1, before it is cleared.
    _driver.stepSeconds(60.1);
    EXPECT_FALSE(_ui->isHidden());
    EXPECT_FALSE(_ui->appear());
    _driver.stepSeconds(1.0);
    clear(row.obstacle);
    // Gives the removal a couple of frames to take effect before the long step.
    _driver.stepFrames(2);
    // Written as a difference to show the running total: this brings the clock to about 119.4,
    // before the second attempt at 120.5. Clearing the obstacle must not trigger the slide by
    // itself.
    _driver.stepSeconds(119.4 - 61.1);
    EXPECT_FALSE(_ui->isHidden());
    // Carries the clock to about 120.6, past the second attempt, which now succeeds unless the
    // reply had switched the slide off.
    _driver.stepSeconds(1.2);
    EXPECT_EQ(_ui->isHidden(), row.obstacle != Obstacle::NoUiAction);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, QOXMyPageUILayerRefusalTest,
                         ::testing::Values(RefusalRow{"ModalLayer", Obstacle::ModalLayer},
                                           RefusalRow{"BannerList", Obstacle::BannerList},
                                           RefusalRow{"NoUiAction", Obstacle::NoUiAction}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
