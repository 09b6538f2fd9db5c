// The programs the compiler refuses end to end (refusals_end_to_end_test.cpp), each with the first line
// of what it prints: the mistakes the language guide's table of messages must explain.
#pragma once

#include <string>
#include <vector>

namespace tz::testing {

struct RefusedProgram {
    std::string source;
    std::string first;  // the message line, " at line " and the number included
};

const std::vector<RefusedProgram>& refusedPrograms();

}  // namespace tz::testing
