/*
 * Opens the training confirmation page against a loopback server and checks what it requests,
 * which dialog its decision raises and where its exits lead. A case that needs another reply sets
 * it with serveConfWith before openConf, because the page fetches the reply as it opens. The case
 * then calls one of the page's handlers or taps a button, steps a few frames so the dialog can
 * appear, and reads the shown modal, the recorded sounds or the requests that the server received.
 * The decision's checks run from a table in a parameterized fixture, with one row per reply.
 */
#include "UnitMenu/Mix/QOXMixConfLayer.h"

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Json/KWJSON.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "UnitMenu/Mix/QOXSLvHelpDialog.h"
#include "UnitMenu/Mix/QOXSLvLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Members = std::vector<std::pair<std::string, std::string>>;
using QueryFields = std::vector<std::pair<std::string, std::string>>;

// The confirmation page (menu page 9) on the loopback server with the host road's fixture set:
// "mixj/conf/" answers the training of unit 3000000042 with one rarity-2 unit (5000000101) and
// one piece of 20312; "mix/mixed/" is the training page. Cases change the reply's members.
class QOXMixConfLayerTest : public UnitListPageFixture {
protected:
    static constexpr const char* kConfPath = "mixj/conf/";
    static constexpr const char* kConfFile = "mixj_conf.json";

    // The fixture reply with these top-level members in place of its own (each value as JSON).
    void serveConfWith(const Members& members)
    {
        // Parses the fixture text afresh on each call, so members changed by an earlier call do
        // not carry over.
        auto* reply = dynamic_cast<engine::Dictionary*>(KWJSON::JSONObjectWithString(fixtureText(kConfFile)));
        ASSERT_NE(reply, nullptr);
        for (const auto& [key, value] : members) {
            // The value is wrapped in an object so that a bare text, number or list can be parsed
            // as well: "[]" becomes {"v": []} and is taken out again under "v".
            const std::string wrapped = "{\"v\": " + value + "}";
            auto* holder = dynamic_cast<engine::Dictionary*>(KWJSON::JSONObjectWithString(wrapped));
            ASSERT_NE(holder, nullptr) << value;
            reply->setObject(holder->objectForKey("v"), key);
        }
        // Only pages opened after this get the new reply, so call it before openConf.
        _server.setRoute(kConfPath, KWJSON::convertObjectToString(reply));
    }

    // The page as a link opens it, once the server's verdict has come.
    QOXMixConfLayer* openConf(const Fields& parameters = {{"base", "3000000042"}})
    {
        auto* page = openPageAs<QOXMixConfLayer>(QOXMixConfLayer::kPageId, parameters);
        if (page == nullptr) {
            return nullptr;
        }
        // A fatal assertion cannot be used in a function that returns a value, so a timeout is
        // recorded as a failure and the page is still returned.
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the confirmation never came";
        _driver.stepFrames(2);
        return page;
    }

    // The content of the shown modal layer when it is a T.
    template <typename T> static T* shownContent()
    {
        ModalLayer* modal = shownModal();
        if (modal == nullptr) {
            return nullptr;
        }
        // Null means either that no modal is up or that its content is of another type, so a test
        // for null does not prove that the screen is clear; shownModal() does.
        for (engine::Node* node : modal->getContentsNode()) {
            if (auto* content = dynamic_cast<T*>(node)) {
                return content;
            }
        }
        return nullptr;
    }
    static std::string textOf(QOXInfoDialog* dialog)
    {
        // A missing dialog or label gives an empty text, so the comparison fails with a message
        // where a null pointer would crash.
        return dialog != nullptr && dialog->getTextLabel() != nullptr ? dialog->getTextLabel()->getString() : "";
    }
    static std::vector<int> buttonTags(engine::Menu* menu)
    {
        // Tags are listed in the order of the menu's children, so comparing them checks the
        // buttons' order as well as their presence.
        std::vector<int> tags;
        if (menu != nullptr) {
            for (engine::Node* item : menu->getChildren()) {
                tags.push_back(item->getTag());
            }
        }
        return tags;
    }
    static engine::Node* buttonTagged(engine::Menu* menu, int tag)
    {
        return menu != nullptr ? testsupport::findTagged(menu, tag) : nullptr;
    }

