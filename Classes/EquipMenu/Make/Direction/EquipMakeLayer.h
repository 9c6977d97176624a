#pragma once

#include "EquipMenu/Make/Direction/ResultDirectionLayer.h"

#include <string>

class EquipMakeMaterialLayer;
class EquipMakeResultLayer;

// The contents layer of the equipment make result: the material layout first; at the end of its
// "start" the ending (the made equipment or the failure) is added and, when the materials were
// skipped, skipped at once. Once the ending's "start" has ended, the next touch leaves for the
// web scene with the record's result URL. The skip buttons are the layouts' own.
class EquipMakeLayer : public ResultDirectionLayer {
public:
    ENGINE_CREATE_FUNC(EquipMakeLayer)

    // Null for a count without a layout.
    EquipMakeMaterialLayer* getMaterialLayer() const;
    void setMaterialLayer(EquipMakeMaterialLayer* layer);
    // The success or miss layer; held until this layer goes.
    EquipMakeResultLayer* getResultLayer() const;
    void setResultLayer(EquipMakeResultLayer* layer);

    std::string getDumpClassName() const override { return "EquipMakeLayer"; }

protected:
    engine::Node* createMaterialNode() override;
    engine::Node* createResultNode() override;
    void handleCompletion(const std::string& name, engine::Node* node) override;
    void skipDirection() override;
    bool showsSkipButton() const override { return false; }
    std::string resultUrl() const override;
};
