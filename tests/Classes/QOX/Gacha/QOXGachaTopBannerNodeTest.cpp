/*
 * Drives the banner carousel of the gacha top page with real touches and direct calls, and checks
 * where its container, index and dots end up. Real banners have positions 1 to n, each 640 wide,
 * so position p is on show when the container stands at -640 * p. With two or more banners,
 * position 0 holds a copy of the last and n + 1 a copy of the first; a step off either end slides
 * onto the copy and then jumps to the real banner. The observer hears the position slid to, which
 * may be a copy's. Most tests call fill first and settle after a slide.
 */
#include "QOX/Gacha/QOXGachaTopBannerNode.h"

#include "Core/Touch/GardenTouchLayer.h"
#include "Core/Widget/QOXBanner.h"
#include "QOX/Gacha/QOXGachaTopBannerNodeObserver.h"

#include "Classes/Core/Widget/WrappingPageDrags.h"

#include "engine/director/Director.h"
#include "engine/render/TreeDump.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The pictures differ in size and are all smaller than the 640 x 200 view, so an area taken from
// the picture can be told from one taken from the view.
constexpr const char* kA = "phtml/img/banner/a.png"; // 320 x 100
constexpr const char* kB = "phtml/img/banner/b.png"; // 320 x 120
constexpr const char* kC = "phtml/img/banner/c.png"; // 200 x 80

// What the page hears of the carousel.
struct HeardCarousel : QOXGachaTopBannerNodeObserver {
    // The index is read during the call, before the jump that ends a wrap, so a wrap is recorded
    // as 4 or 0 and not as the real banner it lands on.
    void slideBanner(QOXGachaTopBannerNode* node) override { slides.push_back(node->getIndex()); }
    void selectedBanner(QOXGachaTopBannerNode* node) override
    {
        (void)node;
        ++taps;
    }
    std::vector<int> slides;
    int taps = 0;
};

// The carousel read from its layout file on a running scene, its origin (the middle of the banner
// on show) at (320, 300) of the 960 x 640 screen, so its 640 x 200 view spans x 0 to 640 and y 200
// to 400; the banner pictures of tests/data/banner and the downloaded half of the sample pack (the
// layout, the dots, the arrows, the no-image picture) on the search paths; warnings and errors
// are collected.
class QOXGachaTopBannerNodeTest : public testsupport::EngineTestFixture {
protected:
    QOXGachaTopBannerNodeTest() : EngineTestFixture(testsupport::LogCapture::Format::Message, engine::LogLevel::Warning)
    {
    }

    std::vector<std::string> searchPaths() const override
    {
        return {testData("banner/"), testsupport::serverResourcesPath()};
    }

    void SetUp() override
    {
        EngineTestFixture::SetUp();
        _scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(_scene);
        _driver.stepFrames(1);
        _carousel = QOXGachaTopBannerNode::createFromCcbi();
        ASSERT_NE(_carousel, nullptr);
        _carousel->setPosition(engine::Vec2(320.0f, 300.0f));
        _carousel->setObserver(&_heard);
        // A carousel takes a list only after it has entered the stage, so it is added to the
        // running scene and a frame is stepped before a test can call fill.
        _scene->addChild(_carousel);
        _driver.stepFrames(1);
    }

    // The key is the position to start at, counted from 1. Slides heard up to the end of the fill
    // are forgotten, so a test sees its own; taps are kept.
    void fill(const std::vector<std::string>& paths, int key = 1)
    {
        _carousel->updateBannerList(paths, key);
        settle();
        _heard.slides.clear();
    }
    // A slide (0.4 s) and the jump after it.
    void settle() { _driver.stepSeconds(0.5); }

