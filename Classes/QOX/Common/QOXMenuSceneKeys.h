#pragma once

#include "engine/base/Ref.h"

class KeyEventHandleLayer;

// The back and menu keys of the running menu scene, taken by a dialog shown over it: the dialog
// registers with the key layer of the running QOXBaseScene (with no menu scene running it takes no
// keys) and gives the keys back to that same layer, even when the scene has gone by then.
class QOXMenuSceneKeys {
public:
    QOXMenuSceneKeys();
    ~QOXMenuSceneKeys();
    QOXMenuSceneKeys(const QOXMenuSceneKeys&) = delete;
    QOXMenuSceneKeys& operator=(const QOXMenuSceneKeys&) = delete;

    // Registers the observer (a KeyEventHandleLayerObserver) with the running menu scene's key
    // layer; nothing when it is registered already or no menu scene runs.
    void observe(engine::Ref* observer);
    // Unregisters it from the layer it registered with; nothing when it is not registered.
    void release(engine::Ref* observer);
    bool isObserving() const { return static_cast<bool>(_keys); }

private:
    engine::RefPtr<KeyEventHandleLayer> _keys;
};
