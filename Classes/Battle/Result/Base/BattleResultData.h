#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

class BattleQuestRetryData;
class KWJSON;

// The parsed quest result document: what the player gained, the level-ups, the first-clear prize,
// the event rewards, the friend offer, the links that lead on from the result and the quest-retry
// state that drives the auto cycle. The result scene creates it from the result reply and owns it;
// the result pages read it through the running scene.
//
// Every value has a default, so a reply missing any key still gives a whole record. The reply is
// trusted for nothing else: short level-up lists, spans of no width and counts far beyond any real
// result are read as zero pieces, zero ratios and at most kMaxCountedKeys records.
class BattleResultData : public engine::Ref {
public:
    // How far a counted key family ("CARD_ID1", "CARD_ID2", ...) and the level-up count are read:
    // no result gains more, and a hostile count must not make the client read (and the pages show)
    // millions of records.
    static constexpr int kMaxCountedKeys = 999;

    enum ItemKind : int {
        KIND_UNIT = 0,
        KIND_MATERIAL = 1,
        KIND_EQUIPMENT = 2,
        KIND_RECIPE = 3,
    };

    // One level span: the total experience at which the level begins and the next one begins.
    struct expData {
        int start = 0;
        int next = 0;
    };

    // One level gained and what grows with it.
    struct levelupData {
        int level = 0;
        int act = 0;
        int cost = 0;
        int friendCount = 0;
    };

    // One thing gained, as the item nodes show it.
    struct getItemData {
        int id = -1;
        int kind = KIND_UNIT;
        int count = 1;
        bool isNew = false;
        bool isSell = false;
    };

    struct unitData {
        int id = -1;
        std::string name;
        int rare = -1;
        int level = -1;
        int hp = -1;
        int cost = -1;
        int atk = -1;
        int def = -1;
        int re = -1;
        int spd = -1;
        int commandIds[4] = {-1, -1, -1, -1};
        std::string commandNames[4];
        std::string leader;
        std::string message;
    };

    struct equipData {
        int id = -1;
        std::string name;
        int rare = -1;
        int level = -1;
        int hp = -1;
        int atk = -1;
        int def = -1;
        int re = -1;
        int spd = -1;
        std::string message;
    };

    struct firstClearData {
        bool isFirstClear = false;
        int itemId = 0;
        int count = 1;
        std::string itemPath;
        std::string text;
        bool hasNext = false;
    };

    // The other player offered as a friend, with that player's unit.
    struct friendData {
        int friendId = 0;
        std::string name;
        int level = 1;
        // 1 when the other player already is a friend.
        int friendFlag = 0;
        bool friendIsMax = false;
        bool mineIsMax = false;
        unitData unit;
    };

    struct rewardData {
        std::string headerText;
        std::string pointText;
        std::string itemPath;
        std::string itemText;
    };

    struct possessionData {
        std::string iconPath;
        std::string count;
    };

    ENGINE_CREATE_FUNC(BattleResultData)

    BattleResultData();
    ~BattleResultData() override;

    bool init();
    // Reads the whole document; a null document reads as one without any key.
    virtual void setup(KWJSON* json);

    const std::string& getMapName() const { return _mapName; }
    const std::string& getStageName() const { return _stageName; }
    int getCoinValue() const { return _coinValue; }
    int getManaValue() const { return _manaValue; }
    int getExpGet() const { return _expGet; }
    int getExpBefore() const { return _expBefore; }
    int getExpFirst() const { return _expFirst; }
    int getLevel() const { return _level; }
    // At most kMaxCountedKeys, never negative.
    int getLevelupCount() const { return _levelupCount; }
    // At most kMaxCountedKeys, never negative.
    int getRewardCount() const { return _rewardCount; }
    const std::string& getResultUrl1() const { return _resultUrl1; }
    const std::string& getResultUrl2() const { return _resultUrl2; }
    const std::string& getResultUrlAuto() const { return _resultUrlAuto; }
    bool isPlayMovieShare() const { return _playMovieShare; }
    const std::string& getPlayMovieShareCategory() const { return _playMovieShareCategory; }
    int getCoinSellValue() const { return _coinSellValue; }
    // Null until the data is set up.
    BattleQuestRetryData* getRetryData() const { return _retryData; }
    const firstClearData& getFirstClearData() const { return _firstClear; }
    const friendData& getFriendData() const { return _friend; }
    std::vector<possessionData> getpossessionDatas() const { return _possessions; }

