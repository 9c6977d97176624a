#pragma once

#include "QOX/Common/QOXPagingNavigationMark.h"

#include "engine/base/Color.h"
#include "engine/scene/DrawNode.h"

#include <string>

// A drawn paging dot: one dot of its radius and colour, at 0.3 of the colour's alpha while passive.
class QOXPagingNavigationMarkDraw : public engine::DrawNode, public QOXPagingNavigationMark {
public:
    static constexpr float kDefaultRadius = 2.0f;
    static constexpr float kPassiveAlphaFactor = 0.3f;

    ENGINE_CREATE_FUNC(QOXPagingNavigationMarkDraw)

    // The radius (2 for one of 0 or less) and the colour.
    void setup(float radius, const engine::Color4F& color);

    void arrange(const engine::Vec2& position) override { setPosition(position); }
    void setActiveState() override;
    void setPassiveState() override;

    float getRadius() const { return _radius; }
    const engine::Color4F& getColor4F() const { return _color; }

    std::string getDumpClassName() const override { return "QOXPagingNavigationMarkDraw"; }

private:
    void drawMark(const engine::Color4F& color);

    float _radius = 0.0f;
    engine::Color4F _color{1.0f, 1.0f, 1.0f, 1.0f};
};
