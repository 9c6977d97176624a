/*
 * Writes small JSON layouts into a temporary app folder and builds node graphs from them, first
 * through the cache directly and then through the builder. The cache keeps a file's bytes by name
 * and parses them anew for each read, so the tests change or delete files between reads to tell
 * kept bytes from fresh ones. The builder tests add a loader for a class of their own and read
 * beneath a root path. The fixture drops the singletons around each test, because kept bytes and
 * registered loaders would otherwise reach the next one.
 */
#include "Core/Layout/KWCCBCache.h"

#include "Core/Layout/KWCCBuilder.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::FileUtils;

// A panel of the game's own, built by its loader with a mark the test can see.
class PanelLoader : public engine::NodeLoader {
public:
    // The panel layout in the test gives no tags, so a child found under 77 can only have come
    // from this loader.
    static constexpr int kTag = 77;
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override
    {
        (void)parent;
        (void)reader;
        engine::Node* node = engine::Node::create();
        if (node) {
            node->setTag(kTag);
        }
        return node;
    }
};

// Root tag 5, two children and one sequence give the tests something to check in both the graph
// and its animation manager.
constexpr const char* kEffect = R"({"root": {"class": "Node", "tag": 5,
    "children": [{"class": "Node", "tag": 6}, {"class": "Node", "tag": 7}]},
    "timelines": [{"name": "play", "id": 0, "duration": 1, "autoPlay": true}]})";

class KWCCBCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance()->resetForTests();
        FileUtils::getInstance()->setWritablePath(_dir.path());
        FileUtils::getInstance()->addSearchPath(_dir.path());
        ASSERT_TRUE(FileUtils::getInstance()->createDirectory(_dir.file("ccbi/battle")));
        engine::Director::resetForTests();
        engine::NodeLoaderLibrary::destroyInstance();
        // Dropping the old instance before asking for a new one gives each test a cache that has
        // read nothing yet.
        KWCCBCache::destroyInstance();
        _cache = KWCCBCache::getInstance();
        ASSERT_NE(_cache, nullptr);
    }
    void TearDown() override
    {
        // The cache goes first and the pool is emptied next, while the loader library and the
        // director still exist.
        KWCCBCache::destroyInstance();
        engine::AutoreleasePool::getInstance().clear();
        engine::NodeLoaderLibrary::destroyInstance();
        engine::Director::resetForTests();
        FileUtils::getInstance()->resetForTests();
    }

    void put(const std::string& name, const std::string& text)
    {
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, _dir.file(name)));
    }

    testsupport::TempAppDir _dir;
    KWCCBCache* _cache = nullptr;
};

TEST_F(KWCCBCacheTest, TheCacheReadsAFileOnceAndBuildsIndependentGraphs)
{
    put("ccbi/battle/effect.ccbi", kEffect);
    KWCCBNodeData first = _cache->readCcbNode("ccbi/battle/effect.ccbi");
    ASSERT_NE(first.node, nullptr);
    ASSERT_NE(first.animationManager, nullptr);
    EXPECT_EQ(first.node->getTag(), 5);
    EXPECT_EQ(first.node->getChildrenCount(), 2u);
    EXPECT_NE(first.animationManager->getSequenceNamed("play"), nullptr);

    // The file changes (or goes) on disk: the kept bytes are what the next build parses.
    ASSERT_TRUE(FileUtils::getInstance()->removeFile(_dir.file("ccbi/battle/effect.ccbi")));
    KWCCBNodeData second = _cache->readCcbNode("ccbi/battle/effect.ccbi", nullptr, {320.0f, 480.0f});
    ASSERT_NE(second.node, nullptr);
    // Nothing in this test clears the autorelease pool, so the first graph still exists and a
    // different address means a newly built one.
    EXPECT_NE(second.node, first.node);
    EXPECT_NE(second.animationManager, first.animationManager);
    EXPECT_EQ(second.node->getTag(), 5);
    first.node->removeAllChildren();
    EXPECT_EQ(second.node->getChildrenCount(), 2u) << "the graphs share no nodes";

    _cache->removeCache("ccbi/battle/effect.ccbi");
    EXPECT_EQ(_cache->readCcbNode("ccbi/battle/effect.ccbi").node, nullptr) << "forgotten, so read again: gone";
}

