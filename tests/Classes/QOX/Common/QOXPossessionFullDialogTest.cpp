/*
 * Covers the dialog for full unit and equipment storages, from the choice of layout to each way
 * out of it. Two flags pick the layout file, and the layout decides which buttons exist. Some
 * buttons store an address and lead to the web scene, others change the page inside the running
 * menu scene, and the back key just closes. The tables hold one row for each case, and showBoth
 * supplies the dialog with every button, shown as a modal layer of the menu scene.
 */
#include "QOX/Common/QOXPossessionFullDialog.h"

#include "Classes/QOX/Common/MenuDialogTestFixture.h"
#include "Core/Url/QOXURLTransition.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/PageMenu/QOXPageCreator.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"

#include <set>
#include <string>
#include <vector>

namespace {

// The buttons' tags in the sample layouts.
constexpr int kUnitMix = 1;
constexpr int kUnitSell = 2;
constexpr int kUnitExtend = 3;
constexpr int kEquipSell = 4;
constexpr int kEquipExtend = 5;

// Gathers the tag of each control button at any depth. Being a set, it ignores order, and two
// buttons with one tag would count once.
std::set<int> buttonTags(engine::Node* dialog)
{
    std::set<int> tags;
    testsupport::findNode(dialog, [&](engine::Node* node) {
        if (dynamic_cast<engine::ControlButton*>(node) != nullptr) {
            tags.insert(node->getTag());
        }
        // Refusing each node makes the search walk the whole tree; accepting one would end it at
        // the first button.
        return false;
    });
    return tags;
}

} // namespace

class QOXPossessionFullDialogTest : public MenuDialogTestFixture {
protected:
    // The dialog for both storages as the menu scene's modal layer.
    QOXPossessionFullDialog* showBoth()
    {
        QOXPossessionFullDialog* dialog = QOXPossessionFullDialog::createFromCcbi(true, true);
        if (dialog == nullptr) {
            return nullptr;
        }
        // Holds the dialog while it is handed to the modal layer. Once this reference ends, the
        // layer's tree is what keeps the returned pointer valid, so it must not be used after the
        // layer closes.
        engine::RefPtr<QOXPossessionFullDialog> keep(dialog);
        if (showInModal(dialog) == nullptr) {
            return nullptr;
        }
        return dialog;
    }
};

struct LayoutCase {
    const char* name;
    bool unitFull;
    bool equipFull;
    const char* file;
    // The full set of expected tags, so an extra button fails the test just as a missing one does.
    std::set<int> buttons;
};

