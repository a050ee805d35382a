# Runs the include check on trees of one file each, which it writes under ROOT.
#     cmake -DCHECKER=<check_includes.cmake> -DROOT=<a scratch folder> -P check_includes_test.cmake
cmake_minimum_required(VERSION 3.25)

# With `fault` empty the include must pass; otherwise the check must fail with those words.
function(expect file include fault)
    file(REMOVE_RECURSE "${ROOT}")
    file(WRITE "${ROOT}/${file}" "#include ${include}\n")
    string(REGEX MATCH "^[^/]+" layer "${file}")
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DROOT=${ROOT}" -DLAYER=${layer} -P "${CHECKER}"
        RESULT_VARIABLE failed ERROR_VARIABLE printed)
    if(fault AND NOT (failed AND printed MATCHES "${file} includes .*${fault}"))
        message(SEND_ERROR "${file} including ${include} should fail with '${fault}'\n${printed}")
    elseif(failed AND NOT fault)
        message(SEND_ERROR "${file} including ${include} should pass\n${printed}")
    endif()
endfunction()

expect(services/save/a.hpp [["framework/util/b.hpp"]] "")
expect(engine/core/a.cpp [["framework/util/b.hpp"]] "engine/ may not depend on framework/")
expect(services/save/a.hpp <game/shop/b.hpp> "services/ may not depend on game/")
expect(game/app/a.cpp [["platform/b.hpp"]] "game/ may not depend on platform/")
expect(engine/core/a.cpp [["engine/../game/shop/b.hpp"]] "write the path from src/")

expect(game/shop/a.cpp [["game/economy/b.hpp"]] "")
expect(game/economy/a.cpp [["game/shop/b.hpp"]] "game/economy/ may not depend on game/shop/")
expect(game/app/a.cpp [["game/unlisted/b.hpp"]] "game/app/ may not depend on game/unlisted/")

expect(platform/a.cpp <SDL.h> "")
expect(engine/ui/a.cpp <SDL.h> "only platform/ may use this library")
expect(engine/core/a.hpp <yaml-cpp/yaml.h> "stays out of headers")
