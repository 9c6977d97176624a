/*
 * Two constant tables drive the command choices of the scripted battle: one holds the commands the
 * script selects itself, the other those the player must have selected before the script goes on.
 * A call passes the tutorial step, and each row of that step is applied to, or compared with, the
 * command selector of one party panel. Panels are looked up afresh on each call, and a missing
 * party layer, panel or selector comes back as null, which the callers test.
 */
#include "Battle/Tutorial/BattleTutoLayerManager.h"

#include "Battle/AT/BattleATLayer.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/PartyStatus/BattleUnitStatusLayer.h"
#include "Battle/PartyStatus/CommandSelector.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Tutorial/BattleTutoStepContext.h"

#include <cstddef>

namespace {

// A command the script settles on a unit panel (counted from 0) at a tutorial step.
struct PanelCommand {
    int panel;
    int step;
    int tag;
};

// At step 13, for example, tag 1003 is selected on panel 1, the second panel. Steps 9 and 55 have
// no counterpart among the expected selections: there the script chooses alone.
constexpr PanelCommand kExecutionCommands[] = {
    {0, 9, 1001}, {1, 13, 1003}, {2, 17, 1003}, {2, 22, 1002}, {3, 26, 1004}, {0, 36, 1003}, {0, 55, 1004},
};

// Each row returns in kExecutionCommands with the same panel and tag one or two steps later (12
// then 13, 24 then 26), so a change here needs the matching change there.
constexpr PanelCommand kExpectedSelections[] = {
    {1, 12, 1003}, {2, 16, 1003}, {2, 21, 1002}, {3, 24, 1004}, {0, 35, 1003},
};

// The rows' steps, in order, are exactly the steps.
template <std::size_t N> constexpr bool hasStepsInOrder(const PanelCommand (&rows)[N], std::initializer_list<int> steps)
{
    // Equal sizes keep rows[i++] below inside the array.
    if (steps.size() != N) {
        return false;
    }
    std::size_t i = 0;
    for (int step : steps) {
        if (rows[i++].step != step) {
            return false;
        }
    }
    return true;
}

// A command step without a row would make isTutoSelectCommand() answer true whatever the player
// chose.
static_assert(hasStepsInOrder(kExpectedSelections, BattleTutoStepContext::kCommandSteps),
              "a choice is expected at each command step, and only there");

BattleUnitStatusLayer* panelOf(BattlePartyStatusLayer* party, int panel)
{
    if (party == nullptr || panel < 0) {
        return nullptr;
    }
    const std::vector<BattleUnitStatusLayer*>& panels = party->getUnitStatusLayers();
    return static_cast<std::size_t>(panel) < panels.size() ? panels[static_cast<std::size_t>(panel)] : nullptr;
}

CommandSelector* commandsOfPanel(BattlePartyStatusLayer* party, int panel)
{
    BattleUnitStatusLayer* status = panelOf(party, panel);
    return status != nullptr ? status->getCommandsLayer() : nullptr;
}

// A panel without a unit of the battle is disabled and expects no choice.
bool isPanelEnabled(BattlePartyStatusLayer* party, int panel)
{
    BattleUnitStatusLayer* status = panelOf(party, panel);
    return status != nullptr && status->isEnable();
}

} // namespace

void BattleTutoLayerManager::setupForBeforeResurrection()
{
    // The base version is not called, so set-up added there does not reach this battle.
    if (BattleStageLayer* stage = getStageLayer()) {
        stage->setupForBeforeResurrectionEnemy();
    }
    if (BattleATLayer* at = getATLayer()) {
        at->setupResurrection();
    }
}

void BattleTutoLayerManager::setExecutionCommand(int step)
{
    for (const PanelCommand& row : kExecutionCommands) {
        if (row.step != step) {
            continue;
        }
        if (CommandSelector* commands = commandsOfPanel(getPartyStatusLayer(), row.panel)) {
            commands->setSelectingCommand(row.tag);
        }
    }
}

void BattleTutoLayerManager::setTutoLastAttack(int step)
{
    setExecutionCommand(step);
}

bool BattleTutoLayerManager::isTutoSelectCommand(int step)
{
    for (const PanelCommand& row : kExpectedSelections) {
        // A disabled panel counts as satisfied; otherwise the script would wait for a choice
        // nobody can make.
        if (row.step != step || !isPanelEnabled(getPartyStatusLayer(), row.panel)) {
            continue;
        }
        CommandSelector* commands = commandsOfPanel(getPartyStatusLayer(), row.panel);
        if (commands == nullptr || commands->getSelectedCommandTag() != row.tag) {
            return false;
        }
    }
    return true;
}
