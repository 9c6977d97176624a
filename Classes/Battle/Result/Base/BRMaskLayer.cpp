/*
 * Reads the mask layer from its layout and logs a warning when none comes back.
 */
#include "Battle/Result/Base/BRMaskLayer.h"

#include "Battle/Result/Base/BRMaskLayerLoader.h"
#include "Resource/ResourcesManager.h"

#include "engine/platform/Log.h"

#include <string>

BRMaskLayer* BRMaskLayer::createFromCcbi()
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Node* root =
        resources != nullptr ? resources->loadCcbi(kLayoutFile, kLoaderName, BRMaskLayerLoader::create()) : nullptr;
    // The cast of a null root is null too, so a missing manager, a failed load and a root of
    // another class share one check.
    auto* layer = dynamic_cast<BRMaskLayer*>(root);
    if (layer == nullptr) {
        engine::Log::warning("BRMaskLayer", std::string("createFromCcbi: no layer from ") + kLayoutFile);
    }
    return layer;
}
