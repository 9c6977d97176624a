/*
 * Shows a single login bonus window and checks what an update from reply text does to its title,
 * its text, its sheets of stamped items and its height. Set-up makes the window from its layout,
 * gives it a recording observer and measures it before any update, then shows it in a modal layer.
 * Each test feeds it one bonus and reads the result from the nodes, or taps the screen and reads
 * the calls the observer has collected. The size measured at the start is the base for the height
 * checks.
 */
#include "Login/QOXLoginBonusLayer.h"

#include "Classes/Login/LoginBonusFixture.h"

#include "Login/QOXLoginBonusLayerObserver.h"
#include "Login/QOXLoginSheetLayer.h"

#include <string>
#include <vector>

namespace {

// Both callbacks write into one list, so a test sees their order and also a call that should not
// have come.
class RecordingBonusObserver : public QOXLoginBonusLayerObserver {
public:
    void skip(QOXLoginBonusLayer* /*layer*/) override { calls.push_back("skip"); }
    void next(QOXLoginBonusLayer* /*layer*/) override { calls.push_back("next"); }

    std::vector<std::string> calls;
};

class QOXLoginBonusLayerTest : public LoginBonusFixture {
protected:
    void SetUp() override
    {
        LoginBonusFixture::SetUp();
        _layer = QOXLoginBonusLayer::createFromCcbi();
        // A fatal failure in here makes the test framework leave out the test body, so the tests
        // can use the window and the sheet mark without checking them again.
        ASSERT_TRUE(_layer);
        _layer->setObserver(&_observer);
        ASSERT_NE(_layer->getWindow(), nullptr);
        ASSERT_NE(_layer->getSheet(), nullptr);
        // Has to be read before the first update, because sheets make the window higher.
        _laidOutWindow = _layer->getWindow()->getContentSize();
        ASSERT_NE(showInModal(_layer.get()), nullptr);
    }

    void TearDown() override
    {
        // Released while the observer still exists. Members are destroyed in reverse order, so
        // without this the observer would go before the reference to the layer that was given its
        // address.
        _layer.reset();
        LoginBonusFixture::TearDown();
    }

    // The sheets in the container, in the order they were placed.
    std::vector<QOXLoginSheetLayer*> sheets() const
    {
        std::vector<QOXLoginSheetLayer*> out;
        for (engine::Node* child : _layer->getContainer()->getChildren()) {
            if (auto* sheet = dynamic_cast<QOXLoginSheetLayer*>(child)) {
                out.push_back(sheet);
            }
        }
        return out;
    }

