#pragma once
// A self-signed certificate authority for one host name, with its key, made
// for a test run and written out as a PEM file that a client can trust.

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace engine::testing {

struct SelfSigned {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> cert{nullptr, X509_free};
    std::filesystem::path pemFile;

    /// `altName` as the certificate names its host: "IP:127.0.0.1", "DNS:name".
    explicit SelfSigned(const std::filesystem::path& pem,
                        const std::string& altName = "IP:127.0.0.1")
        : pemFile(pem) {
        key.reset(EVP_EC_gen("P-256"));
        cert.reset(X509_new());
        X509_set_version(cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
        X509_NAME* name = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("skarvel test"), -1, -1,
                                   0);
        X509_set_issuer_name(cert.get(), name);
        X509_set_pubkey(cert.get(), key.get());
        X509V3_CTX context;
        X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, altName.c_str()},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            X509_add_ext(cert.get(), ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(cert.get(), key.get(), EVP_sha256());
        FILE* out = std::fopen(pemFile.c_str(), "w");
        PEM_write_X509(out, cert.get());
        std::fclose(out);
    }
};

}  // namespace engine::testing
