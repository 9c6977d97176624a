/*
 * Drives the unit equipment page end to end with simulated fingers against a loopback server: the
 * list loads, a picker button opens a question, Yes posts a release and the page redraws from the
 * reply. The fixture's helpers walk from the page to its picker, buttons, dialog items and icon
 * marks, and the lookups give null at a missing link so that a test can assert on it. Outcomes are
 * judged by the marked icons, the requests the server recorded and the sounds played. Work
 * advances in frames, so steps that depend on a reply wait with stepUntil, and checks that nothing
 * was sent come after settle().
 */
#include "UnitMenu/EquipUnit/QOXUnitListEquipUnitLayer.h"

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Scene/SceneDef.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitPickerByEquipUnit.h"
#include "UnitMenu/EquipUnit/QOXUnitListEquipUnitDataSource.h"
#include "UnitMenu/EquipUnit/QOXUnitListEquipUnitSelectLayer.h"
#include "UnitMenu/List/QOXUnitListDetail.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"
#include "Web/WebScene.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kEquipListPath = "mycardj/getCardDataWithEquipCard/";
constexpr const char* kEquipListFile = "mycardj_get_card_data_with_equip_card.json";
constexpr const char* kReleasePath = "mycardj/releasAllEquip/";
// Equipped in the list reply; only the last of them still is in the release reply.
const std::vector<long long> kEquipped = {3000000042LL, 5000000101LL, 5000000104LL, 5000000105LL};
// Also the last entry of kEquipped. The release test waits until this id alone is marked, so the
// fixture reply has to leave exactly this unit equipped.
constexpr long long kStillEquipped = 5000000105LL;

// One of the picker's buttons, what its question names and the category its release posts.
struct ReleaseCase {
    // Goes only into SCOPED_TRACE, so that a failure inside a loop tells which row it belongs to.
    const char* name;
    // The button's child tag in the picker's menu, the same number updateModeType takes.
    int tag;
    const char* message;
    // Both what getReleaseCategory gives while the question is open and the last path segment of
    // the request: tag 202 has category 3, so its Yes posts to "mycardj/releasAllEquip/3".
    int category;
};

const ReleaseCase kReleaseCases[] = {
    {"Weapons", 200, "All Units' Weapons will be removed.\nContinue?", 1},
    {"Armor", 201, "All Units' Armor will be removed.\nContinue?", 2},
    {"Accessories", 202, "All Units' Accessories will be removed.\nContinue?", 3},
    {"Everything", 203, "All Units' Equipment will be removed.\nContinue?", 4},
};

} // namespace

