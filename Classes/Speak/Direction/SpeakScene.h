#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

class SpeakData;
class SpeakLayer;

// The story scene (scene 13): it fetches the story script from its access path and plays it in its
// one contents layer, the story player.
class SpeakScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    // The server path from which the scene loads its story document; written by the "story" link.
    static std::string _accessUrl;

    ~SpeakScene() override;

    KWLayer* changeToContentsLayer() override;

    // The script of the story on show; null until a good reply has been read. Set does not retain.
    virtual SpeakData* getSpeakData() const { return _speakData; }
    virtual void setSpeakData(SpeakData* speakData) { _speakData = speakData; }
    // The player layer on the contents stack; null before the script was read. Not retained.
    SpeakLayer* getSpeakLayer() const { return _speakLayer; }
    void setSpeakLayer(SpeakLayer* speakLayer) { _speakLayer = speakLayer; }
    // The index of the message the player shows; 0 without a player.
    int getTalkIndex() const;

    // The alert an unreadable reply or a refused link gets: its "O K" leads to the title.
    void showContactAlert();

    // The running scene when it is a story scene; null otherwise.
    static SpeakScene* running();

private:
    SpeakData* _speakData = nullptr;
    SpeakLayer* _speakLayer = nullptr;
};
