/*
 * Checks banners from the server's definitions up to a board that slides through them. The first
 * tests turn dictionaries into parameters and parameters into single banners with picture, caption
 * and animations. The link tests tap a board and look at where the tap leads: a native page, the
 * web scene, the browser or nowhere. The board tests then build a board of known size through
 * makeBoard() and drive it with simulated fingers and stepped time, so results depend on the order
 * of touches and on how many seconds have been stepped. Positions given to the fingers are screen
 * positions, while children of the board are checked in the board's own coordinates.
 */
#include "BannerStage.h"

#include "Core/Touch/GardenTouchLayer.h"
#include "Core/Widget/QOXBanner.h"
#include "Core/Widget/QOXBannerBoard.h"
#include "QOX/Common/QOXPagingNavigation.h"
#include "QOX/Common/QOXPagingNavigationMarkSprite.h"
#include "QOX/PageMenu/QOXScene.h"

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using engine::Size;
using engine::Vec2;

// Found by argument-dependent lookup, so they live beside the parameter's own namespace.
static bool operator==(const QOXBanner::Parameter& a, const QOXBanner::Parameter& b)
{
    // Scales are compared exactly, which works here because 0.5 and 0 have exact float values.
    return a.path == b.path && a.url == b.url && a.text == b.text && a.scale == b.scale && a.showText == b.showText;
}

// GoogleTest calls this to print a parameter when a comparison fails; without it the message would
// show raw bytes.
static void PrintTo(const QOXBanner::Parameter& p, std::ostream* out)
{
    *out << "{" << p.path << ", " << p.url << ", " << p.text << ", " << p.scale << ", " << p.showText << "}";
}

