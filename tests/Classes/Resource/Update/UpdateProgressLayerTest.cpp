/*
 * Checks the parts of the update screen without a server exchange: the tips, the floating
 * character, the row of task pictures and the choice of those pictures. Tests write files into a
 * folder searched before the app's resources, build a layer or a row over the shared _progress,
 * then count tasks as done and step frames to see the pictures follow. Files and the random seed
 * must be in place before the object that reads them is created. Where the order of random draws
 * matters, the generator is seeded first.
 */
#include "Classes/Core/Scene/ServerSceneTestFixture.h"

#include "Resource/Update/TipsData.h"
#include "Resource/Update/UpdateProgress.h"
#include "Resource/Update/UpdateProgressLayer.h"
#include "Resource/Update/UpdateTaskProgress.h"
#include "Resource/Update/UpdateTaskProgressItemSource.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Random.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using Resource::UpdateTaskProgressItem;
using Source = Resource::UpdateTaskProgressItemSource;

// No text is looked up by these tests, so the dictionary stays empty.
constexpr const char* kTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict></dict></plist>)";

// Wraps the entries in a complete plist; an empty body still gives a valid file with an empty
// dictionary.
std::string tipsPlist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

// The update screen's pieces on a running scene, with files of the test's own resource folder
// found before the app's.
class UpdateProgressLayerTest : public ServerSceneTestFixture {
protected:
    UpdateProgressLayerTest() : ServerSceneTestFixture(kTexts) {}

    void SetUp() override
    {
        ServerSceneTestFixture::SetUp();
        // The helpers add their nodes to getRunningScene(), so a scene is started and given one
        // frame before a test body runs.
        director()->runWithScene(KWScene::create());
        _driver.stepFrames(1);
    }

    void writeResource(const std::string& name, const std::string& bytes)
    {
        const std::string path = _dir.file("pack/" + name);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // The parent folder is the path up to its last slash and has to exist before the write.
        // For "images/title/new20150406/07.png" it is pack/images/title/new20150406.
        ASSERT_TRUE(files->createDirectory(path.substr(0, path.rfind('/'))));
        ASSERT_TRUE(files->writeStringToFile(bytes, path));
    }

    // The progress screen on stage over the test's progress.
    Resource::UpdateProgressLayer* showProgressLayer()
    {
        Resource::UpdateProgressLayer* layer = Resource::UpdateProgressLayer::createFromCcbi();
        if (layer == nullptr) {
            return nullptr;
        }
        // The progress is handed over before the layer goes on stage, so the first frame already
        // runs with it. Without a layer the helper returns null, which callers check.
        layer->setProgress(&_progress);
        director()->getRunningScene()->addChild(layer);
        _driver.stepFrames(1);
        return layer;
    }

    // A task row of the given width on stage.
    Resource::UpdateTaskProgress* showRow(float width)
    {
        Resource::UpdateTaskProgress* row = Resource::UpdateTaskProgress::create(&_progress);
        // The width decides the spacing of the pictures, so it is set before the row goes on
        // stage.
        row->setContentSize(engine::Size(width, 100.0f));
        director()->getRunningScene()->addChild(row);
        _driver.stepFrames(1);
        return row;
    }

    // Ten tasks, none done. Layer and row get a pointer to it; as a fixture member it stays alive
    // until after TearDown().
    Resource::UpdateProgress _progress{10};
    testsupport::TouchInjector _touches{_driver};
};

// ---- tips -------------------------------------------------------------------------------------

struct TipsCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* body; // the plist's dictionary; null for a missing file
    // The exact set of results expected over many draws: nothing may be missing and nothing else
    // may turn up.
    std::set<std::string> shown;
};

class TipsDataTest : public UpdateProgressLayerTest, public ::testing::WithParamInterface<TipsCase> {};

TEST_P(TipsDataTest, ARandomTipComesFromTheFileAndNoTipIsEmpty)
{
    const TipsCase& c = GetParam();
    if (c.body != nullptr) {
        writeResource(Resource::TipsData::kFileName, tipsPlist(c.body));
    }
    // The app's own tips file stands behind the test's: the missing one has a name of its own.
    Resource::TipsData tips(c.body != nullptr ? Resource::TipsData::kFileName : "texts/no-tips.plist");
    std::set<std::string> shown;
    // Enough draws to make a missed tip practically impossible: one with a chance of one in six
    // would stay away with (5/6)^200, about 1 in 10^16.
    for (int i = 0; i < 200; ++i) {
        shown.insert(tips.choiceRandom());
    }
    EXPECT_EQ(shown, c.shown);
}

