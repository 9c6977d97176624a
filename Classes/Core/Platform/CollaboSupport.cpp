#include "Core/Platform/CollaboSupport.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Url/KWUriParser.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <memory>
#include <vector>

namespace quorel::plugin {

namespace {

constexpr const char* kTag = "CollaboSupport";
constexpr const char* kFolder = "save";
constexpr const char* kFile = "save/c.plist";
constexpr int kSaveAttempts = 3;

CollaboSupport::Param paramOf(const std::string& appli, const engine::Ref* entry)
{
    CollaboSupport::Param param;
    param.appli = appli;
    auto* values = dynamic_cast<const engine::Dictionary*>(entry);
    if (!values) {
        return param;
    }
    std::vector<std::string> keys;
    std::vector<std::string> texts;
    for (const auto& [key, value] : *values) {
        keys.push_back(key);
        texts.push_back(DataConverter::toString(value, ""));
    }
    DataConverter::implodeString(param.key, keys, ",");
    DataConverter::implodeString(param.value, texts, ",");
    return param;
}

} // namespace

std::string CollaboSupport::filePath()
{
    return KWFileUtils::writablePathForApp(kFile);
}

engine::Dictionary* CollaboSupport::load()
{
    std::string path = filePath();
    int size = 0;
    std::unique_ptr<unsigned char[]> bytes;
    if (!path.empty() && engine::FileUtils::getInstance()->isFileExist(path)) {
        bytes = KWFileUtils::readDataWithUnencryption(path.c_str(), "rb", &size);
    }
    if (!bytes || size <= 0) {
        return engine::Dictionary::create();
    }
    std::string text(reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size));
    auto* dictionary = dynamic_cast<engine::Dictionary*>(KWJSON::JSONObjectWithString(text));
    if (!dictionary) {
        engine::Log::warning(kTag, "the saved parameters are not a JSON object; taken as empty");
        return engine::Dictionary::create();
    }
    return dictionary;
}

bool CollaboSupport::save(engine::Dictionary* dictionary)
{
    std::string path = filePath();
    if (!dictionary || path.empty()) {
        engine::Log::warning(kTag, "save: no dictionary or no writable path");
        return false;
    }
    std::string folder = KWFileUtils::writablePathForApp(kFolder);
    std::string json = KWJSON::convertObjectToString(dictionary);
    for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
        // Each attempt scrambles a fresh copy: the write complements its buffer in place.
        std::vector<unsigned char> bytes(json.begin(), json.end());
        engine::FileUtils::getInstance()->createDirectory(folder);
        if (KWFileUtils::writeDataWithEncryption(path.c_str(), bytes.data(), bytes.size()) &&
            engine::FileUtils::getInstance()->isFileExist(path)) {
            return true;
        }
    }
    engine::Log::writef(engine::LogLevel::Warning, kTag, "save: %s could not be written; the old file stays",
                        path.c_str());
    return false;
}

void CollaboSupport::addParam(const Param& param)
{
    if (param.key.empty() || param.appli.empty()) {
        return;
    }
    engine::Dictionary* saved = load();
    auto* values = dynamic_cast<engine::Dictionary*>(saved->objectForKey(param.appli));
    if (!values) {
        values = engine::Dictionary::create();
        saved->setObject(values, param.appli);
    }
    values->setObject(engine::String::create(param.value), param.key);
    save(saved);
}

void CollaboSupport::deleteKey(const std::string& appli)
{
    engine::Dictionary* saved = load();
    saved->removeObjectForKey(appli);
    save(saved);
}

void CollaboSupport::deleteAll()
{
    std::string path = filePath();
    if (path.empty() || !engine::FileUtils::getInstance()->isFileExist(path)) {
        return;
    }
    engine::FileUtils::getInstance()->removeFile(path);
}

bool CollaboSupport::isSaveData()
{
    return load()->count() > 0;
}

CollaboSupport::Param CollaboSupport::makeParamFromNativeData(const std::string& appli, const std::string& uri)
{
    Param param;
    std::unique_ptr<KWUriParser> parser(KWUriParser::initializeByNew(uri.c_str(), "", ""));
    if (!parser) {
        return param;
    }
    engine::Dictionary* query = parser->queryDictionary();
    param.key = DataConverter::toString(query->objectForKey("key"), "");
    param.value = DataConverter::toString(query->objectForKey("value"), "");
    param.appli = appli;
    if (param.appli.empty()) {
        std::string fromQuery = DataConverter::toString(query->objectForKey("appli"), "");
        param.appli = fromQuery.empty() ? "default" : fromQuery;
    }
    return param;
}

CollaboSupport::Param CollaboSupport::makeParamFromSaveData()
{
    engine::Dictionary* saved = load();
    if (saved->count() == 0) {
        return {};
    }
    const auto& [appli, entry] = *saved->begin();
    return paramOf(appli, entry);
}

CollaboSupport::Param CollaboSupport::makeParamFromSaveDataWithAppli(const std::string& appli)
{
    engine::Dictionary* saved = load();
    const engine::Ref* entry = saved->objectForKey(appli);
    if (!entry) {
        return {};
    }
    return paramOf(appli, entry);
}

} // namespace quorel::plugin