namespace {

// ---- definitions to parameters --------------------------------------------------------------------

struct ParameterRow {
    const char* name;
    // Builds the definitions; null stands for none.
    engine::Dictionary* (*make)();
    std::vector<QOXBanner::Parameter> parameters;
};

// The stage comes in as the fixture base and the row through WithParamInterface, because
// TestWithParam would bring a second fixture base of its own.
class QOXBannerParameterTest : public BannerStage, public ::testing::WithParamInterface<ParameterRow> {};

TEST_P(QOXBannerParameterTest, EachDictionaryOfTheListIsOneBanner)
{
    std::vector<QOXBanner::Parameter> out;
    QOXBanner::setupParameterList(GetParam().make(), out);
    EXPECT_EQ(out, GetParam().parameters);
}

INSTANTIATE_TEST_SUITE_P(
    Definitions, QOXBannerParameterTest,
    ::testing::Values(ParameterRow{"NoDefinitions", [] { return static_cast<engine::Dictionary*>(nullptr); }, {}},
                      ParameterRow{"NoList", [] { return engine::Dictionary::create(); }, {}},
                      ParameterRow{"ListIsNoArray",
                                   [] {
                                       auto* all = engine::Dictionary::create();
                                       // The key is there but holds a string, so a lookup that
                                       // checks only for presence would go on to treat it as an
                                       // array.
                                       all->setObject(engine::String::create("[]"), "list");
                                       return all;
                                   },
                                   {}},
                      ParameterRow{"OddElementsAreSkipped",
                                   [] {
                                       // Only the two dictionaries among the four elements become
                                       // banners, in their order. The paths show the rewriting:
                                       // "phtml/" goes in front with a single slash, whether or
                                       // not the path began with one, and the query "?v=3" is
                                       // dropped. The one scale_img of the whole definition is
                                       // given to every banner.
                                       return BannerStage::definitions(
                                           {engine::String::create("x"),
                                            BannerStage::banner("/img/banner/a.png?v=3", "quest/1", "A"),
                                            engine::Integer::create(5),
                                            BannerStage::banner("img/banner/b.png", "", "")},
                                           {{"scale_img", "0.5"}});
                                   },
                                   {{"phtml/img/banner/a.png", "quest/1", "A", 0.5f, false},
                                    {"phtml/img/banner/b.png", "", "", 0.5f, false}}},
                      ParameterRow{"MissingKeysAreEmptyAndTheScaleZero",
                                   [] { return BannerStage::definitions({engine::Dictionary::create()}, {}); },
                                   {{"", "", "", 0.0f, false}}}),
    [](const ::testing::TestParamInfo<ParameterRow>& info) { return std::string(info.param.name); });

// ---- one banner -------------------------------------------------------------------------------------

struct ImageRow {
    const char* name;
    const char* path;
    bool serverPack;
    // The picture's size, or zero when no banner is made.
    Size size;
};

class QOXBannerImageTest : public BannerStage, public ::testing::WithParamInterface<ImageRow> {
protected:
    // The row decides whether the server pack is there. Without it the no-image picture cannot
    // load either, which is the one case that gives no banner at all.
    bool withServerResources() const override { return GetParam().serverPack; }
};

TEST_P(QOXBannerImageTest, APictureThatDoesNotLoadGivesTheNoImagePictureOrNoBanner)
{
    QOXBanner::Parameter parameter;
    parameter.path = GetParam().path;
    QOXBanner* banner = QOXBanner::create(parameter);
    if (GetParam().size.width == 0.0f) {
        EXPECT_EQ(banner, nullptr);
        return;
    }
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getContentSize(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Pictures, QOXBannerImageTest,
                         ::testing::Values(ImageRow{"OwnPicture", "phtml/img/banner/a.png", true, Size(320, 100)},
                                           ImageRow{"MissingPicture", "phtml/img/banner/none.png", true,
                                                    Size(300, 100)},
                                           ImageRow{"EmptyPath", "", true, Size(300, 100)},
                                           ImageRow{"NeitherLoads", "phtml/img/banner/none.png", false, Size()}),
                         [](const ::testing::TestParamInfo<ImageRow>& info) { return std::string(info.param.name); });

TEST_F(BannerStage, ACaptionHangsJustBelowThePicture)
{
    // The fields are filled in the order path, url, text, scale, showText; the last one is what
    // asks for the caption.
    QOXBanner::Parameter parameter{"phtml/img/banner/a.png", "", "Event", 1.0f, true};
    QOXBanner* banner = QOXBanner::create(parameter);
    ASSERT_NE(banner, nullptr);
    ASSERT_EQ(banner->getChildrenCount(), 1u);
    auto* caption = dynamic_cast<engine::Label*>(banner->getChildren()[0]);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Event");
    const float frameWidth = director()->getFrameSize().width;
    // The font follows the frame width, with 22 as the size for a width of 640; a frame twice as
    // wide would give 44.
    EXPECT_FLOAT_EQ(caption->getSystemFontSize(), frameWidth / 640.0f * 22.0f);
    // Half of the 320 wide picture, so the caption is centred under it.
    EXPECT_FLOAT_EQ(caption->getPositionX(), 160.0f);
    // The label is placed by its middle: half its height below the picture's bottom edge and 4
    // more leaves a gap of 4.
    EXPECT_FLOAT_EQ(caption->getPositionY(), -caption->getContentSize().height * 0.5f - 4.0f);
}

TEST_F(BannerStage, AnAnimationDoesNotStartOverOneOfItsOwnTag)
{
    QOXBanner::Parameter parameter{"phtml/img/banner/a.png", "", "", 2.0f, false};
    // The reference keeps the banner alive after the exit has taken it off the scene, so that its
    // parent can still be read at the end.
    engine::RefPtr<QOXBanner> banner(QOXBanner::create(parameter));
    ASSERT_TRUE(banner);
    _scene->addChild(banner.get());
    EXPECT_FLOAT_EQ(banner->getScale(), 2.0f);
    banner->playEntry();
    // The entry starts at 1.2 times the banner's own scale, 2.0 * 1.2 = 2.4, and fully
    // transparent.
    EXPECT_FLOAT_EQ(banner->getScale(), 2.4f);
    EXPECT_EQ(banner->getOpacity(), 0);
    // This stops in the middle of the entry. With the 0.3 s stepped further down, 0.5 s have
    // passed in all, enough for the entry to finish.
    _driver.stepSeconds(0.2);
    const float halfWay = banner->getScale();
    // A second entry keeps the running one: no jump back to the start state.
    banner->playEntry();
    EXPECT_FLOAT_EQ(banner->getScale(), halfWay);
    _driver.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(banner->getScale(), 2.0f);
    EXPECT_EQ(banner->getOpacity(), 255);

    banner->playExit();
    _driver.stepSeconds(0.35);
    EXPECT_EQ(banner->getParent(), nullptr) << "the exit ends with the banner leaving";
}

// ---- links ----------------------------------------------------------------------------------------

enum class Lead { NativePage, WebScene, Browser, Refused };

// One link and the single way it must lead. The test checks every other way as well, so a link
// that opens two things at once fails.
struct LinkRow {
    const char* name;
    const char* url;
    Lead lead;
    // The web scene's access URL or the browser's URL.
    const char* target;
};

class QOXBannerLinkTest : public BannerStage, public ::testing::WithParamInterface<LinkRow> {};

TEST_P(QOXBannerLinkTest, ATapOnTheBoardFollowsTheLinkByItsScheme)
{
    auto* board = QOXBannerBoard::create();
    board->setPosition(Vec2(480.0f, 320.0f));
    _scene->addChild(board, 100);
    // The banner is in the middle of the board, where the tap will land. With an interval of 3 s
    // no slide can come during the half second stepped next.
    board->setup(
        definitions({banner("/img/banner/a.png", GetParam().url, "")},
                    {{"scale_img", "1"}, {"width", "600"}, {"height", "200"}, {"scale", "1"}, {"interval", "3"}}));
    _driver.stepSeconds(0.5);
    // The tap's last frame changes the scene; the web scene takes its access URL on its first update.
    _fingers.tap(Vec2(480.0f, 320.0f));

    const Lead lead = GetParam().lead;
    EXPECT_EQ(clicks(), 1);
    ASSERT_NE(shownScene(), nullptr);
    EXPECT_EQ(dynamic_cast<QOXScene*>(shownScene()) != nullptr, lead == Lead::NativePage);
    EXPECT_EQ(shownScene()->getSceneId() == scene_def::SCENE_WEB, lead == Lead::WebScene);
    // For a link that does not go to the web scene the access URL must have stayed empty.
    EXPECT_EQ(WebScene::_accessUrl, lead == Lead::WebScene ? GetParam().target : "");
    EXPECT_EQ(platformCalls("launchUrl"),
              lead == Lead::Browser ? std::vector<std::string>{GetParam().target} : std::vector<std::string>{});
    EXPECT_EQ(Loading::isShow(), lead == Lead::NativePage || lead == Lead::WebScene)
        << "only a way into the game waits behind the busy indicator";
    EXPECT_EQ(logged("not followed"), lead == Lead::Refused);
}

// The native scheme counts only at the very start of a link; inside another URL or a server path
// it is plain text and the outer link decides. A full URL on the game's own server is cut down to
// its path, "/event/top", and shown in the web scene, while another host goes to the browser.
INSTANTIATE_TEST_SUITE_P(
    Links, QOXBannerLinkTest,
    ::testing::Values(LinkRow{"NativeAtTheStart", "native://page/deck/", Lead::NativePage, ""},
                      LinkRow{"NativeInsideAForeignUrl", "https://example.org/?next=native://page/deck/", Lead::Browser,
                              "https://example.org/?next=native://page/deck/"},
                      LinkRow{"NativeInsideAServerPath", "quest/list?next=native://page/deck/", Lead::WebScene,
                              "quest/list?next=native://page/deck/"},
                      LinkRow{"ServerPath", "event/top?id=4", Lead::WebScene, "event/top?id=4"},
                      LinkRow{"GameServerUrl", "https://game.example:4430/event/top", Lead::WebScene, "/event/top"},
                      LinkRow{"ForeignHost", "https://example.org/news", Lead::Browser, "https://example.org/news"},
                      LinkRow{"OtherScheme", "javascript:alert(1)", Lead::Refused, ""}),
    [](const ::testing::TestParamInfo<LinkRow>& info) { return std::string(info.param.name); });

// ---- the board ------------------------------------------------------------------------------------

// A board of 600 x 200 at the middle of the screen, its banners 320 x 100 (the shown one covers
// (320, 270)-(640, 370)), sliding every 3 s, with a marker row of 90 x 20.
class QOXBannerBoardTest : public BannerStage {
protected:
    // Must match the "3" that makeBoard() passes by default, since the tests step time by this
    // number.
    static constexpr float kInterval = 3.0f;

    // A null scale image or interval leaves that key out.
    QOXBannerBoard* makeBoard(int banners, const char* scaleImage = "1", const char* interval = "3")
    {
        std::vector<engine::Ref*> list;
        for (int i = 0; i < banners; ++i) {
            // The banners share one picture, so the number in the link is what tells them apart.
            list.push_back(banner("/img/banner/a.png", "quest/" + std::to_string(i), ""));
        }
        // Numbers are given as strings, so the board has to parse them; the "abc" interval further
        // down relies on this.
        std::vector<std::pair<std::string, std::string>> numbers{{"width", "600"},      {"height", "200"},
                                                                 {"scale", "1"},        {"navi_width", "90"},
                                                                 {"navi_height", "20"}, {"navi_scale", "1"}};
        if (interval != nullptr) {
            numbers.emplace_back("interval", interval);
        }
        if (scaleImage != nullptr) {
            numbers.emplace_back("scale_img", scaleImage);
        }
        auto* board = QOXBannerBoard::create();
        board->setPosition(Vec2(480.0f, 320.0f));
        _scene->addChild(board, 100);
        board->setup(definitions(list, numbers));
        // One frame is stepped so that a test starts from a board that has already been updated.
        _driver.stepFrames(1);
        return board;
    }

    // The banner that shows now: the newest child of the banner tag.
    static QOXBanner* shown(QOXBannerBoard* board)
    {
        // While one banner slides out and the next comes in, both may be children with the same
        // tag, so the loop runs to the end and keeps the last one.
        QOXBanner* last = nullptr;
        for (engine::Node* child : board->getChildren()) {
            if (auto* banner = dynamic_cast<QOXBanner*>(child); banner != nullptr && child->getTag() == 103) {
                last = banner;
            }
        }
        return last;
    }

    // The lit marker, or -1 when none or more than one is lit.
    static int litMarker(QOXBannerBoard* board)
    {
        int lit = -1;
        // A marker counts as lit when it shows the very texture the cache holds for the active
        // image, so pointers are compared.
        engine::Texture2D* white =
            engine::TextureCache::getInstance()->addImage(QOXPagingNavigationMarkSprite::kActiveImage);
        engine::Array* markers = board->getNavigation()->getMarks();
        for (std::size_t i = 0; i < markers->count(); ++i) {
            auto* marker = dynamic_cast<QOXPagingNavigationMarkSprite*>(markers->getObjectAtIndex(i));
            if (marker != nullptr && white != nullptr && marker->getTexture() == white) {
                // A second lit marker is an error of its own. Returning -1 makes the comparison
                // with an index fail instead of hiding it.
                if (lit != -1) {
                    return -1;
                }
                lit = static_cast<int>(i);
            }
        }
        return lit;
    }

    // The direction is that of the finger: moving right by 160 shows the next banner, moving left
    // the previous one.
    void flickRight() { _fingers.flick(Vec2(400.0f, 320.0f), Vec2(560.0f, 320.0f)); }
    void flickLeft() { _fingers.flick(Vec2(560.0f, 320.0f), Vec2(400.0f, 320.0f)); }
};

TEST_F(QOXBannerBoardTest, SetUpSizesTheBoardAndPutsTheMarkersBelowIt)
{
    QOXBannerBoard* board = makeBoard(3);
    EXPECT_EQ(board->getTag(), 100);
    EXPECT_EQ(board->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(board->getContentSize(), Size(600.0f, 200.0f));
    EXPECT_FLOAT_EQ(board->getInterval(), kInterval);
    QOXPagingNavigation* navigation = board->getNavigation();
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->getParent(), board);
    // The marker row is centred, (600 - 90) / 2 = 255, and hangs its own height of 20 below the
    // board's bottom edge.
    EXPECT_EQ(navigation->getPosition(), Vec2(255.0f, -20.0f));
    ASSERT_EQ(navigation->getMarks()->count(), 3u);
    // The middle one of three markers stands at the centre of the 90 x 20 row.
    EXPECT_EQ(static_cast<engine::Node*>(navigation->getMarks()->getObjectAtIndex(1))->getPosition(),
              Vec2(45.0f, 10.0f));
    EXPECT_EQ(litMarker(board), 0);
    QOXBanner* banner = shown(board);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getPosition(), Vec2(300.0f, 100.0f));
    GardenTouchLayer* area = board->getTouchLayer(banner);
    ASSERT_NE(area, nullptr);
    // The touch area is as large as the banner's picture, not as the board, so the empty margin
    // around the picture is not part of it.
    EXPECT_EQ(area->getContentSize(), Size(320.0f, 100.0f));
    EXPECT_TRUE(area->isSwallow());
    EXPECT_TRUE(board->isAutomaticUpdateRunning());
}

// A missing scale_img is read as 0 and not as 1, so the banner exists but has no visible size,
// even after the time for its entry has passed.
TEST_F(QOXBannerBoardTest, WithoutScaleImageTheBoardsBannersHaveScaleZero)
{
    QOXBannerBoard* board = makeBoard(2, nullptr);
    _driver.stepSeconds(0.5);
    ASSERT_NE(shown(board), nullptr);
    EXPECT_FLOAT_EQ(shown(board)->getScale(), 0.0f);
}

TEST_F(QOXBannerBoardTest, DefinitionsWithoutBannersShowNothing)
{
    QOXBannerBoard* board = makeBoard(0);
    EXPECT_EQ(board->getBannerCount(), 0);
    EXPECT_EQ(board->getChildrenCount(), 0u);
    EXPECT_FALSE(board->isAutomaticUpdateRunning());
    // Null definitions are accepted as well, and leave the empty board as it was.
    board->setup(nullptr);
    EXPECT_EQ(board->getChildrenCount(), 0u);
}

enum class Step { FlickRight, FlickLeft, Timer, ArrowNext, ArrowPrev };

// Steps run in order from banner 0, and index is where the board must stand after the last one.
struct IndexRow {
    const char* name;
    int banners;
    bool loop;
    std::vector<Step> steps;
    int index;
};

class QOXBannerBoardIndexTest : public QOXBannerBoardTest, public ::testing::WithParamInterface<IndexRow> {};

TEST_P(QOXBannerBoardIndexTest, GesturesAndTheTimerMoveTheShownBannerAndItsMarker)
{
    const IndexRow& row = GetParam();
    QOXBannerBoard* board = makeBoard(row.banners);
    board->setLoop(row.loop);
    // The arrows are set up for every row, so they must not get in the way of flicks and the timer
    // either.
    board->setupControlButton(board);
    for (Step step : row.steps) {
        switch (step) {
        case Step::FlickRight:
            flickRight();
            break;
        case Step::FlickLeft:
            flickLeft();
            break;
        case Step::Timer:
            // A full interval brings one slide by itself. Together with the half second after each
            // step, three timer steps make 10.5 s, which holds three slides.
            _driver.stepSeconds(kInterval);
            break;
        case Step::ArrowNext:
            // The board reaches from 480 - 300 = 180 to 480 + 300 = 780 on screen, and each arrow
            // stands 10 inside its edge.
            _fingers.tap(Vec2(780.0f - 10.0f, 320.0f));
            break;
        case Step::ArrowPrev:
            _fingers.tap(Vec2(180.0f + 10.0f, 320.0f));
            break;
        }
        // Lets the slide finish before the next step, and is far too short for the timer to add a
        // slide.
        _driver.stepSeconds(0.5);
    }
    EXPECT_EQ(board->getShowingIndex(), row.index);
    // The index, the lit marker and the banner on show are checked separately, as each could fall
    // behind the others.
    EXPECT_EQ(litMarker(board), row.index);
    ASSERT_NE(shown(board), nullptr);
    EXPECT_EQ(shown(board)->getParameter().url, "quest/" + std::to_string(row.index));
}

// With loop on, the index wraps: three flicks go 0, 1, 2, 0, and the arrows in the last row go 0,
// 2, 1, 2. With it off, a step past either end changes nothing. Two banners under the timer go 1,
// 0, 1. A single banner has nothing to slide to.
INSTANTIATE_TEST_SUITE_P(
    Slides, QOXBannerBoardIndexTest,
    ::testing::Values(
        IndexRow{"FlickRightShowsTheNext", 3, true, {Step::FlickRight}, 1},
        IndexRow{"FlickLeftFromTheFirstWrapsToTheLast", 3, true, {Step::FlickLeft}, 2},
        IndexRow{"FlickLeftFromTheFirstWithoutLoopStays", 3, false, {Step::FlickLeft}, 0},
        IndexRow{"PastTheLastWrapsToTheFirst", 3, true, {Step::FlickRight, Step::FlickRight, Step::FlickRight}, 0},
        IndexRow{"PastTheLastWithoutLoopStays", 3, false, {Step::FlickRight, Step::FlickRight, Step::FlickRight}, 2},
        IndexRow{"TheTimerSlidesAndWraps", 2, true, {Step::Timer, Step::Timer, Step::Timer}, 1},
        IndexRow{"OneBannerIgnoresFlicks", 1, true, {Step::FlickRight, Step::FlickLeft}, 0},
        IndexRow{"OneBannerNeverSlides", 1, true, {Step::Timer, Step::Timer}, 0},
        IndexRow{"ArrowsStepBothWays", 3, true, {Step::ArrowPrev, Step::ArrowPrev, Step::ArrowNext}, 2}),
    [](const ::testing::TestParamInfo<IndexRow>& info) { return std::string(info.param.name); });

TEST_F(QOXBannerBoardTest, TheFirstSlideComesAfterOneFullInterval)
{
    QOXBannerBoard* board = makeBoard(3);
    // Time is checked just before and just after the mark: at 2.9 s the first banner still shows,
    // at 3.1 s the second.
    _driver.stepSeconds(kInterval - 0.1);
    EXPECT_EQ(board->getShowingIndex(), 0);
    _driver.stepSeconds(0.2);
    EXPECT_EQ(board->getShowingIndex(), 1);
}

// An interval the server left out, or gave as zero or less, would slide on every frame.
TEST_F(QOXBannerBoardTest, AnUnusableIntervalSlidesAtTheDefaultOne)
{
    // The cast gives the null the same type as the strings, which the braced list needs for its
    // element type to be deduced.
    for (const char* interval : {static_cast<const char*>(nullptr), "0", "-2", "abc"}) {
        SCOPED_TRACE(interval != nullptr ? interval : "missing");
        QOXBannerBoard* board = makeBoard(3, "1", interval);
        EXPECT_FLOAT_EQ(board->getInterval(), QOXBannerBoard::kDefaultInterval);
        _driver.stepSeconds(QOXBannerBoard::kDefaultInterval - 0.1);
        EXPECT_EQ(board->getShowingIndex(), 0);
        _driver.stepSeconds(0.2);
        EXPECT_EQ(board->getShowingIndex(), 1);
        // The clock is now 0.1 s past the first slide, so one more interval ends just past the
        // second and proves that the slides keep coming at that pace.
        _driver.stepSeconds(QOXBannerBoard::kDefaultInterval);
        EXPECT_EQ(board->getShowingIndex(), 2);
        // The next round puts its board in the same place of the same scene, so this one has to
        // leave first.
        board->removeFromParent();
    }
}

TEST_F(QOXBannerBoardTest, TouchingABannerStopsTheSlidesAndLiftingRestartsAFullInterval)
{
    QOXBannerBoard* board = makeBoard(3);
    // Two of the three seconds are used up before the touch. If the old countdown went on after
    // lifting, a slide would come 1 s later and the check at 2.9 s would fail.
    _driver.stepSeconds(2.0);
    _fingers.began(Vec2(480.0f, 320.0f));
    EXPECT_FALSE(board->isAutomaticUpdateRunning());
    // Longer than the interval, so a timer still running would show, and long enough for the press
    // not to count as a tap.
    _driver.stepSeconds(5.0);
    EXPECT_EQ(board->getShowingIndex(), 0);
    _fingers.ended(Vec2(480.0f, 320.0f));
    EXPECT_TRUE(board->isAutomaticUpdateRunning());
    EXPECT_EQ(clicks(), 0) << "a long press is no tap";
    _driver.stepSeconds(kInterval - 0.1);
    EXPECT_EQ(board->getShowingIndex(), 0);
    _driver.stepSeconds(0.2);
    EXPECT_EQ(board->getShowingIndex(), 1);
}

TEST_F(QOXBannerBoardTest, APressedBannerGrowsAndComesBackWhenTheFingerLeavesIt)
{
    QOXBannerBoard* board = makeBoard(2);
    // The entry animation changes the scale too, so it has to be over before the press is
    // measured.
    _driver.stepSeconds(0.5);
    QOXBanner* banner = shown(board);
    _fingers.began(Vec2(480.0f, 320.0f));
    _driver.stepSeconds(0.1);
    EXPECT_FLOAT_EQ(banner->getScale(), 1.2f);
    // Out of the area: released as by a cancel, and the slides run again.
    _fingers.moved(Vec2(480.0f, 500.0f));
    EXPECT_TRUE(board->isAutomaticUpdateRunning());
    _driver.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(banner->getScale(), 1.0f);
    _fingers.ended(Vec2(480.0f, 500.0f));
}

TEST_F(QOXBannerBoardTest, AnInactiveBoardIgnoresTouches)
{
    QOXBannerBoard* board = makeBoard(3);
    board->setActive(false);
    EXPECT_FALSE(board->isActive());
    // Both a flick and a tap are tried, because a flick would change the index and a tap would
    // make a click and follow the link.
    flickRight();
    _fingers.tap(Vec2(480.0f, 320.0f));
    EXPECT_EQ(board->getShowingIndex(), 0);
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(shownScene(), _scene);
}

TEST_F(QOXBannerBoardTest, TheArrowsSitAtTheSidesAndGrowFromTheirOwnScale)
{
    QOXBannerBoard* board = makeBoard(3);
    board->setupControlButton(board);
    engine::Node* prev = board->getChildByTag(101);
    engine::Node* next = board->getChildByTag(102);
    ASSERT_NE(prev, nullptr);
    ASSERT_NE(next, nullptr);
    // Arrows stand 10 in from the left and right edges at half the board's height.
    EXPECT_EQ(prev->getPosition(), Vec2(10.0f, 100.0f));
    EXPECT_EQ(next->getPosition(), Vec2(590.0f, 100.0f));
    EXPECT_FLOAT_EQ(board->getDefaultScale(101), 0.5f);
    // A tag that has no scale of its own stored gives 1.
    EXPECT_FLOAT_EQ(board->getDefaultScale(7), 1.0f);
    ASSERT_NE(board->getTouchLayer(next), nullptr);
    EXPECT_EQ(board->getTouchLayer(next)->getContentSize(), Size(64.0f, 96.0f));

    // The right arrow at 590 on the board is at 180 + 590 = 770 on screen.
    _fingers.began(Vec2(770.0f, 320.0f));
    _driver.stepSeconds(0.1);
    // The press multiplies the arrow's own scale, 0.5 * 1.2 = 0.6; growing to a fixed 1.2 would
    // make it jump to more than double its size.
    EXPECT_FLOAT_EQ(next->getScale(), 0.6f);
    _fingers.cancelled(Vec2(770.0f, 320.0f));
    _driver.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(next->getScale(), 0.5f);
}

TEST_F(QOXBannerBoardTest, WithoutArrowPicturesTheBoardHasNoArrows)
{
    QOXBannerBoard* board = makeBoard(2);
    // Null takes the place of the object the other tests pass here, and neither arrow may be made
    // then.
    board->setupControlButton(nullptr);
    EXPECT_EQ(board->getChildByTag(101), nullptr);
    EXPECT_EQ(board->getChildByTag(102), nullptr);
}

TEST_F(QOXBannerBoardTest, LeavingTheStageStopsTheSlides)
{
    QOXBannerBoard* board = makeBoard(3);
    // Leaving the scene could free the board, so a reference holds it for the check that follows.
    engine::RefPtr<QOXBannerBoard> keep(board);
    board->removeFromParent();
    EXPECT_FALSE(board->isAutomaticUpdateRunning());
}

TEST_F(QOXBannerBoardTest, AnIndexOutsideTheListGivesADefaultParameter)
{
    QOXBannerBoard* board = makeBoard(2);
    EXPECT_EQ(board->getParameterByIndex(1).url, "quest/1");
    // The nearest indexes outside the valid 0 and 1, one on each side. The default parameter has
    // scale 1, unlike one read from definitions without scale_img, which has 0.
    for (int index : {-1, 2}) {
        QOXBanner::Parameter parameter = board->getParameterByIndex(index);
        EXPECT_EQ(parameter.path, "");
        EXPECT_FLOAT_EQ(parameter.scale, 1.0f);
    }
}

} // namespace