// An empty string stands for "no tip". It is the only result when there is no usable category, and
// it appears beside "b1" in the last case because the empty category is drawn as well as the full
// one.
std::vector<TipsCase> tipsCases()
{
    return {
        {"NoFile", nullptr, {""}},
        {"NoCategory", "", {""}},
        {"EmptyCategory", "<key>a</key><array/>", {""}},
        {"CategoryNotAList", "<key>a</key><string>tip</string>", {""}},
        {"OneTip", "<key>a</key><array><string>only</string></array>", {"only"}},
        // Every category and every tip in it comes up.
        {"TwoCategories",
         "<key>a</key><array><string>a1</string><string>a2</string></array>"
         "<key>b</key><array><string>b1</string><string>b2</string><string>b3</string></array>",
         {"a1", "a2", "b1", "b2", "b3"}},
        {"AnEmptyCategoryBesideAFullOne",
         "<key>a</key><array/><key>b</key><array><string>b1</string></array>",
         {"", "b1"}},
    };
}

INSTANTIATE_TEST_SUITE_P(Files, TipsDataTest, ::testing::ValuesIn(tipsCases()),
                         [](const ::testing::TestParamInfo<TipsCase>& info) { return std::string(info.param.name); });

TEST_F(UpdateProgressLayerTest, TheCategoriesAreKeptInKeyOrder)
{
    // Written in an order that is neither sorted nor reversed, so the expected list can only come
    // from sorting. The empty categories count too.
    writeResource(Resource::TipsData::kFileName,
                  tipsPlist("<key>zeta</key><array/><key>alpha</key><array/><key>mid</key><array/>"));
    Resource::TipsData tips;
    EXPECT_EQ(tips.getCategoryNames(), (std::vector<std::string>{"alpha", "mid", "zeta"}));
    EXPECT_EQ(tips.getCategoryCount(), 3);
}

TEST_F(UpdateProgressLayerTest, ATapAnywhereShowsAnotherTip)
{
    std::string body = "<key>a</key><array>";
    std::set<std::string> all;
    for (int i = 0; i < 20; ++i) {
        body += "<string>tip " + std::to_string(i) + "</string>";
        all.insert("tip " + std::to_string(i));
    }
    writeResource(Resource::TipsData::kFileName, tipsPlist(body + "</array>"));
    // A fixed seed gives the same tips on each run, so the count of different ones below cannot
    // vary by chance.
    engine::Random::srand48(11);
    Resource::UpdateProgressLayer* layer = showProgressLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getTipsText(), nullptr);
    std::set<std::string> shown{layer->getTipsText()->getString()};
    const engine::Size window = director()->getWinSize();
    for (int i = 0; i < 8; ++i) {
        // Near a corner and away from the middle, to show that the tap needs no particular target.
        _touches.tap(engine::Vec2(window.width * 0.1f, window.height * 0.9f));
        shown.insert(layer->getTipsText()->getString());
    }
    // The first tip and eight draws from twenty must give at least three different ones; a screen
    // that changed its tip just once would stop at two.
    EXPECT_GT(shown.size(), 2u) << "each tap draws again";
    for (const std::string& tip : shown) {
        // A tip outside the set would mean that the app's own file was read instead of the test's.
        EXPECT_EQ(all.count(tip), 1u) << tip;
    }
}

TEST_F(UpdateProgressLayerTest, TheTipCharacterFloatsUpAndDownEveryTwoSeconds)
{
    // Built by hand and not with showProgressLayer(), which steps a frame: the starting height
    // must be read before the movement begins.
    Resource::UpdateProgressLayer* layer = Resource::UpdateProgressLayer::createFromCcbi();
    ASSERT_NE(layer, nullptr);
    engine::Sprite* character = layer->getTipsCharacter();
    ASSERT_NE(character, nullptr);
    // Where the layout puts it, before it moves on stage.
    const float start = character->getPositionY();
    director()->getRunningScene()->addChild(layer);
    _driver.stepSeconds(1.0);
    // With sine easing the rise is 20 * (1 - cos(pi * t / 2)) / 2, which is 10 at one second. The
    // speed is highest there, about 15.7 units a second, so a frame of 1/60 s shifts the value by
    // 0.26 and the tolerance is wider than at the turning points, where it is near zero.
    EXPECT_NEAR(character->getPositionY() - start, 10.0f, 0.6f) << "half way at one second (sine in and out)";
    _driver.stepSeconds(1.0);
    EXPECT_NEAR(character->getPositionY() - start, 20.0f, 0.1f);
    _driver.stepSeconds(2.0);
    // Four seconds in all: two up and two down. Two more bring it to the top again, which shows
    // that the movement repeats.
    EXPECT_NEAR(character->getPositionY() - start, 0.0f, 0.1f);
    _driver.stepSeconds(2.0);
    EXPECT_NEAR(character->getPositionY() - start, 20.0f, 0.1f) << "again and again";
}

