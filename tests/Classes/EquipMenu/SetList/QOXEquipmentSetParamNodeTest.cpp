/*
 * Runs an equipment panel through update() and checks the result on its labels, icon button and
 * the two sprites that hang on that button. record() builds the equipment, the fixture puts a
 * fresh panel into the scene for each test, and the helpers read the outcome back as texts,
 * texture paths and tagged children. The first argument of update() is the equipment or null for
 * an empty slot, the second asks for the overlay and the third enables the button. Taps go through
 * the button and come back to a listener that stores the panel it was called with.
 */
#include "Classes/QOX/PackWidgetStage.h"

#include "EquipMenu/SetList/QOXEquipmentSetParamNode.h"
#include "EquipMenu/SetList/QOXEquipmentSetParamNodeObserver.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "support/LogCapture.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

// The number is also the file name in kPictureFile, so the two must change together.
constexpr int kPicture = 7001;
constexpr const char* kPictureFile = "phtml/sp/image/eq/ss/7001.png";
constexpr const char* kNoEquipment = "phtml/sp/image/com/no_eq.png";

// The tests fill this with designated initializers, which have to follow the order of declaration:
// .level before .category before .dedicatedStatus.
struct Record {
    std::string name = "Sword";
    int level = 0;
    int category = 1;
    int dedicatedStatus = 0;
    // Five different values, so two labels that were mixed up would show in stats().
    int hp = 11, atk = 22, def = 33, re = 44, spd = 55;
};

// Tests pass record(...).get() straight into update(). The temporary RefPtr keeps the equipment
// alive until that statement ends, so the raw pointer must not be used after it.
engine::RefPtr<QOXEquipment> record(const Record& r)
{
    engine::RefPtr<QOXEquipment> equipment(QOXEquipment::create(5));
    equipment->getMaster().m_eq_id = kPicture;
    equipment->getMaster().name = r.name;
    equipment->getMaster().category = r.category;
    QOXEquipment::Parameter& parameter = equipment->getParameter();
    parameter.level = r.level;
    parameter.hp = r.hp;
    parameter.atk = r.atk;
    parameter.def = r.def;
    parameter.re = r.re;
    parameter.spd = r.spd;
    equipment->setDedicatedStatus(r.dedicatedStatus);
    return equipment;
}

// Compares only the end of a path, so whatever directory stands in front of it does not matter.
// The length is checked first because the unsigned subtraction would wrap round for a text shorter
// than the tail.
bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The picture a sprite draws; "" without one.
std::string pictureOf(const engine::Node* node)
{
    // The cast yields null both for a null node and for a node that is no sprite, so either one
    // ends in "".
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite != nullptr && sprite->getTexture() != nullptr ? sprite->getTexture()->getPath() : "";
}

// Measures the picture by loading it into a sprite of its own, which keeps the expected sizes
// right when the image is replaced. A sprite that can't be created gives ZERO.
engine::Size pictureSize(const std::string& file)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite != nullptr ? sprite->getContentSize() : engine::Size::ZERO;
}

// A lookup by tag returns a single child and would not reveal a duplicate, so the tests count as
// well. Only direct children are looked at.
int childrenTagged(const engine::Node* node, int tag)
{
    int count = 0;
    for (const engine::Node* child : node->getChildren()) {
        count += child->getTag() == tag ? 1 : 0;
    }
    return count;
}

class Listener : public QOXEquipmentSetParamNodeObserver {
public:
    void selectedParamIcon(QOXEquipmentSetParamNode* node) override { heard.push_back(node); }
    std::vector<QOXEquipmentSetParamNode*> heard;
};

class QOXEquipmentSetParamNodeTest : public PackWidgetStage {
protected:
    // The base class comes first because scene and driver are used further down. A failed ASSERT
    // here makes GoogleTest skip the test body, so the tests may use panel and button() without
    // checking them again.
    void SetUp() override
    {
        PackWidgetStage::SetUp();
        panel = QOXEquipmentSetParamNode::createFromCcbi();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->getIconButton(), nullptr);
        panel->setPosition(Vec2(100.0f, 100.0f));
        scene->addChild(panel);
        driver.stepFrames(1);
    }

    engine::ControlButton* button() const { return panel->getIconButton(); }
    // Follows background sprite, frame and texture in turn; a missing link gives "", which then
    // fails the path check instead of crashing.
    std::string buttonPicture(engine::Control::State state) const
    {
        const engine::Scale9Sprite* background = button()->getBackgroundSpriteForState(state);
        const engine::SpriteFrame* frame = background != nullptr ? background->getSpriteFrame() : nullptr;
        return frame != nullptr && frame->getTexture() != nullptr ? frame->getTexture()->getPath() : "";
    }
    // The order hp, atk, def, re, spd is the one the expected lists are written in. Each label is
    // dereferenced, so this can't be called once a label is null, as Hp is in the last test.
    std::vector<std::string> stats() const
    {
        return {panel->getHp()->getString(), panel->getAtk()->getString(), panel->getDef()->getString(),
                panel->getRe()->getString(), panel->getSpd()->getString()};
    }
    // The mark is a child of the button, not of the panel, so its position is in the button's own
    // coordinates.
    engine::Sprite* mark() const
    {
        return button()->getChildByTag<engine::Sprite>(QOXEquipmentSetParamNode::kDedicatedMarkTag);
    }
    engine::Sprite* overlay() const
    {
        return button()->getChildByTag<engine::Sprite>(QOXEquipmentSetParamNode::kOverlayTag);
    }

    QOXEquipmentSetParamNode* panel = nullptr;
};

