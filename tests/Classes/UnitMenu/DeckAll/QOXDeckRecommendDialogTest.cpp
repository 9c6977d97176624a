/*
 * Opens a recommendation dialog inside a modal layer, taps its controls with simulated fingers,
 * and checks what its observer hears and whether the modal layer goes away. show() builds a dialog
 * from its layout and wires it to the recording observer that the fixture owns, so one observer
 * collects the calls of several openings in a row. A test opens with show(), taps, steps a frame,
 * and then compares the recorded calls, the selected looks of the menu items and the modal layer
 * still on screen. The table-driven cases fix which choices replace each other and which ones
 * toggle.
 */
#include "UnitMenu/DeckAll/QOXDeckRecommendDialog.h"

#include "Classes/QOX/Common/MenuDialogTestFixture.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "UnitMenu/DeckAll/QOXDeckRecommendDialogObserver.h"

#include "engine/platform/FileUtils.h"
#include "engine/ui/MenuItemImage.h"
#include "support/LogCapture.h"

#include <string>
#include <vector>

namespace {

// Writes down what it hears and whether the dialog's modal layer was still shown then.
class RecordingObserver : public QOXDeckRecommendDialogObserver {
public:
    // Holds the arguments of one decision call. The defaulted comparison lets whole vectors of
    // calls be checked with a single EXPECT_EQ, order and count included.
    struct Decision {
        int attribute;
        int type;
        bool healer;
        bool leader;
        bool operator==(const Decision&) const = default;
    };

    void decisionRecommend(int attribute, int type, bool healer, bool leader) override
    {
        decisions.push_back({attribute, type, healer, leader});
        // Sampled inside the callback, so true means that the observer was told before the modal
        // layer was taken away.
        modalShownWhenTold.push_back(MenuDialogTestFixture::shownModal() != nullptr);
    }
    void cancelRecommend() override
    {
        ++cancels;
        modalShownWhenTold.push_back(MenuDialogTestFixture::shownModal() != nullptr);
    }

    std::vector<Decision> decisions;
    int cancels = 0;
    // Gets one entry per callback of either kind, in call order, so its size equals
    // decisions.size() + cancels.
    std::vector<bool> modalShownWhenTold;
};

// Which menu a finger taps.
enum class Menu { Attr, Type, Healer, Leader };

// One finger tap, named by the menu and the tag of the item in it, so that a test case can list
// its taps as plain data.
struct Tap {
    Menu menu;
    int tag;
};

} // namespace

class QOXDeckRecommendDialogTest : public MenuDialogTestFixture {
protected:
    // A dialog from its layout in the middle of a close-on-tap modal layer, as the party page shows it.
    QOXDeckRecommendDialog* show()
    {
        QOXDeckRecommendDialog* dialog = QOXDeckRecommendDialog::createFromCcbi();
        if (dialog == nullptr) {
            return nullptr;
        }
        dialog->setObserver(&_observer);
        // Holds the dialog while it is handed to the modal layer and placed. The reference ends on
        // return, so the raw pointer given back is good only while something else keeps the
        // dialog.
        engine::RefPtr<QOXDeckRecommendDialog> keep(dialog);
        _modal = showInModal(dialog);
        if (_modal == nullptr) {
            return nullptr;
        }
        const engine::Size area = _modal->getContentSize();
        const engine::Size size = dialog->getContentSize();
        // Puts half of the spare room on either side: in an area 640 wide, a dialog 600 wide gets
        // x = 20.
        dialog->setPosition(engine::Vec2((area.width - size.width) / 2, (area.height - size.height) / 2));
        _driver.stepFrames(1);
        return dialog;
    }

    static KWMenu* menuOf(QOXDeckRecommendDialog* dialog, Menu menu)
    {
        switch (menu) {
        case Menu::Attr:
            return dialog->getAttrMenu();
        case Menu::Type:
            return dialog->getTypeMenu();
        case Menu::Healer:
            return dialog->getHealerMenu();
        case Menu::Leader:
            return dialog->getLeaderMenu();
        }
        // Reached only by a value outside the enum, since the four cases above return.
        return nullptr;
    }