TEST_F(KWCCBCacheTest, AnEmptyNameBuildsNothingAndAMissingFileStaysCachedAsEmpty)
{
    KWCCBNodeData none = _cache->readCcbNode("");
    EXPECT_EQ(none.node, nullptr);
    EXPECT_EQ(none.animationManager, nullptr);
    // The empty name is turned away before it can become a cache key, unlike the missing file
    // below, which does leave an entry.
    EXPECT_FALSE(_cache->isCached(""));

    EXPECT_EQ(_cache->readCcbNode("ccbi/battle/late.ccbi").node, nullptr);
    EXPECT_TRUE(_cache->isCached("ccbi/battle/late.ccbi"));
    put("ccbi/battle/late.ccbi", kEffect);
    // The file exists by now, but the empty entry from the first read still answers. Only emptying
    // the cache makes the next read go to disk.
    EXPECT_EQ(_cache->readCcbNode("ccbi/battle/late.ccbi").node, nullptr);
    _cache->removeAllCache();
    EXPECT_NE(_cache->readCcbNode("ccbi/battle/late.ccbi").node, nullptr);

    put("ccbi/battle/broken.ccbi", "{\"root\": ");
    // This file can be read but its JSON stops after the root key. The result then holds neither a
    // node nor a manager, not just one of them.
    KWCCBNodeData broken = _cache->readCcbNode("ccbi/battle/broken.ccbi");
    EXPECT_EQ(broken.node, nullptr);
    EXPECT_EQ(broken.animationManager, nullptr);
}

TEST_F(KWCCBCacheTest, ALoaderRegisteredByTheBuilderStaysForLaterLoads)
{
    put("ccbi/panel.ccbi", R"({"root": {"class": "Node", "children": [{"class": "TestPanel"}]}})");
    // One unknown child class makes the whole build give null instead of a tree with a gap. The
    // failure does not stick: the same path builds below once the loader is known.
    EXPECT_EQ(KWCCBuilder::setCcNode("ccbi/panel.ccbi"), nullptr) << "no loader knows TestPanel yet";

    auto* loader = new PanelLoader();
    engine::Node* withLoader = KWCCBuilder::setCcNodeWithLoader("ccbi/panel.ccbi", "TestPanel", loader);
    // The test gives up its own reference here. The later plain load still needs the loader, so
    // the library has to hold one.
    loader->release();
    ASSERT_NE(withLoader, nullptr);
    ASSERT_EQ(withLoader->getChildrenCount(), 1u);
    EXPECT_NE(withLoader->getChildByTag(PanelLoader::kTag), nullptr);

    engine::Node* plain = KWCCBuilder::setCcNode("ccbi/panel.ccbi");
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain->getChildByTag(PanelLoader::kTag), nullptr);
}

TEST_F(KWCCBCacheTest, TheBuilderReadsUnderARootPath)
{
    ASSERT_TRUE(FileUtils::getInstance()->createDirectory(_dir.file("pack/ccbi")));
    put("pack/ccbi/title.ccbi", R"({"root": {"class": "Layer", "tag": 3}})");
    engine::Node* title = KWCCBuilder::setCcNode("pack/", "ccbi/title.ccbi");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getTag(), 3);
    // Without the root path the name is looked up directly, and the file lies only beneath pack/.
    EXPECT_EQ(KWCCBuilder::setCcNode("ccbi/title.ccbi"), nullptr);
    EXPECT_EQ(KWCCBuilder::setCcNode(nullptr), nullptr);
}

} // namespace
