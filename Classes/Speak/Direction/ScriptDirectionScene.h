#pragma once

#include "EquipMenu/Make/Direction/ResultDirectionScene.h"

#include <string>

class KWJSON;

namespace engine {
class Node;
}

// The frame of the scenes that play a script the server wrote (the story, the event opening):
// fetched and branched on as every direction's result is, but the good reply is held in the scene
// class's own class-wide slot while the scene is built from it, the contents layer keeps the place
// its layout gives it, and the scene leaves through the script's result URL.
class ScriptDirectionScene : public ResultDirectionScene {
public:
    // Holds the reply (one reference) in the class's slot while the base builds from it; the slot
    // is released and cleared again before this returns, so nothing later reads a document that
    // is gone.
    void initialize(KWJSON* json) override;

    // Follows the script's result URL (alert callback too); a link that may not be followed gets
    // the contact alert instead.
    void followResultUrl(engine::Node* sender = nullptr);

    // The music a script falls back to when its own number has no file.
    static constexpr int kFallbackBgmNo = 7;
    // The mapping number itself when the sound mapping names a file for it that exists, else
    // kFallbackBgmNo.
    static int playableBgmNo(int mappingNo);

protected:
    ScriptDirectionScene() = default;

    // The class-wide slot of the scene class's reply document.
    virtual KWJSON*& replySlot() const = 0;
    // Where the script leads when it ends; its default before a script was read.
    virtual std::string resultUrl() const = 0;
    // The layer's own layout places it.
    void placeContentsLayer(KWLayer* layer) override;
};
