/*
 * Shows a fixed table of test cases and turns a touch on a row into a battle loaded from that
 * case's save files. The list of cases is filled in init and serves the row count, the titles and
 * the touch handling alike, so a row index is also an index into it. A touch goes from the table
 * to actionOfCellTouched, which checks the required files, and on to startBattle, which hands the
 * paths to the debug battle data and asks the scene for the battle layer. That data object has to
 * exist by then, or no battle starts.
 */
#include "Debug/TestBattleBossSettingLayer.h"

#include "Core/Platform/Loading.h"
#include "Core/Scene/KWScene.h"
#include "Core/Widget/CustomTableViewCell.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Debug/BattleExt/BattleDebugDataManager.h"
#include "Debug/Page/Test/QOXTestPageTools.h"
#include "Debug/PageCreator.h"
#include "Debug/Scene.h"
#include "Debug/TestBattleBossScene.h"

#include "engine/base/Color.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <cstdio>

namespace {

constexpr const char* kLogTag = "TestBattleBossSettingLayer";
const engine::Color3B kRowTextColor(200, 200, 200);
constexpr int kRowOutlineWidth = 2;

} // namespace

TestBattleBossSettingLayer::~TestBattleBossSettingLayer()
{
    // The table may outlive the layer in an autorelease pool; it must not call back into it.
    if (_table != nullptr) {
        _table->setDataSource(nullptr);
        _table->setDelegate(nullptr);
    }
}

bool TestBattleBossSettingLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    // The cases have to be in place before the table loads, because the data source methods answer
    // from them.
    setupTestData();
    const engine::Size visible = KWScene::getVisibleSize();
    _table = engine::TableView::create(this, visible);
    if (_table == nullptr) {
        engine::Log::warning(kLogTag, "the case table could not be made; the test shows no cases");
        // A missing table is logged but does not fail init, so the scene still gets a layer to
        // push, only without rows.
        return true;
    }
    _table->setPosition(KWScene::getVisibleOrigin());
    _table->setDirection(engine::ScrollView::Direction::VERTICAL);
    _table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    _table->setDelegate(this);
    addChild(_table);
    _table->reloadData();
    return true;
}

// Rows appear in the order of this list, not of the ids: 990106 stands before 990104. The
// kBackToTitleId entry is no battle; actionOfCellTouched tells it apart by its id before it looks
// for files, so no real case may use that id.
void TestBattleBossSettingLayer::setupTestData()
{
    _testCases = {
        {210025, "Chapter 1 Boss"},
        {220015, "Chapter 2 Boss"},
        {210035, "Chapter 3 Boss"},
        {230055, "Chapter 4 Boss"},
        {990001, "Command pattern"},
        {990002, "Command pattern -multi"},
        {990005, "Appearance directing after clearing"},
        {990010, "Continue limit -3"},
        {990011, "Continue limit -none"},
        {990012, "Continue limit -default(-1)"},
        {990100, "Abnormal state -Sleep"},
        {990101, "Abnormal state -Paralyze"},
        {990102, "Abnormal state -Petrify"},
        {990103, "Abnormal state -Poison"},
        {990106, "Abnormal state -Silence"},
        {990104, "Abnormal state -All"},
        {990105, "DeBuff -wait"},
        {990200, "End by turn -LOSE"},
        {990201, "End by turn -DRAW"},
        {990202, "End by turn -CLEAR"},
        {990203, "End by turn -Execute command"},
        {990210, "End by wait -LOSE"},
        {990211, "End by wait -DRAW"},
        {990212, "End by wait -CLEAR"},
        {990213, "End by wait -Execute command"},
        {990220, "End by time -CLEAR"},
        {990300, "Drain command"},
        {990310, "Transform command"},
        {990311, "Transform Boss"},
        {991000, "PvP"},
        {991001, "Wait back limit"},
        {991010, "Tolvane Test - Kaminari 1"},
        {991011, "Tolvane Test - Kaminari 2"},
        {991012, "Tolvane Test - Kaminari 3 EV Boss"},
        {999927, "Big Dragon"},
        {999928, "Big Head and Hand"},
        {kBackToTitleId, "Back to Title"},
    };
}

// The titles keep the order of the cases, so one row index fits both lists. The first case gives
// "Chapter 1 Boss", a line break and "ID:210025".
std::vector<std::string> TestBattleBossSettingLayer::getCellTitles() const
{
    std::vector<std::string> titles;
    titles.reserve(_testCases.size());
    for (const TestCase& item : _testCases) {
        titles.push_back(item.title + "\nID:" + std::to_string(item.id));
    }
    return titles;
}

std::string TestBattleBossSettingLayer::savePathOf(int caseId, const char* file)
{
    char path[128];
    // The format takes the case id first and the file name second. At most 127 characters and the
    // terminator are written, so a longer path would come out cut.
    std::snprintf(path, sizeof(path), kSavePathFormat, caseId, file);
    return path;
}

// Returns the paths in the order stage, commands, units, battles. Only the commands path is
// resolved to a full path; the other three stay as formatted.
std::vector<std::string> TestBattleBossSettingLayer::loadPathsOf(int caseId)
{
    const std::string commands = savePathOf(caseId, kCommandFile);
    std::string fullCommands = engine::FileUtils::getInstance()->fullPathForFilename(commands);
    if (fullCommands.empty()) {
        // Found nowhere: the initializer then finds nothing under the name either, and the name
        // in the log says which file it was.
        fullCommands = commands;
    }
    return {savePathOf(caseId, kStageFile), fullCommands, savePathOf(caseId, kUnitsFile),
            savePathOf(caseId, kBattlesFile)};
}

