/*
 * Checks the footer bar from reply text to the effect of a press. A QOXFooterInfo holds button
 * confs, ids in use, a gacha count and menu data; QOXFooter::setup turns these into tagged,
 * pictured buttons and a badge. A press then goes through the footer's current action, which may
 * open a web page, take away a menu top or open the page menu. Order matters throughout: the bar
 * is put on a page or scene before it is tapped, and a page's own action is set after setup,
 * because setup installs one itself.
 */
#include "Classes/QOX/MenuFrameFixture.h"

#include "Core/Json/KWJSON.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Widget/QOXMenuTopLayer.h"
#include "QOX/Common/QOXBadgeCircle.h"
#include "QOX/Common/QOXPageMenu.h"
#include "QOX/HeaderFooter/QOXFooter.h"
#include "QOX/HeaderFooter/QOXFooterAction.h"
#include "QOX/HeaderFooter/QOXFooterInfo.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/TextureCache.h"
#include "support/LogCapture.h"
#include "support/TouchCatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Conf = QOXFooterInfo::ButtonConf;
using engine::Control;

class QOXFooterTest : public MenuFrameFixture {
protected:
    // The "FOOTER" object of a reply text, converted as the pages convert it.
    static QOXFooterInfo* infoOfReply(const char* reply)
    {
        // Text that gives no KWJSON and a reply without "FOOTER" both end as a null dictionary
        // passed to setParameter, so the caller gets an info object in these cases too.
        KWJSON* json = KWJSON::createWithJSONString(reply);
        KWJSON* footer = json != nullptr ? json->getArrayByKey("FOOTER") : nullptr;
        QOXFooterInfo* info = QOXFooterInfo::create();
        info->setParameter(footer != nullptr ? KWJSON::convertStringDictionary(footer, "", true) : nullptr);
        return info;
    }

    // Gives the texture behind the button's background for one state, or null if that state has no
    // sprite or no sprite frame. Tests compare it by pointer with the result of texture(), so a
    // match means the same texture object, not merely an equal file name.
    static engine::Texture2D* pictureOf(engine::ControlButton* button, Control::State state)
    {
        engine::Scale9Sprite* sprite = button->getBackgroundSpriteForState(state);
        return sprite != nullptr && sprite->getSpriteFrame() != nullptr ? sprite->getSpriteFrame()->getTexture()
                                                                        : nullptr;
    }
    static engine::Texture2D* texture(const std::string& path)
    {
        return engine::TextureCache::getInstance()->addImage(path);
    }

    // Counts badges among the direct children of the footer; each successful cast adds 1. Counting
    // nodes, rather than asking getGachaBadge(), also reveals an old badge left behind when setup
    // adds a new one.
    static int badgesOn(QOXFooter* footer)
    {
        int count = 0;
        for (engine::Node* child : footer->getChildren()) {
            count += dynamic_cast<QOXBadge*>(child) != nullptr;
        }
        return count;
    }

    // Finds the page menu inside the modal layer on show. Null covers three cases: no scene, no
    // modal layer, or a modal layer whose contents hold no page menu.
    static QOXPageMenu* shownPageMenu()
    {
        KWScene* scene = shownScene();
        ModalLayer* modal = scene != nullptr ? scene->getDisplayedModalLayer() : nullptr;
        if (modal == nullptr) {
            return nullptr;
        }
        for (engine::Node* node : modal->getContentsNode()) {
            if (auto* menu = dynamic_cast<QOXPageMenu*>(node)) {
                return menu;
            }
        }
        return nullptr;
    }
};

