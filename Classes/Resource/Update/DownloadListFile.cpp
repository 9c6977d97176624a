/*
 * Keeps the download list as one text file and turns it into archive URLs. save writes the text
 * unparsed and load parses it again on every call, so the file is the only state. makeUrls
 * combines the parsed list with the size folder that currentSizeFolder derives from the device's
 * resource directory.
 */
#include "Resource/Update/DownloadListFile.h"

#include "Connection/ServerSettings.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/KWJSON.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"

namespace Resource {

std::string DownloadListFile::path()
{
    return KWFileUtils::writablePathForUser(kFileName);
}

bool DownloadListFile::exists()
{
    return engine::FileUtils::getInstance()->isFileExist(path());
}

bool DownloadListFile::save(const std::string& text)
{
    return engine::FileUtils::getInstance()->writeStringToFile(text, path());
}

void DownloadListFile::remove()
{
    if (exists()) {
        engine::FileUtils::getInstance()->removeFile(path());
    }
}

engine::Dictionary* DownloadListFile::load()
{
    if (!exists()) {
        return nullptr;
    }
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(path());
    // The cast turns any parse result that is not a dictionary into null, which makeUrls accepts
    // and answers with an empty list.
    return dynamic_cast<engine::Dictionary*>(KWJSON::JSONObjectWithString(text));
}

std::string DownloadListFile::sizeFolderFor(const std::string& resourceDirectory, const std::string& unknown)
{
    if (resourceDirectory == "resources-small") {
        return "s";
    }
    if (resourceDirectory == "resources-large") {
        return "l";
    }
    if (resourceDirectory == "resources-xlarge") {
        return "xl";
    }
    return unknown;
}

std::string DownloadListFile::currentSizeFolder(const std::string& unknown)
{
    engine::String* directory = ResourcesManager::sharedManager()->resourceDirectoryName();
    // A missing directory name becomes an empty text, which matches no known folder and so yields
    // `unknown`.
    return sizeFolderFor(directory != nullptr ? directory->getString() : std::string(), unknown);
}

std::vector<std::string> DownloadListFile::makeUrls(const engine::Dictionary* list, const std::string& sizeFolder)
{
    std::vector<std::string> urls;
    if (list == nullptr) {
        return urls;
    }
    auto* host = dynamic_cast<engine::String*>(list->objectForKey("host"));
    // The host is used exactly as given, with no slash added, so it has to end in one itself.
    const std::string base = host != nullptr ? host->getString() : ServerSettings::getGameServerUrl() + "data/";
    auto* versions = dynamic_cast<engine::Dictionary*>(list->objectForKey("versions"));
    if (versions == nullptr) {
        return urls;
    }
    for (const auto& entry : *versions) {
        auto* files = dynamic_cast<engine::Array*>(entry.second);
        if (files == nullptr) {
            continue;
        }
        // With base "H/", version "1.2.0", size folder "l" and file "a.zip", the URL becomes
        // "H/1.2.0/l/a.zip". An empty size folder would leave two slashes in a row.
        const std::string folder = base + entry.first + "/" + sizeFolder + "/";
        for (engine::Ref* file : *files) {
            if (auto* name = dynamic_cast<engine::String*>(file)) {
                // The order of this vector matters beyond the download: DownloadResumePoint hashes
                // the URLs in sequence, so a reordered list no longer matches its stored count.
                urls.push_back(folder + name->getString());
            }
        }
    }
    return urls;
}

} // namespace Resource
