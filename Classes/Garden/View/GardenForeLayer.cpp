/*
 * Brings the effect nodes on a layer in line with a list of layout paths, and puts speech balloons
 * over garden objects. An update takes the effects off the layer without stopping them, walks the
 * list to put back the nodes still wanted and build the missing ones, then stops whatever is left
 * over. A node's name holds its layout path and is the only link between one update and the next.
 * The static method does this work on a layer passed in, so it is not tied to this class.
 */
#include "Garden/View/GardenForeLayer.h"

#include "Core/Preview/QOXCCBPreviewContents.h"
#include "Garden/View/GardenObject.h"
#include "Garden/View/GardenSerifEffect.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/ValueObjects.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/Log.h"

#include <map>
#include <vector>

namespace {

constexpr const char* kTag = "GardenEffects";
// These two keys must match the ones GardenJsonConverter writes, or the lookups below find
// nothing.
constexpr const char* kView = "view";
constexpr const char* kViewEffects = "effect_fore";

using EffectTable = std::map<std::string, engine::RefPtr<QOXCCBPreviewContents>>;

// Every effect child off the layer, still running, by its name; a second node of a name is
// dropped at once.
EffectTable detachEffects(engine::Node* layer)
{
    EffectTable table;
    std::vector<QOXCCBPreviewContents*> effects;
    // Removing a child changes the list being walked, so the effects are gathered first and taken
    // off in a second loop.
    for (engine::Node* child : layer->getChildren()) {
        if (auto* effect = dynamic_cast<QOXCCBPreviewContents*>(child)) {
            effects.push_back(effect);
        }
    }
    for (QOXCCBPreviewContents* effect : effects) {
        // This reference keeps the node alive after its parent lets go of it.
        engine::RefPtr<QOXCCBPreviewContents> held(effect);
        effect->removeFromParentAndCleanup(false);
        if (!table.emplace(effect->getName(), held).second) {
            effect->cleanup();
        }
    }
    return table;
}

// A kept effect goes back as it was; leaving the stage took it off its timeline player, which
// it needs to hear its timelines end.
void reattach(engine::Node* layer, QOXCCBPreviewContents* effect)
{
    layer->addChild(effect);
    if (engine::AnimationManager* manager = effect->getCCBAnimationManager()) {
        manager->setDelegate(effect);
    }
}

QOXCCBPreviewContents* createEffect(const std::string& path)
{
    // Effect paths come from the server: only plain names inside the resources are read.
    if (ResourceNameCheck::resolve(path).empty()) {
        engine::Log::warning(kTag, "the effect \"" + path + "\" is refused or missing; skipped");
        return nullptr;
    }
    QOXCCBPreviewContents* effect = QOXCCBPreviewContents::createFromCcbi(path);
    if (effect == nullptr) {
        engine::Log::warning(kTag, "the effect \"" + path + "\" cannot be read; skipped");
        return nullptr;
    }
    // The next update finds the node by this name, so it has to be exactly the path from the list.
    effect->setName(path);
    const engine::Size& size = effect->getContentSize();
    // The position is half the layout's own size: a 640 by 960 layout goes to (320, 480).
    effect->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    return effect;
}

} // namespace

void GardenForeLayer::setup(engine::Dictionary* garden)
{
    engine::Dictionary* view = viewOf(garden);
    // A missing view or list arrives as null and leaves the shown effects alone, while an empty
    // list drops them all.
    updateEffects(view != nullptr ? dynamic_cast<engine::Array*>(view->objectForKey(kViewEffects)) : nullptr);
}

engine::Dictionary* GardenForeLayer::viewOf(engine::Dictionary* garden)
{
    return garden != nullptr ? dynamic_cast<engine::Dictionary*>(garden->objectForKey(kView)) : nullptr;
}

void GardenForeLayer::updateEffects(engine::Array* paths)
{
    updateEffectsOf(this, paths);
}

void GardenForeLayer::updateEffectsOf(engine::Node* layer, engine::Array* paths)
{
    if (layer == nullptr || paths == nullptr) {
        return;
    }
    EffectTable kept = detachEffects(layer);
    for (engine::Ref* item : *paths) {
        auto* text = dynamic_cast<engine::String*>(item);
        if (text == nullptr || text->getString().empty()) {
            continue;
        }
        const std::string& path = text->getString();
        auto found = kept.find(path);
        if (found != kept.end()) {
            reattach(layer, found->second.get());
            // A node can serve one entry only. With one "a" running, the list "a", "a" reuses it
            // for the first entry and builds a new node for the second.
            kept.erase(found);
            continue;
        }
        if (QOXCCBPreviewContents* effect = createEffect(path)) {
            layer->addChild(effect);
        }
    }
    // What remains was not listed. These nodes came off the layer without cleanup, so it is made
    // up for here before the table lets go of them.
    for (auto& [name, effect] : kept) {
        effect->cleanup();
    }
}

void GardenForeLayer::showSerif(GardenObject* object, const std::string& text)
{
    if (object == nullptr || text.empty()) {
        return;
    }
    GardenSerifEffect* serif = GardenSerifEffect::create();
    if (serif == nullptr) {
        return;
    }
    // The balloon gets its object and text before it joins the layer, and its time starts only
    // after that. Each call adds a balloon of its own; one already showing is not looked for.
    serif->setup(object, text);
    addChild(serif);
    serif->play(GardenSerifEffect::kDefaultSeconds);
}
