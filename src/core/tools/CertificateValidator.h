#pragma once
// Checks the certificate a server presents to a request of the game.
#include <cstdint>
#include <string>
#include <vector>

namespace Dravik {

/// Accepts a server's certificate only when it passes the standard checks for the request's host: a chain to a
/// trusted root, dates that hold now, and a name that matches the host. The trusted roots are the system's; tests
/// may give their own. Anything unreadable is refused, never an error.
class CertificateValidator {
public:
    explicit CertificateValidator(std::string host, std::vector<std::vector<uint8_t>> trustedRoots = {});

    /// `certificate` is the server's certificate in DER or PEM; PEM may go on with the intermediate certificates.
    bool ValidateCertificate(const std::vector<uint8_t>& certificate) const;
    const std::string& Host() const { return host; }

private:
    std::string host;
    std::vector<std::vector<uint8_t>> trustedRoots;
};

}  // namespace Dravik
