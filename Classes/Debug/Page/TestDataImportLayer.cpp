/*
 * Builds the scrolling list of import rows and runs their downloads one after another. A pressed
 * row comes in through downloadJson and either becomes the processing row or joins the waiting
 * queue. Each of the three reply handlers takes the processing row by its request tag, lets it
 * import or fail, and then starts the next waiting request. The row lists hold counted references,
 * so a row outlives its place in the scene while a request or a retry still needs it.
 */
#include "Debug/Page/TestDataImportLayer.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Json/KWJSON.h"
#include "Debug/Page/TestDataImportItemBackButton.h"
#include "Debug/Page/TestDataImportItemCommandMaster.h"
#include "Debug/Page/TestDataImportItemLayer.h"
#include "Debug/Page/TestDataImportItemQOXCommandMaster.h"
#include "Debug/Page/TestDataImportItemQOXEquipmentMaster.h"
#include "Debug/Page/TestDataImportItemQOXUnitMaster.h"
#include "Debug/Page/TestDataImportItemUnitMaster.h"
#include "Debug/Scene.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace {

constexpr const char* kTag = "TestDataImportLayer";
// Out of 255, so a tinted row is about 8 percent opaque.
constexpr std::uint8_t kEvenRowOpacity = 20;

} // namespace

TestDataImportLayer::~TestDataImportLayer() = default;

bool TestDataImportLayer::init()
{
    return QOXPageLayer::init();
}

void TestDataImportLayer::onEnter()
{
    QOXPageLayer::onEnter();
    showMessage(kSetupMessage);
    // Building at once would remove the message before a frame could show it, since initSubLayers
    // begins by clearing the children.
    scheduleOnce(ENGINE_SCHEDULE_SELECTOR(TestDataImportLayer::initSubLayersByScheduler), kSetupDelay);
}

void TestDataImportLayer::showMessage(const std::string& text)
{
    const engine::Size size = getContentSize();
    engine::Label* label =
        engine::Label::createWithSystemFont(text, TestDataImportItemLayer::kFont, kMessageFontSize, size,
                                            engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    if (label == nullptr) {
        return;
    }
    label->setColor(engine::Color3B::WHITE);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    addChild(label);
}

void TestDataImportLayer::initSubLayersByScheduler(float /*dt*/)
{
    initSubLayers();
}

void TestDataImportLayer::initSubLayers()
{
    // This takes the set-up message away too. The scroll view is held by a plain pointer, so it is
    // cleared along with the children to keep it from dangling.
    removeAllChildren();
    _scrollView = nullptr;
    // The rows of an earlier build are gone: a reply still out for one of them reaches no row.
    _processingItem.reset();
    _waitingItems.clear();
    _failedItems.clear();
    _items.clear();

    const engine::Size size = getContentSize();
    std::vector<TestDataImportItemLayer*> items = createItems();
    engine::Node* node = engine::Node::create();
    if (node == nullptr) {
        return;
    }
    node->setContentSize(size);
    // Has to run before the scroll offset is set, because it gives the node its final height.
    addItemsToNode(items, node);
    _scrollView = engine::ScrollView::create(size, node);
    if (_scrollView == nullptr) {
        engine::Log::warning(kTag, "no scroll view; the rows are not shown");
        return;
    }
    _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _scrollView->setPosition(engine::Vec2(0.0f, 0.0f));
    // Rows are stacked from the bottom, so the first row lies at the far upper end of the
    // container; the minimum offset brings that end into view.
    _scrollView->setContentOffset(_scrollView->minContainerOffset());
    addChild(_scrollView);
}

std::vector<TestDataImportItemLayer*> TestDataImportLayer::createItems()
{
    // The order here is the order on screen from the top, and also the index order of getItem as
    // long as every row is made.
    std::vector<TestDataImportItemLayer*> made = {
        TestDataImportItemCommandMaster::create(),      TestDataImportItemUnitMaster::create(),
        TestDataImportItemQOXUnitMaster::create(),      TestDataImportItemQOXCommandMaster::create(),
        TestDataImportItemQOXEquipmentMaster::create(), TestDataImportItemBackButton::create(),
    };
    std::vector<TestDataImportItemLayer*> items;
    for (TestDataImportItemLayer* item : made) {
        if (item == nullptr) {
            engine::Log::warning(kTag, "a row could not be made; it is left out");
            continue;
        }
        // Counted from the rows kept so far, so a row left out does not break the stripes: with
        // all six, rows 0, 2 and 4 are tinted and 1, 3 and 5 are clear.
        const bool even = items.size() % 2 == 0;
        // Comes before setBGOpacity because it lays the row over a transparent band, whose opacity
        // is then raised for the even rows.
        item->initSubLayers();
        item->setOwner(this);
        item->setBGOpacity(even ? kEvenRowOpacity : 0);
        items.push_back(item);
        _items.emplace_back(item);
    }
    return items;
}

void TestDataImportLayer::addItemsToNode(const std::vector<TestDataImportItemLayer*>& items, engine::Node* node)
{
    if (node == nullptr) {
        return;
    }
    const float width = node->getContentSize().width;
    float y = kItemMargin;
    // Runs backwards because y grows upwards. With six rows 100 high, the last row stands at y 10,
    // the one above at 120 and the first at 560; the node ends up 670 high, with a margin above
    // the top row as well.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        TestDataImportItemLayer* item = *it;
        const engine::Size size = item->getContentSize();
        item->setPosition(engine::Vec2((width - size.width) / 2.0f, y));
        node->addChild(item);
        y += size.height + kItemMargin;
    }
    node->setContentSize(engine::Size(width, y));
}

