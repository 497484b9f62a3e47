/*
 * Turns unhandled engine errors into a warning in the log and a feedback request. From its
 * construction on, the reporter hears each error, masks the user's token and passwords in its
 * text, and skips a text whose request is still under way. `reportOf` then adds facts about the
 * user and the device.
 */
#include "core/ErrorReporter.h"

#include "base/Pattern.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/Logger.h"
#include "core/Network.h"
#include "core/constants/Device.h"
#include "core/util/Device.h"
#include "core/util/Text.h"
#include "engine/Runtime.h"
#include "platform/Device.h"
#include "protocol/Device.h"

#include <cmath>

namespace core {
namespace {

using namespace Constants;

std::string withoutSecrets(std::string text)
{
    const auto& user = global().user;
    for (const auto& secret : {global().cookies.token, user.hashedPassword, user.fbAccessToken, user.password})
        text = Util::replaceAll(text, secret.value_or(""), "***");
    return text;
}

std::string firstLine(const std::string& text)
{
    constexpr auto lineEnds = "\r\n";
    const auto start = text.find_first_not_of(lineEnds);
    // Leading line ends are skipped: "\r\nFoo\nBar" gives "Foo". Without a later line end the
    // length is larger than what remains, and `substr` takes the rest.
    return start == std::string::npos ? "" : text.substr(start, text.find_first_of(lineEnds, start) - start);
}

std::string inches(double length)
{
    // Rounds up, so 5.1 counts as 6.
    return base::numberText(std::ceil(length)) + " inches";
}

protocol::ErrorReport reportOf(const std::string& details)
{
    const auto& facts = global().platform.device.facts();
    const auto& user = global().user;

    protocol::ErrorReport report;
    report.content = MUI.ERROR_DETAIL + "\n" + details;
    report.subject = "Runtime error (" + facts.appVersion + "):" + firstLine(report.content);
    report.from = user.email;
    if (!user.username.empty())
        report.username = user.username;
    report.osVersion = PLATFORM_VERSION;
    report.appVersion = facts.appVersion;
    report.platformBuild = facts.platformBuild;
    if (IS_ANDROID) {
        report.deviceWidth = inches(facts.widthInInches);
        report.deviceHeight = inches(facts.heightInInches);
        report.device = ARCH + "-" + DEVICE + "-" + Util::getPlatformName(MARKET_DEFAULT);
    } else {
        report.device = Util::getFriendlyAppleName(ARCH);
    }
    return report;
}

}  // namespace

ErrorReporter::ErrorReporter()
{
    engine::runtime().unhandledError.listen(lifetime_, [this](const engine::UnhandledError& error) { report(error); });
}

void ErrorReporter::report(const engine::UnhandledError& error)
{
    // Masked first, because the same text serves as key, log line and report.
    const auto details = withoutSecrets(error.message + error.stackTrace);
    // An error that repeats, say on every frame, is sent once; it can be sent again after the
    // request's callback has erased it.
    if (!underWay_.insert(details).second)
        return;
    global().logger->write(LogLevel::Warning, "Runtime error: " + details);
    global().network->httpRequest({GROUP.COMMON, TYPE.SEND_FEEDBACK_EMAIL, reportOf(details)},
                                  {lifetime_, [this, details] { underWay_.erase(details); }});
}

}  // namespace core
