# Sources are found by folder so that a new class only needs its .h/.cpp pair.
function(dh_glob_sources out dir)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.c)
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# One test program per folder under tests/ (except support/ and data/, and tests/Classes/Debug without
# the debug tools): tests/engine/base/*Test.cpp becomes test_engine_base, so a change rebuilds and
# relinks only the suites it touches.
function(dh_add_test_suites)
    file(GLOB_RECURSE test_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*Test.cpp)
    set(dirs "")
    foreach(f ${test_files})
        get_filename_component(d ${f} DIRECTORY)
        list(APPEND dirs ${d})
    endforeach()
    list(REMOVE_DUPLICATES dirs)
    foreach(d ${dirs})
        file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR}/tests ${d})
        if(rel MATCHES "^(support|data)(/|$)")
            continue()
        endif()
        # The debug tools' tests need the code that only a build with them has.
        if(NOT DH_DEBUG_TOOLS AND rel MATCHES "^Classes/Debug(/|$)")
            continue()
        endif()
        string(REPLACE "/" "_" name "test_${rel}")
        file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp)
        add_executable(${name} ${srcs})
        target_link_libraries(${name} PRIVATE testsupport GTest::gtest GTest::gmock GTest::gtest_main)
        target_compile_definitions(${name} PRIVATE
            DH_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
            DH_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
        # Parameterised cases are named by their suites' name generators alone: CMake would otherwise
        # append the printed parameter, for a struct its raw bytes, pointers included, so a name
        # would change from build to build and could not be picked with ctest -R.
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
            PROPERTIES ENVIRONMENT "DH_SOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}")
    endforeach()
endfunction()

# fuzz/Fuzz<Parser>.cpp each define LLVMFuzzerTestOneInput. Every build replays fuzz/corpus/<Parser>/
# through a plain main; a clang build also makes the libFuzzer programs. They link the game's library
# (and with it the engine), so parsers of either can be fuzzed.
function(dh_add_fuzz_targets)
    file(GLOB fuzzers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/Fuzz*.cpp)
    if(NOT fuzzers)
        return()
    endif()
    foreach(f ${fuzzers})
        get_filename_component(name ${f} NAME_WE)
        add_executable(replay_${name} ${f} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/support/ReplayMain.cpp)
        target_link_libraries(replay_${name} PRIVATE duskhollow)
        if(DH_BUILD_TESTS)
            string(REGEX REPLACE "^Fuzz" "" corpus ${name})
            add_test(NAME fuzz_replay_${corpus}
                COMMAND replay_${name} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${corpus})
        endif()
        if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
            add_executable(${name} ${f})
            target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address)
            target_link_options(${name} PRIVATE -fsanitize=fuzzer,address)
            target_link_libraries(${name} PRIVATE duskhollow)
        endif()
    endforeach()
endfunction()
