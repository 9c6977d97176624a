#pragma once

#include "Core/Scene/SceneDef.h"

#include "engine/base/Ref.h"

#include <string>

class KWScene;

namespace engine {
class Array;
class TransitionScene;
} // namespace engine

// The one place where scenes are made and switched. A scene change names its target by scene
// id; the manager builds the scene of the id, initialises it, stamps the id into it and hands it
// to the engine's scene stack by replace, push or pop, optionally inside a transition. It also
// forwards the application's suspension and launch URLs to the running scene. The engine's scene
// stack is all the state there is. Main thread only.
//
// A bad scene id or a failed initialisation gives no scene, and a bad transition type no
// transition; the switch that asked for one then changes nothing.
class SceneManager : public engine::Ref {
public:
    static SceneManager* sharedManager();

    // Builds the scene of the id, autoreleased and stamped with the id; null for an id that
    // builds nothing (logged as "Invalid scene ID = <id>"), a debug scene id in a build without
    // the debug tools (logged as such) or a scene whose init failed.
    KWScene* create(scene_def::SceneId id);

    // Makes the scene of the id the engine's first scene; nothing when none is built.
    void setFirst(scene_def::SceneId id);

    // Replace or push the running scene, without a transition. Return the new scene or null.
    KWScene* replace(scene_def::SceneId id);
    KWScene* replace(KWScene* scene);
    KWScene* push(scene_def::SceneId id);
    KWScene* push(KWScene* scene);
    // The same inside a transition of `seconds`; an invalid type changes nothing (null).
    KWScene* replace(scene_def::SceneId id, scene_def::SceneTransitionType type, float seconds);
    KWScene* replace(KWScene* scene, scene_def::SceneTransitionType type, float seconds);
    KWScene* push(scene_def::SceneId id, scene_def::SceneTransitionType type, float seconds);
    KWScene* push(KWScene* scene, scene_def::SceneTransitionType type, float seconds);

    // The transition scene bringing `scene` in, or null for a null scene or a type without a
    // transition (logged as "Invalid transition type = <type>").
    engine::TransitionScene* createTransition(KWScene* scene, scene_def::SceneTransitionType type, float seconds);

    void pop();
    void popToRoot();
    // Keeps the bottom `level` scenes; a level below 1 is ignored.
    void popToStackLevel(int level);

    // True when the running scene is a KWScene of that id.
    bool isRunningScene(scene_def::SceneId id);

    // Forward to the running scene when it is a KWScene.
    void suspend();
    void handleOpenURL(std::string url);

    // The argument is an engine integer holding a page id. While the menu page scene runs: empties
    // the texture cache, shows that page and closes the scene's displayed modal layer. Nothing
    // for another argument or another scene.
    void reloadPage(engine::Ref* pageId);
#if DH_DEBUG_TOOLS
    // The same for the debug scene.
    void reloadDebugPage(engine::Ref* pageId);
#endif
    // Reloads what runs: the page of the debug or menu page scene (after a 0.1 s detour through
    // page 0), the web scene's page, or a fresh copy of any other scene; never the battle.
    void reloadScene();

    // The thirteen transition names, in type order ("Invalid type" to "Enum Count").
    engine::Array* sceneTransitionTypeNames();

private:
    SceneManager() = default;

    // The running scene when it is a KWScene, else null.
    static KWScene* runningKWScene();
    // Constructs the scene class of the id (not initialised); null for an id without a scene.
    static KWScene* construct(scene_def::SceneId id);
};
