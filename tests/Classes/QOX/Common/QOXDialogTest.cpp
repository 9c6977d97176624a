/*
 * Runs the plain dialog and the info dialog through the same checks, since both offer the same
 * button, observer and touch behaviour. A dialog is made from its layout, given tagged buttons
 * through setupMenuItems and, for the info dialog, a text; the tests then read the positions of
 * the resulting nodes. Presses are recorded by one observer that serves both dialogs. Tests with
 * real touches first put the dialog on the stage inside a modal layer that closes on a tap, so a
 * touch the dialog lets through shows as a closed layer.
 */
#include "QOX/Common/QOXDialog.h"

#include "Classes/QOX/Common/MenuDialogTestFixture.h"
#include "QOX/Common/QOXDialogObserver.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/Common/QOXInfoDialogObserver.h"

#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <map>
#include <string>
#include <vector>

namespace {

// Both overloads write to the same list, so one comparison covers which buttons were pressed and
// in what order across the two dialogs.
class RecordingObserver : public QOXDialogObserver, public QOXInfoDialogObserver {
public:
    void selectedMenu(QOXDialog*, engine::MenuItem* item) override { tags.push_back(item->getTag()); }
    void selectedMenu(QOXInfoDialog*, engine::MenuItem* item) override { tags.push_back(item->getTag()); }

    std::vector<int> tags;
};

// How many items stand in each row of the menu, from the top row down.
std::vector<int> rowsOf(engine::Menu* menu)
{
    // Keyed by y with the greatest first, which gives the top row first. Items count as one row
    // only if their y values are exactly equal, so a row has to be placed with one computed y.
    std::map<float, int, std::greater<>> rows;
    if (menu != nullptr) {
        for (engine::Node* child : menu->getChildren()) {
            ++rows[child->getPosition().y];
        }
    }
    std::vector<int> counts;
    for (const auto& [y, count] : rows) {
        counts.push_back(count);
    }
    return counts;
}

// Tags in child order, which is the order the buttons were added in; a missing menu gives an empty
// list.
std::vector<int> tagsOf(engine::Menu* menu)
{
    std::vector<int> tags;
    if (menu != nullptr) {
        for (engine::Node* child : menu->getChildren()) {
            tags.push_back(child->getTag());
        }
    }
    return tags;
}

// Activates the items directly, without a touch, so the dialog needs no stage. The menu must exist
// and hold nothing but menu items, as neither pointer is checked.
void pressAll(engine::Menu* menu)
{
    for (engine::Node* child : menu->getChildren()) {
        dynamic_cast<engine::MenuItem*>(child)->activate();
    }
}

} // namespace

class QOXDialogTest : public MenuDialogTestFixture {
protected:
    // The plain dialog is loaded from a layout among the test data, the info dialog from the path
    // its own class names.
    static QOXDialog* dialog() { return QOXDialog::createFromCcbi(testData("qox_common/QOXDialog.ccbi")); }
    static QOXInfoDialog* infoDialog() { return QOXInfoDialog::createFromCcbi(QOXInfoDialog::kLayoutFile); }

    // Dialogs get the address of this member, so it has to outlive every press a test makes.
    RecordingObserver _observer;
};

// ---- buttons around the column count ------------------------------------------------------------

struct RowsCase {
    const char* name;
    int columns;
    int items;
    // Expected number of buttons per row from the top, so seven buttons in two columns read 2, 2,
    // 2, 1.
    std::vector<int> rows;
};

