/*
 * Checks a GardenEditHeader inside a running scene: the texts and coin position that update()
 * leaves, the open and closed state, and what its buttons report. SetUp adds the header to the
 * shown scene and links it with a recording observer in both directions. A tap travels from the
 * button to the observer, which notes it and, for the toggle, calls back into the header to start
 * an animation. The tests step frames between such calls so that a timeline can run out before the
 * next check.
 */
#include "Garden/Edit/GardenEditHeader.h"

#include "Classes/Garden/Edit/GardenEditDialogFixture.h"

#include "Garden/Edit/GardenEditHeaderObserver.h"
#include "QOX/HeaderFooter/QOXHeaderInfo.h"

#include "support/LogCapture.h"

#include <string>
#include <vector>

namespace {

// Writes down each call and, as the editor does, toggles the header on the toggle button.
class RecordingHeaderObserver : public GardenEditHeaderObserver {
public:
    void onSelectedPlusGuestFrame() override { calls.push_back("plus guest"); }
    // The header only reports the tap; its state changes because this method calls one of the two
    // animations. Without an observer the toggle button therefore leaves the header as it is.
    void onTappedHeaderToggleButton() override
    {
        calls.push_back("toggle");
        if (header == nullptr) {
            return;
        }
        if (header->isClosed()) {
            header->runOpenAnimation();
        } else {
            header->runCloseAnimation();
        }
    }
    void onSelectedShopTransition() override { calls.push_back("shop"); }

    GardenEditHeader* header = nullptr;
    std::vector<std::string> calls;
};

} // namespace

class GardenEditHeaderTest : public GardenEditDialogFixture {
protected:
    // The base SetUp has to run first, since shownScene() and _driver are used below. A failed
    // ASSERT leaves this method at once and GoogleTest then skips the test body, so the tests use
    // _header without checking it.
    void SetUp() override
    {
        GardenEditDialogFixture::SetUp();
        _header = GardenEditHeader::createFromCcbi();
        ASSERT_NE(_header, nullptr);
        KWScene* scene = shownScene();
        ASSERT_NE(scene, nullptr);
        // Clear of the menu scene's own bars, which take the touches at the screen's edges.
        _header->setPosition(engine::Vec2(0, 400));
        scene->addChild(_header);
        _observer.header = _header;
        _header->setObserver(&_observer);
        _driver.stepFrames(1);
    }

    // The editor data of the bundled reply: two slots open by default and one of three bought.
    engine::RefPtr<GardenEditorDataSource> data(int money)
    {
        engine::RefPtr<GardenEditorDataSource> made(GardenEditorDataSource::create());
        made->setup(KWJSON::createWithDataFromFile(DH_TEST_DATA_DIR "/garden/edit/getData-header.json"));
        // Set after the document is read, so that the argument is the last balance written.
        made->setGardenMoney(money);
        return made;
    }

    static engine::RefPtr<QOXHeaderInfo> info(const std::string& name)
    {
        engine::RefPtr<QOXHeaderInfo> made(QOXHeaderInfo::create());
        made->setName(name);
        return made;
    }

    GardenEditHeader* _header = nullptr;
    RecordingHeaderObserver _observer;
};

TEST_F(GardenEditHeaderTest, ShowsTheNameTheOpenSlotsAndTheBalanceWithTheCoinLeftOfIt)
{
    ASSERT_NE(_header->getNameLabel(), nullptr);
    ASSERT_NE(_header->getGuestLabel(), nullptr);
    ASSERT_NE(_header->getHomeCoinLabel(), nullptr);
    ASSERT_NE(_header->getHomeCoinSprite(), nullptr);
    // The text goes from "x1250" to "x0" to "x7", so its width changes between rounds and the coin
    // has to be placed anew by each update. Zero must be printed too, not left blank.
    for (int money : {1250, 0, 7}) {
        _header->update(data(money).get(), info("Hollow Keeper").get());
        EXPECT_EQ(_header->getNameLabel()->getString(), "Hollow Keeper");
        // The two default slots plus the one bought give 3.
        EXPECT_EQ(_header->getGuestLabel()->getString(), "3 Guest(s)");
        EXPECT_EQ(_header->getHomeCoinLabel()->getString(), "x" + std::to_string(money));
        const engine::Rect coin = _header->getHomeCoinSprite()->getBoundingBox();
        const engine::Rect balance = _header->getHomeCoinLabel()->getBoundingBox();
        EXPECT_GT(balance.size.width, 0.0f) << money;
        // The coin's right edge sits the gap before the balance's left edge, at the same height.
        EXPECT_NEAR(coin.getMaxX(), balance.getMinX() - GardenEditHeader::kCoinGap, 0.5f) << money;
        EXPECT_NEAR(coin.getMidY(), balance.getMidY(), 0.5f) << money;
    }
}

