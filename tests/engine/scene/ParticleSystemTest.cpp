/*
 * Checks particle systems loaded from particle files: the properties and texture they get, the
 * refusal of bad files, and when emission ends and the system leaves the scene. Most timing tests
 * add a system to a running scene, step frames of 1/60 s and compare frame counts with the file's
 * duration and particle life. A system set to remove itself leaves only after emission has ended
 * and its last particle has died. Tests that look at a system after that point hold their own
 * reference to it.
 */
#include "engine/scene/ParticleSystem.h"

#include "KindsFixture.h"
#include "engine/scene/BlendFunc.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::BlendFunc;
using engine::Color4F;
using engine::ParticleSystem;
using engine::RefPtr;
using engine::Scene;
using engine::TextureCache;
using engine::Vec2;

class ParticleSystemTest : public kinds::KindsTest {
protected:
    // Steps frames until the system has left its parent; the number of frames, or -1 when it is
    // still there after `limit` frames.
    int framesUntilRemoved(ParticleSystem* system, int limit)
    {
        // Frames count from 1, so a result of 1 means the very next step removed it. The system is
        // read after the scene may have dropped it, so the caller must hold a reference of its
        // own.
        for (int frame = 1; frame <= limit; ++frame) {
            step();
            if (system->getParent() == nullptr) {
                return frame;
            }
        }
        return -1;
    }
};

TEST_F(ParticleSystemTest, PropertiesComeFromTheParticleFile)
{
    ParticleSystem* system = ParticleSystem::create("particle_burst.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->getDuration(), 0.5f);
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::RELATIVE);
    EXPECT_EQ(system->getStartColor(), Color4F(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(system->getStartColorVar(), Color4F(0.1f, 0, 0, 0));
    EXPECT_EQ(system->getEndColor(), Color4F(0, 0, 1, 0));
    EXPECT_FLOAT_EQ(system->getAngle(), 90);
    EXPECT_FLOAT_EQ(system->getAngleVar(), 15);
    EXPECT_EQ(system->getTotalParticles(), 10);
    EXPECT_FLOAT_EQ(system->getLife(), 0.25f);
    // Ten particles living 0.25 s each give 10 / 0.25 = 40 a second, the rate that keeps the full
    // number alive.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 40);
    EXPECT_FLOAT_EQ(system->getStartSize(), 32);
    EXPECT_FLOAT_EQ(system->getEndSize(), ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    EXPECT_EQ(system->getGravity(), Vec2(0, -100));
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
    EXPECT_EQ(system->getPosition(), Vec2(12, -4));
    EXPECT_EQ(system->getPosVar(), Vec2(3, 2));
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::ADDITIVE);
    ASSERT_NE(system->getTexture(), nullptr);
    // The same texture object must be in the cache under the picture's name, not merely an equal
    // copy.
    EXPECT_EQ(system->getTexture(), TextureCache::getInstance()->getTextureForKey("tiny.png"));
    EXPECT_TRUE(system->isActive());
    EXPECT_FALSE(system->isAutoRemoveOnFinish());
}

TEST_F(ParticleSystemTest, AnEmbeddedPictureBecomesTheTexture)
{
    ParticleSystem* system = ParticleSystem::create("particle_embedded.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::FREE);
    ASSERT_NE(system->getTexture(), nullptr);
    // The differing width and height show that the picture was really decoded and that its sides
    // were not swapped.
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 3);
    EXPECT_EQ(system->getTexture()->getPixelsHigh(), 5);
    // A picture embedded in the particle file is also registered in the cache, under the name the
    // file gives it.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("embedded_particle.png"), system->getTexture());
}

TEST_F(ParticleSystemTest, BadParticleFilesGiveNoSystem)
{
    {
        // The inner block closes the stream, so the file is completely written before the loop
        // below reads it.
        std::ofstream out(_dir.file("empty.plist"));
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
               "<key>maxParticles</key><integer>0</integer></dict></plist>";
    }
    for (const std::string& name : {std::string("nothere.plist"), _dir.file("empty.plist")}) {
        SCOPED_TRACE(name);
        // The count is taken anew for each name, so each failure has to log exactly one message: a
        // missing file as well as a file that allows no particles.
        const std::size_t before = logCount();
        EXPECT_EQ(ParticleSystem::create(name), nullptr);
        EXPECT_EQ(logCount(), before + 1);
    }
    EXPECT_EQ(ParticleSystem::createWithTotalParticles(0), nullptr);
}

TEST_F(ParticleSystemTest, RemovesItselfOnceItsDurationHasEndedAndItsParticlesDied)
{
    Scene* scene = runScene();
    // The scene drops its reference when the system removes itself; this one keeps it alive for
    // the checks at the end.
    RefPtr<ParticleSystem> system(ParticleSystem::create("particle_burst.plist"));
    ASSERT_TRUE(system);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system.get());

    // 0.5 s of emission at 40 a second, each particle living 0.25 s.
    step(29);
    // After 29 frames about 0.483 s have passed, just short of the 0.5 s duration.
    EXPECT_TRUE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), scene);
    // Frame 32 is at about 0.533 s: emission is over, but particles born late are still alive, so
    // the system must stay in the scene for now.
    step(3);
    EXPECT_FALSE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), scene);

    // The last particles were born when the emitter stopped, a little after 0.5 s, so the system
    // leaves at about 0.75 s.
    const int frames = framesUntilRemoved(system.get(), 60);
    ASSERT_GT(frames, 0);
    // The 32 frames already stepped are added back. 0.75 s is frame 45, and the range from 44 to
    // 47 leaves room for the exact moment of the last birth.
    const int total = 32 + frames;
    EXPECT_GE(total, 44);
    EXPECT_LE(total, 47);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_FALSE(system->isRunning());
}

