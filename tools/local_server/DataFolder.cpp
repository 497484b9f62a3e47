/*
 * Keeps the server's state and certificates as files in one folder. Reading tells a file that is
 * absent, which means a first start, from one that cannot be read, which is an error. Writing goes
 * through a temporary file that replaces the old one whole.
 */
#include "local_server/DataFolder.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace local_server {
namespace {

constexpr std::string_view stateFile = "state.json";
constexpr std::string_view certificateFile = "server.pem";
constexpr std::string_view keyFile = "server.key";

/// Nothing when there is no such file.
std::optional<std::string> readFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.exists())
        return std::nullopt;
    // Taking an unreadable file for an absent one would let new content replace it.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path);
    return file.readAll().toStdString();
}

/// Done only when every byte is written and the file closed without error; otherwise the old file stays.
void writeFile(const std::string& path, const std::string& content)
{
    const auto bytes = QByteArray::fromStdString(content);
    QSaveFile file(QString::fromStdString(path));
    // The permissions are set before the content goes in, so that a key is at no time readable by
    // others.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw std::runtime_error("cannot write " + path);
}

}  // namespace

DataFolder::DataFolder(std::string path) : path_(std::move(path))
{
    if (!QDir().mkpath(QString::fromStdString(path_)))
        throw std::runtime_error("cannot make the folder " + path_);
}

Identity DataFolder::identity() const
{
    const auto certificate = readFile(pathOf(certificateFile));
    const auto key = readFile(pathOf(keyFile));
    if (certificate && key && readFile(authorityPath()))
        return {*certificate, *key};

    const auto authority = makeAuthority();
    auto identity = makeCertificate(authority);
    writeFile(pathOf(keyFile), identity.key);
    writeFile(pathOf(certificateFile), identity.certificate);
    // Written last: if a first start breaks off earlier, this file is absent, and the next start
    // makes all three anew instead of using half a set.
    writeFile(authorityPath(), authority.certificate);
    return identity;
}

base::Json DataFolder::loadState() const
{
    // An absent file is read as the text "null", which gives the null state.
    const auto state = base::Json::parse(readFile(pathOf(stateFile)).value_or("null"));
    if (!state)
        throw damage();
    return *state;
}

std::runtime_error DataFolder::damage() const
{
    return std::runtime_error(pathOf(stateFile) + " is damaged; mend or remove it");
}

void DataFolder::saveState(const base::Json& state)
{
    // Compared with what this object last wrote, not with the file, since loadState leaves saved_
    // alone.
    if (state == saved_)
        return;
    writeFile(pathOf(stateFile), state.dump() + "\n");
    // Set only after the write succeeds, so that a failed save is tried again at the next call.
    saved_ = state;
}

}  // namespace local_server
