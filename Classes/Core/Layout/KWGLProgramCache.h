#pragma once

#include "engine/base/Ref.h"
#include "engine/render/GLProgram.h"

#include <map>
#include <string>

// Makes the system's two custom shader programs on first use and keeps them in the shader cache by
// key. Nothing is drawn in this build, so a program is its two source texts, read from the
// resource files and never compiled, with the uniforms they declare. The engine has no shader cache of its own, so the one the
// programs are registered in lives here too (class-wide, main thread only); the resources
// manager's full cache sweep destroys it, and it is made again on next use.
class KWGLProgramCache : public engine::Ref {
public:
    static constexpr const char* SHADER_NAME_BRIGHT = "ShaderBright";
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_NO_MVP = "ShaderPositionTextureNoMvp";

    // A program as a node carries it (engine::Node::setGLProgram).
    using Program = engine::GLProgram;

    // A new autoreleased program named after the key, from the two resource files; null (with a
    // log line) when either source is missing or empty.
    static Program* createWithFilenames(const std::string& key, const std::string& vertexFile,
                                        const std::string& fragmentFile);

    // Made and initialised on first use; null when the initialisation fails.
    static KWGLProgramCache* getInstance();
    static void destroyInstance();

    // Always succeeds.
    virtual bool init();

    // A new autoreleased program for one of the two keys; null (with a log line) for any other key
    // or when its source files are missing.
    Program* createProgramByKey(const std::string& key);
    // The shader cache's program under the key; when there is none, a new one from
    // createProgramByKey is added under the key and returned. Null when none can be made.
    Program* getOrCreateProgramByKey(const std::string& key);

    // The shader cache: programs by key, each held until the cache is destroyed. The engine's
    // standard program answers its own key (engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR)
    // whether or not it was added.
    static Program* getProgram(const std::string& key);
    // A null program or an empty key is ignored; a program already under the key is replaced.
    static void addProgram(Program* program, const std::string& key);
    static void destroyShaderCache();

private:
    static std::map<std::string, engine::RefPtr<Program>>& shaderCache();
};
