/*
 * Checks the scrolling list of banners: its layout, its frame, and what touches and the back key
 * do to it. makeList() builds the list on the scene with a recording observer, and the tests tap
 * at screen positions and compare the recorded events, the shown scene and the list's parent. A
 * tap on a banner either follows its link or, when it has none, goes to the observer; the end of
 * the touch is reported in both cases. The back key closes the list only in a menu scene, which a
 * second fixture provides.
 */
#include "BannerStage.h"

#include "Core/Widget/QOXBanner.h"
#include "Core/Widget/QOXBannerList.h"
#include "Core/Widget/QOXBannerListObserver.h"
#include "Core/Widget/ScrollNavigator.h"
#include "Maintenance/KeyEventHandleLayer.h"

#include "engine/base/Geometry.h"
#include "engine/input/EventKeyboard.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Size;
using engine::Vec2;

namespace {

// Keeps the calls as text in one list, so a single comparison checks which calls came, for which
// banner tag, in which order and that there were no others.
class RecordingListObserver : public QOXBannerListObserver {
public:
    void tappedBanner(QOXBanner* banner) override { events.push_back("tapped " + std::to_string(banner->getTag())); }
    void touchEndedBanner(QOXBanner* banner) override { events.push_back("ended " + std::to_string(banner->getTag())); }
    void selectedCloseButton(QOXBannerList*) override { events.push_back("close"); }

    std::vector<std::string> events;
};

// A list of 640 x 400 at the screen's bottom-left corner over three banners: "a" (320 x 100) with
// a caption, "b" (320 x 120) whose caption is the "none" marker and "c" (200 x 80) without one;
// only "b" has no link. Scrolled to the top, the view shows the contents 182 lower: "a" stands at
// y = 260 on screen, "b" at 98 and "c" below the screen.
class QOXBannerListTest : public BannerStage {
protected:
    explicit QOXBannerListTest(bool menuScene = false) : BannerStage(menuScene) {}

    QOXBannerList* makeList(engine::Dictionary* all = nullptr)
    {
        // Null asks for the three standard banners. A test that wants an empty list must pass an
        // empty dictionary instead.
        if (all == nullptr) {
            all = definitions({banner("/img/banner/a.png", "event/top", "Event"),
                               banner("/img/banner/b.png", "", "none"), banner("/img/banner/c.png", "quest/list", "")},
                              {});
        }
        auto* list = QOXBannerList::create();
        // The observer belongs to the fixture and is set before the list is on stage, so no event
        // can be missed.
        list->setObserver(&observer);
        list->setup(Size(640.0f, 400.0f), all);
        _scene->addChild(list, 100);
        _driver.stepFrames(1);
        return list;
    }

    static bool hasCaption(const QOXBanner* banner)
    {
        for (engine::Node* child : banner->getChildren()) {
            if (dynamic_cast<engine::Label*>(child) != nullptr) {
                return true;
            }
        }
        return false;
    }

    RecordingListObserver observer;
};

TEST_F(QOXBannerListTest, TheBannersStandOneUnderTheOtherWithTheirRealCaptions)
{
    QOXBannerList* list = makeList();
    // 100 + 40 + 22 for the caption, 120 + 40 and 80 + 40: 442 and the space below.
    engine::Node* contents = list->getContentsNode();
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->getContentSize(), Size(640.0f, 582.0f));

    struct Expected {
        int tag;
        float y;
        Size size;
        bool caption;
    };
    // Tags count up from 100 in the order of the definitions. Each y is the banner's own row plus
    // the rows under it: 120 for "c", 120 + 160 = 280 for "b" and 280 + 162 = 442 for "a". The
    // caption's 22 is part of the height of "a", while "none" adds nothing to "b".
    for (const Expected& e :
         {Expected{100, 442.0f, Size(320.0f, 122.0f), true}, Expected{101, 280.0f, Size(320.0f, 120.0f), false},
          Expected{102, 120.0f, Size(200.0f, 80.0f), false}}) {
        QOXBanner* banner = list->getBannerByTag(e.tag);
        ASSERT_NE(banner, nullptr) << e.tag;
        EXPECT_EQ(banner->getPosition(), Vec2(320.0f, e.y)) << e.tag;
        EXPECT_EQ(banner->getContentSize(), e.size) << e.tag;
        EXPECT_EQ(hasCaption(banner), e.caption) << e.tag;
        EXPECT_FLOAT_EQ(banner->getScale(), 1.0f) << "the list ignores the board's scale_img";
    }
}

