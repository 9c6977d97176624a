#include "Core/Layout/KWGLProgramCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <new>

namespace {

constexpr const char* kTag = "KWGLProgramCache";

KWGLProgramCache* sharedCache = nullptr;

} // namespace

KWGLProgramCache::Program* KWGLProgramCache::Program::createWithFilenames(const std::string& vertexFile,
                                                                         const std::string& fragmentFile)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string vertex = files->getStringFromFile(vertexFile);
    std::string fragment = files->getStringFromFile(fragmentFile);
    if (vertex.empty() || fragment.empty()) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "shader sources missing: %s, %s", vertexFile.c_str(),
                            fragmentFile.c_str());
        return nullptr;
    }
    auto* program = new (std::nothrow) Program();
    if (!program) {
        return nullptr;
    }
    program->_vertexSource = std::move(vertex);
    program->_fragmentSource = std::move(fragment);
    program->autorelease();
    return program;
}

KWGLProgramCache* KWGLProgramCache::getInstance()
{
    if (sharedCache) {
        return sharedCache;
    }
    auto* cache = new KWGLProgramCache();
    if (!cache->init()) {
        delete cache;
        return nullptr;
    }
    sharedCache = cache;
    return sharedCache;
}

void KWGLProgramCache::destroyInstance()
{
    if (sharedCache) {
        sharedCache->release();
        sharedCache = nullptr;
    }
}

bool KWGLProgramCache::init()
{
    return true;
}

KWGLProgramCache::Program* KWGLProgramCache::createProgramByKey(const std::string& key)
{
    if (key == SHADER_NAME_BRIGHT) {
        return Program::createWithFilenames("shader/bright.vsh", "shader/bright.fsh");
    }
    if (key == SHADER_NAME_POSITION_TEXTURE_NO_MVP) {
        return Program::createWithFilenames("shader/position_texture_no_mvp.vsh",
                                            "shader/position_texture_no_mvp.fsh");
    }
    engine::Log::writef(engine::LogLevel::Warning, kTag, "no shader program for the key \"%s\"", key.c_str());
    return nullptr;
}

KWGLProgramCache::Program* KWGLProgramCache::getOrCreateProgramByKey(const std::string& key)
{
    if (Program* cached = getProgram(key)) {
        return cached;
    }
    Program* program = createProgramByKey(key);
    addProgram(program, key);
    return program;
}

KWGLProgramCache::Program* KWGLProgramCache::getProgram(const std::string& key)
{
    auto& cache = shaderCache();
    auto found = cache.find(key);
    return found == cache.end() ? nullptr : found->second.get();
}

void KWGLProgramCache::addProgram(Program* program, const std::string& key)
{
    if (!program || key.empty()) {
        return;
    }
    shaderCache()[key] = program;
}

void KWGLProgramCache::destroyShaderCache()
{
    shaderCache().clear();
}

std::map<std::string, engine::RefPtr<KWGLProgramCache::Program>>& KWGLProgramCache::shaderCache()
{
    static std::map<std::string, engine::RefPtr<Program>> cache;
    return cache;
}
