#pragma once

#include "EquipMenu/Make/Direction/ResultDirectionLayer.h"

#include <string>

class UnitMixMaterialLayer;
class UnitMixResultLayer;

namespace engine {
class Layer;
}

// The contents layer of the training result: the material layout first, then the result layer;
// a skip press finishes the result at once. Once the result's loop has played, the next touch
// or skip press leaves for the web scene with the record's result URL. Without a material layout
// the result starts at once; without a result layout the direction is done at once.
class UnitMixLayer : public ResultDirectionLayer {
public:
    ENGINE_CREATE_FUNC(UnitMixLayer)

    ~UnitMixLayer() override;

    // The material layer as a child, the touches, the skip button, the result layer (held, not yet
    // a child) and the keys, then the engine's enter.
    void onEnter() override;

    virtual UnitMixResultLayer* createResutLayer();

    // Null once the material half is over.
    engine::Layer* getMaterialLayer() const { return _materialLayer; }
    void setMaterialLayer(engine::Layer* layer) { _materialLayer = layer; }
    UnitMixResultLayer* getResultLayer() const { return _resultLayer; }
    // Held until this layer goes.
    void setResultLayer(UnitMixResultLayer* layer);

    std::string getDumpClassName() const override { return "UnitMixLayer"; }

protected:
    void handleCompletion(const std::string& name, engine::Node* node) override;
    void skipDirection() override;
    std::string resultUrl() const override;

private:
    void removeMaterialLayer();
    void showResultLayer();

    engine::Layer* _materialLayer = nullptr;
    UnitMixResultLayer* _resultLayer = nullptr;
    bool _entered = false;
};
