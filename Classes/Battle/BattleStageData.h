#pragma once

#include "Battle/BattleFormation.h"
#include "Battle/SaveDataSource.h"

#include "engine/base/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

namespace Battle {
class DeckInfo;
}

class BattlePartyStatus;
class BattleQuestRetryData;
class BattleSpecialBoss;
class PreparedRandomAccessor;

// The record of the stage a battle is fought on: the server's ids and key, its name, how many
// waves it has and which one runs, what the player has collected (silver coins, mana, treasure
// boxes, the amount), the continue limit, leader skills, background and jingles, the special
// bosses, the party status, the party's formation and deck, the quest-retry state, the
// battle-wide random read position and the flags of set-up and end. It is filled from the
// battle-start document's root or a restored stage file, and saved to the stage files.
class SaveValueSink;

class BattleStageData : public engine::Ref, public SaveDataSource {
public:
    enum BattleType : int {
        BATTLE_TYPE_NORMAL = 0,
        BATTLE_TYPE_PVP = 1,
    };

    // How a wave begins: the units dash in behind the stage movie, or stay where they stand.
    enum WaveStartType : int {
        WAVE_START_TYPE_DASH = 1,
        WAVE_START_TYPE_STAY = 2,
    };

    static constexpr const char* kResultPath = "battleend/start";
    static constexpr const char* kSaveName = "sv_battle_stage.plist";
    static constexpr const char* kSaveNameFast = "sv_battle_stage_fast.plist";

    ENGINE_CREATE_FUNC(BattleStageData)

    BattleStageData();
    ~BattleStageData() override;