class QOXPossessionFullLayoutTest : public QOXPossessionFullDialogTest,
                                    public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(QOXPossessionFullLayoutTest, TheFullStoragesChooseTheLayoutAndItsWaysOut)
{
    const LayoutCase& c = GetParam();
    // Checks the choice of file by itself first, so a wrong name is told apart from a layout that
    // loads with wrong buttons.
    EXPECT_STREQ(QOXPossessionFullDialog::layoutFileFor(c.unitFull, c.equipFull), c.file);
    QOXPossessionFullDialog* dialog = QOXPossessionFullDialog::createFromCcbi(c.unitFull, c.equipFull);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(buttonTags(dialog), c.buttons);
    // The message is built only when the check fails, so front is never called on an empty list.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

// Units alone offer tags 1 to 3, equipment alone 4 and 5, both together 1 to 5. When neither
// storage is full the choice falls back to the layout for both.
INSTANTIATE_TEST_SUITE_P(Table, QOXPossessionFullLayoutTest,
                         ::testing::Values(LayoutCase{"Units",
                                                      true,
                                                      false,
                                                      "ccbi/qox/common/QOXPossessionUnitFullDialog.ccbi",
                                                      {kUnitMix, kUnitSell, kUnitExtend}},
                                           LayoutCase{"Equipment",
                                                      false,
                                                      true,
                                                      "ccbi/qox/common/QOXPossessionEquipFullDialog.ccbi",
                                                      {kEquipSell, kEquipExtend}},
                                           LayoutCase{"Both",
                                                      true,
                                                      true,
                                                      "ccbi/qox/common/QOXPossessionUnitAndEquipFullDialog.ccbi",
                                                      {kUnitMix, kUnitSell, kUnitExtend, kEquipSell, kEquipExtend}},
                                           LayoutCase{"Neither",
                                                      false,
                                                      false,
                                                      "ccbi/qox/common/QOXPossessionUnitAndEquipFullDialog.ccbi",
                                                      {kUnitMix, kUnitSell, kUnitExtend, kEquipSell, kEquipExtend}}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

struct ServerPageCase {
    const char* name;
    int button;
    const char* path;
};

class QOXPossessionFullServerPageTest : public QOXPossessionFullDialogTest,
                                        public ::testing::WithParamInterface<ServerPageCase> {};

TEST_P(QOXPossessionFullServerPageTest, AServerButtonClosesTheDialogAndOpensItsPageInTheWebScene)
{
    const ServerPageCase& c = GetParam();
    // The route has to exist before the tap, because the web scene asks for this path as a
    // consequence of it.
    _server.setRawRoute(c.path, "<html><body>storage</body></html>", "text/html");
    QOXPossessionFullDialog* dialog = showBoth();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(_touch.tap(testsupport::findTagged(dialog, c.button)));
    // The address is already stored when the tap returns, while the scene change needs further
    // frames, hence the wait below.
    EXPECT_EQ(WebScene::_accessUrl, c.path);
    ASSERT_TRUE(_driver.stepUntil([&] { return shownSceneId() == scene_def::SCENE_WEB; }));
    // The web scene asks the game server for the page.
    EXPECT_TRUE(_driver.stepUntil([&] { return !requestsOn(c.path).empty(); }, 6000, std::chrono::seconds(10)));
}

INSTANTIATE_TEST_SUITE_P(Table, QOXPossessionFullServerPageTest,
                         ::testing::Values(ServerPageCase{"UnitExtend", kUnitExtend, "shop/framec"},
                                           ServerPageCase{"EquipExtend", kEquipExtend, "shop/framee"},
                                           ServerPageCase{"EquipSell", kEquipSell, "eq/sells"}),
                         [](const ::testing::TestParamInfo<ServerPageCase>& info) {
                             return std::string(info.param.name);
                         });

struct NativePageCase {
    const char* name;
    int button;
    // Compared with the page id of the menu scene after the tap.
    int pageId;
};

class QOXPossessionFullNativePageTest : public QOXPossessionFullDialogTest,
                                        public ::testing::WithParamInterface<NativePageCase> {};

TEST_P(QOXPossessionFullNativePageTest, AUnitButtonClosesTheDialogAndChangesTheMenuPage)
{
    const NativePageCase& c = GetParam();
    QOXPossessionFullDialog* dialog = showBoth();
    ASSERT_NE(dialog, nullptr);
    // Taken before the tap, so that the later comparison can prove the scene was kept and not
    // replaced by a new one.
    QOXBaseScene* scene = menuScene();
    ASSERT_NE(scene, nullptr);
    // Drops the sounds made while the dialog was opened, so the count below belongs to this tap
    // alone.
    _audio->clearCalls();
    ASSERT_TRUE(_touch.tap(testsupport::findTagged(dialog, c.button)));
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(scene->getPageId(), c.pageId);
    EXPECT_EQ(menuScene(), scene) << "the page changes inside the running menu scene";
    EXPECT_EQ(decideSounds(), 1);
}

// Mixing and selling units stay inside the menu scene. The other three buttons have their rows in
// the server table above.
INSTANTIATE_TEST_SUITE_P(Table, QOXPossessionFullNativePageTest,
                         ::testing::Values(NativePageCase{"UnitMix", kUnitMix, 9},
                                           NativePageCase{"UnitSell", kUnitSell, 6}),
                         [](const ::testing::TestParamInfo<NativePageCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(QOXPossessionFullDialogTest, TheBackKeyClosesTheDialogAndGivesTheKeysBack)
{
    QOXPossessionFullDialog* dialog = showBoth();
    ASSERT_NE(dialog, nullptr);
    KeyEventHandleLayer* keys = menuScene()->getHandleLayer();
    ASSERT_NE(keys, nullptr);
    // Showing the dialog has made it the one that receives the keys.
    EXPECT_EQ(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(dialog));
    // The menu key is not the dialog's.
    _touch.pressKey(engine::KeyCode::Menu);
    EXPECT_NE(shownModal(), nullptr);
    _touch.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(shownModal(), nullptr);
    // Closing must hand the keys on, or later back presses would still be aimed at the closed
    // dialog.
    EXPECT_NE(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(dialog));
    // The dialog used up the back key: the scene below did not act on it as well.
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_MENU_PAGE);
}

TEST_F(QOXPossessionFullDialogTest, OverAnotherSceneTheDialogTakesNoKeys)
{
    // This reference keeps the scene valid for the test's own use, apart from the director's hold
    // on it.
    engine::RefPtr<PageScene> other(PageScene::create());
    engine::Director::getInstance()->replaceScene(other.get());
    // The scene change takes effect as frames run, and the dialog must be shown after it to land
    // on the new scene.
    _driver.stepFrames(2);
    QOXPossessionFullDialog* dialog = QOXPossessionFullDialog::createFromCcbi(false, true);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(showInModal(dialog), nullptr);
    EXPECT_NE(other->getHandleLayer()->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(dialog));
    // Called directly because this scene's key layer does not aim at the dialog. The handler must
    // still close the modal layer when it is not in a menu scene.
    dialog->keyClick(KeyEventHandleLayerObserver::KEY_BACK);
    EXPECT_EQ(shownModal(), nullptr);
}