    static engine::MenuItemImage* item(engine::Menu* menu, int tag)
    {
        // A null menu, an unused tag and a child of another class all come out as nullptr.
        return menu != nullptr ? dynamic_cast<engine::MenuItemImage*>(menu->getChildByTag(tag)) : nullptr;
    }

    // The tags of the menu's items that look selected, in child order.
    static std::vector<int> selectedTags(engine::Menu* menu)
    {
        std::vector<int> tags;
        for (engine::Node* child : menu->getChildren()) {
            // Children that are not menu items are passed over, so decoration in a menu does not
            // disturb the result.
            if (auto* shown = dynamic_cast<engine::MenuItem*>(child); shown && shown->isSelected()) {
                tags.push_back(shown->getTag());
            }
        }
        return tags;
    }

    // A tap at a point in the dialog's own space.
    void tapAt(QOXDeckRecommendDialog* dialog, float x, float y)
    {
        // The point is converted from dialog to world space and may lie outside the dialog. The
        // result of the tap is not checked here; callers judge by what happened afterwards.
        _touch.tap(dialog->convertToWorldSpace(engine::Vec2(x, y)));
        _driver.stepFrames(1);
    }

    // Counts the click sounds since the last _audio->clearCalls(), so a test that expects an exact
    // number clears the calls first.
    int clicks() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }

    RecordingObserver _observer;
    // The layer of the latest show(). After a close it serves only for comparing addresses, as
    // nothing here keeps the layer alive.
    ModalCloseInTapLayer* _modal = nullptr;
};

TEST_F(QOXDeckRecommendDialogTest, TheLayoutBindsEveryMemberAndOpensOnTheDefaults)
{
    QOXDeckRecommendDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    for (engine::Node* member : std::vector<engine::Node*>{dialog->getAttrMenu(), dialog->getTypeMenu(),
                                                           dialog->getHealerMenu(), dialog->getLeaderMenu(),
                                                           dialog->getNoButton(), dialog->getYesButton()}) {
        EXPECT_NE(member, nullptr);
    }
    // A fatal check, because selectedTags() below dereferences the menu it is given.
    ASSERT_NE(dialog->getAttrMenu(), nullptr);
    EXPECT_EQ(dialog->getSelectedAttr(), 0);
    EXPECT_EQ(dialog->getSelectedType(), 1);
    EXPECT_FALSE(dialog->getSelectedHealer());
    EXPECT_FALSE(dialog->getSelectedLeader());
    // The reported values and the highlighted items are checked separately, since one could be
    // right while the other is stale.
    EXPECT_EQ(selectedTags(dialog->getAttrMenu()), std::vector<int>{0});
    EXPECT_EQ(selectedTags(dialog->getTypeMenu()), std::vector<int>{1});
    EXPECT_TRUE(selectedTags(dialog->getHealerMenu()).empty());
    EXPECT_TRUE(selectedTags(dialog->getLeaderMenu()).empty());
    // The streamed text is evaluated only on failure, when the log has at least one line, so
    // front() is not called on an empty list.
    EXPECT_TRUE(logLines().empty()) << logLines().front();

    // With the search path narrowed to this one directory, creation has to fail by returning
    // nullptr and leave at least one warning or worse in the log.
    engine::FileUtils::getInstance()->setSearchPaths({_dir.file("pack/")});
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    EXPECT_EQ(QOXDeckRecommendDialog::createFromCcbi(), nullptr);
    EXPECT_GE(log.count(), 1u);
}

// A row of the table: the taps to make, the decision they should lead to, and the tags that should
// look selected in the attribute and type menus.
struct ChoiceCase {
    const char* name;
    std::vector<Tap> taps;
    // Its healer and leader flags are also used as the expected looks of those two items before
    // Yes is tapped.
    RecordingObserver::Decision want;
    // The looks the taps leave.
    std::vector<int> attrShown;
    std::vector<int> typeShown;
};