    engine::RefPtr<QOXLoginBonusLayer> _layer;
    RecordingBonusObserver _observer;
    engine::Size _laidOutWindow;
};

TEST_F(QOXLoginBonusLayerTest, ShowsTheTitleAndTheText)
{
    // The leading slash and the query after the question mark are not part of the picture's path,
    // which is looked up below "phtml/".
    _layer->update(bonus(R"({"title": "/img/qox/login/title_daily.png?v=1", "text": "Welcome back"})"));
    EXPECT_EQ(shownPicture(_layer->getTitle()), "phtml/img/qox/login/title_daily.png");
    EXPECT_EQ(_layer->getText()->getString(), "Welcome back");

    // A title that is refused or not there, and a missing text, leave what is shown.
    for (const char* title : {"../img/qox/login/title_campaign.png", "img/qox/login/absent.png", ""}) {
        _layer->update(bonus(std::string(R"({"title": ")") + title + "\"}"));
        EXPECT_EQ(shownPicture(_layer->getTitle()), "phtml/img/qox/login/title_daily.png") << title;
        EXPECT_EQ(_layer->getText()->getString(), "Welcome back") << title;
    }
    EXPECT_TRUE(sheets().empty());
}

// One stamp string per sheet, and the height the window gains over its laid-out size.
struct SheetSetCase {
    std::vector<int> sheetSizes;
    int day;
    std::vector<std::string> stamps;
    float extraHeight;
};

TEST_F(QOXLoginBonusLayerTest, SheetsStackDownwardsWithTheDayCountedOverThemAndTheWindowGrows)
{
    // Days are counted on from sheet to sheet: on day 9 the first sheet of seven is all past, and
    // today is item 9 - 7 = 2 of the second. Day 0 stamps nothing. Each sheet after the first adds
    // 120 to the height, so three add 240, while no sheets add 0 and do not shrink the window.
    const std::vector<SheetSetCase> cases = {
        {{7}, 1, {"T------"}, 0},
        {{7, 7}, 9, {"PPPPPPP", "PT-----"}, 120},
        {{7, 7}, 7, {"PPPPPPT", "-------"}, 120},
        {{5, 5, 5}, 12, {"PPPPP", "PPPPP", "PT---"}, 240},
        {{3, 4}, 0, {"---", "----"}, 120},
        {{}, 3, {}, 0},
    };
    const engine::Vec2 mark = _layer->getSheet()->getPosition();
    for (const SheetSetCase& test : cases) {
        // A fresh window for each case, so that neither sheets nor height carry over from the case
        // before.
        _layer = QOXLoginBonusLayer::createFromCcbi();
        ASSERT_TRUE(_layer);
        ASSERT_NE(showInModal(_layer.get()), nullptr);
        std::string list;
        for (int size : test.sheetSizes) {
            list += (list.empty() ? "" : ",") + sheetOf(size);
        }
        _layer->update(bonus(R"({"day": )" + std::to_string(test.day) + R"(, "sheets": [)" + list + "]}"));
        _driver.stepFrames(1);

        const std::vector<QOXLoginSheetLayer*> placed = sheets();
        ASSERT_EQ(placed.size(), test.sheetSizes.size()) << test.day;
        for (std::size_t k = 0; k < placed.size(); ++k) {
            EXPECT_EQ(stamps(placed[k], test.sheetSizes[k]), test.stamps[k]) << "day " << test.day << ", sheet " << k;
            // The first sheet sits on the layout's mark and each further one 120 lower, so the
            // third is at 240 below it.
            EXPECT_EQ(placed[k]->getPosition(), engine::Vec2(mark.x, mark.y - 120.0f * static_cast<float>(k)));
        }
        EXPECT_EQ(_layer->getWindow()->getContentSize().width, _laidOutWindow.width);
        EXPECT_EQ(_layer->getWindow()->getContentSize().height, _laidOutWindow.height + test.extraHeight)
            << test.sheetSizes.size() << " sheets";
    }
}

TEST_F(QOXLoginBonusLayerTest, AnEntryThatIsNotASheetIsPassedOverWithoutCountingIt)
{
    // Four entries, of which only two are sheets. The first covers days 1 to 3, so day 4 is item 1
    // of the second. The skipped entries take no day, no place and no height: the second sheet is
    // just 120 down.
    _layer->update(bonus(R"({"day": 4, "sheets": ["odd", )" + sheetOf(3) + ", 5, " + sheetOf(2) + "]}"));
    _driver.stepFrames(1);
    const std::vector<QOXLoginSheetLayer*> placed = sheets();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(stamps(placed[0], 3), "PPP");
    EXPECT_EQ(stamps(placed[1], 2), "T-");
    EXPECT_EQ(placed[1]->getPositionY(), _layer->getSheet()->getPositionY() - 120.0f);
    EXPECT_EQ(_layer->getWindow()->getContentSize().height, _laidOutWindow.height + 120.0f);
}

TEST_F(QOXLoginBonusLayerTest, TheSkipButtonSkipsAndATouchElsewhereMovesOn)
{
    ASSERT_NE(_layer->getSkipButton(), nullptr);
    EXPECT_EQ(_layer->getSkipButton()->getTag(), QOXLoginBonusLayer::kSkipButtonTag);
    // The list must hold the skip alone; the same touch may not also count as a touch elsewhere
    // and move on.
    ASSERT_TRUE(_touch.tap(_layer->getSkipButton()));
    _driver.stepFrames(1);
    EXPECT_EQ(_observer.calls, (std::vector<std::string>{"skip"}));

    // This point has to lie outside the skip button.
    _touch.tap(engine::Vec2(320, 300));
    _driver.stepFrames(1);
    EXPECT_EQ(_observer.calls, (std::vector<std::string>{"skip", "next"}));

    // Without an observer a touch reaches no one.
    _layer->setObserver(nullptr);
    _touch.tap(engine::Vec2(320, 300));
    _driver.stepFrames(1);
    EXPECT_EQ(_observer.calls.size(), 2u);
}

} // namespace
