/*
 * Lists the battle's commands in a scrolling table and hands the chosen one to the test units and
 * enemies. Initialisation takes the listed ids from the command master, then builds an info object
 * for the ids that have a record. The table is laid out after that, since it asks this class for
 * its rows. Taps and the Set button both end in selectRow, which refuses a command whose effect
 * file was not found. Row numbers are indexes into the id list, while infos are looked up by id.
 * An update posts a request, stores the reply and leaves rebuilding to the observer.
 */
#include "Debug/BattleExt/TestCommandPicker.h"

#include "Battle/BattleData.h"
#include "Battle/BattleDataManager.h"
#include "Battle/CharacterCommand.h"
#include "Battle/System.h"
#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/LeadingInteger.h"
#include "Debug/BattleExt/TestBattleEnemy.h"
#include "Debug/BattleExt/TestBattleUnit.h"
#include "Debug/BattleExt/TestCommandInfo.h"
#include "Debug/BattleExt/TestCommandTableCell.h"
#include "Debug/Menu/MenuHeader.h"
#include "Debug/TestBattleEditBox.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace {

constexpr const char* kLogTag = "TestCommandPicker";
// Opacity runs from 0 to 255, so 180 dims what lies behind by about 71 percent and the header's 64
// tints by about 25 percent.
constexpr std::uint8_t kBackgroundOpacity = 180;
constexpr std::uint8_t kHeaderOpacity = 64;
// Together with the header height this makes up kTableHeightInset: 20 + 100 = 120. Changing one of
// the three means changing another, or the table overlaps the header or leaves a gap.
constexpr float kTableBottom = 20.0f;
// The table's height is the picker's less the header and the bottom margin.
constexpr float kTableHeightInset = 120.0f;
constexpr float kHeaderHeight = 100.0f;
constexpr float kBoxLeft = 30.0f;
// Measured downwards from the top edge of the layout, so a picker 800 high puts the box at y =
// 730.
constexpr float kBoxDepth = 70.0f;
constexpr float kBoxHeight = 50.0f;
constexpr float kBoxFontSize = 24.0f;
constexpr float kButtonWidthRatio = 0.2f;
constexpr float kButtonHeight = 50.0f;
constexpr float kButtonFontSize = 32.0f;

// Keys of a command master entry by how createCommand keeps them.
constexpr std::initializer_list<const char*> kTextKeys = {"name", "status", "idling"};
// These are stored as Float objects, whatever number type the source record holds.
constexpr std::initializer_list<const char*> kFloatKeys = {"wait", "wait_back", "per"};
constexpr std::initializer_list<const char*> kIntegerKeys = {
    "id",  "effect_file_id", "type",      "lv",         "target", "kind",   "num",        "atk_sum", "atk",
    "buf", "turn",           "attribute", "is_special", "cost",   "damage", "not_use_flg"};

// Null when there is no battle system, so callers check the result before using it.
BattleDataManager* dataManager()
{
    Battle::System* system = Battle::System::sharedSystem();
    return system != nullptr ? system->getDataManager() : nullptr;
}

bool isListedId(int id)
{
    // Both ends count: 1000 and 10000 are listed, while 0 and 1001 to 9999 are left out.
    return (id >= 1 && id <= TestCommandPicker::kLastListedId) || id >= TestCommandPicker::kFirstHighId;
}

// The format must hold exactly one %d. The longest text used here, a negative ten-digit id with "
// is not execute", takes 26 characters, well inside the buffer.
std::string formatId(const char* format, int id)
{
    char text[64];
    std::snprintf(text, sizeof(text), format, id);
    return text;
}

} // namespace

TestCommandPicker::TestCommandPicker() = default;

TestCommandPicker::~TestCommandPicker()
{
    // Someone else may still hold the table or the box; neither may call a picker that is gone.
    if (engine::TableView* table = getTableView()) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
    if (_editBox != nullptr && _editBox->getEditBox() != nullptr) {
        _editBox->getEditBox()->setDelegate(nullptr);
    }
}

bool TestCommandPicker::init()
{
    if (!ConnectableLayer::init()) {
        return false;
    }
    // The ids come first because setupDataSources walks them to build the infos.
    setupCommandIDs();
    setupDataSources();
    if (engine::LayerColor* background = engine::LayerColor::create(engine::Color4B::BLACK)) {
        background->setOpacity(kBackgroundOpacity);
        // The size at this point is only provisional; setupTableView resizes the background along
        // with the picker.
        background->setContentSize(getContentSize());
        addChild(background, 0, kBackgroundTag);
    }
    return true;
}