TEST_F(ParticleSystemTest, EmissionEndsInTheFrameItsDurationHasPassed)
{
    Scene* scene = runScene();
    // At 1/60 s: half a second is frame 30, one second frame 60, two seconds frame 120.
    for (const auto& [seconds, frame] : std::vector<std::pair<float, int>>{{0.5f, 30}, {1.0f, 60}, {2.0f, 120}}) {
        ParticleSystem* system = ParticleSystem::create("particle_burst.plist");
        ASSERT_NE(system, nullptr);
        // Replaces the 0.5 s from the file, so that one file serves all three cases.
        system->setDuration(seconds);
        scene->addChild(system);
        int endedIn = 0;
        // Stops at the first frame that finds the system inactive. The limit of 200 lies well
        // beyond frame 120, and an endedIn still at 0 means that emission did not end at all.
        for (int i = 1; i <= 200 && endedIn == 0; ++i) {
            step();
            if (!system->isActive()) {
                endedIn = i;
            }
        }
        // 1/60 has no exact float value, so a running sum can end slightly beside the duration;
        // the expected frame must be met exactly all the same.
        EXPECT_EQ(endedIn, frame) << seconds << " s";
        // Takes the finished system out so that the next case runs alone in the scene.
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, WithoutAutoRemoveAFinishedSystemStays)
{
    Scene* scene = runScene();
    ParticleSystem* system = ParticleSystem::create("particle_burst.plist");
    ASSERT_NE(system, nullptr);
    scene->addChild(system);
    // 90 frames are 1.5 s, twice the 0.75 s after which the last particle is gone. The scene still
    // holds the system, so no extra reference is needed.
    step(90);
    EXPECT_EQ(system->getParent(), scene);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0);

    // A finished system can be used again: the reset makes it active and sets its elapsed time
    // back to zero, and particles appear without it being added again.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_FLOAT_EQ(system->getElapsed(), 0);
    step(5);
    EXPECT_GT(system->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndResetStartsAgain)
{
    Scene* scene = runScene();
    RefPtr<ParticleSystem> system(ParticleSystem::create("particle_burst.plist"));
    ASSERT_TRUE(system);
    system->setAutoRemoveOnFinish(true);
    // Stopped before it emitted anything: it waits to be restarted instead of leaving.
    system->stopSystem();
    scene->addChild(system.get());
    // These frames pass with auto-removal on, no emission and no particles, and the system still
    // keeps its parent.
    step(30);
    EXPECT_EQ(system->getParent(), scene);
    EXPECT_EQ(system->getParticleCount(), 0);

    system->resetSystem();
    // Six frames are 0.1 s, enough for about four particles at 40 a second and well short of the
    // 0.5 s duration, so the stop below cuts emission off early.
    step(6);
    const int living = system->getParticleCount();
    EXPECT_GT(living, 0);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    step(1);
    // With emission stopped, particles can only die, so the number may not rise.
    EXPECT_LE(system->getParticleCount(), living);
    // A particle lives 0.25 s, or 15 frames, so 20 frames are enough for the last one to die and
    // the system to leave.
    EXPECT_GT(framesUntilRemoved(system.get(), 20), 0);
}

TEST_F(ParticleSystemTest, AnEndlessEmitterNeverStops)
{
    Scene* scene = runScene();
    ParticleSystem* system = ParticleSystem::create("particle_embedded.plist");
    ASSERT_NE(system, nullptr);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    // 300 frames are 5 s, several particle lifetimes, so births and deaths have long evened out.
    // Auto-removal is on and must not act while the emitter is endless.
    step(300);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParent(), scene);
    // Twenty a second, each living a second: the emitter runs at about its total.
    EXPECT_GE(system->getParticleCount(), 18);
}

} // namespace
