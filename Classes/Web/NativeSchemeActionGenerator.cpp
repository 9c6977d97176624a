#include "Web/NativeSchemeActionGenerator.h"

#include "Core/Url/KWUriParser.h"
#include "Web/NativeSchemeAction.h"
#include "Web/NativeSchemeActionAudio.h"
#include "Web/NativeSchemeActionBattle.h"

#include "engine/platform/Log.h"

#include <memory>

namespace {

constexpr const char* kTag = "NativeSchemeActionGenerator";

NativeSchemeAction* actionForWord(const std::string& word)
{
    if (word == NativeSchemeActionBattle::kName) {
        return NativeSchemeActionBattle::create();
    }
    if (word == NativeSchemeActionAudio::kName) {
        return NativeSchemeActionAudio::create();
    }
    engine::Log::warning(kTag, "no native action for the word \"" + word + "\"; the link does nothing");
    return NativeSchemeAction::create();
}

} // namespace

NativeSchemeAction* NativeSchemeActionGenerator::createNativeSchemeActionWithUri(const std::string& uri)
{
    std::unique_ptr<KWUriParser> parser(KWUriParser::initializeByNew(uri.c_str(), "", ""));
    NativeSchemeAction* action = actionForWord(parser != nullptr ? parser->host() : std::string());
    if (action != nullptr) {
        action->setUriParser(uri);
    }
    return action;
}