// ---- the task row -----------------------------------------------------------------------------

TEST_F(UpdateProgressLayerTest, TheScreenPutsOneTaskPictureInTheRowNodeOfTheLayout)
{
    Resource::UpdateProgressLayer* layer = showProgressLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getTaskProgress(), nullptr);
    EXPECT_EQ(layer->getTaskProgress()->getParent(), layer->getTaskProgressNode());
    // The row takes over the size of the layout's node, and that size is what the pictures are
    // spread over.
    EXPECT_EQ(layer->getTaskProgress()->getContentSize(), layer->getTaskProgressNode()->getContentSize());
    EXPECT_EQ(layer->getTaskProgress()->getItems().size(), 10u);
    EXPECT_NE(layer->getUnitNode(), nullptr);
    EXPECT_EQ(layer->getUnitNode()->getChildrenCount(), 0u);
}

TEST_F(UpdateProgressLayerTest, TenTasksStandEvenlyAndLightUpAsTheyFinish)
{
    // Ten pictures leave eleven gaps, so 1100 / 11 puts them 100 apart, at 100, 200 and so on up
    // to 1000.
    Resource::UpdateTaskProgress* row = showRow(1100.0f);
    // A reference to the row's own list, so the later checks see new states without fetching it
    // again.
    const std::vector<UpdateTaskProgressItem>& items = row->getItems();
    ASSERT_EQ(items.size(), 10u);
    for (std::size_t k = 0; k < items.size(); ++k) {
        const engine::Sprite* picture = items[k].getPicture();
        EXPECT_EQ(picture->getParent(), row);
        EXPECT_FLOAT_EQ(picture->getPositionX(), 100.0f * static_cast<float>(k + 1)) << k;
        // The offset is scaled like the picture: 0.4 is the common scale and scaleY the picture's
        // own factor. An offset of 30 with factor 1 gives 12.
        EXPECT_FLOAT_EQ(picture->getPositionY(), items[k].getConfig().offsetY * 0.4f * items[k].getConfig().scaleY);
        // Anchored at the middle of the bottom edge, so pictures of different heights stand on one
        // line.
        EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
        // With no task done, the first is already the running one.
        EXPECT_EQ(items[k].getStatus(),
                  k == 0 ? UpdateTaskProgressItem::STATUS_IN_PROGRESS : UpdateTaskProgressItem::STATUS_WAITING);
    }
    EXPECT_EQ(items[5].getPicture()->getColor(), engine::Color3B(55, 55, 55));

    // Three tasks finish before a frame is drawn, so the row has to catch up by several pictures
    // in a single step: 0 to 2 done, 3 running, 4 still waiting.
    for (int i = 0; i < 3; ++i) {
        _progress.countTaskDone();
    }
    // Read before the next frame, because that frame starts the pop that enlarges the picture.
    const float baseScale = items[1].getPicture()->getScaleX();
    _driver.stepFrames(1);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(items[k].getStatus(), UpdateTaskProgressItem::STATUS_DONE) << k;
        EXPECT_EQ(items[k].getPicture()->getColor(), engine::Color3B::WHITE) << k;
    }
    EXPECT_GT(items[1].getPicture()->getScaleX(), baseScale) << "a finished picture pops";
    EXPECT_EQ(items[3].getStatus(), UpdateTaskProgressItem::STATUS_IN_PROGRESS);
    EXPECT_EQ(items[4].getStatus(), UpdateTaskProgressItem::STATUS_WAITING);

    // The fourth pulses between its dark grey and light grey, once a second.
    int darkest = 255;
    int lightest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        _driver.stepFrames(1);
        darkest = std::min<int>(darkest, items[3].getPicture()->getColor().r);
        lightest = std::max<int>(lightest, items[3].getPicture()->getColor().r);
    }
    EXPECT_LE(darkest, 60);
    EXPECT_GE(lightest, 195);
    EXPECT_FLOAT_EQ(items[1].getPicture()->getScaleX(), baseScale) << "and settles back";
    EXPECT_EQ(items[1].getPicture()->getColor(), engine::Color3B::WHITE) << "and stays white";
}

TEST_F(UpdateProgressLayerTest, WhenEveryTaskIsDoneEveryPictureIsLit)
{
    // With all ten done there is no next task, so no picture may be left in progress.
    Resource::UpdateTaskProgress* row = showRow(1100.0f);
    for (int i = 0; i < 10; ++i) {
        _progress.countTaskDone();
    }
    _driver.stepFrames(1);
    for (const UpdateTaskProgressItem& item : row->getItems()) {
        EXPECT_EQ(item.getStatus(), UpdateTaskProgressItem::STATUS_DONE);
    }
}

