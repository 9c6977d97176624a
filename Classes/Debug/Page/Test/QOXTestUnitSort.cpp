/*
 * Fills a unit container with made-up units, shows a row for each and reorders them with the
 * container's own sorts. The first onEnter draws the data, creates the units, gives them their
 * master records and calculates their status, then builds the controls and rows and binds each row
 * to a unit. A choice in the sort panel reaches sortTypeChosen, which closes the panel, sorts the
 * container's array and moves the rows. _rowPositions keeps the fixed places from top to bottom. A
 * row stays with its unit and moves to the place its data index names.
 */
#include "Debug/Page/Test/QOXTestUnitSort.h"

#include "Core/MasterData/UnitMasterData.h"
#include "Debug/Page/Test/QOXTestPageTools.h"
#include "Debug/Page/Test/QOXTestUnitIcon.h"
#include "Debug/Page/Test/QOXTestUnitSortDataNode.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>

namespace {

constexpr const char* kTag = "QOXTestUnitSort";
constexpr const char* kSummaryFont = "Helvetica-Bold";
constexpr float kSummaryFontSize = 26.0f;
constexpr const char* kSummaryHead = "sort level\n";

engine::String* text(long long value)
{
    return engine::String::create(std::to_string(value));
}

using ContainerSort = void (QOXUnitContainer::*)(engine::Array*);

// Pairs a sort with its label, so that choosing the sort and naming it in the summary cannot drift
// apart.
struct SortEntry {
    ContainerSort sort;
    const char* name;
};

// The production sort and the short name of sort priorities 1 to 10.
constexpr SortEntry kSorts[] = {
    {&QOXUnitContainer::sortByAttribute, "Ar"}, {&QOXUnitContainer::sortByRare, "R"},
    {&QOXUnitContainer::sortByCost, "C"},       {&QOXUnitContainer::sortByLevel, "Lv"},
    {&QOXUnitContainer::sortByHp, "Hp"},        {&QOXUnitContainer::sortByAttack, "At"},
    {&QOXUnitContainer::sortByDefence, "Df"},   {&QOXUnitContainer::sortByRecovery, "Re"},
    {&QOXUnitContainer::sortBySpeed, "Sp"},     {&QOXUnitContainer::sortByCreateDate, "Da"},
};

// Priorities count from 1 and the table from 0: priority 1 is "Ar" at index 0 and priority 10 is
// "Da" at index 9, while 0 and 11 give null. The table's order is therefore part of its meaning,
// and a new sort belongs at the end.
const SortEntry* sortEntry(int sortPriority)
{
    constexpr int count = static_cast<int>(sizeof kSorts / sizeof kSorts[0]);
    return sortPriority >= 1 && sortPriority <= count ? &kSorts[sortPriority - 1] : nullptr;
}

} // namespace

QOXTestUnitSort::~QOXTestUnitSort() = default;

bool QOXTestUnitSort::init()
{
    return QOXPageLayer::init();
}

Contents* QOXTestUnitSort::contentsToCreation(int id)
{
    // Makes the contents as QOXUnit, the type setupDataNode later casts the container's units to.
    // The page hands itself to the container in onEnter.
    return QOXUnit::create(id);
}

void QOXTestUnitSort::setSortCondition(const QOXUnitSortCondition& condition)
{
    _sortCondition.setSortPriority(condition.getSortPriority());
    _sortCondition.setDescOrder(condition.isDescOrder());
}

