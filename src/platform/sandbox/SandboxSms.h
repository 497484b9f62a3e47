#pragma once

#include "platform/Sms.h"
#include "platform/sandbox/Sheets.h"

namespace platform::sandbox {

/// Shows the message on a sheet with "Close", and sends nothing.
class SandboxSms : public Sms {
public:
    SandboxSms(ShowSheet show, Post post) : sheets_("SMS", std::move(show), std::move(post)) {}

    bool compose(const std::string& number, const std::string& body) override
    {
        sheets_.ask("To " + number + ":\n" + body, {{"Close"}});
        return true;
    }

private:
    Sheets sheets_;
};

}  // namespace platform::sandbox
