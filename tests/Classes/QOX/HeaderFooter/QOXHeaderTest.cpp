/*
 * Checks the header bar from the reply's text dictionary to what stands on the screen. The values
 * go from texts() through info() into a QOXHeaderInfo, setup() puts that on a bar built from the
 * layout, and the tests read the labels, bar scales and pictures back. The bar has to be created
 * while the layout is on the search paths and added to the page scene before frames are stepped,
 * since the stamina countdown advances with the driver's clock. Button and touch tests send taps
 * through the fixture's injector and look at the observer, the shown scene or a catcher beneath
 * the bar.
 */
#include "Classes/QOX/MenuFrameFixture.h"

#include "QOX/HeaderFooter/QOXHeader.h"
#include "QOX/HeaderFooter/QOXHeaderInfo.h"
#include "QOX/HeaderFooter/QOXHeaderObserver.h"
#include "Web/WebScene.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/TextureCache.h"
#include "support/LogCapture.h"
#include "support/TouchCatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class QOXHeaderTest : public MenuFrameFixture {
protected:
    // Sends the dictionary through the real parser instead of using setters, so tests that call
    // setup() depend on the key names and number parsing as well.
    static QOXHeaderInfo* info(engine::Dictionary* header)
    {
        QOXHeaderInfo* read = QOXHeaderInfo::create();
        read->setParameter(header);
        return read;
    }

    // The rest text is a fixed phrase that the countdown itself does not produce. A test can thus
    // tell a text left from setup from one the countdown wrote ("Left: ...") or cleared.
    static QOXHeaderInfo* stamina(const char* now, const char* max, const char* recovery, const char* elapsed)
    {
        return info(texts({{"act_now", now}, {"act_max", max}, {"act_rt", recovery}, {"act_elap", elapsed},
                           {"act_rest", "from the server"}}));
    }
};

TEST_F(QOXHeaderTest, TheHeaderObjectIsReadKeyByKeyWithItsDefaults)
{
    // The RefPtr holds the object over the frames stepped further down; the raw pointers later in
    // this test are used with no frame in between.
    engine::RefPtr<QOXHeaderInfo> read = info(texts({{"lv", "12"},
                                      {"exp_per", "40"},
                                      {"act_max", "10"},
                                      {"act_now", "5"},
                                      {"act_per", "50"},
                                      {"act_rt", "300"},
                                      {"act_elap", "290"},
                                      {"coin", "1234567"},
                                      {"point", "77"},
                                      {"mana", "8"},
                                      {"exp_rest", "Next: 10"},
                                      {"act_rest", "Left: 10sec"},
                                      {"name", "Rowan"},
                                      {"bg", "/sp/image/com/header.png?v=2"},
                                      {"button", "sp/image/com/header_obi.png"}}));
    EXPECT_EQ(read->getLevel(), 12);
    EXPECT_EQ(read->getExpPercent(), 40);
    EXPECT_EQ(read->getActMax(), 10);
    EXPECT_EQ(read->getActNow(), 5);
    EXPECT_EQ(read->getActPercent(), 50);
    EXPECT_EQ(read->getActRecoveryTime(), 300);
    EXPECT_EQ(read->getActElapsed(), 290);
    EXPECT_EQ(read->getCoin(), 1234567);
    EXPECT_EQ(read->getPoint(), 77);
    EXPECT_EQ(read->getMana(), 8);
    EXPECT_EQ(read->getExpRest(), "Next: 10");
    EXPECT_EQ(read->getActRest(), "Left: 10sec");
    EXPECT_EQ(read->getName(), "Rowan");
    // The leading slash and the "?v=2" query are dropped and "phtml/" is put in front. The button
    // path below has neither slash nor query and gets the same prefix.
    EXPECT_EQ(read->getBgPath(), "phtml/sp/image/com/header.png");
    EXPECT_EQ(read->getButtonPath(), "phtml/sp/image/com/header_obi.png");
    ASSERT_NE(read->getTimeMeasurer(), nullptr);
    _driver.stepSeconds(1.0);
    // The measurer runs from the reading of the dictionary. The tolerance of 0.02 s is a little
    // more than one frame of 1/60 s.
    EXPECT_NEAR(read->getTimeMeasurer()->measureElapsed(TimeMeasurer::Unit::Seconds), 1.0, 0.02);

    // A text that is no number reads as 0, as does an absent key. An absent picture path stays
    // empty, without the "phtml/" prefix, and setup() relies on that to recognise that there is no
    // picture to load.
    QOXHeaderInfo* empty = info(texts({{"lv", "many"}}));
    EXPECT_EQ(empty->getLevel(), 0);
    EXPECT_EQ(empty->getCoin(), 0);
    EXPECT_EQ(empty->getName(), "");
    EXPECT_EQ(empty->getBgPath(), "");

    QOXHeaderInfo* untouched = QOXHeaderInfo::create();
    untouched->setLevel(3);
    // A null dictionary changes nothing: the level set by hand survives and is not reset to its
    // default.
    untouched->setParameter(nullptr);
    EXPECT_EQ(untouched->getLevel(), 3);
}

