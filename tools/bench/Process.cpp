/*
 * Starts child processes whose output the parent reads line by line, and reads memory and
 * processor time from the system. Both kinds of child go through one constructor: it forks, and
 * the child runs a function, which for a command replaces the process with that program.
 */
#include "bench/Process.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <utility>

namespace bench {
namespace {

constexpr double bytesPerMebibyte = 1024 * 1024;

// Comes back only by throwing. The command is a copy because `execvp` wants writable words, ended
// by a null pointer.
void execute(Command command)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    ::execvp(arguments.front(), arguments.data());
    throw std::system_error(errno, std::generic_category(), command.front());
}

/// Never unwinds: what is on the stack belongs to the parent.
[[noreturn]] void runAsChild(const std::function<void()>& work, int output)
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::dup2(output, STDOUT_FILENO);
    try {
        work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
    }
    // Skips the parent's exit handlers and does not flush, so `work` must flush what it prints.
    // Work that returns also ends here, as a failure.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

Process::Process(const Command& command) : Process([&] { execute(command); }) {}

Process::Process(const std::function<void()>& work)
{
    std::array<int, 2> ends{};
    // Text still in the buffer would be copied by the fork, and the child could send it down the
    // pipe as its answer.
    std::fflush(stdout);
    id_ = ::pipe2(ends.data(), O_CLOEXEC) == 0 ? ::fork() : -1;
    if (id_ < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (id_ == 0)
        runAsChild(work, ends[1]);
    ::close(ends[1]);
    // The parent has closed its writing end, so the child's end shows here as the end of the file.
    output_ = ::fdopen(ends[0], "r");
}

Process::~Process()
{
    // Zero after `wait`, so no signal goes to a number that the system may have given away again.
    if (id_ != 0) {
        ::kill(id_, SIGTERM);
        wait();
    }
    std::fclose(output_);
}

std::string Process::readLine()
{
    std::string line;
    for (int byte = std::getc(output_); byte != '\n'; byte = std::getc(output_)) {
        // A last line without its newline counts as no answer.
        if (byte == EOF)
            throw std::runtime_error("a process ended before it answered");
        line += static_cast<char>(byte);
    }
    return line;
}

void Process::wait()
{
    ::waitpid(std::exchange(id_, 0), nullptr, 0);
}

std::string besideThisProgram(const std::string& name)
{
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

double residentMebibytes(pid_t process)
{
    double allPages = 0;
    double residentPages = 0;
    // In pages: 25600 of 4096 bytes make 100 MiB. For a process that is gone, both stay 0.
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> allPages >> residentPages;
    return residentPages * ::getpagesize() / bytesPerMebibyte;
}

Milliseconds processTime()
{
    timespec time{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

Milliseconds percentile(std::vector<Milliseconds> samples, double share)
{
    std::ranges::sort(samples);
    // Half of 5 samples is 2.5, rounded up to the third, at index 2. With no samples the index
    // wraps around and `at` throws.
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

}  // namespace bench
