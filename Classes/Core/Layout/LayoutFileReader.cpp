#include "Core/Layout/LayoutFileReader.h"

#include "Resource/ResourcesManager.h"

#include "engine/platform/Log.h"

#include <string>

engine::Node* LayoutFileReader::readRoot(const char* file, const char* loaderName, engine::NodeLoader* loader)
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    return resources != nullptr && loader != nullptr ? resources->loadCcbi(file, loaderName, loader) : nullptr;
}

void LayoutFileReader::logUnreadable(const char* file, const char* tag, const char* refusal)
{
    engine::Log::warning(tag, std::string(refusal) + (file != nullptr ? file : ""));
}