TEST_F(UpdateProgressLayerTest, PicturesOfTheirOwnSizeAndHeightKeepItInTheRow)
{
    Resource::UpdateTaskProgress* row = showRow(3600.0f);
    row->initItems(Source::kConfigCount);
    // Positions the pictures that initItems() has just made, so it has to come second.
    row->placeItems(row->getContentSize());
    for (const UpdateTaskProgressItem& item : row->getItems()) {
        // Pictures are told apart by their number and not by their place, since the choice is
        // shuffled.
        const int number = item.getConfig().number;
        // Numbers 4 and 20 have a factor of 1.1, and 0.4 * 1.1 = 0.44.
        const float scale = (number == 4 || number == 20) ? 0.44f : 0.4f;
        EXPECT_FLOAT_EQ(item.getPicture()->getScaleX(), scale) << number;
        EXPECT_FLOAT_EQ(item.getPicture()->getScaleY(), scale) << number;
        // Number 31 is raised by 30 units before scaling: 30 * 0.4 = 12.
        EXPECT_FLOAT_EQ(item.getPicture()->getPositionY(), number == 31 ? 12.0f : 0.0f) << number;
    }
}

TEST_F(UpdateProgressLayerTest, EachPictureIsItsOwnFileOrTheStandIn)
{
    const std::string picture = engine::FileUtils::getInstance()->getStringFromFile(
        testsupport::packagedResourcesPath() + Source::kFallbackImage);
    ASSERT_FALSE(picture.empty());
    // Must be written before the list is created, because the list settles on a path for each
    // picture according to the files it finds.
    writeResource("images/title/new20150406/07.png", picture);
    const std::vector<Source::Config> configs = Source::createConfigList();
    ASSERT_EQ(configs.size(), 35u);
    for (std::size_t i = 0; i < configs.size(); ++i) {
        EXPECT_EQ(configs[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(configs[i].imagePath, i == 6 ? "images/title/new20150406/07.png" : Source::kFallbackImage) << i;
        EXPECT_EQ(configs[i].offsetX, 0.0f);
    }
    // Indexes run one behind the numbers: 3, 19 and 30 are pictures 4, 20 and 31, the same ones
    // the row test singles out.
    EXPECT_FLOAT_EQ(configs[3].scaleX, 1.1f);
    EXPECT_FLOAT_EQ(configs[19].scaleY, 1.1f);
    EXPECT_FLOAT_EQ(configs[30].offsetY, 30.0f);
    EXPECT_FLOAT_EQ(configs[0].scaleX, 1.0f);
}

TEST_F(UpdateProgressLayerTest, TheChoiceIsAShuffleThatRepeatsItsLastPictureBeyondThirtyFive)
{
    // Reduces the configs to their numbers, which makes two choices easy to compare.
    auto numbersOf = [](const std::vector<Source::Config>& configs) {
        std::vector<int> numbers;
        for (const Source::Config& config : configs) {
            numbers.push_back(config.number);
        }
        return numbers;
    };
    // Zero and negative counts give an empty choice.
    EXPECT_TRUE(Source::createItemConfig(0).empty());
    EXPECT_TRUE(Source::createItemConfig(-3).empty());

    engine::Random::srand48(5);
    const std::vector<int> forty = numbersOf(Source::createItemConfig(40));
    ASSERT_EQ(forty.size(), 40u);
    // Sorted in a copy, because the drawn order in forty is still needed below. Once sorted, a
    // shuffle without repeats reads 1 to 35.
    std::vector<int> first(forty.begin(), forty.begin() + 35);
    std::sort(first.begin(), first.end());
    for (int i = 0; i < 35; ++i) {
        EXPECT_EQ(first[static_cast<std::size_t>(i)], i + 1) << "each picture once";
    }
    for (std::size_t i = 35; i < 40; ++i) {
        // Places 36 to 40 repeat the picture in place 35 instead of starting a new shuffle.
        EXPECT_EQ(forty[i], forty[34]);
    }
    // The same draw gives the same order; the first ten of it are the choice for ten.
    engine::Random::srand48(5);
    // The seed is set again just before, so this draw starts from the same state. The equal prefix
    // shows that the count only cuts the shuffle short and does not change it.
    const std::vector<int> ten = numbersOf(Source::createItemConfig(10));
    EXPECT_EQ(ten, std::vector<int>(forty.begin(), forty.begin() + 10));
}

} // namespace