// The unit equipment page (menu page 14) on the loopback server's fixture set:
// "mycardj/getCardDataWithEquipCard/" answers a dozen units, four of them equipped, and every
// "mycardj/releasAllEquip/N" the same units with one still equipped.
class QOXUnitListEquipUnitLayerTest : public UnitListPageFixture {
protected:
    using Layer = QOXUnitListEquipUnitSelectLayer;
    using Picker = QOXUnitPickerByEquipUnit;

    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        // The url is static and outlives a test; cleared here, the value the back test reads can
        // only come from its own back().
        WebScene::_accessUrl.clear();
    }

    // A fresh page each time: one already shown leaves for the unit list first, as a player would.
    QOXUnitListEquipUnitLayer* openPage14()
    {
        // The release loop depends on this: after one row the page shows a single mark, and the
        // next row needs the list requested again to start from four.
        if (shownPage() != nullptr && shownPage()->getPageId() == QOXUnitListEquipUnitLayer::kPageId) {
            openList();
        }
        auto* page = openPageAs<QOXUnitListEquipUnitLayer>(QOXUnitListEquipUnitLayer::kPageId);
        if (page == nullptr) {
            return nullptr;
        }
        // EXPECT and not ASSERT, since ASSERT returns without a value and this method returns a
        // pointer. On a timeout the failure is recorded and the page is still handed back.
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the list never came";
        _driver.stepFrames(2);
        return page;
    }
    // The cast gives null for another kind of picker, so a non-null result also proves the
    // picker's type.
    static Picker* equipPickerOf(QOXUnitListEquipUnitLayer* page) { return dynamic_cast<Picker*>(pickerOf(page)); }
    static engine::MenuItemImage* buttonOf(QOXUnitListEquipUnitLayer* page, int tag)
    {
        Picker* picker = equipPickerOf(page);
        engine::Menu* menu = picker != nullptr ? picker->getModeSelectMenu() : nullptr;
        // Null when the picker is of another kind, has no menu, or holds no image item under this
        // tag.
        return menu != nullptr ? dynamic_cast<engine::MenuItemImage*>(menu->getChildByTag(tag)) : nullptr;
    }
    static QOXInfoDialog* shownDialog() { return shownModalContent<QOXInfoDialog>(); }
    static engine::MenuItem* dialogItem(QOXInfoDialog* dialog, int tag)
    {
        engine::Menu* menu = dialog != nullptr ? dialog->getMenu() : nullptr;
        return menu != nullptr ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
    }
    // The question of a picker button, as a finger opens it.
    QOXInfoDialog* ask(QOXUnitListEquipUnitLayer* page, int tag)
    {
        engine::MenuItemImage* button = buttonOf(page, tag);
        EXPECT_NE(button, nullptr) << tag;
        // EXPECT above does not stop the method, so null is caught here before the tap. A tap that
        // reports false gives null too, which callers see as "no question".
        if (button == nullptr || !_fingers.tap(button)) {
            return nullptr;
        }
        _driver.stepFrames(2);
        return shownDialog();
    }
    void tapItem(QOXInfoDialog* dialog, int tag)
    {
        engine::MenuItem* item = dialogItem(dialog, tag);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_NE(item, nullptr) << tag;
        ASSERT_TRUE(_fingers.tap(item)) << tag;
        _driver.stepFrames(2);
    }
    // The member card ids of the shown units whose icon wears the equipment mark.
    static std::vector<long long> markedUnits(QOXUnitListEquipUnitLayer* page)
    {
        std::vector<long long> ids;
        for (long long id : shownOrder(page)) {
            QOXUnitIcon* icon = iconOf(page, unitOf(page, id));
            // A mark counts only when it exists and is visible, so a hidden mark reads as not
            // equipped.
            engine::Node* mark = icon != nullptr ? icon->getChildByTag(QOXUnitIcon::kTagEquipMark) : nullptr;
            if (mark != nullptr && mark->isVisible()) {
                ids.push_back(id);
            }
        }
        // The page shows units in its own sort order; ascending ids make the result comparable
        // with kEquipped, which is written ascending.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // These buttons ask a question instead of switching a mode, so the mode must stay none and no
    // button may stay selected, whether the question is open, answered or dismissed. The four
    // buttons have to be present, as each is used directly.
    static void expectPickerUntouched(QOXUnitListEquipUnitLayer* page)
    {
        EXPECT_EQ(pickerOf(page)->getModeType(), QOXUnitPicker::kModeNone);
        for (const ReleaseCase& c : kReleaseCases) {
            EXPECT_FALSE(buttonOf(page, c.tag)->isSelected()) << c.tag;
        }
    }
    int releases() const
    {
        int count = 0;
        for (const auto& request : _server.requests()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test whose result adds 1 or 0. Releases of all four categories count;
            // "mycardj/getCardDataWithEquipCard/" adds nothing.
            count += request.path.rfind(kReleasePath, 0) == 0;
        }
        return count;
    }
    // A running total, so tests compare it with a value taken beforehand.
    int clicks() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }
    static engine::Vec2 middleOf(const engine::Node* node)
    {
        // The bounding box is in the parent's coordinates, hence the conversion through the parent
        // and not the node itself. The node must have a parent.
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }
};

