/*
 * Builds a self-signed P-256 certificate in memory and can export it as PEM. Each step runs only
 * if those before it succeeded, so one failure skips the rest and leaves both members null, which
 * Valid() reports.
 */
#include "tests/engine/support/test_certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace engine::testing_support {
namespace {

bool AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is both issuer and subject here, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr) return false;
    bool ok = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores a copy, so this one is freed whether or not adding it worked.
    X509_EXTENSION_free(extension);
    return ok;
}

}  // namespace

TestCertificate::TestCertificate(const std::string& subjectAltName) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    bool ok = key != nullptr && certificate != nullptr;
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    ok = ok && X509_set_version(certificate, 2) == 1;
    ok = ok && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) == 1;
    // Starting an hour in the past tolerates small clock differences.
    ok = ok && X509_gmtime_adj(X509_getm_notBefore(certificate), -3600) != nullptr;
    ok = ok && X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600) != nullptr;
    ok = ok && X509_set_pubkey(certificate, key) == 1;
    if (ok) {
        X509_NAME* name = X509_get_subject_name(certificate);
        ok = X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                        reinterpret_cast<const unsigned char*>("quarnix test"), -1, -1,
                                        0) == 1 &&
             X509_set_issuer_name(certificate, name) == 1;
    }
    ok = ok && AddExtension(certificate, NID_subject_alt_name, subjectAltName.c_str());
    ok = ok && AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    // Signing comes last because the signature covers all the fields set above. It returns the
    // signature's length, hence the test for more than 0.
    ok = ok && X509_sign(certificate, key, EVP_sha256()) > 0;
    if (!ok) {
        // Both free functions accept null, so this also covers a failed allocation.
        X509_free(certificate);
        EVP_PKEY_free(key);
        return;
    }
    certificate_ = certificate;
    key_ = key;
}

TestCertificate::~TestCertificate() {
    X509_free(certificate_);
    EVP_PKEY_free(key_);
}

std::string TestCertificate::Pem() const {
    if (!Valid()) return {};
    BIO* bio = BIO_new(BIO_s_mem());
    std::string pem;
    if (bio != nullptr && PEM_write_bio_X509(bio, certificate_) == 1) {
        char* data = nullptr;
        long length = BIO_get_mem_data(bio, &data);
        // data points into the BIO's own buffer, so the text must be copied before BIO_free.
        if (length > 0) pem.assign(data, static_cast<size_t>(length));
    }
    BIO_free(bio);
    return pem;
}

}  // namespace engine::testing_support