TestDataImportItemLayer* TestDataImportLayer::getItem(int index) const
{
    if (index < 0 || index >= static_cast<int>(_items.size())) {
        return nullptr;
    }
    return _items[static_cast<std::size_t>(index)].get();
}

// ---- requests ---------------------------------------------------------------------------------

void TestDataImportLayer::downloadJson(TestDataImportItemLayer* item)
{
    // A row is thus either processing or waiting, and in the queue at most once, so repeated
    // presses do not send its request twice.
    if (item == nullptr || item == _processingItem.get() || isWaiting(item)) {
        return;
    }
    // The page's one connection drops a request when the next one starts: a row pressed meanwhile
    // waits for the reply of the one before.
    if (_processingItem) {
        _waitingItems.emplace_back(item);
        return;
    }
    sendRequestOf(item);
}

void TestDataImportLayer::sendRequestOf(TestDataImportItemLayer* item)
{
    QOXHttpConnection::RequestParam param = item->requestParam();
    // The row fails before it becomes the processing row, so it cannot block the rows waiting
    // behind it.
    if (param.path.empty()) {
        engine::Log::warning(kTag, "a row without a request asked for one; it fails");
        item->failedProcess(TestDataImportItemLayer::kDownloadFailedText);
        return;
    }
    // Recorded before the request starts, so that a reply finds its row however soon it comes.
    setProcessingItem(item);
    startConnectionByBothDirection(param);
}

void TestDataImportLayer::sendNextWaitingRequest()
{
    // A row without a path fails and leaves no processing row, so the loop goes on to the next
    // one. The first row whose request goes out ends it.
    while (!_processingItem && !_waitingItems.empty()) {
        // The local reference keeps the row alive between leaving the queue and becoming the
        // processing row.
        engine::RefPtr<TestDataImportItemLayer> next = std::move(_waitingItems.front());
        _waitingItems.pop_front();
        sendRequestOf(next.get());
    }
}

bool TestDataImportLayer::isWaiting(const TestDataImportItemLayer* item) const
{
    return std::any_of(_waitingItems.begin(), _waitingItems.end(),
                       [item](const engine::RefPtr<TestDataImportItemLayer>& waiting) { return waiting == item; });
}

TestDataImportItemLayer* TestDataImportLayer::takeItemOfReply(HttpConnector* connector)
{
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject == nullptr || !_processingItem) {
        return nullptr;
    }
    const std::string tag = subject->getRequestParam().tag;
    // On a mismatch the processing row stays in place and goes on waiting. While the row tagged
    // "qox_unit_master" is processing, a reply tagged "qox_command_master" is logged and dropped.
    if (_processingItem->requestParam().tag != tag) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "a reply tagged \"%s\" answers no row's request; ignored",
                            tag.c_str());
        return nullptr;
    }
    TestDataImportItemLayer* item = _processingItem.get();
    // Kept alive by its list until the hand-over is over.
    _processingItem.reset();
    return item;
}

bool TestDataImportLayer::handleSuccess(HttpConnector* connector)
{
    QOXPageLayer::handleSuccess(connector);
    if (TestDataImportItemLayer* item = takeItemOfReply(connector)) {
        QOXHttpConnectionSubject* subject = subjectOf(connector);
        KWJSON* json = subject != nullptr ? subject->getJson() : nullptr;
        // A reply that succeeded but carries no JSON counts as a failed download, so
        // importWithJson gets no null from here.
        if (json != nullptr) {
            item->importWithJson(json);
        } else {
            item->failedProcess(TestDataImportItemLayer::kDownloadFailedText);
        }
    }
    // Called even when the reply matched no row; it then sends nothing as long as another row is
    // still processing.
    sendNextWaitingRequest();
    return true;
}

bool TestDataImportLayer::handleError(HttpConnector* connector)
{
    if (TestDataImportItemLayer* item = takeItemOfReply(connector)) {
        item->failedProcess(TestDataImportItemLayer::kDownloadFailedText);
        // Remembered before handleErrorMin reports the failure, so the alert's retry finds this
        // row last in the list.
        _failedItems.emplace_back(item);
    }
    const bool done = handleErrorMin(connector);
    sendNextWaitingRequest();
    return done;
}

bool TestDataImportLayer::handleNotifyTransfer(HttpConnector* connector)
{
    // When the base returns false, neither the processing row nor the queue is touched and no
    // further request goes out.
    if (!QOXPageLayer::handleNotifyTransfer(connector)) {
        return false;
    }
    if (TestDataImportItemLayer* item = takeItemOfReply(connector)) {
        item->failedProcess(TestDataImportItemLayer::kDownloadFailedText);
    }
    sendNextWaitingRequest();
    return true;
}

void TestDataImportLayer::retryOnceFromNode(engine::Node* /*node*/)
{
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
    if (_failedItems.empty()) {
        return;
    }
    // The newest failure is taken first, to match the alert on top: if row A fails and then row B,
    // the first retry sends B and the second A. Going through startProcess instead of downloadJson
    // also restarts the row's phase and watcher.
    engine::RefPtr<TestDataImportItemLayer> item = std::move(_failedItems.back());
    _failedItems.pop_back();
    // A row pressed again since its failure is already on its way.
    item->startProcess(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}

// ---- leaving ----------------------------------------------------------------------------------

void TestDataImportLayer::closeImportScene(TestDataImportItemLayer* /*item*/)
{
    backToDebugMenu();
}

void TestDataImportLayer::backToDebugMenu()
{
    Debug::Scene::changePageById(kResourceMenuPageId);
}
