#pragma once

#include "Debug/Page/TestDataImportItemLayer.h"
#include "Debug/Page/TestDataImportItemObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"

#include <deque>
#include <string>
#include <vector>

class HttpConnector;

namespace engine {
class Node;
class ScrollView;
} // namespace engine

// Debug page 29, the master-data import: a scrolling list of rows, one per master table (the two
// battle test tables and the menu's unit, command and equipment tables) and a BACK row. Each row's
// button downloads its table from the server and writes it on the device.
//
// The page sends one request at a time through its connection. A row pressed while another row's
// request is out waits its turn, and every reply is handed to the row whose request tag it carries,
// so one table's reply is never saved as another. A request that fails ends its row in the failed
// phase; the retry of the common error alert sends that row's request again.
class TestDataImportLayer : public QOXPageLayer, public TestDataImportItemObserver {
public:
    static constexpr int kPageId = 29;
    static constexpr int kResourceMenuPageId = 28;
    static constexpr float kSetupDelay = 0.2f;
    static constexpr const char* kSetupMessage = "Please waiting for setup.";
    static constexpr float kMessageFontSize = 30.0f;
    static constexpr float kItemMargin = 10.0f;

    ENGINE_CREATE_FUNC(TestDataImportLayer)

    ~TestDataImportLayer() override;

    bool init() override;
    // The page's enter, then the set-up message; the rows are built 0.2 seconds later.
    void onEnter() override;

    // A white, centred message as large as the layer.
    void showMessage(const std::string& text);
    // The rows in a vertical scroll view as large as the layer, scrolled to the top row; the rows of
    // an earlier build and their requests are dropped.
    void initSubLayers();
    void initSubLayersByScheduler(float dt);
    // The six rows, top row first, built and owned by this page.
    std::vector<TestDataImportItemLayer*> createItems();
    // Places the rows from the last one up, 10 points apart, centred across the node, which
    // becomes as high as they need.
    void addItemsToNode(const std::vector<TestDataImportItemLayer*>& items, engine::Node* node);

    void downloadJson(TestDataImportItemLayer* item) override;
    void closeImportScene(TestDataImportItemLayer* item) override;
    // Shows the resource menu page.
    void backToDebugMenu();

    // The page base's handling, then the reply to the row whose request it answers; the next waiting
    // row's request goes out.
    bool handleSuccess(HttpConnector* connector) override;
    // The row whose request failed ends in the failed phase; the page base's error handling reports
    // the failure.
    bool handleError(HttpConnector* connector) override;
    // A redirect that leaves the page is followed; otherwise the row imported nothing and failed.
    bool handleNotifyTransfer(HttpConnector* connector) override;
    // The retry of the error alert: the decide sound, then the failed row's request once more.
    void retryOnceFromNode(engine::Node* node) override;

    // The row whose request is out; null when none is.
    TestDataImportItemLayer* getProcessingItem() const { return _processingItem.get(); }
    void setProcessingItem(TestDataImportItemLayer* item) { _processingItem = item; }
    const std::vector<engine::RefPtr<TestDataImportItemLayer>>& getItems() const { return _items; }
    // The row of that index, top row 0; null before the rows are built or past the last row.
    TestDataImportItemLayer* getItem(int index) const;
    engine::ScrollView* getScrollView() const { return _scrollView; }

    std::string getDumpClassName() const override { return "TestDataImportLayer"; }

private:
    void sendRequestOf(TestDataImportItemLayer* item);
    void sendNextWaitingRequest();
    // The processing row whose request tag the connector's request carries; it stops being the
    // processing row. Null, with a log line, for a reply no row waits for.
    TestDataImportItemLayer* takeItemOfReply(HttpConnector* connector);
    bool isWaiting(const TestDataImportItemLayer* item) const;

    std::vector<engine::RefPtr<TestDataImportItemLayer>> _items;
    engine::RefPtr<TestDataImportItemLayer> _processingItem;
    std::deque<engine::RefPtr<TestDataImportItemLayer>> _waitingItems;
    // The rows whose failure alerts are open, the newest (the alert on top) last.
    std::vector<engine::RefPtr<TestDataImportItemLayer>> _failedItems;
    engine::ScrollView* _scrollView = nullptr;
};
