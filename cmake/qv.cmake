# Shared build helpers.

# qv_embed(<target> <symbol> <file>): links the bytes of <file> into <target>
# as `extern const unsigned char <symbol>[]` (followed by one zero byte) with
# `<symbol>_size` (the file's length, without that byte), so the
# program never reads the file at run time.
function(qv_embed target symbol file)
  get_filename_component(abs "${file}" ABSOLUTE)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/embed_${symbol}.S")
  file(WRITE "${out}.in"
    "    .section .rodata\n"
    "    .global ${symbol}\n"
    "    .global ${symbol}_size\n"
    "    .balign 16\n"
    "${symbol}:\n"
    "    .incbin \"${abs}\"\n"
    ".L${symbol}_end:\n"
    "    .byte 0\n"
    "    .balign 8\n"
    "${symbol}_size:\n"
    "    .quad .L${symbol}_end - ${symbol}\n"
    "    .section .note.GNU-stack,\"\",@progbits\n")
  configure_file("${out}.in" "${out}" COPYONLY)
  set_source_files_properties("${out}" PROPERTIES OBJECT_DEPENDS "${abs}")
  target_sources(${target} PRIVATE "${out}")
endfunction()

# qv_add_test_folders(<prefix> <tests dir> <libs...>): one test program per
# sub-folder of <tests dir>, each linked with GoogleTest's main. Fixture files
# are read from the source tree through QV_TEST_DATA; files a test writes for
# people to look at go to the build folder, QV_TEST_OUT.
function(qv_add_test_folders prefix dir)
  file(GLOB subdirs LIST_DIRECTORIES true "${dir}/*")
  foreach(sub ${subdirs})
    if(IS_DIRECTORY "${sub}")
      get_filename_component(name "${sub}" NAME)
      file(GLOB srcs CONFIGURE_DEPENDS "${sub}/*.cpp")
      if(srcs)
        set(t "${prefix}_${name}_test")
        add_executable(${t} ${srcs})
        target_link_libraries(${t} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main Threads::Threads)
        target_compile_definitions(${t} PRIVATE QV_TEST_DATA="${sub}" QV_TEST_OUT="${CMAKE_CURRENT_BINARY_DIR}")
        # A skipped case shows as a skipped program (tools/run-gtest), never as a pass.
        add_test(NAME ${t} COMMAND ${PROJECT_SOURCE_DIR}/tools/run-gtest $<TARGET_FILE:${t}> --gtest_brief=1)
        set_tests_properties(${t} PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77)
      endif()
    endif()
  endforeach()
endfunction()
