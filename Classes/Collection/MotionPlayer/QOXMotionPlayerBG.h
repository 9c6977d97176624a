#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"

#include <string>

// The viewer's background: one colour layer behind the unit, coloured by the background changer.
class QOXMotionPlayerBG : public engine::Node {
public:
    ENGINE_CREATE_FUNC(QOXMotionPlayerBG)

    QOXMotionPlayerBG() = default;
    ~QOXMotionPlayerBG() override;

    // The node's, then the colour layer.
    bool init() override;
    // The colour layer's colour; its opacity stays.
    void setColor(const engine::Color3B& color) override;

    virtual engine::LayerColor* getColorLayer() const { return _colorLayer.get(); }

    void initSubLayers();
    // The colour layer covering the size from the origin, opaque black.
    void setupSubLayers(const engine::Size& size);

    std::string getDumpClassName() const override { return "QOXMotionPlayerBG"; }

private:
    engine::RefPtr<engine::LayerColor> _colorLayer;
};
