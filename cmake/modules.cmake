# cs_module(NAME [DEPS ...]): a static library cs_NAME from every .cpp in the calling folder.
function(cs_module name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(cs_${name} STATIC ${sources})
  target_include_directories(cs_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(cs_${name} PUBLIC ${ARGN})
endfunction()

# cs_tests(NAME [GL] [DEPS ...]): one GoogleTest program test_NAME from every .cpp in the
# calling folder. GL marks programs that draw through the system's GL driver: they carry
# the label "gl" (the sanitizer run checks them without leak reports, since the driver
# keeps memory it never frees).
function(cs_tests name)
  cmake_parse_arguments(T "GL" "" "" ${ARGN})
  find_package(GTest REQUIRED)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${T_UNPARSED_ARGUMENTS} cs_testworld GTest::gtest GTest::gtest_main GTest::gmock)
  set(labels unit)
  if(T_GL)
    set(labels gl)
  endif()
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT SDL_AUDIODRIVER=dummy
                                  LABELS ${labels})
endfunction()