TEST_F(GardenEditHeaderTest, AMissingDataSourceOrHeaderInfoChangesNothing)
{
    _header->update(data(40).get(), info("Hollow Keeper").get());
    const float coinX = _header->getHomeCoinSprite()->getPositionX();
    // Each call lacks one argument while the other carries a new value, so a half-done update
    // would show up as "Someone Else" or "x999999".
    _header->update(nullptr, info("Someone Else").get());
    _header->update(data(999999).get(), nullptr);
    EXPECT_EQ(_header->getNameLabel()->getString(), "Hollow Keeper");
    EXPECT_EQ(_header->getHomeCoinLabel()->getString(), "x40");
    EXPECT_EQ(_header->getHomeCoinSprite()->getPositionX(), coinX);
}

TEST_F(GardenEditHeaderTest, ASecondCloseWhileClosedPlaysNothingAndTheToggleThenOpens)
{
    EXPECT_TRUE(_header->isClosed());
    _header->runOpenAnimation();
    EXPECT_FALSE(_header->isClosed());
    _driver.stepFrames(30);
    _header->runCloseAnimation();
    EXPECT_TRUE(_header->isClosed());
    EXPECT_EQ(timelineOf(_header), "close");
    _driver.stepFrames(30);
    engine::AnimationManager* manager = engine::AnimationManager::getFromNode(_header);
    ASSERT_NE(manager, nullptr);
    // An empty name means that no timeline is running, which is the baseline for the second close
    // below.
    EXPECT_EQ(manager->getRunningSequenceName(), "");

    _header->runCloseAnimation();
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    EXPECT_TRUE(_header->isClosed());

    // The header is closed here, so the observer answers this tap with the open animation and the
    // next one with the close.
    ASSERT_TRUE(tapOn(button(_header, 3)));
    EXPECT_EQ(_observer.calls, std::vector<std::string>{"toggle"});
    EXPECT_FALSE(_header->isClosed());
    EXPECT_EQ(timelineOf(_header), "open");
    _driver.stepFrames(30);
    ASSERT_TRUE(tapOn(button(_header, 3)));
    EXPECT_TRUE(_header->isClosed());
    EXPECT_EQ(timelineOf(_header), "close");
}

TEST_F(GardenEditHeaderTest, TheButtonsTellTheObserverAndOnlyTheGuestPlusClicks)
{
    _header->runOpenAnimation();
    _driver.stepFrames(30);
    // Counting starts afresh here, so the guest button accounts for the single click and the shop
    // button leaves the count at 1.
    _audio->clearCalls();
    ASSERT_TRUE(tapOn(button(_header, 1)));
    EXPECT_EQ(clicks(), 1);
    ASSERT_TRUE(tapOn(button(_header, 2)));
    EXPECT_EQ(_observer.calls, (std::vector<std::string>{"plus guest", "shop"}));
    EXPECT_EQ(clicks(), 1);

    // Without an observer the buttons do nothing, not even the click.
    _header->setObserver(nullptr);
    for (int tag : {1, 2, 3}) {
        ASSERT_TRUE(tapOn(button(_header, tag))) << tag;
    }
    EXPECT_EQ(_observer.calls.size(), 2u);
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(_header->isClosed());
}