std::vector<std::string> TestBattleBossSettingLayer::missingFilesOf(int caseId)
{
    std::vector<std::string> missing;
    // Only the stage and units files are required. An absent commands or battles file does not
    // stop the case.
    for (const char* file : {kStageFile, kUnitsFile}) {
        const std::string path = savePathOf(caseId, file);
        if (engine::FileUtils::getInstance()->fullPathForFilename(path).empty()) {
            missing.push_back(path);
        }
    }
    return missing;
}

void TestBattleBossSettingLayer::actionOfCellTouched(ssize_t index)
{
    // An index outside the list is ignored. Testing it while still signed keeps a negative index
    // from turning into a huge one in the cast below.
    if (index < 0 || index >= static_cast<ssize_t>(_testCases.size())) {
        return;
    }
    const int caseId = _testCases[static_cast<std::size_t>(index)].id;
    if (caseId == kBackToTitleId) {
        Debug::Scene::changePageById(Debug::PageCreator::getPageId(kTestBattleMenuPage));
        return;
    }
    // Without a stage or units the battle would start from nothing.
    const std::vector<std::string> missing = missingFilesOf(caseId);
    if (!missing.empty()) {
        std::string message = kMissingFilesMessage;
        for (const std::string& path : missing) {
            engine::Log::warning(kLogTag, "case " + std::to_string(caseId) + " has no " + path);
            message += "\n" + path;
        }
        if (KWAlertLayer* alert = KWAlertLayer::create(message.c_str(), nullptr, nullptr)) {
            addChild(alert, 1);
        }
        return;
    }
    // Both ends of the id range are included. These cases start with the stored continue count at
    // zero, so a count left by an earlier run does not carry over into the battle.
    if (caseId >= kFirstContinueLimitId && caseId <= kLastContinueLimitId) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setIntegerForKey(kContinueCountKey, 0);
        store->flush();
    }
    startBattle(caseId);
}

void TestBattleBossSettingLayer::startBattle(int caseId)
{
    BattleDebugDataManager* data = BattleDebugDataManager::ofBattle();
    if (data == nullptr) {
        engine::Log::warning(kLogTag, "no debug battle data to give case " + std::to_string(caseId));
        return;
    }
    // The paths are set before the layer change is requested, since that request leads to the
    // battle being built from them.
    data->setLoadPaths(loadPathsOf(caseId));
    Loading::show();
    if (KWScene* scene = managedScene()) {
        scene->changeRunningLayerId(TestBattleBossScene::LAYER_ID_BUILD_BATTLE_LAYER);
    }
}

ssize_t TestBattleBossSettingLayer::numberOfCellsInTableView(engine::TableView* /*table*/)
{
    return static_cast<ssize_t>(_testCases.size());
}

engine::Size TestBattleBossSettingLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t /*idx*/)
{
    return engine::Size(KWScene::getVisibleSize().width, kRowHeight);
}

engine::TableViewCell* TestBattleBossSettingLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx)
{
    const engine::Size size = tableCellSizeForIndex(table, idx);
    engine::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    // The background and label are made only for a new cell; a reused one already carries them
    // under their tags. Whatever depends on the row is set further down, for both kinds.
    if (cell == nullptr) {
        cell = CustomTableViewCell::create();
        if (cell == nullptr) {
            return nullptr;
        }
        if (engine::LayerColor* background =
                engine::LayerColor::create(engine::Color4B::BLACK, size.width, size.height)) {
            background->setPosition(engine::Vec2::ZERO);
            cell->addChild(background, 0, kRowBackgroundTag);
        }
        if (engine::Label* label =
                engine::Label::createWithSystemFont("", kRowFont, QOXTestPageTools::scaledFontSize(kRowFontSize), size,
                                                    engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER)) {
            label->setColor(kRowTextColor);
            label->enableOutline(engine::Color4B::BLACK, kRowOutlineWidth);
            label->setAnchorPoint(engine::Vec2::ZERO);
            label->setPosition(engine::Vec2::ZERO);
            cell->addChild(label, 1, kRowLabelTag);
        }
    }
    if (engine::Node* background = cell->getChildByTag(kRowBackgroundTag)) {
        // Set on each call, because a reused cell may come from a row of the other parity. Row 3
        // gives 3 % 2 = 1 and the odd opacity, row 4 gives 0 and the even one.
        background->setOpacity(idx % 2 == 1 ? kOddRowOpacity : kEvenRowOpacity);
    }
    if (auto* label = dynamic_cast<engine::Label*>(cell->getChildByTag(kRowLabelTag))) {
        const std::vector<std::string> titles = getCellTitles();
        // A row outside the list shows kNoTitle instead of reading past the end of the titles.
        const bool listed = idx >= 0 && idx < static_cast<ssize_t>(titles.size());
        label->setString(listed ? titles[static_cast<std::size_t>(idx)] : std::string(kNoTitle));
    }
    return cell;
}

void TestBattleBossSettingLayer::tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* cell)
{
    if (cell != nullptr) {
        actionOfCellTouched(cell->getIdx());
    }
}