TEST_F(QOXUnitListEquipUnitLayerTest, TheListComesWithItsCountHintPickerAndEquipmentMarks)
{
    QOXUnitListEquipUnitLayer* page = openPage14();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(requestsOn(kEquipListPath).size(), 1u);
    EXPECT_EQ(requestsOn(kEquipListPath)[0].method, "POST");
    EXPECT_EQ(requestsOn(kListPath).size(), 0u) << "not the unit list's request";
    EXPECT_NE(page->getEquipUnitDataSource(), nullptr);

    Layer* layer = page->getEquipUnitSelectLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getObserver(), page);
    // The page is both the select layer's observer and its list layer.
    EXPECT_EQ(layer->getUnitListLayer(), page);
    ASSERT_NE(layer->getUnitCountLabel(), nullptr);
    EXPECT_EQ(layer->getUnitCountLabel()->getString(), "12 / 200");

    Picker* picker = equipPickerOf(page);
    ASSERT_NE(picker, nullptr) << "the equipment-unit picker";
    EXPECT_EQ(picker->getObserver(), layer);
    EXPECT_EQ(picker->getModeType(), QOXUnitPicker::kModeNone);
    for (const ReleaseCase& c : kReleaseCases) {
        EXPECT_NE(buttonOf(page, c.tag), nullptr) << c.tag;
    }
    EXPECT_FLOAT_EQ(picker->getLineHeight(), 120.0f);
    EXPECT_FLOAT_EQ(picker->getTopExtraLineHeight(), 130.0f);
    EXPECT_FLOAT_EQ(picker->getBottomExtraLineHeight(), 230.0f);

    ASSERT_NE(page->getHintDisplay(), nullptr);
    EXPECT_EQ(page->getHintDisplay()->getTextList(),
              (std::vector<std::string>{"Choose Unit to change Equipment for."}));
    EXPECT_FLOAT_EQ(page->getHintDisplay()->getPosition().y, 120.0f);
    EXPECT_FLOAT_EQ(page->getHintDisplay()->getContentSize().height, 30.0f);

    EXPECT_EQ(page->getExtraSortIds(), (std::vector<int>{20}));
    EXPECT_EQ(page->getDisabledFilterMenus(), (std::vector<int>{QOXUnitListBaseLayer::kFilterMenuMaterial}));
    EXPECT_EQ(shownOrder(page).size(), 12u);
    EXPECT_EQ(markedUnits(page), kEquipped);
}

TEST_F(QOXUnitListEquipUnitLayerTest, EachReleaseAsksThenPostsItsCategoryAndShowsTheListTheServerSends)
{
    for (const ReleaseCase& c : kReleaseCases) {
        SCOPED_TRACE(c.name);
        QOXUnitListEquipUnitLayer* page = openPage14();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(markedUnits(page), kEquipped);
        // Taken after the page has opened, so sounds and requests from earlier rows or from
        // opening are not counted.
        const int clicksBefore = clicks();
        const int releasesBefore = releases();

        QOXInfoDialog* dialog = ask(page, c.tag);
        ASSERT_NE(dialog, nullptr) << "no question";
        EXPECT_EQ(clicks(), clicksBefore + 1) << "the button's click";
        ASSERT_NE(dialog->getTextLabel(), nullptr);
        EXPECT_EQ(dialog->getTextLabel()->getString(), c.message);
        EXPECT_EQ(dialog->getTag(), Layer::kDialogTag);
        EXPECT_EQ(dialog->getObserver(), page->getEquipUnitSelectLayer());
        EXPECT_TRUE(dialog->isHandleTouchOnlyOnFrame());
        EXPECT_EQ(shownModal()->getBackground()->getOpacity(), 170);
        EXPECT_NE(dialogItem(dialog, Layer::kCancelTag), nullptr);
        // The category is already set while the question is open, before Yes posts it.
        EXPECT_EQ(page->getEquipUnitSelectLayer()->getReleaseCategory(), c.category);
        expectPickerUntouched(page);
        EXPECT_EQ(releases(), releasesBefore) << "nothing before Yes";

        tapItem(dialog, Layer::kYesTag);
        EXPECT_EQ(shownModal(), nullptr);
        EXPECT_EQ(clicks(), clicksBefore + 2) << "Yes clicks";
        const std::string path = kReleasePath + std::to_string(c.category);
        // The reply arrives some frames after the tap. Marks going from four to one can only come
        // from the list in the release reply being drawn.
        ASSERT_TRUE(_driver.stepUntil([&] { return markedUnits(page) == std::vector<long long>{kStillEquipped}; }))
            << "the list was not redrawn from the reply";
        ASSERT_EQ(requestsOn(path).size(), 1u);
        EXPECT_EQ(requestsOn(path)[0].method, "POST");
        // Only the presence of the field is checked, not its content.
        EXPECT_EQ(requestsOn(path)[0].field("ldata").has_value(), true);
        EXPECT_EQ(releases(), releasesBefore + 1);
        EXPECT_EQ(page->getEquipUnitSelectLayer()->getUnitCountLabel()->getString(), "12 / 200");
        expectPickerUntouched(page);
        // The next row takes releasesBefore again after this, so its count of one more still
        // holds.
        _server.clearRequests();
    }
}

