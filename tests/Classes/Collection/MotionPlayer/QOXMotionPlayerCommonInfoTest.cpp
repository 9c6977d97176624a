/*
 * Checks the common bar of the motion player: which observer call each of its buttons makes, and
 * how it behaves with held, hidden or absent buttons. A single table pairs a getter with a tag and
 * the text expected from the recorder, and several tests walk it so that they cover the same nine
 * buttons. load() puts the bar on stage and attaches the recorder, which keeps calls in the order
 * they arrive. Tests that need another observer replace it after loading, and a reduced layout has
 * to be written before loading.
 */
#include "Collection/MotionPlayer/QOXMotionPlayerCommonInfo.h"

#include "Classes/Collection/MotionPlayer/MotionPlayerPanelFixture.h"

#include "Collection/MotionPlayer/QOXMotionPlayerCommonInfoObserver.h"
#include "Collection/MotionPlayer/QOXMotionPlayerHelp.h"

#include "engine/scene/Texture2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Turns each call into a short text, so a test can compare both what was called and in what order.
class BarRecorder : public QOXMotionPlayerCommonInfoObserver {
public:
    void close(QOXMotionPlayerCommonInfo*) override { heard.push_back("close"); }
    void changeControllerToNext(QOXMotionPlayerCommonInfo*) override { heard.push_back("next controller"); }
    void changeControllerToPrev(QOXMotionPlayerCommonInfo*) override { heard.push_back("previous controller"); }
    void selectController(QOXMotionPlayerCommonInfo*, int index) override
    {
        // The index is kept as received and counts from 0, so the button named 01 is heard as
        // "controller 0".
        heard.push_back("controller " + std::to_string(index));
    }
    void changeUnitToNext(QOXMotionPlayerCommonInfo*) override { heard.push_back("next unit"); }
    void changeUnitToPrev(QOXMotionPlayerCommonInfo*) override { heard.push_back("previous unit"); }
    std::vector<std::string> heard;
};

// Only what every observer must handle.
class CloseOnly : public QOXMotionPlayerCommonInfoObserver {
public:
    void close(QOXMotionPlayerCommonInfo*) override { ++closes; }
    int closes = 0;
};

using Getter = std::function<engine::ControlButton*(const QOXMotionPlayerCommonInfo*)>;

struct ButtonCase {
    const char* name;
    // Holds a pointer to a const member function; std::function lets it be called with the bar as
    // its argument, as in c.button(bar).
    Getter button;
    int tag;
    const char* heard;
};

// The table is built on first use and lives until the program ends, so the returned reference
// stays valid for each caller.
const std::vector<ButtonCase>& buttonCases()
{
    // Tags run from 100 to 108 without a gap. For the four controller buttons the index heard is
    // the tag minus 103: tag 105 gives "controller 2".
    static const std::vector<ButtonCase> cases = {
        {"BackButton", &QOXMotionPlayerCommonInfo::getBackButton, 100, "close"},
        {"PrevControllerButton", &QOXMotionPlayerCommonInfo::getPrevControllerButton, 101, "previous controller"},
        {"NextControllerButton", &QOXMotionPlayerCommonInfo::getNextControllerButton, 102, "next controller"},
        {"Controller01Button", &QOXMotionPlayerCommonInfo::getController01Button, 103, "controller 0"},
        {"Controller02Button", &QOXMotionPlayerCommonInfo::getController02Button, 104, "controller 1"},
        {"Controller03Button", &QOXMotionPlayerCommonInfo::getController03Button, 105, "controller 2"},
        {"Controller04Button", &QOXMotionPlayerCommonInfo::getController04Button, 106, "controller 3"},
        {"PrevUnitButton", &QOXMotionPlayerCommonInfo::getPrevUnitButton, 107, "previous unit"},
        {"NextUnitButton", &QOXMotionPlayerCommonInfo::getNextUnitButton, 108, "next unit"},
    };
    return cases;
}

class QOXMotionPlayerCommonInfoTest : public MotionPlayerPanelFixture {
protected:
    QOXMotionPlayerCommonInfo* load()
    {
        QOXMotionPlayerCommonInfo* bar = show(QOXMotionPlayerCommonInfo::createFromCcbi());
        if (bar != nullptr) {
            bar->setObserver(&_recorder);
        }
        return bar;
    }
    BarRecorder _recorder;
};

