#pragma once

#include "EquipMenu/Make/Direction/ResultDirectionLayer.h"

#include <string>

class UnitEvolutionResultLayer;

namespace engine {
class Layer;
}

// The contents layer of the evolution result: the material layout first, then the result layer
// over it; the direction is done when the result's "start" has played, or at once on a skip,
// which jumps the result to its loop and leaves the materials where they are. Once done, the
// next touch or skip press leaves for the web scene with the record's result URL.
class UnitEvolutionLayer : public ResultDirectionLayer {
public:
    ENGINE_CREATE_FUNC(UnitEvolutionLayer)

    engine::Layer* getMaterialLayer() const;
    void setMaterialLayer(engine::Layer* layer);
    UnitEvolutionResultLayer* getResultLayer() const;
    // Held until this layer goes.
    void setResultLayer(UnitEvolutionResultLayer* layer);

    std::string getDumpClassName() const override { return "UnitEvolutionLayer"; }

protected:
    engine::Node* createMaterialNode() override;
    engine::Node* createResultNode() override;
    void handleCompletion(const std::string& name, engine::Node* node) override;
    void skipDirection() override;
    std::string resultUrl() const override;
};
