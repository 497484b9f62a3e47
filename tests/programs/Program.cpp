/*
 * Drives a child process through its standard streams: the constructor prepares the environment
 * and starts it, lines then go back and forth, and finish closes its input and collects the exit
 * status. Every wait blocks the caller for a bounded time.
 */
#include "Program.h"

#include <stdexcept>

namespace {

constexpr int patienceInMs = 60'000;

}  // namespace

Program::Program(const char* path, const QStringList& arguments, ProgramSetup setup)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DBUS_SESSION_BUS_ADDRESS");  // Keeps the test's secrets out of the developer's keyring.
    environment.insert("SDL_AUDIODRIVER", "dummy");
    if (!environment.contains("LSAN_OPTIONS"))
        environment.insert("LSAN_OPTIONS", "suppressions=" LEAK_SUPPRESSIONS);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(setup.readsErrors ? QProcess::MergedChannels : QProcess::ForwardedErrorChannel);
    if (setup.beforeStart)
        process_.setChildProcessModifier(setup.beforeStart);
    process_.start(path, arguments);
}

Program::~Program()
{
    process_.kill();
    process_.waitForFinished();
}

void Program::writeLine(const std::string& line)
{
    process_.write((line + '\n').c_str());
    process_.waitForBytesWritten(patienceInMs);
}

std::string Program::readLine()
{
    // Output may arrive in pieces, so it waits until a whole line is there. The time limit applies
    // to each wait for more output, not to the line.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(patienceInMs))
            throw std::runtime_error(process_.program().toStdString() + ": " + process_.errorString().toStdString());
    }
    return process_.readLine().trimmed().toStdString();
}

int Program::finish()
{
    process_.closeWriteChannel();
    process_.waitForFinished(patienceInMs);
    // A process still running after the wait fails the first test, and a crashed one the second;
    // both give -1.
    const bool hasExited = process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit;
    return hasExited ? process_.exitCode() : -1;
}
