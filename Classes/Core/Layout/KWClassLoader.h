#pragma once

#include <new>

namespace engine {
class LayoutReader;
class Node;
} // namespace engine

// The loader of one game class: it makes that class where the engine loader it derives from
// would make the engine's own kind, so the kind's properties then load onto the game class as
// they would onto the engine's node. Each game loader derives from it under its own name,
//
//     class KWMenuLoader : public KWClassLoader<KWMenuLoader, engine::MenuLoader, KWMenu> {};
//
// and is registered in the node-loader library under the class's name by whoever reads the file.
template <typename Self, typename BaseLoader, typename NodeClass> class KWClassLoader : public BaseLoader {
public:
    // Autoreleased; null when out of memory.
    static Self* create()
    {
        auto* loader = new (std::nothrow) Self();
        if (loader) {
            loader->autorelease();
        }
        return loader;
    }

    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override
    {
        (void)parent;
        (void)reader;
        return NodeClass::create();
    }
};