TEST_F(QOXHeaderTest, TheLayoutBindsEveryMemberAndAMissingLayoutGivesNoBar)
{
    // onPage() passes null through, so a layout that failed to load shows up in the assertion on
    // the next line, not as a crash while adding the node.
    QOXHeader* header = onPage(QOXHeader::createFromCcbi());
    ASSERT_NE(header, nullptr);
    EXPECT_NE(header->getBg(), nullptr);
    for (engine::Label* label : {header->getLevel(), header->getExpRest(), header->getAct(), header->getActRest(),
                                 header->getName(), header->getCoin(), header->getPoint(), header->getMana()}) {
        EXPECT_NE(label, nullptr);
    }
    for (engine::Sprite* bar : {header->getExpBar(), header->getExpBarBG(), header->getActBar(), header->getActBarBG()}) {
        EXPECT_NE(bar, nullptr);
    }
    EXPECT_NE(header->getProfButton(), nullptr);

    // This replaces the whole list, so the server's resource half, where the layout lives, can no
    // longer be found.
    engine::FileUtils::getInstance()->setSearchPaths({_dir.file("pack/")});
    // Before the first download the layout is missing as a matter of course: no warning (the menu
    // scene logs that it goes without the bar).
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    EXPECT_EQ(QOXHeader::createFromCcbi(), nullptr);
    EXPECT_EQ(log.count(), 0u);
}

TEST_F(QOXHeaderTest, SetupShowsEachGroup)
{
    QOXHeader* header = onPage(QOXHeader::createFromCcbi());
    ASSERT_NE(header, nullptr);
    // Must precede setup(), which measures the experience bar against its background's scale: 40
    // percent of 2.0 gives the 0.8 expected below.
    header->getExpBarBG()->setScaleX(2.0f);
    header->setup(info(texts({{"lv", "12"},
                              {"exp_per", "40"},
                              {"exp_rest", "Next: 10"},
                              {"act_now", "5"},
                              {"act_max", "10"},
                              {"act_rest", "Left: 10sec"},
                              {"coin", "1234567"},
                              {"point", "0"},
                              {"mana", "-1500"},
                              {"name", "Rowan"}})));
    EXPECT_EQ(header->getLevel()->getString(), "12");
    EXPECT_EQ(header->getExpRest()->getString(), "Next: 10");
    EXPECT_FLOAT_EQ(header->getExpBar()->getScaleX(), 0.8f);
    EXPECT_EQ(header->getAct()->getString(), "5/10");
    EXPECT_EQ(header->getActRest()->getString(), "Left: 10sec");
    // No "act_per" is sent, so the scale comes from the two counts: 5 / 10 = 0.5.
    EXPECT_FLOAT_EQ(header->getActBar()->getScaleX(), 0.5f);
    EXPECT_EQ(header->getCoin()->getString(), "1,234,567");
    EXPECT_EQ(header->getPoint()->getString(), "0");
    // The sign stays outside the grouping of thousands.
    EXPECT_EQ(header->getMana()->getString(), "-1,500");
    EXPECT_EQ(header->getName()->getString(), "Rowan");
    EXPECT_TRUE(header->isSwallowingTouches());
    // A null info is ignored, and the texts of the earlier setup remain.
    header->setup(nullptr);
    EXPECT_EQ(header->getLevel()->getString(), "12");
}

