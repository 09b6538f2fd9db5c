#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "guard/build_record.h"

namespace tz::testing {

// Notes files and folders of the project folder `folder` (each with all it holds) as the kit's own, as the
// good build that wrote them would have: a failure in the folder removes them.
inline void recordAsKits(const std::filesystem::path& folder, const std::vector<std::string>& paths) {
    guard::BuildRecord record(folder.string() + "/");
    record.load();
    ASSERT_EQ(record.note(paths), 0);
}

}  // namespace tz::testing
