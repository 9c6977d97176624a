#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace engine {
class Dictionary;
}

class QOXUnit;

// One of the player's parties as the server sends it: its number, flags, slot count, the request
// paths that save it and the units in its numbered slots (1 to the slot count; slot 1 is the
// leader slot). Plain data: it draws nothing and sends no request; the party page edits it and
// reports each change to the server itself.
class QOXDeck : public engine::Ref {
public:
    static constexpr int kDefaultMaxUnitNum = 5;
    static constexpr const char* kDefaultUrlOfOrderChange = "mycardj/setAll/";
    static constexpr const char* kDefaultUrlOfDispChange = "mycardj/setDisplayUnitOfDeck/";
    static constexpr int kLeaderSlot = 1;

    // Constructed, initialised and autoreleased; null when init fails.
    static QOXDeck* create();

    QOXDeck() = default;
    ~QOXDeck() override;

    virtual bool init() { return true; }
    virtual int getDeckNumber() const { return _deckNumber; }
    virtual int getCost() const { return _cost; }
    virtual int getMaxUnitNum() const { return _maxUnitNum; }
    virtual std::string getUrlOfOrderChange() const { return _urlOfOrderChange; }
    virtual std::string getUrlOfDispChange() const { return _urlOfDispChange; }

    // Party 0 is the tower party, kept and fetched apart from the numbered ones.
    static bool isManyBattleNumber(int deckNumber);
    bool isManyBattle() const { return isManyBattleNumber(_deckNumber); }
    // The tower party can be none of home party, friend bench holder, defence party or main party.
    bool isValidHome() const { return !isManyBattle(); }
    bool isValidFriendBench() const { return !isManyBattle(); }
    bool isValidDefense() const { return !isManyBattle(); }
    bool isBecomeMain() const { return !isManyBattle(); }

    int getHomeFlag() const { return _homeFlag; }
    void setHomeFlag(int flag) { _homeFlag = flag; }
    int getDefenseFlag() const { return _defenseFlag; }
    void setDefenseFlag(int flag) { _defenseFlag = flag; }
    int getFriendBenchFlag() const { return _friendBenchFlag; }
    void setFriendBenchFlag(int flag) { _friendBenchFlag = flag; }
    // Server flags count only for the value 1.
    bool isHome() const { return _homeFlag == 1; }
    bool isDefense() const { return _defenseFlag == 1; }
    bool isFriendBench() const { return _friendBenchFlag == 1; }

    // Fills the party from its server dictionary. It adds to the slots and never empties one;
    // entries that are not dictionaries and units with member card id 0 are left out. Null does
    // nothing.
    void setup(engine::Dictionary* party);

    // Replaces the slot's unit; a null unit empties the slot.
    void setUnit(int slot, QOXUnit* unit);
    // Null for an empty slot.
    QOXUnit* getUnit(int slot) const;
    // The slot holding this very object (not another copy of the same unit); 0 when none.
    int getDeckInNumber(const QOXUnit* unit) const;
    // Slot number to unit, filled slots only, in ascending slot order.
    const std::map<int, engine::RefPtr<QOXUnit>>& getUnits() const { return _units; }

    int getTotalCost() const;
    QOXUnit* getLeaderUnit() const { return getUnit(kLeaderSlot); }
    bool isSetLeaderUnit() const { return getLeaderUnit() != nullptr; }
    // The command master record of the leader's leader skill; null without a leader or a command
    // table.
    engine::Dictionary* getLeaderSkill() const;

    // The unit with this member card id becomes leader, every other unit of the party stops being it.
    void updateLeader(long long memberCardId);
    // Sets the lock flag of every unit with this member card id.
    void updateLockStatus(long long memberCardId, bool locked);
    // Exchanges the two slots; a unit moved into an empty slot leaves its own slot empty.
    void changeOrderOfDeckOfUnit(int slotA, int slotB);

    // "deck_no=N" then "&deckS=ID" for each filled slot, in decimal.
    std::string getRequestParameterOfUnitSet() const;
    // The unit of the next filled slot from this unit's slot in the direction, wrapping round
    // 1..slot count; null when the unit is in no slot, the direction is 0 or no other slot is filled.
    QOXUnit* searchUnit(const QOXUnit* unit, int direction) const;

private:
    int _deckNumber = 0;
    int _cost = 0;
    int _homeFlag = 0;
    int _defenseFlag = 0;
    int _friendBenchFlag = 0;
    std::map<int, engine::RefPtr<QOXUnit>> _units;
    int _maxUnitNum = 0;
    std::string _urlOfOrderChange;
    std::string _urlOfDispChange;
};
