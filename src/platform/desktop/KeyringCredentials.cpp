/*
 * Holds the secrets in memory as one JSON object, which answers the reads, and writes it out whole
 * after each change. It goes to the keyring if the session has a bus; the first write that fails
 * turns this object to the file for the rest of its life. The keyring answers through Qt's event
 * loop, so construction and destruction may run a loop of their own for up to a second, while a
 * change in between only starts a job.
 */
#include "platform/desktop/KeyringCredentials.h"

#include "platform/desktop/Disk.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace platform::desktop {
namespace {

using base::Json;
using namespace std::chrono_literals;

constexpr auto serviceName = "Velmarind";
constexpr auto keyringPatience = 1s;

bool hasSessionBus()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

/// Only before and after the app's loop runs.
void waitUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // The timer also wakes the loop below, which would otherwise sleep on when no other event
    // comes.
    deadline.start(keyringPatience);
    while (!done() && deadline.isActive())
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

/// The job deletes itself when it has finished.
template <class Job>
Job* newJob(const std::string& key)
{
    auto* job = new Job(serviceName);
    job->setKey(QString::fromStdString(key));
    return job;
}

}  // namespace

// The absolute path doubles as the key of the keyring entry, so each profile has its own, whatever
// the working directory.
KeyringCredentials::KeyringCredentials(const std::string& profileFolder)
    : file_(QFileInfo(QString::fromStdString(profileFolder + "/credentials.json")).absoluteFilePath().toStdString()),
      useKeyring_(hasSessionBus()), receiver_(std::make_unique<QObject>())
{
    const Json stored = Json::parse(readFile(file_).value_or("")).value_or(Json());
    // A file from saveToFile brings the secrets along; one from saveToKeyring holds only the mark
    // that sends us to the keyring.
    secrets_ = stored["secrets"];
    if (useKeyring_ && stored["inKeyring"] == Json(true))
        readKeyring();
}

KeyringCredentials::~KeyringCredentials()
{
    // If a write has not ended in time, the secrets go to the file in place of the mark, and the
    // next start finds them there.
    waitUntil([this] { return runningWrites_ == 0; });
    if (runningWrites_ > 0)
        saveToFile();
}

std::optional<std::string> KeyringCredentials::read(std::string_view name) const
{
    return secrets_[name].asString();
}

void KeyringCredentials::store(std::string_view name, std::string_view value)
{
    change(name, value);
}

void KeyringCredentials::remove(std::string_view name)
{
    change(name, {});
}

void KeyringCredentials::readKeyring()
{
    // Ends the connection when this function returns, so a late answer cannot write to locals that
    // are gone.
    const QObject whileWaiting;
    bool answered = false;
    auto* job = newJob<QKeychain::ReadPasswordJob>(file_);
    QObject::connect(job, &QKeychain::Job::finished, &whileWaiting, [&] {
        secrets_ = Json::parse(job->textData().toStdString()).value_or(Json());
        answered = true;
    });
    job->start();
    waitUntil([&] { return answered; });
}

void KeyringCredentials::change(std::string_view name, const Json& value)
{
    if (secrets_[name] == value)
        return;
    secrets_.set(name, value);
    if (useKeyring_)
        saveToKeyring();
    else
        saveToFile();
}

void KeyringCredentials::saveToKeyring()
{
    auto* job = newJob<QKeychain::WritePasswordJob>(file_);
    job->setTextData(QString::fromStdString(secrets_.dump()));
    QObject::connect(job, &QKeychain::Job::finished, receiver_.get(), [this, job] {
        --runningWrites_;
        // A failure sticks: if the first of two running writes fails and the second succeeds, both
        // still end in saveToFile.
        useKeyring_ = useKeyring_ && job->error() == QKeychain::NoError;
        // The mark is written only after the keyring has confirmed; until then the file keeps what
        // it had.
        if (useKeyring_)
            replaceFile(file_, Json::object({{"inKeyring", true}}).dump());
        else
            saveToFile();
    });
    ++runningWrites_;
    job->start();
}

void KeyringCredentials::saveToFile() const
{
    // Without "inKeyring" in the file, the next start does not ask the keyring.
    if (!replaceFile(file_, Json::object({{"secrets", secrets_}}).dump()))
        qWarning("Cannot write %s", file_.c_str());
}

}  // namespace platform::desktop
