#include "server/LoopbackCertificates.h"

#include "engine/platform/Log.h"

#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace server {
namespace {

constexpr const char* kLogTag = "LoopbackCertificates";

EVP_PKEY* makeKey()
{
    return EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
}

bool addExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_nconf_nid(nullptr, &context, nid, value);
    if (extension == nullptr) {
        return false;
    }
    bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

// A version-3 certificate for key with a random serial, valid from an hour ago for a week (so
// clock differences between processes do not matter), named by commonName. The issuer name and the
// extensions are the caller's.
X509* makeCertificate(EVP_PKEY* key, const std::string& commonName)
{
    X509* certificate = X509_new();
    if (certificate == nullptr) {
        return nullptr;
    }
    BIGNUM* serial = BN_new();
    bool ok = serial != nullptr && BN_rand(serial, 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
              BN_to_ASN1_INTEGER(serial, X509_get_serialNumber(certificate)) != nullptr &&
              X509_set_version(certificate, X509_VERSION_3) == 1 &&
              X509_gmtime_adj(X509_getm_notBefore(certificate), -3600) != nullptr &&
              X509_gmtime_adj(X509_getm_notAfter(certificate), 7L * 24 * 3600) != nullptr &&
              X509_set_pubkey(certificate, key) == 1;
    BN_free(serial);
    X509_NAME* name = X509_get_subject_name(certificate);
    ok = ok &&
         X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("DuskHollow tests"),
                                    -1, -1, 0) == 1 &&
         X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                    reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0) == 1;
    if (!ok) {
        X509_free(certificate);
        return nullptr;
    }
    return certificate;
}

} // namespace

const LoopbackCertificates& LoopbackCertificates::trusted()
{
    static const LoopbackCertificates certificates("DuskHollow loopback test CA");
    return certificates;
}

const LoopbackCertificates& LoopbackCertificates::foreign()
{
    static const LoopbackCertificates certificates("Unrelated test CA");
    return certificates;
}

LoopbackCertificates::LoopbackCertificates(const std::string& commonName)
{
    _valid = make(commonName) && writeBundle();
    if (!_valid) {
        engine::Log::error(kLogTag, "could not make the test certificates for " + commonName);
    }
}

LoopbackCertificates::~LoopbackCertificates()
{
    if (!_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
}

bool LoopbackCertificates::make(const std::string& commonName)
{
    _caKey.reset(makeKey());
    _serverKey.reset(makeKey());
    if (!_caKey || !_serverKey) {
        return false;
    }

    _caCertificate.reset(makeCertificate(_caKey.get(), commonName));
    if (!_caCertificate) {
        return false;
    }
    X509* ca = _caCertificate.get();
    if (X509_set_issuer_name(ca, X509_get_subject_name(ca)) != 1 ||
        !addExtension(ca, ca, NID_basic_constraints, "critical,CA:TRUE") ||
        !addExtension(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign") ||
        !addExtension(ca, ca, NID_subject_key_identifier, "hash") || X509_sign(ca, _caKey.get(), EVP_sha256()) == 0) {
        return false;
    }

    _serverCertificate.reset(makeCertificate(_serverKey.get(), "127.0.0.1"));
    if (!_serverCertificate) {
        return false;
    }
    X509* server = _serverCertificate.get();
    return X509_set_issuer_name(server, X509_get_subject_name(ca)) == 1 &&
           addExtension(server, ca, NID_basic_constraints, "critical,CA:FALSE") &&
           addExtension(server, ca, NID_key_usage, "critical,digitalSignature") &&
           addExtension(server, ca, NID_ext_key_usage, "serverAuth") &&
           addExtension(server, ca, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
           addExtension(server, ca, NID_subject_key_identifier, "hash") &&
           addExtension(server, ca, NID_authority_key_identifier, "keyid:always") &&
           X509_sign(server, _caKey.get(), EVP_sha256()) != 0;
}

bool LoopbackCertificates::writeBundle()
{
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "duskhollow-ca-XXXXXX").string();
    if (error || mkdtemp(pattern.data()) == nullptr) {
        return false;
    }
    _folder = pattern;
    _caBundlePath = _folder + "/ca.pem";

    // mkdtemp made the folder 0700, so nobody else can swap the bundle.
    BIO* file = BIO_new_file(_caBundlePath.c_str(), "w");
    if (file == nullptr) {
        return false;
    }
    bool written = PEM_write_bio_X509(file, _caCertificate.get()) == 1;
    return BIO_free(file) == 1 && written;
}

} // namespace server