TEST_F(QOXFooterTest, TheInfoStartsWithTheSevenButtonsAndTheDefaultIdsInUse)
{
    QOXFooterInfo* info = QOXFooterInfo::create();
    // The position in this table gives the id: entry 0 is id 1, so "/gacha/index" at entry 4 is id
    // 5.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"/mypage/index", "phtml/sp/image/com/btn-home.png"},  {"/mycard/menu", "phtml/sp/image/com/btn-party.png"},
        {"/eq/menu", "phtml/sp/image/com/btn-soubi.png"},       {"/shop/index", "phtml/sp/image/com/btn-shop.png"},
        {"/gacha/index", "phtml/sp/image/com/btn-gacha.png"},   {"qox_page_menu", "phtml/sp/image/com/btn-menu.png"},
        {"/colle/index", "phtml/sp/image/com/btn_box_br.png"},
    };
    ASSERT_EQ(info->getButtonConfs().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Conf conf;
        // Despite its name, this call writes the stored conf for the id into the object passed in.
        info->setButtonConfById(static_cast<int>(i) + 1, conf);
        EXPECT_EQ(conf.id, static_cast<int>(i) + 1);
        EXPECT_EQ(conf.path, expected[i].first);
        EXPECT_EQ(conf.picture, expected[i].second);
    }
    // Id 7 has a conf but is not in use by default, which leaves six ids for the six buttons of
    // the bar.
    EXPECT_EQ(info->getUseButtonIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(info->getGachaCount(), 0);
    EXPECT_EQ(info->getMenuData(), nullptr);
    // Recognisable values are put in beforehand, so that an unknown id such as 8 can be seen to
    // leave the caller's object as it was.
    Conf untouched{42, "kept", "kept.png"};
    info->setButtonConfById(8, untouched);
    EXPECT_EQ(untouched.id, 42);
    EXPECT_EQ(untouched.path, "kept");
}

TEST_F(QOXFooterTest, TheFooterObjectSetsTheCountThePicturesAndTheMenuData)
{
    // Each entry covers a different case: "5" has a usable path, "2" an empty one, "9" no matching
    // button, and "shop" holds a string where the other menu entries hold objects.
    QOXFooterInfo* info = infoOfReply(R"({"FOOTER": {"gacha_num": 3,
        "buttons": {"5": "/img/gacha.png?v=1", "2": "", "9": "x.png"},
        "menu": {"unit": {"badge": {"1": "2"}}, "eq": {"a": "b"}, "shop": "not a dictionary"}}})");
    EXPECT_EQ(info->getGachaCount(), 3);
    Conf gacha;
    info->setButtonConfById(5, gacha);
    // The path gains the "phtml" prefix and loses its query: "/img/gacha.png?v=1" becomes
    // "phtml/img/gacha.png". The button's page path stays at its default.
    EXPECT_EQ(gacha.picture, "phtml/img/gacha.png");
    EXPECT_EQ(gacha.path, "/gacha/index");
    Conf party;
    info->setButtonConfById(2, party);
    // An empty picture path in the reply does not overwrite the default picture.
    EXPECT_EQ(party.picture, "phtml/sp/image/com/btn-party.png");
    // Menu data is looked up by button id although the reply uses names: "unit" answers to id 2
    // and "eq" to id 3. Id 4 gives null because "shop" is not a dictionary, and id 5 has no entry
    // in this reply.
    ASSERT_NE(info->getMenuDataById(2), nullptr);
    EXPECT_NE(info->getMenuDataById(2)->objectForKey("badge"), nullptr);
    ASSERT_NE(info->getMenuDataById(3), nullptr);
    EXPECT_EQ(info->getMenuDataById(4), nullptr);
    EXPECT_EQ(info->getMenuDataById(5), nullptr);

    QOXFooterInfo* plain = infoOfReply(R"({"FOOTER": {}})");
    EXPECT_EQ(plain->getGachaCount(), 0);
    EXPECT_EQ(plain->getMenuDataById(2), nullptr);
    plain->setParameter(nullptr);
    EXPECT_EQ(plain->getGachaCount(), 0);
}

