#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/GLProgram.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// What one node is drawn with: a program and the values of its uniforms. Each node has its own
// state, so two nodes sharing a program still glow in their own colours.
class GLProgramState : public Ref {
public:
    // Autoreleased; null for a null program.
    static GLProgramState* create(GLProgram* program);

    GLProgram* getGLProgram() const { return _program.get(); }

    // False, and nothing stored, when the program declares no uniform of that name: a renderer
    // would find no location to write to.
    bool setUniformFloat(const std::string& name, float value);
    bool setUniformVec2(const std::string& name, const Vec2& value);
    bool setUniformVec4(const std::string& name, const Vec4& value);

    // The value last set, as its floats; empty when none was set.
    std::vector<float> getUniform(const std::string& name) const;
    const std::map<std::string, std::vector<float>>& getUniforms() const { return _uniforms; }

private:
    GLProgramState() = default;
    bool store(const std::string& name, std::vector<float> value);

    RefPtr<GLProgram> _program;
    std::map<std::string, std::vector<float>> _uniforms;
};

} // namespace engine
