#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

// A plain grouping node whose opacity fades its children with it (cascading opacity), so a
// layout can fade a whole group through one node.
class KWNodeRGBA : public engine::Node {
public:
    ENGINE_CREATE_FUNC(KWNodeRGBA)

    KWNodeRGBA() = default;

    bool init() override;

    std::string getDumpClassName() const override { return "KWNodeRGBA"; }
};
