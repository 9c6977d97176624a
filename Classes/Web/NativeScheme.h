#pragma once

#include "engine/base/Ref.h"

#include <string>

class NativeSchemeAction;
class NativeSchemeHandler;

// One run of a "native://" link: the action its word chooses, framed by the hooks of an optional
// host. Hosts set themselves as delegate just before execute() and clear it right after.
class NativeScheme : public engine::Ref {
public:
    // Autoreleased, holding the action of the link; null when it cannot be made.
    static NativeScheme* createWithUri(const std::string& uri);

    NativeScheme() = default;
    ~NativeScheme() override;

    // Always succeeds.
    virtual bool init();
    virtual NativeSchemeHandler* getDelegate() const { return _delegate; }
    virtual NativeSchemeAction* getAction() const { return _action.get(); }

    // Not retained; null for none.
    void setDelegate(NativeSchemeHandler* handler) { _delegate = handler; }
    // True when the link's word has an action ("none" has not).
    bool hasExecute() const;
    // The delegate's nativeExecuteBefore, the action, the delegate's nativeExecuteAfter.
    void execute();

private:
    NativeSchemeHandler* _delegate = nullptr;
    engine::RefPtr<NativeSchemeAction> _action;
};
