#pragma once

#include "engine/layout/LayerLoader.h"

#include <new>

// The layer loader of one scene-layout effect class: the layout reader builds the root of that
// class's layouts with it, so the root is an object of the effect's own class and loads its size,
// position and the other layer properties as an engine layer does. Each named loader derives from
// it with its own type and its effect's.
template <typename Loader, typename Effect> class BattleCCBEffectLoaderOf : public engine::LayerLoader {
public:
    static Loader* create()
    {
        auto* loader = new (std::nothrow) Loader();
        if (loader != nullptr) {
            loader->autorelease();
        }
        return loader;
    }

    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override
    {
        (void)parent;
        (void)reader;
        return Effect::create();
    }
};
