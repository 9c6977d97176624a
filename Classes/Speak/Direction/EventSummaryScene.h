#pragma once

#include "Speak/Direction/ScriptDirectionScene.h"

#include <string>

class EventSummaryData;
class KWJSON;

// The event summary scene (scene 20): it fetches the event's opening script from its access path
// and plays the event's own layout in its one contents layer, under the event's footer mask, with
// the script's music. A script without an event (EVENT_ID -1), or whose event has no layout that
// loads, goes straight on to its result URL; its music starts all the same.
class EventSummaryScene : public ScriptDirectionScene {
public:
    // The event id of a script without an opening to play.
    static constexpr int kNoEvent = -1;

    // The server path of the event summary; written by the "eventop" link.
    static std::string _accessUrl;
    // The good reply, held only while initialize() builds the opening from it.
    static KWJSON* _json;

    ~EventSummaryScene() override;

    bool init() override;

    // The script of the opening on show; null until a good reply has been read. The scene keeps
    // its own reference to what is set (a caller keeps its own), and lets it go when it leaves the
    // stage, after its children.
    virtual EventSummaryData* getData() const;
    virtual void setData(EventSummaryData* data);

    // The running scene when it is an event summary scene; null otherwise.
    static EventSummaryScene* running();

    std::string getDumpClassName() const override { return "EventSummaryScene"; }

protected:
    const std::string& accessUrl() const override { return _accessUrl; }
    KWJSON*& replySlot() const override { return _json; }
    std::string resultUrl() const override;
    bool isResultRead() const override { return getData() != nullptr; }
    engine::Ref* createRecord(KWJSON* json) override;
    KWLayer* createContentsLayer() override;
    engine::Node* createMaskLayer() override;
    void contentsLayerMissing() override;
    // BGM_NO when the sound mapping names a file for it that exists, else kFallbackBgmNo.
    int bgmMappingNo() const override;
    const char* logTag() const override { return "EventSummaryScene"; }
};
