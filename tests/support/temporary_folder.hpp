#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A fresh folder that is removed with everything in it.
class TemporaryFolder final {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    void Write(std::string_view file, std::string_view text) const;

private:
    std::string _path;
};

} // namespace Testing
