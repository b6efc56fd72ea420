/*
 * Verifies a server certificate with OpenSSL. The bytes are parsed into a list whose first entry
 * is the server's own certificate and whose others only help to build the chain. A store of roots
 * and a verification context are then set up, the host name is attached, and one call decides. A
 * failure in parsing or in creating the store or context ends in false.
 */
#include "core/tools/CertificateValidator.h"

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <memory>

namespace Dravik {

namespace {

// One deleter for all the OpenSSL types, chosen by pointer type. The stack overload also releases
// one reference on each certificate it holds.
struct Free {
    void operator()(X509* x) const { X509_free(x); }
    void operator()(X509_STORE* s) const { X509_STORE_free(s); }
    void operator()(X509_STORE_CTX* c) const { X509_STORE_CTX_free(c); }
    void operator()(BIO* b) const { BIO_free(b); }
    void operator()(STACK_OF(X509) * s) const { sk_X509_pop_free(s, X509_free); }
};
template <typename T>
using Owned = std::unique_ptr<T, Free>;

/// Every certificate of the bytes: one DER certificate, or PEM certificates in order.
std::vector<Owned<X509>> ReadCertificates(const std::vector<uint8_t>& bytes) {
    std::vector<Owned<X509>> out;
    // The limit of 1048576 bytes also keeps the size within the int and long that OpenSSL takes
    // below.
    if (bytes.empty() || bytes.size() > 1 << 20) return out;
    const unsigned char* cursor = bytes.data();
    // DER is tried first; bytes that do not parse as DER fall through to the PEM reader.
    if (X509* der = d2i_X509(nullptr, &cursor, static_cast<long>(bytes.size()))) {
        out.emplace_back(der);
        return out;
    }
    Owned<BIO> in(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
    while (in) {
        X509* pem = PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr);
        // The reader returns null at the end of the data as well as on a bad block, so the
        // certificates read before that point are kept.
        if (!pem) break;
        out.emplace_back(pem);
    }
    return out;
}

}  // namespace

CertificateValidator::CertificateValidator(std::string host, std::vector<std::vector<uint8_t>> trustedRoots)
    : host(std::move(host)), trustedRoots(std::move(trustedRoots)) {}

bool CertificateValidator::ValidateCertificate(const std::vector<uint8_t>& certificate) const {
    std::vector<Owned<X509>> chain = ReadCertificates(certificate);
    if (chain.empty() || host.empty()) return false;
    Owned<X509_STORE> store(X509_STORE_new());
    if (!store) return false;
    if (trustedRoots.empty()) {
        if (X509_STORE_set_default_paths(store.get()) != 1) return false;
    } else {
        for (const auto& root : trustedRoots) {
            // The store takes its own reference, so the local copy may be freed right after.
            for (const auto& read : ReadCertificates(root)) X509_STORE_add_cert(store.get(), read.get());
        }
    }
    Owned<STACK_OF(X509)> intermediates(sk_X509_new_null());
    for (size_t i = 1; i < chain.size(); ++i) {
        // Both the chain and the stack release each certificate, so the stack needs a reference of
        // its own.
        if (X509_up_ref(chain[i].get()) == 1) sk_X509_push(intermediates.get(), chain[i].get());
    }
    // The context only borrows the store, the certificate and the stack; declared last, it is
    // destroyed before them.
    Owned<X509_STORE_CTX> context(X509_STORE_CTX_new());
    if (!context || X509_STORE_CTX_init(context.get(), store.get(), chain[0].get(), intermediates.get()) != 1) {
        return false;
    }
    X509_VERIFY_PARAM* checks = X509_STORE_CTX_get0_param(context.get());
    // This must come before the verification, which would otherwise check the chain without
    // comparing any name.
    if (X509_VERIFY_PARAM_set1_host(checks, host.c_str(), host.size()) != 1) return false;
    return X509_verify_cert(context.get()) == 1;
}

}  // namespace Dravik
