/*
 * Runs the whole test motion player: a master is stored, the viewer's host layer reads it and
 * creates the player, and the tests then call the player's observer methods or touch its buttons.
 * open() gives a player with a host and its first unit, and openAlone() one without either. The
 * five panels sit side by side in a strip one screen wide per panel, so the strip's x position
 * tells which one is in view. Data updates go through the loopback server, the stored master and
 * the host, which reloads the unit. Tests must wait for slides and replies before they check the
 * outcome.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerPreview.h"

#include "Classes/Collection/MotionPlayer/MotionPlayerPanelFixture.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "Debug/BattleExt/TestBattleCharacterMainLayer.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerAllMotionChanger.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBG.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBGChanger.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerCommonInfo.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerConfigChanger.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerHelp.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerMotionChanger.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerUnit.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "support/NodeSearch.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

// The screen width is also the distance between two panels of the strip.
constexpr float kViewWidth = 640.0f;

// The same fixtures serve as the stored master and as the body of the server's reply.
std::string masterReply(const std::string& fixture)
{
    return testsupport::testDataText("Debug/" + fixture);
}

// The stored debug character master, read as the viewer reads it; null when missing.
engine::Dictionary* storedMaster()
{
    SaveData* data = SaveData::create(BattleDataManager::kCharacterMasterFileName);
    if (data == nullptr || !data->isExist()) {
        return nullptr;
    }
    // The dictionary is taken from the save data after it has been loaded. Each call creates and
    // loads new save data, so a test sees what is stored at that moment.
    SaveDataManager::create()->load(data);
    return data->getDataDictionary();
}

// Gives -1 for a null unit and for one whose character_data yields no dictionary, so a failed
// lookup can't be mistaken for one of the real ids expected in the tests.
int cardIdOf(engine::Dictionary* unit)
{
    engine::Dictionary* character =
        unit != nullptr ? DataConverter::toDictionaryObject(unit->objectForKey("character_data")) : nullptr;
    return character != nullptr ? DataConverter::toInt(character->objectForKey("m_card_id"), -1) : -1;
}

} // namespace

// The test motion player as the battle character viewer shows it: the viewer's layer on the page
// scene with a stored debug character master, the player's layouts and the sample skeletons of the
// downloaded pack, a portrait 640 x 960 screen and the loopback game server for the data update.
class QOXTestMotionPlayerPreviewTest : public MotionPlayerPanelFixture {
protected:
    void SetUp() override
    {
        MotionPlayerPanelFixture::SetUp();
        engine::Director::getInstance()->setFrameSize(engine::Size(kViewWidth, 960.0f));
        engine::FileUtils* files = engine::FileUtils::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        // Search paths are tried in order. With the writable folder in front, a file there is
        // found before one of the same name in the other paths.
        paths.insert(paths.begin(), KWFileUtils::writablePathForApp());
        files->setSearchPaths(paths);
        ResourcesManager::sharedManager()->initMotionResources();
    }

    // ASSERT macros need a function that returns void, which is why storing is a helper of its
    // own. A failed one leaves this helper and not the test that called it.
    static void storeMaster(const std::string& fixture)
    {
        Battle::System* system = Battle::System::sharedSystem();
        ASSERT_NE(system, nullptr);
        ASSERT_TRUE(system->getDataManager()->saveCharacterMasterDataWithString(masterReply(fixture)));
    }

    // The viewer's player on the first character of the stored master, one frame after it came.
    QOXTestMotionPlayerPreview* open(const std::string& fixture = "character_master_viewer.json")
    {
        // The master must be stored before the host layer exists, because the host takes its
        // characters from the stored file.
        storeMaster(fixture);
        _host = TestBattleCharacterMainLayer::create();
        EXPECT_NE(_host, nullptr);
        if (_host == nullptr) {
            return nullptr;
        }
        _host->setManagedScene(_scene);
        _scene->addChild(_host);
        _driver.stepFrames(1);
        // The host creates the player itself, so it is looked up by its tag. The result can be
        // null, and callers assert it.
        auto* preview =
            dynamic_cast<QOXTestMotionPlayerPreview*>(_host->getChildByTag(TestBattleCharacterMainLayer::kTagPreview));
        EXPECT_NE(preview, nullptr);
        return preview;
    }
    // A player of its own on the page scene, with no host and no unit.
    QOXTestMotionPlayerPreview* openAlone()
    {
        // This function returns a value, so it can use EXPECT but not ASSERT. The null check then
        // keeps the following steps from touching a missing player.
        QOXTestMotionPlayerPreview* preview = QOXTestMotionPlayerPreview::create();
        EXPECT_NE(preview, nullptr);
        if (preview != nullptr) {
            preview->setContentSize(engine::Director::getInstance()->getVisibleSize());
            _scene->addChild(preview);
            _driver.stepFrames(1);
        }
        return preview;
    }

    // 0 means the first panel is in view, -640 the second, and so on down to -2560 for the fifth.
    static float stripX(QOXTestMotionPlayerPreview* preview) { return preview->getControllersBase()->getPositionX(); }
    void settleStrip(QOXTestMotionPlayerPreview* preview)
    {
        // A slide runs over several frames, so x has its final value only after it has ended. A
        // slide still running after 120 steps is reported as a failure.
        EXPECT_TRUE(_driver.stepUntil([preview] { return !preview->isControllersMoving(); }, 120));
    }
    // Returns the first panel of the wanted type in the strip, or null. The template argument has
    // to be given, as it can't be deduced from the player.
    template <typename T> static T* panelOf(QOXTestMotionPlayerPreview* preview)
    {
        for (engine::Node* child : preview->getControllersBase()->getChildren()) {
            if (auto* panel = dynamic_cast<T*>(child)) {
                return panel;
            }
        }
        return nullptr;
    }
    static engine::ControlButton* ownButton(QOXTestMotionPlayerPreview* preview, int tag)
    {
        return dynamic_cast<engine::ControlButton*>(preview->getChildByTag(tag));
    }
    // Tells whether the picture itself can be seen. That is not the same as isVisibleImage(),
    // which is the player's stored wish and can be true while the picture is hidden.
    static bool pictureShown(QOXTestMotionPlayerPreview* preview)
    {
        engine::Sprite* image = preview->getUnit() != nullptr ? preview->getUnit()->getImage() : nullptr;
        return image != nullptr && image->isVisible();
    }
    static std::string unitName(QOXTestMotionPlayerPreview* preview)
    {
        // A missing bar or label yields a readable text, so a comparison fails with a message
        // instead of crashing on null.
        engine::Label* name =
            preview->getCommonInfo() != nullptr ? preview->getCommonInfo()->getUnitNameLabel() : nullptr;
        return name != nullptr ? name->getString() : "(no label)";
    }
    static std::string indexText(QOXTestMotionPlayerPreview* preview)
    {
        engine::Label* index =
            preview->getCommonInfo() != nullptr ? preview->getCommonInfo()->getIndexLabel() : nullptr;
        return index != nullptr ? index->getString() : "(no label)";
    }
    int clicks() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }

    // The scene holds the layer as its child. The pointer stays null in tests that use
    // openAlone().
    TestBattleCharacterMainLayer* _host = nullptr;
};

TEST_F(QOXTestMotionPlayerPreviewTest, SettingUpBuildsFivePanelsTheOwnButtonsAndPlaysTheClickOnce)
{
    QOXTestMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->getDumpClassName(), "QOXTestMotionPlayerPreview");
    EXPECT_EQ(preview->getControllerTypes(), (std::vector<int>{0, 1, 2, 3, 4}));
    const auto& panels = preview->getControllersBase()->getChildren();
    ASSERT_EQ(panels.size(), 5u);
    EXPECT_NE(dynamic_cast<QOXTestMotionPlayerMotionChanger*>(panels[0]), nullptr);
    EXPECT_EQ(panels[0]->getTag(), QOXTestMotionPlayerPreview::kTagMotionChanger);
    EXPECT_NE(dynamic_cast<QOXTestMotionPlayerAllMotionChanger*>(panels[1]), nullptr);
    EXPECT_NE(dynamic_cast<QOXTestMotionPlayerConfigChanger*>(panels[2]), nullptr);
    EXPECT_NE(dynamic_cast<QOXTestMotionPlayerBGChanger*>(panels[3]), nullptr);
    EXPECT_NE(dynamic_cast<QOXTestMotionPlayerHelp*>(panels[4]), nullptr);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // Expected places are 0, 640, 1280, 1920 and 2560.
        EXPECT_EQ(panels[i]->getPositionX(), kViewWidth * static_cast<float>(i));
    }
    // The unit ID list chose its first row while the strip was built: the click, once.
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(cardIdOf(preview->getUnitDictionary()), 5);
    EXPECT_EQ(unitName(preview), "Gale Sage");
    EXPECT_EQ(indexText(preview), "ID:5");

    const struct {
        int tag;
        const char* title;
        engine::Vec2 position;
    } buttons[] = {
        {QOXTestMotionPlayerPreview::kTagImageButton, "画像\n表示", engine::Vec2(580.0f, 600.0f)},
        {QOXTestMotionPlayerPreview::kTagDataUpdateButton, "data\nupdate", engine::Vec2(580.0f, 520.0f)},
    };
    for (const auto& spec : buttons) {
        engine::ControlButton* button = ownButton(preview, spec.tag);
        ASSERT_NE(button, nullptr) << spec.title;
        EXPECT_EQ(button->getCurrentTitle(), spec.title);
        EXPECT_EQ(button->getPosition(), spec.position);
        EXPECT_EQ(button->getPreferredSize(), engine::Size(100.0f, 80.0f));
    }
    engine::Label* zoom = preview->getZoomLabel();
    ASSERT_NE(zoom, nullptr);
    // The anchor is the label's top left corner, so (8, 520) stays fixed there and longer texts
    // grow to the right.
    EXPECT_EQ(zoom->getAnchorPoint(), engine::Vec2(0.0f, 1.0f));
    EXPECT_EQ(zoom->getPosition(), engine::Vec2(8.0f, 520.0f));
    EXPECT_EQ(zoom->getColor(), engine::Color3B::RED);
}

TEST_F(QOXTestMotionPlayerPreviewTest, AUnitWithoutAPositiveCardIdSetsNothingUp)
{
    // A host would set up a unit of its own, so this test needs the player alone.
    QOXTestMotionPlayerPreview* preview = openAlone();
    ASSERT_NE(preview, nullptr);
    auto* zero = engine::Dictionary::create();
    auto* character = engine::Dictionary::create();
    character->setObject(engine::Integer::create(0), "m_card_id");
    zero->setObject(character, "character_data");
    // The three ways to have no usable id: no unit, a unit without character data, and an id of 0.
    // The cast gives the list one element type, since a bare nullptr would stop it from being
    // deduced.
    for (engine::Dictionary* unit : {static_cast<engine::Dictionary*>(nullptr), engine::Dictionary::create(), zero}) {
        preview->setupWithUnit(unit);
        // The unit is remembered even though it is refused. What must not happen is the building
        // of panels and of a character, and with no id list built there is no click either.
        EXPECT_EQ(preview->getUnitDictionary(), unit);
        EXPECT_EQ(preview->getControllersBase()->getChildrenCount(), 0u);
        ASSERT_NE(preview->getUnit(), nullptr);
        EXPECT_EQ(preview->getUnit()->getCharacter(), nullptr) << "no unit set-up";
    }
    EXPECT_EQ(clicks(), 0);
}

TEST_F(QOXTestMotionPlayerPreviewTest, TheStripStopsAtBothEndsAndIgnoresARequestDuringASlide)
{
    QOXTestMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    QOXTestMotionPlayerCommonInfo* info = preview->getCommonInfo();
    ASSERT_NE(info, nullptr);
    // Opening the player has already clicked once, so the count at the end is taken relative to
    // this one.
    const int before = clicks();

    preview->changeControllerToPrev(info);
    EXPECT_FALSE(preview->isControllersMoving()) << "no panel before the first";
    EXPECT_EQ(stripX(preview), 0.0f);

    preview->changeControllerToNext(info);
    EXPECT_TRUE(preview->isControllersMoving());
    // Three frames leave the slide under way, so the two requests that follow meet a moving strip.
    _driver.stepFrames(3);
    preview->changeControllerToNext(info);
    preview->selectController(info, 4);
    settleStrip(preview);
    EXPECT_EQ(stripX(preview), -kViewWidth) << "the requests during the slide were ignored";

    // Walks on through -1280 and -1920 to -2560. Each slide must end before the next request, or
    // that request would be dropped.
    for (int page = 2; page <= 4; ++page) {
        preview->changeControllerToNext(info);
        settleStrip(preview);
        EXPECT_EQ(stripX(preview), -kViewWidth * static_cast<float>(page));
    }
    preview->changeControllerToNext(info);
    EXPECT_FALSE(preview->isControllersMoving()) << "no panel after the fifth";
    EXPECT_EQ(stripX(preview), -4.0f * kViewWidth);

    // From the last panel straight back to the first, which a direct choice can do in one slide.
    preview->selectController(info, 0);
    settleStrip(preview);
    EXPECT_EQ(stripX(preview), 0.0f);
    // The nine are one step back, three steps forward in the first part with the choice of panel 4
    // among them, three in the loop, one past the end and the final choice.
    EXPECT_EQ(clicks() - before, 9) << "every request clicks, taken or not";
}

TEST_F(QOXTestMotionPlayerPreviewTest, ThePictureFlagOutlivesChangesThatRebuildThePictureHidden)
{
    QOXTestMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    engine::ControlButton* button = ownButton(preview, QOXTestMotionPlayerPreview::kTagImageButton);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(preview->isVisibleImage());
    EXPECT_FALSE(pictureShown(preview));

    ASSERT_TRUE(_touch.tap(button));
    EXPECT_TRUE(preview->isVisibleImage());
    EXPECT_TRUE(pictureShown(preview));

    // A motion rebuilds the unit's children: the picture comes back hidden, the flag stays.
    preview->selectedMotionAtChanger(panelOf<QOXTestMotionPlayerMotionChanger>(preview), 20);
    EXPECT_TRUE(preview->isVisibleImage());
    EXPECT_FALSE(pictureShown(preview));

    // The flag is still on while the picture is hidden, so this press turns the flag off and
    // nothing appears. It takes the second press to bring the picture back.
    ASSERT_TRUE(_touch.tap(button));
    EXPECT_FALSE(preview->isVisibleImage());
    EXPECT_FALSE(pictureShown(preview));
    ASSERT_TRUE(_touch.tap(button));
    EXPECT_TRUE(preview->isVisibleImage());
    EXPECT_TRUE(pictureShown(preview));

    // A file change too; another unit takes the flag again.
    preview->changeSkeleton(panelOf<QOXTestMotionPlayerAllMotionChanger>(preview), "damage.json");
    EXPECT_FALSE(pictureShown(preview));
    // The file change has left the picture hidden with the flag still on. Setting up the next unit
    // applies the flag, and the picture shows without a press.
    preview->changeUnitToNext(preview->getCommonInfo());
    EXPECT_EQ(cardIdOf(preview->getUnitDictionary()), 12);
    EXPECT_TRUE(preview->isVisibleImage());
    EXPECT_TRUE(pictureShown(preview));
}

TEST_F(QOXTestMotionPlayerPreviewTest, TheZoomLabelFollowsEveryStoredRate)
{
    QOXTestMotionPlayerPreview* alone = openAlone();
    ASSERT_NE(alone, nullptr);
    ASSERT_NE(alone->getZoomLabel(), nullptr);
    // The label starts with a fixed "x1.0". Once the unit reports its rate, the text is made from
    // the number and the same rate reads "x1".
    EXPECT_EQ(alone->getZoomLabel()->getString(), "x1.0") << "before the first report";

    QOXTestMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->getZoomLabel()->getString(), "x1") << "the set-up reports the starting rate";
    QOXTestMotionPlayerUnit* unit = preview->getUnit();
    ASSERT_NE(unit, nullptr);
    // Rates are held between 0.1 and 5, so 9 shows as x5 and 0.01 as x0.1. The label prints the
    // rate that was stored, not the one asked for, and drops needless zeros: 2.0 becomes x2.
    const struct {
        float rate;
        const char* text;
    } rates[] = {{1.25f, "x1.25"}, {2.0f, "x2"}, {9.0f, "x5"}, {0.01f, "x0.1"}, {0.3f, "x0.3"}};
    for (const auto& step : rates) {
        unit->updateSizeRate(step.rate);
        EXPECT_EQ(preview->getZoomLabel()->getString(), step.text) << step.rate;
    }
    // Back to 1 first, so that a single pinch step has a known start and must read x1.05.
    unit->updateSizeRate(1.0f);
    unit->scaleUp(QOXTestMotionPlayerPreview::kPinchStep);
    EXPECT_EQ(preview->getZoomLabel()->getString(), "x1.05");
}

TEST_F(QOXTestMotionPlayerPreviewTest, TheDataUpdateRewritesTheMasterAndReloadsTheUnitInPlace)
{
    QOXTestMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(unitName(preview), "Gale Sage");
    QOXTestMotionPlayerMotionChanger* changer = panelOf<QOXTestMotionPlayerMotionChanger>(preview);
    ASSERT_NE(changer, nullptr);
    QOXTestMotionPlayerHelp* idList = panelOf<QOXTestMotionPlayerHelp>(preview);
    ASSERT_NE(idList, nullptr);
    const std::size_t listedBefore = idList->getUnitIds().size();
    // The strip is moved off the first panel before the update. Otherwise a strip that was rebuilt
    // at 0 would look the same as one that stayed in place.
    preview->changeControllerToNext(preview->getCommonInfo());
    settleStrip(preview);
    _server.setRoute(QOXTestMotionPlayerPreview::kDataUpdatePath, masterReply("character_master_viewer_longer.json"));

    ASSERT_TRUE(_touch.tap(ownButton(preview, QOXTestMotionPlayerPreview::kTagDataUpdateButton)));
    // The reply arrives over a real loopback connection, so the wait has a limit in time as well
    // as in frames. The host's list growing to five shows that the reply was stored and then read
    // again.
    ASSERT_TRUE(_driver.stepUntil([&] { return _host->getCharacterIds().size() == 5u; }, 6000,
                                  std::chrono::milliseconds(10000), [] { return true; }))
        << "the reply never came";

    // Other requests may have been recorded too, so the update is searched for by its path.
    const auto requests = _server.requests();
    const auto sent = std::find_if(requests.begin(), requests.end(), [](const auto& request) {
        return request.path == QOXTestMotionPlayerPreview::kDataUpdatePath;
    });
    ASSERT_NE(sent, requests.end());
    EXPECT_EQ(sent->method, "POST");
    engine::Dictionary* master = storedMaster();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->count(), 5u);
    EXPECT_TRUE(master->hasKey("303"));
    // The same place in the list, the renamed character there, the strip where it was.
    EXPECT_EQ(_host->getCurrentIndex(), 0);
    // The name exists in the new master and not in the old one. Seeing it at the same index proves
    // that the unit was loaded again.
    EXPECT_EQ(unitName(preview), "Gale Sage II");
    EXPECT_EQ(indexText(preview), "ID:5");
    EXPECT_EQ(stripX(preview), -kViewWidth);
    ASSERT_NE(changer->getHighLight(), nullptr);
    EXPECT_FALSE(changer->getHighLight()->isVisible());
    // The ID list lists the fresh master's characters, its table refilled to match.
    EXPECT_EQ(idList->getUnitIds().size(), 5u);
    // Guards the fixture: had the list held five ids from the start, the count above would prove
    // nothing.
    EXPECT_LT(listedBefore, idList->getUnitIds().size());
    ASSERT_NE(idList->getTableView(), nullptr);
    EXPECT_EQ(idList->getTableView()->getNumberOfCells(), 5);
    EXPECT_EQ(idList->getUnitData().count(303), 1u);
}

TEST_F(QOXTestMotionPlayerPreviewTest, AReplyWithoutAnObserverIsStoredAndReloadsNothing)
{
    QOXTestMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    preview->setObserver(nullptr);
    // The reply is handed over directly, without the server, so the result can be checked at once.
    preview->importWithJson(KWJSON::createWithJSONString(masterReply("character_master_viewer_longer.json").c_str()));
    engine::Dictionary* master = storedMaster();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->count(), 5u) << "the reply is stored";
    EXPECT_EQ(_host->getCharacterIds().size(), 3u) << "the host was not asked to read it";
    EXPECT_EQ(unitName(preview), "Gale Sage");

    // A reply that holds no master leaves the stored one.
    preview->setObserver(_host);
    preview->importWithJson(nullptr);
    EXPECT_EQ(storedMaster()->count(), 5u);
    // The stored master already has the renamed character, so the old name shows that a null reply
    // did not make the host read the file again.
    EXPECT_EQ(unitName(preview), "Gale Sage");
}

TEST_F(QOXTestMotionPlayerPreviewTest, OnlyTheShownCharactersSkeletonsStayCached)
{
    QOXTestMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    // Lists the ids whose skeleton data is held at the moment. Missing resources count as an empty
    // list, and the keys are sorted so that the comparison does not depend on their order in the
    // dictionary.
    const auto cached = [] {
        MotionResources* motions = ResourcesManager::sharedManager()->getMotionResources();
        std::vector<std::string> keys = motions != nullptr && motions->getSpineData() != nullptr
                                            ? motions->getSpineData()->keys()
                                            : std::vector<std::string>{};
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    ASSERT_NE(preview->getUnit()->getSkeletonNode(), nullptr) << "the first character plays its skeleton";
    EXPECT_EQ(cached(), (std::vector<std::string>{"5"}));
    preview->changeUnitToNext(preview->getCommonInfo());
    // "5" has to be gone, not just joined by "12", because the comparison covers the whole list.
    EXPECT_EQ(cached(), (std::vector<std::string>{"12"}));
    ASSERT_NE(preview->getUnit()->getSkeletonNode(), nullptr);
    // 2 is a row of the id list, and the character there has the id 101.
    preview->changeDispCharacter(panelOf<QOXTestMotionPlayerHelp>(preview), 2);
    EXPECT_EQ(cached(), (std::vector<std::string>{"101"}));
    EXPECT_EQ(indexText(preview), "ID:101");
}

TEST_F(QOXTestMotionPlayerPreviewTest, AFailedDataUpdateAlertsAndKeepsTheUnitAndTheStoredMaster)
{
    QOXTestMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    // The request itself succeeds, but the body carries an error code in place of a master, so the
    // player must not store it.
    _server.setRoute(QOXTestMotionPlayerPreview::kDataUpdatePath, R"({"error_cd": 100001})");
    ASSERT_TRUE(_touch.tap(ownButton(preview, QOXTestMotionPlayerPreview::kTagDataUpdateButton)));
    ASSERT_TRUE(_driver.stepUntil([] { return alertOnScreen() != nullptr; }, 6000, std::chrono::milliseconds(10000),
                                  [] { return true; }))
        << "no alert for the failed update";
    EXPECT_EQ(captionOf(alertOnScreen()), ConnectableLayer::kRetryCaption);
    // The file holds four entries while the host lists three characters. The two counts differ
    // before the update too, so both are compared with their old values.
    EXPECT_EQ(storedMaster()->count(), 4u) << "the stored master stays";
    EXPECT_EQ(_host->getCharacterIds().size(), 3u);
    EXPECT_EQ(unitName(preview), "Gale Sage");
    EXPECT_EQ(cardIdOf(preview->getUnitDictionary()), 5);
}

TEST_F(QOXTestMotionPlayerPreviewTest, ALongPressBesideTheUnitHidesTheControlsAndAnotherShowsThem)
{
    QOXTestMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    const engine::Vec2 open{100.0f, 400.0f};
    _touch.longPress(open, 1.2);
    EXPECT_EQ(preview->getControllersBase()->getScale(), 0.0f);
    EXPECT_EQ(preview->getCommonInfo()->getScale(), 0.0f);
    // The same press works as a switch: the first one shrinks the strip and the bar to 0, and the
    // second restores them to 1.
    _touch.longPress(open, 1.2);
    EXPECT_EQ(preview->getControllersBase()->getScale(), 1.0f);
    EXPECT_EQ(preview->getCommonInfo()->getScale(), 1.0f);
}