TEST_F(QOXBannerListTest, TheFrameIsADimmedBackgroundAScrollViewAtTheTopAndItsIndicator)
{
    QOXBannerList* list = makeList();
    ASSERT_NE(list->getBackGround(), nullptr);
    EXPECT_EQ(list->getBackGround()->getContentSize(), Size(640.0f, 400.0f));
    EXPECT_EQ(list->getBackGround()->getOpacity(), 200);
    engine::ScrollView* view = list->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewSize(), Size(640.0f, 400.0f));
    // At the top the contents are moved down as far as they go, 400 - 582 = -182, which is the
    // minimum offset and a share of 1.
    EXPECT_EQ(view->getContentOffset(), view->minContainerOffset());
    EXPECT_FLOAT_EQ(QOXBannerList::calclateOffsetPercentage(view).y, 1.0f);
    ScrollNavigator* navigator = list->getScrollNavigator();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->getContentSize(), Size(4.0f, 320.0f));
    EXPECT_EQ(navigator->getPosition(), Vec2(604.0f, 0.0f));
    EXPECT_EQ(navigator->getFadeCounter(), ScrollNavigator::kFadeCounterFull - ScrollNavigator::kFadeStep)
        << "the set-up shows the indicator once";

    // Scrolled to the bottom the share is 0.
    _fingers.drag(Vec2(300.0f, 100.0f), Vec2(300.0f, 390.0f), 0.5);
    _driver.stepSeconds(1.0);
    EXPECT_EQ(view->getContentOffset(), view->maxContainerOffset());
    EXPECT_FLOAT_EQ(QOXBannerList::calclateOffsetPercentage(view).y, 0.0f);
}

TEST_F(QOXBannerListTest, ATapOnABannerWithoutLinkGoesToTheObserver)
{
    makeList();
    // The middle of "b" is at 280 in the contents, so at 280 - 182 = 98 on screen.
    _fingers.tap(Vec2(320.0f, 98.0f));
    EXPECT_EQ(observer.events, (std::vector<std::string>{"tapped 101", "ended 101"}));
    EXPECT_EQ(shownScene(), _scene);
}

TEST_F(QOXBannerListTest, ATapOnABannerWithLinkFollowsIt)
{
    makeList();
    _fingers.tap(Vec2(320.0f, 260.0f));
    // With a link there is no "tapped" event, as the list follows the link itself.
    EXPECT_EQ(observer.events, (std::vector<std::string>{"ended 100"}));
    ASSERT_NE(shownScene(), nullptr);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_WEB);
    EXPECT_EQ(WebScene::_accessUrl, "event/top");
}

TEST_F(QOXBannerListTest, DraggingTheListIsNoTap)
{
    makeList();
    // The drag begins on "a", which has a link, so a drag taken for a tap would change the scene.
    // The end of the touch is still reported.
    _fingers.drag(Vec2(320.0f, 260.0f), Vec2(320.0f, 360.0f), 0.5);
    EXPECT_EQ(observer.events, (std::vector<std::string>{"ended 100"}));
    EXPECT_EQ(shownScene(), _scene);
}

TEST_F(QOXBannerListTest, TheCloseButtonTellsTheObserverAndCloses)
{
    // Closing takes the list off the scene, so the reference keeps it valid for the last check.
    engine::RefPtr<QOXBannerList> list(makeList());
    _fingers.tap(Vec2(600.0f, 360.0f));
    EXPECT_EQ(observer.events, (std::vector<std::string>{"close"}));
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(list->getParent(), nullptr);
}

TEST_F(QOXBannerListTest, NoBannersGiveAnEmptyListThatStillCloses)
{
    engine::RefPtr<QOXBannerList> list(makeList(engine::Dictionary::create()));
    // No contents node is made without banners, so callers must expect null here even though the
    // scroll view exists.
    EXPECT_EQ(list->getContentsNode(), nullptr);
    ASSERT_NE(list->getScrollView(), nullptr);
    _fingers.tap(Vec2(600.0f, 360.0f));
    EXPECT_EQ(list->getParent(), nullptr);
}

TEST_F(QOXBannerListTest, OutsideAMenuSceneTheBackKeyIsNotTheLists)
{
    engine::RefPtr<QOXBannerList> list(makeList());
    _fingers.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(list->getParent(), _scene);
}

class QOXBannerListInMenuTest : public QOXBannerListTest {
protected:
    // Passing true makes the stage build a menu scene, whose key layer the list can attach to.
    QOXBannerListInMenuTest() : QOXBannerListTest(true) {}
};

TEST_F(QOXBannerListInMenuTest, TheBackKeyClosesTheListWhileItIsOnStage)
{
    KeyEventHandleLayer* keys = _scene->getHandleLayer();
    ASSERT_NE(keys, nullptr);
    engine::RefPtr<QOXBannerList> list(makeList());
    // Nothing in the test registers the list; it has become the target of the keys by being put on
    // stage.
    EXPECT_EQ(keys->getTargetObserver(), list.get());
    _fingers.pressKey(engine::KeyCode::Menu);
    EXPECT_EQ(list->getParent(), _scene) << "only the back key closes";
    _fingers.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(list->getParent(), nullptr);
    EXPECT_EQ(clicks(), 1);
    // The list is still alive through the reference, so the cleared target comes from closing and
    // not from its destruction.
    EXPECT_EQ(keys->getTargetObserver(), nullptr) << "a closed list takes no more keys";
}

} // namespace
