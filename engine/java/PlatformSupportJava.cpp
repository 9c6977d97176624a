/*
 * Defines the destructor that implementations are deleted through.
 */
#include "engine/java/PlatformSupportJava.h"

namespace engine {

PlatformSupportJava::~PlatformSupportJava() = default;

} // namespace engine