    // ---- save records --------------------------------------------------------------------------
    // None for a stage without a key. Otherwise every value as text under "sv_battle_stage.plist".
    SaveData* saveData() override;
    // None for a stage without a key. Otherwise the running values under
    // "sv_battle_stage_fast.plist", the combo and the random read position among them.
    SaveData* saveDataFast() override;
    // Whether saveDataFast gives a record, and its values into the dictionary open in `out`.
    bool hasSaveValuesFast() const { return !_key.empty(); }
    void writeSaveValuesFast(SaveValueSink& out) const;
    // The set-up dictionary of a full stage file (autoreleased); null reads as an empty one.
    engine::Dictionary* restoredLoadData(engine::Dictionary* saved) override;
    // The running values the quick file holds over the set-up dictionary, then its
    // "random_ref_index" (0 when it has none); returns the set-up dictionary (a new one for null).
    engine::Dictionary* restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup) override;

    virtual bool init();
    virtual bool getSetup() const { return _setup; }
    virtual void setSetup(bool setup) { _setup = setup; }
    virtual bool getBattleEnded() const { return _battleEnded; }
    virtual void setBattleEnded(bool ended) { _battleEnded = ended; }
    virtual bool getBattleEndedConnected() const { return _battleEndedConnected; }
    virtual void setBattleEndedConnected(bool connected) { _battleEndedConnected = connected; }
    virtual bool getEnteredStageByUnits() const { return _enteredStageByUnits; }
    virtual void setEnteredStageByUnits(bool entered) { _enteredStageByUnits = entered; }
    virtual bool getEnteredStageByEnemies() const { return _enteredStageByEnemies; }
    virtual void setEnteredStageByEnemies(bool entered) { _enteredStageByEnemies = entered; }
    virtual int getSilverCoinNum() const { return _silverCoinNum; }
    virtual void setSilverCoinNum(int count) { _silverCoinNum = count; }
    virtual int getManaNum() const { return _manaNum; }
    virtual void setManaNum(int count) { _manaNum = count; }
    virtual int getAmount() const { return _amount; }
    // The stage key given by the server.
    virtual const std::string& getEncryptionKey() const { return _key; }
    virtual int getBattleID() const { return _battleId; }
    virtual int getBattleType() const { return _battleType; }
    virtual int getStageID() const { return _stageId; }
    virtual const std::string& getStageName() const { return _stageName; }
    virtual int getBattleCount() const { return _battleCount; }
    virtual int getBackgroundID() const { return _backgroundId; }
    virtual const std::string& getBackgroundEffectIDBack() const { return _backgroundEffectBack; }
    virtual const std::string& getBackgroundEffectIDFront() const { return _backgroundEffectFront; }
    virtual int getEntryUnitCount() const { return _entryUnitCount; }
    virtual int getSumPoint() const { return _sumPoint; }
    virtual int getSumMana() const { return _sumMana; }
    virtual const std::string& getLeaderSkill1() const { return _leaderSkill1; }
    virtual const std::string& getLeaderSkill2() const { return _leaderSkill2; }
    virtual engine::Array* getSpecialBosses() const { return _specialBosses.get(); }
    virtual int getBattleAfterEffectID() const { return _battleAfterEffectId; }
    virtual int getHitCountMax() const { return _hitCountMax; }
    virtual int getContinueCountLimit() const { return _continueCountLimit; }
    virtual BattlePartyStatus* getPartyStatus() const { return _partyStatus.get(); }
    virtual engine::Ref* getPlayMovieShareDatas() const { return _playMovieShareDatas.get(); }
    virtual bool getTutorialFlg() const { return _tutorial; }
    virtual bool getUseStaminaCompleteFlag() const { return _useStaminaComplete; }
    virtual void setUseStaminaCompleteFlag(bool complete) { _useStaminaComplete = complete; }
    virtual int getBattleWinJingleNo() const { return _battleWinJingleNo; }
    virtual int getBattleLoseJingleNo() const { return _battleLoseJingleNo; }
    virtual BattleQuestRetryData* getBattleQuestRetryData() const { return _questRetryData.get(); }

    // ---- set-up --------------------------------------------------------------------------------
    // The stage from a battle-start document's root or a restored stage dictionary; null changes
    // nothing. Also hands the totals of a resumed battle to the AT manager and the end monitor.
    void setupWithData(engine::Dictionary* data);
    void setResultURL(const std::string& url) { _resultUrl = url; }

    // ---- flags and counters --------------------------------------------------------------------
    bool isSetup() const { return _setup; }
    bool isBattleEnded() const { return _battleEnded; }
    bool isBattleEndedConnected() const { return _battleEndedConnected; }
    bool isTutorial() const { return _tutorial; }
    bool isUseStaminaComplete() const { return _useStaminaComplete; }
    bool isSpecialBoss() const;

    int getStageIndex() const { return _stageIndex; }
    void addNextStageIndex() { ++_stageIndex; }
    int getStageIndexDebug(int index) const { return index; }
    int getHeadUI() const { return _headUi; }
    int getAutoBattle() const { return _autoBattle; }
    int getWaveStartEffectType() const { return _waveStartEffectType; }

    // None without special bosses; else the first whose stage index is the index, or none.
    BattleSpecialBoss* getSpecialBossByStageIndex(int index) const;
    // Raises the highest hit count to n when n is larger.
    void setHitCountMax(int count);
    bool isSetBattleAfterEffect() const { return _battleAfterEffectId > 0; }
    bool isSetContinueLimit() const { return _continueCountLimit >= 0; }
    // -1 without a limit; else the limit minus the stored "battleContinueCount", at least 0.
    int getRemainingContinueCount() const;
    void addAmount(int amount);
    // The amount minus n, at least 0.
    void subAmount(int amount);
    void countupGotSilverCoin(int count);
    void countupGotMana(int count);
    // A count above 0 added to the boxes of the rarity (a rarity below 1 counts as 1).
    void countupGotTresureBox(int count, int rarity);
    int getTresureBoxCountByRare(int rarity) const;
    // The boxes of rarities 1, 2 and 3 together.
    int getTresureBoxNumAll() const;

    // ---- formation, deck and randomness --------------------------------------------------------
    // Replaces the party formation by one of these places.
    void initPartyFormation(const std::vector<BattleFormation::Place>& places);
    BattleFormation* getPartyFormation() const { return _partyFormation.get(); }
    // The formation place index stored for the identifier; -1 when none is.
    int getFormationIndex(int identifier) const;
    Battle::DeckInfo* getDeckInfo() const { return _deckInfo.get(); }
    // The battle-wide read position in the prepared random list; null before set-up.
    PreparedRandomAccessor* getRandomAccessor() const { return _randomAccessor.get(); }
    void setupRandomAccessor(engine::Dictionary* data);
    void saveRandomAccessor(SaveValueSink& out) const;
    void restoredRandomAccessor(engine::Dictionary* savedFast, engine::Dictionary* setup) const;

    // Where the battle result goes: a stored URL beginning with "native:" as it is; every other
    // stored URL, and none, gives the game-server root followed by kResultPath, so the result
    // never goes to a host the stage data names (nor over plain http).
    std::string getResultURL() const;

