#include "Core/Text/StringTranslator.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Json/DataConverter.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"

namespace {

StringTranslator* sharedTranslator = nullptr;

} // namespace

StringTranslator* StringTranslator::sharedInstance()
{
    if (!sharedTranslator) {
        sharedTranslator = new StringTranslator();
    }
    return sharedTranslator;
}

void StringTranslator::Destroy()
{
    if (!sharedTranslator) {
        return;
    }
    sharedTranslator->_texts.clear();
    sharedTranslator->release();
    sharedTranslator = nullptr;
}

std::string StringTranslator::withNumbers(const std::string& message, std::initializer_list<int> numbers)
{
    std::string text;
    const int* next = numbers.begin();
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '%' && i + 1 < message.size()) {
            if (message[i + 1] == '%') {
                text += '%';
                ++i;
                continue;
            }
            if (message[i + 1] == 'd' && next != numbers.end()) {
                text += std::to_string(*next++);
                ++i;
                continue;
            }
        }
        text += message[i];
    }
    return text;
}

std::string StringTranslator::getString(const std::string& key)
{
    loadTable();
    if (_texts.empty()) {
        return "";
    }
    auto found = _texts.find(key + "_android");
    if (found != _texts.end()) {
        return found->second;
    }
    found = _texts.find(key);
    return found == _texts.end() ? "" : found->second;
}

// The texts are shown to players, not logged: the dump stays silent in this build.
void StringTranslator::outputLog() const
{
}

void StringTranslator::loadTable()
{
    // A table read from the download is kept for the run. One read from the app package (the few
    // texts of the screens before the first download) is kept only until the downloaded file,
    // found first on the search paths, is there.
    if (!_texts.empty() && !_readFromPackage) {
        return;
    }
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(kTableFile);
    if (path.empty() || path == _tablePath) {
        return;
    }
    std::map<std::string, std::string> texts = readTable(path);
    if (texts.empty()) {
        // An unusable download leaves the packaged texts in place; it is tried again next time.
        return;
    }
    _texts = std::move(texts);
    _tablePath = path;
    const std::string packageRoot = engine::FileUtils::getInstance()->getDefaultResourceRootPath();
    _readFromPackage = !packageRoot.empty() && path.compare(0, packageRoot.size(), packageRoot) == 0;
}

std::map<std::string, std::string> StringTranslator::readTable(const std::string& path)
{
    std::map<std::string, std::string> texts;
    if (!KWFileUtils::isValidFileAsDictionary(path.c_str())) {
        return texts;
    }
    engine::Dictionary* table = engine::PropertyList::readDictionaryFromFile(path);
    if (!table) {
        return texts;
    }
    for (const auto& [key, value] : *table) {
        auto* text = dynamic_cast<engine::String*>(value);
        if (!text) {
            continue;
        }
        // The table's editors write line breaks as the two characters backslash and n (or r).
        std::string message = text->getString();
        DataConverter::replaceString(message, "\\r\\n", "\n");
        DataConverter::replaceString(message, "\\n", "\n");
        DataConverter::replaceString(message, "\\r", "\n");
        texts[key] = message;
    }
    return texts;
}