    // The query of the first request on the path, waited for by wall time.
    QueryFields firstQueryOn(const std::string& path)
    {
        EXPECT_TRUE(_driver.stepUntil([&] { return !requestsOn(path).empty(); })) << "no request on " << path;
        const auto requests = requestsOn(path);
        // Requests on a path add up during a test and this takes the oldest. A loop that visits
        // the same path twice would read the first visit's query again.
        return requests.empty() ? QueryFields{} : requests.front().queryFields;
    }
    // The count covers the calls recorded so far, so tests take it before an action and compare
    // the difference.
    int clickSounds() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }
};

TEST_F(QOXMixConfLayerTest, TheRequestCarriesTheLinksParametersAsAnEncodedQuery)
{
    // Each value holds characters that would break an unencoded query: "&mate2=1" would become a
    // second parameter, "#" would cut off the rest and "%41" would turn into "A". The last three
    // keys hold "&", "=" and "?" themselves.
    QOXMixConfLayer* page = openConf({{"base", "3000000042"},
                                      {"mate1", "5000000101&mate2=1"},
                                      {"mix_mate1", "20312#x%41"},
                                      {"mate3&x", "1"},
                                      {"a=b", "2"},
                                      {"q?", "3"}});
    ASSERT_NE(page, nullptr);
    const auto requests = requestsOn(kConfPath);
    ASSERT_EQ(requests.size(), 1u);
    // The method is POST although the parameters travel in the query.
    EXPECT_EQ(requests.front().method, "POST");
    // Values stay whole whatever they hold; keys that could not name one parameter are left out.
    EXPECT_EQ(requests.front().queryFields,
              (QueryFields{{"base", "3000000042"}, {"mate1", "5000000101&mate2=1"}, {"mix_mate1", "20312#x%41"}}));
}

TEST_F(QOXMixConfLayerTest, WithoutParametersThePathHasNoQuery)
{
    // The empty list has to be passed, since the default argument would add the base unit.
    QOXMixConfLayer* page = openConf({});
    ASSERT_NE(page, nullptr);
    const auto requests = requestsOn(kConfPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().query, "");
}

TEST_F(QOXMixConfLayerTest, TheVerdictFillsThePageAndItsLayer)
{
    QOXMixConfLayer* page = openConf();
    ASSERT_NE(page, nullptr);
    QOXMixConfDataSource* source = page->getDataSource();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->getBaseUnit(), nullptr);
    EXPECT_EQ(source->getBaseUnit()->getParameter().t_member_card_id, 3000000042LL);
    // One unit and one piece make a selection of 2.
    EXPECT_EQ(source->getMateSelectionCount(), 2);
    EXPECT_EQ(source->getNeedCoin(), 600);
    ASSERT_NE(page->getUILayer(), nullptr);
    EXPECT_EQ(page->getUILayer()->getParent(), page);
    ASSERT_NE(page->getHintDisplay(), nullptr);
    // The hint's height on the page must equal the footer's height, so a change to the footer's
    // size has to move the hint with it.
    EXPECT_EQ(page->getHintDisplay()->getPosition().y, QOXBaseScene::getFooterLayerRect().size.height);
}

// The decision's checks in their order, one case per way the reply can set them.
struct DecisionCase {
    // Used as the generated test's name, so it must be unique among the rows and made of
    // characters that GoogleTest accepts there, such as letters and digits.
    const char* name;
    // Members not listed keep the fixture reply's values, so a row that needs no pieces has to
    // empty "mix_mates" itself.
    Members reply;
    const char* dialogText; // null: the training page opens at once
    // The expected button tags in menu order. Left empty when no dialog is expected, as the test
    // returns before comparing them.
    std::vector<int> buttons;
};

