#pragma once

#include "Core/Scene/SceneDef.h"

#include "engine/base/Ref.h"

#include <memory>
#include <string>

class KWUriParser;

// The word, create() and getName() of an action class, for its public part.
#define NATIVE_SCHEME_ACTION(Type, word)                                                                               \
    static constexpr const char* kName = word;                                                                         \
    ENGINE_CREATE_FUNC(Type)                                                                                           \
    std::string getName() const override                                                                               \
    {                                                                                                                  \
        return kName;                                                                                                  \
    }

// One native action of a "native://" link: the link's action word (its host) chooses the class
// (NativeSchemeActionGenerator), the link's controller and action segments are its arguments. The
// base class is the action of a word that does nothing ("none").
class NativeSchemeAction : public engine::Ref {
public:
    // A plain action ("none") holding a parser of the URI.
    static NativeSchemeAction* createWithUriParser(const std::string& uri);
    ENGINE_CREATE_FUNC(NativeSchemeAction)

    NativeSchemeAction();
    ~NativeSchemeAction() override;

    // Always succeeds.
    virtual bool init();
    // Does nothing in the base class.
    virtual void execute();
    // The action word; "none" in the base class.
    virtual std::string getName() const;
    // The parser of the whole link (null until one is given).
    virtual KWUriParser* getUriParser() const;

    // Gives the action its own parser of the URI (empty method and body), replacing any earlier one.
    void setUriParser(const std::string& uri);
    // True when the action's word DIFFERS from `word`: hosts ask for a word with !isCompare(word).
    bool isCompare(const std::string& word) const;

protected:
    // The link's controller and action segments as they stand, and percent-decoded; empty without
    // a parser.
    std::string controller() const;
    std::string actionSegment() const;
    std::string decodedController() const;
    std::string decodedActionSegment() const;
    // A segment's leading integer as atoi reads it (0 when there is none).
    static int toInteger(const std::string& segment);
    // A volume link's level (a percentage) as a volume from 0 to 1: a level outside 0..100 is
    // clamped into it, so a page can never store a volume no slider shows.
    static float volumeOf(const std::string& segment);
    // The scene hand-over by access URL: the decoded controller becomes the target scene's
    // class-wide access URL, then the target replaces the running scene.
    void openSceneWithAccessUrl(std::string& accessUrl, scene_def::SceneId scene) const;
    static void replaceScene(scene_def::SceneId scene);
    // Keeps a player setting in the key-value store at once.
    static void storeFlag(const char* key, bool value);
    static void storeVolume(const char* key, float value);

private:
    std::unique_ptr<KWUriParser> _uriParser;
};