    // The banners held, left to right: x, tag and picture.
    std::vector<std::tuple<float, int, std::string>> banners() const
    {
        std::vector<std::tuple<float, int, std::string>> held;
        for (engine::Node* child : _carousel->getBannerNode()->getChildren()) {
            auto* banner = dynamic_cast<QOXBanner*>(child);
            held.emplace_back(child->getPositionX(), child->getTag(),
                              banner != nullptr ? banner->getParameter().path : "not a banner");
        }
        // The order of the children need not be their order on screen. The tuples compare by x
        // first, so sorting puts the banners from left to right.
        std::sort(held.begin(), held.end());
        return held;
    }
    // Every selected dot is returned, so two lit at once, or none, would fail a comparison with a
    // single tag.
    std::vector<int> selectedDots() const
    {
        std::vector<int> tags;
        for (engine::Node* child : _carousel->getSwitchMenu()->getChildren()) {
            if (auto* dot = dynamic_cast<engine::MenuItem*>(child); dot != nullptr && dot->isSelected()) {
                tags.push_back(dot->getTag());
            }
        }
        return tags;
    }
    // Dots carry their banner's position as tag, counted from 1; a tag without a dot gives null.
    engine::MenuItem* dot(int tag) const
    {
        return dynamic_cast<engine::MenuItem*>(_carousel->getSwitchMenu()->getChildByTag(tag));
    }
    float containerX() const { return _carousel->getScrollContainer()->getPositionX(); }
    // A finger dragged across the view, clear of the buttons, over half a second.
    void dragBy(float dx)
    {
        // This point lies 30 above the middle, still on each of the three pictures: the lowest is
        // 80 high and reaches 40 up. A drag thus begins where a tap would count.
        const engine::Vec2 from(320.0f, 330.0f);
        _fingers.drag(from, from + engine::Vec2(dx, 0.0f), 0.5);
        settle();
    }

    engine::Scene* _scene = nullptr;
    QOXGachaTopBannerNode* _carousel = nullptr;
    HeardCarousel _heard;
    testsupport::FrameDriver _driver;
    // The injector is built from the driver, so it must be declared after it: members are
    // initialised in the order of their declaration.
    testsupport::TouchInjector _fingers{_driver};
};

// One list with its starting key and everything expected from it; banners gives x, tag and picture
// from left to right.
struct LayoutCase {
    const char* name;
    std::vector<std::string> paths;
    int key;
    std::vector<std::tuple<float, int, std::string>> banners;
    float contentWidth; // 0: the content size is left as the layout made it
    float offset;
    std::vector<int> selected;
    float menuX;
};

TEST_F(QOXGachaTopBannerNodeTest, BannersLieBetweenACopyOfTheLastAndACopyOfTheFirst)
{
    // Three banners and two copies take 5 * 640 = 3200, and key 2 puts the container at -1280.
    // Dots stand at 0, 32 and 64, so moving their menu by -32 centres the row. A single banner
    // still stands at 640 with position 1, so the offset of -640 follows the same rule without
    // copies.
    const LayoutCase cases[] = {
        {"three banners with key 2",
         {kA, kB, kC},
         2,
         {{0, 0, kC}, {640, 1, kA}, {1280, 2, kB}, {1920, 3, kC}, {2560, 4, kA}},
         3200,
         -1280,
         {2},
         -32},
        {"two banners", {kA, kB}, 1, {{0, 0, kB}, {640, 1, kA}, {1280, 2, kB}, {1920, 3, kA}}, 2560, -640, {1}, -16},
        {"one banner, no copies", {kC}, 1, {{640, 1, kC}}, 0, -640, {1}, 0},
    };
    // The cases share one carousel and their lists get shorter, so a banner or dot left over from
    // the case before would show up.
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.paths, c.key);
        EXPECT_EQ(banners(), c.banners);
        if (c.contentWidth > 0.0f) {
            EXPECT_EQ(_carousel->getScrollView()->getContentSize(), engine::Size(c.contentWidth, 200.0f));
            EXPECT_EQ(_carousel->getScrollContainer()->getContentSize().width, c.contentWidth);
        }
        EXPECT_EQ(containerX(), c.offset);
        EXPECT_EQ(_carousel->getIndex(), c.key);
        EXPECT_EQ(selectedDots(), c.selected);
        // This index counts the copies: 4 for three banners, 0 for a single one. The menu index
        // below counts the dots alone.
        EXPECT_EQ(_carousel->getLastBannerIndex(), static_cast<int>(c.banners.size()) - 1);
        EXPECT_EQ(_carousel->getLastMenuItemIndex(), static_cast<int>(c.paths.size()) - 1);
        // The dots: 32 apart at half size, the row centred below the view.
        EXPECT_EQ(_carousel->getSwitchMenu()->getPositionX(), c.menuX);
        EXPECT_EQ(dot(static_cast<int>(c.paths.size()))->getPositionX(),
                  32.0f * static_cast<float>(c.paths.size() - 1));
        EXPECT_FLOAT_EQ(dot(1)->getScale(), 0.5f);
    }
    EXPECT_TRUE(_heard.slides.empty()) << "filling the carousel is no slide";
    // Pictures go by the pack's name, so dumps do not depend on where the pack is installed.
    const std::string tree = engine::dumpTree(_scene);
    EXPECT_NE(tree.find("image=\"phtml/img/banner/c.png\""), std::string::npos) << tree;
    EXPECT_EQ(tree.find(testData("banner/")), std::string::npos);
    EXPECT_EQ(logCount(), 0u) << "every picture is in the pack";
}

