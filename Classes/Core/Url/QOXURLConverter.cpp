#include "Core/Url/QOXURLConverter.h"

#include "Resource/ResourceNameCheck.h"

#include "engine/base/ValueObjects.h"

bool QOXURLConverter::init()
{
    return true;
}

std::string QOXURLConverter::pathInPhtml(const std::string& url)
{
    std::string path = url.substr(0, url.find('?'));
    if (path.empty()) {
        return {};
    }
    // A path already in the pack's folder ("phtml/sp/...", as the header's sample data names its
    // pictures) stays as it is rather than landing in "phtml/phtml/", where nothing is.
    if (path.rfind("phtml/", 0) == 0) {
        return path;
    }
    return path.front() == '/' ? "phtml" + path : "phtml/" + path;
}

std::string QOXURLConverter::pathInPhtml(const engine::String* url)
{
    return url ? pathInPhtml(url->getString()) : std::string();
}

std::string QOXURLConverter::pathInPhtml(const engine::Ref* object)
{
    return pathInPhtml(dynamic_cast<const engine::String*>(object));
}

std::string QOXURLConverter::resolvedPathInPhtml(const engine::Ref* object)
{
    const std::string path = pathInPhtml(object);
    if (path.empty()) {
        return {};
    }
    // The checked name, not the file found: the picture loads through the search paths all the
    // same, and what the screen records (a tree dump) does not depend on where the app is installed.
    return ResourceNameCheck::resolve(path).empty() ? std::string() : path;
}
