#pragma once

#include <memory>
#include <string>

class QSslConfiguration;

namespace platform::desktop {

/// Whom TLS trusts: the system's authorities, and at most one more. Nothing turns verification off.
class Trust {
public:
    /// `authorityFile` holds PEM, or is empty. Throws when it names a file without a certificate.
    explicit Trust(const std::string& authorityFile);
    ~Trust();

    /// `protocol` is what the handshake announces, by which a server tells two channels on one port apart.
    [[nodiscard]] QSslConfiguration configuration(const char* protocol) const;

private:
    struct Authorities;
    std::unique_ptr<Authorities> extra_;
};

}  // namespace platform::desktop
