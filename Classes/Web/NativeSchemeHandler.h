#pragma once

class NativeSchemeAction;

// The host of a native link's run. It hears the action just before and just after the action
// runs, and does there what needs a host (the URL transition starts a battle after the "battle"
// action). Both hooks do nothing unless a host overrides them.
class NativeSchemeHandler {
public:
    virtual ~NativeSchemeHandler() = default;

    virtual void nativeExecuteBefore(NativeSchemeAction*) {}
    virtual void nativeExecuteAfter(NativeSchemeAction*) {}
};
