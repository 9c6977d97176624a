#pragma once

#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Core/File/KWFileUtils.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "support/AudioRecording.h"

#include "engine/platform/Random.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A UI test page opened as the UI test menu opens it, on the debug page world of
// DebugSceneTestFixture: the engine's random numbers seeded just before the page enters, master
// tables from tests/data/Debug/ at the places the app keeps them, and pictures put into the test's
// own pack. The master collection and the random hold start afresh in every test.
class WidgetTestPageFixture : public DebugSceneTestFixture {
public:
    void resetMore() override
    {
        DebugSceneTestFixture::resetMore();
        QOXStaticDataCollection::destroy();
        engine::Random::holdAtMiddle(false);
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

    // The page's button with the title, or null.
    static engine::ControlButton* buttonTitled(engine::Node* page, const std::string& title)
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(page, [&](engine::Node* node) {
            auto* button = dynamic_cast<engine::ControlButton*>(node);
            return button != nullptr && button->getTitleForState(engine::Control::State::NORMAL) == title;
        }));
    }
};
