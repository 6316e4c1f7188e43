# Fuzzing of the readers of outside text: INI files, language files, the asset
# table and input scripts. One entry point each (tests/fuzz/entries.cpp),
# built two ways:
#   - the fuzz preset (clang, SCRAPDIVE_FUZZ) makes a libFuzzer target of each,
#     fuzz_ini, fuzz_language, fuzz_asset_table and fuzz_input_script, that
#     scripts/fuzz.sh runs for a bounded time;
#   - every build with tests replays the saved corpus (tests/fuzz/corpus/,
#     crashers included) through the same entry points in fuzz_corpus_tests.
set(SCRAPDIVE_FUZZ_TARGETS ini language asset_table input_script)

if(NOT SCRAPDIVE_FUZZ AND NOT SCRAPDIVE_TESTS)
  return()
endif()

add_library(fuzz_entries STATIC tests/fuzz/entries.cpp)
target_compile_options(fuzz_entries PRIVATE ${SCRAPDIVE_WARNINGS})
target_link_libraries(fuzz_entries PUBLIC game)

if(SCRAPDIVE_FUZZ)
  foreach(t ${SCRAPDIVE_FUZZ_TARGETS})
    add_executable(fuzz_${t} tests/fuzz/libfuzzer_main.cpp)
    target_compile_definitions(fuzz_${t} PRIVATE FUZZ_ENTRY=fuzz::${t})
    target_link_libraries(fuzz_${t} PRIVATE fuzz_entries)
    target_link_options(fuzz_${t} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()

if(SCRAPDIVE_TESTS)
  add_executable(fuzz_corpus_tests tests/fuzz/corpus_test.cpp)
  target_compile_options(fuzz_corpus_tests PRIVATE ${SCRAPDIVE_WARNINGS})
  target_compile_definitions(fuzz_corpus_tests PRIVATE
    SCRAPDIVE_FUZZ_CORPUS="${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/corpus")
  target_link_libraries(fuzz_corpus_tests PRIVATE fuzz_entries GTest::gtest_main)
  gtest_discover_tests(fuzz_corpus_tests DISCOVERY_TIMEOUT 60)
endif()
