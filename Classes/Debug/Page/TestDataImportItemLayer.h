#pragma once

#include "Connection/QOXHttpConnection.h"

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

#include <string>

class KWJSON;
class TestDataImportItemObserver;

namespace engine {
class ControlButton;
class Label;
class LayerColor;
class Node;
class Ref;
} // namespace engine

// One row of the master-data import: a white band with a title, a status line telling whether the
// row's file is on the device, and a button. Pressing it sends the row's request through its owner;
// a per-frame watcher then waits for the row to reach the completed or failed phase and refreshes the
// status line. The base row has no request, imports nothing and shows no status.
class TestDataImportItemLayer : public engine::Layer {
public:
    enum Phase : int {
        PHASE_IDLE = 0,
        PHASE_PROCESSING = 1,
        PHASE_COMPLETED = 2,
        PHASE_FAILED = 3,
    };

    static constexpr float kRowHeight = 100.0f;
    static constexpr int kStartButtonTag = 1;
    static constexpr int kStatusLabelTag = 4370;
    static constexpr const char* kFont = "Helvetica-Bold";
    static constexpr float kFontSize = 24.0f;
    static constexpr const char* kNoFileText = "file none.";
    static constexpr const char* kNoDataText = "No data. Please download.";
    static constexpr const char* kSaveFailedText = "File save failed.";
    static constexpr const char* kDownloadFailedText = "Download failed.";

    ~TestDataImportItemLayer() override;

    // The layer's init; the row is as large as the visible area until initSubLayers.
    bool init() override;
    // The layer's enter, then the status line is refreshed.
    void onEnter() override;

    virtual void setBGOpacity(std::uint8_t opacity);
    // The button's press: the row enters the processing phase, its watcher starts and the owner
    // sends its request. Nothing while the row's request is under way.
    virtual void startProcess(engine::Ref* sender, engine::Control::EventType event);
    // The row becomes (its width) x 100 over a transparent white band.
    virtual void initSubLayers();
    // The row's request path and tag; the base row has none and leaves the request as it is.
    virtual void setRequestParam(QOXHttpConnection::RequestParam& param);
    // The reply of the row's request into the row's table; nothing for the base row.
    virtual void importWithJson(KWJSON* json);
    // The status line from the row's file; nothing for the base row.
    virtual void updateDataStatus();
    // A bold title label at the node's top-left corner.
    virtual engine::Label* createTitleLabel(engine::Node* node, const std::string& title);
    // The watcher stops and the status line is refreshed.
    virtual void completedPhase();
    // One frame of the watcher: a row that completed or failed is done with.
    virtual void watchingPhase(float dt);
    virtual int getPhase() const { return _phase; }
    virtual void setPhase(int phase) { _phase = phase; }
    virtual std::string getMessage() const { return _message; }
    virtual void setMessage(const std::string& message) { _message = message; }
    virtual engine::LayerColor* getBG() const { return _background; }
    virtual void setBG(engine::LayerColor* background) { _background = background; }

    // The request's own failure: the message says so and the row ends in the failed phase.
    void failedProcess(const std::string& message);
    void setOwner(TestDataImportItemObserver* owner) { _owner = owner; }
    TestDataImportItemObserver* getOwner() const { return _owner; }
    void startWatching();
    void endWatching();
    bool isWatching() const { return _watching; }
    // A button of the common button pictures, anchor (1, 0), one and a half times its natural size,
    // whose touch-up-inside presses the target's startProcess. Null when it cannot be made.
    engine::ControlButton* createStartButton(const char* title, int tag, float size, TestDataImportItemLayer* target);

    // The row's request as setRequestParam fills it; its path is empty for a row without one.
    QOXHttpConnection::RequestParam requestParam();
    engine::Label* getStatusLabel() const;
    engine::ControlButton* getStartButton() const;

    std::string getDumpClassName() const override { return "TestDataImportItemLayer"; }

protected:
    // The layout of the table rows: the base band, the "DL" button, the status line and the title.
    void initTableRow(const std::string& title);
    // The status line: the text in green when the file exists, else the no-data text in red. In the
    // failed phase the failure's message in red.
    void showFileStatus(bool fileExists, const std::string& text);
    // The path and tag of a table row.
    static void fillRequest(QOXHttpConnection::RequestParam& param, const char* path, const char* tag);

private:
    TestDataImportItemObserver* _owner = nullptr;
    int _phase = PHASE_IDLE;
    std::string _message;
    engine::LayerColor* _background = nullptr;
    bool _watching = false;
};