    // Entry i of the exp table; a zero span for an index outside it.
    expData getExpData(int index) const;
    // next - start of entry i (0 outside the table).
    int getExpRest(int index) const;
    // The experience still needed for the next level after the battle.
    int getExpRestLast() const;
    int getExpTableSize() const { return static_cast<int>(_expTable.size()); }

    // The filled part of the level before the battle, in 0 to 1 (0 for a span without width).
    float calcStartPer() const;
    // How far the gauge rises, in levels: from 0 to the level-up count + 1 (a span without width
    // adds nothing).
    float calcAddPer() const;

    // The two gauge ratios over any table of level spans (span k is the level reached after k
    // level-ups), shared by every screen whose gauge fills level by level. Clamped and always
    // finite: a span without width has no filled part; a negative level-up count adds nothing.
    static float startPerOf(const std::vector<expData>& spans, long long before);
    static float addPerOf(const std::vector<expData>& spans, int levelups, long long before, long long gained);

    // Entry i of the level-up list; a zero record beyond the level-up count.
    levelupData getLevelUpData(int index) const;

    // The first record of that id; one with id -1, empty texts and zero numbers when none matches.
    unitData getUnitDataWithId(int id) const;
    equipData getEquipDataWithId(int id) const;

    std::vector<getItemData> getItemDatasWithType(int kind) const;
    int getCountWithType(int kind) const;
    // The n-th item of the kind; a record with id -1 when n is out of range.
    getItemData getItemDataWithType(int kind, int n) const;
    // Every item in kind order.
    const std::vector<getItemData>& getItemDatas() const { return _items; }

    // Entry i of the reward list; an empty record outside it.
    rewardData getRewardData(int index) const;

    bool isFirstClear() const { return _firstClear.isFirstClear; }
    bool isFriendData() const;
    bool isHeFriend() const;

    bool canAuto() const;
    bool isAuto() const;
    void setAuto(bool on);

    // Empties the possession list and refills it from the "POSSESSION" object (nothing for null).
    void setupPossessionData(KWJSON* object);

    void setPlayMovieShare(bool on) { _playMovieShare = on; }
    void setPlayMovieShareCategory(const std::string& category) { _playMovieShareCategory = category; }

protected:
    // The document, or an empty one for none, so that every field takes its default; null only
    // when not even an empty document can be made.
    static engine::RefPtr<KWJSON> documentOrEmpty(KWJSON* json);

private:
    void setupExpTable(KWJSON* json);
    void setupLevelups(KWJSON* json);
    void setupItems(KWJSON* json, int cardCount, int mateCount, int equipCount, int recipeCount);
    void setupUnits(KWJSON* json, int cardCount);
    void setupEquipments(KWJSON* json, int equipCount);
    void setupFirstClear(KWJSON* json);
    void setupRewards(KWJSON* json);
    void setupFriend(KWJSON* json);
    void setupRetryData(KWJSON* json);
    // The filled part of the span of exp-table entry `index` at total experience `exp`.
    // The filled part of span `index` at `exp` total experience; 0 for a span without width or
    // outside the table.
    static double spanRatio(const std::vector<expData>& spans, int index, long long exp);

    std::string _mapName;
    std::string _stageName;
    int _coinValue = 0;
    int _manaValue = 0;
    int _expGet = 0;
    int _expBefore = 0;
    int _expFirst = 0;
    std::vector<expData> _expTable;
    int _level = 0;
    int _levelupCount = 0;
    std::vector<levelupData> _levelups;
    std::vector<getItemData> _items;
    std::vector<unitData> _units;
    std::vector<equipData> _equipments;
    firstClearData _firstClear;
    friendData _friend;
    int _rewardCount = 0;
    std::vector<rewardData> _rewards;
    std::string _resultUrl1;
    std::string _resultUrl2;
    std::string _resultUrlAuto;
    bool _playMovieShare = false;
    std::string _playMovieShareCategory;
    int _coinSellValue = 0;
    std::vector<possessionData> _possessions;
    BattleQuestRetryData* _retryData = nullptr;
};
