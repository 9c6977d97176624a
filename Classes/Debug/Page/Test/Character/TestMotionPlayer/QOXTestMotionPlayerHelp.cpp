/*
 * Shows the debug character master as a scrolling list, with a field and two buttons to reach a
 * row by id. The observer supplies the ids, which decide the rows and their order, and the
 * records, which are copied into a map by id; a position is turned into an id and then into a
 * record. Row touches, the Set button and the first layout share one selection routine, which
 * tells the observer and moves the highlight. The observer has to be set before the panel first
 * enters, since that is when the data is read.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerHelp.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/LeadingInteger.h"
#include "Core/Widget/NodeUtils.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerHelpObserver.h"
#include "Debug/Page/Test/QOXTestPageTools.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Color.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kPanelWidth = 640.0f;
constexpr float kPanelHeight = 400.0f;
constexpr int kBackgroundOpacity = 180;
constexpr int kBandOpacity = 64;
constexpr float kBandHeight = 100.0f;
constexpr float kBoxHeight = 50.0f;
constexpr float kBoxFontSize = 24.0f;
constexpr float kButtonFontSize = 32.0f;
constexpr float kButtonHeight = 50.0f;

// The typed id; text that does not start with a number reads as 0.
int typedId(TestBattleEditBox* box)
{
    return box != nullptr ? leadingInteger<int>(box->getBoxString()) : 0;
}

// Master records come from property lists (integers) and from JSON replies (floats) alike.
int numberIn(engine::Dictionary* record, const char* key)
{
    return static_cast<int>(DataConverter::toNumber(record->objectForKey(key), 0.0f));
}

DispUnitData recordOf(engine::Dictionary* record)
{
    DispUnitData data;
    data.id = numberIn(record, "id");
    data.name = DataConverter::toString(record->objectForKey("name"), "");
    data.rare = numberIn(record, "rare");
    data.attribute = numberIn(record, "attribute");
    data.attackType = numberIn(record, "atk_type");
    data.commandId1 = numberIn(record, "m_command_id1");
    return data;
}

} // namespace

QOXTestMotionPlayerHelp::~QOXTestMotionPlayerHelp()
{
    _observer = nullptr;
}

QOXTestMotionPlayerHelp* QOXTestMotionPlayerHelp::createFromCcbi()
{
    QOXTestMotionPlayerHelp* help = create();
    if (help != nullptr) {
        // The size has to be set before the panel enters: onEnter lays out the list, band, field
        // and buttons from it.
        help->setContentSize(engine::Size(kPanelWidth, kPanelHeight));
    }
    return help;
}

bool QOXTestMotionPlayerHelp::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    engine::LayerColor* background = engine::LayerColor::create(engine::Color4B(255, 255, 255, kBackgroundOpacity));
    if (background == nullptr) {
        return false;
    }
    // The backing has no size of its own yet; setupIDListDisp finds it by this tag and stretches
    // it to the panel.
    background->setTag(kBackgroundTag);
    background->setPosition(engine::Vec2(0.0f, 80.0f));
    addChild(background);
    return true;
}

void QOXTestMotionPlayerHelp::onEnter()
{
    engine::Layer::onEnter();
    // The master is read once: a panel entering again keeps its rows and its selection.
    if (getTableView() == nullptr) {
        // Data comes before layout, because building the table asks at once for the row count and
        // selects row 0, which needs a record.
        setupUnitData();
        setupIDListDisp(getContentSize());
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    if (listener == nullptr || getEventDispatcher() == nullptr) {
        return;
    }
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return NodeUtils::containsTouch(this, touch);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void QOXTestMotionPlayerHelp::onExit()
{
    if (getEventDispatcher() != nullptr) {
        getEventDispatcher()->removeEventListenersForTarget(this);
    }
    engine::Layer::onExit();
}

void QOXTestMotionPlayerHelp::setupUnitData()
{
    if (_observer == nullptr) {
        return;
    }
    engine::Dictionary* master = _observer->getDebugMasterData(this);
    // Ids are kept even when the master is null; rows then exist without records, and selectRow
    // ignores them.
    _unitIds = _observer->getDebugMasuterIDList(this);
    if (master == nullptr) {
        return;
    }
    for (const std::string& key : master->keys()) {
        const int id = leadingInteger<int>(key);
        // The record is looked up again by the id's own text, so "007" finds the record of "7".
        auto* record = dynamic_cast<engine::Dictionary*>(master->objectForKey(std::to_string(id)));
        if (record == nullptr) {
            continue;
        }
        // Should both "7" and "007" be keys, the second emplace finds 7 already there and changes
        // nothing.
        _unitData.emplace(id, recordOf(record));
    }
}

void QOXTestMotionPlayerHelp::reloadUnitData()
{
    // emplace never replaces an entry, so without clearing the map, changed records would keep
    // their old values.
    _unitIds.clear();
    _unitData.clear();
    setupUnitData();
    const int count = static_cast<int>(_unitIds.size());
    // With position 9 selected and 4 ids left, the selection becomes 3. Zero ids are handled
    // apart, since std::clamp is undefined when its upper bound, here -1, is below the lower.
    _selectedIndex = count == 0 ? 0 : std::clamp(_selectedIndex, 0, count - 1);
    if (engine::TableView* table = getTableView()) {
        // The refill comes after the index is settled, because tableCellAtIndex reads it to pick
        // each row's look.
        table->reloadData();
    }
}

void QOXTestMotionPlayerHelp::setupIDListDisp(const engine::Size& size)
{
    if (engine::Node* background = getChildByTag(kBackgroundTag)) {
        background->setContentSize(size);
    }
    const float listHeight = size.height - 40.0f;
    engine::TableView* table = engine::TableView::create(this, engine::Size(size.width, listHeight));
    if (table != nullptr) {
        table->setDirection(engine::ScrollView::Direction::VERTICAL);
        table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
        table->setTag(kTableTag);
        table->setPosition(engine::Vec2(0.0f, 20.0f));
        table->setDelegate(this);
        addChild(table);
        table->reloadData();
        // The index starts at 0, so the first row already looks selected; this call is what tells
        // the observer to show that character.
        selectRow(table, 0);
    }
    if (engine::LayerColor* band =
            engine::LayerColor::create(engine::Color4B(0, 0, 255, kBandOpacity), size.width, kBandHeight)) {
        band->setPosition(engine::Vec2(0.0f, listHeight + 20.0f));
        addChild(band);
    }
    _editBox = TestBattleEditBox::create();
    if (_editBox) {
        const int fontSize = static_cast<int>(QOXTestPageTools::scaledFontSize(kBoxFontSize));
        _editBox->setup(engine::Size(size.width * 0.5f, kBoxHeight), fontSize, fontSize, 0,
                        TestBattleEditBox::DEFAULT_PLACEHOLDER, this, engine::EditBox::InputMode::NUMERIC,
                        engine::EditBox::KeyboardReturnType::DONE);
        _editBox->setTitle("command id");
        _editBox->setPosition(engine::Vec2(30.0f, listHeight + _editBox->getContentSize().height));
        addChild(_editBox.get());
    }
    const float buttonWidth = size.width * 0.2f;
    // At a width of 640 each button is 128 wide, and x comes to 428 for Set and 566 for Jump: 138
    // apart, which leaves 10 between them.
    const struct {
        const char* title;
        int tag;
        float x;
    } buttons[] = {
        {"Set", kSetButtonTag, size.width - 1.5f * buttonWidth - 20.0f},
        {"Jump", kJumpButtonTag, size.width - 0.5f * buttonWidth - 10.0f},
    };
    for (const auto& entry : buttons) {
        // The button scales its font size once more.
        const float fontSize = static_cast<float>(static_cast<int>(QOXTestPageTools::scaledFontSize(kButtonFontSize)));
        engine::ControlButton* button = ResourcesManager::createButton(entry.title, entry.tag, fontSize);
        if (button == nullptr) {
            continue;
        }
        button->setPreferredSize(engine::Size(buttonWidth, kButtonHeight));
        button->setPosition(engine::Vec2(entry.x, listHeight + 50.0f));
        button->addTargetWithActionForControlEvents(
            this, [this](engine::Ref* sender, engine::Control::EventType event) { actionOfButton(sender, event); },
            engine::Control::EventType::TOUCH_UP_INSIDE);
        addChild(button);
    }
}

ssize_t QOXTestMotionPlayerHelp::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<ssize_t>(_unitIds.size());
}

engine::Size QOXTestMotionPlayerHelp::tableCellSizeForIndex(engine::TableView*, ssize_t)
{
    return engine::Size(getContentSize().width, kRowHeight);
}

const DispUnitData* QOXTestMotionPlayerHelp::dataAt(ssize_t index) const
{
    if (index < 0 || index >= static_cast<ssize_t>(_unitIds.size())) {
        return nullptr;
    }
    const auto found = _unitData.find(_unitIds[static_cast<size_t>(index)]);
    // The pointer leads into the map and stays valid until reloadUnitData clears it, so use it at
    // once rather than keep it.
    return found != _unitData.end() ? &found->second : nullptr;
}

engine::TableViewCell* QOXTestMotionPlayerHelp::tableCellAtIndex(engine::TableView* table, ssize_t index)
{
    auto* cell = table != nullptr ? dynamic_cast<QOXTestMotionPlayerTableCell*>(table->dequeueCell()) : nullptr;
    if (cell == nullptr) {
        cell = QOXTestMotionPlayerTableCell::create(tableCellSizeForIndex(table, index));
        if (cell == nullptr) {
            return nullptr;
        }
    }
    // A reused cell still carries the row it showed before, so its data, look and tag are all set
    // anew.
    cell->setup(dataAt(index));
    if (index == _selectedIndex) {
        cell->selected();
    } else {
        cell->unselected();
    }
    // tableCellTouched and selectRow read the row's position back from this tag.
    cell->setTag(static_cast<int>(index));
    return cell;
}

void QOXTestMotionPlayerHelp::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell)
{
    if (cell != nullptr) {
        selectRow(table, cell->getTag());
    }
}

void QOXTestMotionPlayerHelp::selectRow(engine::TableView* table, int index)
{
    // A row without a record leaves both the shown character and the selection as they were.
    if (dataAt(index) == nullptr) {
        return;
    }
    if (_observer != nullptr) {
        // The observer is called before the index changes: getSelectedIndex still gives the old
        // row during this call.
        _observer->changeDispCharacter(this, index);
    }
    _selectedIndex = index;
    if (table == nullptr || table->getContainer() == nullptr) {
        return;
    }
    // Rows out of sight take their look when they are made again.
    for (engine::Node* child : table->getContainer()->getChildren()) {
        if (auto* row = dynamic_cast<QOXTestMotionPlayerTableCell*>(child)) {
            if (row->getTag() == index) {
                row->selected();
            } else {
                row->unselected();
            }
        }
    }
}

void QOXTestMotionPlayerHelp::scrollViewDidScroll(engine::ScrollView*)
{
}

void QOXTestMotionPlayerHelp::scrollViewDidZoom(engine::ScrollView*)
{
}

// Finishing the typing triggers nothing; the text is read when a button is pressed.
void QOXTestMotionPlayerHelp::editBoxReturn(engine::EditBox*)
{
}

int QOXTestMotionPlayerHelp::getApproximateUnitId(int id) const
{
    // The binary search relies on ascending ids. With 10, 20 and 30 listed, 20 gives 1, 25 gives 2
    // and 99 gives 3, one past the last row.
    return static_cast<int>(std::lower_bound(_unitIds.begin(), _unitIds.end(), id) - _unitIds.begin());
}

void QOXTestMotionPlayerHelp::jump(int id)
{
    engine::TableView* table = getTableView();
    if (table == nullptr) {
        return;
    }
    const int index = getApproximateUnitId(id);
    const float rowHeight = tableCellSizeForIndex(table, index).height;
    engine::Vec2 offset = table->getContentOffset();
    // Row 0 sits at the lowest offset and each further row adds 100. With a range of -640 to 0,
    // row 3 gives 300 - 640 = -340, while row 9 gives 260 and is held at 0; so is an index past
    // the end.
    offset.y = std::min(table->maxContainerOffset().y, index * rowHeight + table->minContainerOffset().y);
    table->setContentOffsetInDuration(offset, kJumpSeconds);
}

void QOXTestMotionPlayerHelp::actionOfButton(engine::Ref* sender, engine::Control::EventType)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr || !_editBox) {
        return;
    }
    const int id = typedId(_editBox.get());
    if (button->getTag() == kJumpButtonTag) {
        // Jumping only scrolls; the selection and the shown character stay.
        jump(id);
        return;
    }
    engine::TableView* table = getTableView();
    if (button->getTag() != kSetButtonTag || table == nullptr) {
        return;
    }
    engine::Label* title = _editBox->getEditTitle();
    // Set needs an exact id. Without this check, an unknown id would select the next higher row,
    // as getApproximateUnitId gives the first position not below the id rather than a match.
    if (_unitData.count(id) == 0) {
        _editBox->setTitle(std::to_string(id) + " 実行できません");
        if (title != nullptr) {
            title->setColor(engine::Color3B::RED);
        }
        return;
    }
    _editBox->setTitle(std::to_string(id) + " 実行できました");
    if (title != nullptr) {
        title->setColor(engine::Color3B::GREEN);
    }
    selectRow(table, getApproximateUnitId(id));
}

engine::TableView* QOXTestMotionPlayerHelp::getTableView() const
{
    // Null until setupIDListDisp has added the table, which is how onEnter recognises a first
    // entry.
    return dynamic_cast<engine::TableView*>(getChildByTag(kTableTag));
}
