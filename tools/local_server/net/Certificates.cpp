/*
 * Makes X.509 certificates with fresh P-256 keys through OpenSSL and returns them as PEM text. A
 * Draft fills in the certificate when constructed, then takes its extensions, and is signed last,
 * because the signature covers what was set before it. An authority signs itself; a server
 * certificate is signed with an authority that is read back from its PEM text. Failures surface as
 * exceptions, and the owning pointers free what had been made by then.
 */
#include "local_server/net/Certificates.h"

#include "local_server/Digests.h"

#include <memory>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace local_server {
namespace {

using Buffer = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using Extension = std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)>;

// Fits calls that report failure as null or 0, pointers and counts alike, and passes the result on
// so that it can wrap a call in place.
template <class Result>
Result checked(Result result)
{
    if (!result)
        throw std::runtime_error("cannot make a certificate");
    return result;
}

// The buffer reads straight from `text` without copying it, so the string must outlive the buffer.
Buffer bufferOf(const std::string& text)
{
    return {checked(BIO_new_mem_buf(text.data(), static_cast<int>(text.size()))), BIO_free};
}

std::string written(auto write)
{
    const Buffer buffer(checked(BIO_new(BIO_s_mem())), BIO_free);
    checked(write(buffer.get()));
    char* bytes = nullptr;
    const auto size = BIO_get_mem_data(buffer.get(), &bytes);
    // The bytes belong to the buffer, so they are copied into the result before the buffer is
    // freed.
    return {bytes, static_cast<std::size_t>(size)};
}

/// A certificate in the making, with a new key.
class Draft {
public:
    Draft(const std::string& role, const CertificateTerms& terms)
    {
        // With a name of its own, no certificate is mistaken for another.
        const auto name = "Velmarind " + role + " " + randomSecret().substr(0, 8);
        auto* certificate = certificate_.get();
        checked(X509_set_version(certificate, X509_VERSION_3));
        // Shared by all drafts in the process: the first certificate gets 1, the next 2.
        checked(ASN1_INTEGER_set(X509_get_serialNumber(certificate), ++serial_));
        // The null time means now, and the count is in days: the default of -1 makes the
        // certificate valid since yesterday, even for a client whose clock is somewhat behind.
        checked(
            X509_time_adj_ex(X509_getm_notBefore(certificate), static_cast<int>(terms.validFrom.count()), 0, nullptr));
        checked(
            X509_time_adj_ex(X509_getm_notAfter(certificate), static_cast<int>(terms.validUntil.count()), 0, nullptr));
        checked(X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                                           reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0));
        checked(X509_set_pubkey(certificate, key_.get()));
    }

    void extend(int kind, const std::string& value)
    {
        const Extension extension(checked(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str())),
                                  X509_EXTENSION_free);
        // The certificate takes a copy at the end of its list, so the local extension is still
        // freed here.
        checked(X509_add_ext(certificate_.get(), extension.get(), -1));
    }

    Identity signedBy(const X509& issuer, EVP_PKEY& issuerKey)
    {
        // Must come before signing. For a self-signed draft the issuer is the draft itself, so its
        // own subject becomes its issuer.
        checked(X509_set_issuer_name(certificate_.get(), X509_get_subject_name(&issuer)));
        checked(X509_sign(certificate_.get(), &issuerKey, EVP_sha256()));
        return {
            written([&](BIO* out) { return PEM_write_bio_X509(out, certificate_.get()); }),
            written([&](BIO* out) {
                // No cipher is given, so the key can be read back without a passphrase, as
                // makeCertificate does.
                return PEM_write_bio_PrivateKey(out, key_.get(), nullptr, nullptr, 0, nullptr, nullptr);
            }),
        };
    }

    Identity selfSigned() { return signedBy(*certificate_, *key_); }

private:
    static inline long serial_ = 0;

    Key key_{checked(EVP_EC_gen("P-256")), EVP_PKEY_free};
    Certificate certificate_{checked(X509_new()), X509_free};
};

}  // namespace

Identity makeAuthority()
{
    Draft draft("development authority", {});
    // A path length of 0 lets the authority sign server certificates but no further authorities.
    draft.extend(NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    draft.extend(NID_key_usage, "critical,keyCertSign");
    return draft.selfSigned();
}

Identity makeCertificate(const Identity& authority, const CertificateTerms& terms)
{
    // The temporary buffer lives until the end of the whole expression, long enough for the parse.
    const Certificate issuer(
        checked(PEM_read_bio_X509(bufferOf(authority.certificate).get(), nullptr, nullptr, nullptr)), X509_free);
    const Key issuerKey(checked(PEM_read_bio_PrivateKey(bufferOf(authority.key).get(), nullptr, nullptr, nullptr)),
                        EVP_PKEY_free);

    Draft draft("local server", terms);
    draft.extend(NID_subject_alt_name, terms.names);
    draft.extend(NID_ext_key_usage, "serverAuth");
    return draft.signedBy(*issuer, *issuerKey);
}

}  // namespace local_server
