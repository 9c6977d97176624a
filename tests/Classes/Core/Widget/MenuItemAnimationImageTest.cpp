/*
 * Checks a menu item that swells to 1.1 times its scale while pressed, and two titled items that
 * share its behaviour. Most tests put an item in a menu on the running scene, send finger events
 * through the dispatcher and step frames until the scale action is over. The scale an item has
 * when it enters the scene is the base for the swell and for the return, so tests set it before
 * the item is added. Other tests cover the four create() forms, missing pictures, custom
 * properties and the way setupLabel() replaces a title.
 */
#include "Core/Widget/MenuItemAnimationImage.h"

#include "Core/Widget/KWLabel.h"
#include "Core/Widget/MenuItemImageWithBMTitle.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "LabelWidgetFixture.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using engine::RefPtr;
using engine::Size;
using engine::Vec2;

namespace {

constexpr const char* kButton = "images/battle/btn_b.png";
constexpr const char* kOtherButton = "images/battle/btn_r.png";
// The item's middle on the screen: the menu sits in the middle of the 960 x 640 screen.
const Vec2 kOnItem(480.0f, 320.0f);
// The item is 200 x 64, so it reaches 32 points from its middle along y, or about 35 when swollen.
// This point is 180 away and misses it in either state.
const Vec2 kOffItem(480.0f, 500.0f);

class MenuItemAnimationImageTest : public LabelWidgetFixture {
protected:
    // Puts the item in a menu in the running scene, so touches reach it through the dispatcher.
    template <typename T> T* addToMenu(T* item)
    {
        // Creating the menu around the item and adding it to the scene makes the item enter, which
        // records its original scale. The item is returned with its own type so that a create()
        // call can be wrapped directly.
        engine::Menu* menu = engine::Menu::create(item);
        scene->addChild(menu);
        driver.stepFrames(1);
        return item;
    }

    static void expectScale(engine::Node* node, float x, float y)
    {
        EXPECT_FLOAT_EQ(node->getScaleX(), x);
        EXPECT_FLOAT_EQ(node->getScaleY(), y);
    }

