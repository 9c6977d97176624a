/*
 * Keeps one character's queued action and tracks how far it has been played. Commands, statuses
 * and results sit in separate maps joined by action id. Ids are registered, moved to stand-by,
 * picked by getExecutableActionID and closed by setToExecutedOfRunningActionID. Within the running
 * id, getExecutableResultData picks a result and setToExecutedOfRunningResultData marks it shown.
 * Picking alone makes no progress: without the marking call, the next pick gives the same id or
 * result again.
 */
#include "Battle/BattleActionData.h"

#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleActionResultData.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/BattleResultDropItemData.h"
#include "Battle/CharacterCommand.h"
#include "engine/base/Array.h"

#include <algorithm>

namespace {

std::string statusName(int status)
{
    switch (status) {
    case BattleActionData::ACTION_STATUS_INVALID:
        return "invalid";
    case BattleActionData::ACTION_STATUS_REGISTERED:
        return "registered";
    case BattleActionData::ACTION_STATUS_STAND_BY:
        return "stand-by";
    case BattleActionData::ACTION_STATUS_EXECUTED:
        return "executed";
    default:
        return std::to_string(status);
    }
}

std::string resultDescription(std::size_t index, const BattleActionResultData* result)
{
    using R = BattleActionResultData;
    std::string text = "    result[" + std::to_string(index) + "] target " + std::to_string(result->getTargetNumber()) +
                       " (" + std::to_string(result->getTargetCountInCommand()) + " in command)";
    text += std::string(result->isDead() ? ", dead" : "") + (result->isCritical() ? ", critical" : "") +
            (result->isExecutedAnimation() ? ", shown" : "") + "\n";
    text += "      buffs +" + std::to_string(result->getAddedBuffs().size()) + " -" +
            std::to_string(result->getAddedRemovalBuffs().size()) + ", abnormals +" +
            std::to_string(result->getAddedAbnormals().size()) + " -" +
            std::to_string(result->getAddedRemovalAbnormals().size()) + ", wait back " +
            std::to_string(result->getWaitBack()) + "\n";
    // Each side prints four totals in the order damage, recovery, MP damage, MP recovery; -1 means
    // that no entry of that type exists.
    for (int side : {R::TARGET_TYPE_TARGET, R::TARGET_TYPE_EXECUTOR}) {
        text += side == R::TARGET_TYPE_TARGET ? "      target:" : "      executor:";
        for (int type : {R::TYPE_DAMAGE, R::TYPE_RECOVERY, R::TYPE_DAMAGE_MP, R::TYPE_RECOVERY_MP}) {
            text += " " + std::to_string(result->getTotalDamageValueByType(type, side));
        }
        text += "\n";
    }
    for (const BattleResultDropItemData* drop : {result->getDropItemForHp(), result->getDropItemForMp()}) {
        if (drop) {
            text += drop->description();
        }
    }
    return text;
}

} // namespace

BattleActionData::~BattleActionData()
{
    releaseCommands();
    releaseResults();
}

bool BattleActionData::init()
{
    return true;
}

int BattleActionData::addActionID()
{
    // Ids run 0, 1, 2 and so on. They are not taken out of the list again, so last plus 1 cannot
    // repeat an earlier id. This call alone gives the id no status entry, which keeps it out of
    // stand-by and playback.
    int id = _actionIds.empty() ? 0 : _actionIds.back() + 1;
    _actionIds.push_back(id);
    return id;
}

int BattleActionData::registerActionID()
{
    int id = addActionID();
    _actionStatuses[id] = ACTION_STATUS_REGISTERED;
    return id;
}

std::vector<int> BattleActionData::setCommands(const engine::Array* commands)
{
    std::vector<int> ids;
    if (!commands) {
        return ids;
    }
    for (engine::Ref* item : *commands) {
        auto* command = dynamic_cast<CharacterCommand*>(item);
        // The type check comes before registration, so a skipped element uses up no id: in a new
        // action, command, other object, command gives the ids 0 and 1.
        if (!command) {
            continue;
        }
        int id = registerActionID();
        _commands[id] = command;
        ids.push_back(id);
    }
    return ids;
}

void BattleActionData::setResults(int actionId, engine::Array* results)
{
    if (!results) {
        return;
    }
    // The array itself is held, not a copy, and replaces an earlier one under the same id. Marking
    // a result as shown therefore changes the object the caller passed in. The id is not checked
    // against the registered ones.
    _results[actionId] = results;
}

CharacterCommand* BattleActionData::getCommand(int actionId) const
{
    auto it = _commands.find(actionId);
    // The map keeps ownership; a caller that needs the command after releaseCommands must retain
    // it.
    return it == _commands.end() ? nullptr : it->second.get();
}

int BattleActionData::getCommandTargetType(int actionId) const
{
    const CharacterCommand* command = getCommand(actionId);
    return command ? command->getTarget() : COMMAND_TARGET_ALONE;
}

engine::Array* BattleActionData::getResults(int actionId) const
{
    auto it = _results.find(actionId);
    return it == _results.end() ? nullptr : it->second.get();
}

// Averages over the stored commands whatever their status, so executed and invalid ids still
// count. Waits of 2.0 and 4.0 give 6.0 / 2 = 3.0, and a command with wait 0 still lowers the
// average.
float BattleActionData::getActionWait() const
{
    if (_commands.empty()) {
        return 0.0f;
    }
    double sum = 0.0;
    for (const auto& [id, command] : _commands) {
        sum += command->getWait();
    }
    // Written as a negation so that a NaN sum also ends in 0, which a plain test for sum <= 0
    // would let through.
    if (!(sum > 0.0)) {
        return 0.0f;
    }
    return static_cast<float>(sum / static_cast<double>(_commands.size()));
}

