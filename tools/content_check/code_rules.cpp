/*
 * Scans the source tree line by line with a regular expression and tries to read each term key it
 * finds as if it stood in a content file. The node made for the key carries the source path and
 * line, so a failed lookup is reported against the code.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "engine/assets/content_reader.hpp"
#include "engine/localization/term.hpp"

#include <filesystem>
#include <fstream>
#include <regex>

namespace ContentCheck {
namespace {

using namespace Engine;

/// Finds `Term("key")`, and `Term Name{"key"}` too.
void ForEachTermIn(const std::string& line, FunctionRef<void(std::string)> visit)
{
    // Group 2 is the key and group 1 the optional variable name, so `Term("a/b")` and `Term
    // Title{"a/b"}` both yield a/b.
    static const std::regex term(R"re(\bTerm( \w+)?[({]"([^"]+)"[)}])re");
    // The plain search spares lines without the word the slower regular expression.
    if (line.find("Term") != std::string::npos) {
        for (std::sregex_iterator match(line.begin(), line.end(), term), end; match != end; ++match) {
            visit(match->str(2));
        }
    }
}

} // namespace

void TermsInCodeExist(Inspection& inspection, const std::string& sourceFolder)
{
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(sourceFolder)) {
        if (file.extension() != ".cpp" && file.extension() != ".hpp") {
            continue;
        }
        std::ifstream code(file);
        SourceLocation where{std::make_shared<std::string>(file.lexically_relative(sourceFolder))};
        for (std::string line; std::getline(code, line);) {
            ++where.line;
            ForEachTermIn(line, [&](std::string text) {
                const Node key(where, std::move(text));
                // Each key has a Try of its own, so one unknown term does not end the scan.
                inspection.Try(key, [&] { Term().ReadFrom(key, {inspection.Content()}); });
            });
        }
    }
}

} // namespace ContentCheck
