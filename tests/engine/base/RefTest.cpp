/*
 * Checks reference counting by watching how many instrumented objects are alive. Objects start
 * with one reference, gain and lose more through retain, release, RefPtr and the autorelease pool,
 * and are deleted when the count reaches zero. The pool is a process-wide singleton and the live
 * counter is static, so each test must leave both as it found them.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {

// Counts live instances. The tests expect absolute values such as 1 or 0, so an object leaked by
// one test would upset the next.
struct Tracked : engine::Ref {
    static int alive;
    bool initResult = true;
    Tracked() { ++alive; }
    ~Tracked() override { --alive; }
    bool init() { return initResult; }
    // Lets the argument given to createWithInit decide whether initialisation succeeds.
    bool init(bool result) { return result; }
};
int Tracked::alive = 0;

// Adds a new object to the pool while the pool is releasing this one.
struct DestructorAutoreleases : engine::Ref {
    ~DestructorAutoreleases() override { (new Tracked())->autorelease(); }
};

class RefTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};

TEST_F(RefTest, RetainReleaseDeletesAtZero)
{
    auto* object = new Tracked();
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->retain();
    EXPECT_EQ(object->getReferenceCount(), 2u);
    object->release();
    EXPECT_EQ(Tracked::alive, 1);
    object->release();
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(RefTest, PoolDropsOneReferencePerAutorelease)
{
    auto& pool = engine::AutoreleasePool::getInstance();
    auto* kept = new Tracked();
    kept->autorelease();
    kept->retain();
    auto* dropped = new Tracked();
    dropped->autorelease();
    EXPECT_TRUE(pool.contains(kept));
    EXPECT_EQ(Tracked::alive, 2);

    // kept goes from two references to one and survives, while dropped goes from one to zero.
    pool.clear();
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(pool.size(), 0u);
    kept->release();
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(RefTest, ObjectsAutoreleasedWhileClearingAreReleasedToo)
{
    (new DestructorAutoreleases())->autorelease();
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(engine::AutoreleasePool::getInstance().size(), 0u);
}

TEST_F(RefTest, CreateDeletesObjectWhoseInitFails)
{
    EXPECT_EQ(engine::createWithInit<Tracked>(false), nullptr);
    EXPECT_EQ(Tracked::alive, 0);

    Tracked* made = engine::createWithInit<Tracked>(true);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(engine::AutoreleasePool::getInstance().contains(made));
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(RefTest, RefPtrHoldsOneReference)
{
    auto* object = new Tracked();
    {
        engine::RefPtr<Tracked> a(object);
        engine::RefPtr<Tracked> b = a;
        // One reference from new, plus one each for a and b.
        EXPECT_EQ(object->getReferenceCount(), 3u);
        engine::RefPtr<Tracked> c = std::move(b);
        EXPECT_FALSE(b);
        EXPECT_EQ(object->getReferenceCount(), 3u);
        // Both sides already hold the same object, so the count must end where it began.
        a = c;
        EXPECT_EQ(object->getReferenceCount(), 3u);
    }
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    EXPECT_EQ(Tracked::alive, 0);
}

} // namespace
