#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <string>

// The sell page's badge on a unit icon, hung on it as its custom info node: the Silver the unit
// sells for, centred at the icon's foot.
class QOXUnitIconSellInfo : public engine::Node {
public:
    static constexpr int kTagSellPointLabel = 100;
    static constexpr const char* kFontFile = "fonts/mplus-1c-bold.ttf";

    ENGINE_CREATE_FUNC(QOXUnitIconSellInfo)

    QOXUnitIconSellInfo() = default;
    ~QOXUnitIconSellInfo() override;

    bool init() override { return engine::Node::init(); }

    // Sizes the node to the icon and writes the price, the label made on first use.
    void setup(const engine::Size& iconSize, const std::string& text);
    void setupSellPointLabel(const engine::Size& size, const std::string& text);
    // Nothing before the label exists.
    void setSellPointColor(const engine::Color3B& colour);

    std::string getDumpClassName() const override { return "QOXUnitIconSellInfo"; }
};