void TestCommandPicker::onEnter()
{
    ConnectableLayer::onEnter();
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    if (listener == nullptr) {
        return;
    }
    // Swallowing takes effect only for touches that onTouchBegan claims by returning true, so
    // touches outside the picker still go on to other listeners.
    listener->setSwallowTouches(true);
    // The picker's own box in its own space: a touch on the picker never reaches the battle.
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return engine::Rect(engine::Vec2::ZERO, getContentSize()).containsPoint(convertTouchToNodeSpace(touch));
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // Kept so that onExit can remove this very listener; the lambda captures the picker, so it
    // must not stay registered after the picker leaves the scene.
    _touchListener = listener;
}

void TestCommandPicker::onExit()
{
    // Null when onEnter could not create a listener. Clearing the reference lets a later onEnter
    // register a new one.
    if (_touchListener != nullptr) {
        getEventDispatcher()->removeEventListener(_touchListener.get());
        _touchListener = nullptr;
    }
    ConnectableLayer::onExit();
}

// ---- the list -----------------------------------------------------------------------------------

std::vector<int> TestCommandPicker::createCommandIDs() const
{
    std::vector<int> ids;
    BattleDataManager* manager = dataManager();
    engine::Array* master = manager != nullptr ? manager->getCommandsMaster() : nullptr;
    if (master == nullptr) {
        return ids;
    }
    for (engine::Ref* item : *master) {
        auto* command = dynamic_cast<CharacterCommand*>(item);
        // Items that are not commands are skipped, as are ids outside the listed ranges. Duplicate
        // ids in the master are kept and give one row each.
        if (command != nullptr && isListedId(command->getID())) {
            ids.push_back(command->getID());
        }
    }
    // Ascending order makes the "first larger id" search in getCellIndexOrNearlyByCommandID land
    // on the nearest following command.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void TestCommandPicker::setupCommandIDs()
{
    _commandIDs = createCommandIDs();
}

void TestCommandPicker::setupDataSources()
{
    _dataSources.clear();
    BattleDataManager* manager = dataManager();
    if (manager != nullptr) {
        for (int id : _commandIDs) {
            // An id without a master record gets no info. Its row stays in the table, so this list
            // can be shorter than the id list and must not be indexed by row.
            CharacterCommand* command = manager->getCommandMasterDataByID(id);
            TestCommandInfo* info = command != nullptr ? TestCommandInfo::create() : nullptr;
            if (info != nullptr) {
                info->setCommand(command);
                _dataSources.emplace_back(info);
            }
        }
    }
    // Looks up the effect files now; until this has run, each new info counts as not executable
    // and its row cannot be chosen.
    validateDataSources();
}

void TestCommandPicker::validateDataSources()
{
    for (const auto& info : _dataSources) {
        info->checkFileExsistence();
    }
}

TestCommandInfo* TestCommandPicker::getInfoByID(int id) const
{
    // A linear search by id. With duplicate ids the first info wins, and null means that the id
    // has no info.
    for (const auto& info : _dataSources) {
        if (info->getCommand() != nullptr && info->getCommand()->getID() == id) {
            return info.get();
        }
    }
    return nullptr;
}

CharacterCommand* TestCommandPicker::getCommandByID(int id) const
{
    TestCommandInfo* info = getInfoByID(id);
    // The pointer belongs to the info, so a caller that keeps it beyond the life of the data
    // sources has to hold its own reference.
    return info != nullptr ? info->getCommand() : nullptr;
}

ssize_t TestCommandPicker::getCellIndexByCommandID(int id) const
{
    const auto found = std::find(_commandIDs.begin(), _commandIDs.end(), id);
    return found != _commandIDs.end() ? found - _commandIDs.begin() : -1;
}

ssize_t TestCommandPicker::getCellIndexOrNearlyByCommandID(int id) const
{
    if (_commandIDs.empty()) {
        return 0;
    }
    // With ids 1, 5 and 9, asking for 5 gives row 1, asking for 6 gives row 2 as the first larger
    // id, and asking for 20 gives row 2 as the last row.
    const ssize_t exact = getCellIndexByCommandID(id);
    if (exact >= 0) {
        return exact;
    }
    // The ids are ascending, but the first larger one is looked for plainly in case they are not.
    for (std::size_t row = 0; row < _commandIDs.size(); ++row) {
        if (_commandIDs[row] > id) {
            return static_cast<ssize_t>(row);
        }
    }
    return static_cast<ssize_t>(_commandIDs.size()) - 1;
}

engine::TableView* TestCommandPicker::getTableView() const
{
    return getChildByTag<engine::TableView>(kTableTag);
}

// ---- layout ---------------------------------------------------------------------------------------

void TestCommandPicker::addButton(const char* title, int tag, const engine::Size& size, const engine::Vec2& centre)
{
    engine::ControlButton* button = ResourcesManager::createButton(title, tag, kButtonFontSize);
    if (button == nullptr) {
        engine::Log::warning(kLogTag, std::string("the ") + title + " button could not be made");
        return;
    }
    button->setPreferredSize(size);
    button->setPosition(centre);
    button->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(TestCommandPicker::onTouchUpButton),
                                                engine::Control::EventType::TOUCH_UP_INSIDE);
    // The child tag is what onTouchUpButton switches on and what setupTableView uses to find and
    // remove the button on a second layout.
    addChild(button, 1, tag);
}

