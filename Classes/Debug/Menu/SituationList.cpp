#include "Debug/Menu/SituationList.h"

#include "Connection/ConnectableLayer.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Debug/Scene.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/platform/PropertyList.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Debug {

namespace {

constexpr const char* kTag = "SituationList";

} // namespace

void SituationList::requestList(ConnectableLayer& page, const char* path, const char* tag)
{
    QOXHttpConnection::RequestParam param;
    param.path = path;
    param.tag = tag;
    page.startConnectionByBothDirection(param);
}

void SituationList::keepList(QOXHttpConnectionSubject* subject, const char* tag, const char* file, int pageId)
{
    if (subject == nullptr || subject->getRequestParam().tag != tag) {
        return;
    }
    save(subject->getJson(), file);
    // The menu reads whatever file there is; one that could not be replaced shows the list before.
    Scene::changePageById(pageId);
}

std::string SituationList::pathOf(const char* file)
{
    return KWFileUtils::writablePathForApp(file);
}

bool SituationList::save(KWJSON* reply, const char* file)
{
    if (reply == nullptr) {
        engine::Log::warning(kTag, std::string("no readable situation list; ") + file + " is kept");
        return false;
    }
    engine::Dictionary* list = KWJSON::convertStringDictionary(reply, "", true);
    const std::string path = pathOf(file);
    if (path.empty()) {
        engine::Log::warning(kTag, std::string("no writable folder for ") + file);
        return false;
    }
    // A fresh install has no "save" folder yet.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (!engine::PropertyList::writeToFile(list, path)) {
        engine::Log::warning(kTag, "could not write " + path);
        return false;
    }
    return true;
}

std::vector<SituationList::Entry> SituationList::load(const char* file)
{
    std::vector<Entry> entries;
    const std::string path = pathOf(file);
    if (path.empty() || !std::filesystem::exists(path)) {
        return entries;
    }
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Dictionary* list = resources != nullptr ? resources->loadPlist(path) : nullptr;
    if (list == nullptr) {
        engine::Log::warning(kTag, path + " is no dictionary; no situations are listed");
        return entries;
    }
    for (const auto& entry : *list) {
        auto* situation = dynamic_cast<engine::Dictionary*>(entry.second);
        if (situation == nullptr) {
            continue;
        }
        entries.push_back({DataConverter::toInt(engine::String::create(entry.first), 0), situation});
    }
    // Stable, so that situations of one number keep the file's order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    return entries;
}

std::string SituationList::textOf(const engine::Dictionary* situation, const char* key)
{
    if (situation == nullptr) {
        return {};
    }
    auto* text = dynamic_cast<const engine::String*>(situation->objectForKey(key));
    return text != nullptr ? text->getString() : std::string();
}

} // namespace Debug
