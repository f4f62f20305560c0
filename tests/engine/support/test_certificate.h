#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

namespace engine::testing_support {

// A throw-away self-signed server certificate made at run time, valid for the given address
// (an IP address or a host name), so HTTPS can be tested on loopback without any file in the tree.
class TestCertificate {
  public:
    explicit TestCertificate(const std::string& subjectAltName = "IP:127.0.0.1");
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    bool Valid() const { return certificate_ != nullptr && key_ != nullptr; }
    X509* Certificate() const { return certificate_; }
    EVP_PKEY* Key() const { return key_; }
    std::string Pem() const;

  private:
    X509* certificate_ = nullptr;
    EVP_PKEY* key_ = nullptr;
};

}  // namespace engine::testing_support
