/*
 * Checks the dialog that lists the materials needed to expand equipment slots. A dictionary of
 * materials goes in through update, which adds a row for each material, makes the window taller to
 * fit, and disables the extension button when a material is short. Button presses go to an
 * observer, and closing the dialog after a press is left to that observer. The fixture shows the
 * dialog inside a modal layer that closes on a tap outside the window, so touches are tested as
 * they reach the whole screen.
 */
#include "QOX/Equipment/QOXEquipmentExtensionDialog.h"

#include "Classes/QOX/Common/MenuDialogTestFixture.h"
#include "QOX/Equipment/QOXEquipmentExtensionDialogObserver.h"
#include "QOX/Equipment/QOXEquipmentExtensionMateNode.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/Label.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The layout's window: 600 x 240 about its middle; the title above the middle, the buttons below.
constexpr float kWindowHeight = 240.0f;
constexpr float kTitleY = 210.0f;
constexpr float kButtonY = 50.0f;

// Calls are kept in one list with the dialog that sent them, so both their order and their sender
// can be compared at once.
class RecordingObserver : public QOXEquipmentExtensionDialogObserver {
public:
    void selectedExtension(QOXEquipmentExtensionDialog* dialog) override { heard.push_back({"extension", dialog}); }
    void selectedCancel(QOXEquipmentExtensionDialog* dialog) override { heard.push_back({"cancel", dialog}); }

    std::vector<std::pair<std::string, QOXEquipmentExtensionDialog*>> heard;
};

// A material as the server sends it: every value a text.
engine::Dictionary* material(int mateId, const char* name, int has, int use)
{
    auto* dictionary = engine::Dictionary::create();
    dictionary->setObject(engine::String::create(std::to_string(mateId)), "mate_id");
    dictionary->setObject(engine::String::create(name), "mate_name");
    dictionary->setObject(engine::String::create(std::to_string(has)), "has_num");
    dictionary->setObject(engine::String::create(std::to_string(use)), "use_num");
    return dictionary;
}

// What a row shows, read back from its members.
struct Row {
    float y;
    std::string name;
    std::string has;
    std::string use;
    std::string picture;
    bool operator==(const Row&) const = default;
};

// GoogleTest uses this to print rows when a comparison fails. It finds the operator by the type's
// namespace, so it has to stay beside Row.
std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << "{" << row.y << ", " << row.name << ", " << row.has << ", " << row.use << ", " << row.picture << "}";
}

std::string pictureOf(engine::Sprite* sprite)
{
    engine::Texture2D* texture = sprite != nullptr ? sprite->getTexture() : nullptr;
    if (texture == nullptr) {
        return "(none)";
    }
    const std::string path = texture->getPath();
    // Everything before "phtml/" depends on where the data is installed, so it is cut off to keep
    // the expected paths the same everywhere.
    const std::size_t at = path.find("phtml/");
    return at == std::string::npos ? path : path.substr(at);
}

// The materials are given by a plain function pointer, which the captureless lambdas below convert
// to. Engine objects are thus created inside the running test and not while this static table is
// being initialised.
struct UpdateCase {
    const char* name;
    // Keys and materials in the dictionary's order; a null material puts a text there instead.
    std::vector<std::pair<std::string, engine::Dictionary*>> (*materials)();
    std::vector<Row> rows;
    bool enabled;
};

// Rows follow the order of insertion and not of the keys: "20" comes before "10". The first row
// sits at -60 and the next 120 lower, at -180. Having exactly as many as needed is enough (3 of
// 3), while 1 of 2 disables the button. Material 5002 falls back to the undefined picture. With no
// materials nothing is short, so the button stays enabled. In the last case the skipped text takes
// up no space, and the row after it still starts at -60.
const UpdateCase kUpdateCases[] = {
    {"TwoMaterialsOneShort",
     [] {
         return std::vector<std::pair<std::string, engine::Dictionary*>>{
             {"20", material(5001, "Slot Key", 5, 3)}, {"10", material(5002, "Gold Key", 1, 2)}};
     },
     {{-60, "Slot Key", "5", "3", "phtml/sp/image/mate/ss/5001.png"}, {-180, "Gold Key", "1", "2", "phtml/sp/image/com/undefined.png"}},
     false},
    {"AllSufficient",
     [] {
         return std::vector<std::pair<std::string, engine::Dictionary*>>{
             {"1", material(5001, "Slot Key", 3, 3)}, {"2", material(5001, "Slot Key", 9, 1)}};
     },
     {{-60, "Slot Key", "3", "3", "phtml/sp/image/mate/ss/5001.png"},
      {-180, "Slot Key", "9", "1", "phtml/sp/image/mate/ss/5001.png"}},
     true},
    {"Empty", [] { return std::vector<std::pair<std::string, engine::Dictionary*>>{}; }, {}, true},
    {"ATextIsSkipped",
     [] {
         return std::vector<std::pair<std::string, engine::Dictionary*>>{{"1", nullptr},
                                                                        {"2", material(5001, "Slot Key", 0, 1)}};
     },
     {{-60, "Slot Key", "0", "1", "phtml/sp/image/mate/ss/5001.png"}},
     false},
};

} // namespace

class QOXEquipmentExtensionDialogTest : public MenuDialogTestFixture {
protected:
    // The dialog in a close-on-tap modal layer, as the equipment set page shows it.
    QOXEquipmentExtensionDialog* show()
    {
        QOXEquipmentExtensionDialog* dialog = QOXEquipmentExtensionDialog::createFromCcbi();
        if (dialog == nullptr) {
            return nullptr;
        }
        dialog->setObserver(&_observer);
        _modal = showInModal(dialog);
        // A dialog that could not be shown in its modal layer also counts as a failure, so one
        // null check in a test covers both.
        return _modal != nullptr ? dialog : nullptr;
    }
    static std::vector<Row> rowsOf(QOXEquipmentExtensionDialog* dialog)
    {
        std::vector<Row> rows;
        for (engine::Node* child : dialog->getMaterialsNode()->getChildren()) {
            // Children of another type are passed over, so only material rows are compared.
            auto* row = dynamic_cast<QOXEquipmentExtensionMateNode*>(child);
            if (row == nullptr) {
                continue;
            }
            rows.push_back({row->getPosition().y, row->getMateName()->getString(), row->getHasNum()->getString(),
                            row->getUseNum()->getString(), pictureOf(row->getMateIcon())});
        }
        return rows;
    }
    // The container's child labelled with the text.
    static engine::Node* childWithText(QOXEquipmentExtensionDialog* dialog, const std::string& text)
    {
        for (engine::Node* child : dialog->getContainerNode()->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child); label != nullptr && label->getString() == text) {
                return child;
            }
        }
        return nullptr;
    }
    void tapInWindow(QOXEquipmentExtensionDialog* dialog, float x, float y)
    {
        // The point is in the coordinates of the window's parent, the same space getBoundingBox
        // answers in. Converting through the window itself would shift every tap by the window's
        // own position.
        _fingers.tap(dialog->getBg()->getParent()->convertToWorldSpace(engine::Vec2(x, y)));
        _driver.stepFrames(1);
    }

    RecordingObserver _observer;
    ModalCloseInTapLayer* _modal = nullptr;
    testsupport::TouchInjector _fingers{_driver};
};

class QOXEquipmentExtensionDialogUpdateTest : public QOXEquipmentExtensionDialogTest,
                                              public ::testing::WithParamInterface<UpdateCase> {};

TEST_F(QOXEquipmentExtensionDialogTest, TheLayoutBindsEveryMember)
{
    QOXEquipmentExtensionDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getBg(), nullptr);
    ASSERT_NE(dialog->getContainerNode(), nullptr);
    ASSERT_NE(dialog->getMaterialsNode(), nullptr);
    ASSERT_NE(dialog->getExtensionButton(), nullptr);
    // The size and touch tests rely on this parent: positions taken from the window's box are in
    // the container's space.
    EXPECT_EQ(dialog->getBg()->getParent(), dialog->getContainerNode());
    EXPECT_FLOAT_EQ(dialog->getBg()->getPreferredSize().height, kWindowHeight);
    EXPECT_TRUE(dialog->getExtensionButton()->isEnabled());

    QOXEquipmentExtensionMateNode* row = QOXEquipmentExtensionMateNode::createFromCcbi();
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->getMateIcon(), nullptr);
    EXPECT_NE(row->getMateName(), nullptr);
    EXPECT_NE(row->getHasNum(), nullptr);
    EXPECT_NE(row->getUseNum(), nullptr);
    EXPECT_EQ(QOXEquipmentExtensionMateNode::pictureFileOf(7), "phtml/sp/image/mate/ss/7.png");
}

TEST_P(QOXEquipmentExtensionDialogUpdateTest, RowsGrowTheWindowEvenlyAndAShortMaterialDisablesTheButton)
{
    const UpdateCase& c = GetParam();
    QOXEquipmentExtensionDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    engine::Node* container = dialog->getContainerNode();
    engine::ControlButton* button = dialog->getExtensionButton();
    // Titles and positions are read before update, because the checks below compare against what
    // the layout gave.
    const std::string layoutTitle = button->getTitleForState(engine::Control::State::NORMAL);
    const std::string layoutDisabledTitle = button->getTitleForState(engine::Control::State::DISABLED);
    const float containerY = container->getPosition().y;
    const engine::Vec2 bgAt = dialog->getBg()->getPosition();

    auto* materials = engine::Dictionary::create();
    for (const auto& [key, value] : c.materials()) {
        materials->setObject(value != nullptr ? static_cast<engine::Ref*>(value) : engine::String::create("5001"), key);
    }
    testsupport::LogCapture log;
    dialog->update(materials);

    EXPECT_EQ(rowsOf(dialog), c.rows);
    // Each row adds 120, counted from the rows shown and not from the dictionary entries. With two
    // rows extra is 240: the window becomes 480 high, the container moves up by 120, the title
    // goes from 210 to 330 and the button from 50 to -70. The title and the button therefore move
    // apart evenly about the middle.
    const float extra = 120.0f * static_cast<float>(c.rows.size());
    EXPECT_FLOAT_EQ(dialog->getBg()->getPreferredSize().height, kWindowHeight + extra);
    EXPECT_EQ(dialog->getBg()->getPosition(), bgAt) << "the window stays about its middle";
    EXPECT_FLOAT_EQ(container->getContentSize().height, kWindowHeight + extra);
    EXPECT_FLOAT_EQ(container->getPosition().y, containerY + extra / 2);
    ASSERT_NE(childWithText(dialog, "Expand Equipment Slots"), nullptr);
    EXPECT_FLOAT_EQ(childWithText(dialog, "Expand Equipment Slots")->getPosition().y, kTitleY + extra / 2);
    EXPECT_FLOAT_EQ(button->getPosition().y, kButtonY - extra / 2);

    EXPECT_EQ(button->isEnabled(), c.enabled);
    EXPECT_EQ(button->getTitleForState(engine::Control::State::NORMAL), layoutTitle);
    // The disabled title is replaced only when a material is short; otherwise both titles stay as
    // the layout set them.
    EXPECT_EQ(button->getTitleForState(engine::Control::State::DISABLED),
              c.enabled ? layoutDisabledTitle : std::string("Expand"));
}

// The case name becomes part of the test name, so it must be unique and made of letters and digits
// only, without spaces.
INSTANTIATE_TEST_SUITE_P(Materials, QOXEquipmentExtensionDialogUpdateTest, ::testing::ValuesIn(kUpdateCases),
                         [](const ::testing::TestParamInfo<UpdateCase>& info) { return info.param.name; });

TEST_F(QOXEquipmentExtensionDialogTest, ANullDictionaryChangesNothing)
{
    QOXEquipmentExtensionDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    dialog->update(nullptr);
    // Null differs from an empty dictionary only in intent: here too there are no rows, the height
    // stays at 240 and the button remains usable.
    EXPECT_TRUE(rowsOf(dialog).empty());
    EXPECT_FLOAT_EQ(dialog->getBg()->getPreferredSize().height, kWindowHeight);
    EXPECT_TRUE(dialog->getExtensionButton()->isEnabled());
}

TEST_F(QOXEquipmentExtensionDialogTest, TheButtonsTellTheObserverAndADisabledOneNothing)
{
    QOXEquipmentExtensionDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    // The extension button is pressed by a real tap, which also proves that the layout wires it to
    // its action, while cancel is called directly.
    ASSERT_TRUE(_fingers.tap(dialog->getExtensionButton()));
    _driver.stepFrames(1);
    dialog->actionOfCancelButton(nullptr);
    using Heard = std::vector<std::pair<std::string, QOXEquipmentExtensionDialog*>>;
    EXPECT_EQ(_observer.heard, (Heard{{"extension", dialog}, {"cancel", dialog}}));
    EXPECT_EQ(shownModal(), _modal) << "the observer closes the dialog, not the dialog itself";

    auto* materials = engine::Dictionary::create();
    materials->setObject(material(5001, "Slot Key", 0, 1), "1");
    dialog->update(materials);
    // The tap itself must succeed, so the unchanged count of 2 comes from the disabled button and
    // not from a finger that never landed. The material has 0 of 1 needed.
    ASSERT_TRUE(_fingers.tap(dialog->getExtensionButton()));
    _driver.stepFrames(1);
    EXPECT_EQ(_observer.heard.size(), 2u) << "a short material keeps the extension from being asked for";

    // Without an observer both actions must do nothing, even when called past the disabled button.
    dialog->setObserver(nullptr);
    dialog->actionOfExtensionButton(nullptr);
    dialog->actionOfCancelButton(nullptr);
    EXPECT_EQ(_observer.heard.size(), 2u);
}

TEST_F(QOXEquipmentExtensionDialogTest, TouchesOnTheWindowStayAndOthersCloseTheModalLayer)
{
    QOXEquipmentExtensionDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    const engine::Rect box = dialog->getBg()->getBoundingBox();
    // Two opposite corners, 4 units inside the edge, and the middle are tapped. These come first
    // because a tap outside removes the modal layer that the checks look at.
    for (const engine::Vec2& inside : {engine::Vec2(box.getMinX() + 4, box.getMinY() + 4),
                                       engine::Vec2(box.getMaxX() - 4, box.getMaxY() - 4),
                                       engine::Vec2(box.getMidX(), box.getMidY())}) {
        tapInWindow(dialog, inside.x, inside.y);
        EXPECT_EQ(shownModal(), _modal) << inside.x << "," << inside.y;
    }
    EXPECT_TRUE(_observer.heard.empty());

    // A point 20 above the top edge is outside the window. The layer closes by itself, and the
    // observer hears no cancel, so code that waits for selectedCancel is not told about this way
    // out.
    tapInWindow(dialog, box.getMidX(), box.getMaxY() + 20);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_TRUE(_observer.heard.empty());
}
