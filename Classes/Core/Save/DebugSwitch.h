#pragma once

// The stored debug switches: booleans of the engine's key-value store whose keys begin "def_",
// set from the debug configuration scene. Production code reads them only through here, so a
// build without the debug tools reads every one as off, whatever a store carried over from a
// debug build holds.
class DebugSwitch {
public:
    // The switch's stored value (false when never written); always false without the debug tools.
    static bool isOn(const char* key);
};
