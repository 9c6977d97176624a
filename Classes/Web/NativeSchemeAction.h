#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <string>

class KWUriParser;

// One native action of a "native://" link: the link's action word chooses the class
// (NativeSchemeActionGenerator), the link's segments are its arguments. The base class is the
// action of a word that does nothing ("none").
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

private:
    std::unique_ptr<KWUriParser> _uriParser;
};
