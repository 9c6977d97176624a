/*
 * Defines the virtual destructor shared by the activity's implementations.
 */
#include "engine/java/GameActivityJava.h"

namespace engine {

GameActivityJava::~GameActivityJava() = default;

} // namespace engine