// Joins the page helpers of the base fixture with a table row as the parameter, so one test body
// runs once per row.
class QOXMixConfDecisionTest : public QOXMixConfLayerTest, public ::testing::WithParamInterface<DecisionCase> {};

// The text carries no rarity; it follows from the master id under "2", which is 10012 here and
// 10011 in the next constant.
constexpr const char* kRare2Unit = R"([{"1": "5000000101", "2": "10012", "4": "18"}])";
constexpr const char* kRare3Unit = R"([{"1": "5000000106", "2": "10011", "4": "5"}])";

// The order checked is level limit, nothing selected, limit-breakable materials, rare material,
// then training. Rows that meet several conditions fix this order: "AtTheLimitWithMaterials" also
// has a rare and a limit-breakable material, yet gets the limit's text. When adding a check, add a
// row that also meets the check after it.
const DecisionCase kDecisionCases[] = {
    {"AtTheLimitNothingElseCounts",
     {{"is_max", "\"1\""}, {"mates", "[]"}, {"mix_mates", "[]"}},
     QOXMixConfLayer::kTextBaseMax,
     {102}},
    {"AtTheLimitWithMaterials",
     {{"is_max", "true"}, {"contains_breakthroughable_mates", "1"}, {"mates", kRare3Unit}},
     QOXMixConfLayer::kTextBaseMax,
     {102}},
    {"NoMaterials", {{"mates", "[]"}, {"mix_mates", "[]"}}, QOXMixConfLayer::kTextNotSelected, {102}},
    {"ZeroPiecesAreNoMaterials",
     {{"mates", "[]"}, {"mix_mates", "[0, \"0\"]"}},
     QOXMixConfLayer::kTextNotSelected,
     {102}},
    {"LimitBreakableMaterials",
     {{"contains_breakthroughable_mates", "\"true\""}, {"mates", kRare2Unit}},
     QOXMixConfLayer::kTextBreakthroughable,
     {101, 102, 103}},
    {"LimitBreakableBeforeRarity",
     {{"contains_breakthroughable_mates", "1"}, {"mates", kRare3Unit}},
     QOXMixConfLayer::kTextBreakthroughable,
     {101, 102, 103}},
    {"ARareMaterial", {{"mates", kRare3Unit}, {"mix_mates", "[]"}}, QOXMixConfLayer::kTextConfirmation, {101, 102}},
    {"OnlyPieces", {{"mates", "[]"}, {"mix_mates", "[20312, 20312]"}}, nullptr, {}},
    {"ARarity2MaterialAlone", {{"mates", kRare2Unit}, {"mix_mates", "[]"}}, nullptr, {}},
};

TEST_P(QOXMixConfDecisionTest, TheFirstCheckThatAppliesDecides)
{
    const DecisionCase& c = GetParam();
    serveConfWith(c.reply);
    QOXMixConfLayer* page = openConf();
    ASSERT_NE(page, nullptr);
    // Counted after the page has opened, so sounds played on the way there do not disturb the
    // comparison.
    const int soundsBefore = clickSounds();
    page->tappedOfDecision();
    _driver.stepFrames(2);
    // With nothing to ask, the decision makes no click sound and goes straight to the training
    // path.
    if (c.dialogText == nullptr) {
        EXPECT_EQ(shownContent<QOXInfoDialog>(), nullptr);
        EXPECT_EQ(clickSounds(), soundsBefore);
        EXPECT_FALSE(firstQueryOn("mix/mixed/").empty());
        return;
    }
    auto* dialog = shownContent<QOXInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textOf(dialog), c.dialogText);
    EXPECT_EQ(buttonTags(dialog->getMenu()), c.buttons);
    EXPECT_TRUE(dialog->isHandleTouchOnlyOnFrame());
    EXPECT_EQ(clickSounds(), soundsBefore + 1);
    // Gives a request that was wrongly sent behind the dialog time to reach the server, without
    // which the next check could pass too early.
    settle();
    EXPECT_TRUE(requestsOn("mix/mixed/").empty());
}