engine::Dictionary* QOXTestUnitSort::createDummyData(int count)
{
    auto draw = QOXTestPageTools::drawSample;
    auto* owned = engine::Array::create();
    auto* masters = engine::Dictionary::create();
    // A count of 0 or less leaves both collections empty.
    for (int i = 0; i < count; ++i) {
        const int cardId = draw(10000, 60000, 69999);
        auto* unit = engine::Dictionary::create();
        unit->setObject(text(cardId), "m_card_id");
        unit->setObject(text(draw(10, 11, 20)), "lv");
        unit->setObject(text(draw(20, 11, 30)), "hp");
        unit->setObject(text(draw(40, 11, 50)), "atk");
        unit->setObject(text(draw(50, 11, 60)), "def");
        unit->setObject(text(draw(60, 11, 70)), "re");
        unit->setObject(text(draw(70, 11, 80)), "spd");
        unit->setObject(text(draw(1, 2147483648.0, INT_MAX)), "t_member_card_id");
        owned->addObject(unit);
    }
    // The master records are drawn after the owned parts, in the same order.
    for (engine::Ref* object : *owned) {
        // The cast needs no check because the loop above put nothing but dictionaries into the
        // array.
        auto* unit = static_cast<engine::Dictionary*>(object);
        auto* master = engine::Dictionary::create();
        engine::Ref* cardId = unit->objectForKey("m_card_id");
        master->setObject(cardId, UnitMasterData::KEY_M_CARD_ID);
        master->setObject(text(draw(1, 6, 6)), UnitMasterData::KEY_ATTRIBUTE);
        master->setObject(text(draw(1, 5, 5)), UnitMasterData::KEY_RARE);
        master->setObject(text(draw(1, 10, 10)), UnitMasterData::KEY_COST);
        // The records are keyed by the card id as text, such as "61234". Two units that draw the
        // same id share one key, and the later record replaces the earlier one.
        masters->setObject(master, static_cast<engine::String*>(cardId)->getString());
    }
    auto* data = engine::Dictionary::create();
    data->setObject(owned, "parameter");
    data->setObject(masters, "MASTER");
    return data;
}

std::string QOXTestUnitSort::sortName(int sortPriority)
{
    const SortEntry* entry = sortEntry(sortPriority);
    return entry != nullptr ? entry->name : "";
}

void QOXTestUnitSort::onEnter()
{
    QOXPageLayer::onEnter();
    // Coming back on stage (under a scene that took the page off for a while) keeps the screen.
    if (_built) {
        return;
    }
    _built = true;
    engine::Dictionary* data = createDummyData(getDummyDataCount());
    QOXUnitContainer* container = QOXUnitContainer::create();
    if (container == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no unit container");
        return;
    }
    _unitContainer = container;
    // The steps build on each other: the units must exist before they get master records, and the
    // status is calculated once both parts are in. initSubLayers must come before setupDataNode,
    // which uses the rows and positions made there.
    container->initUnitsWithParameter(dynamic_cast<engine::Array*>(data->objectForKey("parameter")), this);
    QOXUnitContainer::assignMaster(dynamic_cast<engine::Dictionary*>(data->objectForKey("MASTER")),
                                   container->getUnits());
    QOXUnitContainer::calculationUnitStatus(container->getUnits());
    initSubLayers();
    setupDataNode(container->getUnits(), _rowPositions);
}

