/*
 * Gives link actions their shared tools: reading the two argument segments out of an owned URI
 * parser, turning them into numbers, volumes or URLs, switching scenes and saving settings. An
 * action is created first and receives its parser afterwards through setUriParser, so its segments
 * read as empty until that call. The base execute has an empty body, so running a plain action has
 * no effect.
 */
#include "Web/NativeSchemeAction.h"

#include "Core/Json/DataConverter.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Url/KWUriParser.h"

#include "engine/base/ValueObjects.h"
#include "engine/platform/UserDefault.h"

#include <algorithm>

NativeSchemeAction* NativeSchemeAction::createWithUriParser(const std::string& uri)
{
    NativeSchemeAction* action = create();
    if (action != nullptr) {
        action->setUriParser(uri);
    }
    return action;
}

NativeSchemeAction::NativeSchemeAction() = default;

// Defaulted here because the header only forward-declares KWUriParser, and the unique_ptr needs
// the complete type to delete it.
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
    // The action owns the new parser and the old one is deleted, so a pointer taken earlier from
    // getUriParser must not be used after this.
    _uriParser.reset(KWUriParser::initializeByNew(uri.c_str(), "", ""));
}

bool NativeSchemeAction::isCompare(const std::string& word) const
{
    return getName() != word;
}

std::string NativeSchemeAction::controller() const
{
    return _uriParser != nullptr ? _uriParser->controller() : std::string();
}

std::string NativeSchemeAction::actionSegment() const
{
    return _uriParser != nullptr ? _uriParser->action() : std::string();
}

std::string NativeSchemeAction::decodedController() const
{
    return KWUriParser::urlToDecode(controller());
}

std::string NativeSchemeAction::decodedActionSegment() const
{
    return KWUriParser::urlToDecode(actionSegment());
}

int NativeSchemeAction::toInteger(const std::string& segment)
{
    return DataConverter::toInt(DataConverter::toStringObject(segment), 0);
}

float NativeSchemeAction::volumeOf(const std::string& segment)
{
    // "35" gives 0.35, "250" is clamped to 100 and gives 1.0, and both "-5" and text without a
    // number give 0, which is silence.
    return static_cast<float>(std::clamp(toInteger(segment), 0, 100)) * 0.01f;
}

void NativeSchemeAction::openSceneWithAccessUrl(std::string& accessUrl, scene_def::SceneId scene) const
{
    // The URL is written before the switch, so it is in place whenever the target scene reads it.
    accessUrl = decodedController();
    replaceScene(scene);
}

void NativeSchemeAction::replaceScene(scene_def::SceneId scene)
{
    SceneManager::sharedManager()->replace(scene);
}

void NativeSchemeAction::storeFlag(const char* key, bool value)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(key, value);
    store->flush();
}

void NativeSchemeAction::storeVolume(const char* key, float value)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setFloatForKey(key, value);
    store->flush();
}
