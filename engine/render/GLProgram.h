#pragma once

#include "engine/base/Ref.h"

#include <set>
#include <string>

namespace engine {

// A shader program as a node would be drawn with it: its name, its two source texts and the
// uniforms they declare. Nothing is drawn in this build, so the sources are never compiled; the
// declared uniforms are read off the source text so that callers can ask whether a program takes
// a uniform before they set it, as they would ask a linked program.
class GLProgram : public Ref {
public:
    // The program every textured node is drawn with unless given another one.
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";

    // Autoreleased; null (with a log line) when either source is empty. The name is what dumps show.
    static GLProgram* createWithSources(const std::string& name, const std::string& vertexSource,
                                        const std::string& fragmentSource);
    // The shared standard program (SHADER_NAME_POSITION_TEXTURE_COLOR), made on first use and kept.
    static GLProgram* getStandard();

    const std::string& getName() const { return _name; }
    const std::string& getVertexSource() const { return _vertexSource; }
    const std::string& getFragmentSource() const { return _fragmentSource; }
    // Names of the uniforms either source declares ("uniform vec4 u_a, u_b[2];" declares u_a and u_b).
    const std::set<std::string>& getUniformNames() const { return _uniformNames; }
    bool hasUniform(const std::string& name) const { return _uniformNames.count(name) != 0; }
    bool isStandard() const { return _name == SHADER_NAME_POSITION_TEXTURE_COLOR; }

private:
    GLProgram() = default;
    void readUniforms(const std::string& source);

    std::string _name;
    std::string _vertexSource;
    std::string _fragmentSource;
    std::set<std::string> _uniformNames;
};

} // namespace engine
