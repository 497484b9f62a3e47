#include "platform/desktop/Trust.h"

#include "platform/desktop/Disk.h"

#include <QSslCertificate>
#include <QSslConfiguration>

#include <stdexcept>

namespace platform::desktop {

struct Trust::Authorities {
    QList<QSslCertificate> certificates;
};

Trust::Trust(const std::string& authorityFile) : extra_(std::make_unique<Authorities>())
{
    if (authorityFile.empty())
        return;
    extra_->certificates = QSslCertificate::fromData(QByteArray::fromStdString(readFile(authorityFile).value_or("")));
    if (extra_->certificates.isEmpty())
        throw std::runtime_error("no certificate in " + authorityFile);
}

Trust::~Trust() = default;

QSslConfiguration Trust::configuration(const char* protocol) const
{
    auto configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    if (!extra_->certificates.isEmpty())
        configuration.addCaCertificates(extra_->certificates);
    if (protocol)
        configuration.setAllowedNextProtocols({protocol});
    return configuration;
}

}  // namespace platform::desktop
