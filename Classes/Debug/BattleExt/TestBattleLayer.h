#pragma once

#include "Battle/BaseLayer/BattleLayer.h"
#include "Debug/BattleExt/BattleDebugDataManager.h"
#include "Debug/BattleExt/TestCommandPickerObjective.h"

#include <vector>

class TestCommandPicker;

// The battle layer of the test battles. The debug battle data manager's type picks the variant:
// the command test swaps the party panel for the command picker (no command can be dragged) on a
// random background, the AT test lays its controls over the hidden party panel, and the
// character test keeps only the stage for the character viewer. The loading overlay is the test
// data-setting layer showing the demo unit introduction, as no battle-start document exists.
class TestBattleLayer : public BattleLayer, public TestCommandPickerObjective {
public:
    static constexpr const char* kLoaderName = "TestBattleLayer";
    static constexpr const char* kLayoutFile = "ccbi/battle/TestBattleLayer.ccbi";
    // The backgrounds the command test draws from.
    static const std::vector<int> kBackGroundIds;

    ENGINE_CREATE_FUNC(TestBattleLayer)

    // The layer read from its layout file; null (with a log line) when the file cannot be read or
    // its root is another class.
    static TestBattleLayer* createFromCcbi();
    // The debug type of the battle system's data manager; none when it is not a debug one. Asked
    // of the system, as the data manager is made current only once its set-up starts.
    static BattleDebugDataManager::DebugType debugType();

    ~TestBattleLayer() override;

    // Does nothing in the character test once the battle has left its first steps, where the
    // viewer drives the stage; otherwise the battle layer's frame.
    void update(float dt) override;
    // By debug type: the command test gets the battle start, a random background and the command
    // test layers; the character test only its own layers; the AT test the battle start and its
    // layers; any other type the battle start alone.
    void setupForBattleStart() override;
    // The test data-setting layer in a transparent modal layer, showing the demo introduction
    // and started; it is then taken away as the normal loading screen is.
    void displayDataSettingLayer() override;

    // Stops the music.
    virtual void updateStageInfoFinish(float dt);
    // Rebuilds the picker on the next frame, never inside the picker's own callback.
    void reloadPicker(TestCommandPicker* picker) override;

    // The picker (tag TestCommandPicker::kTag) in the party status container, or none.
    TestCommandPicker* getCommandPicker();

    std::string getDumpClassName() const override { return "TestBattleLayer"; }

protected:
    // One of kBackGroundIds, shuffled with the battle rules, on the stage.
    void setupRandomBackGround();
    // The picker over the party panel, observed by this layer; the stage information shown; the
    // drag controller gone.
    void setupLayersForCommandTest();
    void setupLayersForATTest();
    // Only the stage stays; the battle's own frame stops and the character viewer drives it.
    void setupLayersForCharacterTest();
    // The picker replaced by a fresh one, scrolled to where the old one stood.
    void executeReloadPicker(float dt);

private:
    // The party status container, or the layer itself without one.
    engine::Node* partyContainer();
};