TEST_F(QOXEquipmentSetParamNodeTest, TheFileBindsEveryMemberAndTheDefaultsOfAnEmptySlot)
{
    EXPECT_NE(panel->getname(), nullptr);
    EXPECT_NE(panel->getHp(), nullptr);
    EXPECT_NE(panel->getAtk(), nullptr);
    EXPECT_NE(panel->getDef(), nullptr);
    EXPECT_NE(panel->getRe(), nullptr);
    EXPECT_NE(panel->getSpd(), nullptr);
    // No update() has run yet, so the path and the scale come from creation alone. The icon button
    // is missing from this list because SetUp() already insists on it.
    EXPECT_EQ(panel->getIconDefaultPath(), kNoEquipment);
    EXPECT_FLOAT_EQ(panel->getIconDefaultScale(), 1.0f);
    EXPECT_EQ(panel->getObserver(), nullptr);
}

TEST_F(QOXEquipmentSetParamNodeTest, TheNameCarriesThePlusLevelOnlyAboveLevelZero)
{
    struct Case {
        int level;
        const char* name;
    };
    // Level 1 follows level 3 on the same panel, which shows that the name is built anew each
    // time: "Sword+3" becomes "Sword+1", not "Sword+3+1". The stats stay as given at each level.
    for (const Case& c : {Case{0, "Sword"}, Case{3, "Sword+3"}, Case{1, "Sword+1"}}) {
        SCOPED_TRACE(c.level);
        panel->update(record({.level = c.level}).get());
        EXPECT_EQ(panel->getname()->getString(), c.name);
        EXPECT_EQ(stats(), (std::vector<std::string>{"11", "22", "33", "44", "55"}));
    }
}

TEST_F(QOXEquipmentSetParamNodeTest, ShownEquipmentGivesTheButtonItsPictureAtItsOwnSizeAndTheEnabledFlag)
{
    const engine::Size size = pictureSize(kPictureFile);
    // Without this, a picture that failed to load would measure zero and the size comparison below
    // would mean little.
    ASSERT_GT(size.width, 0.0f);
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        panel->update(record({}).get(), true, enabled);
        for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED,
                           engine::Control::State::DISABLED}) {
            EXPECT_TRUE(endsWith(buttonPicture(state), kPictureFile)) << buttonPicture(state);
        }
        // The preferred size is the picture's natural size and the shrinking is left to the scale:
        // a picture 100 wide keeps 100 here and is drawn 45 wide.
        EXPECT_EQ(button()->getPreferredSize(), size);
        EXPECT_FLOAT_EQ(button()->getScaleX(), 0.45f);
        EXPECT_EQ(button()->isEnabled(), enabled);
    }
}

TEST_F(QOXEquipmentSetParamNodeTest, TheDedicatedMarkShowsForEquipmentOfOtherUnitsWithItsCategoryPicture)
{
    struct Case {
        int status;
        int category;
        bool shown;
    };
    // Only status 2 shows the mark, whatever the category. The cases share one panel, so the mark
    // also goes from shown to hidden and back, as in the last three.
    const Case cases[] = {{0, 1, false}, {1, 2, false}, {2, 2, true}, {2, 3, true}, {1, 3, false}, {2, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " / " + std::to_string(c.category));
        panel->update(record({.category = c.category, .dedicatedStatus = c.status}).get());
        ASSERT_NE(mark(), nullptr);
        EXPECT_EQ(mark()->isVisible(), c.shown);
        // The picture follows the category even while the mark is hidden: status 1 with category 3
        // still ends in "dedicated3_.png".
        EXPECT_TRUE(endsWith(pictureOf(mark()), "phtml/img/qox/equipment/dedicated" + std::to_string(c.category) +
                                                     "_.png"))
            << pictureOf(mark());
        // Repeated updates must not pile up marks on the button.
        EXPECT_EQ(childrenTagged(button(), QOXEquipmentSetParamNode::kDedicatedMarkTag), 1);
    }
    EXPECT_EQ(mark()->getAnchorPoint(), Vec2(1.0f, 1.0f));
    EXPECT_EQ(mark()->getLocalZOrder(), button()->getLocalZOrder() + 1);
}

TEST_F(QOXEquipmentSetParamNodeTest, AFirstMarkStandsAtTheButtonsTopRightCorner)
{
    panel->update(record({.dedicatedStatus = 2}).get());
    ASSERT_NE(mark(), nullptr);
    const engine::Size& size = button()->getContentSize();
    // With its anchor at (1, 1), a mark placed here has its top right corner on the button's and
    // extends inwards.
    EXPECT_EQ(mark()->getPosition(), Vec2(size.width, size.height));
}

