#pragma once

#include "Speak/Direction/ScriptDirectionScene.h"

#include <string>

class KWJSON;
class SpeakData;
class SpeakLayer;

// The story scene (scene 13): it fetches the story script from its access path and plays it in its
// one contents layer, the story player, under the story's footer mask. It plays no music of its
// own: the player plays each message's. A script without any message is refused: one alert, then
// its result URL.
class SpeakScene : public ScriptDirectionScene {
public:
    // The server path from which the scene loads its story document; written by the "story" link.
    static std::string _accessUrl;
    // The good reply, held only while initialize() builds the story from it.
    static KWJSON* _json;

    ~SpeakScene() override;

    bool init() override;
    // The children (the player and its stage) leave first, then the script is released.
    void onExit() override;

    // The script of the story on show; null until a good reply has been read. The scene keeps its
    // own reference to what is set (a caller keeps its own), and lets it go when it leaves the
    // stage, after its children.
    virtual SpeakData* getSpeakData() const;
    virtual void setSpeakData(SpeakData* speakData);
    // The player layer on the contents stack; null before the script was read. Not retained.
    SpeakLayer* getSpeakLayer() const { return _speakLayer; }
    void setSpeakLayer(SpeakLayer* speakLayer) { _speakLayer = speakLayer; }
    // The index of the message the player shows; 0 without a player.
    int getTalkIndex() const;

    // The running scene when it is a story scene; null otherwise.
    static SpeakScene* running();

    std::string getDumpClassName() const override { return "SpeakScene"; }

protected:
    const std::string& accessUrl() const override { return _accessUrl; }
    KWJSON*& replySlot() const override { return _json; }
    std::string resultUrl() const override;
    bool isResultRead() const override { return getSpeakData() != nullptr; }
    engine::Ref* createRecord(KWJSON* json) override;
    KWLayer* createContentsLayer() override;
    engine::Node* createMaskLayer() override;
    void contentsLayerMissing() override;
    int bgmMappingNo() const override { return kKeepMusic; }
    const char* logTag() const override { return "SpeakScene"; }

private:
    SpeakLayer* _speakLayer = nullptr;
};
