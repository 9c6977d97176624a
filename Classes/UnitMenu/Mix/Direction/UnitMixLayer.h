#pragma once

#include "EquipMenu/Make/Direction/ResultDirectionLayer.h"

#include <string>

class UnitMixResultLayer;

namespace engine {
class Layer;
}

// The contents layer of the training result: the material layout first, then the result layer;
// a skip press takes the materials away and finishes the result at once. Once the result's loop
// has played, the next touch or skip press leaves for the web scene with the record's result URL.
class UnitMixLayer : public ResultDirectionLayer {
public:
    ENGINE_CREATE_FUNC(UnitMixLayer)

    virtual UnitMixResultLayer* createResutLayer();

    // Null once the material half is over.
    engine::Layer* getMaterialLayer() const;
    void setMaterialLayer(engine::Layer* layer);
    UnitMixResultLayer* getResultLayer() const;
    // Held until this layer goes.
    void setResultLayer(UnitMixResultLayer* layer);

    std::string getDumpClassName() const override { return "UnitMixLayer"; }

protected:
    engine::Node* createMaterialNode() override;
    engine::Node* createResultNode() override;
    void handleCompletion(const std::string& name, engine::Node* node) override;
    void skipDirection() override;
    std::string resultUrl() const override;
};
