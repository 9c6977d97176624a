#pragma once

#include "engine/base/Color.h"

#include <cstdint>

namespace engine {
class Node;
}

// The translucent rectangle that shows where a touch or collision area lies while its debug
// switch is on: a colour layer over the owner's content, kept as the owner's child under one tag.
class AreaDebugRectangle {
public:
    static constexpr int kTag = 1234;
    // The garden stays visible through it.
    static constexpr std::uint8_t kOpacity = 64;

    // Removes the rectangle the owner shows, if any, and when `visible` adds one of that colour
    // covering the owner's content. A null owner is ignored.
    static void show(engine::Node* owner, bool visible, const engine::Color3B& color);
    // Gives the owner's rectangle the owner's content size and returns it; null when the owner
    // shows none (or is null).
    static engine::Node* fit(engine::Node* owner);
};
