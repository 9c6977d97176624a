/*
 * Reads a help page from its layout file and copies it by reading that file again, with the class
 * name and path that createFromCcbi stored on the page.
 */
#include "Battle/Menu/Help/BattleHelpLayer.h"

#include "Battle/Menu/Help/BattleHelpLayerLoader.h"
#include "Resource/ResourcesManager.h"

#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "BattleHelpLayer";

} // namespace

BattleHelpLayer* BattleHelpLayer::createFromCcbi(const std::string& className, const std::string& ccbiPath)
{
    BattleHelpLayerLoader* loader = BattleHelpLayerLoader::create();
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Node* root = resources != nullptr && loader != nullptr
                             ? resources->loadCcbi(ccbiPath.c_str(), className.c_str(), loader)
                             : nullptr;
    auto* page = dynamic_cast<BattleHelpLayer*>(root);
    // A failed load and a root of another type both end up null here and take the same way out.
    if (page == nullptr) {
        engine::Log::warning(kTag, "no help page from " + ccbiPath);
        return nullptr;
    }
    page->setClassName(className);
    page->setCcbiFilePath(ccbiPath);
    return page;
}

bool BattleHelpLayer::init()
{
    return ScrollItem::init();
}

ScrollItem* BattleHelpLayer::cloneLayer()
{
    return createFromCcbi(_className, _ccbiFilePath);
}
