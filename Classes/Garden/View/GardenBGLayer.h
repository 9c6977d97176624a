#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

// The garden's back: the sky and ground pictures of its layout file and the background effects,
// drawn behind every garden object. A picture that cannot be loaded leaves the one shown.
class GardenBGLayer : public CCBCustomLayer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kClassName = "GardenBGLayer";
    static constexpr const char* kLayoutFile = "ccbi/garden/GardenBGLayer.ccbi";
    static constexpr const char* kMemberSky = "Sky";
    static constexpr const char* kMemberGround = "Ground";

    ENGINE_CREATE_FUNC(GardenBGLayer)

    GardenBGLayer() = default;
    ~GardenBGLayer() override;

    // The layer read from its layout file; null (with a log line) when the file cannot be read or
    // its root is of another class.
    static GardenBGLayer* createFromCcbi();

    // Sky, ground and background effects of the garden dictionary's "view"; a "none" path is skipped.
    virtual void updateBG(engine::Dictionary* garden);
    virtual void updateSky(const std::string& path);
    virtual void updateGround(const std::string& path);
    // The background effects become the listed layouts, in list order; effects still listed keep
    // running. Nothing for null.
    virtual void updateEffects(engine::Array* paths);

    // The names of the sky and ground pictures last shown through this layer; "" while the
    // layout's own are shown.
    const std::string& getSkyPath() const { return _skyPath; }
    const std::string& getGroundPath() const { return _groundPath; }

    virtual engine::Sprite* getSky() const { return _sky.get(); }
    virtual engine::Sprite* getGround() const { return _ground.get(); }

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    std::string getDumpClassName() const override { return "GardenBGLayer"; }

private:
    engine::RefPtr<engine::Sprite> _sky;
    engine::RefPtr<engine::Sprite> _ground;
    std::string _skyPath;
    std::string _groundPath;
};