class QOXDialogRowsTest : public QOXDialogTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(QOXDialogRowsTest, ItemsBeyondTheColumnCountGoInRowsFromTheTop)
{
    const RowsCase& c = GetParam();
    QOXDialog* plain = dialog();
    QOXInfoDialog* info = infoDialog();
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(info, nullptr);
    // Two columns is the default of both dialogs, checked before the case overwrites it.
    EXPECT_EQ(plain->getMenuColumnCount(), 2);
    EXPECT_EQ(info->getMenuColumnCount(), 2);
    // The column count is set before the buttons, because setupMenuItems is the call that arranges
    // them.
    plain->setMenuColumnCount(c.columns);
    info->setMenuColumnCount(c.columns);
    // Each dialog gets its own set of buttons, since a node can have only one parent.
    plain->setupMenuItems(itemsTagged(c.items));
    info->setupMenuItems(itemsTagged(c.items));
    for (engine::Menu* menu : {plain->getMenu(), info->getMenu()}) {
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(rowsOf(menu), c.rows);
        EXPECT_EQ(menu->getTag(), 100);
        // In the middle of the menu node.
        const engine::Size& area = menu->getParent()->getContentSize();
        // The menu's origin is the centre of its parent, so button positions are offsets from the
        // middle of the area.
        EXPECT_EQ(menu->getPosition(), engine::Vec2(area.width / 2.0f, area.height / 2.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, QOXDialogRowsTest,
                         ::testing::Values(RowsCase{"OneOfTwo", 2, 1, {1}}, RowsCase{"TwoOfTwo", 2, 2, {2}},
                                           RowsCase{"ThreeOfTwo", 2, 3, {2, 1}},
                                           RowsCase{"SevenOfTwo", 2, 7, {2, 2, 2, 1}},
                                           RowsCase{"ThreeOfThree", 3, 3, {3}}, RowsCase{"FourOfThree", 3, 4, {3, 1}},
                                           RowsCase{"SixOfThree", 3, 6, {3, 3}},
                                           // No rows can be made of no columns: one row.
                                           RowsCase{"ThreeOfNone", 0, 3, {3}}),
                         [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

TEST_F(QOXDialogTest, OneRowKeepsThePaddingBetweenTheItems)
{
    QOXDialog* plain = dialog();
    ASSERT_NE(plain, nullptr);
    plain->setupMenuItems(itemsTagged(2));
    const std::vector<engine::Node*>& two = plain->getMenu()->getChildren();
    ASSERT_EQ(two.size(), 2u);
    // The default padding is 40: centres stand 100 + 40 = 140 apart, and the pair is centred on
    // the menu's origin, which puts the first at -70.
    EXPECT_FLOAT_EQ(two[1]->getPosition().x - two[0]->getPosition().x, MenuDialogTestFixture::kItemWidth + 40.0f);
    EXPECT_FLOAT_EQ(two[0]->getPosition().x, -(MenuDialogTestFixture::kItemWidth + 40.0f) / 2.0f);

    plain->setupMenuItems(itemsTagged(2), 10.0f);
    // The children are fetched again because the second call puts a new set of buttons in place;
    // the reference taken above belongs to the earlier menu.
    const std::vector<engine::Node*>& closer = plain->getMenu()->getChildren();
    EXPECT_FLOAT_EQ(closer[1]->getPosition().x - closer[0]->getPosition().x, MenuDialogTestFixture::kItemWidth + 10.0f);
}

// An empty array and a null one are both ignored, so a call without buttons can't be used to clear
// a dialog.
TEST_F(QOXDialogTest, AnEmptyListOrNoMenuNodeKeepsTheEarlierButtons)
{
    QOXDialog* plain = dialog();
    QOXInfoDialog* info = infoDialog();
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(info, nullptr);
    plain->setupMenuItems(itemsTagged(3));
    info->setupMenuItems(itemsTagged(3));
    plain->setupMenuItems(engine::Array::create());
    info->setupMenuItems(static_cast<engine::Array*>(nullptr));
    EXPECT_EQ(tagsOf(plain->getMenu()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tagsOf(info->getMenu()), (std::vector<int>{1, 2, 3}));

    // Without a menu node the buttons have nowhere to go.
    QOXDialog* bare = QOXDialog::create();
    ASSERT_NE(bare, nullptr);
    bare->setupMenuItems(itemsTagged(2));
    EXPECT_EQ(bare->getMenu(), nullptr);
    bare->setMenuContentsArea(engine::Size(10.0f, 10.0f));
}

TEST_F(QOXDialogTest, ElementsThatAreNoMenuItemsAreSkipped)
{
    QOXDialog* plain = dialog();
    ASSERT_NE(plain, nullptr);
    engine::Array* items = itemsTagged(3);
    // The list becomes button 1, the string, button 2, button 3. If the string took up a slot, the
    // first row would hold button 1 alone and the rows would read 1, 2.
    items->insertObject(engine::String::create("not a button"), 1);
    plain->setupMenuItems(items);
    EXPECT_EQ(tagsOf(plain->getMenu()), (std::vector<int>{1, 2, 3}));
    // Three buttons with two columns, whatever else the list held.
    EXPECT_EQ(rowsOf(plain->getMenu()), (std::vector<int>{2, 1}));
}

// ---- presses by tag ---------------------------------------------------------------------------

TEST_F(QOXDialogTest, PressesReachTheObserverWithTheirItems)
{
    QOXDialog* plain = dialog();
    QOXInfoDialog* info = infoDialog();
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(info, nullptr);
    plain->setupMenuItems(itemsTagged(3));
    info->setupMenuItems(itemsTagged(2));
    // No observer yet: the presses reach nobody.
    pressAll(plain->getMenu());
    plain->setObserver(&_observer);
    info->setObserver(&_observer);
    EXPECT_EQ(plain->getObserver(), &_observer);
    pressAll(plain->getMenu());
    pressAll(info->getMenu());
    // One round from each dialog: 1, 2, 3 from the plain one, then 1, 2 from the info dialog. The
    // presses made before the observer was set are not delivered later.
    EXPECT_EQ(_observer.tags, (std::vector<int>{1, 2, 3, 1, 2}));
}

TEST_F(QOXDialogTest, APressByTouchReachesTheObserver)
{
    QOXInfoDialog* info = infoDialog();
    ASSERT_NE(info, nullptr);
    info->setObserver(&_observer);
    info->setupText("Really?");
    info->setupMenuItems(itemsTagged(2));
    // A touch needs the dialog on the running scene and laid out, so the observer, text and
    // buttons are set first and the modal layer, which also runs a frame, comes last.
    ASSERT_NE(showInModal(info), nullptr);
    ASSERT_TRUE(_touch.tap(info->getMenu()->getChildByTag(2)));
    // Exactly one entry shows that the touch hit button 2 alone and was reported once.
    EXPECT_EQ(_observer.tags, (std::vector<int>{2}));
}

// ---- the layout's members ---------------------------------------------------------------------

TEST_F(QOXDialogTest, TheLayoutsBindTheirMembers)
{
    QOXDialog* plain = dialog();
    QOXInfoDialog* info = infoDialog();
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(info, nullptr);
    EXPECT_NE(plain->getMenuNode(), nullptr);
    EXPECT_NE(plain->getBGColor(), nullptr);
    EXPECT_NE(plain->getBGFrame(), nullptr);
    EXPECT_NE(info->getTextLabel(), nullptr);
    EXPECT_NE(info->getMenuNode(), nullptr);
    EXPECT_NE(info->getBGColor(), nullptr);
    EXPECT_NE(info->getBGFrame(), nullptr);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(QOXDialogTest, AMissingLayoutGivesNoDialogAndOneLogLine)
{
    EXPECT_EQ(QOXDialog::createFromCcbi("ccbi/qox/common/NoSuchDialog.ccbi"), nullptr);
    EXPECT_EQ(logCount(), 1u);
    // Clearing the log lets the second count stand for the info dialog alone.
    clearLog();
    EXPECT_EQ(QOXInfoDialog::createFromCcbi("ccbi/qox/common/NoSuchDialog.ccbi"), nullptr);
    EXPECT_EQ(logCount(), 1u);
}

// ---- the info dialog's text -------------------------------------------------------------------

struct TextHeightCase {
    const char* name;
    int lines;
    // Expected height of the text area. Below 200 the area is 200; from 200 on it is the text
    // height plus 20. Nine lines are 180 high and give 200, ten lines are exactly 200 and already
    // give 220, thirteen lines are 260 and give 280.
    float area;
};

class QOXInfoDialogTextTest : public QOXDialogTest, public ::testing::WithParamInterface<TextHeightCase> {};

TEST_P(QOXInfoDialogTextTest, TheTextAreaIsAtLeast200HighAndATallerTextGetsAMargin)
{
    const TextHeightCase& c = GetParam();
    QOXInfoDialog* info = infoDialog();
    ASSERT_NE(info, nullptr);
    engine::Label* label = info->getTextLabel();
    ASSERT_NE(label, nullptr);
    // Lines 20 high, so the text is 20 x lines high.
    label->setLineHeight(20.0f);
    std::string text = "line";
    // Starts at 1 because the text already holds its first line.
    for (int line = 1; line < c.lines; ++line) {
        text += "\nline";
    }
    info->setupText(text, "fonts/mplus-1c-bold.ttf", 16.0f);
    // Laying out again (for the buttons) keeps the area.
    info->setupMenuItems(itemsTagged(1));

    // The frame takes 96 percent of the dialog's width, and the text shares that width.
    const float width = info->getContentSize().width * 0.96f;
    const float menuHeight = info->getMenuNode()->getContentSize().height;
    EXPECT_EQ(label->getString(), text);
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/mplus-1c-bold.ttf");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 16.0f);
    EXPECT_EQ(label->getDimensions(), engine::Size(width, c.area));
    // The menu sits at the bottom of the container and the text area stands on top of it, so the
    // label's y is the menu's height and the frame is as high as both together. With thirteen
    // lines that is 280 plus the menu's height.
    EXPECT_EQ(label->getPosition(), engine::Vec2(width / 2.0f, menuHeight));
    EXPECT_EQ(info->getBGFrame()->getPreferredSize(), engine::Size(width, c.area + menuHeight));
    EXPECT_EQ(info->getBGFrame()->getPosition(), engine::Vec2(width / 2.0f, (c.area + menuHeight) / 2.0f));
    engine::Node* container = info->getBGFrame()->getParent();
    EXPECT_EQ(container->getContentSize(), engine::Size(width, c.area + menuHeight));
    // The container grows with the text but stays centred in the dialog, so a longer text spreads
    // evenly up and down.
    EXPECT_EQ(container->getPosition(),
              engine::Vec2(info->getContentSize().width / 2.0f, info->getContentSize().height / 2.0f));
    EXPECT_EQ(info->getMenuNode()->getPosition(), engine::Vec2(width / 2.0f, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Table, QOXInfoDialogTextTest,
                         ::testing::Values(TextHeightCase{"Short", 6, 200.0f}, TextHeightCase{"JustBelow", 9, 200.0f},
                                           TextHeightCase{"Exactly200", 10, 220.0f},
                                           TextHeightCase{"Tall", 13, 280.0f}),
                         [](const ::testing::TestParamInfo<TextHeightCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(QOXDialogTest, TheShortTextFormTakesTheMenusFontAtTheDesignWidth)
{
    QOXInfoDialog* info = infoDialog();
    ASSERT_NE(info, nullptr);
    info->setupText("Hello");
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    EXPECT_EQ(info->getTextLabel()->getTTFConfig().fontFilePath, "fonts/mplus-1c-bold.ttf");
    // The size is 28 points on a 640 wide design and, unlike the badge's font, is not cut to a
    // whole number.
    EXPECT_FLOAT_EQ(info->getTextLabel()->getTTFConfig().fontSize, 28.0f * scale);

    // Without a text label there is nothing to write to.
    QOXInfoDialog* bare = QOXInfoDialog::create();
    ASSERT_NE(bare, nullptr);
    bare->setupText("Hello");
    EXPECT_EQ(bare->getTextLabel(), nullptr);
}

// ---- touches ----------------------------------------------------------------------------------

struct TouchCase {
    const char* name;
    // Passed to setToHandleTouchOnlyOnFrame: false makes the dialog take touches anywhere, true
    // only those on its frame.
    bool onlyOnFrame;
    // Where the finger goes down: the middle of the frame, or a point just outside its lower left
    // corner.
    bool onFrame;
    // Whether the modal layer below (which closes on a tap) got the tap.
    bool reachesModal;
};

class QOXDialogTouchTest : public QOXDialogTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(QOXDialogTouchTest, TheDialogTakesTouchesAnywhereOrOnlyOnItsFrame)
{
    const TouchCase& c = GetParam();
    // The first round uses the plain dialog, the second the info dialog, with the same expectation
    // for both.
    for (int kind = 0; kind < 2; ++kind) {
        engine::Node* shown = nullptr;
        engine::Scale9Sprite* frame = nullptr;
        if (kind == 0) {
            QOXDialog* plain = dialog();
            ASSERT_NE(plain, nullptr);
            plain->setToHandleTouchOnlyOnFrame(c.onlyOnFrame);
            shown = plain;
            frame = plain->getBGFrame();
        } else {
            QOXInfoDialog* info = infoDialog();
            ASSERT_NE(info, nullptr);
            // The info dialog's frame gets its size when the text is laid out, so the text is set
            // before the frame's box is read.
            info->setupText("Text");
            info->setToHandleTouchOnlyOnFrame(c.onlyOnFrame);
            shown = info;
            frame = info->getBGFrame();
        }
        ASSERT_NE(frame, nullptr);
        ModalCloseInTapLayer* modal = showInModal(shown);
        ASSERT_NE(modal, nullptr);
        const engine::Rect box = frame->getBoundingBox();
        // The bounding box is given in the space of the frame's parent, which is why the point is
        // converted through that parent. The outside point lies 10 to the left of and 10 below the
        // box.
        const engine::Vec2 inFrameSpace = c.onFrame ? engine::Vec2(box.getMidX(), box.getMidY())
                                                    : engine::Vec2(box.getMinX() - 10.0f, box.getMinY() - 10.0f);
        _touch.tap(frame->getParent()->convertToWorldSpace(inFrameSpace));
        _driver.stepFrames(1);
        // A modal layer that got the tap has closed itself and is no longer the displayed one. The
        // old pointer is only compared, as the layer may be gone.
        EXPECT_EQ(shownModal() != modal, c.reachesModal) << (kind == 0 ? "QOXDialog" : "QOXInfoDialog");
        if (shownModal() == modal) {
            // Where the dialog kept the tap, the layer is still open and is closed here, so the
            // next round starts without it.
            shownScene()->dismissModalLayer();
        }
    }
}

// The tap gets through in just one of the four combinations: the dialog listens only on its frame
// and the finger is outside it.
INSTANTIATE_TEST_SUITE_P(Table, QOXDialogTouchTest,
                         ::testing::Values(TouchCase{"AnywhereOnFrame", false, true, false},
                                           TouchCase{"AnywhereOutside", false, false, false},
                                           TouchCase{"OnlyOnFrameOnFrame", true, true, false},
                                           TouchCase{"OnlyOnFrameOutside", true, false, true}),
                         [](const ::testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });
