#include "QOX/Equipment/QOXEquipmentHelpDialog.h"

#include "Classes/QOX/Common/MenuDialogTestFixture.h"
#include "Core/Widget/CCBLabelTTFStroke.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The texts of the number labels tagged 1 and 2 ("-" for a label that is not there).
std::vector<std::string> numbersOf(QOXEquipmentHelpDialog* dialog)
{
    std::vector<std::string> texts;
    for (int tag : {1, 2}) {
        auto* label = dynamic_cast<engine::Label*>(dialog->getMaterialNumNode()->getChildByTag(tag));
        texts.push_back(label != nullptr ? label->getString() : "-");
    }
    return texts;
}

} // namespace

class QOXEquipmentHelpDialogTest : public MenuDialogTestFixture {
protected:
    QOXEquipmentHelpDialog* show()
    {
        QOXEquipmentHelpDialog* dialog = QOXEquipmentHelpDialog::createFromCcbi();
        if (dialog == nullptr) {
            return nullptr;
        }
        _modal = showInModal(dialog);
        return _modal != nullptr ? dialog : nullptr;
    }

    ModalCloseInTapLayer* _modal = nullptr;
    testsupport::TouchInjector _fingers{_driver};
};

TEST_F(QOXEquipmentHelpDialogTest, TheLayoutBindsItsWindowAndOutlinedNumberLabels)
{
    QOXEquipmentHelpDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getBg(), nullptr);
    ASSERT_NE(dialog->getMaterialNumNode(), nullptr);
    for (int tag : {1, 2}) {
        EXPECT_NE(dynamic_cast<CCBLabelTTFStroke*>(dialog->getMaterialNumNode()->getChildByTag(tag)), nullptr) << tag;
    }
    EXPECT_EQ(numbersOf(dialog), (std::vector<std::string>{"0", "0"}));
}

TEST_F(QOXEquipmentHelpDialogTest, NumbersGoToTheLabelsOfTheirTagsUntilOneIsMissing)
{
    const struct {
        const char* name;
        std::map<int, int> numbers;
        // A child of the number node taken away (0: none) or put in place of the label tagged 2
        // by a plain node (true).
        int removedTag;
        bool nodeInPlaceOfTwo;
        std::vector<std::string> shown;
    } cases[] = {
        {"both", {{1, 10}, {2, 5}}, 0, false, {"10", "5"}},
        {"no label tagged 2", {{1, 10}, {2, 5}}, 2, false, {"10", "-"}},
        {"no label tagged 1 stops before 2", {{1, 10}, {2, 5}}, 1, false, {"-", "0"}},
        {"a node that is no label stops the walk", {{1, 10}, {2, 5}}, 2, true, {"10", "-"}},
        {"a key beyond the labels ends it", {{1, 3}, {2, 4}, {7, 9}}, 0, false, {"3", "4"}},
        {"keys walk in ascending order", {{2, 8}, {0, 1}}, 0, false, {"0", "0"}},
        {"nothing", {}, 0, false, {"0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QOXEquipmentHelpDialog* dialog = show();
        ASSERT_NE(dialog, nullptr);
        engine::Node* numbers = dialog->getMaterialNumNode();
        if (c.removedTag != 0) {
            numbers->removeChildByTag(c.removedTag);
        }
        if (c.nodeInPlaceOfTwo) {
            numbers->addChild(engine::Node::create(), 0, 2);
        }
        dialog->update(c.numbers);
        EXPECT_EQ(numbersOf(dialog), c.shown);
    }
}

TEST_F(QOXEquipmentHelpDialogTest, TouchesOnTheWindowStayAndOthersCloseTheModalLayer)
{
    QOXEquipmentHelpDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    engine::Scale9Sprite* bg = dialog->getBg();
    const engine::Rect box = bg->getBoundingBox();
    for (const engine::Vec2& inside : {engine::Vec2(box.getMinX() + 2, box.getMinY() + 2),
                                       engine::Vec2(box.getMaxX() - 2, box.getMaxY() - 2),
                                       engine::Vec2(box.getMidX(), box.getMidY())}) {
        _fingers.tap(bg->getParent()->convertToWorldSpace(inside));
        _driver.stepFrames(1);
        EXPECT_EQ(shownModal(), _modal) << inside.x << "," << inside.y;
    }
    _fingers.tap(bg->getParent()->convertToWorldSpace(engine::Vec2(box.getMinX() - 10, box.getMidY())));
    _driver.stepFrames(1);
    EXPECT_EQ(shownModal(), nullptr);
}