TEST_F(QOXMotionPlayerCommonInfoTest, EveryButtonIsTaggedAndTellsItsObserverCall)
{
    QOXMotionPlayerCommonInfo* bar = load();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getDumpClassName(), "QOXMotionPlayerCommonInfo");
    EXPECT_NE(bar->getUnitNameLabel(), nullptr);
    EXPECT_NE(bar->getIndexLabel(), nullptr);
    EXPECT_NE(bar->getRareNumber(), nullptr);
    EXPECT_NE(bar->getAttributeMark(), nullptr);
    for (const ButtonCase& c : buttonCases()) {
        engine::ControlButton* button = c.button(bar);
        // A getter returns null for a button its layout lacks, so this must stop the test before
        // the tag is read.
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->getTag(), c.tag) << c.name;
        // Emptied for each button, so the comparison after the tap sees that tap alone and would
        // also show a doubled call.
        _recorder.heard.clear();
        _touch.tap(centreOf(button));
        EXPECT_EQ(_recorder.heard, (std::vector<std::string>{c.heard})) << c.name;
    }
}

TEST_F(QOXMotionPlayerCommonInfoTest, UnitPagingWaitsWhileTheOtherUnitButtonIsHeld)
{
    QOXMotionPlayerCommonInfo* bar = load();
    ASSERT_NE(bar, nullptr);
    const engine::Vec2 previous = centreOf(bar->getPrevUnitButton());
    const engine::Vec2 next = centreOf(bar->getNextUnitButton());

    // The last argument tells the touches apart: touch 1 stays down while touches 2 and 3 tap
    // elsewhere, like separate fingers.
    _touch.began(previous, 1);
    // The case means something only if the button really registered as held, so the test stops
    // here if it did not.
    ASSERT_TRUE(bar->getPrevUnitButton()->isHighlighted());
    _touch.tap(next, 2);
    EXPECT_TRUE(_recorder.heard.empty()) << "no paging while the previous-unit button is held";
    // The panel buttons do not wait.
    _touch.tap(centreOf(bar->getNextControllerButton()), 3);
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"next controller"}));
    _touch.ended(previous, 1);
    // The tap on the next-unit button was dropped, not queued: releasing the held button adds its
    // own call and nothing more.
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"next controller", "previous unit"}));

    _recorder.heard.clear();
    // The same with the roles swapped, since each of the two buttons has to check the other.
    _touch.began(next, 4);
    _touch.tap(previous, 5);
    EXPECT_TRUE(_recorder.heard.empty()) << "no paging while the next-unit button is held";
    _touch.ended(next, 4);
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"next unit"}));
}

TEST_F(QOXMotionPlayerCommonInfoTest, WithoutAnObserverOrWithTheDefaultsNothingBreaks)
{
    QOXMotionPlayerCommonInfo* bar = load();
    ASSERT_NE(bar, nullptr);
    // Detaches the recorder, so the taps reach the buttons with nobody to tell; the recorder
    // staying empty shows that it was really replaced.
    bar->setObserver(nullptr);
    for (const ButtonCase& c : buttonCases()) {
        _touch.tap(centreOf(c.button(bar)));
    }
    EXPECT_TRUE(_recorder.heard.empty());

    CloseOnly closeOnly;
    // This observer overrides close() alone, so the other eight buttons land in the interface's
    // default methods. Nine taps must therefore count one close.
    bar->setObserver(&closeOnly);
    for (const ButtonCase& c : buttonCases()) {
        _touch.tap(centreOf(c.button(bar)));
    }
    EXPECT_EQ(closeOnly.closes, 1);
    // A sender that is no control button, or a button of another tag, does nothing.
    bar->actionOfButton(bar->getUnitNameLabel(), engine::Control::EventType::TOUCH_UP_INSIDE);
    // 99 lies outside the tags in use. The sender is still the back button, so the unchanged count
    // shows that the tag chooses the action, not the button's identity.
    bar->getBackButton()->setTag(99);
    bar->actionOfButton(bar->getBackButton(), engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(closeOnly.closes, 1);
}

TEST_F(QOXMotionPlayerCommonInfoTest, HidingTheControllerButtonsKeepsOnlyBack)
{
    QOXMotionPlayerCommonInfo* bar = load();
    ASSERT_NE(bar, nullptr);
    bar->hideControllerButtons();
    for (const ButtonCase& c : buttonCases()) {
        engine::ControlButton* button = c.button(bar);
        // The back button is picked out by its tag constant; the other eight must be both
        // invisible and scaled to 0.
        const bool kept = c.tag == QOXMotionPlayerCommonInfo::kTagBack;
        EXPECT_EQ(button->isVisible(), kept) << c.name;
        EXPECT_FLOAT_EQ(button->getScale(), kept ? 1.0f : 0.0f) << c.name;
    }
    EXPECT_TRUE(bar->getUnitNameLabel()->isVisible());
    EXPECT_TRUE(bar->getRareNumber()->isVisible());
    // Hidden buttons take no taps.
    for (const ButtonCase& c : buttonCases()) {
        _touch.tap(centreOf(c.button(bar)));
    }
    // Nine taps leave a single entry, which shows both that back still works and that the hidden
    // buttons stay silent.
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"close"}));
}

