#pragma once

#include "engine/base/Ref.h"

#include <new>

namespace engine {
class LayoutReader;
class Node;
} // namespace engine

// The node loader of one game class for layout files. Base is the engine's loader of the class's
// kind (a label loader for a label class, ...), so the file's properties of that kind load onto
// the class as onto the engine's node; Self is the loader class that derives from this template:
//
//   class CCBLabelTTFShadowLoader : public ClassNodeLoader<CCBLabelTTFShadowLoader, CCBLabelTTFShadow,
//                                                          engine::LabelLoader> {};
//
// createNode constructs the class, runs its init() and hands it back autoreleased; null when init
// fails, which fails the read. Loaders are registered by their callers under the class name.
template <typename Self, typename T, typename Base> class ClassNodeLoader : public Base {
public:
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
        return engine::createWithInit<T>();
    }
};