void TestCommandPicker::setupTableView(const engine::Size& size)
{
    // Set first, because the touch area checked in onEnter's listener is the picker's content
    // size.
    setContentSize(size);
    const float w = size.width;
    const float h = size.height;
    if (engine::Node* background = getChildByTag(kBackgroundTag)) {
        background->setContentSize(size);
        background->setPosition(engine::Vec2::ZERO);
    }

    // A second layout replaces the first.
    if (engine::TableView* old = getTableView()) {
        // Cut off before removal, so that a table still held elsewhere no longer calls back into
        // this picker.
        old->setDataSource(nullptr);
        old->setDelegate(nullptr);
    }
    // The table and the buttons are found by tag. The header and the edit box are added without
    // one, which is why members track them for removal.
    for (int tag : {kTableTag, kSetButtonTag, kJumpButtonTag, kUpdateButtonTag}) {
        if (engine::Node* old = getChildByTag(tag)) {
            old->removeFromParent();
        }
    }
    if (_header != nullptr) {
        _header->removeFromParent();
        _header = nullptr;
    }
    // For a height of 800 the table is 680 high and starts at y = 20, so it ends at 700, where the
    // header begins.
    engine::TableView* table = engine::TableView::create(this, engine::Size(w, h - kTableHeightInset));
    if (table == nullptr) {
        engine::Log::warning(kLogTag, "the command table could not be made");
    } else {
        table->setDirection(engine::ScrollView::Direction::VERTICAL);
        table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
        table->setDelegate(this);
        table->setPosition(engine::Vec2(0.0f, kTableBottom));
        addChild(table, 1, kTableTag);
        // Reloads once the fill order and the delegate are set, so the cells are laid out from the
        // top down. The row count comes from the id list filled in init.
        table->reloadData();
    }

    if (engine::LayerColor* header = engine::LayerColor::create(engine::Color4B::BLUE, w, kHeaderHeight)) {
        header->setOpacity(kHeaderOpacity);
        header->setPosition(engine::Vec2(0.0f, h - kHeaderHeight));
        addChild(header, 1);
        _header = header;
    }

    // Any text typed before is lost with the old box, and the title returns to its default
    // wording.
    if (_editBox != nullptr) {
        _editBox->removeFromParent();
        _editBox = nullptr;
    }
    if (TestBattleEditBox* box = TestBattleEditBox::create()) {
        const int fontSize = static_cast<int>(Debug::MenuHeader::scaledFontSize(kBoxFontSize));
        box->setup(engine::Size(w / 2.0f, kBoxHeight), fontSize, fontSize, 0, TestBattleEditBox::DEFAULT_PLACEHOLDER,
                   this, engine::EditBox::InputMode::NUMERIC, engine::EditBox::KeyboardReturnType::DONE);
        box->setPosition(engine::Vec2(kBoxLeft, h - kBoxDepth));
        box->setTitle(kBoxTitle);
        // Drawn one level above the header and the buttons, which are at level 1.
        addChild(box, 2);
        _editBox = box;
    }

    const engine::Size buttonSize(w * kButtonWidthRatio, kButtonHeight);
    // For a width of 640 the buttons are 128 wide, with Set centred at 428 and Jump at 566. That
    // leaves 10 between them and 10 to the right edge.
    addButton("Set", kSetButtonTag, buttonSize, engine::Vec2(w - 0.3f * w - 20.0f, h - 70.0f));
    addButton("Jump", kJumpButtonTag, buttonSize, engine::Vec2(w - 0.1f * w - 10.0f, h - 70.0f));
    addButton("Update", kUpdateButtonTag, buttonSize, engine::Vec2(w - 0.1f * w - 10.0f, h - 20.0f));

    // As a touch on the first row would; the row shows as chosen once the table makes its cell.
    if (table != nullptr) {
        // Has no effect when the list is empty or the first command's effect file was not found;
        // the selection then stays as it was.
        selectRow(0);
    }
}

void TestCommandPicker::setTableContentOffset(const engine::Vec2& offset)
{
    if (engine::TableView* table = getTableView()) {
        table->setContentOffsetInDuration(offset, kScrollSeconds);
    }
}

engine::Vec2 TestCommandPicker::getTableContentOffset() const
{
    engine::TableView* table = getTableView();
    return table != nullptr ? table->getContentOffset() : engine::Vec2();
}

void TestCommandPicker::jump(int id)
{
    engine::TableView* table = getTableView();
    if (table == nullptr) {
        return;
    }
    const ssize_t row = getCellIndexOrNearlyByCommandID(id);
    // The minimum offset shows the top of the list, and each row further down adds one row height.
    // With a minimum of -2320 and a maximum of 0, row 5 scrolls to -1820, while row 25 would give
    // 180 and is capped at 0, the end of the list.
    const float y =
        std::min(table->minContainerOffset().y + static_cast<float>(row) * kRowHeight, table->maxContainerOffset().y);
    setTableContentOffset(engine::Vec2(table->getContentOffset().x, y));
}

// ---- choosing ------------------------------------------------------------------------------------

void TestCommandPicker::setSelectedCommandToTestCharacter(int id)
{
    // Recorded even when no battle data is there to receive the command.
    _selectedCommandID = id;
    BattleDataManager* manager = dataManager();
    if (manager == nullptr) {
        return;
    }
    // Null for an id without an info; the characters are then given null as their selected
    // command.
    CharacterCommand* command = getCommandByID(id);
    if (engine::Array* units = manager->getUnits()) {
        for (engine::Ref* item : *units) {
            // Units that are not test units are passed over, so ordinary characters keep their own
            // behaviour.
            if (auto* unit = dynamic_cast<TestBattleUnit*>(item)) {
                unit->setSelectedCommand(command);
            }
        }
    }
    // Only the wave running now is reached; enemies of another wave need a further call once it is
    // running.
    BattleData* wave = manager->getRunningBattleData();
    if (engine::Array* enemies = wave != nullptr ? wave->getEnemies() : nullptr) {
        for (engine::Ref* item : *enemies) {
            if (auto* enemy = dynamic_cast<TestBattleEnemy*>(item)) {
                enemy->setSelectedCommand(command);
            }
        }
    }
}

void TestCommandPicker::selectRow(ssize_t row)
{
    if (row < 0 || row >= static_cast<ssize_t>(_commandIDs.size())) {
        return;
    }
    const int id = _commandIDs[static_cast<std::size_t>(row)];
    TestCommandInfo* info = getInfoByID(id);
    // The same gate serves taps, the Set button and the first selection after layout. A refused
    // row leaves the previous choice and its highlight untouched.
    if (info == nullptr || !info->isExecute()) {
        return;
    }
    setSelectedCommandToTestCharacter(id);
    // Stored before the cells are touched, because tableCellAtIndex compares against it whenever a
    // cell is made or reused.
    _selectedRow = row;
    engine::TableView* table = getTableView();
    if (table == nullptr) {
        return;
    }
    // Clears all the visible test cells instead of only the old row's, so no record of the
    // previously highlighted cell is needed.
    for (engine::TableViewCell* shown : table->getCellsInUse()) {
        if (auto* cell = dynamic_cast<TestCommandTableCell*>(shown)) {
            cell->unselected();
        }
    }
    // A row out of view has no cell here; tableCellAtIndex highlights it when it scrolls in.
    if (auto* cell = dynamic_cast<TestCommandTableCell*>(table->cellAtIndex(row))) {
        cell->selected();
    }
}

// ---- the table ------------------------------------------------------------------------------------

ssize_t TestCommandPicker::numberOfCellsInTableView(engine::TableView* /*table*/)
{
    // Counts ids, not infos, so a row index always matches a position in the id list.
    return static_cast<ssize_t>(_commandIDs.size());
}

