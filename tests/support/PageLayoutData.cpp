/*
 * Builds engine strings, dictionaries and arrays from plain C++ values, and writes page-layout
 * text to disk. Both writers end in writePageLayoutFile, which takes its path from
 * QOXPageLayoutPlist::makePath, so writer and reader agree on the place.
 */
#include "support/PageLayoutData.h"

#include "Core/Layout/QOXPageLayoutPlist.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"

namespace testsupport {

engine::String* text(const std::string& value)
{
    return engine::String::create(value);
}

engine::Dictionary* dict(const std::vector<std::pair<std::string, engine::Ref*>>& entries)
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    for (const auto& [key, value] : entries) {
        dictionary->setObject(value, key);
    }
    return dictionary;
}

engine::Array* array(const std::vector<engine::Ref*>& items)
{
    engine::Array* list = engine::Array::create();
    for (engine::Ref* item : items) {
        list->addObject(item);
    }
    return list;
}

bool writePageLayoutFile(const std::string& name, const std::string& content)
{
    const std::string path = QOXPageLayoutPlist::makePath(name);
    if (path.empty()) {
        return false;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The folder part keeps its slash: "a/b.plist" gives "a/". With no slash in the path, npos + 1
    // wraps to 0 and the folder name is empty. The result isn't checked here; the write below
    // decides what is returned.
    files->createDirectory(path.substr(0, path.rfind('/') + 1));
    return files->writeStringToFile(content, path);
}

bool writePageLayoutList(const std::string& name, const std::string& entries)
{
    return writePageLayoutFile(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" +
                                         entries + "</dict></plist>\n");
}

} // namespace testsupport