class QOXDeckRecommendChoiceTest : public QOXDeckRecommendDialogTest,
                                   public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(QOXDeckRecommendChoiceTest, YesReportsTheChoicesTheFingersMadeAndClosesTheModalLayer)
{
    const ChoiceCase& c = GetParam();
    QOXDeckRecommendDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    // Drops sounds recorded while opening, so that the counts below belong to the taps alone.
    _audio->clearCalls();
    for (const Tap& tap : c.taps) {
        ASSERT_TRUE(_touch.tap(item(menuOf(dialog, tap.menu), tap.tag))) << tap.tag;
        _driver.stepFrames(1);
    }
    // One click per tap: the "Everything" row gives 4 here and 5 once Yes has been tapped.
    EXPECT_EQ(clicks(), static_cast<int>(c.taps.size()));
    EXPECT_EQ(selectedTags(dialog->getAttrMenu()), c.attrShown);
    EXPECT_EQ(selectedTags(dialog->getTypeMenu()), c.typeShown);
    EXPECT_EQ(item(dialog->getHealerMenu(), 1)->isSelected(), c.want.healer);
    EXPECT_EQ(item(dialog->getLeaderMenu(), 1)->isSelected(), c.want.leader);
    // Making choices must leave the dialog open; closing is left to Yes.
    EXPECT_EQ(shownModal(), _modal);

    ASSERT_TRUE(_touch.tap(dialog->getYesButton()));
    _driver.stepFrames(1);
    EXPECT_EQ(_observer.decisions, std::vector<RecordingObserver::Decision>{c.want});
    EXPECT_EQ(_observer.cancels, 0);
    // A single true says that there was one callback and that it came while the layer was up; the
    // next check says the layer is gone a frame later.
    EXPECT_EQ(_observer.modalShownWhenTold, std::vector<bool>{true});
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(clicks(), static_cast<int>(c.taps.size()) + 1);
}

