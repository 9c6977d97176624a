#pragma once

#include "Classes/Debug/Page/Test/FrameTestFixture.h"

#include "Core/File/KWFileUtils.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "support/AudioRecording.h"

#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The widget test pages on the UI test pages' frame: the engine's random numbers seeded just
// before the page enters, master tables from tests/data/Debug/ at the places the app keeps them,
// and pictures put into the test's own pack. The master collection starts afresh in every test.
class WidgetTestPageFixture : public FrameTestFixture {
public:
    void resetMore() override
    {
        FrameTestFixture::resetMore();
        QOXStaticDataCollection::destroy();
    }

    // The page after srand48(seed), as the debug scene shows it.
    template <typename Page> Page* openSeeded(int pageId, long seed)
    {
        engine::Random::srand48(seed);
        return openDebugPageAs<Page>(pageId);
    }
    // The page with every draw at the middle of its range (r = 0.5).
    template <typename Page> Page* openAtMiddle(int pageId)
    {
        engine::Random::holdAtMiddle(true);
        return openDebugPageAs<Page>(pageId);
    }

    // tests/data/Debug/<fixture> as the app's saved table of that file name ("mst_unit.plist").
    void installMaster(const std::string& fixture, const std::string& tableFile)
    {
        const std::filesystem::path target = KWFileUtils::writablePathForApp(("save/qox/" + tableFile).c_str());
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(testData("Debug/" + fixture), target,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // A copy of a picture of the server's resources under another name in the test's pack.
    void installPicture(const std::string& name, const std::string& copyOf)
    {
        const std::filesystem::path target = _dir.file("pack/" + name);
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(testsupport::serverResourcesPath() + copyOf, target,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    int effectsPlayed(const char* sound) const { return testsupport::audioCallCount(_audio, "playEffect", sound); }
};
