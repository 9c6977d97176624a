#pragma once

#include "Battle/SaveDataSource.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
}

// The record of the stage a battle is fought on. For now it holds what the web layer needs after a
// battle (where the battle result goes) and what the resume files are checked by: the stage key
// and the set-up, ended, end-sent and tutorial marks. The rest of the stage joins it with the
// battle.
class BattleStageData : public engine::Ref, public SaveDataSource {
public:
    static constexpr const char* kResultPath = "battleend/start";
    static constexpr const char* kSaveName = "sv_battle_stage.plist";
    static constexpr const char* kSaveNameFast = "sv_battle_stage_fast.plist";

    ENGINE_CREATE_FUNC(BattleStageData)

    ~BattleStageData() override = default;

    // None for a stage without a key; else the key, the marks (as "true"/"false", "setup" always
    // true) and the result URL, as texts.
    SaveData* saveData() override;
    // None for a stage without a key; else the ended, end-sent and set-up marks.
    SaveData* saveDataFast() override;
    // The set-up dictionary of a full save: the marks as bools, the texts as they are.
    engine::Dictionary* restoredLoadData(engine::Dictionary* saved) override;
    // The quick marks written over the set-up dictionary (a new one for null).
    engine::Dictionary* restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup) override;

    virtual bool init();

    // Takes the "key" and "result_url" texts, the "battle_ended", "battle_ended_connected" and
    // "tutorial" bools and the set-up mark (the "setup" entry is present) from a set-up or saved
    // stage dictionary; null leaves the record as it is.
    void setupWithData(engine::Dictionary* data);
    void setResultURL(const std::string& url) { _resultUrl = url; }

    // The stored result URL when it holds "http:" or "native:" anywhere (one whose only scheme text
    // is "https:" does not count); otherwise the game-server root followed by kResultPath.
    std::string getResultURL() const;

    virtual const std::string& getEncryptionKey() const { return _key; }
    bool isSetup() const { return _setup; }
    bool isBattleEnded() const { return _battleEnded; }
    virtual void setBattleEnded(bool ended) { _battleEnded = ended; }
    bool isBattleEndedConnected() const { return _battleEndedConnected; }
    bool isTutorial() const { return _tutorial; }

private:
    // The ended, end-sent and set-up marks as texts (autoreleased).
    engine::Dictionary* savedMarks() const;

    std::string _key;
    std::string _resultUrl;
    bool _setup = false;
    bool _battleEnded = false;
    bool _battleEndedConnected = false;
    bool _tutorial = false;
};