// One percentage and the bar scale it must give. The percentage is text because it travels through
// the dictionary like a server value.
struct ClampRow {
    const char* name;
    const char* percent;
    float scale;
};

class QOXHeaderClampTest : public QOXHeaderTest, public ::testing::WithParamInterface<ClampRow> {};

// Percentages are limited to 0 to 100 before scaling: 150 gives 1.0, -5 gives 0.0, and 25 passes
// through as 0.25. The layout's background is at scale 1, so the expected scale is simply the
// fraction.
TEST_P(QOXHeaderClampTest, TheExperienceBarStaysWithinItsBackground)
{
    QOXHeader* header = onPage(QOXHeader::createFromCcbi());
    ASSERT_NE(header, nullptr);
    header->setup(info(texts({{"exp_per", GetParam().percent}})));
    EXPECT_FLOAT_EQ(header->getExpBar()->getScaleX(), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Percents, QOXHeaderClampTest,
                         ::testing::Values(ClampRow{"Over", "150", 1.0f}, ClampRow{"Below", "-5", 0.0f},
                                           ClampRow{"Within", "25", 0.25f}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(QOXHeaderTest, AGroupWithAMemberMissingIsLeftAlone)
{
    QOXHeader* header = onPage(QOXHeader::createFromCcbi());
    ASSERT_NE(header, nullptr);
    // A node of the wrong kind under a member's name leaves the member null.
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    // The call returns true although the node does not fit: the name is recognised, the member
    // becomes null and one warning is logged.
    EXPECT_TRUE(header->onAssignMember(header, "ExpBarBG", engine::Label::create()));
    EXPECT_EQ(header->getExpBarBG(), nullptr);
    EXPECT_EQ(log.count(), 1u);
    // A sprite in place of a label empties this member too. It comes after the log count, so a
    // warning from here cannot disturb the expected one.
    header->onAssignMember(header, "Mana", engine::Sprite::create());
    header->setup(info(texts({{"lv", "12"}, {"act_now", "3"}, {"act_max", "4"}, {"coin", "5"}, {"name", "Rowan"}})));
    // "1" here and "0" for the coins are the texts the layout came with; the sent 12 and 5 must
    // not appear. One null member holds back its whole group, while stamina and name, whose
    // members are complete, are still filled in.
    EXPECT_EQ(header->getLevel()->getString(), "1") << "the level group lacks its bar background";
    EXPECT_EQ(header->getCoin()->getString(), "0") << "the amounts lack the mana label";
    EXPECT_EQ(header->getAct()->getString(), "3/4");
    EXPECT_EQ(header->getName()->getString(), "Rowan");
}

// The four stamina values as the server sends them, the time to let pass, and what the bar must
// then show. The elapsed value is how far the current recovery period had already run when the
// reply was made.
struct CountdownRow {
    const char* name;
    const char* now;
    const char* max;
    const char* recovery;
    const char* elapsed;
    double seconds;
    std::string act;
    std::string rest;
    float barScale;
};

class QOXHeaderCountdownTest : public QOXHeaderTest, public ::testing::WithParamInterface<CountdownRow> {};

// Whole seconds since setup are added to the elapsed value, and each full period gives a point.
// With 290 of 300 elapsed, 10 seconds complete the period: 5 becomes 6 and 300 seconds are left,
// "5:00". After 20 seconds the sum is 310, so still one point, with 290 left, "4:50". On reaching
// the maximum the rest text is cleared, but stamina that was full at setup keeps the server's
// text. A maximum of 0 gives an empty bar instead of a division.
TEST_P(QOXHeaderCountdownTest, TheStaminaIsCountedOnFromTheServersValues)
{
    const CountdownRow& row = GetParam();
    QOXHeader* header = onPage(QOXHeader::createFromCcbi());
    ASSERT_NE(header, nullptr);
    // setup() keeps the info as its data source, which is read again after the frames. The
    // countdown works out its own figures and must not write them back, or the time passed would
    // be counted twice.
    header->setup(stamina(row.now, row.max, row.recovery, row.elapsed));
    _driver.stepSeconds(row.seconds);
    EXPECT_EQ(header->getAct()->getString(), row.act);
    EXPECT_EQ(header->getActRest()->getString(), row.rest);
    EXPECT_FLOAT_EQ(header->getActBar()->getScaleX(), row.barScale);
    // The data source itself keeps the server's values.
    EXPECT_EQ(header->getDataSource()->getActNow(), std::stoi(row.now));
}

// The ticks come every 0.5 s; a run of n.6 s ends just after the tick at n.5 s, whose whole
// seconds are n.
INSTANTIATE_TEST_SUITE_P(
    Cases, QOXHeaderCountdownTest,
    ::testing::Values(CountdownRow{"AtSetup", "5", "10", "300", "290", 0.1, "5/10", "from the server", 0.5f},
                      CountdownRow{"PointGainedAfterTenSeconds", "5", "10", "300", "290", 10.6, "6/10", "Left: 5:00",
                                   0.6f},
                      CountdownRow{"TwentySeconds", "5", "10", "300", "290", 20.6, "6/10", "Left: 4:50", 0.6f},
                      CountdownRow{"SecondsOnly", "5", "10", "60", "0", 10.6, "5/10", "Left: 50sec", 0.5f},
                      CountdownRow{"ReachesTheMaximum", "9", "10", "60", "59", 1.6, "10/10", "", 1.0f},
                      CountdownRow{"FullKeepsTheSetupTexts", "10", "10", "60", "0", 5.6, "10/10", "from the server",
                                   1.0f},
                      // No recovery period: no countdown, the values as sent and no rest text.
                      CountdownRow{"NoRecoveryTime", "5", "10", "0", "30", 1.6, "5/10", "", 0.5f},
                      CountdownRow{"NegativeRecoveryTime", "5", "10", "-60", "30", 1.6, "5/10", "", 0.5f},
                      // No maximum: the bar stays empty.
                      CountdownRow{"NoMaximum", "-1", "0", "60", "0", 1.6, "-1/0", "Left: 59sec", 0.0f}),
    [](const auto& row) { return std::string(row.param.name); });

// The second reply must start from its own values and its own time. Ten whole seconds from 0
// elapsed leave 290, "4:50"; if the first reply's 5 seconds were carried over, it would be "4:45".
TEST_F(QOXHeaderTest, ANewReplyRestartsTheCountdown)
{
    QOXHeader* header = onPage(QOXHeader::createFromCcbi());
    ASSERT_NE(header, nullptr);
    header->setup(stamina("5", "10", "300", "290"));
    _driver.stepSeconds(5.0);
    header->setup(stamina("2", "10", "300", "0"));
    _driver.stepSeconds(10.6);
    EXPECT_EQ(header->getAct()->getString(), "2/10");
    EXPECT_EQ(header->getActRest()->getString(), "Left: 4:50");
}

// Under a minute the text counts seconds; from 60 on it is minutes and two-digit seconds, so 61
// gives "1:01". There is no hour part: 3600 gives "60:00". Zero and negative times give an empty
// text.
TEST(QOXHeaderRestTextTest, TheCountdownTextGoesFromSecondsToMinutes)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {-3, ""}, {0, ""}, {1, "Left: 1sec"}, {59, "Left: 59sec"}, {60, "Left: 1:00"}, {61, "Left: 1:01"},
        {300, "Left: 5:00"}, {3599, "Left: 59:59"}, {3600, "Left: 60:00"},
    };
    for (const auto& [left, text] : cases) {
        EXPECT_EQ(QOXHeader::getActRestText(left), text) << left;
    }
}

TEST_F(QOXHeaderTest, EmptyPicturePathsLeaveThePicturesAndGivenOnesReplaceThem)
{
    QOXHeader* header = onPage(QOXHeader::createFromCcbi());
    ASSERT_NE(header, nullptr);
    engine::Texture2D* background = header->getBg()->getTexture();
    engine::Scale9Sprite* normal = header->getProfButton()->getBackgroundSpriteForState(engine::Control::State::NORMAL);
    header->setup(info(texts({{"bg", ""}, {"button", ""}})));
    EXPECT_EQ(header->getBg()->getTexture(), background);
    EXPECT_EQ(header->getProfButton()->getBackgroundSpriteForState(engine::Control::State::NORMAL), normal);

    header->setup(info(texts({{"bg", "sp/image/com/page_menu_bg.png"}, {"button", "sp/image/com/btn-home.png"}})));
    // The cache hands out the same texture for the same path, so comparing pointers shows which
    // picture the background now uses.
    EXPECT_EQ(header->getBg()->getTexture(),
              engine::TextureCache::getInstance()->addImage("phtml/sp/image/com/page_menu_bg.png"));
    engine::Scale9Sprite* replaced =
        header->getProfButton()->getBackgroundSpriteForState(engine::Control::State::HIGH_LIGHTED);
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced, normal);
    EXPECT_EQ(replaced->getOriginalSize(), engine::Size(100.0f, 100.0f));
}

