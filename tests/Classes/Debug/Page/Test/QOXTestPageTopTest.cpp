/*
 * Tests the unit top page, which asks the server for its data on opening and builds itself from
 * the reply: a custom layer from a layout list, a count label and a hint strip. The tests choose
 * the reply through open(), which waits for the hint strip, and then read the built nodes. Layout
 * lists can be put in the app's folder with writeList(), which has to happen before open() because
 * the page reads its list while it handles the reply. The button tests tap the menu items of the
 * layer and watch which scene comes up.
 */
#include "Classes/Debug/Page/Test/FrameTestFixture.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Layout/QOXCCBPlistCustomLayer.h"
#include "Core/Scene/SceneDef.h"
#include "Debug/Page/Test/QOXTestPageTop.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/HeaderFooter/QOXFooter.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/ui/MenuItem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kListFolder = "save/qox/config/";

class QOXTestPageTopTest : public FrameTestFixture {
protected:
    // A layout list under the app's folder with these text entries (key -> the one alternative).
    static void writeList(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries,
                          int textTag = 2)
    {
        // The result is a dictionary by key: an entry has a tag, a type and an array of
        // alternatives, and an alternative has data and per. Numbers are stored as strings too.
        auto* list = engine::Dictionary::create();
        for (const auto& [key, text] : entries) {
            auto* alternative = engine::Dictionary::create();
            alternative->setObject(engine::String::create(text), "data");
            alternative->setObject(engine::String::create("100"), "per");
            auto* alternatives = engine::Array::create();
            alternatives->addObject(alternative);
            auto* entry = engine::Dictionary::create();
            // Only the text entry gets a tag to be found by, 2 unless the caller says otherwise;
            // the others get -1.
            entry->setObject(engine::String::create(std::to_string(key == "text" ? textTag : -1)), "tag");
            entry->setObject(engine::String::create(key == "ccbi" ? "ccbi" : "text"), "type");
            entry->setObject(alternatives, "data");
            list->setObject(entry, key);
        }
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const std::string path = KWFileUtils::writablePathForApp((std::string(kListFolder) + name).c_str());
        // The part before the last slash is the folder: for mycard/other.plist, mycard has to
        // exist before the file can be written.
        ASSERT_TRUE(files->createDirectory(path.substr(0, path.rfind('/'))));
        ASSERT_TRUE(engine::PropertyList::writeToFile(list, path));
    }

    // Page 7 after its reply has built the screen (or, for a reply that builds none, after it
    // came).
    QOXTestPageTop* open(const std::string& reply)
    {
        _server.setRoute(QOXTestPageTop::kApiPath, reply);
        QOXTestPageTop* page = openDebugPageAs<QOXTestPageTop>(QOXTestPageTop::kPageId);
        if (page == nullptr) {
            return nullptr;
        }
        // The hint strip ends the wait because it appears even when the layout file fails to load;
        // waiting for the layer would then run out.
        EXPECT_TRUE(_driver.stepUntil([&] { return !nodesOf<QOXPageHintDisplay>(page).empty(); }))
            << "the reply never built the page";
        return page;
    }

    static std::string countText(QOXTestPageTop* page)
    {
        // A missing layer and a missing label both give a readable text, so the comparison fails
        // with a message and not with a null access.
        QOXCCBPlistCustomLayer* layer = page->getTopCustomLayer();
        auto* label = layer != nullptr ? layer->getChildByTag<engine::Label>(QOXTestPageTop::kTagUnitCount) : nullptr;
        return label != nullptr ? label->getString() : "(no count label)";
    }
    static std::string hintOf(QOXTestPageTop* page)
    {
        // Exactly one strip is accepted; a second one gives (no hint), so a strip added twice is
        // noticed.
        const std::vector<QOXPageHintDisplay*> strips = nodesOf<QOXPageHintDisplay>(page);
        return strips.size() == 1 && !strips[0]->getTextList().empty() ? strips[0]->getTextList()[0] : "(no hint)";
    }
};

