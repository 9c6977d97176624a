#pragma once

#include "Core/Scene/KWLayer.h"

#include "engine/base/Geometry.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {
class ScrollView;
class TableView;
class TableViewCell;
} // namespace engine

// The case list of the boss battle test: one row per prepared battle situation. A touched row
// points the debug battle data at the case's four save files ("save/<id>_<file>") and has the
// scene build the battle; the last row leaves for the test battle menu. A case whose stage or
// units file is missing is refused with an alert and the list stays.
class TestBattleBossSettingLayer : public KWLayer,
                                   public engine::TableViewDataSource,
                                   public engine::TableViewDelegate {
public:
    struct TestCase {
        int id = 0;
        std::string title;
    };

    static constexpr int kBackToTitleId = 999999;
    // The cases that try the continue limit start with no continue used.
    static constexpr int kFirstContinueLimitId = 990010;
    static constexpr int kLastContinueLimitId = 990014;
    static constexpr const char* kContinueCountKey = "battleContinueCount";
    static constexpr const char* kTestBattleMenuPage = "test_battle_menu";

    static constexpr const char* kSavePathFormat = "save/%d_%s";
    static constexpr const char* kStageFile = "sv_battle_stage.plist";
    static constexpr const char* kBattlesFile = "sv_battle_battles.plist";
    static constexpr const char* kUnitsFile = "sv_battle_units.plist";
    static constexpr const char* kCommandFile = "sv_command.plist";
    static constexpr const char* kMissingFilesMessage = "No data!";

    static constexpr float kRowHeight = 120.0f;
    static constexpr int kRowBackgroundTag = 111;
    static constexpr int kRowLabelTag = 222;
    static constexpr unsigned char kOddRowOpacity = 50;
    static constexpr unsigned char kEvenRowOpacity = 20;
    static constexpr const char* kRowFont = "Helvetica-Bold";
    static constexpr float kRowFontSize = 32.0f;
    static constexpr const char* kNoTitle = "No Title";

    ENGINE_CREATE_FUNC(TestBattleBossSettingLayer)

    ~TestBattleBossSettingLayer() override;

    // The layer, the cases and the table over the visible area, loaded.
    bool init() override;

    // The cases, in the order the list shows them.
    void setupTestData();
    const std::vector<TestCase>& getTestCases() const { return _testCases; }
    // "<title>\nID:<id>" per case.
    std::vector<std::string> getCellTitles() const;
    // The case's four files in the order the test save initializer reads them: stage, commands
    // (as a full path), units, waves.
    static std::vector<std::string> loadPathsOf(int caseId);
    // Back to the menu for the last case; for the others the battle from the case's files.
    // Nothing for an index off the list.
    void actionOfCellTouched(ssize_t index);

    engine::TableView* getTableView() const { return _table; }

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* /*view*/) override {}
    void scrollViewDidZoom(engine::ScrollView* /*view*/) override {}

    std::string getDumpClassName() const override { return "TestBattleBossSettingLayer"; }

private:
    // The save path of the case's file.
    static std::string savePathOf(int caseId, const char* file);
    // The stage and units files the battle cannot do without, those of them that are missing.
    static std::vector<std::string> missingFilesOf(int caseId);
    void startBattle(int caseId);

    std::vector<TestCase> _testCases;
    engine::TableView* _table = nullptr;
};