private:
    // The sections of the set-up, in its order.
    void initSpecialBosses(engine::Dictionary* data);
    void initGetTresureNumByRare(engine::Dictionary* data);
    void initContinueCountLimit(engine::Dictionary* data);
    void initTotalWaitInBattle(engine::Dictionary* data);
    void initPartyStatus(engine::Dictionary* data);
    void initTotalTimeInBattle(engine::Dictionary* data);
    void initRealPlayingTime(engine::Dictionary* data);
    void initBackgroundEffectID(engine::Dictionary* data);
    void initFormationIndexMap(engine::Dictionary* data);
    void initDeckInfo(engine::Dictionary* data);
    void initWaveStartEffectType(engine::Dictionary* data);
    void initQuestRetry(engine::Dictionary* data);

    // The sections of the full and quick saves.
    engine::Array* createSaveDataOfSpecialBosses() const;
    // "get_tresure_box_num_by_rare": the count of each rarity found, by rarity.
    void createSaveDataOfGetTresureNumByRare(SaveValueSink& out) const;
    void addSaveDataOfTotalWaitInBattle(SaveValueSink& out) const;
    void addSaveDataOfPartyStatus(engine::Dictionary* data) const;
    void addSaveDataOfTotalTimeInBattle(SaveValueSink& out) const;
    void addSaveDataOfRealPlayingTime(SaveValueSink& out) const;
    void addSaveDataOfBackgroundEffectID(engine::Dictionary* data) const;
    void addSaveDataOfFormationData(engine::Dictionary* data) const;
    void addSaveDataOfDeckNumber(engine::Dictionary* data) const;
    void addSaveDataOfWaveStartEffectType(engine::Dictionary* data) const;
    void addSavaDataOfQuestRetry(SaveValueSink& out, bool fast) const;
    void saveComboData(SaveValueSink& out) const;

    std::map<int, int> _tresureBoxes;
    std::unique_ptr<BattleFormation> _partyFormation;
    std::map<int, int> _formationIndexMap;
    std::unique_ptr<Battle::DeckInfo> _deckInfo;
    int _stageIndex = 0;
    std::string _resultUrl;
    int _waveStartEffectType = 1;
    int _headUi = 0;
    int _autoBattle = 0;
    std::unique_ptr<PreparedRandomAccessor> _randomAccessor;
    bool _setup = false;
    bool _battleEnded = false;
    bool _battleEndedConnected = false;
    bool _enteredStageByUnits = false;
    bool _enteredStageByEnemies = false;
    int _silverCoinNum = 0;
    int _manaNum = 0;
    int _amount = 0;
    std::string _key;
    int _battleId = 0;
    int _battleType = BATTLE_TYPE_NORMAL;
    int _stageId = 0;
    std::string _stageName;
    int _battleCount = 0;
    int _backgroundId = 0;
    std::string _backgroundEffectBack;
    std::string _backgroundEffectFront;
    int _entryUnitCount = 0;
    int _sumPoint = 0;
    int _sumMana = 0;
    std::string _leaderSkill1;
    std::string _leaderSkill2;
    engine::RefPtr<engine::Array> _specialBosses;
    int _battleAfterEffectId = 0;
    int _hitCountMax = 0;
    int _continueCountLimit = -1;
    engine::RefPtr<BattlePartyStatus> _partyStatus;
    engine::RefPtr<engine::Ref> _playMovieShareDatas;
    bool _tutorial = false;
    bool _useStaminaComplete = false;
    int _battleWinJingleNo = 0;
    int _battleLoseJingleNo = 0;
    engine::RefPtr<BattleQuestRetryData> _questRetryData;
};