TEST_F(QOXTestPageTopTest, TheUnitTopRequestIsSentOnEnterAndTheReplyBuildsTheDefaultLayout)
{
    QOXTestPageTop* page = open(R"({"error_cd":0,"unit-have":12,"unit-have-max":100})");
    ASSERT_NE(page, nullptr);
    const auto sent = requestsOn(QOXTestPageTop::kApiPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    ASSERT_NE(page->getPageLayoutPlist(), nullptr);
    ASSERT_NE(page->getTopCustomLayer(), nullptr) << "the default layout file";
    EXPECT_EQ(page->getTopCustomLayer()->getParent(), page);
    EXPECT_EQ(page->getTopCustomLayer()->getObserver(), page);
    EXPECT_EQ(countText(page), "12/100");
    EXPECT_EQ(hintOf(page), "編成メニューを選択して下さい");
    const std::vector<QOXPageHintDisplay*> strips = nodesOf<QOXPageHintDisplay>(page);
    // The strip stands on top of the footer, so its y equals the footer's height.
    EXPECT_FLOAT_EQ(strips[0]->getPositionY(), QOXBaseScene::getFooterLayerRect().size.height);
    EXPECT_EQ(strips[0]->getContentSize().width, page->getContentSize().width);
}

struct CountCase {
    const char* label;
    const char* reply;
    const char* shown;
};

class QOXTestPageTopCountTest : public QOXTestPageTopTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(QOXTestPageTopCountTest, TheCountLabelShowsOwnedOverBoxOnlyWhenBothAreGiven)
{
    QOXTestPageTop* page = open(GetParam().reply);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(countText(page), GetParam().shown);
}

// An owned count of 0 is shown like a missing one, so the label reads --/-- and not 0/100; a
// missing box size hides the owned count as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, QOXTestPageTopCountTest,
    ::testing::Values(CountCase{"BothGiven", R"({"error_cd":0,"unit-have":12,"unit-have-max":100})", "12/100"},
                      CountCase{"NoKeys", R"({"error_cd":0})", "--/--"},
                      CountCase{"NoOwned", R"({"error_cd":0,"unit-have-max":100})", "--/--"},
                      CountCase{"OwnedZero", R"({"error_cd":0,"unit-have":0,"unit-have-max":100})", "--/--"},
                      CountCase{"NoBox", R"({"error_cd":0,"unit-have":5})", "--/--"}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.label); });

struct ListCase {
    const char* label;
    const char* reply;
    const char* hint;
};

class QOXTestPageTopListTest : public QOXTestPageTopTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(QOXTestPageTopListTest, TheRepliesListIsReadOnlyWhenItsNameIsASafeOne)
{
    // Both lists exist on disk with different texts, so DEFAULT-HINT means that the page fell back
    // to default.plist and OTHER-HINT that it read the named list.
    writeList("mycard/default.plist", {{"hint", "DEFAULT-HINT"}, {"text", "DEFAULT-TEXT"}});
    writeList("mycard/other.plist", {{"hint", "OTHER-HINT"}, {"text", "OTHER-TEXT"}});
    QOXTestPageTop* page = open(GetParam().reply);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(hintOf(page), GetParam().hint);
    ASSERT_NE(page->getTopCustomLayer(), nullptr);
    // 2 is the tag that writeList() gives the text entry; the label must come from the same list
    // as the hint.
    auto* text = page->getTopCustomLayer()->getChildByTag<engine::Label>(2);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), std::string(GetParam().hint) == "OTHER-HINT" ? "OTHER-TEXT" : "DEFAULT-TEXT");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QOXTestPageTopListTest,
    ::testing::Values(
        ListCase{"Named", R"({"error_cd":0,"plist":"mycard/other.plist"})", "OTHER-HINT"},
        ListCase{"Missing", R"({"error_cd":0})", "DEFAULT-HINT"},
        ListCase{"Empty", R"({"error_cd":0,"plist":""})", "DEFAULT-HINT"},
        ListCase{"UpwardsHostile", R"({"error_cd":0,"plist":"../save/qox/config/mycard/other.plist"})", "DEFAULT-HINT"},
        ListCase{"AbsoluteHostile", R"({"error_cd":0,"plist":"/etc/passwd"})", "DEFAULT-HINT"},
        ListCase{"BackslashHostile", R"({"error_cd":0,"plist":"mycard\\other.plist"})", "DEFAULT-HINT"},
        ListCase{"ControlCharacterHostile", R"({"error_cd":0,"plist":"mycard/other.plist\u0000x"})", "DEFAULT-HINT"}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.label); });

