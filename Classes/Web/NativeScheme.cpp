/*
 * Builds the action for a link and runs it between the two hooks of an optional delegate.
 */
#include "Web/NativeScheme.h"

#include "Web/NativeSchemeAction.h"
#include "Web/NativeSchemeActionGenerator.h"
#include "Web/NativeSchemeHandler.h"

NativeScheme* NativeScheme::createWithUri(const std::string& uri)
{
    NativeScheme* scheme = engine::createWithInit<NativeScheme>();
    if (scheme == nullptr) {
        return nullptr;
    }
    scheme->_action = NativeSchemeActionGenerator::createNativeSchemeActionWithUri(uri);
    return scheme;
}

NativeScheme::~NativeScheme() = default;

bool NativeScheme::init()
{
    return true;
}

bool NativeScheme::hasExecute() const
{
    // A missing action counts as "none".
    return _action && _action->getName() != "none";
}

void NativeScheme::execute()
{
    // The hooks may drop the last reference to this run; it stays alive until the run is over.
    engine::RefPtr<NativeScheme> keep(this);
    NativeSchemeAction* action = _action.get();
    if (_delegate != nullptr) {
        _delegate->nativeExecuteBefore(action);
    }
    // Without an action the hooks still run and receive null, so they must check for it.
    if (action != nullptr) {
        action->execute();
    }
    // Read again after the action, so a delegate cleared meanwhile is not called.
    if (_delegate != nullptr) {
        _delegate->nativeExecuteAfter(action);
    }
}