TEST_F(QOXEquipmentSetParamNodeTest, ResettingShowsNoneZerosAndTheDefaultPictureAndHidesTheMark)
{
    panel->update(record({.level = 2, .dedicatedStatus = 2}).get(), false, true);
    // The mark has to be visible before the reset, or finding it hidden afterwards would prove
    // nothing.
    ASSERT_TRUE(mark()->isVisible());

    // 0.8 differs from the initial 1.0 and from the 0.45 used for equipment, so the scale check
    // below shows which one was applied.
    panel->setIconDefaultScale(0.8f);
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        panel->update(nullptr, false, enabled);
        EXPECT_EQ(panel->getname()->getString(), "None");
        EXPECT_EQ(stats(), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
        EXPECT_TRUE(endsWith(buttonPicture(engine::Control::State::NORMAL), kNoEquipment));
        EXPECT_TRUE(endsWith(buttonPicture(engine::Control::State::DISABLED), kNoEquipment));
        EXPECT_EQ(button()->getPreferredSize(), pictureSize(kNoEquipment));
        EXPECT_FLOAT_EQ(button()->getScaleX(), 0.8f);
        EXPECT_EQ(button()->isEnabled(), enabled);
        EXPECT_FALSE(mark()->isVisible());
    }
}

TEST_F(QOXEquipmentSetParamNodeTest, TheOverlayIsMadeOnceAndReusedAndOnlyShownWhenAsked)
{
    // The overlay does not exist until an update() asks for it.
    EXPECT_EQ(overlay(), nullptr);
    panel->update(nullptr, true, false);
    engine::Sprite* first = overlay();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    panel->update(nullptr, true, false);
    // Comparing pointers proves that the same sprite is reused, and the count below that no second
    // one was added.
    EXPECT_EQ(overlay(), first);
    EXPECT_EQ(childrenTagged(button(), QOXEquipmentSetParamNode::kOverlayTag), 1);

    EXPECT_TRUE(endsWith(pictureOf(first), "phtml/img/qox/common/unit_icon_black.png"));
    EXPECT_EQ(first->getOpacity(), 170);
    EXPECT_FLOAT_EQ(first->getScaleX(), 2.2f);
    EXPECT_EQ(first->getAnchorPoint(), Vec2(0.5f, 0.5f));
    const engine::Size size = pictureSize(kNoEquipment);
    // Half the picture's size with a centred anchor puts the overlay in the middle of the button:
    // (50, 50) for a picture of 100 by 100.
    EXPECT_EQ(first->getPosition(), Vec2(size.width / 2, size.height / 2));
    EXPECT_EQ(first->getLocalZOrder(), button()->getLocalZOrder() + 1);

    panel->update(nullptr, false, false);
    EXPECT_FALSE(overlay()->isVisible());
    panel->update(nullptr, true, false);
    EXPECT_TRUE(overlay()->isVisible());
    // The overlay is asked for here too, yet with equipment shown and the button enabled it stays
    // hidden.
    panel->update(record({}).get(), true, true);
    EXPECT_EQ(overlay(), first);
    EXPECT_FALSE(overlay()->isVisible());
}

TEST_F(QOXEquipmentSetParamNodeTest, ATapOnTheIconTellsTheObserverWithThePanel)
{
    panel->update(nullptr, false, true);
    driver.stepFrames(1);
    // No observer is set yet, so this tap must pass without a call through a null pointer.
    EXPECT_TRUE(fingers.tap(button()));
    Listener listener;
    panel->setObserver(&listener);
    EXPECT_TRUE(fingers.tap(button()));
    // Exactly one entry: the tap made before the observer was set is not delivered later.
    EXPECT_EQ(listener.heard, (std::vector<QOXEquipmentSetParamNode*>{panel}));

    // A disabled icon is no button.
    panel->update(nullptr, false, false);
    // tap() returns true for the disabled button as well, so the proof that nothing was reported
    // is the count staying at 1.
    EXPECT_TRUE(fingers.tap(button()));
    EXPECT_EQ(listener.heard.size(), 1u);
}

TEST_F(QOXEquipmentSetParamNodeTest, AMemberOfTheWrongKindIsLoggedAndLeftEmpty)
{
    testsupport::LogCapture log;
    engine::RefPtr<engine::Sprite> stray(engine::Sprite::create());
    // True means the name belongs to the panel, not that the node was accepted: the sprite is of
    // the wrong type for a label, so the member ends up null and its name is logged. An unknown
    // name gives false.
    EXPECT_TRUE(panel->onAssignMember(panel, "Hp", stray.get()));
    EXPECT_EQ(panel->getHp(), nullptr);
    EXPECT_TRUE(log.contains("\"Hp\""));
    EXPECT_FALSE(panel->onAssignMember(panel, "Other", stray.get()));
    // Nothing to draw in is no fault.
    panel->update(record({}).get());
    // With Hp null, update() still has to fill the other labels.
    EXPECT_EQ(panel->getAtk()->getString(), "22");
}

} // namespace
