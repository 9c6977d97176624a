#include "Core/Platform/ITwitterHandler.h"

#include "Core/Platform/TwitterHandlers.h"

namespace quorel::plugin {

ITwitterHandler::~ITwitterHandler()
{
    TwitterHandlers::getInstance()->removeHandler(this);
}

} // namespace quorel::plugin
