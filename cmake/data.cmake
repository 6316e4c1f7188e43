# The game's data beside the binary, and the checks of the tools that make it.
# Python runs with -B throughout, so no bytecode lands beside the tools.
#
# The sounds are synthesised by our own tool into this build directory. The
# finished set is kept in a cache keyed by the generator's sources, shared by
# the build directories of one checkout (build/<preset>/ share
# build/.sound-cache), so a second build directory copies the set instead of
# synthesising it again.

find_package(Python3 COMPONENTS Interpreter REQUIRED)

set(SCRAPDIVE_SOUND_DIR ${CMAKE_CURRENT_BINARY_DIR}/sound)
cmake_path(GET CMAKE_CURRENT_BINARY_DIR PARENT_PATH _scrapdive_build_parent)
if(_scrapdive_build_parent STREQUAL "${CMAKE_CURRENT_SOURCE_DIR}/build")
  set(_scrapdive_sound_cache ${_scrapdive_build_parent}/.sound-cache)
else()
  set(_scrapdive_sound_cache ${CMAKE_CURRENT_BINARY_DIR}/sound-cache)
endif()
set(SCRAPDIVE_SOUND_CACHE ${_scrapdive_sound_cache} CACHE PATH
  "Where finished sound sets are kept, keyed by the sources that make them")

file(GLOB SCRAPDIVE_SOUND_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/sounds/*.py)
add_custom_command(OUTPUT ${SCRAPDIVE_SOUND_DIR}/.made
  COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_SOURCE_DIR}/tools/make_sounds.py
          --out ${SCRAPDIVE_SOUND_DIR} --cache ${SCRAPDIVE_SOUND_CACHE}
  COMMAND ${CMAKE_COMMAND} -E touch ${SCRAPDIVE_SOUND_DIR}/.made
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/make_sounds.py ${SCRAPDIVE_SOUND_SOURCES}
          ${CMAKE_CURRENT_SOURCE_DIR}/core/base/sounds.hpp
  COMMENT "Synthesising the game's sounds"
  VERBATIM)

# The data directory the game runs with, beside the binary: the shipped data
# with its art rasterised, and the sounds. Its target, game_data, is made once
# the rasteriser is (CMakeLists.txt).
set(SCRAPDIVE_DATA_DIR ${CMAKE_CURRENT_BINARY_DIR}/data)

if(SCRAPDIVE_TESTS)
  enable_testing()
  # the sounds in this build are sound and as the synthesiser made them
  add_test(NAME Tools.BuiltSoundsAreAsMade
    COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_SOURCE_DIR}/tools/make_sounds.py --check --out ${SCRAPDIVE_SOUND_DIR})
  # the tools' own tests: test name, then its file in tests/tools/
  set(_scrapdive_tool_tests
    SoundTable sound_table SoundCheck sound_check SoundWorkers sound_workers SoundCache sound_cache Art art)
  while(_scrapdive_tool_tests)
    list(POP_FRONT _scrapdive_tool_tests _name _file)
    add_test(NAME Tools.${_name}
      COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_SOURCE_DIR}/tests/tools/${_file}_test.py)
    # nor do the tools they start
    set_tests_properties(Tools.${_name} PROPERTIES ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
  endwhile()
  set_tests_properties(Tools.SoundCheck PROPERTIES
    ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1;SCRAPDIVE_SOUND_DIR=${SCRAPDIVE_SOUND_DIR}")
endif()
