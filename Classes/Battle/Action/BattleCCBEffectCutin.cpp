/*
 * Ties a cut-in effect to its layout: the set-up names the root's class and hands over a loader
 * that builds roots of it. The layout's named nodes then come in through onAssignMember(), which
 * keeps them in reference-counted members.
 */
#include "Battle/Action/BattleCCBEffectCutin.h"

#include "Battle/Action/BattleCCBEffectCutinLoader.h"

#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr const char* kTag = "Classes/Battle/Action/BattleCCBEffect";

// The node as T, or null with an assertion line when it is none or of another kind.
template <typename T> T* boundAs(engine::Node* node, const std::string& memberName)
{
    // The cast gives null both for a missing node and for one of another kind, so one check covers
    // both.
    T* typed = dynamic_cast<T*>(node);
    if (typed == nullptr) {
        engine::Log::writef(engine::LogLevel::Error, kTag, "Assertion failed: %s, BattleCCBEffectCutin::onAssignMember",
                            memberName.c_str());
    }
    return typed;
}

} // namespace

BattleCCBEffectCutin::~BattleCCBEffectCutin() = default;

void BattleCCBEffectCutin::setup(engine::Dictionary* data)
{
    setRootLayerCustomClass("BattleCCBEffectCutin");
    BattleCCBEffect::setup(data, BattleCCBEffectCutinLoader::create());
    reverseForEnemyExecutor();
    _waitFinish = false;
}

bool BattleCCBEffectCutin::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Names meant for any other target are refused, even when they match.
    if (target != this) {
        return false;
    }
    if (memberName == "_clippingContents") {
        _clippingContents = boundAs<engine::Node>(node, memberName);
    } else if (memberName == "_BGSprite") {
        _BGSprite = boundAs<engine::Sprite>(node, memberName);
    } else if (memberName == "_characterNode") {
        _characterNode = boundAs<engine::Node>(node, memberName);
    } else if (memberName == "_commandName") {
        _commandName = boundAs<engine::Label>(node, memberName);
    } else if (memberName == "_commandShadow") {
        _commandShadow = boundAs<engine::Label>(node, memberName);
    } else {
        return false;
    }
    // True means the name is known, not that the node was usable: a wrong kind has just replaced
    // the member by null.
    return true;
}
