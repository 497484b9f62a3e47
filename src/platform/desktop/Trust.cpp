/*
 * Builds the TLS settings that connections use: the peer is verified, TLS 1.2 is the least, and
 * extra authorities are added to the default ones. The constructor only reads and checks the PEM
 * text; the first configuration() call builds the settings and keeps them for later calls.
 */
#include "platform/desktop/Trust.h"

#include "platform/desktop/Disk.h"

#include <QSslCertificate>
#include <QSslConfiguration>

#include <stdexcept>

namespace platform::desktop {
namespace {

QSslConfiguration strictConfiguration(const std::string& extraAuthorities)
{
    auto configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    if (!extraAuthorities.empty())
        configuration.addCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(extraAuthorities)));
    return configuration;
}

}  // namespace

struct Trust::Authorities {
    std::string pem;
    std::optional<QSslConfiguration> configuration;  ///< Made when first needed: it starts the TLS library.
};

Trust::Trust(const std::string& authorityFile) : extra_(std::make_unique<Authorities>())
{
    if (authorityFile.empty())
        return;
    // An unreadable file becomes empty text, so it ends in the same exception as a file without a
    // certificate.
    extra_->pem = readFile(authorityFile).value_or("");
    if (extra_->pem.find("-----BEGIN CERTIFICATE-----") == std::string::npos)
        throw std::runtime_error("no certificate in " + authorityFile);
}

Trust::~Trust() = default;

QSslConfiguration Trust::configuration(const char* protocol) const
{
    if (!extra_->configuration)
        extra_->configuration = strictConfiguration(extra_->pem);
    // A copy, so that one caller's protocol doesn't stay in the kept settings. A null protocol
    // announces none.
    auto configuration = *extra_->configuration;
    if (protocol)
        configuration.setAllowedNextProtocols({protocol});
    return configuration;
}

}  // namespace platform::desktop
