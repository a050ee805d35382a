/*
 * Feeds bytes to an OpenSSL digest context and writes the result as hexadecimal text. The order is
 * construct, Add any number of times, then Finish once, as Of does for bytes already at hand.
 */
#include "engine/core/sha256.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace Engine {

struct Sha256::Context {
    EVP_MD_CTX* digest = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(digest); }
};

Sha256::Sha256() : _context(std::make_unique<Context>())
{
    // If this throws, the context member is already built and so frees the digest.
    if (!_context->digest || EVP_DigestInit_ex(_context->digest, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 is not available");
    }
}

Sha256::~Sha256() = default;

void Sha256::Add(std::span<const std::uint8_t> bytes)
{
    EVP_DigestUpdate(_context->digest, bytes.data(), bytes.size());
}

std::string Sha256::Finish()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(_context->digest, digest, &length);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // Two digits per byte keep the leading zero, so 10 becomes "0a".
        hex += fmt::format("{:02x}", digest[i]);
    }
    return hex;
}

std::string Sha256::Of(std::span<const std::uint8_t> bytes)
{
    Sha256 digest;
    digest.Add(bytes);
    return digest.Finish();
}

} // namespace Engine