// Counts the presses it is told of and answers as constructed: true means the press is dealt with
// and the header must not open the profile page itself. The count shows that the observer was
// asked, whichever answer it gives.
class Observer : public QOXHeaderObserver {
public:
    explicit Observer(bool handles) : _handles(handles) {}
    bool onPressProfileButton(engine::Ref*, engine::Control::EventType) override
    {
        ++presses;
        return _handles;
    }
    int presses = 0;

private:
    bool _handles;
};

TEST_F(QOXHeaderTest, TheProfileButtonOpensTheProfilePageUnlessTheObserverTakesIt)
{
    QOXHeader* header = onPage(QOXHeader::createFromCcbi());
    ASSERT_NE(header, nullptr);
    header->setup(info(texts({})));
    Observer taking(true);
    // The header gets the address of an object on the stack, so the observer has to outlive the
    // taps that reach it.
    header->setObserver(&taking);
    ASSERT_TRUE(_fingers.tap(header->getProfButton()));
    EXPECT_EQ(taking.presses, 1);
    EXPECT_EQ(shownScene(), _scene);

    Observer declining(false);
    // Replaces the first observer. This half has to come second, because the declined press leaves
    // the page scene for the web scene and the button goes with it.
    header->setObserver(&declining);
    ASSERT_TRUE(_fingers.tap(header->getProfButton()));
    EXPECT_EQ(declining.presses, 1);
    EXPECT_EQ(WebScene::_accessUrl, QOXHeader::kProfilePath);
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_WEB);
}

TEST_F(QOXHeaderTest, TouchesOnTheBarStopThereWhileItSwallows)
{
    int below = 0;
    // The catcher counts the touches that get past the bar, so an unchanged count means the bar
    // kept the touch.
    testsupport::addTouchCatcher(_scene, -1, &below);
    QOXHeader* header = onPage(QOXHeader::createFromCcbi());
    ASSERT_NE(header, nullptr);
    header->setContentSize(engine::Size(640.0f, 130.0f));
    // Placed at y 500 and 130 high, the bar is hit by the taps at y 520 and missed by the one at y
    // 300.
    header->setPosition(engine::Vec2(0.0f, 500.0f));
    header->setSwallowTouches(true);
    _fingers.tap(engine::Vec2(20.0f, 520.0f));
    EXPECT_EQ(below, 0);
    _fingers.tap(engine::Vec2(20.0f, 300.0f));
    EXPECT_EQ(below, 1);
    // The same point as the first tap now lets the touch through, so the count goes from 1 to 2.
    header->setSwallowTouches(false);
    _fingers.tap(engine::Vec2(20.0f, 520.0f));
    EXPECT_EQ(below, 2);
}

} // namespace
