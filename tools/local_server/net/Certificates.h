#pragma once

#include <chrono>
#include <string>

namespace local_server {

/// A certificate and its private key, both as PEM text.
struct Identity {
    std::string certificate;
    std::string key;
};

struct CertificateTerms {
    std::string names = "DNS:localhost,IP:127.0.0.1";  ///< Subject alternative names.

    // Counted from now; negative for the past.
    std::chrono::days validFrom{-1};
    std::chrono::days validUntil{3650};
};

// Both throw std::runtime_error when they fail.
Identity makeAuthority();
Identity makeCertificate(const Identity& authority, const CertificateTerms& terms = {});

}  // namespace local_server
