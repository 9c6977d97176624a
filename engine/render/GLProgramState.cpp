/*
 * Keeps uniform values for one program: the typed setters flatten their value into a list of
 * floats and hand it to store(), so only the list's length tells a float from a Vec2 or a Vec4.
 * Setting a name again replaces its list, even with one of another length.
 */
#include "engine/render/GLProgramState.h"

#include <new>
#include <utility>

namespace engine {

GLProgramState* GLProgramState::create(GLProgram* program)
{
    if (program == nullptr) {
        return nullptr;
    }
    auto* state = new (std::nothrow) GLProgramState();
    if (state == nullptr) {
        return nullptr;
    }
    state->_program = program;
    state->autorelease();
    return state;
}

bool GLProgramState::setUniformFloat(const std::string& name, float value)
{
    return store(name, {value});
}

bool GLProgramState::setUniformVec2(const std::string& name, const Vec2& value)
{
    return store(name, {value.x, value.y});
}

bool GLProgramState::setUniformVec4(const std::string& name, const Vec4& value)
{
    return store(name, {value.x, value.y, value.z, value.w});
}

std::vector<float> GLProgramState::getUniform(const std::string& name) const
{
    auto found = _uniforms.find(name);
    return found == _uniforms.end() ? std::vector<float>() : found->second;
}

bool GLProgramState::store(const std::string& name, std::vector<float> value)
{
    // _program is not null here, because create() refuses a null program.
    if (!_program->hasUniform(name)) {
        return false;
    }
    _uniforms[name] = std::move(value);
    return true;
}

} // namespace engine