TEST_F(QOXMotionPlayerCommonInfoTest, ALayoutWithoutSomeButtonsStillLoadsAndTheRestWork)
{
    // Only the back button, the previous-unit button and the name label are bound here, so the
    // bar's other members stay null.
    overrideLayout(QOXMotionPlayerCommonInfo::kLayoutFile, R"({"root": {"class": "QOXMotionPlayerCommonInfo",
        "size": [640, 120], "children": [
          {"class": "ControlButton", "title": "Back", "preferredSize": [100, 56], "position": [60, 60],
           "member": {"name": "BackButton"}},
          {"class": "ControlButton", "title": "<<", "preferredSize": [72, 48], "position": [200, 60],
           "member": {"name": "PrevUnitButton"}},
          {"class": "Label", "text": "", "member": {"name": "UnitNameLabel"}}
        ]}})");
    QOXMotionPlayerCommonInfo* bar = load();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getNextUnitButton(), nullptr);
    EXPECT_EQ(bar->getController01Button(), nullptr);
    EXPECT_EQ(bar->getRareNumber(), nullptr);
    // These three calls touch members this layout does not have, so each must skip a null pointer.
    // Hiding also must not stop the back button, which is tapped next.
    bar->hideControllerButtons();
    bar->updateRare(2);
    bar->updateAttribute(3);
    _touch.tap(centreOf(bar->getBackButton()));
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"close"}));
}

TEST_F(QOXMotionPlayerCommonInfoTest, RarityAndAttributePicturesComeFromTheirFolders)
{
    QOXMotionPlayerCommonInfo* bar = load();
    ASSERT_NE(bar, nullptr);
    bar->updateAttribute(5);
    ASSERT_NE(bar->getAttributeMark()->getTexture(), nullptr);
    const std::string attribute = bar->getAttributeMark()->getTexture()->getPath();
    const std::string expected = "images/common/attr_mark5.png";
    // The texture's path may carry a folder in front, so only its end is compared. The size check
    // has to come first: with a shorter path the unsigned subtraction would wrap and substr()
    // would throw.
    ASSERT_GE(attribute.size(), expected.size());
    EXPECT_EQ(attribute.substr(attribute.size() - expected.size()), expected);

    // The number becomes the file name itself: 3 leads to 3.png, whereas attribute 5 above is
    // appended to a prefix, giving attr_mark5.png.
    bar->updateRare(3);
    ASSERT_NE(bar->getRareNumber()->getTexture(), nullptr);
    const std::string rarity = bar->getRareNumber()->getTexture()->getPath();
    const std::string expectedRarity = "images/colle/3.png";
    ASSERT_GE(rarity.size(), expectedRarity.size());
    EXPECT_EQ(rarity.substr(rarity.size() - expectedRarity.size()), expectedRarity);
}

TEST_F(QOXMotionPlayerCommonInfoTest, TheHelpPanelIsItsLayout)
{
    QOXMotionPlayerHelp* help = show(QOXMotionPlayerHelp::createFromCcbi());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getDumpClassName(), "QOXMotionPlayerHelp");
    // Asks for at least two children, which shows that the layout was read without fixing its
    // exact contents.
    EXPECT_GE(help->getChildrenCount(), 2u);
}

} // namespace