TEST_F(QOXGachaTopBannerNodeTest, EachBannerHasATapAreaOfItsPictureThatReachesTheObserver)
{
    fill({kA, kB, kC}, 2);
    auto* banner = dynamic_cast<QOXBanner*>(_carousel->getBannerNode()->getChildByTag(2));
    ASSERT_NE(banner, nullptr);
    // The tap area is a child of the banner and has the same tag as the banner. Its position is
    // the middle of the 320 x 120 picture.
    auto* area = dynamic_cast<GardenTouchLayer*>(banner->getChildByTag(2));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getContentSize(), engine::Size(320, 120));
    EXPECT_EQ(area->getPosition(), engine::Vec2(160, 60));
    EXPECT_FALSE(area->isSwallow()) << "the view must still get the drags";

    // The banner on show stands in the middle of the view.
    _fingers.tap(engine::Vec2(320.0f, 300.0f));
    EXPECT_EQ(_heard.taps, 1);
    EXPECT_EQ(_carousel->getIndex(), 2) << "a tap does not slide";
    // Beside the picture (320 wide about x 320) nothing is tapped.
    _fingers.tap(engine::Vec2(120.0f, 300.0f));
    EXPECT_EQ(_heard.taps, 1);
    // Without an observer a tap is only a tap.
    _carousel->setObserver(nullptr);
    _fingers.tap(engine::Vec2(320.0f, 300.0f));
    // The observer is put back before the check, so the unchanged count belongs to the tap made
    // without it.
    _carousel->setObserver(&_heard);
    EXPECT_EQ(_heard.taps, 1);
}

TEST_F(QOXGachaTopBannerNodeTest, NextAndPrevWrapThroughTheCopiesAndTellTheObserverTheCopy)
{
    fill({kA, kB, kC}, 3);
    // Next from banner 3: onto the copy of banner 1, then the jump to banner 1.
    ASSERT_TRUE(_fingers.tap(_carousel->getNextButton()));
    // The observer is told before the slide has ended, with the copy's position, while the dot
    // already shows the real banner.
    EXPECT_EQ(_heard.slides, std::vector<int>{4}) << "the page turns 4 into gacha 1";
    EXPECT_EQ(selectedDots(), std::vector<int>{1});
    EXPECT_FALSE(_carousel->getScrollView()->isTouchEnabled()) << "no touches while the wrap runs";
    _driver.stepSeconds(0.2);
    // Banner 3 rests at -1920 and the copy of banner 1 at -2560. Being past -1920 halfway shows
    // that the carousel moves on in the same direction and does not run back over banner 2.
    EXPECT_LT(containerX(), -1920.0f);
    settle();
    EXPECT_EQ(_carousel->getIndex(), 1);
    // The copy at -2560 and the banner at -640 look the same, so the jump between them is not
    // seen, and the next step starts from a real position again.
    EXPECT_EQ(containerX(), -640.0f);
    EXPECT_TRUE(_carousel->getScrollView()->isTouchEnabled());

    // Prev from banner 1: onto the copy of banner 3, then the jump to banner 3.
    ASSERT_TRUE(_fingers.tap(_carousel->getPrevButton()));
    // The mirror image: the container slides from -640 to 0, where the copy of banner 3 lies, and
    // then jumps to -1920.
    EXPECT_EQ(_heard.slides, (std::vector<int>{4, 0})) << "the page turns 0 into the last gacha";
    EXPECT_EQ(selectedDots(), std::vector<int>{3});
    settle();
    EXPECT_EQ(_carousel->getIndex(), 3);
    EXPECT_EQ(containerX(), -1920.0f);

    // An ordinary step in between.
    _carousel->slideBannerPrev();
    settle();
    EXPECT_EQ(_heard.slides, (std::vector<int>{4, 0, 2}));
    EXPECT_EQ(containerX(), -1280.0f);
    EXPECT_EQ(selectedDots(), std::vector<int>{2});
}

