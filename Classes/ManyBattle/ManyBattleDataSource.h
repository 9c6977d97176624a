#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

class KWJSON;
class MBFloorData;
class MBFloorsData;
class MBFriendsData;
class QOXDeck;

// The tower page's reply ("manybattlej/index") as the tower screens read it: the floors of every
// difficulty, the floors whose rewards are listed, the friends on the floors, the tower party, the
// floors with a unit ranking, the cost and recovery numbers and the server paths the page follows.
// Only the page writes it; every tower screen reads it.
class ManyBattleDataSource : public engine::Ref {
public:
    static constexpr const char* kDefaultPVPExchangeUrl = "/tool/exchange/";
    static constexpr int kFirstDifficulty = 1;

    ENGINE_CREATE_FUNC(ManyBattleDataSource)

    ManyBattleDataSource();
    ~ManyBattleDataSource() override;

    // Always succeeds: an empty friend list and party, difficulty 1 selected.
    virtual bool init();

    // Reads the reply, then selects the floor the reply names (applySpecifiedFloorId). A member
    // of the wrong kind is left out with a warning and keeps what was there; null, or a reply that
    // is no object, changes nothing.
    void setup(KWJSON* json);

    // The steps of setup.
    void setupForFloors(KWJSON* floors);
    void setupForPickupRewards(KWJSON* rewardFloors);
    void setupForFriends(KWJSON* friends);
    void setupForDeck(KWJSON* deck);
    void setupForEvoMates(KWJSON* evoMates);
    void setupForUnitRanking(KWJSON* rankingFloors);
    void setupDefaultUnitRanking();
    // When the reply named a floor, the lowest difficulty holding it becomes selected and the
    // floor its selected floor; a floor no difficulty holds changes nothing.
    void applySpecifiedFloorId();

    // Appends the floor to that difficulty, creating the difficulty's list on first use.
    void addFloor(MBFloorData* floor, int difficulty);

    // That difficulty's floors, or null.
    MBFloorsData* getFloors(int difficulty) const;
    // The selected difficulty's floors, or null.
    MBFloorsData* getFloors() const { return getFloors(getSelectedDifficulty()); }
    // The first floor with that id in any difficulty, lowest difficulty first.
    MBFloorData* getFloorById(std::int64_t floorId) const;

    virtual std::vector<int> getRewardFloorNumbers() const { return _rewardFloorNumbers; }
    virtual MBFriendsData* getFriendsData() const { return _friends.get(); }
    virtual QOXDeck* getDeck() const { return _deck.get(); }
    virtual engine::Dictionary* getEvoMateNum() const { return _evoMateNum.get(); }
    // The count of that evolution material; 0 when it is not listed.
    int getEvoMateNum(int materialId) const;
    virtual int getCostMax() const { return _costMax; }
    virtual int getRecoveryItemNum() const { return _recoveryItemNum; }
    virtual std::int64_t getFloorIdSpecified() const { return _floorIdSpecified; }
    virtual bool getFloorOpenSpecified() const { return _floorOpenSpecified; }
    virtual std::string getResetTime() const { return _resetTime; }
    virtual std::string getBackUrl() const { return _backUrl; }
    virtual std::string getHowtoUrl() const { return _howtoUrl; }
    virtual std::string getExchangeUrl() const { return _exchangeUrl; }
    virtual std::string getPVPExchangeUrl() const { return _pvpExchangeUrl; }
    virtual std::string getDeckUrl() const { return _deckUrl; }
    virtual std::string getBattleCheckUrl() const { return _battleCheckUrl; }
    virtual std::string getActRecoveryCoinUrl() const { return _actRecoveryCoinUrl; }
    virtual std::string getActRecoveryItemUrl() const { return _actRecoveryItemUrl; }
    virtual int getSelectedDifficulty() const { return _selectedDifficulty; }
    virtual void setSelectedDifficulty(int difficulty) { _selectedDifficulty = difficulty; }
    virtual int getOpenAnimation() const { return _openAnimation; }

    // The reply named a floor (an id above 0).
    bool existSpecifiedFloorId() const { return _floorIdSpecified > 0; }
    bool isNeedOpenAnimation() const { return _openAnimation == 1; }
    void setNeedOpenAnimation(bool need) { _openAnimation = need ? 1 : 0; }

    // The difficulties present, ascending.
    std::vector<int> getDifficulties() const;
    // Selects the next larger difficulty present, after the largest the lowest; true when the
    // selection changed (never with fewer than two difficulties).
    bool toNextDifficulty();

    // Floor number to floor id of the floors of that difficulty with a unit ranking, looked up in
    // that difficulty's own floors (numbers without a floor are left out); empty when the
    // difficulty has no ranking entry.
    std::map<int, std::int64_t> getUnitRankingFloors(int difficulty) const;
    std::map<int, std::int64_t> getUnitRankingFloors() const { return getUnitRankingFloors(getSelectedDifficulty()); }
    // Difficulty to the floor numbers with a unit ranking, as read.
    const std::map<int, std::vector<int>>& getUnitRankingFloorNumbers() const { return _rankingFloors; }

    // Replaces the floors, rewards and party by a built-in sample tower for layout work: an
    // entrance, thirty battle floors (1 and 2 cleared, 3 open, the rest locked) and two empty
    // floors in difficulty 1, rewards every fifth floor and a five-unit party.
    void setupForDebug();

private:
    std::map<int, engine::RefPtr<MBFloorsData>> _floorsByDifficulty;
    std::vector<int> _rewardFloorNumbers;
    engine::RefPtr<MBFriendsData> _friends;
    engine::RefPtr<QOXDeck> _deck;
    engine::RefPtr<engine::Dictionary> _evoMateNum;
    int _costMax = 0;
    int _recoveryItemNum = 0;
    std::int64_t _floorIdSpecified = 0;
    bool _floorOpenSpecified = false;
    int _selectedDifficulty = kFirstDifficulty;
    int _openAnimation = 0;
    std::map<int, std::vector<int>> _rankingFloors;
    std::string _resetTime;
    std::string _backUrl;
    std::string _howtoUrl;
    std::string _exchangeUrl;
    std::string _pvpExchangeUrl;
    std::string _deckUrl;
    std::string _battleCheckUrl;
    std::string _actRecoveryCoinUrl;
    std::string _actRecoveryItemUrl;
};