void QOXTestUnitSort::initSubLayers()
{
    const engine::Size size = getContentSize();
    const engine::Size buttonSize(100.0f, 50.0f);
    // Both buttons share this handler, and actionOfButton tells them apart by tag.
    auto handler = [this](engine::Ref* sender, engine::Control::EventType /*event*/) { actionOfButton(sender); };
    if (engine::ControlButton* sortButton =
            QOXTestPageTools::createCommonButton("並び替え", kTagSortButton, buttonSize, this, handler)) {
        // A button placed by its centre at 0.7 of its size from the edge keeps a gap of 0.2 of its
        // size: 20 at the side and 10 at the top.
        sortButton->setPosition(
            engine::Vec2(size.width - buttonSize.width * 0.7f, size.height - buttonSize.height * 0.7f));
        addChild(sortButton);
    }
    if (engine::ControlButton* backButton =
            QOXTestPageTools::createCommonButton("Back", kTagBackButton, buttonSize, this, handler)) {
        backButton->setPosition(engine::Vec2(buttonSize.width * 0.7f, size.height - buttonSize.height * 0.7f));
        addChild(backButton);
    }

    engine::Label* summary = engine::Label::createWithSystemFont(
        std::string(kSummaryHead) + "NONE", kSummaryFont, QOXTestPageTools::scaledFontSize(kSummaryFontSize),
        engine::Size(400.0f, 100.0f), engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
    if (summary != nullptr) {
        summary->setPosition(engine::Vec2(size.width / 2.0f, size.height - 50.0f));
        addChild(summary);
    }
    // May be null, which updateSortInfo checks before it writes.
    _sortInfoLabel = summary;

    const int count = getDummyDataCount();
    const float area = size.height - kTopBand;
    // The rows share the height left under the top band equally: an area of 1000 with 10 rows
    // gives 100 each.
    const float rowHeight = area / static_cast<float>(count);
    engine::Array* nodes = engine::Array::create();
    _rowPositions.clear();
    for (int i = 0; i < count; ++i) {
        QOXTestUnitSortDataNode* node = QOXTestUnitSortDataNode::create();
        if (node == nullptr) {
            // A row that could not be made adds neither a node nor a position, so both lists keep
            // the same length and matching indexes.
            continue;
        }
        node->setContentSize(engine::Size(size.width, rowHeight));
        nodes->addObject(node);
        addChild(node);
        // Positions run from the top down, each at the lower edge of its row. With an area of 1000
        // and rows of 100, the first is at 900 and the tenth at 0.
        _rowPositions.emplace_back(0.0f, area - static_cast<float>(i + 1) * rowHeight);
    }
    _dataNodes = nodes;
}

void QOXTestUnitSort::actionOfButton(engine::Ref* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int tag = node != nullptr ? node->getTag() : 0;
    if (tag == kTagSortButton) {
        showSortPanel();
    } else if (tag == kTagBackButton) {
        QOXTestPageTools::showUITestMenu();
    }
}

void QOXTestUnitSort::showSortPanel()
{
    // The returned panel is not kept, because the choice comes back through the observer methods.
    QOXTestUnitIcon::openSortPanel(pageScene(), getContentSize(), this, _sortCondition);
}

void QOXTestUnitSort::sortTypeChosen(QOXUnitSortPanel* /*panel*/, QOXUnitSortCondition* sortCondition,
                                     QOXUnitFilterCondition* /*filterCondition*/)
{
    // The condition belongs to the panel, which goes with the modal layer.
    engine::RefPtr<QOXUnitSortCondition> kept = sortCondition;
    dismissModalLayer();
    // Without a condition the units keep their order, and the rows are still sent to their places
    // below.
    if (kept) {
        sort(*kept);
    }
    updateDataNodes(_rowPositions);
}

void QOXTestUnitSort::sortTypeCancel(QOXUnitSortPanel* /*panel*/)
{
    dismissModalLayer();
}

void QOXTestUnitSort::sort(const QOXUnitSortCondition& condition)
{
    if (!_unitContainer || _unitContainer->getUnits() == nullptr) {
        return;
    }
    setSortCondition(condition);
    // The direction is a static member shared by all containers, and the sort itself receives only
    // the array, so it has to be set first.
    QOXUnitContainer::isDescOrder = condition.isDescOrder();
    const SortEntry* entry = sortEntry(condition.getSortPriority());
    // A priority outside 1 to 10 leaves the order of the units alone. The condition is stored all
    // the same, and the summary gets an empty name.
    if (entry != nullptr) {
        (_unitContainer.get()->*entry->sort)(_unitContainer->getUnits());
    }
    updateSortInfo(entry != nullptr ? entry->name : "");
}

void QOXTestUnitSort::updateSortInfo(const std::string& name)
{
    if (_sortInfoLabel) {
        _sortInfoLabel->setString(kSummaryHead + name + kSortTail);
    }
}

void QOXTestUnitSort::setupDataNode(engine::Array* units, const std::vector<engine::Vec2>& positions)
{
    if (units == nullptr || !_dataNodes) {
        return;
    }
    // The shortest list sets the limit, so no index runs past an end. With 10 units but only 9
    // rows, 9 pairs are set up and the tenth unit has no row.
    const std::size_t count = std::min(
        {static_cast<std::size_t>(units->count()), static_cast<std::size_t>(_dataNodes->count()), positions.size()});
    for (std::size_t i = 0; i < count; ++i) {
        auto* node = dynamic_cast<QOXTestUnitSortDataNode*>(_dataNodes->getObjectAtIndex(i));
        if (node == nullptr) {
            continue;
        }
        // Binds row i to unit i in the order before any sort. Later sorts move the row and do not
        // bind it again.
        node->setup(dynamic_cast<QOXUnit*>(units->getObjectAtIndex(i)));
        node->setPosition(positions[i]);
    }
}

void QOXTestUnitSort::updateDataNodes(const std::vector<engine::Vec2>& positions)
{
    if (!_dataNodes) {
        return;
    }
    // Goes through the rows, not the sorted units: each row reports its index, and index 0 takes
    // the top place.
    for (engine::Ref* object : *_dataNodes) {
        auto* node = dynamic_cast<QOXTestUnitSortDataNode*>(object);
        if (node == nullptr) {
            continue;
        }
        const int index = node->getDataIndex();
        // The test for a negative index comes before the cast, which would turn -1 into a huge
        // number. A row whose index has no position stays where it is.
        if (index >= 0 && static_cast<std::size_t>(index) < positions.size()) {
            node->updateAndMove(positions[static_cast<std::size_t>(index)]);
        }
    }
}
