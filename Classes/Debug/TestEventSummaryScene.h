#pragma once

#include "Speak/Direction/EventSummaryScene.h"

#include <string>

// The event summary test (scene 48): the event summary scene without a server. Its document is
// made here from the id the event-summary picker handed over (the event id, music 2, my page as the
// result), the opening is played by the test layer, and the end of the opening, an opening without
// an event or an event without a layout returns to the picker.
class TestEventSummaryScene : public EventSummaryScene {
public:
    static constexpr int kBgmNo = 2;
    static constexpr const char* kResultUrl = "mypage/index";

    ~TestEventSummaryScene() override;

    // The engine's enter, then, while nothing has been read, the document of the handed-over id
    // built. An id that is not a decimal number gives no document: the picker opens again.
    void onEnter() override;

    // The document text for the event id, written by the JSON writer.
    static std::string documentOf(int eventId);

    // The running scene when it is an event summary test scene; null otherwise.
    static TestEventSummaryScene* running();

    std::string getDumpClassName() const override { return "TestEventSummaryScene"; }

protected:
    // The test layer for the event.
    KWLayer* createContentsLayer() override;
    // Back to the picker.
    void contentsLayerMissing() override;
    // BGM_NO as it stands: a test plays the number asked for, with no fall-back.
    int bgmMappingNo() const override;
    const char* logTag() const override { return "TestEventSummaryScene"; }

private:
    void backToPicker();
};
