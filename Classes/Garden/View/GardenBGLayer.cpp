/*
 * Shows a garden's sky and ground pictures and hands its background effects to GardenForeLayer.
 * The layout supplies the two sprites through onAssignMember; updateBG then reads the garden's
 * view dictionary and replaces only the pictures named there. A path is stored only once its
 * picture is shown, so _skyPath and _groundPath never hold a refused request.
 */
#include "Garden/View/GardenBGLayer.h"

#include "Core/Json/KWJSONConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Garden/View/GardenBGLayerLoader.h"
#include "Garden/View/GardenForeLayer.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace {

constexpr const char* kTag = "GardenBGLayer";
constexpr const char* kViewSky = "sky";
constexpr const char* kViewGround = "ground";
constexpr const char* kViewEffects = "effect_bg";

// The picture of the path on the sprite; a refused or unloadable path leaves the shown one.
// True when the picture is shown.
bool showPicture(engine::Sprite* sprite, const std::string& path, const char* what)
{
    if (sprite == nullptr) {
        return false;
    }
    engine::Texture2D* texture = nullptr;
    // The path is checked first, so one that does not resolve never reaches the texture cache;
    // both kinds of failure leave texture null and share the warning below.
    if (!ResourceNameCheck::resolve(path).empty()) {
        texture = engine::TextureCache::getInstance()->addImage(path);
    }
    if (texture == nullptr) {
        engine::Log::warning(kTag, std::string("the ") + what + " picture \"" + path +
                                       "\" cannot be loaded; the shown one stays");
        return false;
    }
    sprite->setTexture(path);
    return true;
}

} // namespace

GardenBGLayer::~GardenBGLayer() = default;

GardenBGLayer* GardenBGLayer::createFromCcbi()
{
    CCBCustomLayer* layer = CCBCustomLayer::createFromCcbi(kLayoutFile, kClassName, GardenBGLayerLoader::create());
    auto* background = dynamic_cast<GardenBGLayer*>(layer);
    // A null layer also casts to null, so testing both limits this warning to a layout that loaded
    // with a different root class.
    if (layer != nullptr && background == nullptr) {
        engine::Log::warning(kTag, std::string("the root of ") + kLayoutFile + " is not a " + kClassName);
    }
    return background;
}

void GardenBGLayer::updateBG(engine::Dictionary* garden)
{
    engine::Dictionary* view = GardenForeLayer::viewOf(garden);
    if (view == nullptr) {
        return;
    }
    // A picture the garden does not name ("none", or no entry) leaves the layout's.
    auto* sky = dynamic_cast<engine::String*>(view->objectForKey(kViewSky));
    // An entry that is not a string casts to null and is skipped just like a missing one.
    if (sky != nullptr && sky->getString() != KWJSONConverter::kDefaultMarker) {
        updateSky(sky->getString());
    }
    auto* ground = dynamic_cast<engine::String*>(view->objectForKey(kViewGround));
    if (ground != nullptr && ground->getString() != KWJSONConverter::kDefaultMarker) {
        updateGround(ground->getString());
    }
    // Unlike the pictures, the effects are always passed on: without a list in the view,
    // updateEffects receives null.
    updateEffects(dynamic_cast<engine::Array*>(view->objectForKey(kViewEffects)));
}

void GardenBGLayer::updateSky(const std::string& path)
{
    if (showPicture(_sky.get(), path, "sky")) {
        _skyPath = path;
    }
}

void GardenBGLayer::updateGround(const std::string& path)
{
    if (showPicture(_ground.get(), path, "ground")) {
        _groundPath = path;
    }
}

void GardenBGLayer::updateEffects(engine::Array* paths)
{
    GardenForeLayer::updateEffectsOf(this, paths);
}

bool GardenBGLayer::onAssignMember(engine::Ref*, const std::string& memberName, engine::Node* node)
{
    // The map holds the addresses of the sprite fields, so the binding can fill the one whose name
    // matches.
    return MemberBinding::bindListed(
        memberName, node, kTag,
        std::map<std::string, engine::RefPtr<engine::Sprite>*>{{kMemberSky, &_sky}, {kMemberGround, &_ground}});
}

// No menu action is offered to the layout, so every selector name gets an empty handler.
engine::MenuItemHandler GardenBGLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler GardenBGLayer::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}