TEST_F(QOXFooterTest, TheDefaultIdsShowAllSixButtonsTaggedByTheirIds)
{
    QOXFooter* footer = onPage(QOXFooter::createFromCcbi());
    ASSERT_NE(footer, nullptr);
    footer->setup(QOXFooterInfo::create());
    const char* pictures[] = {"btn-home", "btn-party", "btn-soubi", "btn-shop", "btn-gacha", "btn-menu"};
    // getButton takes a slot counted from 0, while getButtonById looks for the id kept in the tag.
    // With the default ids, slot 0 carries id 1 and slot 5 carries id 6.
    for (int i = 0; i < QOXFooter::kButtonCount; ++i) {
        engine::ControlButton* button = footer->getButton(i);
        ASSERT_NE(button, nullptr) << i;
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->getTag(), i + 1);
        EXPECT_EQ(footer->getButtonById(i + 1), button);
        const std::string path = std::string("phtml/sp/image/com/") + pictures[i] + ".png";
        // One picture serves all three states, so a pressed or disabled button does not change its
        // image.
        for (Control::State state : {Control::State::NORMAL, Control::State::HIGH_LIGHTED, Control::State::DISABLED}) {
            EXPECT_EQ(pictureOf(button, state), texture(path)) << path;
        }
    }
    EXPECT_TRUE(footer->isSwallowingTouches());
    // A conf alone does not make a button: id 7 is known to the info but is not among the ids in
    // use.
    EXPECT_EQ(footer->getButtonById(7), nullptr);

    QOXFooterInfo* fewer = QOXFooterInfo::create();
    // Ids fill the slots in list order, so {1, 7} puts id 7 in slot 1 and hides slots 2 to 5. The
    // same bar is set up again here, which shows that buttons visible after the first setup get
    // hidden.
    fewer->setUseButtonIds({1, 7});
    footer->setup(fewer);
    EXPECT_EQ(footer->getButton(1)->getTag(), 7);
    EXPECT_EQ(pictureOf(footer->getButton(1), Control::State::NORMAL), texture("phtml/sp/image/com/btn_box_br.png"));
    for (int i = 2; i < QOXFooter::kButtonCount; ++i) {
        EXPECT_FALSE(footer->getButton(i)->isVisible()) << i;
    }
}

TEST_F(QOXFooterTest, AMissingLayoutGivesNoBar)
{
    // With the search paths narrowed to this one folder, the layout cannot be found.
    engine::FileUtils::getInstance()->setSearchPaths({_dir.file("pack/")});
    // Before the first download the layout is missing as a matter of course: no warning (the menu
    // scene logs that it goes without the bar).
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    EXPECT_EQ(QOXFooter::createFromCcbi(), nullptr);
    EXPECT_EQ(log.count(), 0u);
}

TEST_F(QOXFooterTest, TheGachaBadgeFollowsEachSetupAndACountOfZeroRemovesIt)
{
    QOXFooter* footer = onPage(QOXFooter::createFromCcbi());
    ASSERT_NE(footer, nullptr);
    // The count arrives here as the string "3" and in later replies as a number; both forms must
    // work. The picture is the default of another button, so a match proves that the reply's
    // choice replaced the gacha default.
    footer->setup(infoOfReply(R"({"FOOTER": {"gacha_num": "3", "buttons": {"5": "/sp/image/com/btn-menu.png"}}})"));
    engine::ControlButton* gacha = footer->getButtonById(5);
    ASSERT_NE(gacha, nullptr);
    EXPECT_EQ(pictureOf(gacha, Control::State::NORMAL), texture("phtml/sp/image/com/btn-menu.png"));
    EXPECT_EQ(pictureOf(footer->getButtonById(1), Control::State::NORMAL), texture("phtml/sp/image/com/btn-home.png"));
    QOXBadgeCircle* badge = footer->getGachaBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getLabel()->getString(), "3");
    const engine::Size size = gacha->getContentSize();
    // The badge sits 40% of the button's size right of and above the button's position, converted
    // to world space. For a button of 100 by 50 that is an offset of (40, 20).
    EXPECT_EQ(badge->getPosition(), gacha->getParent()->convertToWorldSpace(
                                        gacha->getPosition() + engine::Vec2(size.width * 0.4f, size.height * 0.4f)));
    EXPECT_EQ(badgesOn(footer), 1);

    // A second set-up replaces the badge; the pictures are the new reply's.
    footer->setup(infoOfReply(R"({"FOOTER": {"gacha_num": 7}})"));
    EXPECT_EQ(badgesOn(footer), 1);
    ASSERT_NE(footer->getGachaBadge(), nullptr);
    EXPECT_EQ(footer->getGachaBadge()->getLabel()->getString(), "7");
    // This reply names no pictures, so the default returns. The button pointer from before the
    // second setup is still used, as setup changes the existing buttons.
    EXPECT_EQ(pictureOf(gacha, Control::State::NORMAL), texture("phtml/sp/image/com/btn-gacha.png"));

    footer->setup(infoOfReply(R"({"FOOTER": {"gacha_num": 0}})"));
    EXPECT_EQ(badgesOn(footer), 0);
    // A count of 2 first puts a badge back, so that the next reply, which has no count at all, has
    // something to remove.
    footer->setup(infoOfReply(R"({"FOOTER": {"gacha_num": 2}})"));
    footer->setup(infoOfReply(R"({"FOOTER": {}})"));
    EXPECT_EQ(badgesOn(footer), 0);
}

