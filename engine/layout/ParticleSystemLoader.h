#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "ParticleSystem": "file" (the particle property list, required) and "blend"; the
// generic position replaces the file's source position when the layout gives one.
class ParticleSystemLoader : public NodeLoader {
public:
    static ParticleSystemLoader* create();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool loadProperties(Node* node, LayoutProperties& properties) override;
};

} // namespace engine
