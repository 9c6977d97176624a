#include "Web/NativeSchemeAction.h"

#include "Core/Url/KWUriParser.h"

NativeSchemeAction* NativeSchemeAction::createWithUriParser(const std::string& uri)
{
    NativeSchemeAction* action = create();
    if (action != nullptr) {
        action->setUriParser(uri);
    }
    return action;
}

NativeSchemeAction::NativeSchemeAction() = default;

NativeSchemeAction::~NativeSchemeAction() = default;

bool NativeSchemeAction::init()
{
    return true;
}

void NativeSchemeAction::execute()
{
}

std::string NativeSchemeAction::getName() const
{
    return "none";
}

KWUriParser* NativeSchemeAction::getUriParser() const
{
    return _uriParser.get();
}

void NativeSchemeAction::setUriParser(const std::string& uri)
{
    _uriParser.reset(KWUriParser::initializeByNew(uri.c_str(), "", ""));
}