TEST_F(QOXFooterTest, AWebPageButtonOpensItsPageInTheWebScene)
{
    QOXFooter* footer = onPage(QOXFooter::createFromCcbi());
    ASSERT_NE(footer, nullptr);
    footer->setup(QOXFooterInfo::create());
    ASSERT_TRUE(_fingers.tap(footer->getButtonById(5)));
    EXPECT_EQ(WebScene::_accessUrl, "/gacha/index");
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_WEB);
    // Opening a web page from the bar plays no click sound, unlike the menu button and the removal
    // of a menu top.
    EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kClickSound), 0);
}

TEST_F(QOXFooterTest, TheHomeButtonOnTheHomePageOfTheMenuSceneGoesToTheHomeWebPage)
{
    QOXScene* scene = openMenuScene();
    ASSERT_NE(scene, nullptr);
    // Page 1 is the home page. No menu top is shown here, so the button has nothing to take away
    // and opens the web page.
    scene->setPageId(1);
    QOXFooter* footer = QOXFooter::createFromCcbi();
    ASSERT_NE(footer, nullptr);
    scene->addToFooterLayer(footer);
    scene->displayFooter();
    footer->setup(QOXFooterInfo::create());
    ASSERT_TRUE(_fingers.tap(footer->getButtonById(1)));
    EXPECT_EQ(WebScene::_accessUrl, "/mypage/index");
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_WEB);
}

// Over the home page a menu top is what the home button takes away; on any other page, or without
// a menu top, the button opens the home web page.
TEST_F(QOXFooterTest, TheHomeButtonTakesAwayAMenuTopShownOverTheHomePageOnly)
{
    struct Case {
        int page;
        bool menuTop;
        bool staysInTheMenuScene;
    };
    for (const Case c : {Case{1, true, true}, Case{2, true, false}, Case{1, false, false}}) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << (c.menuTop ? " with" : " without") << " a menu top");
        // The address is static and outlives a scene, so it is cleared for each case; otherwise a
        // value from an earlier test could spoil the check for an empty address.
        WebScene::_accessUrl.clear();
        QOXScene* scene = openMenuScene();
        ASSERT_NE(scene, nullptr);
        scene->setPageId(c.page);
        if (c.menuTop) {
            scene->displayMenuTop(QOXMenuTopLayer::create());
        }
        QOXFooter* footer = QOXFooter::createFromCcbi();
        ASSERT_NE(footer, nullptr);
        scene->addToFooterLayer(footer);
        scene->displayFooter();
        footer->setup(QOXFooterInfo::create());
        // The number of recorded sounds may carry over from earlier steps, so the check below
        // looks for an increase of one rather than a fixed total.
        const int clicks = audioCalls("playEffect", QOXPageLayer::kClickSound);
        ASSERT_TRUE(_fingers.tap(footer->getButtonById(1)));
        if (c.staysInTheMenuScene) {
            // Page 1 with a menu top ends here: the top is gone, no address was set, the menu
            // scene stays and one click sounds.
            EXPECT_EQ(scene->getMenuTop(), nullptr);
            EXPECT_EQ(WebScene::_accessUrl, "");
            EXPECT_EQ(shownSceneId(), scene_def::SCENE_MENU_PAGE);
            EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kClickSound), clicks + 1);
        } else {
            EXPECT_EQ(WebScene::_accessUrl, "/mypage/index");
            EXPECT_EQ(shownSceneId(), scene_def::SCENE_WEB);
        }
    }
}

