#pragma once

#include "platform/Service.h"

#include <string>

namespace platform {

class Sms : public Service {
public:
    /// Opens the composer with a message for the user to send. False when the device has none.
    virtual bool compose(const std::string& number, const std::string& body) = 0;
};

}  // namespace platform