TEST_F(QOXTestPageTopTest, ALayoutFileThatDoesNotLoadGivesNoLayerButStillTheHintAndTheFooter)
{
    // The list itself is readable; only the layer file it names cannot be loaded, so the failure
    // comes one step later than in the list cases.
    writeList("mycard/broken.plist", {{"ccbi", "ccbi/qox/unittop/NoSuchLayer.ccbi"}, {"hint", "BROKEN-HINT"}});
    QOXTestPageTop* page = open(R"({"error_cd":0,"plist":"mycard/broken.plist","unit-have":1,"unit-have-max":2})");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTopCustomLayer(), nullptr);
    EXPECT_EQ(hintOf(page), "BROKEN-HINT");
    auto* scene = dynamic_cast<QOXBaseScene*>(debugScene());
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getFooterParts(), nullptr);
}

// ---- page buttons -------------------------------------------------------------------------------

struct ButtonCase {
    const char* label;
    // Has to match the tag of a menu item in the default layout; 1001 to 1005 are in use.
    int tag;
    int sceneId;
    // For the web scene, its access URL; for the menu scene, its page id.
    const char* url;
    int pageId;
};

class QOXTestPageTopButtonTest : public QOXTestPageTopTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(QOXTestPageTopButtonTest, ATappedPageButtonOpensItsPage)
{
    const ButtonCase& c = GetParam();
    // Answers the web scene's requests under mycard, and is set before the tap that leads there.
    _server.setRawRoute("mycard/*", "<html><body>unit menu</body></html>");
    QOXTestPageTop* page = open(R"({"error_cd":0})");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getTopCustomLayer(), nullptr);
    // Type and tag are both checked, since a tag need not be unique in a node tree.
    engine::Node* button = testsupport::findNode(page->getTopCustomLayer(), [&](engine::Node* node) {
        return dynamic_cast<engine::MenuItem*>(node) != nullptr && node->getTag() == c.tag;
    });
    ASSERT_NE(button, nullptr) << "the layout has the button";
    ASSERT_TRUE(_touches.tap(button));
    // The scene may change some frames after the tap, so the test waits for the id and does not
    // read it at once.
    ASSERT_TRUE(_driver.stepUntil([&] { return shownSceneId() == c.sceneId; })) << "scene " << shownSceneId();
    if (c.sceneId == scene_def::SCENE_WEB) {
        EXPECT_EQ(WebScene::_accessUrl, c.url);
    } else {
        QOXScene* menu = menuScene();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getPageId(), c.pageId);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QOXTestPageTopButtonTest,
                         ::testing::Values(ButtonCase{"List", 1001, scene_def::SCENE_WEB, "/mycard/list", 0},
                                           ButtonCase{"MenuPage5", 1002, scene_def::SCENE_MENU_PAGE, "", 5},
                                           ButtonCase{"MenuPage6", 1003, scene_def::SCENE_MENU_PAGE, "", 6},
                                           ButtonCase{"Mix", 1004, scene_def::SCENE_WEB, "/mycard/mix", 0},
                                           ButtonCase{"Evolution", 1005, scene_def::SCENE_WEB, "/mycard/evo", 0}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                             return std::string(info.param.label);
                         });

TEST_F(QOXTestPageTopTest, AnyOtherTagDoesNothing)
{
    QOXTestPageTop* page = open(R"({"error_cd":0})");
    ASSERT_NE(page, nullptr);
    const int sceneBefore = shownSceneId();
    // 1000 and 1006 lie just outside the tags in use. The handler is called directly with a null
    // sender, so no button with such a tag is needed.
    for (int tag : {0, 1000, 1006, -1}) {
        page->actionOfPageButton(nullptr, tag);
    }
    // A scene change would need frames to show, so some are run before checking that nothing
    // happened.
    _driver.stepFrames(10);
    EXPECT_EQ(shownSceneId(), sceneBefore);
    EXPECT_EQ(shownPage(), page);
    // The member is static, so this also depends on it being empty when the test starts.
    EXPECT_TRUE(WebScene::_accessUrl.empty());
}

} // namespace
