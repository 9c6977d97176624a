#pragma once

#include "Battle/CharacterCommand.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"

#include <map>
#include <string>
#include <vector>

class BattleActionResultData;

// One queued action of one character: the commands it carries out, each under its own action id,
// and per action id the results, one per target. The battle rules fill it; the battle screen
// plays it id by id and result by result, marking what it has shown.
class BattleActionData : public engine::Ref {
public:
    // Action ids move 1 -> 2 -> 3, or to 0 when made invalid.
    enum ActionStatus : int {
        ACTION_STATUS_INVALID = 0,
        ACTION_STATUS_REGISTERED = 1,
        ACTION_STATUS_STAND_BY = 2,
        ACTION_STATUS_EXECUTED = 3,
    };

    using CommandMap = std::map<int, engine::RefPtr<CharacterCommand>>;
    using ResultMap = std::map<int, engine::RefPtr<engine::Array>>;

    ENGINE_CREATE_FUNC(BattleActionData)

    ~BattleActionData() override;

    virtual bool init();
    virtual int getRunningActionID() const { return _runningActionId; }
    virtual int getRunningResultID() const { return _runningResultId; }
    virtual int getActionCharaNumber() const { return _actionCharaNumber; }
    virtual void setActionCharaNumber(int number) { _actionCharaNumber = number; }
    virtual std::vector<int> getForceCommandIDs() const { return _forceCommandIds; }
    virtual int getActionType() const { return _actionType; }
    virtual void setActionType(int type) { _actionType = type; }

    // Appends the next id (the last plus 1, or 0 for the first) and returns it.
    int addActionID();
    // addActionID with the new id registered (status 1).
    int registerActionID();
    // Registers one new id per command of the array, in order, and stores the command under it;
    // elements that are not commands are skipped. Returns the new ids (none for a null array).
    std::vector<int> setCommands(const engine::Array* commands);
    // Stores the results under the id; nothing for a null array.
    void setResults(int actionId, engine::Array* results);

    std::vector<int> getActionIds() const { return _actionIds; }
    std::map<int, int> getActionStatus() const { return _actionStatuses; }
    CommandMap getCommands() const { return _commands; }
    ResultMap getResults() const { return _results; }
    // The command under the id, or null.
    CharacterCommand* getCommand(int actionId) const;
    // The target type of the command under the id; 1 (one target) when there is none.
    int getCommandTargetType(int actionId) const;
    // The results under the id, or null.
    engine::Array* getResults(int actionId) const;
    // The average wait of the stored commands; 0 when there are none or the waits do not add up to
    // more than 0.
    float getActionWait() const;

    bool isExecutable() const { return _executable; }
    void setExecutable(bool executable) { _executable = executable; }
    bool isForcing() const { return _forcing; }
    void setForcing(bool forcing) { _forcing = forcing; }
    void setForceCommandIDs(const std::vector<int>& ids) { _forceCommandIds = ids; }

    // Every registered id goes to stand-by.
    void setupToStandByOfAllActionStatus();
    // The smallest stand-by id, which becomes the running id (its result position starts afresh);
    // -1, with no running id, when there is none or the action is not executable.
    int getExecutableActionID();
    // Makes the id invalid when it exists.
    void setToInvalidOfActionStatusByID(int actionId);
    // Closes the running id; nothing without one.
    void setToExecutedOfRunningActionID();

    // The first result of the running id not yet shown, whose place becomes the running result;
    // null without a running id or when every result has been shown.
    BattleActionResultData* getExecutableResultData();
    // The result at the running place of the running id, or null.
    BattleActionResultData* getRunningResultData() const;
    void setToExecutedOfRunningResultData();
    void setToExecutedOfAllResultDataInRunningActionID();

    // Stores or replaces the damage the executor took from the abnormal status at this action.
    void setExecutorAbnormalDamage(int abnormalId, int damage) { _executorAbnormalDamages[abnormalId] = damage; }
    // The stored damage, or -1.
    int getExecutorAbnormalDamage(int abnormalId) const;

    void releaseCommands() { _commands.clear(); }
    void releaseResults() { _results.clear(); }

    // A multi-line text for logs: per action id its wait, status, command with effects and results.
    std::string description() const;

private:
    // The results of the running id; null without a running id or results.
    engine::Array* runningResults() const;
    // The result at the place among the running id's results; null when there is none there.
    BattleActionResultData* runningResultAt(int index) const;
    void setRunningActionID(int actionId);

    std::vector<int> _actionIds;
    std::map<int, int> _actionStatuses;
    CommandMap _commands;
    ResultMap _results;
    std::map<int, int> _executorAbnormalDamages;
    bool _executable = true;
    bool _forcing = false;
    int _runningActionId = -1;
    int _runningResultId = -1;
    int _actionCharaNumber = 0;
    std::vector<int> _forceCommandIds;
    int _actionType = 0;
};
