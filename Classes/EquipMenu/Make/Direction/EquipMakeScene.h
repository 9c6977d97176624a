#pragma once

#include "EquipMenu/Make/Direction/ResultDirectionScene.h"

#include <string>

class EquipMakeData;
class KWJSON;

// The result of making a piece of equipment (scene 15): it fetches the result document, and its
// contents layer plays the materials used, then the equipment made or the failure, before it
// leads back to the web scene with the document's result URL.
class EquipMakeScene : public ResultDirectionScene {
public:
    // The server path of the make result; written by the "make" link.
    static std::string _accessUrl;
    // The good reply being built from; set only while initialize() runs.
    static KWJSON* _json;

    ~EquipMakeScene() override;

    bool init() override;

    // Null until a good reply has been read.
    EquipMakeData* getData() const;
    // Takes over the caller's reference (no retain); the one held so far is released.
    void setData(EquipMakeData* data);
    // The record of the running scene when it is this one; null otherwise.
    static EquipMakeData* runningData();

    void initialize(KWJSON* json) override;

    std::string getDumpClassName() const override { return "EquipMakeScene"; }

protected:
    const std::string& accessUrl() const override { return _accessUrl; }
    engine::Ref* createRecord(KWJSON* json) override;
    KWLayer* createContentsLayer() override;
    engine::Node* createMaskLayer() override;
    const char* logTag() const override { return "EquipMakeScene"; }
};
