#include "HostDownloadProgress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(HostDownloadProgressTest, ALinePerArchiveWithTheShareDoneAndNoneWhileNothingChanges)
{
    host::HostDownloadProgress progress;
    std::vector<std::string> lines;
    // Frames as the game shows them: the start, frames without change, three archives, then the
    // download is over.
    for (const auto& [done, total] :
         std::vector<std::pair<int, int>>{{0, 3}, {0, 3}, {1, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 0}}) {
        if (std::optional<std::string> line = progress.update(done, total)) {
            lines.push_back(*line);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "download: 0 of 3 archives unpacked (0.0%)",
                         "download: 1 of 3 archives unpacked (33.3%)",
                         "download: 2 of 3 archives unpacked (66.7%)",
                         "download: 3 of 3 archives unpacked (100.0%)",
                     }));
    // A later download is told from its start again.
    EXPECT_EQ(progress.update(0, 2).value_or(""), "download: 0 of 2 archives unpacked (0.0%)");
}

} // namespace