// Attribute and type hold one value each: tapping 5 and then 2 leaves only 2 selected. Healer and
// leader toggle: a second tap on healer brings it back to false.
INSTANTIATE_TEST_SUITE_P(
    Table, QOXDeckRecommendChoiceTest,
    ::testing::Values(
        ChoiceCase{"Untouched", {}, {0, 1, false, false}, {0}, {1}},
        ChoiceCase{"AttributeThree", {{Menu::Attr, 3}}, {3, 1, false, false}, {3}, {1}},
        ChoiceCase{"AttributeChangedTwice", {{Menu::Attr, 5}, {Menu::Attr, 2}}, {2, 1, false, false}, {2}, {1}},
        ChoiceCase{"TypeThree", {{Menu::Type, 3}}, {0, 3, false, false}, {0}, {3}},
        ChoiceCase{"HealerOnce", {{Menu::Healer, 1}}, {0, 1, true, false}, {0}, {1}},
        ChoiceCase{"HealerTwice", {{Menu::Healer, 1}, {Menu::Healer, 1}}, {0, 1, false, false}, {0}, {1}},
        ChoiceCase{"Leader", {{Menu::Leader, 1}}, {0, 1, false, true}, {0}, {1}},
        ChoiceCase{"Everything",
                   {{Menu::Attr, 4}, {Menu::Type, 2}, {Menu::Healer, 1}, {Menu::Leader, 1}},
                   {4, 2, true, true},
                   {4},
                   {2}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(QOXDeckRecommendDialogTest, NoAndTheBackKeyDeclineAndCloseTheModalLayer)
{
    QOXDeckRecommendDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    // A choice is made before declining, to show that No does not pass it on as a decision.
    ASSERT_TRUE(_touch.tap(item(dialog->getAttrMenu(), 2)));
    _audio->clearCalls();
    ASSERT_TRUE(_touch.tap(dialog->getNoButton()));
    _driver.stepFrames(1);
    EXPECT_TRUE(_observer.decisions.empty());
    EXPECT_EQ(_observer.cancels, 1);
    EXPECT_EQ(_observer.modalShownWhenTold, std::vector<bool>{true});
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(clicks(), 1);

    // The party page hands the back key on to the dialog it shows.
    dialog = show();
    ASSERT_NE(dialog, nullptr);
    // The back key closes the modal layer during keyClick(), so the test needs its own reference
    // to keep the dialog valid through that call.
    engine::RefPtr<QOXDeckRecommendDialog> keep(dialog);
    // The menu key is ignored: the cancel count stays at the 1 left by the first half, and the
    // layer stays up.
    dialog->keyClick(KeyEventHandleLayerObserver::KEY_MENU);
    EXPECT_EQ(_observer.cancels, 1);
    EXPECT_EQ(shownModal(), _modal);
    // No frame is stepped before the checks, so the key has to notify and close within the call
    // itself.
    dialog->keyClick(KeyEventHandleLayerObserver::KEY_BACK);
    EXPECT_EQ(_observer.cancels, 2);
    EXPECT_TRUE(_observer.decisions.empty());
    EXPECT_EQ(shownModal(), nullptr);
}

TEST_F(QOXDeckRecommendDialogTest, ATapInsideOffTheControlsStaysAndATapOutsideClosesWithoutACall)
{
    QOXDeckRecommendDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    const engine::Size size = dialog->getContentSize();
    // Two opposite corners, 10 units in from the edges, and a point on the middle line at height
    // 260.
    for (const engine::Vec2& inside :
         {engine::Vec2(10, 10), engine::Vec2(size.width - 10, size.height - 10), engine::Vec2(size.width / 2, 260)}) {
        tapAt(dialog, inside.x, inside.y);
        EXPECT_EQ(shownModal(), _modal) << inside.x << "," << inside.y;
    }
    EXPECT_EQ(dialog->getSelectedAttr(), 0);
    EXPECT_FALSE(dialog->getSelectedHealer());

    // Ten units left of the dialog's edge. The layer closes by itself, and the observer hears
    // neither a decision nor a cancel.
    tapAt(dialog, -10, size.height / 2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_TRUE(_observer.decisions.empty());
    EXPECT_EQ(_observer.cancels, 0);
}

TEST_F(QOXDeckRecommendDialogTest, EachOpeningStartsFromTheDefaults)
{
    QOXDeckRecommendDialog* first = show();
    ASSERT_NE(first, nullptr);
    // Moves every choice off its default, so that anything carried over to the next dialog would
    // show.
    for (const Tap& tap : {Tap{Menu::Attr, 5}, Tap{Menu::Type, 2}, Tap{Menu::Healer, 1}, Tap{Menu::Leader, 1}}) {
        ASSERT_TRUE(_touch.tap(item(menuOf(first, tap.menu), tap.tag)));
    }
    ASSERT_TRUE(_touch.tap(first->getYesButton()));
    _driver.stepFrames(1);

    QOXDeckRecommendDialog* second = show();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(selectedTags(second->getAttrMenu()), std::vector<int>{0});
    EXPECT_EQ(selectedTags(second->getTypeMenu()), std::vector<int>{1});
    EXPECT_FALSE(item(second->getHealerMenu(), 1)->isSelected());
    EXPECT_FALSE(item(second->getLeaderMenu(), 1)->isSelected());
    ASSERT_TRUE(_touch.tap(second->getYesButton()));
    _driver.stepFrames(1);
    // The observer outlives both dialogs, so the calls pile up: the changed choices first, then
    // the plain defaults of the second opening.
    EXPECT_EQ(_observer.decisions, (std::vector<RecordingObserver::Decision>{{5, 2, true, true}, {0, 1, false, false}}));
}

TEST_F(QOXDeckRecommendDialogTest, WithoutObserverYesStillCloses)
{
    QOXDeckRecommendDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    // show() has installed the observer, so it has to be taken off again to reach the case without
    // one.
    dialog->setObserver(nullptr);
    ASSERT_TRUE(_touch.tap(dialog->getYesButton()));
    _driver.stepFrames(1);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_TRUE(_observer.decisions.empty());
}
