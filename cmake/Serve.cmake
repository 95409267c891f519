# The web server of `killer-sudoku serve`: the request handling without sockets lives in the tools' layer
# (src/tools/serve/, tested by test_tools, the fuzz target and the benchmark), with the page built into it; the
# cpp-httplib binding (ks_serve) is a target of its own like the window host, so the rest builds without it.
option(KS_BUILD_SERVE "Build the web server (cpp-httplib)" ON)

file(GLOB KS_PAGE_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src/tools/serve/page
  src/tools/serve/page/*.html src/tools/serve/page/*.css src/tools/serve/page/*.js)
list(SORT KS_PAGE_FILES)
set(KS_PAGE_SOURCE ${CMAKE_BINARY_DIR}/generated/PageFiles.cpp)
list(TRANSFORM KS_PAGE_FILES PREPEND ${CMAKE_SOURCE_DIR}/src/tools/serve/page/ OUTPUT_VARIABLE KS_PAGE_PATHS)
string(REPLACE ";" "\\;" KS_PAGE_LIST "${KS_PAGE_FILES}")
add_custom_command(OUTPUT ${KS_PAGE_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${KS_PAGE_SOURCE} -DBASE=${CMAKE_SOURCE_DIR}/src/tools/serve/page
    "-DFILES=${KS_PAGE_LIST}" -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFiles.cmake
  DEPENDS ${KS_PAGE_PATHS} ${CMAKE_SOURCE_DIR}/cmake/EmbedFiles.cmake
  COMMENT "Building the page into the program")

# The request handling is part of the tools' layer; the page goes into it as a generated source.
target_sources(ks_tools PRIVATE ${KS_PAGE_SOURCE})
# GCC 12 warns wrongly about "text" + std::string at -O3 (its bug 105329), as in the formats.
target_compile_options(ks_tools PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(KS_BUILD_SERVE)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  add_library(ks_serve STATIC src/tools/serve/HttpServer.cpp src/tools/serve/ServeCommand.cpp)
  target_compile_options(ks_serve PRIVATE ${KS_WARNINGS})
  target_link_libraries(ks_serve PUBLIC ks_tools PRIVATE PkgConfig::HTTPLIB CLI11::CLI11 Threads::Threads)
  target_link_libraries(killer-sudoku PRIVATE ks_serve)
  target_compile_definitions(killer-sudoku PRIVATE KS_HAVE_SERVE=1)
endif()

if(KS_BUILD_TESTS)
  if(KS_BUILD_SERVE)
    # Against the real server on a free port: the API and its guards, the load, and the page in Chromium.
    # Debian's Python, which has Selenium (a python3 earlier on PATH may not).
    find_program(KS_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
    if(NOT KS_SYSTEM_PYTHON)
      find_program(KS_SYSTEM_PYTHON python3 REQUIRED)
    endif()
    foreach(name api load browser)
      add_test(NAME web_${name} COMMAND ${KS_SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/tests/web/${name}_test.py
        $<TARGET_FILE:killer-sudoku> ${CMAKE_SOURCE_DIR})
      set_tests_properties(web_${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 ENVIRONMENT "${KS_TEST_ENVIRONMENT}")
    endforeach()
    if(KS_SANITIZE)
      # Under the sanitizers the exact solve behind a hint is many times slower, and 64 clients would queue
      # longer than a request waits for a worker; the load test then gives the server a worker per client.
      # A small quarantine keeps freed blocks from piling up between the two rounds whose memory is compared.
      set_property(TEST web_load APPEND PROPERTY ENVIRONMENT "KS_SANITIZED=1"
        "ASAN_OPTIONS=quarantine_size_mb=8:thread_local_quarantine_size_kb=64")
    endif()
  endif()
endif()

