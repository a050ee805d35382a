/*
 * Bakes a source folder into an output folder: it mirrors YAML and JSON files and the given fonts,
 * and makes one atlas for each folder directly under art. The paths are claimed from a single
 * Workspace, which then deletes what this run did not claim.
 */
#include "bake/atlas.hpp"

#include <iostream>
#include <span>

namespace {

using namespace Bake;
namespace fs = std::filesystem;

void Mirror(const Path& source, const Path& copy)
{
    const std::string bytes = ReadFile(source);
    // An identical copy is not written again, so its modification time stays as it was.
    if (!fs::exists(copy) || ReadFile(copy) != bytes) {
        WriteFile(copy, bytes);
    }
}

void BakeContent(const Path& source, std::span<char*> fonts, Workspace& workspace)
{
    for (const Path& file : FilesUnder(source)) {
        if (file.extension() == ".yaml" || file.extension() == ".json") {
            Mirror(source / file, workspace.Output(file));
        }
    }
    for (const Path font : fonts) {
        Mirror(font, workspace.Output("fonts" / font.filename()));
    }
    if (fs::exists(source / "art")) {
        for (const auto& entry : fs::directory_iterator(source / "art")) {
            if (entry.is_directory()) {
                BakeAtlas(entry.path(), workspace);
            }
        }
    }
    // Has to come last, when all claims are made. An exception above skips it, so a failed run
    // removes nothing here.
    workspace.RemoveStale();
}

} // namespace

int main(int count, char** values)
{
    const std::span arguments(values, count);
    // The program's own name counts as the first argument; fonts are optional.
    if (arguments.size() < 4) {
        std::cerr << "Usage: bake SOURCE OUTPUT CACHE [FONT...]\n";
        return EXIT_FAILURE;
    }
    try {
        Workspace workspace(fs::absolute(arguments[2]), fs::absolute(arguments[3]));
        BakeContent(arguments[1], arguments.subspan(4), workspace);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
