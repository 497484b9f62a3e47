#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

using Milliseconds = std::chrono::duration<double, std::milli>;
using Command = std::vector<std::string>;

/// A child process, which ends with this object, or with its parent. Its standard output comes here.
class Process {
public:
    explicit Process(const Command& command);

    /// Runs `work` in a copy of this process, which must have no toolkit yet.
    explicit Process(const std::function<void()>& work);

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    [[nodiscard]] pid_t id() const { return id_; }

    /// Waits for the next line, and throws when the process ends first.
    [[nodiscard]] std::string readLine();

    /// Lets it end by itself.
    void wait();

private:
    pid_t id_ = 0;
    std::FILE* output_ = nullptr;
};

[[nodiscard]] std::string besideThisProgram(const std::string& name);

[[nodiscard]] double residentMebibytes(pid_t process = ::getpid());

/// The processor's time so far, in all threads. Other load on the machine disturbs it far less than it does the clock.
[[nodiscard]] Milliseconds processTime();

/// The value that `share` of the samples do not exceed.
[[nodiscard]] Milliseconds percentile(std::vector<Milliseconds> samples, double share);

}  // namespace bench
