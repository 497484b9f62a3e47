/*
 * Gathers the facts about this computer once, at construction, and serves them unchanged from then
 * on. The device id among them comes from a file in the profile, so it outlasts the run.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/desktop/Disk.h"

#include <QDesktopServices>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>

namespace platform::desktop {
namespace {

std::string deviceIdIn(const std::string& file)
{
    // An empty file counts as none. When the new id cannot be written it still holds for this run,
    // and the next start makes another.
    if (const auto stored = readFile(file); stored && !stored->empty())
        return *stored;
    auto id = QUuid::createUuid().toString(QUuid::Id128).toStdString();
    replaceFile(file, id);
    return id;
}

}  // namespace

DesktopDevice::DesktopDevice(const std::string& profileFolder, std::string appVersion)
    : facts_{.model = "Desktop",
             .name = QSysInfo::prettyProductName().toStdString(),
             .platformName = "Linux",
             .platformVersion = QSysInfo::kernelVersion().toStdString(),
             .architecture = QSysInfo::currentCpuArchitecture().toStdString(),
             .deviceId = deviceIdIn(profileFolder + "/device-id"),
             .appVersion = std::move(appVersion),
             .platformBuild = std::string("Qt ") + qVersion()}
{
}

bool DesktopDevice::openUrl(std::string_view url)
{
    // Addresses come from the server too, and the desktop would just as well open a file or start a program.
    const QUrl address(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())));
    return QStringList{"http", "https", "mailto"}.contains(address.scheme()) && QDesktopServices::openUrl(address);
}

std::uint64_t DesktopDevice::randomNumber()
{
    return QRandomGenerator::system()->generate64();
}

}  // namespace platform::desktop