TEST_F(QOXUnitListEquipUnitLayerTest, CancelOrATapOutsideSendsNothingAndLeavesThePicker)
{
    // One page serves all rows, because a cancelled question must leave it ready for the next.
    QOXUnitListEquipUnitLayer* page = openPage14();
    ASSERT_NE(page, nullptr);
    for (const ReleaseCase& c : kReleaseCases) {
        SCOPED_TRACE(c.name);
        QOXInfoDialog* dialog = ask(page, c.tag);
        ASSERT_NE(dialog, nullptr);
        const int cancels = cancelSounds();
        tapItem(dialog, Layer::kCancelTag);
        EXPECT_EQ(shownModal(), nullptr);
        EXPECT_EQ(cancelSounds(), cancels + 1);
        expectPickerUntouched(page);
    }

    // A tap beside the dialog's frame closes the modal layer without an answer.
    QOXInfoDialog* dialog = ask(page, kReleaseCases[0].tag);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getBGFrame(), nullptr);
    const engine::Rect frame = dialog->getBGFrame()->getBoundingBox();
    // World y grows upwards, so subtracting from the lower edge lands under the frame: a bottom at
    // 300 gives a tap at 260, centred sideways.
    const engine::Vec2 below =
        dialog->getBGFrame()->getParent()->convertToWorldSpace(engine::Vec2(frame.getMidX(), frame.getMinY() - 40));
    _fingers.tap(below);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    expectPickerUntouched(page);

    // Gives a request sent late the time to arrive; without it the zero below could pass too
    // early.
    settle();
    EXPECT_EQ(releases(), 0);
    EXPECT_EQ(markedUnits(page), kEquipped);
}

TEST_F(QOXUnitListEquipUnitLayerTest, AnUnknownTagAsksNothingAndANullLayerSendsNothing)
{
    QOXUnitListEquipUnitLayer* page = openPage14();
    ASSERT_NE(page, nullptr);
    Layer* layer = page->getEquipUnitSelectLayer();
    // 199 and 204 sit directly beside the valid range 200 to 203, so an off-by-one in its bounds
    // would show here.
    for (int tag : {0, 100, 101, 199, 204, 110}) {
        // A known button first, answered Cancel, so the unknown one must clear its category.
        layer->updateModeType(201);
        ASSERT_EQ(layer->getReleaseCategory(), 2);
        // The answer is handed to the layer directly instead of by a tap; it has to close the
        // dialog, or the check after the unknown tag would find this one.
        layer->selectedMenu(shownDialog(), dialogItem(shownDialog(), Layer::kCancelTag));
        ASSERT_EQ(shownModal(), nullptr);
        layer->updateModeType(tag);
        _driver.stepFrames(2);
        EXPECT_EQ(shownModal(), nullptr) << tag;
        EXPECT_EQ(layer->getReleaseCategory(), Layer::kReleaseNone) << tag;
    }
    // Category 4 is a valid one, so the null layer is the only reason for no request to go out.
    page->setConnectionByBothDirection(nullptr, 4);
    settle();
    EXPECT_EQ(releases(), 0);
}

TEST_F(QOXUnitListEquipUnitLayerTest, ATapOpensTheEquipmentSetPageForThatUnit)
{
    // Replaces the list with two units; key "1" carries the member card id, which is how the unit
    // is found as 555 below.
    serveReplyWith(kEquipListPath, kEquipListFile,
                   {{"cards", "[{\"1\": \"555\", \"2\": \"10011\", \"4\": \"10\", \"5\": \"40\", \"16\": \"1\"},"
                              "{\"1\": \"5000000101\", \"2\": \"10012\", \"4\": \"18\", \"5\": \"30\"}]"}});
    QOXUnitListEquipUnitLayer* page = openPage14();
    ASSERT_NE(page, nullptr);
    QOXUnitIcon* icon = iconOf(page, unitOf(page, 555));
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(_fingers.tap(icon));
    ASSERT_TRUE(_driver.stepUntil([] { return shownPage() != nullptr && shownPage()->getPageId() == 20; }))
        << "the equipment set page never showed";
    engine::Dictionary* query = menuScene()->getUrlParametersById(20);
    ASSERT_NE(query, nullptr);
    // The whole key list is compared, so an extra parameter passed to the set page fails as well.
    EXPECT_EQ(query->keys(), (std::vector<std::string>{"card_id"}));
    EXPECT_EQ(query->valueForKey("card_id")->getString(), "555");
    EXPECT_EQ(shownPage()->getDumpClassName(), "QOXEquipmentSetListLayer");
}

