#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include "engine/actions/CallFuncN.h"

#include <string>

class KWJSON;
class KWLayer;

namespace engine {
class HttpClient;
class HttpResponse;
class Ref;
} // namespace engine

// The shape of every scene that shows the animated result of something the player confirmed on a
// server page: it posts its class-wide access path (with the login blob) behind the busy
// indicator, reads the Base64 JSON reply and branches on its code (the result, the store alert,
// maintenance, or the contact alert that leads to the title; no reply at all offers a retry).
// A good reply builds the scene's record, its contents layer and its footer mask and starts its
// music; the record is released when the scene leaves the stage.
//
// A scene keeps its own access path and says what to build through the hooks below.
class ResultDirectionScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    static constexpr int kReplyOK = 100000;
    static constexpr int kReplyStore = 999996;
    static constexpr int kReplyMaintenance = 999998;
    static constexpr const char* kContactCaption = "O K";
    static constexpr const char* kAppName = "DuskHollow";
    static constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";
    // The music every direction plays, from the sound mapping table.
    static constexpr int kBgmMappingNo = 2;
    static constexpr int kKeepMusic = -1;
    static constexpr int kAlertZOrder = 4;
    // The contents states of the layer-change interface.
    static constexpr int kStateFetch = 1;
    static constexpr int kStatePlay = 2;

    ~ResultDirectionScene() override;

    // Fetches the result document while none has been read.
    void onEnter() override;
    // The engine's exit (the children leave first, and may still read the record), then the record
    // is released.
    void onExit() override;
    // Plays the decide sound, then opens the title.
    void toTitle(engine::Node* sender) override;
    // State 1: the document fetched while none has been read, then state 2 asked for; state 2:
    // the running contents layer marked as running. No new layer either way.
    KWLayer* changeToContentsLayer() override;

    // The result document from the access path, behind the busy indicator. A path that is not one
    // on the game server is not sent: the contact alert shows instead.
    void requestResult();
    // Alert callbacks.
    void retry(engine::Node* node);
    void openStore(engine::Node* node);

    // The contents layer the good reply built; null before one.
    KWLayer* contentsLayer() const;
    // The record of the last good reply, null before one.
    engine::Ref* getRecord() const { return _record; }

    // Builds the scene from a good reply: the record (kept), the contents layer pushed on the
    // contents stack, the footer mask, the busy indicator hidden and the music started. A record
    // or contents layer that cannot be made ends in the contact alert.
    virtual void initialize(KWJSON* json);

    // The alert an unreadable reply, a refused path or a refused link gets: "O K" leads to the title.
    void showContactAlert();

protected:
    ResultDirectionScene() = default;

    // ---- hooks ---------------------------------------------------------------------------------
    // The scene class's access path, as its native action stored it.
    virtual const std::string& accessUrl() const = 0;
    // How often a missing reply is sent again before the retry alert; below 0 the request
    // layer's own count.
    virtual int resendCount() const { return -1; }
    // Whether a result has been read (entering again then fetches nothing).
    virtual bool isResultRead() const { return _record != nullptr; }
    // The record set up from the document, autoreleased; null when it cannot be made.
    virtual engine::Ref* createRecord(KWJSON* json);
    // The contents layer, autoreleased; null when it cannot be made.
    virtual KWLayer* createContentsLayer();
    // The footer mask, autoreleased; null for none.
    virtual engine::Node* createMaskLayer();
    // Gives the contents layer its place in the frame before it is pushed.
    virtual void placeContentsLayer(KWLayer* layer);
    // What a kept record without a contents layer leads to: by default the contact alert.
    virtual void contentsLayerMissing();
    // The sound mapping number of the music; kKeepMusic leaves the music that plays (and the one
    // waiting to be set) as it is.
    virtual int bgmMappingNo() const { return kBgmMappingNo; }
    // The tag the scene's log lines go under.
    virtual const char* logTag() const { return "ResultDirectionScene"; }

    // ---- pieces the scenes share ---------------------------------------------------------------
    // Takes over the caller's reference to the record (no retain); the one held so far is released.
    void setRecord(engine::Ref* record);
    void showAlert(const std::string& message, engine::SEL_CALLFUNCN callback, const char* caption = nullptr);
    void showRetryAlert(engine::SEL_CALLFUNCN callback);
    void showStoreAlert();
    void handOverToMaintenance(KWJSON* reply);
    // Makes the music of the mapping number the next background music and plays it.
    static void playMusic(int mappingNo);
    // The scene's music (bgmMappingNo), unless it keeps the music that plays.
    void startMusic();

private:
    void onResultReply(engine::HttpClient* client, const engine::HttpResponse* response);

    engine::Ref* _record = nullptr;
};
