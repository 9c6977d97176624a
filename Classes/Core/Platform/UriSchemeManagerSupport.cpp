#include "Core/Platform/UriSchemeManagerSupport.h"

#include "Core/Url/UriSchemeManager.h"

namespace quorel::plugin {

void UriSchemeManagerSupport::setUriSchemeByUri(const std::string& uri)
{
    UriSchemeManager::sharedInstance()->setUriSchemeByUri(uri);
}

} // namespace quorel::plugin
