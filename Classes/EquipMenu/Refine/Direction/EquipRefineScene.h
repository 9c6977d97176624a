#pragma once

#include "EquipMenu/Make/Direction/ResultDirectionScene.h"

#include <string>

class EquipRefineData;
class KWJSON;

// The result of refining a piece of equipment (scene 14): it fetches the result document, and its
// contents layer plays the tries one after the other and, when the refining succeeded, the
// equipment's level and stats before and after, before it leads back to the web scene with the
// document's result URL.
class EquipRefineScene : public ResultDirectionScene {
public:
    // The server path of the refine result; written by the "pudding" link.
    static std::string _accessUrl;
    // The good reply being built from; set only while initialize() runs.
    static KWJSON* _json;

    ~EquipRefineScene() override;

    bool init() override;

    // Null until a good reply has been read.
    EquipRefineData* getData() const;
    // Takes over the caller's reference (no retain); the one held so far is released.
    void setData(EquipRefineData* data);

    void initialize(KWJSON* json) override;

    // The record of the running refine scene; null when another scene runs or it has none yet.
    static EquipRefineData* runningData();

    std::string getDumpClassName() const override { return "EquipRefineScene"; }

protected:
    const std::string& accessUrl() const override { return _accessUrl; }
    engine::Ref* createRecord(KWJSON* json) override;
    KWLayer* createContentsLayer() override;
    engine::Node* createMaskLayer() override;
    const char* logTag() const override { return "EquipRefineScene"; }
};
