#pragma once

#include "base/Json.h"
#include "platform/Credentials.h"

#include <memory>

class QObject;

namespace platform::desktop {

/// Keeps a profile's secrets as one entry of the desktop's keyring. Where no keyring answers they go to an owner-only
/// file in the profile's folder; otherwise that file says only that the keyring has them, so a start that has nothing
/// to ask the keyring never waits for it.
class KeyringCredentials : public Credentials {
public:
    explicit KeyringCredentials(const std::string& profileFolder);
    ~KeyringCredentials() override;

    [[nodiscard]] std::optional<std::string> read(std::string_view name) const override;
    void store(std::string_view name, std::string_view value) override;
    void remove(std::string_view name) override;

private:
    void readKeyring();
    void change(std::string_view name, const base::Json& value);
    void saveToKeyring();
    void saveToFile() const;

    std::string file_;
    base::Json secrets_;
    bool useKeyring_;
    int runningWrites_ = 0;
    std::unique_ptr<QObject> receiver_;
};

}  // namespace platform::desktop