TEST_F(QOXGachaTopBannerNodeTest, ASecondPressDuringAWrapIsRefused)
{
    fill({kA, kB, kC}, 3);
    _carousel->slideBannerNext();
    _driver.stepFrames(3);
    // The tap still reaches the button, so it is the carousel that refuses the step. Another step
    // from position 4 would lead to 5, where no banner lies.
    ASSERT_TRUE(_fingers.tap(_carousel->getNextButton()));
    ASSERT_TRUE(_fingers.tap(dot(2)));
    _carousel->slideBannerPrev();
    // The dot for 2 and the call to go back were turned down as well: the index is still the
    // copy's.
    EXPECT_EQ(_carousel->getIndex(), 4) << "the wrap goes on";
    EXPECT_EQ(_heard.slides, std::vector<int>{4});
    settle();
    EXPECT_EQ(_carousel->getIndex(), 1);
    EXPECT_EQ(containerX(), -640.0f);
    // Once it has landed the next press goes through.
    _carousel->slideBannerNext();
    settle();
    // The refused presses were not stored for later: the first slide heard after the wrap is the
    // new one, from 1 to 2.
    EXPECT_EQ(_heard.slides, (std::vector<int>{4, 2}));
    EXPECT_EQ(containerX(), -1280.0f);
}

TEST_F(QOXGachaTopBannerNodeTest, ADragTurnsTheCarouselOnlyPastAFifthOfTheWidth)
{
    // A fifth of the 640 wide view is 128. Starting at banner 2 leaves a real banner on either
    // side, so a single turn in either direction needs no wrap.
    for (const widgettest::WrappingPageDrag& c : widgettest::kWrappingPageDragsFromTheSecond) {
        SCOPED_TRACE(c.name);
        // Filling again brings each case back to banner 2, whatever the drag before it did.
        fill({kA, kB, kC}, 2);
        dragBy(c.dx);
        EXPECT_EQ(_carousel->getIndex(), c.position);
        EXPECT_EQ(containerX(), -640.0f * static_cast<float>(c.position)) << "whole banners, not where the finger left";
        EXPECT_EQ(selectedDots(), std::vector<int>{c.position});
        EXPECT_EQ(_heard.slides, std::vector<int>{c.position}) << "a spring back is a slide too";
        // fill does not reset the taps, so this covers the drags of the earlier cases too.
        EXPECT_EQ(_heard.taps, 0) << "a drag is no tap";
    }
}

TEST_F(QOXGachaTopBannerNodeTest, ADotTapSlidesToItsBanner)
{
    fill({kA, kB, kC});
    ASSERT_TRUE(_fingers.tap(dot(3)));
    // The slide from 1 to 3 passes banner 2 but is heard once, with its goal.
    EXPECT_EQ(_heard.slides, std::vector<int>{3});
    settle();
    EXPECT_EQ(_carousel->getIndex(), 3);
    EXPECT_EQ(containerX(), -1920.0f);
    EXPECT_EQ(selectedDots(), std::vector<int>{3});
    // A sender that is no dot is ignored.
    _carousel->actionOfMenuItem(nullptr);
    EXPECT_EQ(_heard.slides, std::vector<int>{3});
}

TEST_F(QOXGachaTopBannerNodeTest, OneBannerNeitherScrollsNorShowsItsButtonsUntilALongerList)
{
    // The longer list comes first, so the single banner has to switch off scrolling, dots and
    // buttons that were on.
    fill({kA, kB, kC}, 2);
    fill({kB});
    EXPECT_FALSE(_carousel->getScrollView()->isTouchEnabled());
    EXPECT_FALSE(_carousel->getSwitchMenu()->isEnabled());
    for (engine::ControlButton* button : {_carousel->getPrevButton(), _carousel->getNextButton()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isVisible());
        EXPECT_FALSE(button->isEnabled());
    }
    // These calls go round the disabled controls and show that the carousel itself refuses to
    // slide a single banner. Position 0 would be a copy, which such a list does not have.
    _carousel->slideBannerNext();
    _carousel->slideBannerPrev();
    _carousel->slideBanner(0);
    // The result of the tap is not checked here, since the menu is switched off; what counts is
    // that nothing moves.
    _fingers.tap(dot(1));
    dragBy(-200.0f);
    settle();
    EXPECT_EQ(containerX(), -640.0f);
    EXPECT_EQ(_carousel->getIndex(), 1);
    EXPECT_TRUE(_heard.slides.empty());
    // The banner is still tapped.
    _fingers.tap(engine::Vec2(320.0f, 300.0f));
    EXPECT_EQ(_heard.taps, 1);

    // Two banners are enough to scroll again, so everything switched off above has to come back.
    fill({kA, kC});
    EXPECT_TRUE(_carousel->getScrollView()->isTouchEnabled());
    EXPECT_TRUE(_carousel->getSwitchMenu()->isEnabled());
    EXPECT_TRUE(_carousel->getNextButton()->isVisible());
    EXPECT_TRUE(_carousel->getNextButton()->isEnabled());
    ASSERT_TRUE(_fingers.tap(_carousel->getNextButton()));
    settle();
    EXPECT_EQ(_carousel->getIndex(), 2);
}