engine::Size TestCommandPicker::tableCellSizeForIndex(engine::TableView* table, ssize_t /*idx*/)
{
    // Follows the table's visible width; the picker's own width stands in when no table is passed.
    const float width = table != nullptr ? table->getViewSize().width : getContentSize().width;
    return engine::Size(width, kRowHeight);
}

engine::TableViewCell* TestCommandPicker::tableCellAtIndex(engine::TableView* table, ssize_t idx)
{
    // Reuses a cell that has scrolled out of view if there is one, and creates a new one
    // otherwise.
    auto* cell = table != nullptr ? dynamic_cast<TestCommandTableCell*>(table->dequeueCell()) : nullptr;
    if (cell == nullptr) {
        cell = TestCommandTableCell::create(tableCellSizeForIndex(table, idx));
        if (cell == nullptr) {
            return nullptr;
        }
    }
    if (idx >= 0 && idx < static_cast<ssize_t>(_commandIDs.size())) {
        // The info may be null for an id without a master record, so the cell's setup has to
        // accept null.
        cell->setup(getInfoByID(_commandIDs[static_cast<std::size_t>(idx)]));
    }
    // Both cases are set explicitly, since a reused cell still carries the look of the row it
    // showed before.
    if (idx == _selectedRow) {
        cell->selected();
    } else {
        cell->unselected();
    }
    cell->setTag(static_cast<int>(idx));
    return cell;
}

void TestCommandPicker::tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* cell)
{
    if (cell != nullptr) {
        // The cell's current index is used, as a reused cell may stand for a different row than at
        // its creation.
        selectRow(cell->getIdx());
    }
}

// ---- the header's buttons -------------------------------------------------------------------------

void TestCommandPicker::onTouchUpButton(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) {
        return;
    }
    // Dispatches on the tags given in addButton; a sender with another tag is ignored.
    switch (node->getTag()) {
    case kSetButtonTag:
        pushSetButton();
        break;
    case kJumpButtonTag:
        pushJumpButton();
        break;
    case kUpdateButtonTag:
        requestCommandMaster();
        break;
    default:
        break;
    }
}

int TestCommandPicker::boxNumber() const
{
    // Gives 0 when there is no box. As 0 is never a listed id, Set then reports it as not found
    // and Jump goes to the first row.
    return _editBox != nullptr ? leadingInteger<int>(_editBox->getBoxString()) : 0;
}

void TestCommandPicker::setBoxTitle(const std::string& text, const engine::Color3B& color)
{
    // Without a box there is nowhere to show the message, so it is dropped.
    if (_editBox == nullptr) {
        return;
    }
    _editBox->setTitle(text);
    if (engine::Label* title = _editBox->getEditTitle()) {
        title->setColor(color);
    }
}

void TestCommandPicker::pushSetButton()
{
    if (getTableView() == nullptr) {
        return;
    }
    const int id = boxNumber();
    const ssize_t row = getCellIndexByCommandID(id);
    // The info is looked up only for a listed id. It can still be null, and that case is reported
    // as "not execute" like a missing effect file.
    TestCommandInfo* info = row >= 0 ? getInfoByID(id) : nullptr;
    if (row < 0) {
        setBoxTitle(formatId("%d is not found", id), engine::Color3B::RED);
    } else if (info != nullptr && info->isExecute()) {
        setBoxTitle(formatId("%d execute", id), engine::Color3B::GREEN);
        // Chooses the command without scrolling, so the row may remain out of view; Jump does the
        // scrolling.
        selectRow(row);
    } else {
        setBoxTitle(formatId("%d is not execute", id), engine::Color3B::RED);
    }
}

void TestCommandPicker::pushJumpButton()
{
    // An id that is not listed still scrolls, to the next larger id or else the last row.
    jump(boxNumber());
}

void TestCommandPicker::requestCommandMaster()
{
    QOXHttpConnection::RequestParam param;
    param.path = kUpdatePath;
    // The request carries no data of its own; the path alone names the list wanted. The reply
    // comes back through handleSuccess.
    param.postData.clear();
    param.tag = kUpdateTag;
    param.requestType = QOXHttpConnection::kRequestTypePost;
    startConnectionByBothDirection(param);
}