TEST_F(QOXFooterTest, TheMenuButtonOpensThePageMenuOnlyWithoutAModalLayer)
{
    QOXFooter* footer = onPage(QOXFooter::createFromCcbi());
    ASSERT_NE(footer, nullptr);
    footer->setup(QOXFooterInfo::create());
    ASSERT_TRUE(_fingers.tap(footer->getButtonById(6)));
    EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kClickSound), 1);
    QOXPageMenu* menu = shownPageMenu();
    ASSERT_NE(menu, nullptr);
    // The footer is the menu's observer, which is how the close() call further down gets back to
    // the bar and removes the modal layer.
    EXPECT_EQ(menu->getObserver(), footer);
    auto* modal = dynamic_cast<ModalCloseInTapLayer*>(_scene->getDisplayedModalLayer());
    ASSERT_NE(modal, nullptr);
    EXPECT_FALSE(modal->getCloseButton()->isVisible());

    // A modal layer on show: the press opens nothing more.
    footer->actionOfButtons(footer->getButtonById(6), Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(_scene->getDisplayedModalLayer(), modal);
    // A missing stack and an empty one both count as zero: the second press must neither replace
    // the shown layer nor queue another behind it.
    EXPECT_EQ(_scene->getModalLayerStack() == nullptr ? std::size_t{0} : _scene->getModalLayerStack()->count(), std::size_t{0});

    // The menu asks its observer to close it: the modal layer goes.
    menu->close();
    EXPECT_EQ(_scene->getDisplayedModalLayer(), nullptr);
    EXPECT_EQ(shownSceneId(), _scene->getSceneId());
}

// Records the id of each press and does nothing else, so any scene change or modal layer seen in
// the test would have to come from another action.
class OwnAction : public QOXFooterAction {
public:
    ENGINE_CREATE_FUNC(OwnAction)
    void actionOfButton(QOXFooter*, Conf conf) override { pressed.push_back(conf.id); }
    std::vector<int> pressed;
};

TEST_F(QOXFooterTest, APagesOwnActionHearsThePressesUntilTheNextSetup)
{
    QOXFooter* footer = onPage(QOXFooter::createFromCcbi());
    ASSERT_NE(footer, nullptr);
    footer->setup(QOXFooterInfo::create());
    // This reference keeps the action alive after the footer lets go of it, so its list can still
    // be read and its address still compared after the next setup.
    engine::RefPtr<OwnAction> own(OwnAction::create());
    footer->setFooterAction(own.get());
    ASSERT_TRUE(_fingers.tap(footer->getButtonById(2)));
    ASSERT_TRUE(_fingers.tap(footer->getButtonById(6)));
    EXPECT_EQ(own->pressed, (std::vector<int>{2, 6}));
    // Id 6 would open the page menu under the action that setup installs; with the page's own
    // action in place, neither the scene nor the modal layer changes.
    EXPECT_EQ(shownScene(), _scene);
    EXPECT_EQ(_scene->getDisplayedModalLayer(), nullptr);

    // Other senders, no action and no data do nothing.
    footer->actionOfButtons(engine::Node::create(), Control::EventType::TOUCH_UP_INSIDE);
    footer->setFooterAction(nullptr);
    footer->actionOfButtons(footer->getButtonById(2), Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(own->pressed.size(), 2u);

    footer->setup(QOXFooterInfo::create());
    // Setup fills the action in again after it was set to null, and with a different object from
    // the page's own. A page that wants its own action must therefore set it after every setup.
    EXPECT_NE(footer->getFooterAction(), nullptr);
    EXPECT_NE(footer->getFooterAction(), own.get());
}

TEST_F(QOXFooterTest, TouchesOnTheBarStopThereWhileItSwallows)
{
    // Counts the touches that get past the bar to the catcher on the scene.
    int below = 0;
    testsupport::addTouchCatcher(_scene, -1, &below);
    QOXFooter* footer = onPage(QOXFooter::createFromCcbi());
    ASSERT_NE(footer, nullptr);
    footer->setSwallowTouches(true);
    // Between the buttons, on the bar.
    const engine::Vec2 onBar(footer->getButton(0)->getPositionX() + 53.0f, 10.0f);
    _fingers.tap(onBar);
    EXPECT_EQ(below, 0);
    // A tap well above the bar must reach the catcher, which shows that the zero before it came
    // from the bar and not from a catcher that hears nothing.
    _fingers.tap(engine::Vec2(20.0f, 400.0f));
    EXPECT_EQ(below, 1);
    footer->setSwallowTouches(false);
    _fingers.tap(onBar);
    // The same point as in the first tap now lets the touch through, taking the count from 1 to 2.
    EXPECT_EQ(below, 2);
}

} // namespace
