#pragma once

namespace testsupport {

// Whether this build has the debug tools, and so whether production code follows the stored debug
// switches. Tests of a switch's reader expect its effect with them and the plain behaviour without.
#if DH_DEBUG_TOOLS
inline constexpr bool kDebugTools = true;
#else
inline constexpr bool kDebugTools = false;
#endif

// Stores each of the twenty debug switches ("def_..." keys of the key-value store) with that value,
// as a store carried over from a debug build would hold them.
void storeEveryDebugSwitch(bool on);

} // namespace testsupport
