/*
 * Makes shader programs by key from the packaged shader sources and checks which of them are
 * shared. The instance creates programs, while the static getProgram looks in a shader cache that
 * is emptied separately by destroyShaderCache. The tests therefore compare pointers before and
 * after clearing the autorelease pool or the cache to see who keeps a program alive.
 */
#include "Core/Layout/KWGLProgramCache.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::FileUtils;

class KWGLProgramCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance()->resetForTests();
        FileUtils::getInstance()->setDefaultResourceRootPath(testsupport::packagedResourcesPath());
        // Programs are shared through the shader cache, so it is emptied before each test;
        // otherwise a program made earlier could answer for a key whose sources cannot be read.
        KWGLProgramCache::destroyShaderCache();
        _cache = KWGLProgramCache::getInstance();
        ASSERT_NE(_cache, nullptr);
    }
    void TearDown() override
    {
        KWGLProgramCache::destroyShaderCache();
        KWGLProgramCache::destroyInstance();
        engine::AutoreleasePool::getInstance().clear();
        FileUtils::getInstance()->resetForTests();
    }

    KWGLProgramCache* _cache = nullptr;
};

TEST_F(KWGLProgramCacheTest, EachKeyIsMadeOnceFromItsPackagedSources)
{
    KWGLProgramCache::Program* bright = _cache->getOrCreateProgramByKey(KWGLProgramCache::SHADER_NAME_BRIGHT);
    ASSERT_NE(bright, nullptr);
    EXPECT_NE(bright->getFragmentSource().find("u_brightColor"), std::string::npos);
    // Clearing the pool takes away the reference from creation. Getting the same pointer
    // afterwards shows that the cache has one of its own.
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(_cache->getOrCreateProgramByKey("ShaderBright"), bright) << "the shader cache holds it";
    EXPECT_EQ(KWGLProgramCache::getProgram("ShaderBright"), bright);

    KWGLProgramCache::Program* plain = _cache->getOrCreateProgramByKey("ShaderPositionTextureNoMvp");
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain, bright);
    EXPECT_NE(plain->getVertexSource(), bright->getVertexSource());

    // createProgramByKey always makes a new program.
    EXPECT_NE(_cache->createProgramByKey("ShaderBright"), bright);
}

TEST_F(KWGLProgramCacheTest, UnknownKeysAndMissingSourcesGiveNoProgram)
{
    EXPECT_EQ(_cache->createProgramByKey("ShaderUnknown"), nullptr);
    EXPECT_EQ(_cache->getOrCreateProgramByKey("ShaderUnknown"), nullptr);
    EXPECT_EQ(KWGLProgramCache::getProgram("ShaderUnknown"), nullptr) << "nothing is cached for it";

    // The reset forgets the resource root, so the sources are out of reach. This test has not made
    // ShaderBright before, so the cache cannot answer for it either, and the failed attempt must
    // leave no entry behind.
    FileUtils::getInstance()->resetForTests();
    EXPECT_EQ(_cache->getOrCreateProgramByKey("ShaderBright"), nullptr);
    EXPECT_EQ(KWGLProgramCache::getProgram("ShaderBright"), nullptr);
}

TEST_F(KWGLProgramCacheTest, ProgramsAreNamedByTheirKeyAndTheStandardOneAnswersItsOwn)
{
    KWGLProgramCache::Program* bright = _cache->getOrCreateProgramByKey(KWGLProgramCache::SHADER_NAME_BRIGHT);
    ASSERT_NE(bright, nullptr);
    EXPECT_EQ(bright->getName(), "ShaderBright");
    EXPECT_TRUE(bright->hasUniform("u_brightColor")) << "what the garden's glow writes to";

    KWGLProgramCache::Program* standard = KWGLProgramCache::getProgram("ShaderPositionTextureColor");
    ASSERT_NE(standard, nullptr) << "never added, yet always there";
    EXPECT_EQ(standard, engine::GLProgram::getStandard());
    // The standard program belongs to the engine and is no entry of this cache, so emptying the
    // cache neither frees nor replaces it.
    KWGLProgramCache::destroyShaderCache();
    EXPECT_EQ(KWGLProgramCache::getProgram("ShaderPositionTextureColor"), standard) << "a sweep keeps it";
}

} // namespace
