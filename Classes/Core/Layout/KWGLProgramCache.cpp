/*
 * Finds shader programs by key and builds the ones it knows how to build. getOrCreateProgramByKey
 * asks getProgram first, then has createProgramByKey choose the source files and passes the result
 * to addProgram. The programs sit in a static map rather than in the instance, so destroyInstance
 * leaves them in place and destroyShaderCache is what drops them.
 */
#include "Core/Layout/KWGLProgramCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"


namespace {

constexpr const char* kTag = "KWGLProgramCache";

KWGLProgramCache* sharedCache = nullptr;

} // namespace

KWGLProgramCache::Program* KWGLProgramCache::createWithFilenames(const std::string& key, const std::string& vertexFile,
                                                                 const std::string& fragmentFile)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string vertex = files->getStringFromFile(vertexFile);
    std::string fragment = files->getStringFromFile(fragmentFile);
    // One empty text is enough to fail, so a file without content is treated like a missing one.
    if (vertex.empty() || fragment.empty()) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "shader sources missing: %s, %s", vertexFile.c_str(),
                            fragmentFile.c_str());
        return nullptr;
    }
    return Program::createWithSources(key, vertex, fragment);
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
        return createWithFilenames(key, "shader/bright.vsh", "shader/bright.fsh");
    }
    if (key == SHADER_NAME_POSITION_TEXTURE_NO_MVP) {
        return createWithFilenames(key, "shader/position_texture_no_mvp.vsh", "shader/position_texture_no_mvp.fsh");
    }
    // A new file-built key needs its own branch above; otherwise it ends here with null.
    engine::Log::writef(engine::LogLevel::Warning, kTag, "no shader program for the key \"%s\"", key.c_str());
    return nullptr;
}

KWGLProgramCache::Program* KWGLProgramCache::getOrCreateProgramByKey(const std::string& key)
{
    if (Program* cached = getProgram(key)) {
        return cached;
    }
    Program* program = createProgramByKey(key);
    // Null needs no check here because addProgram ignores it. A failed key is therefore not
    // remembered, and the next request tries the files again.
    addProgram(program, key);
    return program;
}

KWGLProgramCache::Program* KWGLProgramCache::getProgram(const std::string& key)
{
    auto& cache = shaderCache();
    auto found = cache.find(key);
    if (found != cache.end()) {
        return found->second.get();
    }
    // The standard program is a fallback and is not put in the map, so a program added under this
    // key takes precedence over it.
    return key == Program::SHADER_NAME_POSITION_TEXTURE_COLOR ? Program::getStandard() : nullptr;
}

void KWGLProgramCache::addProgram(Program* program, const std::string& key)
{
    if (!program || key.empty()) {
        return;
    }
    // The map holds a reference; replacing an entry releases the old program, so whoever still
    // uses that one must hold a reference of their own.
    shaderCache()[key] = program;
}

void KWGLProgramCache::destroyShaderCache()
{
    // Programs held elsewhere live on, but the next getOrCreateProgramByKey for a file-built key
    // makes a new one.
    shaderCache().clear();
}

std::map<std::string, engine::RefPtr<KWGLProgramCache::Program>>& KWGLProgramCache::shaderCache()
{
    // Constructed on the first call, so it does not depend on the order in which other statics are
    // initialised.
    static std::map<std::string, engine::RefPtr<Program>> cache;
    return cache;
}
