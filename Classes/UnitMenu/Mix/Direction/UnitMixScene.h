#pragma once

#include "EquipMenu/Make/Direction/ResultDirectionScene.h"

#include <string>

class KWJSON;
class UnitMixData;

// The result of a training or a limit break (scene 16): it fetches the result document, and its
// contents layer plays the materials used and then the unit's gains before it leads back to the
// web scene with the document's result URL. Both kinds are shown the same way.
class UnitMixScene : public ResultDirectionScene {
public:
    // The server path of the result; written by the "mix" and "breakt" links.
    static std::string _accessUrl;
    // 1 for a mix, 2 for a limit break; written by the same links. It changes nothing in the scene.
    static int _type;
    // The good reply being built from; set only while initialize() runs.
    static KWJSON* _json;

    ~UnitMixScene() override;

    bool init() override;

    // Null until a good reply has been read.
    UnitMixData* getData() const;
    // Takes over the caller's reference (no retain); the one held so far is released.
    void setData(UnitMixData* data);

    void initialize(KWJSON* json) override;

    std::string getDumpClassName() const override { return "UnitMixScene"; }

protected:
    const std::string& accessUrl() const override { return _accessUrl; }
    engine::Ref* createRecord(KWJSON* json) override;
    KWLayer* createContentsLayer() override;
    engine::Node* createMaskLayer() override;
    const char* logTag() const override { return "UnitMixScene"; }
};
