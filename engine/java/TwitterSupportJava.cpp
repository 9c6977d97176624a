#include "engine/java/TwitterSupportJava.h"

namespace engine {

TwitterSupportJava::~TwitterSupportJava() = default;

} // namespace engine
