#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

/// The SHA-256 digest of bytes that arrive in pieces, for checking that a download is the file it claims to be.
class Sha256 final {
public:
    Sha256();
    Sha256(const Sha256&) = delete;
    ~Sha256();

    void Add(std::span<const std::uint8_t> bytes);

    /// Sixty-four lowercase hexadecimal digits. Ends the digest: nothing may be added afterwards.
    std::string Finish();

    static std::string Of(std::span<const std::uint8_t> bytes);

private:
    struct Context;
    std::unique_ptr<Context> _context;
};

} // namespace Engine