TEST_F(QOXGachaTopBannerNodeTest, AnEmptyListLeavesNothingToSlide)
{
    fill({kA, kB, kC}, 2);
    // Emptying a filled carousel shows that the old banners and dots are removed.
    fill({});
    EXPECT_EQ(_carousel->getBannerNode()->getChildrenCount(), 0u);
    EXPECT_EQ(_carousel->getSwitchMenu()->getChildrenCount(), 0u);
    // Both indices are the count less one, so an empty list gives -1.
    EXPECT_EQ(_carousel->getLastBannerIndex(), -1);
    EXPECT_EQ(_carousel->getLastMenuItemIndex(), -1);
    EXPECT_FALSE(_carousel->getScrollView()->isTouchEnabled());
    EXPECT_FALSE(_carousel->getNextButton()->isVisible());
    EXPECT_FALSE(_carousel->getPrevButton()->isEnabled());
    // The test expects no particular position for an empty carousel, just that none of the
    // following attempts moves it.
    const float before = containerX();
    _carousel->slideBannerNext();
    _carousel->slideBannerPrev();
    _carousel->slideBanner(3);
    _carousel->actionOfMenuItem(nullptr);
    dragBy(-200.0f);
    settle();
    EXPECT_EQ(containerX(), before);
    EXPECT_TRUE(_heard.slides.empty());

    // A carousel that has not entered the stage yet takes no list.
    engine::RefPtr<QOXGachaTopBannerNode> offStage(QOXGachaTopBannerNode::createFromCcbi());
    ASSERT_NE(offStage, nullptr);
    // With the log emptied, the message found below must come from the calls that follow.
    clearLog();
    offStage->updateBannerList({kA, kB});
    offStage->slideBannerNext();
    // The list was dropped and not kept for later, so the count is still that of an empty
    // carousel.
    EXPECT_EQ(offStage->getLastBannerIndex(), -1);
    EXPECT_TRUE(logged("before the carousel was built"));
}

TEST_F(QOXGachaTopBannerNodeTest, AMissingOrRefusedPictureShowsTheNoImageBannerWithOneWarning)
{
    clearLog();
    fill({kA, "phtml/img/qox/gacha/nowhere.png", "../outside.png"});
    // The last banner's path is refused, so its copy at position 0 shows the no-image picture too.
    // Positions and tags are those of a list whose pictures all load.
    const std::vector<std::tuple<float, int, std::string>> expected = {{0, 0, QOXBanner::kDefaultImage},
                                                                       {640, 1, kA},
                                                                       {1280, 2, QOXBanner::kDefaultImage},
                                                                       {1920, 3, QOXBanner::kDefaultImage},
                                                                       {2560, 4, kA}};
    EXPECT_EQ(banners(), expected);
    const std::vector<std::string> lines = logLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("not in the pack") != std::string::npos; }),
              1);
    // The refused path stands for two banners, position 3 and its copy at 0, yet it is logged
    // once.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("unsafe") != std::string::npos; }),
              1);
    // The carousel still turns through them.
    _carousel->slideBannerNext();
    settle();
    EXPECT_EQ(_carousel->getIndex(), 2);
}

TEST_F(QOXGachaTopBannerNodeTest, ACarouselRemovedDuringAWrapLeavesNothingRunning)
{
    fill({kA, kB, kC}, 3);
    _carousel->slideBannerNext();
    _driver.stepFrames(3);
    // The fixture holds a plain pointer, so leaving the parent destroys the carousel in the middle
    // of its slide. The pointer is cleared so that nothing uses it afterwards.
    _carousel->removeFromParent();
    _carousel = nullptr;
    // The wrap's jump would reach the destroyed carousel.
    _driver.stepSeconds(0.5);
    // The one slide heard is the start of the wrap; nothing followed the removal.
    EXPECT_EQ(_heard.slides, std::vector<int>{4});
}

} // namespace