void TestCommandPicker::importWithJson(KWJSON* json)
{
    BattleDataManager* manager = dataManager();
    // Storing must succeed before the observer is told, because the rebuilt picker reads its list
    // from the battle's command master.
    if (manager == nullptr || !manager->saveCommandMasterDataWithString(json)) {
        // Rebuilding would only show the old list again.
        engine::Log::warning(kLogTag, "the command master reply could not be stored; the list stays as it is");
        return;
    }
    if (_observer != nullptr) {
        // The observer may replace this picker during the call, so nothing here uses its members
        // afterwards.
        _observer->reloadPicker(this);
    }
}

bool TestCommandPicker::handleSuccess(HttpConnector* connector)
{
    // The base class handles the reply first, and its result is kept in a local, so that returning
    // it needs nothing from a picker the import may have replaced.
    const bool done = ConnectableLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    // Replies in any other phase are not imported and leave the list alone.
    if (subject != nullptr && subject->isPhase(QOXHttpConnectionSubject::PHASE_COMPLETED)) {
        importWithJson(subject->getJson());
    }
    return done;
}

// ---- making commands ------------------------------------------------------------------------------

CharacterCommand* TestCommandPicker::createCommand(engine::Dictionary* source)
{
    if (source == nullptr) {
        engine::Log::warning(kLogTag, "no record to make a command of");
        return nullptr;
    }
    // Works on a new dictionary, so the source is not modified and keys outside the three lists
    // are left behind.
    engine::Dictionary* record = engine::Dictionary::create();
    for (const char* key : kTextKeys) {
        engine::Ref* text = source->objectForKey(key);
        if (text == nullptr) {
            engine::Log::warning(kLogTag, std::string("a command record lacks \"") + key + "\"");
            return nullptr;
        }
        // Text values are passed on as the same objects, while numbers are converted and stored as
        // new ones.
        record->setObject(text, key);
    }
    for (const char* key : kFloatKeys) {
        // Presence is tested separately from the value, because the conversion's fallback of 0
        // would otherwise hide a missing key.
        if (!source->hasKey(key)) {
            engine::Log::warning(kLogTag, std::string("a command record lacks \"") + key + "\"");
            return nullptr;
        }
        record->setObject(engine::Float::create(DataConverter::toFloat(source->objectForKey(key), 0.0f)), key);
    }
    for (const char* key : kIntegerKeys) {
        if (!source->hasKey(key)) {
            engine::Log::warning(kLogTag, std::string("a command record lacks \"") + key + "\"");
            return nullptr;
        }
        record->setObject(engine::Integer::create(DataConverter::toInt(source->objectForKey(key), 0)), key);
    }
    // Reached only once all 22 keys are in place: 3 texts, 3 floats and 16 integers.
    CharacterCommand* command = CharacterCommand::create();
    if (command != nullptr) {
        command->setupWithData(record);
    }
    return command;
}

CharacterCommand* TestCommandPicker::createDemoCommand(int id, int type, int target, int kind, const std::string& name,
                                                       float wait, float waitBack, int num, int atkSum, int atk,
                                                       int buf, int turn, const std::string& status, int attribute,
                                                       int cost)
{
    engine::Dictionary* record = engine::Dictionary::create();
    // The dictionary pointer is captured by value; both helpers write to the same record.
    const auto setInteger = [record](const char* key, int value) {
        record->setObject(engine::Integer::create(value), key);
    };
    const auto setFloat = [record](const char* key, float value) {
        record->setObject(engine::Float::create(value), key);
    };
    setInteger("id", id);
    // The command id doubles as the effect file id, so demo command 12 uses "commands/12.plist".
    setInteger("effect_file_id", id);
    setInteger("type", type);
    setInteger("lv", 1);
    setInteger("target", target);
    setInteger("kind", kind);
    record->setObject(engine::String::create(name), "name");
    setFloat("wait", wait);
    setFloat("wait_back", waitBack);
    setInteger("num", num);
    setInteger("atk_sum", atkSum);
    setInteger("atk", atk);
    setInteger("buf", buf);
    setInteger("turn", turn);
    record->setObject(engine::String::create(status), "status");
    setInteger("attribute", attribute);
    setInteger("cost", cost);
    record->setObject(engine::String::create("idling"), "idling");
    // The keys without a parameter get fixed values, as createCommand rejects a record that lacks
    // any of them. A key added to its lists has to be set here too.
    setFloat("per", 0.0f);
    setInteger("is_special", 0);
    setInteger("damage", 0);
    setInteger("not_use_flg", 0);
    return createCommand(record);
}
