#pragma once

#include "EquipMenu/Make/Direction/ResultDirectionScene.h"

#include <string>

class KWJSON;
class UnitEvolutionData;

// The result of an evolution (scene 17): it fetches the result document, and its contents layer
// plays the base unit with its materials, then the evolved unit with its rarity and the server's
// message, before it leads back to the web scene with the document's result URL.
class UnitEvolutionScene : public ResultDirectionScene {
public:
    // The server path of the evolution result; written by the "evo" link.
    static std::string _accessUrl;
    // The good reply being built from; set only while initialize() runs.
    static KWJSON* _json;

    ~UnitEvolutionScene() override;

    bool init() override;

    // Null until a good reply has been read.
    UnitEvolutionData* getData() const;
    // Takes over the caller's reference (no retain); the one held so far is released.
    void setData(UnitEvolutionData* data);

    void initialize(KWJSON* json) override;

    std::string getDumpClassName() const override { return "UnitEvolutionScene"; }

protected:
    const std::string& accessUrl() const override { return _accessUrl; }
    engine::Ref* createRecord(KWJSON* json) override;
    KWLayer* createContentsLayer() override;
    engine::Node* createMaskLayer() override;
    const char* logTag() const override { return "UnitEvolutionScene"; }
};