void BattleActionData::setupToStandByOfAllActionStatus()
{
    for (auto& [id, status] : _actionStatuses) {
        // Executed and invalid ids stay as they are, so a repeated call picks up only ids
        // registered since the last one and replays nothing.
        if (status == ACTION_STATUS_REGISTERED) {
            status = ACTION_STATUS_STAND_BY;
        }
    }
}

int BattleActionData::getExecutableActionID()
{
    int found = -1;
    if (_executable) {
        // The status map is ordered by id, so the first stand-by entry is the smallest.
        auto it = std::find_if(_actionStatuses.begin(), _actionStatuses.end(),
                               [](const auto& entry) { return entry.second == ACTION_STATUS_STAND_BY; });
        if (it != _actionStatuses.end()) {
            found = it->first;
        }
    }
    // Runs on failure too: with nothing found the running id becomes -1, and the result lookups
    // then give null. Finding the same id again keeps its result place.
    setRunningActionID(found);
    return found;
}

void BattleActionData::setRunningActionID(int actionId)
{
    if (actionId != _runningActionId) {
        // A result place belongs to the id it was taken in; another id's results start afresh.
        _runningResultId = -1;
    }
    _runningActionId = actionId;
}

void BattleActionData::setToInvalidOfActionStatusByID(int actionId)
{
    auto it = _actionStatuses.find(actionId);
    if (it != _actionStatuses.end()) {
        it->second = ACTION_STATUS_INVALID;
    }
}

void BattleActionData::setToExecutedOfRunningActionID()
{
    if (_runningActionId == -1) {
        return;
    }
    // The running id was taken from the status map, whose entries are not erased, so this
    // overwrites an existing entry. An id made invalid while it was running ends up as executed.
    _actionStatuses[_runningActionId] = ACTION_STATUS_EXECUTED;
}

engine::Array* BattleActionData::runningResults() const
{
    return _runningActionId == -1 ? nullptr : getResults(_runningActionId);
}

BattleActionResultData* BattleActionData::runningResultAt(int index) const
{
    engine::Array* results = runningResults();
    // The sign is tested before the cast, since -1, the value for no running result, would become
    // the largest size_t.
    if (!results || index < 0) {
        return nullptr;
    }
    return dynamic_cast<BattleActionResultData*>(results->getObjectAtIndex(static_cast<std::size_t>(index)));
}

// Scans from the start on each call and relies on the shown flags, not on the last place. With
// flags shown, not shown, not shown it gives place 1. When all are shown it returns null but
// leaves the running place at the last result picked.
BattleActionResultData* BattleActionData::getExecutableResultData()
{
    engine::Array* results = runningResults();
    if (!results) {
        return nullptr;
    }
    for (std::size_t index = 0; index < results->count(); ++index) {
        BattleActionResultData* result = runningResultAt(static_cast<int>(index));
        if (result && !result->isExecutedAnimation()) {
            _runningResultId = static_cast<int>(index);
            return result;
        }
    }
    return nullptr;
}

BattleActionResultData* BattleActionData::getRunningResultData() const
{
    return runningResultAt(_runningResultId);
}

void BattleActionData::setToExecutedOfRunningResultData()
{
    if (BattleActionResultData* result = getRunningResultData()) {
        result->setExecutedAnimation(true);
    }
}

// Skips whatever is left of the running id: getExecutableResultData gives null afterwards. The
// running place does not move, so getRunningResultData still returns the result picked before.
void BattleActionData::setToExecutedOfAllResultDataInRunningActionID()
{
    engine::Array* results = runningResults();
    if (!results) {
        return;
    }
    for (engine::Ref* item : *results) {
        if (auto* result = dynamic_cast<BattleActionResultData*>(item)) {
            result->setExecutedAnimation(true);
        }
    }
}

int BattleActionData::getExecutorAbnormalDamage(int abnormalId) const
{
    auto it = _executorAbnormalDamages.find(abnormalId);
    // -1 stands for nothing stored, so a stored damage of 0 can be told apart from it.
    return it == _executorAbnormalDamages.end() ? -1 : it->second;
}

std::string BattleActionData::description() const
{
    std::string text = "BattleActionData :: description {\n";
    text += "  executor = " + std::to_string(_actionCharaNumber) +
            ", executable = " + (_executable ? "true" : "false") + ", forcing = " + (_forcing ? "true" : "false") +
            "\n";
    text += "  executor abnormal damages:";
    for (const auto& [abnormalId, damage] : _executorAbnormalDamages) {
        text += " [" + std::to_string(abnormalId) + "] = " + std::to_string(damage);
    }
    text += "\n";
    // Walks the id list, not the maps, so results stored under an id that was never added do not
    // appear. An id without a status entry is printed as invalid.
    for (int id : _actionIds) {
        const CharacterCommand* command = getCommand(id);
        auto status = _actionStatuses.find(id);
        text += "  action " + std::to_string(id) + ": wait " + std::to_string(command ? command->getWait() : 0.0f) +
                ", status " + statusName(status == _actionStatuses.end() ? ACTION_STATUS_INVALID : status->second) +
                "\n";
        if (command) {
            text += "    command " + std::to_string(command->getID()) + " \"" + command->getName() + "\"\n";
            CharacterCommand::Effect effect;
            // The effect count is not asked for: the loop ends at the first index for which
            // getEffect reports false.
            for (int index = 0; command->getEffect(effect, index); ++index) {
                text += "      " + effect.description() + "\n";
            }
        }
        if (const engine::Array* results = getResults(id)) {
            for (std::size_t index = 0; index < results->count(); ++index) {
                if (auto* result = dynamic_cast<const BattleActionResultData*>(results->getObjectAtIndex(index))) {
                    text += resultDescription(index, result);
                }
            }
        }
    }
    return text + "}\n";
}