TEST_F(QOXUnitListEquipUnitLayerTest, ALongTapOpensTheDetailAndBackFollowsTheBackUrl)
{
    QOXUnitListEquipUnitLayer* page = openPage14();
    ASSERT_NE(page, nullptr);
    QOXUnitIcon* icon = iconOf(page, unitOf(page, kLinkedUnit));
    ASSERT_NE(icon, nullptr);
    _fingers.longPress(middleOf(icon), 0.6);
    _driver.stepFrames(2);
    ASSERT_NE(shownModal(), nullptr);
    ASSERT_NE(page->getDetail()->getTarget(), nullptr);
    EXPECT_EQ(page->getDetail()->getTarget()->getParameter().t_member_card_id, kLinkedUnit);
    // The detail opens as a modal over the page, which stays the shown one.
    EXPECT_EQ(shownPage(), page) << "no page change";

    page->back();
    ASSERT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    EXPECT_EQ(WebScene::_accessUrl, "/mypage/index");
}

TEST_F(QOXUnitListEquipUnitLayerTest, AFailedReleaseLeavesTheListAsItWas)
{
    QOXUnitListEquipUnitLayer* page = openPage14();
    ASSERT_NE(page, nullptr);
    // Only category 3 is made to fail, the one that tag 202 posts.
    _server.failPath(std::string(kReleasePath) + "3", server::LoopbackGameServer::Fault::serverError(503));
    QOXInfoDialog* dialog = ask(page, 202);
    ASSERT_NE(dialog, nullptr);
    tapItem(dialog, Layer::kYesTag);
    // The request must have reached the server before settle() gives the page time to handle the
    // error; otherwise the unchanged list would prove nothing.
    ASSERT_TRUE(_driver.stepUntil([this] { return releases() >= 1; }));
    settle();
    EXPECT_EQ(markedUnits(page), kEquipped);
    EXPECT_EQ(shownOrder(page).size(), 12u);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(shownPage(), page);
}

TEST_F(QOXUnitListEquipUnitLayerTest, TheDialogsButtonsAreBlueForYesAndRedForCancel)
{
    const struct {
        const char* title;
        int tag;
        const char* picture; // null: no item
    } cases[] = {
        {"Yes", Layer::kYesTag, Layer::kYesImage},
        {"Cancel", Layer::kCancelTag, Layer::kCancelImage},
        {"", Layer::kYesTag, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + std::to_string(c.tag));
        MenuItemImageWithTitle* item = Layer::generateMenuItemImage(c.title, c.tag);
        // An empty title must give no item even though the tag is a known one.
        if (c.picture == nullptr) {
            EXPECT_EQ(item, nullptr);
            continue;
        }
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getTag(), c.tag);
        ASSERT_NE(item->getLabel(), nullptr);
        EXPECT_EQ(item->getLabel()->getString(), c.title);
        // The menus' font, as a font file where the pack holds it and by name otherwise.
        const engine::TTFConfig ttf = item->getLabel()->getTTFConfig();
        EXPECT_EQ(ttf.fontFilePath.empty() ? item->getLabel()->getSystemFontName() : ttf.fontFilePath,
                  "fonts/mplus-1c-bold.ttf");
        EXPECT_FLOAT_EQ(ttf.fontFilePath.empty() ? item->getLabel()->getSystemFontSize() : ttf.fontSize, 28.0f);
        // The normal and the pressed state share one picture.
        for (engine::Node* image : {item->getNormalImage(), item->getSelectedImage()}) {
            auto* sprite = dynamic_cast<engine::Sprite*>(image);
            ASSERT_NE(sprite, nullptr);
            ASSERT_NE(sprite->getTexture(), nullptr);
            // Only the end of the path is compared, so the folder the texture was loaded from does
            // not matter.
            EXPECT_TRUE(sprite->getTexture()->getPath().ends_with(c.picture)) << sprite->getTexture()->getPath();
        }
    }
}
