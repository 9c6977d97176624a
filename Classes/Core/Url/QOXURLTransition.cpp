#include "Core/Url/QOXURLTransition.h"

#include "Connection/BattleStartConnectionLayer.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Url/KWUriParser.h"
#include "Web/NativeScheme.h"
#include "Web/NativeSchemeAction.h"
#include "Web/NativeSchemeActionBattle.h"
#include "Web/WebScene.h"

#include "engine/director/Director.h"

#include <memory>

bool QOXURLTransition::init()
{
    return true;
}

void QOXURLTransition::transition(const std::string& url)
{
    if (url.empty()) {
        return;
    }
    std::unique_ptr<KWUriParser> parser(KWUriParser::initializeByNew(url.c_str(), "", ""));
    if (parser == nullptr) {
        return;
    }
    if (parser->scheme() != "native") {
        WebScene::_accessUrl = parser->uri();
        SceneManager::sharedManager()->replace(scene_def::SCENE_WEB);
        return;
    }
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
    NativeScheme* scheme = NativeScheme::createWithUri(parser->uri());
    if (scheme == nullptr) {
        return;
    }
    // The hooks may let go of this object; it stays alive until the run is over.
    engine::RefPtr<QOXURLTransition> keep(this);
    scheme->setDelegate(this);
    scheme->execute();
    scheme->setDelegate(nullptr);
}

void QOXURLTransition::nativeExecuteBefore(NativeSchemeAction*)
{
}

void QOXURLTransition::nativeExecuteAfter(NativeSchemeAction* action)
{
    if (action == nullptr || action->getName() != NativeSchemeActionBattle::kName) {
        return;
    }
    if (engine::Director::getInstance()->getRunningScene() == nullptr) {
        return;
    }
    if (BattleStartConnectionLayer* layer = BattleStartConnectionLayer::create()) {
        layer->startConnection();
    }
}
