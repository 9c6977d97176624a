#include "BattleRoadFixture.h"

#include "Battle/Action/BattleActionDirector.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleActionData.h"
#include "Battle/BattleActionQueue.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/CharacterCommand.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/PartyStatus/BattleUnitStatusLayer.h"
#include "Battle/PartyStatus/CommandButton.h"
#include "Battle/System.h"
#include "Resource/ResourcesManager.h"
#include "support/TextEdit.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/TreeDump.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace {

using wholebattle::BattleRoadTest;
using wholebattle::Script;

constexpr int kAria = 1;
constexpr int kGaleID = 103;

// The whole-battle fixture with Aria holding a third command, Gale, that needs 300 MP; she starts
// with 250 of 400 and gains MP as the AT runs.
std::string partyRoadDocument()
{
    std::string text = wholebattle::fixtureText("battle_whole.json");
    const std::vector<std::pair<std::string, std::string>> edits = {
        {R"("mp_now": 300, "mp_max": 300,)", R"("mp_now": 250, "mp_max": 400, "re": 100,)"},
        {R"("m_command_id1": 101, "m_command_id2": 102})",
         R"("m_command_id1": 101, "m_command_id2": 102, "m_command_id3": 103})"},
        {R"("201": {"id": 201,)",
         R"("103": {"id": 103, "name": "Gale", "type": 1, "target": 1, "wait": 1000, "atk_sum": 100},
        "201": {"id": 201,)"},
    };
    for (const auto& [from, to] : edits) {
        text = testsupport::replaced(text, from, to);
    }
    return text;
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// The road battle (the pack's pictures, fonts and direction files), HP shown on the face icons.
class PartyStatusRoadTest : public BattleRoadTest {
protected:
    BattleDataManager* data() const { return system()->getDataManager(); }
    BattlePartyStatusLayer* party() const
    {
        BattleLayerManager* layers = system()->getLayerManager();
        return layers != nullptr ? layers->getPartyStatusLayer() : nullptr;
    }
    static engine::Vec2 centreOf(CommandButton* button)
    {
        return button->getParent()->convertToWorldSpace(button->getPosition());
    }
};

TEST_F(PartyStatusRoadTest, PanelsFollowTheBattleAndASlideOnTheRowChoosesTheThirdCommand)
{
    engine::UserDefault::getInstance()->setIntegerForKey("hpDisplayPlayer", 2);
    startBattle(partyRoadDocument(), wholebattle::constantRandomList(0.5f));
    ResourcesManager::sharedManager()->addResourcesCacheForBattle();

    Script script;
    script.byCommandRow = {kAria};
    std::string entered;
    std::vector<std::string> panelDumps;
    std::deque<engine::EventTouch::EventCode> slide;
    bool slid = false;
    // The frame in which the finger leaves; a command is taken when the action starts, so only
    // actions that started after it show the row's last choice.
    long long slideEndFrame = -1;
    int tagAfterSlide = 0;
    int ariaOrderShown = -1;
    // Aria's actions: the MP she had when it began and the command it used.
    std::vector<std::pair<float, int>> actions;
    bool acting = false;
    // Kept past the battle screen, which goes with the hand-over to the web scene.
    engine::RefPtr<BattlePartyStatusLayer> kept;
    float mpBeforeAction = 0.0f;

    ASSERT_TRUE(play(
        script, 20000,
        [&](long long frame) {
            BattlePartyStatusLayer* panels = party();
            BattleUnitStatusLayer* aria = panels != nullptr ? panels->getUnitStatusLayerByNumber(kAria) : nullptr;
            if (aria == nullptr || !aria->isInBattle()) {
                return true;
            }
            kept = panels;
            if (entered.empty() && panels->isFinishedEnterBattleStatusLayers() &&
                system()->getStep() == BStepID::BATTLE_PROGRESS_AT) {
                entered = engine::dumpTree(panels);
                for (unsigned int number = 1; number <= 5; ++number) {
                    panelDumps.push_back(engine::dumpTree(panels->getUnitStatusLayerByNumber(number)));
                }
                slide = {engine::EventTouch::EventCode::Began, engine::EventTouch::EventCode::Moved,
                         engine::EventTouch::EventCode::Moved, engine::EventTouch::EventCode::Ended};
            }
            // The finger: down on the first button, across the second, up on the third, a frame each.
            if (!slide.empty()) {
                const int step = 4 - static_cast<int>(slide.size());
                CommandButton* button = aria->getCommandsLayer()->getCommandButtonByIndex(std::min(step, 2));
                engine::Director::getInstance()->getEventDispatcher()->queueTouch(slide.front(), 0, centreOf(button));
                slide.pop_front();
                slid = slide.empty();
                slideEndFrame = frame;
                return true;
            }
            if (slid && tagAfterSlide == 0) {
                tagAfterSlide = aria->getCommandsLayer()->getSelectedCommandTag();
            }
            if (aria->getIcon()->getATOrder() > 0) {
                ariaOrderShown = aria->getIcon()->getATOrder();
            }
            BattleActionDirector* director = system()->getActionDirector();
            BattleActionData* action = director != nullptr ? director->getRunningActionData() : nullptr;
            const bool starting = action != nullptr && !acting;
            acting = action != nullptr;
            if (starting && slid && frame > slideEndFrame + 1 && action->getActionCharaNumber() == kAria &&
                !action->getActionIds().empty()) {
                CharacterCommand* command = action->getCommand(action->getActionIds().front());
                actions.emplace_back(mpBeforeAction, command ? command->getID() : -1);
            }
            if (!acting) {
                mpBeforeAction = data()->getCharacterByNumber(kAria)->getMP();
            }
            // The MP bar follows her MP.
            EXPECT_FLOAT_EQ(aria->getCommandsLayer()->getMPBar()->getCurrentValue(),
                            data()->getCharacterByNumber(kAria)->getMP());
            return true;
        }))
        << "stuck at step " << static_cast<int>(system()->getStep());

    // Five panels on the field, each with its name, its face picture (drawn into one 100 x 100
    // picture), its HP bar and number and its MP bar; the bench unit's panel waits off screen.
    ASSERT_EQ(panelDumps.size(), 5u) << entered;
    const char* names[] = {"Aria", "Bram", "Cyra", "Dov", "Esk"};
    const char* hps[] = {"1000", "500", "100", "500", "500"};
    for (std::size_t i = 0; i < panelDumps.size(); ++i) {
        const std::string& dump = panelDumps[i];
        EXPECT_EQ(dump.rfind("BattleUnitStatusLayer pos=(320,", 0), 0u) << dump;
        EXPECT_NE(dump.find(std::string("text=\"") + names[i] + "\""), std::string::npos) << dump;
        EXPECT_NE(dump.find(std::string("text=\"") + hps[i] + "\""), std::string::npos) << dump;
        EXPECT_EQ(occurrences(dump, "BattleUnitStatusIcon pos=(57,46) size=(100,100) visible=1"), 1u) << dump;
        EXPECT_EQ(occurrences(dump, "Sprite pos=(50,50) size=(100,100) visible=1"), 1u) << dump;
        EXPECT_EQ(occurrences(dump, "SpriteBar pos=(1,6)"), 1u) << dump;
        EXPECT_EQ(occurrences(dump, "BattleCommandMPBar pos=(3,6)"), 1u) << dump;
    }
    EXPECT_NE(entered.find("BattleUnitStatusLayer pos=(320,-200)"), std::string::npos);

    EXPECT_EQ(tagAfterSlide, 1003);
    EXPECT_GT(ariaOrderShown, 0);
    ASSERT_GE(actions.size(), 2u);
    // Chosen at 250 MP, Gale waits on the normal attack first.
    EXPECT_EQ(actions.front().second, 101);
    bool galeUsed = false;
    for (const auto& [mp, id] : actions) {
        if (galeUsed) {
            break;
        }
        // Before her MP allows Gale she strikes; the first turn it allows, Gale goes.
        EXPECT_EQ(id, mp >= 300.0f ? kGaleID : 101) << "at MP " << mp;
        galeUsed = id == kGaleID;
    }
    EXPECT_TRUE(galeUsed);
    // Cyra fell: her panel shows her last HP and left; Fenn came from the bench into a field place.
    ASSERT_TRUE(kept);
    BattlePartyStatusLayer* panels = kept.get();
    EXPECT_EQ(panels->getUnitStatusLayerByNumber(3)->getHPLabel()->getString(), "0");
    EXPECT_FALSE(panels->getUnitStatusLayerByNumber(3)->isInBattle());
    BattleUnitStatusLayer* fenn = panels->getUnitStatusLayerByNumber(6);
    EXPECT_TRUE(fenn->isInBattle());
    EXPECT_FLOAT_EQ(fenn->getPositionX(), 320.0f);
    EXPECT_GT(fenn->getPositionY(), 0.0f);
}

} // namespace
