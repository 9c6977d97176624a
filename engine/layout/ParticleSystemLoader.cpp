/*
 * Makes a particle system from the file a layout entry names, then applies the entry's blend and
 * the properties common to all nodes. The file is needed at creation, so createNode reads it
 * itself, and a missing or empty name fails before anything is built.
 */
#include "engine/layout/ParticleSystemLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/ParticleSystem.h"

namespace engine {

ParticleSystemLoader* ParticleSystemLoader::create()
{
    auto* loader = new ParticleSystemLoader();
    loader->autorelease();
    return loader;
}

Node* ParticleSystemLoader::createNode(Node* parent, LayoutReader* reader)
{
    (void)parent;
    // createNode is handed no properties, so it asks the reader for those being loaded.
    LayoutProperties* properties = reader->getLoadingProperties();
    std::optional<std::string> file = properties->getString("file");
    if (!file || file->empty()) {
        properties->fail("file", "the particle file");
        return nullptr;
    }
    // A file that is missing or malformed gives no system (with the particle system's log line).
    return ParticleSystem::create(reader->resolvePath(*file));
}

bool ParticleSystemLoader::loadProperties(Node* node, LayoutProperties& properties)
{
    auto* system = dynamic_cast<ParticleSystem*>(node);
    if (system == nullptr) {
        return properties.failWith("the loader of a particle system made a node that is not a ParticleSystem");
    }
    // Without a "blend" the system keeps the one it was created with.
    if (std::optional<BlendFunc> blend = properties.getBlendFunc("blend")) {
        system->setBlendFunc(*blend);
    }
    return NodeLoader::loadProperties(node, properties);
}

} // namespace engine
