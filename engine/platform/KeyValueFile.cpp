#include "engine/platform/KeyValueFile.h"

#include "engine/base/Base64.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <tinyxml2.h>

#include <cstring>
#include <optional>

namespace engine {
namespace {

constexpr const char* kTag = "KeyValueFile";
constexpr const char* kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

bool fitsAttribute(std::string_view text)
{
    return text.find('\r') == std::string_view::npos && text.find('\0') == std::string_view::npos;
}

// The entries of a parsed document, or nothing (with the reason) when it is not one of ours.
std::optional<KeyValueFile::Entries> entriesOf(const tinyxml2::XMLDocument& document, const char* rootName,
                                               std::string& reason)
{
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root || std::strcmp(root->Name(), rootName) != 0) {
        reason = std::string("root element is not <") + rootName + ">";
        return std::nullopt;
    }
    KeyValueFile::Entries entries;
    for (const auto* entry = root->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        const char* key = entry->Attribute("key");
        const char* plain = entry->Attribute("value");
        const char* encoded = entry->Attribute("value64");
        if (std::strcmp(entry->Name(), "entry") != 0 || !key || !KeyValueFile::isValidKey(key) ||
            (plain == nullptr) == (encoded == nullptr)) {
            reason = "malformed entry";
            return std::nullopt;
        }
        std::string value;
        if (plain) {
            value = plain;
        } else {
            auto bytes = Base64::decode(encoded);
            if (!bytes) {
                reason = "malformed value64";
                return std::nullopt;
            }
            value.assign(bytes->begin(), bytes->end());
        }
        if (!entries.emplace(key, std::move(value)).second) {
            reason = "repeated key";
            return std::nullopt;
        }
    }
    return entries;
}

} // namespace

bool KeyValueFile::isValidKey(std::string_view key)
{
    return !key.empty() && fitsAttribute(key);
}

KeyValueFile::Status KeyValueFile::read(const std::string& path, const char* rootName, Entries& out)
{
    out.clear();
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        return Status::Missing;
    }
    Data data = files->getDataFromFile(path);
    std::string reason = "unreadable";
    std::optional<Entries> entries;
    if (!data.isNull()) {
        tinyxml2::XMLDocument document;
        if (document.Parse(reinterpret_cast<const char*>(data.getBytes()), data.getSize()) == tinyxml2::XML_SUCCESS) {
            entries = entriesOf(document, rootName, reason);
        } else {
            reason = document.ErrorStr();
        }
    }
    if (!entries) {
        std::string aside = path + ".corrupt";
        bool kept = files->renameFile(path, aside);
        Log::writef(LogLevel::Error, kTag, "%s is damaged (%s); starting empty%s%s", path.c_str(), reason.c_str(),
                    kept ? ", the damaged file is kept as " : "", kept ? aside.c_str() : "");
        return Status::Corrupt;
    }
    out = std::move(*entries);
    return Status::Loaded;
}

bool KeyValueFile::write(const Entries& entries, const std::string& path, const char* rootName)
{
    tinyxml2::XMLPrinter printer;
    printer.OpenElement(rootName);
    for (const auto& [key, value] : entries) {
        printer.OpenElement("entry");
        printer.PushAttribute("key", key.c_str());
        if (fitsAttribute(value)) {
            printer.PushAttribute("value", value.c_str());
        } else {
            printer.PushAttribute("value64", Base64::encode(value).c_str());
        }
        printer.CloseElement();
    }
    printer.CloseElement();
    return FileUtils::getInstance()->writeStringToFile(std::string(kHeader) + printer.CStr(), path);
}

} // namespace engine
