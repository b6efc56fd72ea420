/*
 * Makes short-lived certificates with OpenSSL and checks which of them CertificateValidator
 * accepts for a given host. TestAuthority holds one key and a root signed with it; its leaves
 * chain to that root, while the self-signed ones do not. Certificates are handed over as DER
 * bytes, so the OpenSSL objects can be freed as soon as they are encoded.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "core/tools/CertificateValidator.h"

namespace {

using Bytes = std::vector<uint8_t>;

/// A small certificate authority that signs certificates for tests.
class TestAuthority {
public:
    // The key has to exist before the root is made, because the root both contains it and is
    // signed with it. The empty host leaves the root without a DNS name.
    TestAuthority() : key(EVP_EC_gen("P-256")) {
        root = Make("Mendwick Test Root", "", key, key, nullptr, 0, 3600, true);
    }
    ~TestAuthority() {
        X509_free(root);
        EVP_PKEY_free(key);
    }

    Bytes Root() const { return Der(root); }
    /// A certificate for `host` valid from `from` to `to` seconds from now, signed by this authority.
    Bytes Leaf(const std::string& host, long from = 0, long to = 3600) const {
        // The leaf gets a key of its own, while the authority's key does the signing. The
        // certificate keeps its own reference to the key, so both are freed here.
        EVP_PKEY* own = EVP_EC_gen("P-256");
        X509* leaf = Make(host, host, own, key, root, from, to, false);
        Bytes out = Der(leaf);
        X509_free(leaf);
        EVP_PKEY_free(own);
        return out;
    }
    /// A certificate for `host` that signs itself.
    Bytes SelfSigned(const std::string& host) const {
        EVP_PKEY* own = EVP_EC_gen("P-256");
        X509* leaf = Make(host, host, own, own, nullptr, 0, 3600, false);
        Bytes out = Der(leaf);
        X509_free(leaf);
        EVP_PKEY_free(own);
        return out;
    }

private:
    /// Signed by `signer` as `issuer`; no issuer makes it sign itself.
    X509* Make(const std::string& name, const std::string& host, EVP_PKEY* subject, EVP_PKEY* signer, X509* issuer,
               long from, long to, bool authority) const {
        X509* cert = X509_new();
        // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), ++serial);
        // The start is moved back a minute so that a certificate made with from = 0 is already
        // valid when it is checked. With from = 3600 it still starts 3540 seconds ahead.
        X509_gmtime_adj(X509_getm_notBefore(cert), from - 60);
        X509_gmtime_adj(X509_getm_notAfter(cert), to);
        X509_set_pubkey(cert, subject);
        X509_NAME* subjectName = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(subjectName, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
        // A chain is built by matching this name with the subject of the signer, so it has to be
        // copied from the issuer exactly.
        X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : subjectName);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
        auto extend = [&](int nid, const std::string& value) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
            // The certificate stores a copy of the extension, so the original still has to be
            // freed.
            X509_add_ext(cert, extension, -1);
            X509_EXTENSION_free(extension);
        };
        extend(NID_basic_constraints, authority ? "critical,CA:TRUE" : "critical,CA:FALSE");
        if (authority) extend(NID_key_usage, "critical,keyCertSign,cRLSign");
        if (!host.empty()) extend(NID_subject_alt_name, "DNS:" + host);
        // Signing comes last because the signature covers the names, dates, key and extensions; a
        // change after it would make the signature invalid.
        X509_sign(cert, signer, EVP_sha256());
        return cert;
    }
    static Bytes Der(X509* cert) {
        const int size = i2d_X509(cert, nullptr);
        Bytes out(static_cast<size_t>(size));
        // The encoder moves the pointer it is given past the bytes it writes, so it gets a
        // separate cursor. The first call, with no buffer, just measures the size.
        unsigned char* cursor = out.data();
        i2d_X509(cert, &cursor);
        return out;
    }

    EVP_PKEY* key = nullptr;
    X509* root = nullptr;
    mutable long serial = 0;
};

TEST(CertificateValidatorTest, OnlyATrustedChainForTheRequestsHostThatHoldsNowPasses) {
    TestAuthority authority;
    const std::string host = "logs.mendwick.test";
    Dravik::CertificateValidator validator(host, {authority.Root()});
    struct Case {
        const char* what;
        Bytes certificate;
        bool valid;
    };
    // Apart from the two inputs that are no certificates, each refused case breaks one thing: the
    // host, the dates or the signer. The expired one ended an hour ago and the early one starts in
    // about an hour.
    const Case cases[] = {
        {"signed for the host", authority.Leaf(host), true},
        {"signed for another host", authority.Leaf("elsewhere.test"), false},
        {"expired", authority.Leaf(host, -7200, -3600), false},
        {"not valid yet", authority.Leaf(host, 3600, 7200), false},
        {"self-signed", authority.SelfSigned(host), false},
        {"not a certificate", Bytes{'h', 'e', 'l', 'l', 'o'}, false},
        {"empty", Bytes{}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(validator.ValidateCertificate(c.certificate), c.valid) << c.what;
    // With no host to compare against, even a leaf that passes above has to be refused.
    EXPECT_FALSE(Dravik::CertificateValidator("", {authority.Root()}).ValidateCertificate(authority.Leaf(host)));
    // The system's roots know nothing of the test authority.
    EXPECT_FALSE(Dravik::CertificateValidator(host).ValidateCertificate(authority.Leaf(host)));
}

}  // namespace
