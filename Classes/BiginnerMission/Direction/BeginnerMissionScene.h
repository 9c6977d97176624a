#pragma once

#include "EquipMenu/Make/Direction/ResultDirectionScene.h"

#include <string>

class BeginnerMissionData;
class KWJSON;

// The beginner-mission result (scene 19): it fetches the mission sheet and shows the board of the
// nine missions, whose own states lead back to the web scene with the sheet's result URL. The
// music that was playing goes on.
class BeginnerMissionScene : public ResultDirectionScene {
public:
    // The server path of the mission sheet; written by the "bm" link.
    static std::string _accessUrl;

    ~BeginnerMissionScene() override;

    bool init() override;

    // Null until a good reply has been read.
    BeginnerMissionData* getData() const;
    // Takes over the caller's reference (no retain); the one held so far is released.
    void setData(BeginnerMissionData* data);

    std::string getDumpClassName() const override { return "BeginnerMissionScene"; }

protected:
    const std::string& accessUrl() const override { return _accessUrl; }
    engine::Ref* createRecord(KWJSON* json) override;
    KWLayer* createContentsLayer() override;
    engine::Node* createMaskLayer() override;
    int bgmMappingNo() const override { return kKeepMusic; }
    const char* logTag() const override { return "BeginnerMissionScene"; }
};