    int activations = 0;
};

// One press from finger down to finger up. `pressedScale` is the full swell, 1.1 times
// `entryScale` on each axis, or `entryScale` itself when the animation is off.
struct PressCase {
    const char* name;
    Vec2 entryScale;
    bool animation;
    // Where the finger goes up: on the item (activating it) or after sliding off it.
    bool slideOff;
    Vec2 pressedScale;
};

class MenuItemAnimationImagePressTest : public MenuItemAnimationImageTest,
                                        public ::testing::WithParamInterface<PressCase> {};

TEST_P(MenuItemAnimationImagePressTest, SwellsWhilePressedAndReturnsToItsEntryScale)
{
    const PressCase& c = GetParam();
    auto* item = MenuItemAnimationImage::create(kButton, kOtherButton, [this](engine::Ref*) { ++activations; });
    ASSERT_NE(item, nullptr);
    // Has to come before addToMenu(), because entering the scene is what fixes the scale the item
    // returns to.
    item->setScale(c.entryScale.x, c.entryScale.y);
    item->setSelectedAnimationEnabled(c.animation);
    addToMenu(item);
    EXPECT_EQ(item->getOriginalScale(), c.entryScale);

    fingers.began(kOnItem);
    EXPECT_TRUE(item->isSelected());
    driver.stepSeconds(MenuItemAnimationImage::kScaleDuration);
    expectScale(item, c.pressedScale.x, c.pressedScale.y);

    if (c.slideOff) {
        // Leaving the item deselects it while the finger is still down, and the return runs from
        // that moment. That is why the wait comes before the finger goes up here and after it in
        // the other branch.
        fingers.moved(kOffItem);
        EXPECT_FALSE(item->isSelected());
        driver.stepSeconds(MenuItemAnimationImage::kScaleDuration);
        fingers.ended(kOffItem);
    } else {
        fingers.ended(kOnItem);
        driver.stepSeconds(MenuItemAnimationImage::kScaleDuration);
    }
    expectScale(item, c.entryScale.x, c.entryScale.y);
    // Lifting the finger off the item must not run the callback; lifting it on the item runs it
    // exactly once.
    EXPECT_EQ(activations, c.slideOff ? 0 : 1);
    // Once the return has finished, no scale action may remain under the tag, with the animation
    // on or off.
    EXPECT_EQ(item->getActionByTag(MenuItemAnimationImage::kTagSelectedAction), nullptr);
}

// The second case has different scales on x and y, so a swell that used one factor for both would
// show: 2.0 becomes 2.2 while 0.5 becomes 0.55.
INSTANTIATE_TEST_SUITE_P(Presses, MenuItemAnimationImagePressTest,
                         ::testing::Values(PressCase{"PlainScale", Vec2(1.0f, 1.0f), true, false, Vec2(1.1f, 1.1f)},
                                           PressCase{"OwnScalePerAxis", Vec2(2.0f, 0.5f), true, false,
                                                     Vec2(2.2f, 0.55f)},
                                           PressCase{"SlideOffReturns", Vec2(1.0f, 1.0f), true, true, Vec2(1.1f, 1.1f)},
                                           PressCase{"AnimationOff", Vec2(1.0f, 1.0f), false, false, Vec2(1.0f, 1.0f)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuItemAnimationImageTest, TheSwellTakesATenthOfASecond)
{
    auto* item = addToMenu(MenuItemAnimationImage::create(kButton, kButton));
    // The press arrives in the frame after the finger goes down; the swell starts there.
    fingers.began(kOnItem);
    ASSERT_NE(item->getActionByTag(MenuItemAnimationImage::kTagSelectedAction), nullptr);
    // A tenth of a second is six frames of 1/60 s, stepped here as 3 + 2 + 1. After three the item
    // has grown, after five it is still short of 1.1, and the sixth brings it there.
    driver.stepFrames(3);
    EXPECT_GT(item->getScaleX(), 1.0f);
    driver.stepFrames(2);
    EXPECT_LT(item->getScaleX(), 1.1f);
    driver.stepFrames(1);
    EXPECT_FLOAT_EQ(item->getScaleX(), 1.1f);
}

TEST_F(MenuItemAnimationImageTest, SwitchingTheAnimationOffWhilePressedStillReturns)
{
    auto* item = addToMenu(MenuItemAnimationImage::create(kButton, kButton));
    fingers.began(kOnItem);
    driver.stepSeconds(0.2);
    // The switch is turned off between press and release. If the return depended on it as the
    // swell does, the item would stay at 1.1 for good.
    item->setSelectedAnimationEnabled(false);
    fingers.ended(kOnItem);
    driver.stepSeconds(0.2);
    expectScale(item, 1.0f, 1.0f);
}

TEST_F(MenuItemAnimationImageTest, EachEntryRemembersTheScaleOfThatEntry)
{
    auto* item = addToMenu(MenuItemAnimationImage::create(kButton, kButton));
    // Keeps the item alive while it has no parent, between its removal and its second entry.
    RefPtr<MenuItemAnimationImage> keep(item);
    engine::Node* menu = item->getParent();
    item->removeFromParentAndCleanup(false);
    // Changed while the item is out of the scene, so the second entry must replace the remembered
    // 1.0 with 0.5.
    item->setScale(0.5f);
    menu->addChild(item);
    EXPECT_EQ(item->getOriginalScale(), Vec2(0.5f, 0.5f));
}

// `form` picks the create() overload in createByForm(); the two flags say what the finished item
// should have.
struct CreateCase {
    const char* name;
    int form;
    bool disabledImage;
    bool callback;
};

class MenuItemAnimationImageCreateTest : public MenuItemAnimationImageTest,
                                         public ::testing::WithParamInterface<CreateCase> {};

// The same four forms make each of the three classes.
template <typename T> T* createByForm(int form, const engine::MenuItem::Callback& callback)
{
    // Only the first two forms pass a disabled picture. The last form is the default branch, so
    // the function returns on every path.
    switch (form) {
    case 0:
        return T::create(kButton, kButton, kOtherButton, callback);
    case 1:
        return T::create(kButton, kButton, kOtherButton);
    case 2:
        return T::create(kButton, kButton);
    default:
        return T::create(kButton, kButton, callback);
    }
}

// Runs the same checks for each class, so a class whose create() behaved differently in one form
// would fail here. The callback is only tested for presence and is never called.
template <typename T> void checkForm(const CreateCase& c, int* activations)
{
    RefPtr<T> item(createByForm<T>(c.form, [activations](engine::Ref*) { ++*activations; }));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getDisabledImage() != nullptr, c.disabledImage);
    EXPECT_EQ(item->hasCallback(), c.callback);
    EXPECT_EQ(item->getContentSize(), Size(200.0f, 64.0f));
    EXPECT_TRUE(item->isSelectedAnimationEnabled());
    // This item never enters a scene, so no scale has been remembered yet and the value is still
    // zero, not 1.
    EXPECT_EQ(item->getOriginalScale(), Vec2::ZERO);
}

TEST_P(MenuItemAnimationImageCreateTest, EachFormMakesItsOwnClass)
{
    const CreateCase& c = GetParam();
    checkForm<MenuItemAnimationImage>(c, &activations);
    checkForm<MenuItemImageWithTitle>(c, &activations);
    checkForm<MenuItemImageWithBMTitle>(c, &activations);
}

INSTANTIATE_TEST_SUITE_P(Forms, MenuItemAnimationImageCreateTest,
                         ::testing::Values(CreateCase{"AllImagesAndCallback", 0, true, true},
                                           CreateCase{"AllImages", 1, true, false},
                                           CreateCase{"TwoImages", 2, false, false},
                                           CreateCase{"TwoImagesAndCallback", 3, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuItemAnimationImageTest, AMissingNormalImageGivesNoItem)
{
    // The selected picture does exist, so the missing normal picture alone is enough to make
    // create() return nullptr.
    EXPECT_EQ(MenuItemAnimationImage::create("images/none.png", kButton), nullptr);
    EXPECT_EQ(MenuItemImageWithTitle::create("images/none.png", kButton), nullptr);
    EXPECT_EQ(MenuItemImageWithBMTitle::create("images/none.png", kButton), nullptr);
}

TEST_F(MenuItemAnimationImageTest, CustomPropertiesAreKeptWhateverTheirTarget)
{
    RefPtr<MenuItemAnimationImage> item(MenuItemAnimationImage::create(kButton, kButton));
    RefPtr<engine::Node> other(engine::Node::create());
    // The property is addressed to another node, yet the item accepts it and stores it as its own;
    // the reads below find both values on the item.
    EXPECT_TRUE(item->onAssignCustomProperty(other.get(), "SEPath", engine::Value("sounds/se/tap.mp3")));
    EXPECT_TRUE(item->onAssignCustomProperty(item.get(), "Timeline", engine::Value("press")));
    // Member assignment is refused even when the target is the item itself, unlike custom
    // properties.
    EXPECT_FALSE(item->onAssignMember(item.get(), "anything", item.get()));
    EXPECT_EQ(item->getStringProperty("SEPath", ""), "sounds/se/tap.mp3");
    EXPECT_EQ(item->getStringProperty("Timeline", ""), "press");
}

// ---- titles -------------------------------------------------------------------------------------

TEST_F(MenuItemAnimationImageTest, ASystemFontTitleFillsTheItemCentred)
{
    auto* item = addToMenu(MenuItemImageWithTitle::create(kButton, kButton));
    item->setupLabel("OK", "Helvetica-Bold", 26.0f);
    engine::Label* label = item->getLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTag(), MenuItemImageWithTitle::kTagTitleLabel);
    EXPECT_FALSE(label->isTTF());
    EXPECT_EQ(label->getSystemFontName(), "Helvetica-Bold");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 26.0f);
    EXPECT_EQ(label->getString(), "OK");
    EXPECT_EQ(label->getColor(), engine::Color3B::WHITE);
    // The label's box is as large as the item and starts at its lower left corner, with anchor and
    // position both zero. The text is centred by the two alignments inside that box, not by
    // placing the label in the middle.
    EXPECT_EQ(label->getDimensions(), Size(200.0f, 64.0f));
    EXPECT_EQ(label->getContentSize(), Size(200.0f, 64.0f));
    EXPECT_EQ(label->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(label->getPosition(), Vec2::ZERO);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::CENTER);
}

TEST_F(MenuItemAnimationImageTest, AFontFileThatExistsMakesATrueTypeTitle)
{
    // A ".ttf" name alone is no file: the title takes it as a system font name.
    auto* item = addToMenu(MenuItemImageWithTitle::create(kButton, kButton));
    item->setupLabel("OK", "fonts/mplus-1c-bold.ttf", 28.0f);
    ASSERT_NE(item->getLabel(), nullptr);
    EXPECT_FALSE(item->getLabel()->isTTF());

    const std::string font = _dir.file("title.ttf");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before setupLabel() looks for it. Its content is no real font: what counts for the choice is
    // that the path exists.
    std::ofstream(font) << "font";
    // The same item had a system font title a moment ago, so the kind of title is decided anew on
    // each call.
    item->setupLabel("OK", font, 28.0f);
    ASSERT_NE(item->getLabel(), nullptr);
    EXPECT_TRUE(item->getLabel()->isTTF());
    EXPECT_EQ(item->getLabel()->getTTFConfig().fontFilePath, font);
    EXPECT_FLOAT_EQ(item->getLabel()->getSystemFontSize(), 28.0f);
}

TEST_F(MenuItemAnimationImageTest, SettingUpTheTitleTwiceLeavesOneTitle)
{
    auto* item = addToMenu(MenuItemImageWithTitle::create(kButton, kButton));
    item->setupLabel("One", "Helvetica", 20.0f);
    item->setupLabel("Two", "Helvetica", 20.0f);
    int titles = 0;
    // getLabel() returns a single label and would not reveal an old one left behind, so the
    // children carrying the title's tag are counted instead.
    for (engine::Node* child : item->getChildren()) {
        titles += child->getTag() == MenuItemImageWithTitle::kTagTitleLabel ? 1 : 0;
    }
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(item->getLabel()->getString(), "Two");

    // A titled item swells like any other.
    fingers.began(kOnItem);
    driver.stepSeconds(0.1);
    expectScale(item, 1.1f, 1.1f);
}

TEST_F(MenuItemAnimationImageTest, ABitmapTitleIsAWhiteLabelOnTheItemsMiddle)
{
    auto* item = addToMenu(MenuItemImageWithBMTitle::create(kButton, kButton));
    item->setupLabel("Old", "fonts/gsan-serif2.fnt", 20.0f);
    item->setupLabel("OK", "fonts/gsan-serif2.fnt", 24.9f);
    // The cast also checks the type: the bitmap title must be a KWLabel, whose font size is read
    // below.
    auto* label = dynamic_cast<KWLabel*>(item->getLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "OK");
    EXPECT_TRUE(label->isBMFont());
    // The size is cut to a whole number, not rounded: 24.9 gives 24.
    EXPECT_FLOAT_EQ(label->getBMFontSize(), 24.0f);
    EXPECT_EQ(label->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Half of the 200 x 64 item. Together with the centred anchor this puts the label's middle on
    // the item's middle, unlike the system font title, which fills the item from its corner.
    EXPECT_EQ(label->getPosition(), Vec2(100.0f, 32.0f));

    // A font that does not load leaves no title, not the old one.
    item->setupLabel("Gone", "fonts/missing.fnt", 20.0f);
    EXPECT_EQ(item->getLabel(), nullptr);
    EXPECT_TRUE(logged("missing.fnt"));
}

} // namespace
