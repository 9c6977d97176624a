#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace server {

// A throw-away certificate authority and one server certificate it signed, made in memory with
// OpenSSL's EVP interfaces (P-256 keys, SHA-256 signatures). The server certificate names
// 127.0.0.1 (as an IP address) and localhost in its subject alternative names, so a client that
// trusts the authority verifies the loopback server for real. The authority's certificate is also
// written as a PEM file into a private temporary folder, for libcurl's CA-bundle setting; the folder
// goes when the object goes.
class LoopbackCertificates {
public:
    // The authority every loopback client trusts, made once per process on first use.
    static const LoopbackCertificates& trusted();
    // A second, unrelated authority, also made once: a server presenting its certificate must fail
    // verification for a client that trusts only trusted().
    static const LoopbackCertificates& foreign();

    // Makes a new authority whose subject names commonName. On failure isValid() is false and one
    // error is logged.
    explicit LoopbackCertificates(const std::string& commonName);
    ~LoopbackCertificates();
    LoopbackCertificates(const LoopbackCertificates&) = delete;
    LoopbackCertificates& operator=(const LoopbackCertificates&) = delete;

    bool isValid() const { return _valid; }

    // Owned by this object; valid while it lives.
    X509* caCertificate() const { return _caCertificate.get(); }
    X509* serverCertificate() const { return _serverCertificate.get(); }
    EVP_PKEY* serverKey() const { return _serverKey.get(); }

    // PEM file holding the authority's certificate only.
    const std::string& caBundlePath() const { return _caBundlePath; }

private:
    struct X509Free {
        void operator()(X509* certificate) const { X509_free(certificate); }
    };
    struct KeyFree {
        void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    };

    bool make(const std::string& commonName);
    bool writeBundle();

    std::unique_ptr<EVP_PKEY, KeyFree> _caKey;
    std::unique_ptr<X509, X509Free> _caCertificate;
    std::unique_ptr<EVP_PKEY, KeyFree> _serverKey;
    std::unique_ptr<X509, X509Free> _serverCertificate;
    std::string _folder;
    std::string _caBundlePath;
    bool _valid = false;
};

} // namespace server
