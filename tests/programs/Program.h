#pragma once

#include <QProcess>

#include <functional>
#include <string>

struct ProgramSetup {
    std::function<void()> beforeStart = {};  ///< Runs in the program's process before the program does.
    bool readsErrors = false;                ///< Standard error comes to `readLine` too, not to the test's.
};

/// One of the project's programs in a process of its own, spoken to a line at a time. It is killed with this object.
class Program {
public:
    Program(const char* path, const QStringList& arguments, ProgramSetup setup = {});
    ~Program();

    void writeLine(const std::string& line);

    /// Throws when the program ends, or says nothing for too long.
    [[nodiscard]] std::string readLine();

    /// Ends the program's input, and gives its exit status; -1 when it crashes or does not end.
    [[nodiscard]] int finish();

private:
    QProcess process_;
};
