#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class Node;
} // namespace engine

class GardenObject;

// The garden's front: the fore effects and the units' speech balloons, drawn over every garden
// object.
class GardenForeLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(GardenForeLayer)

    // The fore effects of the garden dictionary's "view" "effect_fore" list.
    virtual void setup(engine::Dictionary* garden);
    // As GardenBGLayer::updateEffects, for the fore effects.
    virtual void updateEffects(engine::Array* paths);
    // A balloon with the text over the object, shown for 2 seconds; nothing for an empty text or a
    // null object.
    virtual void showSerif(GardenObject* object, const std::string& text);

    // The effect children of the layer (nodes named by their layout path) become the listed
    // layouts, in list order: a node still listed is kept as it is, running; an unlisted one is
    // dropped; a new path gets a new node. Empty entries and paths that are refused or cannot be
    // loaded are skipped. Nothing for a null layer or list.
    static void updateEffectsOf(engine::Node* layer, engine::Array* paths);
    // The garden dictionary's "view"; null without one.
    static engine::Dictionary* viewOf(engine::Dictionary* garden);

    std::string getDumpClassName() const override { return "GardenForeLayer"; }
};