// The row's name replaces the default index, giving names such as
// Replies/QOXMixConfDecisionTest.TheFirstCheckThatAppliesDecides/NoMaterials, which can be used in
// a test filter.
INSTANTIATE_TEST_SUITE_P(Replies, QOXMixConfDecisionTest, ::testing::ValuesIn(kDecisionCases),
                         [](const ::testing::TestParamInfo<DecisionCase>& info) { return info.param.name; });

TEST_F(QOXMixConfLayerTest, TrainingCarriesTheUnitsThenThePieces)
{
    // Both units are of the rarity-2 master, so no dialog comes between the decision and the
    // request. The 0 is dropped and the text counts as a number, so four entries give mix_mate1 to
    // mix_mate3.
    serveConfWith({{"mates", R"([{"1": "5000000101", "2": "10012"}, {"1": "5000000107", "2": "10012"}])"},
                   {"mix_mates", "[20312, 0, \"20312\", 20312]"}});
    QOXMixConfLayer* page = openConf();
    ASSERT_NE(page, nullptr);
    page->tappedOfDecision();
    EXPECT_EQ(firstQueryOn("mix/mixed/"), (QueryFields{{"mate1", "5000000101"},
                                                       {"mate2", "5000000107"},
                                                       {"mix_mate1", "20312"},
                                                       {"mix_mate2", "20312"},
                                                       {"mix_mate3", "20312"}}));
}

