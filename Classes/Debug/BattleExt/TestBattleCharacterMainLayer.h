#pragma once

#include "Core/Scene/KWLayer.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerPreviewObserver.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// The battle character viewer's one contents layer: it reads the debug character master
// ("character_master.plist"), keeps its character ids in ascending order, turns the record of the
// id on show into the unit dictionary the test motion player shows, and answers the player.
// Without a character to show it says so and leads back to the debug test menu.
class TestBattleCharacterMainLayer : public KWLayer, public QOXTestMotionPlayerPreviewObserver {
public:
    static constexpr int kTagPreview = 100;
    // The debug test menu, where closing the player leads whatever page opened the viewer.
    static constexpr int kTestMenuPageId = 15;
    static constexpr const char* kSpecialBossFolder = "boss_conf";
    static constexpr const char* kSpecialBossFile = "sboss_type_list.plist";
    static constexpr const char* kNoCharacterMessage = "No character data!\nImport the Unit Master first.";

    ENGINE_CREATE_FUNC(TestBattleCharacterMainLayer)
    ~TestBattleCharacterMainLayer() override;

    bool init() override;
    // Fresh motion resources, the battle's temporary folders, the player's label and button
    // loaders, the master and its ids, the managing scene's footer hidden, and the player on the
    // first id; the alert back to the test menu instead when the master has no id.
    void onEnter() override;

    // ---- what the player asks -------------------------------------------------------------------
    // The test menu page (debug page 15).
    void closePreview(QOXTestMotionPlayerPreview* preview) override;
    engine::Dictionary* getDebugMasterData(QOXTestMotionPlayerPreview* preview) override;
    std::vector<int> getDebugMasuterIDList(QOXTestMotionPlayerPreview* preview) override;
    // The position moves by the shift or to the index, held to the list (no wrap-around); the unit
    // dictionary of the id there, null without one.
    engine::Dictionary* getUnitDataOfShiftedIndex(QOXTestMotionPlayerPreview* preview, int shift) override;
    engine::Dictionary* getUnitDataOfIndex(QOXTestMotionPlayerPreview* preview, int index) override;
    // The master read again; the position stays, held to a list that may have shrunk, and the
    // player gets the unit there.
    void reloadUnitData(QOXTestMotionPlayerPreview* preview) override;
    // "ID:" and the character id on show.
    std::string getUnitIndexString(QOXTestMotionPlayerPreview* preview) override;

    virtual std::vector<std::int32_t> getCharacterIds() const { return _characterIds; }
    virtual engine::Dictionary* getNowUnitData() const { return _nowUnitData.get(); }
    virtual engine::Dictionary* getDebugMasterData() const { return _debugMasterData.get(); }

    std::int32_t getCurrentIndex() const { return _currentIndex; }

    // The master file's dictionary kept in place of the one before; null when it is missing.
    void loadDebugData();
    // The ids of the master's text keys, ascending; nothing without a master.
    void createCharacterIDs();
    // The unit dictionary of the master record under the key; null without master or record.
    engine::Dictionary* getCharacterDictionaryByID(const std::string& id) const;
    // A dummy battle character whose "character_data" takes the record's name, id, attack type,
    // rarity, size, move type and attribute, and its special-boss type (autoreleased).
    engine::Dictionary* createDummyDataWithMasterData(engine::Dictionary* master) const;
    // "sboss_type" from the special-boss list for the character's id, when the list names one.
    void setupSpecialBossConfig(engine::Dictionary* characterData) const;
    // The list's path under the app's writable data folder.
    static std::string specialBossListPath();

    std::string getDumpClassName() const override { return "TestBattleCharacterMainLayer"; }

private:
    // The position held to the list, then the unit dictionary of the id there.
    engine::Dictionary* convertAt(std::int32_t index);
    void showNoCharacterAlert();
    void backToTestMenu(engine::Node* sender);

    std::vector<std::int32_t> _characterIds;
    std::int32_t _currentIndex = 0;
    engine::RefPtr<engine::Dictionary> _debugMasterData;
    // Kept, since the player shows it for as long as it is current.
    engine::RefPtr<engine::Dictionary> _nowUnitData;
};
