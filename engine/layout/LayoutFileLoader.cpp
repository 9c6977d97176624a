/*
 * Nests another layout file as a node: the file is read while the node is being created, and this
 * node's own keys are applied to its root afterwards.
 */
#include "engine/layout/LayoutFileLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/layout/LayoutReader.h"

namespace engine {

LayoutFileLoader* LayoutFileLoader::create()
{
    auto* loader = new LayoutFileLoader();
    loader->autorelease();
    return loader;
}

Node* LayoutFileLoader::createNode(Node* parent, LayoutReader* reader)
{
    (void)parent;
    // The path is needed before a node exists, so it comes from the properties the reader is
    // loading at the moment.
    LayoutProperties* properties = reader->getLoadingProperties();
    std::optional<std::string> file = properties->getString("file");
    if (!file || file->empty()) {
        properties->fail("file", "the layout file to nest");
        return nullptr;
    }
    return reader->readNestedFile(reader->resolvePath(*file), properties->getParentSize());
}

bool LayoutFileLoader::loadProperties(Node* node, LayoutProperties& properties)
{
    return NodeLoader::loadProperties(node, properties);
}

} // namespace engine