TEST_F(QOXMixConfLayerTest, TheDialogsButtonsTrainCancelOrLimitBreak)
{
    struct Case {
        int tag;
        const char* leadsTo; // null: the page stays
    };
    const Case cases[] = {{QOXMixConfLayer::kTagClose, nullptr},
                          {QOXMixConfLayer::kTagTrain, "mix/mixed/"},
                          {QOXMixConfLayer::kTagBreakthrough, "breakthrough/conf/"}};
    // Set once for all rows, as the route stays in place. The flag makes each decision raise the
    // dialog that has all three buttons.
    serveConfWith({{"contains_breakthroughable_mates", "1"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // A new page for each button, because two of the three lead away from it.
        QOXMixConfLayer* page = openConf();
        ASSERT_NE(page, nullptr);
        page->tappedOfDecision();
        _driver.stepFrames(2);
        auto* dialog = shownContent<QOXInfoDialog>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(_fingers.tap(buttonTagged(dialog->getMenu(), c.tag)));
        _driver.stepFrames(2);
        // Whatever the button does next, it must first take the dialog down.
        EXPECT_EQ(shownContent<QOXInfoDialog>(), nullptr);
        if (c.leadsTo == nullptr) {
            EXPECT_EQ(shownPage(), page);
            continue;
        }
        // Training and limit break lead to different paths but carry the same selection, here the
        // fixture's one unit and one piece.
        EXPECT_EQ(firstQueryOn(c.leadsTo), (QueryFields{{"mate1", "5000000101"}, {"mix_mate1", "20312"}}));
    }
}

TEST_F(QOXMixConfLayerTest, TheBackKeyClosesADialogBeforeLeaving)
{
    QOXMixConfLayer* page = openConf();
    ASSERT_NE(page, nullptr);
    // Raised directly, since the fixture reply has materials selected and its decision would not
    // give this dialog.
    page->showDialogWhenNotSelected();
    _driver.stepFrames(2);
    ASSERT_NE(shownContent<QOXInfoDialog>(), nullptr);
    const int cancels = cancelSounds();
    // The first press must reach the dialog alone: it closes with one cancel sound and the page
    // beneath stays.
    _fingers.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(cancelSounds(), cancels + 1);
    EXPECT_EQ(shownPage(), page);

    // Then the reply's back link: the material page.
    _fingers.pressKey(engine::KeyCode::Back);
    // The second press finds no dialog and leaves the page, so the wait is for the menu page that
    // the link opens.
    EXPECT_NE(waitForPage(8), nullptr);
}

TEST_F(QOXMixConfLayerTest, EveryOtherWayOutIsALink)
{
    struct Case {
        const char* name;
        // A pointer to the page's handler, so that one loop can drive all the exits.
        void (QOXMixConfLayer::*action)();
        int page;         // a menu page it opens, or 0
        const char* path; // else the server page it asks for
    };
    // The evolution row's path ends in 3000000042, the id of the reply's base unit. The server
    // paths differ between rows, so a request left by one row cannot satisfy another.
    const Case cases[] = {
        {"base", &QOXMixConfLayer::tappedOfBaseUnit, 7, nullptr},
        {"materials", &QOXMixConfLayer::tappedOfMateUnit, 8, nullptr},
        {"back", &QOXMixConfLayer::tappedOfBack, 8, nullptr},
        {"evolution", &QOXMixConfLayer::tappedOfEvo, 0, "evo/conf/3000000042"},
        {"no limit break", &QOXMixConfLayer::jumpToBreakthroughNone, 0, "breakthrough/none/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each exit leaves the confirmation, so the next row has to open it again.
        QOXMixConfLayer* page = openConf();
        ASSERT_NE(page, nullptr);
        (page->*c.action)();
        if (c.page != 0) {
            EXPECT_NE(waitForPage(c.page), nullptr);
        } else {
            EXPECT_TRUE(_driver.stepUntil([&] { return !requestsOn(c.path).empty(); }));
        }
    }
}

TEST_F(QOXMixConfLayerTest, TheSkillLevelButtonListsTheReplysLevels)
{
    QOXMixConfLayer* page = openConf();
    ASSERT_NE(page, nullptr);
    const int sounds = clickSounds();
    page->tappedOfSLvButton();
    _driver.stepFrames(2);
    EXPECT_EQ(clickSounds(), sounds + 1);
    auto* dialog = shownContent<QOXSLvHelpDialog>();
    ASSERT_NE(dialog, nullptr);
    // The row count and the level text below hold for the fixture reply as it stands, since this
    // case serves no members of its own.
    EXPECT_EQ(dialog->getRowCount(), 3);
    EXPECT_EQ(dialog->getSkillLevelLabel()->getString(), "LSLv.2");
    EXPECT_TRUE(dialog->isHandleTouchOnlyOnFrame());
    EXPECT_EQ(buttonTags(dialog->getMenu()), std::vector<int>{QOXMixConfLayer::kTagClose});

    // Its OK closes it and the page stays.
    ASSERT_TRUE(_fingers.tap(buttonTagged(dialog->getMenu(), QOXMixConfLayer::kTagClose)));
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(shownPage(), page);
}

TEST_F(QOXMixConfLayerTest, AReplyOfAnotherTagIsNotTheVerdict)
{
    QOXMixConfLayer* page = openConf();
    ASSERT_NE(page, nullptr);
    // Sends a second request through the same page under a tag of its own, so that its answer
    // comes back to this page's handler.
    QOXHttpConnection::RequestParam param;
    param.path = kListPath;
    param.tag = "unit-list";
    page->startConnectionByBothDirection(param);
    // The answer has to arrive before the checks, or unchanged values would prove nothing.
    settle();
    // Both values are still those of the first reply. Reading a reply without a back link would
    // have emptied the one held, so a mix-up of tags would show here.
    EXPECT_EQ(page->getDataSource()->getNeedCoin(), 600);
    EXPECT_EQ(page->getDataSource()->getBackUrl(), "native://page/listmixmate/?mates=5000000101&mix_mates=20312");
}

} // namespace
