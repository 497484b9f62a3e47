#pragma once

#include "core/constants/Hosts.h"
#include "engine/Geometry.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

using Arguments = std::vector<std::string_view>;

/// The command line of the client, and of the tools that run it.
struct Options {
    Constants::HostOverrides hosts;
    std::string authorityFile;
    std::string dataFolder;
    engine::Size screenSize{320, 568};
    bool sandbox = false;
    bool caro = false;  ///< Home opens the Caro lobby at once.
    bool verbose = false;
    bool help = false;
};

class BadOption : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Throws BadOption. A value follows its option as the next argument, or after "=".
[[nodiscard]] Options parseOptions(const Arguments& arguments);

struct Program {
    std::string name;
    std::string summary;
    std::function<void(const Options&)> run;
};

/// Runs a program with the options, or prints its help, or a line that says what is wrong. Returns the exit status,
/// which is 2 for a bad option.
[[nodiscard]] int runProgram(const Program& program, const Arguments& arguments);

}  // namespace app
