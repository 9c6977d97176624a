#pragma once

#include "Battle/Action/BattleDirections.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <map>
#include <string>
#include <vector>

class CharacterCommand;

// The directions of one command for one result list: the command's direction file, each entry one
// batch, with each target's damage and drops split into as many parts as the command hits and a
// name serif or a cut-in in front.
class BattleCommandDirectionData : public BattleDirections {
public:
    // What one character receives in one command: one value per part.
    struct DamageData {
        int damageType = 0;
        int targetType = 0;
        std::vector<int> values;
        int damageCutValue = 0;
        int damageCutState = 0;
        int damageCutPassed = 0;
        float damageCutRate = 0.0f;
    };

    ENGINE_CREATE_FUNC(BattleCommandDirectionData)

    bool init() override;

    virtual const std::string& getName() const { return _name; }
    virtual void setName(const std::string& name) { _name = name; }
    virtual float getDuration() const { return _duration; }
    virtual void setDuration(float duration) { _duration = duration; }
    virtual int getExecuteCount() const { return _executeCount; }
    virtual void setExecuteCount(int count) { _executeCount = count; }
    virtual int getDamageCount() const { return _damageCount; }
    virtual void setDamageCount(int count) { _damageCount = count; }

    // Fills the queue: the prelude, then one batch per entry of the direction file. The file's
    // dictionaries are never changed (the plist cache shares them with the next use).
    void createDirections(CharacterCommand* command, engine::Array* results, unsigned executorNumber);

    // The prelude entries (new dictionaries).
    engine::Dictionary* createCommandNameDirection() const;
    engine::Dictionary* createCommandCutinDirection() const;
    engine::Dictionary* createCommandCutinDirectionV2() const;
    engine::Dictionary* createCommandCutinDirectionV3() const;

    // 1 for a command that targets several at once (its hits are not shown apart), else its
    // execution count.
    static int getDamageDivideCountByCommand(const CharacterCommand* command);
    static std::vector<int> calculateDirectionDamages(int value, int count);
    static std::vector<int> calculateDirectionHpDropItems(int value, int count);
    static std::vector<int> calculateDirectionMpDropItems(int value, int count);

    // Debug text: "<title> -----------\n" then "[target][part] = value\n" per part.
    static std::string description(const std::string& title, const std::map<unsigned, std::vector<int>>& map);
    static std::string description(const std::string& title, const std::map<unsigned, std::vector<bool>>& map);

private:
    // The per-target tables of one command, built before the entries are read.
    struct Tables {
        DamageData executorDamage;
        std::size_t executorDamageIndex = 0;
        std::vector<unsigned> targets;
        std::map<unsigned, DamageData> targetDamages;
        std::map<unsigned, std::vector<bool>> criticals;
        std::map<unsigned, std::vector<int>> hpDrops;
        std::map<unsigned, std::vector<int>> mpDrops;
        std::map<unsigned, std::size_t> damageIndexes;
    };
    // What a hostile file asks for beyond the tables, logged once per command.
    struct Overreach {
        bool damagePart = false;
        bool targetId = false;
        bool executorDamage = false;
    };

    void buildTables(CharacterCommand* command, engine::Array* results, Tables& tables) const;
    // The target numbers an entry plays for; an out-of-range position gives none.
    std::vector<unsigned> chooseTargets(engine::Dictionary* entry, const Tables& tables, Overreach& overreach) const;
    void applyEntryKey(DirectionData* direction, const std::string& key, engine::Ref* value, Tables& tables,
                       Overreach& overreach);
    void applyDamage(DirectionData* direction, engine::Dictionary* damage, Tables& tables, Overreach& overreach);
    void applyExecutorDamage(DirectionData* direction, engine::Dictionary* damage, Tables& tables,
                             Overreach& overreach);
    engine::Dictionary* createPreludeEntry(const char* effectName, const char* fallbackName, const char* duration,
                                           const char* waitFinish) const;

    std::string _name;
    float _duration = 0.0f;
    int _executeCount = 0;
    int _damageCount = 0;
};
