/*
 * Loads a balance holder from the content folder, has it compute its tables, and writes the CPS
 * and price tables to the files that its two assets name. Both tables are filled before either
 * file is written, so a failure in computing them leaves the output untouched.
 */
#include "engine/assets/content.hpp"
#include "game/economy/balance/bake_balance_data_holder.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>

namespace {

using namespace Quorbel::Rerudar;
namespace fs = std::filesystem;

void Write(const fs::path& output, const Engine::Asset<Engine::TextAsset>& asset, const BalanceTables& tables)
{
    // An empty name would make the path below the output folder itself.
    if (!asset || asset->File().empty()) {
        throw std::runtime_error("_cpsAsset and _priceAsset must each name a _file");
    }
    const fs::path path = output / asset->File();
    fs::create_directories(path.parent_path());
    // The flush makes a full disk or similar failure show up in this test and not unnoticed at
    // closing.
    if (std::ofstream file(path, std::ios::binary); !(file << SerializeBalanceTables(tables) << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

/// Bakes the balance tables of the holder at ADDRESS into the two files that it names.
int main(int count, char** values)
{
    const std::span arguments(values, count);
    // The program's name and three arguments.
    if (arguments.size() != 4) {
        std::cerr << "Usage: bake_tables SOURCE ADDRESS OUTPUT\n";
        return EXIT_FAILURE;
    }
    try {
        Engine::Content content({arguments[1]});
        const auto holder = content.Load<BakeBalanceDataHolder>(arguments[2]);
        BakedBalance tables;
        holder->WriteData(tables);
        Write(arguments[3], holder->_cpsAsset, tables.BakedDynamicCPS);
        Write(arguments[3], holder->_priceAsset, tables.BakedDynamicPrice);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << arguments[2] << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
